#pragma once

// The user group that the configuration hub seeds into a new database with the built-in account.
namespace BuiltInAccount {

inline constexpr char GroupName[] = "Administrator";

} // namespace BuiltInAccount
