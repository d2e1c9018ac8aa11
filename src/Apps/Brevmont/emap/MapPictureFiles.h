#pragma once

#include <QString>

// Where the pictures of the maps live in the work folder: a picture chosen in setup waits in
// "maps/staged" until the merge that stores its map moves it into "maps", so that closing
// setup without storing leaves the picture in use as it was.
namespace MapPictureFiles {

// The file a new picture of the map waits in, with the format's suffix.
QString StagedPath(const QString& workDir, const QString& mapGuid, const QString& format);
bool IsStaged(const QString& workDir, const QString& path);
// Where a staged picture goes.
QString PlacedPath(const QString& workDir, const QString& stagedPath);
// Whether the file is one of the map pictures of the work folder (staged or placed).
bool IsOwned(const QString& workDir, const QString& path);
// Moves the staged picture into its place, in place of the picture there; false (and a log
// line) when it could not be moved.
bool Place(const QString& workDir, const QString& stagedPath);
// Removes every picture still waiting.
void DropStaged(const QString& workDir);

} // namespace MapPictureFiles
