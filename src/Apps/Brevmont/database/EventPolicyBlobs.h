#pragma once

#include "DeviceInfo.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace Database {

// Stored forms of an event policy: its value maps and weekly schedule in Qt's stream
// form of the map types, and its devices as an index list "4,9,15".
QByteArray EncodeValueMap(const QMap<QString, QString>& values);
QByteArray EncodeSchedule(const QMap<int, QList<bool>>& schedule);
// False for a blob that is empty or ends before its counts say; values is then empty.
bool DecodeValueMap(const QByteArray& blob, QMap<QString, QString>& values);
bool DecodeSchedule(const QByteArray& blob, QMap<int, QList<bool>>& schedule);
QString DeviceIndexList(const QList<TySpDeviceInfo>& devices);

} // namespace Database
