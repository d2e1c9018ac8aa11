#pragma once

#include <Qt>

// The roles of the device list rows.
namespace DeviceTreeRoles {

constexpr int Record = Qt::UserRole + 10;      // column 3: the row's device record
constexpr int StatusImage = Qt::UserRole + 30; // column 0: the status image cell
constexpr int StatusState = Qt::UserRole + 40; // column 0: its state, 0 to 4
constexpr int Marked = Qt::UserRole + 50;      // channel cells painted with the marked background
constexpr int Reason = Qt::UserRole + 60;      // column 0: why the device failed, in words

constexpr int RecordColumn = 3;
constexpr int RowHeight = 33;

} // namespace DeviceTreeRoles
