#pragma once

// The view mode of a result table; the same number goes to its model, header and delegate.
enum TBL_TYPE : int {
    TBL_TYPE_BOOKMARK = 2,
    TBL_TYPE_EVENT = 3,
    TBL_TYPE_POS = 4,
    TBL_TYPE_EVENT_TYPE = 5,
    TBL_TYPE_PTZ_PRESET = 6,
    TBL_TYPE_PTZ_TOUR = 7,
    TBL_TYPE_PTZ_PRESET_DURATION = 8,
    TBL_TYPE_ACTIVE_LOG = 9,
    TBL_TYPE_EVENT_LIST = 10,
    TBL_TYPE_VA_EVENT = 11,
};
