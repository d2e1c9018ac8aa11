#pragma once

#include <QString>

// Names of recorded and exported files that never take the place of another file: a name
// in use gets a number before its extension, "clip.mp4", "clip (2).mp4", "clip (3).mp4".
class CFreeFileName
{
public:
    // Numbers tried before giving up.
    static constexpr int kMaxNumber = 9999;

    // The path with the number (1: the path itself).
    static QString Numbered(const QString& path, int number);
    // The path, or its first numbered form that names no file; empty when every one does.
    static QString Free(const QString& path);
    // Moves a file to the path, or to its first numbered form that names no file, without
    // ever replacing one. The path it took; empty (the file stays) when it could not move.
    static QString Place(const QString& from, const QString& wanted);
};
