/*
 * Edits event policies in place and builds the texts that describe their devices and targets. A
 * policy holds its values as a map and as a blob, and its devices as a list and as joined indexes,
 * so the setters update both forms together. The type comes first: SetEventInType and
 * SetEventOutType drop the values of the old type, and SetEventInValue, SetTarget or SetSound then
 * fill the map again. TargetText reads that map back through Value and names the devices through
 * DeviceText.
 */
#include "EventPolicyEdit.h"

#include "DeviceType.h"
#include "EventInType.h"
#include "EventOutType.h"

#include <Basis/Common/EventActionKeys.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace EventPolicyEdit {

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below: the macro only marks a literal for
// extraction, and the lookup happens at run time with this string.
const char* const kContext = "QEventTblView";

QString Translate(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The target text of the kinds that name a device and a number.
struct NumberedTarget
{
    int type;
    const char* format;
    const char* key;
};

// Each key holds a number counted from 0, which TargetText shows plus 1. A kind without a row
// here, other than sound and emergency record, gets an empty target text.
const NumberedTarget kNumberedTargets[] = {
    {EVENT_OUT_PTZ, QT_TRANSLATE_NOOP("QEventTblView", "%1 - Preset %2"), EventActionKey::PtzPreset},
    {EVENT_OUT_POPUP, QT_TRANSLATE_NOOP("QEventTblView", "%1 - Monitor %2"), EventActionKey::Monitor},
    {EVENT_OUT_EVENT_SPOT, QT_TRANSLATE_NOOP("QEventTblView", "%1 - Live %2"), EventActionKey::Window},
    {EVENT_OUT_TRIGGER, QT_TRANSLATE_NOOP("QEventTblView", "%1 - Trigger %2"), EventActionKey::Trigger},
};

} // namespace

QString DeviceText(const QList<TySpDeviceInfo>& devices)
{
    if (devices.isEmpty())
        return QString();
    if (devices.size() == 1) {
        const TySpDeviceInfo& device = devices.first();
        return device ? QStringLiteral("%1(%2)").arg(device->GetDeviceName(true), device->GetAddress()) : QString();
    }
    int recorders = 0;
    int cameras = 0;
    // A null entry counts as a camera, so the two counters add up to the list size. One recorder
    // and two cameras give "1 NVR(s), 2 Camera(s)".
    for (const TySpDeviceInfo& device : devices) {
        if (device && IsNVRDevice(device->GetDeviceType()))
            ++recorders;
        else
            ++cameras;
    }
    if (recorders > 0 && cameras > 0)
        return Translate(QT_TRANSLATE_NOOP("QEventTblView", "%1 NVR(s), %2 Camera(s)")).arg(recorders).arg(cameras);
    if (cameras == 0)
        return Translate(QT_TRANSLATE_NOOP("QEventTblView", "%1 NVR(s)")).arg(recorders);
    return Translate(QT_TRANSLATE_NOOP("QEventTblView", "%1 Camera(s)")).arg(cameras);
}

QString TargetText(const TySpEventPolicy& policy)
{
    if (!policy)
        return QString();
    if (policy->eventout_type == EVENT_OUT_SOUND)
        return QFileInfo(policy->eventout_value_map.value(QLatin1String(EventActionKey::SoundPath))).fileName();
    if (policy->eventout_devices.isEmpty())
        return QString();
    const QString devices = DeviceText(policy->eventout_devices);
    if (policy->eventout_type == EVENT_OUT_EMERGENCY_RECORD)
        return devices;
    for (const NumberedTarget& target : kNumberedTargets) {
        // A stored "3" shows as 4. A missing key reads as -1, which qMax lifts to 0, so it shows
        // as 1.
        if (target.type == policy->eventout_type)
            return Translate(target.format).arg(devices).arg(qMax(Value(policy->eventout_value_map, target.key), 0) + 1);
    }
    return QString();
}

QString IndexList(const QList<TySpDeviceInfo>& devices)
{
    QStringList indexes;
    for (const TySpDeviceInfo& device : devices) {
        if (device)
            indexes << QString::number(device->GetDeviceIndex());
    }
    return indexes.join(QLatin1Char(','));
}

int Value(const QMap<QString, QString>& values, const char* key)
{
    const auto found = values.constFind(QLatin1String(key));
    if (found == values.constEnd())
        return -1;
    bool ok = false;
    const int value = found.value().toInt(&ok, 10);
    // Text that is no decimal number counts as 0, which keeps it apart from the -1 of a missing
    // key.
    return ok ? value : 0;
}

void SetEventInType(tagEventPolicyStruct& policy, int type)
{
    policy.eventin_type = type;
    policy.eventin_values.clear();
    policy.eventin_value_map.clear();
}

void SetEventOutType(tagEventPolicyStruct& policy, int type)
{
    policy.eventout_type = type;
    policy.eventout_devices.clear();
    policy.eventout_device_list.clear();
    policy.eventout_values.clear();
    policy.eventout_value_map.clear();
}

void SetEventInValue(tagEventPolicyStruct& policy, const char* key, int value)
{
    if (value < 0)
        return;
    policy.eventin_value_map.insert(QLatin1String(key), QString::number(value));
    policy.eventin_values.clear();
}

void SetSourceDevices(tagEventPolicyStruct& policy, const QList<TySpDeviceInfo>& devices)
{
    policy.eventin_devices = devices;
    policy.eventin_device_list = IndexList(devices);
}

bool SetTarget(tagEventPolicyStruct& policy, const TySpDeviceInfo& device,
               const QList<QPair<const char*, int>>& values)
{
    if (!device)
        return false;
    // Copied before the clear because a negative value falls back to the old entry. With an old
    // preset "4", a new value of 2 stores "2" and -1 keeps "4"; old keys that values does not list
    // are dropped.
    const QMap<QString, QString> before = policy.eventout_value_map;
    policy.eventout_values.clear();
    policy.eventout_value_map.clear();
    policy.eventout_devices = {device};
    policy.eventout_device_list = QString::number(device->GetDeviceIndex());
    for (const auto& value : values) {
        const QString key = QLatin1String(value.first);
        // Nothing chosen keeps what the policy had.
        if (value.second >= 0)
            policy.eventout_value_map.insert(key, QString::number(value.second));
        else if (before.contains(key))
            policy.eventout_value_map.insert(key, before.value(key));
    }
    return true;
}

// Leaves eventout_type alone, so the caller sets it first; a later SetEventOutType would clear the
// path again.
void SetSound(tagEventPolicyStruct& policy, const QString& path)
{
    policy.eventout_devices.clear();
    policy.eventout_device_list.clear();
    policy.eventout_values.clear();
    policy.eventout_value_map.clear();
    policy.eventout_value_map.insert(QLatin1String(EventActionKey::SoundType), QString());
    policy.eventout_value_map.insert(QLatin1String(EventActionKey::SoundPath), path);
}

TySpEventPolicy NewPolicy()
{
    TySpEventPolicy policy = TySpEventPolicy::create();
    policy->eventin_type = EVENT_IN_ALARM_1;
    policy->eventout_type = EVENT_OUT_PTZ;
    // Stored from 0, so this is the preset shown as 1. TargetText stays empty until SetTarget adds
    // a device.
    policy->eventout_value_map.insert(QLatin1String(EventActionKey::PtzPreset), QStringLiteral("0"));
    return policy;
}

} // namespace EventPolicyEdit
