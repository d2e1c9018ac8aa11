#pragma once

// The kind of a display panel. The values -2, 4 and 9 ask for the first free kind of
// the live, playback and map groups.
enum EPrimaryClassification : int {
    PRIMARY_LIVE_NEXT = -2,
    PRIMARY_NONE = -1,
    PRIMARY_LIVE_1 = 0,
    PRIMARY_LIVE_2 = 1,
    PRIMARY_LIVE_3 = 2,
    PRIMARY_LIVE_4 = 3,
    PRIMARY_PLAYBACK_NEXT = 4,
    PRIMARY_PLAYBACK_1 = 5,
    PRIMARY_PLAYBACK_2 = 6,
    PRIMARY_STATUS = 7,
    PRIMARY_LOG = 8,
    PRIMARY_MAP_NEXT = 9,
    PRIMARY_MAP_1 = 10,
    PRIMARY_MAP_2 = 11,
    PRIMARY_MAP_3 = 12,
    PRIMARY_MAP_4 = 13,
    PRIMARY_MAP_5 = 14,
    PRIMARY_EVENT = 15,
};
