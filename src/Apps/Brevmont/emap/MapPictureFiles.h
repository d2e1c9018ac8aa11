#pragma once

#include <QString>

// Where the pictures of the maps live in the work folder: a picture chosen in setup waits in
// "maps/staged" until the merge that stores its map moves it into "maps", so that closing
// setup without storing leaves the picture in use as it was. Every picture chosen gets a
// name of its own: the new one is in place beside the old one before a row names it.
namespace MapPictureFiles {

// A new file for a picture of the map to wait in, with the format's suffix.
QString StagedPath(const QString& workDir, const QString& mapGuid, const QString& format);
// Copies source to the staged file, its owner's alone and on the disk when it returns;
// 0, or the errno of the failure, when nothing is left there.
int Copy(const QString& source, const QString& staged);
bool IsStaged(const QString& workDir, const QString& path);
// Where a staged picture goes.
QString PlacedPath(const QString& workDir, const QString& stagedPath);
// Whether the file is one of the map pictures of the work folder (staged or placed).
bool IsOwned(const QString& workDir, const QString& path);
// Moves the staged picture into its place, in place of the picture there; false (and a log
// line) when it could not be moved.
bool Place(const QString& workDir, const QString& stagedPath);
// Moves a placed picture back to where it waited.
void Unplace(const QString& workDir, const QString& stagedPath);
// Removes every picture still waiting.
void DropStaged(const QString& workDir);

} // namespace MapPictureFiles
