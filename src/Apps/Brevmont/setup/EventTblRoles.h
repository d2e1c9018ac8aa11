#pragma once

#include <Qt>

// Item roles of the event policy table.
enum EventTblRole : int {
    EVENT_ROLE_KIND = Qt::UserRole + 1,   // EventCellKind bits
    EVENT_ROLE_CHECK = Qt::UserRole + 2,  // 2 checked, 0 unchecked
    EVENT_ROLE_POLICY = Qt::UserRole + 3, // the row's TySpEventPolicy
};

enum EventCellKind : int {
    EVENT_CELL_TEXT = 1,
    EVENT_CELL_CHECK = 2,
    EVENT_CELL_COMBO = 4,
    EVENT_CELL_ADD_MORE = 8,
};

// The five columns.
enum EventTblColumn : int {
    EVENT_COL_CHECK = 0,
    EVENT_COL_IN = 1,
    EVENT_COL_DEVICE = 2,
    EVENT_COL_OUT = 3,
    EVENT_COL_TARGET = 4,
    EVENT_COL_COUNT = 5,
};
