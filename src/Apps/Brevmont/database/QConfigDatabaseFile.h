#pragma once

#include <QString>
#include <QtGlobal>

namespace Database {

// A configuration database file looked at from outside the program's connection: a
// backup to import, or one staged for the next start. Such a file may come from anywhere,
// so the program takes only its own schema from it: the rows of its known tables, copied into
// a database it makes itself.
class QConfigDatabaseFile {
public:
    // Far above what a configuration of tens of thousands of devices holds.
    static constexpr qint64 kMaxFileBytes = 512LL * 1024 * 1024;
    static constexpr int kMaxValueLength = 16 * 1024 * 1024;
    // Names, login IDs and file paths.
    static constexpr int kMaxNameLength = 4096;

    // Why the file cannot become the configuration database; empty when it can: a regular
    // SQLite file within the size bound, whole as its header counts it, not in WAL mode,
    // passing the integrity check, whose tables, indexes and columns are all ones the
    // program makes (those older schema versions lack may be missing, no trigger, no view),
    // with its schema version row, a version this build reads and every value within bounds.
    static QString Fault(const QString& path);
    // Makes target (a new or empty file) a database of the program's own schema holding the
    // rows of source's tables; source must have passed Fault. False, with the reason, when
    // target is not usable.
    static bool Rebuild(const QString& source, const QString& target, QString* reason);
};

} // namespace Database
