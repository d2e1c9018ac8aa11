#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// Records that the discovery library hands to the program. The program copies them; their
// layout is shared by both sides.

// One found device, handed to IDeviceInfoCallback::onDiscovery. Every text is zero-terminated
// and zero-filled to its width.
struct _DEVICE_INFO_T {
    char szDeviceName[64];
    char szModel[64];
    char szMacAddress[32];
    char szIPAddress[64];
    char szZeroConfAddress[64];
    char szSubnetMask[64];
    char szGateway[64];
    char szFirmware[32];
    char szUserID[64];
    char szPassword[64];
    char szModelType[64];      // filled by the program from its model catalogue
    char szMAC[256];           // key of an ONVIF device
    uint16_t usStreamPort;
    uint16_t usHttpPort;
    uint16_t usHttpsPort;
    uint8_t bSSL;
    uint8_t bFound;
    uint8_t ucStatus;          // 1 new device, 2 known device whose data changed
    uint8_t bOnvif;            // 0 broadcast search, 1 ONVIF search
    uint8_t bRegistered;       // 0 from the library; the program marks its copies of registered devices
    uint8_t ucReserved;
};
static_assert(offsetof(_DEVICE_INFO_T, szDeviceName) == 0, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, szModel) == 64, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, szMacAddress) == 128, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, szIPAddress) == 160, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, szZeroConfAddress) == 224, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, szSubnetMask) == 288, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, szGateway) == 352, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, szFirmware) == 416, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, szUserID) == 448, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, szPassword) == 512, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, szModelType) == 576, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, szMAC) == 640, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, usStreamPort) == 896, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, usHttpPort) == 898, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, usHttpsPort) == 900, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, bSSL) == 902, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, bFound) == 903, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, ucStatus) == 904, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, bOnvif) == 905, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, bRegistered) == 906, "device record layout");
static_assert(offsetof(_DEVICE_INFO_T, ucReserved) == 907, "device record layout");
static_assert(sizeof(_DEVICE_INFO_T) == 908, "device record layout");

// One stream of a found device.
struct _STREAMINFO {
    QString strUri;
    QString strResolution;     // "width * height"
    QString strCodec;
    int32_t nReserved = 0;
    int32_t nRateControl = 0;  // 0 not given, 1 constant, 2 variable bit rate
    uint8_t ucFrameRate = 0;
    int32_t nBitrate = 0;
    uint8_t ucGop = 0;
    uint8_t ucStreamIndex = 0; // counted over the whole device
    uint8_t ucChannel = 0;
};

// Why IDeviceInfo::GetDeviceInfo gave what it gave.
struct _RT_DEVICEINFO {
    int32_t nResult = 0;
};
static_assert(sizeof(_RT_DEVICEINFO) == 4, "result record layout");
static_assert(offsetof(_RT_DEVICEINFO, nResult) == 0, "result record layout");

// Codes of _RT_DEVICEINFO::nResult.
enum ScoutraResult : int32_t {
    SCOUTRA_OK = 0,
    SCOUTRA_ERR_ARGUMENT = 100,     // no connection record (also the ONVIF client's own 100)
    SCOUTRA_ERR_PROFILE = 101,      // the ONVIF profile request failed
    SCOUTRA_ERR_NETWORK = 102,      // no answer, a failed request or not HTTP status 200
    SCOUTRA_ERR_AUTH = 103,         // the ONVIF device refused the account
    SCOUTRA_ERR_INCOMPATIBLE = 107, // not an ONVIF device, or one not supported
    SCOUTRA_ERR_OTHER = 109,        // any other failure of the ONVIF client
};
