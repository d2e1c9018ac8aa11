#pragma once

namespace UI {

// Kind of a side-panel tree item, kept in item role 257; role 258 holds its record.
enum eTreeDataType : int {
    TREE_DEVICE_GROUP = 0,      // LPDEVICE_GROUP_INFO
    TREE_DEVICE = 1,            // LPDEVICE_INFO; a map device (PST_MAP_DEVICE) in the map trees
    TREE_CHANNEL = 2,           // LPDEVICE_INFO of a recorder channel
    TREE_FAVORITE = 3,          // PFAVORITE_STRUCT
    TREE_MAP = 4,               // PST_MAP
    TREE_MAP_GROUP = 5,         // PST_MAP_GROUP
    TREE_MAP_DEVICE_GROUP = 6,  // PST_MAP_DEVICE_GROUP
};

// Item roles of the side-panel trees.
enum eTreeItemRole : int {
    TREE_KIND_ROLE = 257,
    TREE_RECORD_ROLE = 258,
    TREE_ANIMATION_ROLE = 259,  // QObject* of a QAnimateImage shown in place of the row
};

} // namespace UI
