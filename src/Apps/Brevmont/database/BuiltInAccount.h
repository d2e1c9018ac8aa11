#pragma once

// The account and user group that the configuration hub seeds into a new database.
namespace BuiltInAccount {

inline constexpr char LoginId[] = "qorvy";
inline constexpr char GroupName[] = "Administrator";

} // namespace BuiltInAccount
