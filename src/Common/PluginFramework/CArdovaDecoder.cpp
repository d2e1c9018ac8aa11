#include "CArdovaDecoder.h"

namespace {

enum FunctionIndex {
    kCreate, kRelease, kSetDecodeMode, kSetDecodeAudio, kSetVideoOutput, kDecode, kProcess,
    kLockPicture, kUnlockPicture, kGetPicture, kWidth, kHeight, kEnableHW, kIsEnabledHW, kGetImage,
    kAddCallback, kUpdateCallback, kRemoveCallback, kRemoveAllCallbacks, kSetFisheyePosition,
    kGetPosition, kGetPositionFromInputPoint, kGetPositionFromOutputPoint, kGetInputPointFromPosition,
    kGetOutputPointFromPosition,
};

} // namespace

CArdovaDecoder::CArdovaDecoder(const QString& libraryFile)
    : CVistrelLibrary(libraryFile)
{
}

CArdovaDecoder::~CArdovaDecoder()
{
    CArdovaDecoder::Unload();
}

bool CArdovaDecoder::Load()
{
    return Load(m_libraryFile);
}

bool CArdovaDecoder::Load(const QString& file)
{
    if (!OpenInstance(file, kCreate, "DECODER_Create"))
        return false;
    if (auto setMode = Resolve<PFN_DECODER_SetDecodeMode>(kSetDecodeMode, "DECODER_SetDecodeMode"))
        setMode(m_instance, 1);
    if (auto setAudio = Resolve<PFN_DECODER_SetDecodeAudio>(kSetDecodeAudio, "DECODER_SetDecodeAudio"))
        setAudio(m_instance, 1);
    m_decode = Resolve<PFN_DECODER_Decode>(kDecode, "DECODER_Decode");
    m_process = Resolve<PFN_DECODER_Process>(kProcess, "DECODER_Process");
    m_lockPicture = Resolve<PFN_DECODER_LockPicture>(kLockPicture, "DECODER_LockPicture");
    m_unlockPicture = Resolve<PFN_DECODER_UnlockPicture>(kUnlockPicture, "DECODER_UnlockPicture");
    m_getPicture = Resolve<PFN_DECODER_GetPicture>(kGetPicture, "DECODER_GetPicture");
    m_width = Resolve<PFN_DECODER_Width>(kWidth, "DECODER_Width");
    m_height = Resolve<PFN_DECODER_Height>(kHeight, "DECODER_Height");
    m_enableHW = Resolve<PFN_DECODER_EnableHW>(kEnableHW, "DECODER_EnableHW");
    m_isEnabledHW = Resolve<PFN_DECODER_IsEnabledHW>(kIsEnabledHW, "DECODER_IsEnabledHW");
    m_getImage = Resolve<PFN_DECODER_GetImage>(kGetImage, "DECODER_GetImage");
    m_addCallback = Resolve<PFN_DECODER_AddCallbackFunction>(kAddCallback, "DECODER_AddCallbackFunction");
    m_updateCallback = Resolve<PFN_DECODER_UpdateCallbackFunction>(kUpdateCallback, "DECODER_UpdateCallbackFunction");
    m_removeCallback = Resolve<PFN_DECODER_RemoveCallbackFunction>(kRemoveCallback, "DECODER_RemoveCallbackFunction");
    m_removeAllCallbacks =
        Resolve<PFN_DECODER_RemoveCallbackFunctionAll>(kRemoveAllCallbacks, "DECODER_RemoveCallbackFunctionAll");
    m_setFisheyePosition = Resolve<PFN_DECODER_SetFisheyePosition>(kSetFisheyePosition, "DECODER_SetFisheyePosition");
    m_getPosition = Resolve<PFN_DECODER_GetPosition>(kGetPosition, "DECODER_GetPosition");
    m_getPositionFromOutputPoint = Resolve<PFN_DECODER_GetPositionFromOutputVideoPoint>(
        kGetPositionFromOutputPoint, "DECODER_GetPositionFromOutputVideoPoint");
    GetProc(kGetPositionFromInputPoint, "DECODER_GetPositionFromInputVideoPoint");
    GetProc(kGetInputPointFromPosition, "DECODER_GetInputVideoPointFromPosition");
    GetProc(kGetOutputPointFromPosition, "DECODER_GetOutputVideoPointFromPosition");
    return true;
}

void CArdovaDecoder::Unload()
{
    CloseInstance(kRelease, "DECODER_Release");
    ClearFunctions();
}

void CArdovaDecoder::ClearFunctions()
{
    m_decode = nullptr;
    m_process = nullptr;
    m_lockPicture = nullptr;
    m_unlockPicture = nullptr;
    m_getPicture = nullptr;
    m_width = nullptr;
    m_height = nullptr;
    m_enableHW = nullptr;
    m_isEnabledHW = nullptr;
    m_getImage = nullptr;
    m_addCallback = nullptr;
    m_updateCallback = nullptr;
    m_removeCallback = nullptr;
    m_removeAllCallbacks = nullptr;
    m_setFisheyePosition = nullptr;
    m_getPosition = nullptr;
    m_getPositionFromOutputPoint = nullptr;
}

void CArdovaDecoder::SetVideoOutput(_DISP_VIDEO_OUTPUT format)
{
    if (!m_instance)
        return;
    if (auto setOutput = Resolve<PFN_DECODER_SetVideoOutput>(kSetVideoOutput, "DECODER_SetVideoOutput"))
        setOutput(m_instance, int(format));
}

bool CArdovaDecoder::Decode(_MEDIA_BUFFER_T* buffer, _MEDIA_INFO_T* info, _DISP_FILTER_OPTION* filter)
{
    return m_instance && m_decode && m_decode(m_instance, buffer, info, filter);
}

bool CArdovaDecoder::Process(_MEDIA_BUFFER_T* buffer, _DISP_FILTER_OPTION* filter)
{
    return m_instance && m_process && m_process(m_instance, buffer, filter);
}

void CArdovaDecoder::LockPicture()
{
    if (m_instance && m_lockPicture)
        m_lockPicture(m_instance);
}

void CArdovaDecoder::UnlockPicture()
{
    if (m_instance && m_unlockPicture)
        m_unlockPicture(m_instance);
}

bool CArdovaDecoder::GetPicture(unsigned char** data, int* length, _DISP_VIDEO_OUTPUT* format)
{
    return m_instance && m_getPicture && (m_getPicture(m_instance, data, length, format) & 0xFF) != 0;
}

int CArdovaDecoder::Width()
{
    return m_instance && m_width ? m_width(m_instance) : 0;
}

int CArdovaDecoder::Height()
{
    return m_instance && m_height ? m_height(m_instance) : 0;
}

void CArdovaDecoder::EnableHW(bool on)
{
    if (m_instance && m_enableHW)
        m_enableHW(m_instance, on);
}

bool CArdovaDecoder::IsEnabledHW() const
{
    return m_instance && m_isEnabledHW && m_isEnabledHW(m_instance);
}

bool CArdovaDecoder::GetImage(int& format, unsigned char** data, int* length, bool copy, QSize* size)
{
    return m_instance && m_getImage && m_getImage(m_instance, format, data, length, copy, size);
}

int CArdovaDecoder::AddCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel)
{
    return m_instance && m_addCallback ? m_addCallback(m_instance, id, display, channel) : 0;
}

int CArdovaDecoder::UpdateCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel)
{
    return m_instance && m_updateCallback ? m_updateCallback(m_instance, id, display, channel) : 0;
}

int CArdovaDecoder::RemoveCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel, bool flag)
{
    return m_instance && m_removeCallback ? m_removeCallback(m_instance, id, display, channel, flag) : 0;
}

int CArdovaDecoder::RemoveCallbackFunctionAll(bool flag)
{
    return m_instance && m_removeAllCallbacks ? m_removeAllCallbacks(m_instance, flag) : 0;
}

int CArdovaDecoder::SetFisheyePosition(_FISHEYE_CONTROL* control)
{
    return m_instance && m_setFisheyePosition ? m_setFisheyePosition(m_instance, control) : 0;
}

bool CArdovaDecoder::GetPosition(float* pan, float* tilt, float* zoom, unsigned long long view)
{
    return m_instance && m_getPosition && m_getPosition(m_instance, pan, tilt, zoom, view) == 0;
}

bool CArdovaDecoder::GetPositionFromOutputVideoPoint(int x, int y, float* pan, float* tilt)
{
    return m_instance && m_getPositionFromOutputPoint && m_getPositionFromOutputPoint(m_instance, x, y, pan, tilt) == 0;
}
