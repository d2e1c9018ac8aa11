#pragma once

#include <Qt>

// Item-data roles of the setup lists and tables.
enum SetupRole : int {
    SETUP_ROLE_CHECK = Qt::UserRole + 1,    // int 0 or 2; in the device table also column 4's record
    SETUP_ROLE_EXPANDED = Qt::UserRole + 5, // bool, model-name column of a registered device row
    SETUP_ROLE_MARKED = Qt::UserRole + 6,   // bool: a stream row, painted on the marked background
    SETUP_ROLE_RECORD = Qt::UserRole + 10,  // the row's record
};

enum SetupCheck : int {
    SETUP_UNCHECKED = 0,
    SETUP_CHECKED = 2,
};
