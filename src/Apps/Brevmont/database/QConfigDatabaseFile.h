#pragma once

#include <QString>

namespace Database {

// A configuration database file looked at from outside the program's connection: a
// backup to import, or one staged for the next start.
class QConfigDatabaseFile {
public:
    // Why the file cannot become the configuration database; empty when it can: it opens
    // read-only as SQLite, passes the integrity check, holds the configuration tables and
    // carries a schema version this build reads (older ones migrate at load).
    static QString Fault(const QString& path);
};

} // namespace Database
