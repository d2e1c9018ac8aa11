#pragma once

#include "EventPolicyStruct.h"

#include <QList>
#include <QString>

// What the event page writes into a policy and shows of it. Every change of a value map
// empties its blob, so that the stored row is encoded again from the map.
namespace EventPolicyEdit {

// "" for none, "name(address)" for one, else the recorder and camera counts.
QString DeviceText(const QList<TySpDeviceInfo>& devices);
// The TARGET text of the policy; reading a missing key counts it as 0 and adds nothing.
QString TargetText(const TySpEventPolicy& policy);
// The device indexes, comma-joined.
QString IndexList(const QList<TySpDeviceInfo>& devices);

// A value of the map as a number; -1 when the map lacks it.
int Value(const QMap<QString, QString>& values, const char* key);

void SetEventInType(tagEventPolicyStruct& policy, int type);
// Empties the targets, the values and the target list.
void SetEventOutType(tagEventPolicyStruct& policy, int type);
// A value below 0 (nothing chosen) keeps what the policy had, here and in SetTarget.
void SetEventInValue(tagEventPolicyStruct& policy, const char* key, int value);
void SetSourceDevices(tagEventPolicyStruct& policy, const QList<TySpDeviceInfo>& devices);
// One target device with exactly the given values; nothing for a null device.
bool SetTarget(tagEventPolicyStruct& policy, const TySpDeviceInfo& device,
               const QList<QPair<const char*, int>>& values);
// The sound: no target, "SOUND_TYPE" empty and "SOUND_PATH".
void SetSound(tagEventPolicyStruct& policy, const QString& path);
// A new policy: Alarm1 to PTZ preset 1, every hour on.
TySpEventPolicy NewPolicy();

} // namespace EventPolicyEdit
