#pragma once

#include <QIcon>
#include <QtGlobal>

class QStandardItem;

// The skin icons of the side-panel rows.
namespace TreeIcons {

constexpr quint16 kDevice = 6;
constexpr quint16 kDeviceWarning = 12;
constexpr quint16 kGroup = 14;
constexpr quint16 kRecorder = 24;
constexpr quint16 kRecorderWarning = 30;
constexpr quint16 kRecordingRecorder = 44;
constexpr quint16 kRecordingCamera = 45;

// The skin's icon of the id; a null icon without a skin or without that icon.
QIcon Icon(quint16 id);
// The icon of a device row: the recorder icon for a recorder, else the device icon.
QIcon DeviceIcon(bool recorder);
// Sets the row's icon when the skin has it; otherwise the row keeps its icon.
void Set(QStandardItem* item, quint16 id);

} // namespace TreeIcons
