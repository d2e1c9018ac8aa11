#pragma once

// Logical names, file names and tables of the program's databases.
namespace DatabaseName {
constexpr char ConfigDatabase[] = "configDatabase";
constexpr char ConfigDatabaseFile[] = "configDatabase.db3";
constexpr char ConfigDatabaseBackupFile[] = "configDatabase.db3.backup";
constexpr char ConfigDatabaseType[] = "SQLITE";
constexpr char ConfigSchemaVersion[] = "5";
constexpr char ActiveLogDatabase[] = "activeLogDatabase";
constexpr char ActiveLogDatabaseFile[] = "activeLogDatabase.db3";
constexpr char ActiveLogTable[] = "tlb_log";
constexpr char EventDatabase[] = "EventDatabase";
constexpr char EventDatabaseFile[] = "EventDatabase.db3";
constexpr char EventLogTable[] = "tbl_eventlog";
} // namespace DatabaseName

// Keys under which the database manager keeps the options of one logical database.
namespace DatabaseOptionKey {
constexpr char DriverName[] = "driverName";
constexpr char HostName[] = "hostName";
constexpr char HostPort[] = "hostPort";
constexpr char DbName[] = "dbName";
constexpr char AccountName[] = "accountName";
constexpr char AccountPass[] = "accountPass";
} // namespace DatabaseOptionKey

// Qt SQL driver names.
namespace DatabaseDriver {
constexpr char Sqlite[] = "QSQLITE";
constexpr char MySql[] = "QMYSQL";
constexpr char Oci[] = "QOCI";
constexpr char Odbc[] = "QODBC";
constexpr char MsSql[] = "QMSSQL";
} // namespace DatabaseDriver
