#pragma once

// Records that cross the device plug-in boundary (engine <-> plug-ins) and the
// display library boundary (plug-ins and engine <-> libVistrel). Every library
// that exchanges them includes this one header; the static_asserts at the end
// pin every size and offset that another library relies on.
//
// Choices where callers disagreed, fixed here once:
// - Times in _YVOSTREAMDATA are _YVOTIMEB (64-bit seconds, 16-bit milliseconds,
//   time zone and daylight flag 0). A sender that writes the milliseconds as a
//   64-bit number of 0..999 produces the same bytes.
// - _YVODATAAUDIO field nParam (offset 16) carries the codec parameter: bits per
//   sample for linear PCM, 8000 for G.711, the bit rate in bit/s (16000..40000)
//   for G.726. After a software decode it holds the bits per sample of the
//   decoded PCM (always 16) and nClockRate the decoded sample rate.
// - AAC configuration: the inline area (length byte at 28) wins; when it is
//   empty, the outside address and length at 96/104 are used. CopyTo moves an
//   outside configuration inline, so a kept copy never points at sender memory.
// - The display library's decoder is reached under the plain names of every
//   YVODECODER_ function, including YVODECODER_GetPositionFromOutputVideoPoint.
// - YVOClose destroys every object it closes, decoder and encoder included.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

class QSize;
class QPoint;
class CVistrel;

// ---------------------------------------------------------------------------
// Enumerations

enum YVO_INTERFACE_TYPE : uint32_t {
    YVO_INTERFACE_LIVE = 0,
    YVO_INTERFACE_SEARCH = 1,
    YVO_INTERFACE_DECODER = 2,
    YVO_INTERFACE_EXPORT = 3,
    YVO_INTERFACE_SETUP = 4,
    YVO_INTERFACE_ENCODER = 5,
};

enum YVO_MESSAGE_TYPE : uint32_t {
    YVO_MSG_CONNECTED = 1,
    YVO_MSG_DISCONNECTED = 2,
    YVO_MSG_STREAM_OPENED = 3,
    YVO_MSG_STREAM_CLOSED = 4,
    YVO_MSG_PLAYBACK_PAUSED = 5,
    YVO_MSG_EVENT = 50,
    YVO_MSG_PLAYBACK_DATA = 53,
    YVO_MSG_RECORD_INFO = 55,
    YVO_MSG_RECORD_RANGE = 56,
    YVO_MSG_RECORD_1MIN = 57,
    YVO_MSG_RECORD_30MIN = 58,
    YVO_MSG_RECORD_1DAY = 59,
    YVO_MSG_STREAM_CHANGED = 60,
    YVO_MSG_EXPORT_STARTED = 70,
    YVO_MSG_EXPORT_STOPPED = 71,
    YVO_MSG_EXPORT_PROGRESS = 72,
    YVO_MSG_EXPORT_SIZE = 73,
    YVO_MSG_FWUPGRADE_PROGRESS = 80,
    YVO_MSG_FWUPGRADE_END = 81,
};

// Why a device or stream failed: the nValue of YVO_MSG_DISCONNECTED, and of YVO_MSG_STREAM_CLOSED
// when the plug-in closed the stream itself.
enum YVO_FAILURE_REASON : int32_t {
    YVO_FAILURE_NONE = 0,
    YVO_FAILURE_UNREACHABLE = 1,
    YVO_FAILURE_LOGIN_REFUSED = 2,
    YVO_FAILURE_CODEC_UNSUPPORTED = 3,
    YVO_FAILURE_STREAM_ENDED = 4,
};

enum YVO_HANDLER_TYPE : int {
    YVO_HANDLER_MESSAGE = 0,
    YVO_HANDLER_STREAM = 1,
};

enum YVO_STREAM_ORIGIN : uint32_t {
    YVO_STREAM_LIVE = 1,
    YVO_STREAM_RECORDED = 2,
};

enum YVO_MEDIA_TYPE : uint32_t {
    YVO_MEDIA_VIDEO = 1,
    YVO_MEDIA_AUDIO = 2,
    YVO_MEDIA_METADATA = 8,
    YVO_MEDIA_THUMBNAIL = 32,
};

// Codec codes of _YVODATAVIDEO / _YVODATAAUDIO.
enum YVO_VIDEO_CODEC : uint32_t {
    YVO_VIDEO_JPEG = 1,
    YVO_VIDEO_MPEG4 = 2,
    YVO_VIDEO_H264 = 3,
    YVO_VIDEO_H265 = 4,
};

enum YVO_AUDIO_CODEC : uint32_t {
    YVO_AUDIO_PCM = 1,
    YVO_AUDIO_G711U = 2,
    YVO_AUDIO_G711A = 3,
    YVO_AUDIO_G726 = 4,
    YVO_AUDIO_AAC = 5,
};

enum YVO_DECODER_FILTER_TYPE : uint32_t {
    YVO_FILTER_DEINTERLACE = 0x1,
    YVO_FILTER_ROTATION_CW90 = 0x2,
    YVO_FILTER_ROTATION_ACW90 = 0x4,
    YVO_FILTER_QUAD_CEILING = 0x100000,
    YVO_FILTER_QUAD_WALL = 0x200000,
    YVO_FILTER_PERI_CEILING = 0x10000000,
    YVO_FILTER_PERI_WALL = 0x20000000,
};

enum YVO_CSP_TYPE : uint32_t {
    YVO_CSP_I420 = 4,
    YVO_CSP_YV12 = 8,
    YVO_CSP_YUY2 = 32,
    YVO_CSP_RGB32 = 64,
    YVO_CSP_UYVY = 256,
    YVO_CSP_RGB565 = 512,
};

// Pixel layout of a decoded picture. Planar formats have tightly packed lines
// unless the picture's strides say otherwise.
enum _DISP_VIDEO_OUTPUT : uint32_t {
    DISP_VIDEO_I420 = 0,   // Y plane, then U, then V (4:2:0)
    DISP_VIDEO_YV12 = 1,   // Y plane, then V, then U (4:2:0)
    DISP_VIDEO_RGB32 = 2,  // 4 bytes per pixel: B, G, R, 0xFF (QImage::Format_RGB32)
    DISP_VIDEO_RGB24 = 3,  // 3 bytes per pixel: R, G, B (QImage::Format_RGB888)
    DISP_VIDEO_YUY2 = 4,   // packed 4:2:2: Y0 U Y1 V
    DISP_VIDEO_UYVY = 5,   // packed 4:2:2: U Y0 V Y1
    DISP_VIDEO_RGB565 = 6, // 2 bytes per pixel, native endian (QImage::Format_RGB16)
};

inline _DISP_VIDEO_OUTPUT DisplayOutputOf(uint32_t csp)
{
    switch (csp) {
    case YVO_CSP_I420: return DISP_VIDEO_I420;
    case YVO_CSP_YV12: return DISP_VIDEO_YV12;
    case YVO_CSP_YUY2: return DISP_VIDEO_YUY2;
    case YVO_CSP_RGB32: return DISP_VIDEO_RGB32;
    case YVO_CSP_UYVY: return DISP_VIDEO_UYVY;
    case YVO_CSP_RGB565: return DISP_VIDEO_RGB565;
    default: return DISP_VIDEO_YV12;
    }
}

// Codec of the display library records (_MEDIA_BUFFER_T, _MEDIA_INFO_T) and of
// the encoder functions. The engine opens its microphone encoder with 5.
enum _AV_CODEC_TYPE : int32_t {
    AVCODEC_TYPE_NONE = -1,
    AVCODEC_TYPE_MJPEG = 0,
    AVCODEC_TYPE_MPEG4 = 1,
    AVCODEC_TYPE_H264 = 2,
    AVCODEC_TYPE_H265 = 3,
    AVCODEC_TYPE_PCM = 4,
    AVCODEC_TYPE_G711U = 5,
    AVCODEC_TYPE_G711A = 6,
    AVCODEC_TYPE_G726 = 7,
    AVCODEC_TYPE_AAC = 8,
};

enum _MEDIA_KIND : uint32_t {
    MEDIA_KIND_VIDEO = 0,
    MEDIA_KIND_AUDIO = 1,
};

// ---------------------------------------------------------------------------
// Plug-in records. Each starts with _YVOSTRUCTUREBASE: a table pointer, then the
// size of the whole record. Records handed to a callback live for that call only.

struct _YVOSTRUCTUREBASE {
    explicit _YVOSTRUCTUREBASE(uint32_t size) : nSize(size) {}
    virtual ~_YVOSTRUCTUREBASE() = default;

    // Copies the fields of min(both sizes) bytes over the destination. The
    // destination keeps its own table pointer and size, so a smaller or other
    // record never takes over this one's type or claims more bytes than it has.
    virtual void CopyTo(_YVOSTRUCTUREBASE* destination) const
    {
        if (!destination || destination == this)
            return;
        const uint32_t count = std::min(destination->nSize, nSize);
        if (count > kFieldsOffset)
            std::memcpy(reinterpret_cast<unsigned char*>(destination) + kFieldsOffset,
                        reinterpret_cast<const unsigned char*>(this) + kFieldsOffset, count - kFieldsOffset);
    }

    static constexpr uint32_t kFieldsOffset = 12;
    uint32_t nSize;

protected:
    _YVOSTRUCTUREBASE(const _YVOSTRUCTUREBASE&) = default;
    _YVOSTRUCTUREBASE& operator=(const _YVOSTRUCTUREBASE&) = default;
};

struct _YVONOTIFYMSG final : _YVOSTRUCTUREBASE {
    _YVONOTIFYMSG() : _YVOSTRUCTUREBASE(64) {}
    uint32_t nType = 0;           // YVO_MESSAGE_TYPE
    uint64_t nParam = 0;          // a number or the address of a payload record
    int32_t nValue = 0;
    uint8_t bHasCapability = 0;   // 1 when the capability bytes are valid
    uint8_t aCapability[4] = {};
    uint8_t nCapability5 = 0;
    uint8_t aReserved[6] = {};
    uint64_t nChannelMask1 = 0;
    uint64_t nChannelMask2 = 0;
    uint64_t nChannelMask3 = 0;
};

struct _YVOMSGSTREAMPARAM final : _YVOSTRUCTUREBASE {
    _YVOMSGSTREAMPARAM() : _YVOSTRUCTUREBASE(24) {}
    uint32_t nChannel = 0;
    uint64_t nStreamType = 0;
};

struct _YVOEVENTDATA final : _YVOSTRUCTUREBASE {
    _YVOEVENTDATA() : _YVOSTRUCTUREBASE(48) {}
    uint32_t nEventType = 0;
    int32_t nEventValue = 0;
    int32_t nEventIndex = 0;
    int32_t nChannel = 0;
    uint64_t nData = 0;
    uint64_t nEventTime = 0;      // seconds since 1970 UTC; 0: the receiver's now
};

struct _YVOTIMEB {
    int64_t time = 0;             // seconds since 1970 UTC
    uint16_t millitm = 0;         // 0..999
    int16_t timezone = 0;
    int16_t dstflag = 0;
    uint16_t reserved = 0;

    // Milliseconds since 1970 UTC.
    int64_t Ms() const { return time * 1000 + millitm; }
};

struct _YVODATAVIDEO final : _YVOSTRUCTUREBASE {
    _YVODATAVIDEO() : _YVOSTRUCTUREBASE(40) {}
    uint32_t nCodec = 0;          // YVO_VIDEO_CODEC
    uint32_t nWidth = 0;
    uint32_t nHeight = 0;
    uint32_t nReserved = 1;
    uint32_t nFrameType = 0;      // 1 key frame, 2/3 dependent, 4 SPS, 5 PPS, 6, 7 SEI
    uint8_t bProperty1 = 1;
    uint8_t nProperty1 = 0;
    uint8_t bProperty2 = 0;
};

struct _YVODATAAUDIO final : _YVOSTRUCTUREBASE {
    static constexpr uint32_t kInlineConfigSize = 67;

    _YVODATAAUDIO() : _YVOSTRUCTUREBASE(112) {}
    uint32_t nCodec = 0;          // YVO_AUDIO_CODEC
    uint32_t nParam = 0;          // codec parameter (see the header comment)
    uint32_t nSampleRate = 0;
    uint32_t nClockRate = 0;
    uint8_t nConfigLength = 0;    // inline AAC configuration
    uint8_t aConfig[kInlineConfigSize] = {};
    const uint8_t* pConfig = nullptr; // outside AAC configuration, used when the inline one is empty
    uint32_t nConfigSize = 0;

    // The AAC configuration to use: inline first, else the outside bytes.
    const uint8_t* Config(uint32_t& length) const
    {
        if (nConfigLength > 0) {
            length = std::min<uint32_t>(nConfigLength, kInlineConfigSize);
            return aConfig;
        }
        length = pConfig ? nConfigSize : 0;
        return pConfig;
    }

    void CopyTo(_YVOSTRUCTUREBASE* destination) const override
    {
        _YVOSTRUCTUREBASE::CopyTo(destination);
        auto* audio = dynamic_cast<_YVODATAAUDIO*>(destination);
        if (!audio || !audio->pConfig)
            return;
        if (audio->nConfigLength == 0 && audio->nConfigSize <= kInlineConfigSize) {
            std::memcpy(audio->aConfig, audio->pConfig, audio->nConfigSize);
            audio->nConfigLength = static_cast<uint8_t>(audio->nConfigSize);
        }
        audio->pConfig = nullptr;
        audio->nConfigSize = 0;
    }
};

// One media frame. CopyTo makes a deep copy that the receiver owns and frees
// with Release().
struct _YVOSTREAMDATA : _YVOSTRUCTUREBASE {
    _YVOSTREAMDATA() : _YVOSTRUCTUREBASE(104) {}
    ~_YVOSTREAMDATA() override = default;

    uint32_t nOrigin = 0;         // YVO_STREAM_ORIGIN
    uint32_t nMediaType = 0;      // YVO_MEDIA_TYPE
    uint32_t nChannel = 0;
    uint8_t* pData = nullptr;
    int32_t nLength = 0;
    _YVOSTRUCTUREBASE* pInfo = nullptr; // _YVODATAVIDEO for video, _YVODATAAUDIO for audio
    _YVOTIMEB tmReceive;
    _YVOTIMEB tmFrame;
    uint32_t nSyncPlay = 0;
    void* pMetaData = nullptr;    // analytics record; its owner frees it
    uint8_t nFlag1 = 0;
    uint8_t nFlag2 = 0;

    _YVODATAVIDEO* Video() const { return nMediaType == YVO_MEDIA_VIDEO ? dynamic_cast<_YVODATAVIDEO*>(pInfo) : nullptr; }
    _YVODATAAUDIO* Audio() const { return nMediaType == YVO_MEDIA_AUDIO ? dynamic_cast<_YVODATAAUDIO*>(pInfo) : nullptr; }

    void CopyTo(_YVOSTRUCTUREBASE* destination) const override
    {
        auto* frame = dynamic_cast<_YVOSTREAMDATA*>(destination);
        if (!frame || frame == this)
            return;
        _YVOSTRUCTUREBASE::CopyTo(frame);
        frame->pData = nullptr;
        if (nLength > 0 && pData) {
            const size_t capacity = size_t(nLength) + size_t(nLength) % 64;
            frame->pData = new uint8_t[capacity]();
            std::memcpy(frame->pData, pData, size_t(nLength));
        } else {
            frame->nLength = 0;
        }
        if (!pInfo)
            return;
        if (nMediaType == YVO_MEDIA_VIDEO)
            frame->pInfo = new _YVODATAVIDEO;
        else if (nMediaType == YVO_MEDIA_AUDIO)
            frame->pInfo = new _YVODATAAUDIO;
        else
            return; // other media share the sender's information record
        pInfo->CopyTo(frame->pInfo);
    }

    // Frees what CopyTo allocated: the payload and the media information.
    void Release()
    {
        delete[] pData;
        pData = nullptr;
        nLength = 0;
        if (nMediaType == YVO_MEDIA_VIDEO || nMediaType == YVO_MEDIA_AUDIO)
            delete pInfo;
        pInfo = nullptr;
    }

protected:
    _YVOSTREAMDATA(const _YVOSTREAMDATA&) = default;
    _YVOSTREAMDATA& operator=(const _YVOSTREAMDATA&) = default;
};

// PTZ and trigger records, created by the engine; the plug-in writes nResult.
struct _YVOPTZBASE : _YVOSTRUCTUREBASE {
    enum Kind : uint32_t { PanTilt = 1, Preset = 2, Tour = 3, Aux = 4 };
    explicit _YVOPTZBASE(uint32_t size, uint32_t kind) : _YVOSTRUCTUREBASE(size), nAction(kind) {}
    int32_t nChannel = 0;
    uint32_t nAction;
    int32_t nResult = 0;
};

struct _YVOPTZPANTILT final : _YVOPTZBASE {
    _YVOPTZPANTILT() : _YVOPTZBASE(48, PanTilt) {}
    int32_t nDirection = 0;
    int32_t nZoom = 0;
    int32_t nFocus = 0;
    int32_t nIris = 0;
    int32_t nPanSpeed = 0;
    int32_t nTiltSpeed = 0;
};

struct _YVOPTZPRESET final : _YVOPTZBASE {
    _YVOPTZPRESET() : _YVOPTZBASE(32, Preset) {}
    int32_t nOperation = 0;       // 1 go to, 2 store
    int32_t nPreset = 0;
};

struct _YVOPTZTOUR final : _YVOPTZBASE {
    _YVOPTZTOUR() : _YVOPTZBASE(40, Tour) {}
    int32_t nOperation = 0;
    int32_t nParam = 0;
    uint32_t bOn = 0;
};

struct _YVOPTZAUX final : _YVOPTZBASE {
    _YVOPTZAUX() : _YVOPTZBASE(40, Aux) {}
    int32_t nKind = 0;            // 0 numbered output, 1 wiper, 2 light
    int32_t nNumber = 0;
    uint32_t bOn = 0;
};

struct _YVOTRIGGERBASE final : _YVOSTRUCTUREBASE {
    _YVOTRIGGERBASE() : _YVOSTRUCTUREBASE(24) {}
    int32_t nTarget = 0;
    int32_t nValue = 0;
    int32_t nResult = 0;
};

struct _YVOPTZACTIONS final : _YVOSTRUCTUREBASE {
    _YVOPTZACTIONS() : _YVOSTRUCTUREBASE(24) {}
    int32_t nCount = 0;
    _YVOPTZBASE** ppActions = nullptr;
};

// The engine's fisheye view control.
struct _YVO_FISHEYE_CONTROL {
    float fPan = 0;
    float fTilt = 0;
    float fZoom = 0;
    uint32_t nView = 0;
    uint32_t nMode = 0;
    uint32_t bFlag = 0;
};

// ---------------------------------------------------------------------------
// Decoded picture. DECODER_Decode writes it, the engine carries it through
// _YVODECODEDATA into _MEDIA_INFO_T, MediaRender reads it. The bytes it points
// to belong to the decoder instance and stay valid and unchanged until the next
// DECODER_Decode on the same instance, so any number of threads may read them
// meanwhile; a reader that keeps a picture longer copies it.
//
// Video: three plane addresses (plane 1 and 2 null for packed formats), the
// bytes per line of plane 0 and of planes 1 and 2, width and height in pixels.
// Audio: plane 0 is signed 16-bit native-endian PCM, channels interleaved;
// nStride0 is its byte count, nStride12 the channel count, nWidth the sample
// frames per channel and nHeight the sample rate.
struct _DECODED_PICTURE {
    const uint8_t* pPlane0 = nullptr;
    const uint8_t* pPlane1 = nullptr;
    const uint8_t* pPlane2 = nullptr;
    uint32_t nStride0 = 0;
    uint32_t nStride12 = 0;
    uint32_t nWidth = 0;          // in (_YVODECODEDATA): requested output width
    uint32_t nHeight = 0;         // in (_YVODECODEDATA): requested output height
    uint32_t nBytes = 0;          // bytes of all planes together
    uint32_t nSequence = 0;       // 1 for an instance's first picture, +1 per picture
};

// The engine's picture record for YVODECODER_Decode.
struct _YVODECODEDATA final : _YVOSTRUCTUREBASE {
    _YVODECODEDATA() : _YVOSTRUCTUREBASE(72) {}
    _DECODED_PICTURE picture;
    uint32_t nFormat = 0;         // in: the caller's value; out: _DISP_VIDEO_OUTPUT of the picture
    uint32_t nFormat2 = 0;
};

// ---------------------------------------------------------------------------
// Display library records (plain data, no table pointer).

#pragma pack(push, 4)

// One compressed frame handed to DECODER_Decode / DECODER_Process.
struct _MEDIA_BUFFER_T {
    int64_t nChannel;
    uint32_t nMediaKind;          // _MEDIA_KIND
    uint32_t nCodec;              // _AV_CODEC_TYPE
    int32_t nFrameType;           // video: frame type; audio: the codec parameter
    uint32_t nWidth;              // video: width; audio: _YVODATAAUDIO::nClockRate
    uint32_t nHeight;             // video: height; audio: _YVODATAAUDIO::nSampleRate
    const uint8_t* pData;
    uint32_t nLength;
    const uint8_t* pConfig;       // AAC decoder configuration
    uint32_t nConfigLength;
    uint8_t bKeyFrame;
    uint8_t aReserved[3];
    uint64_t nReceiveSec;
    uint64_t nReceiveMSec;
};

// The decoded picture (DECODER_Decode) and the render record (MediaRender).
struct _MEDIA_INFO_T {
    int32_t nChannel;             // render: the view
    uint32_t nMediaKind;          // render: _AV_CODEC_TYPE of the frame
    _DECODED_PICTURE picture;     // out
    uint32_t nOutWidth;           // decode: requested output width (0: own size); render: output width
    uint32_t nOutHeight;
    uint32_t nAudio1;             // out: bits per sample of the decoded PCM
    uint32_t nAudio2;             // out: sample rate of the decoded PCM
    uint32_t nAudioBits;          // render: 16
    uint32_t* pFormat;            // out: the picture's _DISP_VIDEO_OUTPUT; may be null
    uint64_t nFrameTime;          // render: frame time, seconds
    uint32_t nReserved;
    uint32_t nPictureWidth;       // render: the frame's own size
    uint32_t nPictureHeight;
    void* pMetaData;              // render: analytics record
};

struct _DISP_FILTER_OPTION {
    uint32_t nFilter;             // OR of YVO_DECODER_FILTER_TYPE
    const char* pOption;          // NUL-terminated, valid for the call
};

#pragma pack(pop)

struct _FISHEYE_CONTROL {
    float fPan;                   // degrees
    float fTilt;                  // degrees
    float fZoom;                  // 1 = the view's own field of view
    uint32_t nView;               // quad view 0..3
    uint32_t nMode;
    uint8_t bFlag;
};

// ---------------------------------------------------------------------------
// Callbacks and display library functions, as resolved by name.

typedef void (*YVOMessageCallback)(unsigned long long source, _YVONOTIFYMSG* message, void* context);
typedef void (*YVOStreamCallback)(unsigned long long source, _YVOSTREAMDATA* frame, void* context);

typedef void* (*PFN_DECODER_Create)();
typedef void (*PFN_DECODER_Release)(void** instance);
typedef int (*PFN_DECODER_SetDecodeMode)(void* instance, int mode);
typedef int (*PFN_DECODER_SetDecodeAudio)(void* instance, int on);
typedef int (*PFN_DECODER_SetVideoOutput)(void* instance, int format);
typedef bool (*PFN_DECODER_Decode)(void* instance, _MEDIA_BUFFER_T* buffer, _MEDIA_INFO_T* info, _DISP_FILTER_OPTION* filter);
typedef bool (*PFN_DECODER_Process)(void* instance, _MEDIA_BUFFER_T* buffer, _DISP_FILTER_OPTION* filter);
typedef void (*PFN_DECODER_LockPicture)(void* instance);
typedef void (*PFN_DECODER_UnlockPicture)(void* instance);
typedef int (*PFN_DECODER_GetPicture)(void* instance, unsigned char** data, int* length, _DISP_VIDEO_OUTPUT* format);
typedef int (*PFN_DECODER_Width)(void* instance);
typedef int (*PFN_DECODER_Height)(void* instance);
typedef void (*PFN_DECODER_EnableHW)(void* instance, bool on);
typedef bool (*PFN_DECODER_IsEnabledHW)(void* instance);
typedef bool (*PFN_DECODER_GetImage)(void* instance, int& format, unsigned char** data, int* length, bool copy, QSize* size);
typedef int (*PFN_DECODER_AddCallbackFunction)(void* instance, unsigned int id, CVistrel* display, unsigned int channel);
typedef int (*PFN_DECODER_UpdateCallbackFunction)(void* instance, unsigned int id, CVistrel* display, unsigned int channel);
typedef int (*PFN_DECODER_RemoveCallbackFunction)(void* instance, unsigned int id, CVistrel* display, unsigned int channel, bool flag);
typedef int (*PFN_DECODER_RemoveCallbackFunctionAll)(void* instance, bool flag);
typedef int (*PFN_DECODER_SetFisheyePosition)(void* instance, _FISHEYE_CONTROL* control);
typedef long long (*PFN_DECODER_GetPosition)(void* instance, float* pan, float* tilt, float* zoom, unsigned long long view);
typedef long long (*PFN_DECODER_GetPositionFromOutputVideoPoint)(void* instance, int x, int y, float* pan, float* tilt);

typedef void* (*PFN_ENCODER_Create)();
typedef void (*PFN_ENCODER_Release)(void** instance);
typedef bool (*PFN_ENCODER_OpenAudio)(void* instance, _AV_CODEC_TYPE codec, int sampleRate, int sampleBits);
typedef _AV_CODEC_TYPE (*PFN_ENCODER_GetAudioType)(void* instance);
typedef bool (*PFN_ENCODER_EncodeAudio)(void* instance, const char* pcm, unsigned int length, char*& out, unsigned int& outLength);
typedef void (*PFN_ENCODER_CloseAudio)(void* instance);
typedef bool (*PFN_ENCODER_IsOpenedAudio)(void* instance);
typedef int (*PFN_ENCODER_GetAudioBitRate)(void* instance);
typedef int (*PFN_ENCODER_GetAudioSampleRate)(void* instance);

// ---------------------------------------------------------------------------
// Layout checks.

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

static_assert(sizeof(void*) == 8, "the records are laid out for 64-bit pointers");
static_assert(offsetof(_YVOSTRUCTUREBASE, nSize) == 8);

static_assert(sizeof(_YVONOTIFYMSG) == 64);
static_assert(offsetof(_YVONOTIFYMSG, nType) == 12);
static_assert(offsetof(_YVONOTIFYMSG, nParam) == 16);
static_assert(offsetof(_YVONOTIFYMSG, nValue) == 24);
static_assert(offsetof(_YVONOTIFYMSG, bHasCapability) == 28);
static_assert(offsetof(_YVONOTIFYMSG, aCapability) == 29);
static_assert(offsetof(_YVONOTIFYMSG, nCapability5) == 33);
static_assert(offsetof(_YVONOTIFYMSG, nChannelMask1) == 40);
static_assert(offsetof(_YVONOTIFYMSG, nChannelMask2) == 48);
static_assert(offsetof(_YVONOTIFYMSG, nChannelMask3) == 56);

static_assert(sizeof(_YVOMSGSTREAMPARAM) == 24);
static_assert(offsetof(_YVOMSGSTREAMPARAM, nChannel) == 12);
static_assert(offsetof(_YVOMSGSTREAMPARAM, nStreamType) == 16);

static_assert(sizeof(_YVOEVENTDATA) == 48);
static_assert(offsetof(_YVOEVENTDATA, nEventType) == 12);
static_assert(offsetof(_YVOEVENTDATA, nEventValue) == 16);
static_assert(offsetof(_YVOEVENTDATA, nEventIndex) == 20);
static_assert(offsetof(_YVOEVENTDATA, nChannel) == 24);
static_assert(offsetof(_YVOEVENTDATA, nData) == 32);
static_assert(offsetof(_YVOEVENTDATA, nEventTime) == 40);

static_assert(sizeof(_YVOTIMEB) == 16);
static_assert(offsetof(_YVOTIMEB, millitm) == 8);

static_assert(sizeof(_YVOSTREAMDATA) == 104);
static_assert(offsetof(_YVOSTREAMDATA, nOrigin) == 12);
static_assert(offsetof(_YVOSTREAMDATA, nMediaType) == 16);
static_assert(offsetof(_YVOSTREAMDATA, nChannel) == 20);
static_assert(offsetof(_YVOSTREAMDATA, pData) == 24);
static_assert(offsetof(_YVOSTREAMDATA, nLength) == 32);
static_assert(offsetof(_YVOSTREAMDATA, pInfo) == 40);
static_assert(offsetof(_YVOSTREAMDATA, tmReceive) == 48);
static_assert(offsetof(_YVOSTREAMDATA, tmFrame) == 64);
static_assert(offsetof(_YVOSTREAMDATA, nSyncPlay) == 80);
static_assert(offsetof(_YVOSTREAMDATA, pMetaData) == 88);
static_assert(offsetof(_YVOSTREAMDATA, nFlag1) == 96);
static_assert(offsetof(_YVOSTREAMDATA, nFlag2) == 97);

static_assert(sizeof(_YVODATAVIDEO) == 40);
static_assert(offsetof(_YVODATAVIDEO, nCodec) == 12);
static_assert(offsetof(_YVODATAVIDEO, nWidth) == 16);
static_assert(offsetof(_YVODATAVIDEO, nHeight) == 20);
static_assert(offsetof(_YVODATAVIDEO, nReserved) == 24);
static_assert(offsetof(_YVODATAVIDEO, nFrameType) == 28);
static_assert(offsetof(_YVODATAVIDEO, bProperty1) == 32);
static_assert(offsetof(_YVODATAVIDEO, nProperty1) == 33);
static_assert(offsetof(_YVODATAVIDEO, bProperty2) == 34);

static_assert(sizeof(_YVODATAAUDIO) == 112);
static_assert(offsetof(_YVODATAAUDIO, nCodec) == 12);
static_assert(offsetof(_YVODATAAUDIO, nParam) == 16);
static_assert(offsetof(_YVODATAAUDIO, nSampleRate) == 20);
static_assert(offsetof(_YVODATAAUDIO, nClockRate) == 24);
static_assert(offsetof(_YVODATAAUDIO, nConfigLength) == 28);
static_assert(offsetof(_YVODATAAUDIO, aConfig) == 29);
static_assert(offsetof(_YVODATAAUDIO, pConfig) == 96);
static_assert(offsetof(_YVODATAAUDIO, nConfigSize) == 104);

static_assert(offsetof(_YVOPTZBASE, nChannel) == 12);
static_assert(offsetof(_YVOPTZBASE, nAction) == 16);
static_assert(offsetof(_YVOPTZBASE, nResult) == 20);
static_assert(sizeof(_YVOPTZPANTILT) == 48);
static_assert(offsetof(_YVOPTZPANTILT, nDirection) == 24);
static_assert(offsetof(_YVOPTZPANTILT, nTiltSpeed) == 44);
static_assert(sizeof(_YVOPTZPRESET) == 32);
static_assert(offsetof(_YVOPTZPRESET, nOperation) == 24);
static_assert(offsetof(_YVOPTZPRESET, nPreset) == 28);
static_assert(sizeof(_YVOPTZTOUR) == 40);
static_assert(offsetof(_YVOPTZTOUR, nOperation) == 24);
static_assert(offsetof(_YVOPTZTOUR, bOn) == 32);
static_assert(sizeof(_YVOPTZAUX) == 40);
static_assert(offsetof(_YVOPTZAUX, nKind) == 24);
static_assert(offsetof(_YVOPTZAUX, bOn) == 32);
static_assert(sizeof(_YVOTRIGGERBASE) == 24);
static_assert(offsetof(_YVOTRIGGERBASE, nTarget) == 12);
static_assert(offsetof(_YVOTRIGGERBASE, nResult) == 20);
static_assert(offsetof(_YVOPTZACTIONS, nCount) == 12);
static_assert(offsetof(_YVOPTZACTIONS, ppActions) == 16);

static_assert(sizeof(_YVO_FISHEYE_CONTROL) == 24);
static_assert(offsetof(_YVO_FISHEYE_CONTROL, nView) == 12);
static_assert(offsetof(_YVO_FISHEYE_CONTROL, bFlag) == 20);

static_assert(sizeof(_DECODED_PICTURE) == 48);
static_assert(offsetof(_DECODED_PICTURE, nStride0) == 24);
static_assert(offsetof(_DECODED_PICTURE, nWidth) == 32);
static_assert(offsetof(_DECODED_PICTURE, nHeight) == 36);
static_assert(offsetof(_DECODED_PICTURE, nBytes) == 40);

static_assert(sizeof(_YVODECODEDATA) == 72);
static_assert(offsetof(_YVODECODEDATA, picture) == 16);
static_assert(offsetof(_YVODECODEDATA, picture) + offsetof(_DECODED_PICTURE, nWidth) == 48);
static_assert(offsetof(_YVODECODEDATA, picture) + offsetof(_DECODED_PICTURE, nHeight) == 52);
static_assert(offsetof(_YVODECODEDATA, nFormat) == 64);
static_assert(offsetof(_YVODECODEDATA, nFormat2) == 68);

static_assert(sizeof(_MEDIA_BUFFER_T) == 72);
static_assert(offsetof(_MEDIA_BUFFER_T, nMediaKind) == 8);
static_assert(offsetof(_MEDIA_BUFFER_T, nCodec) == 12);
static_assert(offsetof(_MEDIA_BUFFER_T, nFrameType) == 16);
static_assert(offsetof(_MEDIA_BUFFER_T, nWidth) == 20);
static_assert(offsetof(_MEDIA_BUFFER_T, nHeight) == 24);
static_assert(offsetof(_MEDIA_BUFFER_T, pData) == 28);
static_assert(offsetof(_MEDIA_BUFFER_T, nLength) == 36);
static_assert(offsetof(_MEDIA_BUFFER_T, pConfig) == 40);
static_assert(offsetof(_MEDIA_BUFFER_T, nConfigLength) == 48);
static_assert(offsetof(_MEDIA_BUFFER_T, bKeyFrame) == 52);
static_assert(offsetof(_MEDIA_BUFFER_T, nReceiveSec) == 56);
static_assert(offsetof(_MEDIA_BUFFER_T, nReceiveMSec) == 64);

static_assert(sizeof(_MEDIA_INFO_T) == 112);
static_assert(offsetof(_MEDIA_INFO_T, nMediaKind) == 4);
static_assert(offsetof(_MEDIA_INFO_T, picture) == 8);
static_assert(offsetof(_MEDIA_INFO_T, nOutWidth) == 56);
static_assert(offsetof(_MEDIA_INFO_T, nOutHeight) == 60);
static_assert(offsetof(_MEDIA_INFO_T, nAudio1) == 64);
static_assert(offsetof(_MEDIA_INFO_T, nAudio2) == 68);
static_assert(offsetof(_MEDIA_INFO_T, nAudioBits) == 72);
static_assert(offsetof(_MEDIA_INFO_T, pFormat) == 76);
static_assert(offsetof(_MEDIA_INFO_T, nFrameTime) == 84);
static_assert(offsetof(_MEDIA_INFO_T, nPictureWidth) == 96);
static_assert(offsetof(_MEDIA_INFO_T, nPictureHeight) == 100);
static_assert(offsetof(_MEDIA_INFO_T, pMetaData) == 104);

static_assert(sizeof(_DISP_FILTER_OPTION) == 12);
static_assert(offsetof(_DISP_FILTER_OPTION, pOption) == 4);

static_assert(sizeof(_FISHEYE_CONTROL) == 24);
static_assert(offsetof(_FISHEYE_CONTROL, nView) == 12);
static_assert(offsetof(_FISHEYE_CONTROL, bFlag) == 20);

#pragma GCC diagnostic pop

// ---------------------------------------------------------------------------
// Plug-in exports common to both plug-ins, as the engine resolves them.

typedef int (*PFN_YVOGetProtocolID)();
typedef void* (*PFN_YVOCreate)(unsigned int type);
typedef void (*PFN_YVOClose)(void** handle);
typedef void (*PFN_YVORegisterHandler)(void* handle, int handlerType, void* callback, void* context);
typedef void (*PFN_YVOUnregisterHandler)(void* handle, int handlerType, void* callback, void* context);
typedef void (*PFN_YVOUnregisterAllHandlers)(void* handle, int handlerType);

class CDecoderInterface;
class QString;
typedef void (*PFN_YVODECODER_SetCSPType)(void* handle, YVO_CSP_TYPE type);
typedef YVO_CSP_TYPE (*PFN_YVODECODER_GetCSPType)(void* handle);
typedef int (*PFN_YVODECODER_EnableFilter)(void* handle, const QString& xml);
typedef bool (*PFN_YVODECODER_Decode)(void* handle, _YVOSTREAMDATA* frame, _YVODECODEDATA* decoded);
typedef CDecoderInterface* (*PFN_YVODECODER_GetDecoderInterface)(void* handle);
typedef bool (*PFN_YVODECODER_Process)(void* handle, _YVOSTREAMDATA* frame);
typedef void (*PFN_YVODECODER_EnableHW)(unsigned long long handle, bool on);
typedef bool (*PFN_YVODECODER_IsEnabledHW)(void* handle);
typedef int (*PFN_YVODECODER_AddCallbackFunction)(unsigned long long handle, unsigned int id, CVistrel* display, unsigned int channel);
typedef int (*PFN_YVODECODER_UpdateCallbackFunction)(unsigned long long handle, unsigned int id, CVistrel* display, unsigned int channel);
typedef int (*PFN_YVODECODER_RemoveCallbackFunction)(unsigned long long handle, unsigned int id, CVistrel* display, unsigned int channel, bool flag);
typedef int (*PFN_YVODECODER_RemoveCallbackFunctionAll)(unsigned long long handle, bool flag);
typedef void (*PFN_YVODECODER_SetVideoFilterOption)(void* handle, const char* option);
typedef int (*PFN_YVODECODER_SetFisheyeControl)(void* handle, _YVO_FISHEYE_CONTROL* control);
typedef bool (*PFN_YVODECODER_GetPositionFromOutputVideoPoint)(void* handle, const QPoint& point, float* pan, float* tilt);
typedef bool (*PFN_YVODECODER_GetImage)(void* handle, int& format, unsigned char** data, int* length, bool copy, QSize* size);

typedef bool (*PFN_YVOENCODER_OpenAudio)(void* handle, _AV_CODEC_TYPE codec, int sampleRate, int sampleBits);
typedef _AV_CODEC_TYPE (*PFN_YVOENCODER_GetAudioType)(void* handle);
typedef bool (*PFN_YVOENCODER_EncodeAudio)(void* handle, const char* pcm, unsigned int length, char*& out, unsigned int& outLength);
typedef void (*PFN_YVOENCODER_CloseAudio)(void* handle);
typedef bool (*PFN_YVOENCODER_IsOpenedAudio)(void* handle);
typedef int (*PFN_YVOENCODER_GetAudioBitRate)(void* handle);
typedef int (*PFN_YVOENCODER_GetAudioSampleRate)(void* handle);
