#pragma once

#include <Qt>

// The item-data roles under which the result table model keeps a row's record and state.
enum ResultTblRole : int {
    ROLE_CHECK_STATE = Qt::UserRole + 1,     // int, first column: 0 unchecked, 2 checked
    ROLE_PLAY_BUTTON = Qt::UserRole + 2,     // int, first column of event rows: 1 while pressed
    ROLE_MARKED_ROW = Qt::UserRole + 6,      // bool: the row is painted as marked
    ROLE_ROW_RECORD = Qt::UserRole + 10,     // the row's record; an int in activity-log rows
    ROLE_NO_CHILD_DEVICE = Qt::UserRole + 50, // bool, first column of device rows
};

// Check states as the rows store them.
enum ResultTblCheck : int {
    CHECK_STATE_OFF = 0,
    CHECK_STATE_PARTIAL = 1,
    CHECK_STATE_ON = 2,
};
