#pragma once

#include "OnvifExport.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QString>

#include <cstddef>
#include <cstdint>

// Result codes of the blocking calls of Onvif.
enum OnvifResult : int {
    ONVIF_OK = 0,
    ONVIF_ERR_ARGUMENT = 100,      // missing or unusable argument (no URL, null record)
    ONVIF_ERR_FAULT = 101,         // the device answered with a SOAP fault of another kind
    ONVIF_ERR_NETWORK = 102,       // no connection, no answer in time, HTTP transport failure
    ONVIF_ERR_AUTH = 103,          // the device refused the credentials
    ONVIF_ERR_INCOMPATIBLE = 107,  // the peer does not answer as an ONVIF device
};

// Where and how to reach one device. Proxy fields are used when strProxyAddress is set.
struct ONVIF_EXPORT _ONVIF_CONNECT_T {
    QString strUrl;            // device service URL, e.g. http://10.0.0.5/onvif/device_service
    QString strUserID;
    QString strPassword;
    QString strAddress;        // informative host text; strUrl decides where requests go
    uint16_t usPort = 80;      // informative port; strUrl decides where requests go
    int nTimeoutMs = 0;        // per-request time-out, 0 for the library default (3000 ms)
    // The whole call, every request of it, ends by then.
    QDeadlineTimer deadline{QDeadlineTimer::Forever};
    QString strProxyAddress;
    uint16_t usProxyPort = 0;
    QString strProxyUser;
    QString strProxyPassword;
};

#pragma pack(push, 1)

// Live status of a device: its first media profile and its firmware.
struct _ONVIF_DEVICE_STATUS_INFO {
    char szVideoCodec[32];
    char szResolution[32];
    char szFirmware[64];
    int32_t nFrameRate;
    int32_t nBitRate;          // kbit/s
};
static_assert(sizeof(_ONVIF_DEVICE_STATUS_INFO) == 136, "status record layout");
static_assert(offsetof(_ONVIF_DEVICE_STATUS_INFO, szFirmware) == 64, "status record layout");
static_assert(offsetof(_ONVIF_DEVICE_STATUS_INFO, nFrameRate) == 128, "status record layout");

// Description of a device. Texts are zero-terminated UTF-8.
struct _ONVIF_INFO_T {
    char szModel[64];
    char szManufacturer[64];
    char szMACAddress[32];     // colon form, lower case as the device gives it
    char szIPAddress[64];      // IPv4 address of the device's first enabled interface
    char szFirmware[64];
    char szUserID[64];         // the account used for the request
    char szPassword[64];
    uint16_t usRtspPort;
    uint16_t usHttpPort;
    uint16_t usHttpsPort;
    uint8_t bSSL;              // 1 when the device service was reached over HTTPS
    uint8_t reserved[98];
};
static_assert(sizeof(_ONVIF_INFO_T) == 521, "information record layout");
static_assert(offsetof(_ONVIF_INFO_T, usRtspPort) == 416, "information record layout");
static_assert(offsetof(_ONVIF_INFO_T, bSSL) == 422, "information record layout");

#pragma pack(pop)

// One media profile of a device.
struct ONVIF_EXPORT _ONVIF_STREAMINFO {
    QString strProfileToken;
    QString strStreamUri;      // RTSP URI of the profile
    QString strCodec;          // encoding name as the device gives it (H264, JPEG, ...)
    int nWidth = 0;
    int nHeight = 0;
    uint8_t ucFrameRate = 0;
    int nBitrate = 0;          // kbit/s
    uint8_t ucGop = 0;
    uint8_t bPtz = 0;          // 1 when the profile carries a PTZ configuration
};

// One device that answered a WS-Discovery probe as a video transmitter.
struct ONVIF_EXPORT ParamScanMatch {
    QString strName;           // name scope of the device
    QString strModel;          // hardware scope of the device
    QString strIPAddress;      // host[:port] of its first IPv4 service address
    QString strSecondAddress;  // host[:port] of a further IPv4 service address, or empty
    QString strKey;            // endpoint reference, unique per device
    uint8_t bSSL = 0;          // 1 when the first service address is HTTPS
    uint8_t bPtz = 0;          // 1 when the device announces the PTZ scope
};

// One event notification of a device, mapped to three flags.
struct ONVIF_EXPORT _MetaDataParam {
    QDateTime tTime;           // the device's UTC time of the notification
    bool bMotion = false;
    bool bTamper = false;
    bool bDigitalInput = false;
};
