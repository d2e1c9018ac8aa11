#pragma once

#include <QString>

// The files of a configuration backup: an export written by SQLite from the running
// configuration database, and an import staged for the next start.
class CConfigBackupFiles
{
public:
    // Writes a consistent copy of the configuration database over target, readable by its
    // owner only; false (with the reason) when target is left as it was.
    static bool Export(const QString& target, QString* reason);
    // Stages, when nothing is staged yet, a database of the program's own schema made from
    // the rows of source when source is a configuration database this program reads;
    // false (with the reason) when nothing was staged. The staged file is its owner's alone.
    static bool Stage(const QString& source, const QString& staged, QString* reason);

private:
    // A regular file within the size bound, copied byte for byte.
    static bool CopyBounded(const QString& source, const QString& copy, QString* reason);
    static bool Check(const QString& source, const QString& copy, QString* reason);
    // Gives the rebuilt file the staged name, unless that name is taken.
    static bool Take(const QString& rebuilt, const QString& staged, QString* reason);
};
