#pragma once

#include <QString>

// Makes the disk look full below a path: once the bytes allowed are spent, a write to a file
// whose path starts with it writes what still fits and then fails with ENOSPC, as the kernel
// does. Covers write, pwrite and writev, from any library of the process and any thread.
class CFullDisk
{
public:
    // From now on, for the files below prefix (a folder, or a file and its companions such
    // as SQLite's journal).
    explicit CFullDisk(const QString& prefix, qint64 allowedBytes = 0);
    // The disk has room again.
    ~CFullDisk();
    CFullDisk(const CFullDisk&) = delete;
    CFullDisk& operator=(const CFullDisk&) = delete;

    // Writes refused so far.
    static int Refused();
};
