#pragma once

#include "DeviceType.h"

#include <QString>

// The model types a device record can have, each with its device type, catalogue ids and
// the page its web server answers the login on. Names compare exactly, letter case included.
class CModelTypeTable
{
public:
    struct Entry {
        const char* name;
        JV_DEVICE_TYPE deviceType;
        qint64 modelId;
        qint64 protocolId;
        const char* loginPage;  // null: no web login (ONVIF)
    };

    static constexpr qint64 kCameraModelId = 6;
    static constexpr qint64 kCameraProtocolId = 1;
    static constexpr qint64 kManufactureId = 1;

    // Null for a name outside the table.
    static const Entry* Find(const QString& modelType);
    // The model type a description's "model_type" value stands for.
    static QString FromDescriptionModelType(const QString& value);
    // The model type assumed for a record of this device type that names none.
    static QString ForDeviceType(JV_DEVICE_TYPE type);
};
