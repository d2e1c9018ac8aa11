#pragma once

// Names under which the database classes find their library, connections and rows.

namespace Database {
namespace Names {

inline constexpr char kLedgrinLibrary[] = "libLedgrin.so";

inline constexpr char kConfigDatabase[] = "configDatabase";
inline constexpr char kEventDatabase[] = "EventDatabase";
inline constexpr char kEventLogTable[] = "tbl_eventlog";

// The version row of the configuration database.
inline constexpr char kSystemInfoDbType[] = "SQLITE";
inline constexpr int kSchemaVersion = 5;

// The built-in account and user group that the configuration hub seeds.
inline constexpr char kAdminAccountId[] = "qorvy";
inline constexpr char kAdminGroupName[] = "Administrator";

} // namespace Names
} // namespace Database
