#pragma once

#include <Qt>

// Item-data roles of the setup lists and tables.
enum SetupRole : int {
    SETUP_ROLE_CHECK = Qt::UserRole + 1,    // int 0 or 2; in the device table also column 4's record
    SETUP_ROLE_EXPANDED = Qt::UserRole + 5, // bool, model-name column of a registered device row
    SETUP_ROLE_MARKED = Qt::UserRole + 6,   // bool: a stream row, painted on the marked background
    SETUP_ROLE_RECORD = Qt::UserRole + 10,  // the row's record
    SETUP_ROLE_IMAGE = Qt::UserRole + 30,   // setup device tree: the state image and text of column 0
    SETUP_ROLE_STATUS = Qt::UserRole + 40,  // setup device tree: 0, 1 or 2, picks the state image
    SETUP_ROLE_CHILD = Qt::UserRole + 50,   // setup device tree: a child row, on the child background
    SETUP_ROLE_CHECKABLE = Qt::UserRole + 60, // setup device tree: the row shows a check box
};

enum SetupCheck : int {
    SETUP_UNCHECKED = 0,
    SETUP_CHECKED = 2,
};
