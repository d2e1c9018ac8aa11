#pragma once

#include <QString>

// The work folder holds stored secrets (the configuration with its passwords, the automatic
// login): the folder is its owner's alone, mode 0700, and so is every file in it, mode 0600.
class CPrivateFiles
{
public:
    // Makes the folder (with the folders above it that are missing) and gives it to its owner
    // alone; false when it cannot be made.
    static bool MakeFolder(const QString& path);
    // The folder and everything below it to its owner alone: folders 0700, files 0600.
    // Symbolic links and what they point to are left as they are.
    static void Tighten(const QString& folder);
    // An empty file of mode 0600 at path unless one exists: files that another library creates
    // (SQLite's databases, whose journals take the database's mode) start out private.
    static bool Reserve(const QString& path);
    // The file to its owner alone; false when its mode cannot be set.
    static bool Restrict(const QString& path);
};
