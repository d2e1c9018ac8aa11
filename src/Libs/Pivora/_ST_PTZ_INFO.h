#pragma once

#include "_PTZ_CONNECT_PARAM.h"

#include <cstddef>
#include <cstdint>

// The camera record a serial PTZ connection takes its protocol, address and speeds from. Only
// those four fields are read; the others belong to the record's owner.
struct _ST_PTZ_INFO {
    EnumPtzProtocolID nProtocol;
    char szReserved[128];
    int32_t nAddress;
    int32_t nAddressReserved[2];
    int32_t nPanSpd;
    int32_t nPanSpdReserved[2];
    int32_t nTiltSpd;
    int32_t nTiltSpdReserved[2];
};
static_assert(sizeof(EnumPtzProtocolID) == 4, "protocol codes are 32-bit");
static_assert(offsetof(_ST_PTZ_INFO, nAddress) == 132, "layout of the camera record");
static_assert(offsetof(_ST_PTZ_INFO, nPanSpd) == 144, "layout of the camera record");
static_assert(offsetof(_ST_PTZ_INFO, nTiltSpd) == 156, "layout of the camera record");
static_assert(sizeof(_ST_PTZ_INFO) == 168, "layout of the camera record");
