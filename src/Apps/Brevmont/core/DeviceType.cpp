/*
 * Converts device types to and from text and tells which sets of types a value belongs to. The two
 * conversion functions go through the EnumString table that RegisterEnumerators fills. The
 * predicates do not use that table: they compare the number with literal lists, so a new or
 * renumbered enumerator has to be worked into both.
 */
#include "DeviceType.h"

#include <initializer_list>

// The names are what the configuration database holds, so changing one leaves rows stored under
// the old name without a match.
template <>
void EnumString<JV_DEVICE_TYPE>::RegisterEnumerators()
{
    RegisterEnumerator(JV_DEVICE_TYPE_UNKNOWN, QStringLiteral("UNKNOWN"));
    RegisterEnumerator(JV_DEVICE_TYPE_CORMORAN, QStringLiteral("CORMORAN"));
    RegisterEnumerator(JV_DEVICE_TYPE_ARDOVA_CAMERA, QStringLiteral("ARDOVA_CAMERA"));
    RegisterEnumerator(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("ONVIF_CAMERA"));
    RegisterEnumerator(JV_DEVICE_TYPE_ARDOVA_NVR, QStringLiteral("ARDOVA_NVR"));
    RegisterEnumerator(JV_DEVICE_TYPE_ARDOVA_NVR_CAM, QStringLiteral("ARDOVA_NVR_CAM"));
    RegisterEnumerator(JV_DEVICE_TYPE_NVR, QStringLiteral("NVR"));
    RegisterEnumerator(JV_DEVICE_TYPE_DVR, QStringLiteral("DVR"));
    RegisterEnumerator(JV_DEVICE_TYPE_CHILD_CAMERA, QStringLiteral("CHILD_CAMERA"));
    RegisterEnumerator(JV_DEVICE_TYPE_UDP, QStringLiteral("UDP"));
    RegisterEnumerator(JV_DEVICE_TYPE_ORVANTE, QStringLiteral("ORVANTE"));
    RegisterEnumerator(JV_DEVICE_TYPE_VODO, QStringLiteral("VODO"));
    RegisterEnumerator(JV_DEVICE_TYPE_VODO_NVR_CAM, QStringLiteral("VODO_NVR_CAM"));
}

JV_DEVICE_TYPE String2DeviceType(const QString& text)
{
    // The caller gets this value when To leaves type unset.
    JV_DEVICE_TYPE type = JV_DEVICE_TYPE_UNKNOWN;
    EnumString<JV_DEVICE_TYPE>::To(type, text);
    return type;
}

QString DeviceType2String(JV_DEVICE_TYPE type)
{
    return EnumString<JV_DEVICE_TYPE>::From(type);
}

namespace {
// Set membership over the value compared as an unsigned number, so values outside the
// table (negative or above the last) belong to no set.
bool IsOneOf(JV_DEVICE_TYPE type, std::initializer_list<unsigned> members)
{
    const unsigned value = static_cast<unsigned>(type);
    for (unsigned member : members) {
        if (member == value)
            return true;
    }
    return false;
}
} // namespace

bool IsCameraDevice(JV_DEVICE_TYPE type)
{
    // Shares no value with IsNVRCamera, which holds 5, 8 and 12.
    return IsOneOf(type, {2, 3, 9, 10});
}

bool IsOnvifCamera(JV_DEVICE_TYPE type)
{
    return IsOneOf(type, {3});
}

bool IsNVRDevice(JV_DEVICE_TYPE type)
{
    // DVR (7) is not in this set, though IsIPDevice accepts it.
    return IsOneOf(type, {4, 6, 11});
}

bool IsNVRCamera(JV_DEVICE_TYPE type)
{
    return IsOneOf(type, {5, 8, 12});
}

bool IsIPDevice(JV_DEVICE_TYPE type)
{
    // The sets of IsCameraDevice and IsNVRDevice together, plus DVR (7).
    return IsOneOf(type, {2, 3, 4, 6, 7, 9, 10, 11});
}

bool IsQuickViewSupportDevice(JV_DEVICE_TYPE type)
{
    return IsOneOf(type, {2, 3, 5, 8, 12});
}

bool IsSequenceDevice(JV_DEVICE_TYPE type)
{
    // The sets of IsCameraDevice and IsNVRCamera together.
    return IsOneOf(type, {2, 3, 5, 8, 9, 10, 12});
}

bool HasArdovaMenu(JV_DEVICE_TYPE type)
{
    // Negated, so unlike the other predicates it is true for UNKNOWN and for values outside the
    // table.
    return !IsOneOf(type, {9, 10});
}
