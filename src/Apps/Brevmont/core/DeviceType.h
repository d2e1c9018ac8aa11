/*
 * Defines the device types, their conversion to and from text, and the predicates that sort them
 * into overlapping sets.
 */
#pragma once

#include <Basis/Common/EnumString.h>

#include <QString>

// Kind of a device record; stored in the configuration database as its name.
enum JV_DEVICE_TYPE {
    // The predicates in DeviceType.cpp list these values as plain numbers, so renumbering here
    // changes their answers without a compile error.
    JV_DEVICE_TYPE_UNKNOWN = 0,
    JV_DEVICE_TYPE_CORMORAN = 1,
    JV_DEVICE_TYPE_ARDOVA_CAMERA = 2,
    JV_DEVICE_TYPE_ONVIF_CAMERA = 3,
    JV_DEVICE_TYPE_ARDOVA_NVR = 4,
    JV_DEVICE_TYPE_ARDOVA_NVR_CAM = 5,
    JV_DEVICE_TYPE_NVR = 6,
    JV_DEVICE_TYPE_DVR = 7,
    JV_DEVICE_TYPE_CHILD_CAMERA = 8,
    JV_DEVICE_TYPE_UDP = 9,
    JV_DEVICE_TYPE_ORVANTE = 10,
    JV_DEVICE_TYPE_VODO = 11,
    JV_DEVICE_TYPE_VODO_NVR_CAM = 12,
};

// Declared here so that users of EnumString see the specialisation before they would instantiate
// the general template.
template <>
void EnumString<JV_DEVICE_TYPE>::RegisterEnumerators();

JV_DEVICE_TYPE String2DeviceType(const QString& text);
QString DeviceType2String(JV_DEVICE_TYPE type);

bool IsCameraDevice(JV_DEVICE_TYPE type);
bool IsOnvifCamera(JV_DEVICE_TYPE type);
bool IsNVRDevice(JV_DEVICE_TYPE type);
bool IsNVRCamera(JV_DEVICE_TYPE type);
bool IsIPDevice(JV_DEVICE_TYPE type);
bool IsQuickViewSupportDevice(JV_DEVICE_TYPE type);
bool IsSequenceDevice(JV_DEVICE_TYPE type);
bool HasArdovaMenu(JV_DEVICE_TYPE type);
