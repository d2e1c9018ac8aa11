#pragma once

#include <cstdint>

namespace YVO_RTSP {

enum Transport : uint32_t { TransportTcp = 1, TransportHttp = 2 };

// What an RTSP client needs to open one stream. The record and its texts belong to
// the caller and need to live only for the call.
struct _RTSP_CONN_PARAM
{
    const char* url = nullptr;      // UTF-8: host[:port]/path[?query], without scheme
    uint16_t port = 0;              // RTSP port when the URL names none; 0 for 554
    const char* user = nullptr;     // UTF-8
    const char* password = nullptr; // UTF-8
    uint32_t transport = TransportTcp; // any value but TransportHttp means RTP interleaved over TCP
    uint16_t httpPort = 0;          // the device's web port, where the HTTP tunnel goes; 0 for 80
};

} // namespace YVO_RTSP
