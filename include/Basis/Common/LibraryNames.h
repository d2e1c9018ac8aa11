#pragma once

// Base names of the libraries the program opens by name. The loader adds this
// platform's prefix and suffix ("lib" ... ".so") and the program's folder.
namespace LibraryNames {

inline constexpr char Skin[] = "SelvantaV2";
inline constexpr char DatabaseManager[] = "Ledgrin";
inline constexpr char Setup[] = "SvSetup";
inline constexpr char Discovery[] = "Scoutra";

} // namespace LibraryNames
