#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The broadcast search datagram, request and reply alike. Texts are 8-bit, zero-terminated
// inside their span; numbers inside texts are decimal; the command is little-endian.
struct _ARDOVA_DISCOVERY_MSGEX {
    uint32_t nCommand;
    char reserved[128];
    char szMacAddress[20];
    char szIPAddress[32];
    char szHttpPort[8];
    char szStreamPort[48];
    char szFirmware[128];
    char szNewIPAddress[32];
    char szSSL[8];             // exactly "0" means SSL on
    char szHttpsPort[8];
    char szModel[32];
    char szCustomerModel[28];  // a reply's customer model runs on to byte 479
    uint8_t ucZero1;
    uint8_t ucMajorCode;       // search request: bits 24 to 31 of the client code
    uint8_t ucMinorCode;       // search request: bits 0 to 7 of the client code
    uint8_t ucZero2;
    char szDeviceName[64];
    char szZeroConfAddress[132];
    char szSubnetMask[32];
    char szGateway[32];
};

// A reply as the device table keeps it.
struct ArdovaStoredReply {
    _ARDOVA_DISCOVERY_MSGEX message;
    uint8_t ucStatus;          // 1 new, 2 changed; never sent
};

#pragma pack(pop)

static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, nCommand) == 0, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, reserved) == 4, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, szMacAddress) == 132, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, szIPAddress) == 152, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, szHttpPort) == 184, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, szStreamPort) == 192, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, szFirmware) == 240, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, szNewIPAddress) == 368, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, szSSL) == 400, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, szHttpsPort) == 408, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, szModel) == 416, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, szCustomerModel) == 448, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, ucZero1) == 476, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, ucMajorCode) == 477, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, ucMinorCode) == 478, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, ucZero2) == 479, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, szDeviceName) == 480, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, szZeroConfAddress) == 544, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, szSubnetMask) == 676, "datagram layout");
static_assert(offsetof(_ARDOVA_DISCOVERY_MSGEX, szGateway) == 708, "datagram layout");
static_assert(sizeof(_ARDOVA_DISCOVERY_MSGEX) == 740, "datagram layout");
static_assert(offsetof(ArdovaStoredReply, ucStatus) == 740, "stored reply layout");
static_assert(sizeof(ArdovaStoredReply) == 741, "stored reply layout");
