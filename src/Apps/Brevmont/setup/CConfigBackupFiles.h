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
    // Stages source as staged when it is a configuration database this program reads and
    // nothing is staged yet; false (with the reason) when nothing was staged.
    static bool Stage(const QString& source, const QString& staged, QString* reason);
};
