#pragma once

#include <QtGlobal>

// The skin ids the setup window and its pages are drawn with.
namespace SetupSkinIds {

// Skin colours.
constexpr quint16 kActiveColour = 1;
constexpr quint16 kInactiveColour = 2;
constexpr quint16 kPageColour = 15;
constexpr quint16 kWindowColour = 16;
// Skin lines.
constexpr quint16 kBorderLine = 2;
constexpr quint16 kPageLine = 3;
constexpr quint16 kMenuLine = 4;
// Skin fonts.
constexpr quint16 kButtonFont = 19;
constexpr quint16 kPageFont = 19;
constexpr quint16 kBackupTextFont = 21;
constexpr quint16 kMenuFont = 22;
constexpr quint16 kTitleFont = 23;
constexpr quint16 kBackupButtonFont = 15;
// Skin text colours.
constexpr quint16 kTabText = 15;
constexpr quint16 kTabSecondText = 16;
constexpr quint16 kTabHighlightText = 17;
constexpr quint16 kExportText = 2;
constexpr quint16 kImportText = 20;
// Text buttons.
constexpr quint32 kWindowButton = 0;
constexpr quint32 kMenuButton = 7;
constexpr quint32 kBackupButton = 8;
// Button pictures.
constexpr quint32 kTabButtonImage = 1;
// Pictures.
constexpr quint32 kExportPicture = 2;
constexpr quint32 kImportPicture = 3;
// Sizes.
constexpr quint16 kTitleHeight = 50;
constexpr quint16 kWindowWidth = 31;
constexpr quint16 kWindowHeight = 32;

} // namespace SetupSkinIds
