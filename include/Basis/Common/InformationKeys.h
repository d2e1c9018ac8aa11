#pragma once

// Keys of rows of the informations table.
namespace InformationKey {
constexpr char EventSpotLive1[] = "EVENT_SPOT_LIVE1";
constexpr char EventSpotLive2[] = "EVENT_SPOT_LIVE2";
constexpr char EventSpotLive3[] = "EVENT_SPOT_LIVE3";
constexpr char EventSpotLive4[] = "EVENT_SPOT_LIVE4";
constexpr char RestoreFavorite[] = "RESTORE_FAVORITE";
} // namespace InformationKey
