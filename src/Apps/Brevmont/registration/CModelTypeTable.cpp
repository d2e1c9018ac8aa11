#include "CModelTypeTable.h"

#include <array>

namespace {

const char kCameraPage[] = "/system/network.php";

const std::array<CModelTypeTable::Entry, 8> kEntries = {{
    {"HModel", JV_DEVICE_TYPE_ARDOVA_CAMERA, 6, 1, kCameraPage},
    {"SModel", JV_DEVICE_TYPE_ARDOVA_CAMERA, 6, 1, kCameraPage},
    {"EModel", JV_DEVICE_TYPE_ARDOVA_CAMERA, 6, 1, "/admin/network.html"},
    {"SModel2", JV_DEVICE_TYPE_ARDOVA_CAMERA, 6, 1, kCameraPage},
    {"SModel3", JV_DEVICE_TYPE_ARDOVA_CAMERA, 6, 1, kCameraPage},
    {"SNModel", JV_DEVICE_TYPE_ARDOVA_NVR, 7, 2, "/setup.php?setup_code=1040100"},
    {"SNModel2", JV_DEVICE_TYPE_NVR, 8, 3, "/setup.cgi?setup_code=1040100"},
    {"ONVIF", JV_DEVICE_TYPE_ONVIF_CAMERA, 9, 4, nullptr},
}};

} // namespace

const CModelTypeTable::Entry* CModelTypeTable::Find(const QString& modelType)
{
    for (const Entry& entry : kEntries) {
        if (modelType == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

QString CModelTypeTable::FromDescriptionModelType(const QString& value)
{
    if (value == QLatin1String("PNVR"))
        return QStringLiteral("SNModel2");
    if (value == QLatin1String("N1") || value == QLatin1String("N2"))
        return QStringLiteral("SNModel");
    return QStringLiteral("SModel3");
}

QString CModelTypeTable::ForDeviceType(JV_DEVICE_TYPE type)
{
    switch (type) {
    case JV_DEVICE_TYPE_ARDOVA_NVR: return QStringLiteral("SNModel");
    case JV_DEVICE_TYPE_NVR: return QStringLiteral("SNModel2");
    default: return QStringLiteral("SModel3");
    }
}
