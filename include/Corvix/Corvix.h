/* The C interface of libCorvix: a module object that keeps IP cameras and recorders,
 * opens their video streams and reports through three callbacks. Compiles as C (C11) and
 * as C++; the records are laid out byte by byte as the asserts below say. */
#ifndef CORVIX_CORVIX_H
#define CORVIX_CORVIX_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#define CORVIX_API __attribute__((visibility("default")))

#ifdef __cplusplus
#define CORVIX_STATIC_ASSERT(condition, text) static_assert(condition, text)
extern "C" {
#else
#define CORVIX_STATIC_ASSERT(condition, text) _Static_assert(condition, text)
#endif

/* Device kinds and transports of CORVIX_DEV_INFO. */
enum {
    CORVIX_KIND_IP_CAMERA = 1,
    CORVIX_KIND_RECORDER = 3,
};
enum {
    CORVIX_TRANSPORT_UDP = 1,
    CORVIX_TRANSPORT_TUNNEL = 2,
    CORVIX_TRANSPORT_TUNNEL2 = 3,
};

/* Command codes of _CORVIX_CMD_DATA. */
typedef enum _CORVIX_CMD {
    CORVIX_CMD_CONNECT = 1,
    CORVIX_CMD_DISCONNECT = 2,
    CORVIX_CMD_MODIFY_DEVICE = 3,
    CORVIX_CMD_KEEP_ALIVE = 10,
    CORVIX_CMD_OPEN_VIDEO = 20003,
    CORVIX_CMD_CLOSE_VIDEO = 20004,
    CORVIX_CMD_CLOSE_ALL_VIDEO = 20008,
    CORVIX_CMD_PTZ_MOVE = 49005,
    CORVIX_CMD_PTZ_IRIS = 49006,
    CORVIX_CMD_PTZ_ZOOM = 49007,
    CORVIX_CMD_PTZ_FOCUS = 49008,
    CORVIX_CMD_PTZ_PRESET_SAVE = 49009,
    CORVIX_CMD_PTZ_PRESET_GO = 49010,
    CORVIX_CMD_PTZ_STOP_MOVE = 49020,
    CORVIX_CMD_PTZ_STOP_IRIS = 49021,
    CORVIX_CMD_PTZ_STOP_ZOOM = 49022,
    CORVIX_CMD_PTZ_STOP_FOCUS = 49023,
    CORVIX_CMD_PTZ_SMART_FOCUS = 49030,
    CORVIX_CMD_ALL_VIDEO_CLOSED = 50001,
    CORVIX_CMD_FRAME_RATE_STEP = 50002,
} _CORVIX_CMD;

/* Results of a command. */
typedef enum CORVIX_ERR {
    CORVIX_OK = 0,
    CORVIX_FAILED = 1,
    CORVIX_AUTH_REFUSED = 2,
    CORVIX_NO_DEVICE = 3,
} CORVIX_ERR;

/* Media kinds and codecs of CORVIX_CAP_DATA. */
enum {
    CORVIX_MEDIA_VIDEO = 1,
    CORVIX_MEDIA_AUDIO = 2,
    CORVIX_MEDIA_TEXT = 7,
};
enum {
    CORVIX_VIDEO_JPEG = 80,
    CORVIX_VIDEO_MPEG4 = 96,
    CORVIX_VIDEO_H264 = 112,
    CORVIX_AUDIO_G711A = 80,
    CORVIX_AUDIO_G711U = 81,
    CORVIX_AUDIO_G726 = 82,
    CORVIX_AUDIO_MPEG4 = 83,
};

/* One device; texts are zero-terminated, records zero-filled (the id's first 8 bytes are
 * its key, bytes behind its end included). */
typedef struct CORVIX_DEV_INFO {
    char szDevId[64];
    int32_t nKind;
    char szAddress[128];
    uint16_t nPort;
    uint8_t aReserved[6];
    char szUser[32];
    char szPassword[32];
    int32_t nTransport;
} CORVIX_DEV_INFO;

/* One command and, in the command callback, its result. */
typedef struct _CORVIX_CMD_DATA {
    char szDevId[64];
    int32_t nCmd;
    int32_t nResult;
    uint64_t nArg1;
    uint64_t nArg2;
    uint64_t nArg3;
    uint64_t nArg4;
    uint64_t nArg5;
} _CORVIX_CMD_DATA;

/* The video fields of a frame record; 16 bytes from offset 140. */
typedef struct __attribute__((packed, aligned(4))) CORVIX_CAP_VIDEO {
    uint8_t bKeyFrame;
    uint8_t aReserved1[1];
    uint8_t nFrameRate;
    uint8_t aReserved2[1];
    uint64_t nFrameNo;
    uint16_t nWidth;
    uint16_t nHeight;
} CORVIX_CAP_VIDEO;

/* The audio fields of a frame record, in place of the video ones. */
typedef struct CORVIX_CAP_AUDIO {
    int32_t nSampleRate;
    int32_t nBitRate;
    int32_t nBitsPerSample;
    int32_t nChannels;
} CORVIX_CAP_AUDIO;

/* One media frame for the capture callback; the bytes belong to the library and are valid
 * during the callback only. Every byte not named here is 0. */
typedef struct CORVIX_CAP_DATA {
    char szDevId[64];
    int32_t nMediaType;
    int32_t nStreamTag;
    int32_t nChannel;
    uint8_t aReserved1[14];
    uint16_t nMilliseconds16;
    uint8_t aReserved2[4];
    int64_t nSeconds;
    int64_t nMilliseconds;
    uint8_t aReserved3[8];
    int32_t nCodec;
    uint8_t aReserved4[4];
    uint8_t* pData;
    int32_t nLength;
    union {
        CORVIX_CAP_VIDEO video;
        CORVIX_CAP_AUDIO audio;
    } info;
    uint8_t aReserved5[12];
} CORVIX_CAP_DATA;

/* Passed on by pointer only; the library never looks inside. */
typedef struct CORVIX_NOTIFY_DATA CORVIX_NOTIFY_DATA;
typedef struct CORVIX_QRY_DATA CORVIX_QRY_DATA;

/* Called on the library's worker threads; the return values are not looked at. */
typedef bool (*CORVIX_CAP_CALLBACK)(CORVIX_CAP_DATA* data, void* user);
typedef bool (*CORVIX_CMD_CALLBACK)(_CORVIX_CMD_DATA* data, void* user);
typedef bool (*CORVIX_NOTIFY_CALLBACK)(CORVIX_NOTIFY_DATA* data, void* user);

CORVIX_API void* CORVIX_Create(void);
CORVIX_API bool CORVIX_Delete(void* h);
CORVIX_API bool CORVIX_Open(void* h, CORVIX_CAP_CALLBACK capture, CORVIX_CMD_CALLBACK command,
                            CORVIX_NOTIFY_CALLBACK notify, void* user, const char* text);
CORVIX_API void CORVIX_Close(void* h);
CORVIX_API bool CORVIX_AddDevice(void* h, CORVIX_DEV_INFO* info);
CORVIX_API bool CORVIX_RemoveDevice(void* h, CORVIX_DEV_INFO* info);
CORVIX_API bool CORVIX_ModifyDevice(void* h, CORVIX_DEV_INFO* info);
CORVIX_API bool CORVIX_DisconnectAll(void* h);
CORVIX_API bool CORVIX_RemoveAll(void* h);
CORVIX_API bool CORVIX_Command(void* h, _CORVIX_CMD_DATA* cmd);
CORVIX_API bool CORVIX_Query(void* h, CORVIX_QRY_DATA* query);

CORVIX_STATIC_ASSERT(offsetof(CORVIX_DEV_INFO, nKind) == 64, "device record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_DEV_INFO, szAddress) == 68, "device record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_DEV_INFO, nPort) == 196, "device record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_DEV_INFO, szUser) == 204, "device record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_DEV_INFO, szPassword) == 236, "device record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_DEV_INFO, nTransport) == 268, "device record layout");
CORVIX_STATIC_ASSERT(sizeof(CORVIX_DEV_INFO) == 272, "device record layout");

CORVIX_STATIC_ASSERT(offsetof(_CORVIX_CMD_DATA, nCmd) == 64, "command record layout");
CORVIX_STATIC_ASSERT(offsetof(_CORVIX_CMD_DATA, nResult) == 68, "command record layout");
CORVIX_STATIC_ASSERT(offsetof(_CORVIX_CMD_DATA, nArg1) == 72, "command record layout");
CORVIX_STATIC_ASSERT(offsetof(_CORVIX_CMD_DATA, nArg4) == 96, "command record layout");
CORVIX_STATIC_ASSERT(offsetof(_CORVIX_CMD_DATA, nArg5) == 104, "command record layout");
CORVIX_STATIC_ASSERT(sizeof(_CORVIX_CMD_DATA) == 112, "command record layout");

CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, nMediaType) == 64, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, nStreamTag) == 68, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, nChannel) == 72, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, nMilliseconds16) == 90, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, nSeconds) == 96, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, nMilliseconds) == 104, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, nCodec) == 120, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, pData) == 128, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, nLength) == 136, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, info) == 140, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, info.video.nFrameRate) == 142, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, info.video.nFrameNo) == 144, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, info.video.nWidth) == 152, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, info.video.nHeight) == 154, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, info.audio.nBitRate) == 144, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, info.audio.nBitsPerSample) == 148, "frame record layout");
CORVIX_STATIC_ASSERT(offsetof(CORVIX_CAP_DATA, info.audio.nChannels) == 152, "frame record layout");
CORVIX_STATIC_ASSERT(sizeof(CORVIX_CAP_DATA) == 168, "frame record layout");

#ifdef __cplusplus
}
#endif

#endif
