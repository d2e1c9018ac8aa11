#pragma once

// MIME type of items dragged from the device, group and favorite trees.
constexpr char DRAG_KEY_TREE_ITEM[] = "QJvTreeItemModel/data";
