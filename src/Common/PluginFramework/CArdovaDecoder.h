#pragma once

#include "CVistrelLibrary.h"
#include "YVODefine.h"

#include <QString>

// The display library's video decoder, opened by name. Every call answers 0 or
// false when the library, the instance or the function is missing.
class CArdovaDecoder : public CVistrelLibrary
{
public:
    explicit CArdovaDecoder(const QString& libraryFile = QStringLiteral("libVistrel.so"));
    ~CArdovaDecoder() override;

    // Opens the library, creates the decoder instance and looks up its functions.
    bool Load();
    bool Load(const QString& file) override;
    // Releases the instance and the library; no call reaches the library after it.
    void Unload() override;

    void SetVideoOutput(_DISP_VIDEO_OUTPUT format);
    bool Decode(_MEDIA_BUFFER_T* buffer, _MEDIA_INFO_T* info, _DISP_FILTER_OPTION* filter);
    bool Process(_MEDIA_BUFFER_T* buffer, _DISP_FILTER_OPTION* filter);
    void LockPicture();
    void UnlockPicture();
    bool GetPicture(unsigned char** data, int* length, _DISP_VIDEO_OUTPUT* format);
    int Width();
    int Height();
    void EnableHW(bool on);
    bool IsEnabledHW() const;
    bool GetImage(int& format, unsigned char** data, int* length, bool copy, QSize* size);
    int AddCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel);
    int UpdateCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel);
    int RemoveCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel, bool flag);
    int RemoveCallbackFunctionAll(bool flag);
    int SetFisheyePosition(_FISHEYE_CONTROL* control);
    bool GetPosition(float* pan, float* tilt, float* zoom, unsigned long long view);
    bool GetPositionFromOutputVideoPoint(int x, int y, float* pan, float* tilt);

private:
    void ClearFunctions();

    PFN_DECODER_Decode m_decode = nullptr;
    PFN_DECODER_Process m_process = nullptr;
    PFN_DECODER_LockPicture m_lockPicture = nullptr;
    PFN_DECODER_UnlockPicture m_unlockPicture = nullptr;
    PFN_DECODER_GetPicture m_getPicture = nullptr;
    PFN_DECODER_Width m_width = nullptr;
    PFN_DECODER_Height m_height = nullptr;
    PFN_DECODER_EnableHW m_enableHW = nullptr;
    PFN_DECODER_IsEnabledHW m_isEnabledHW = nullptr;
    PFN_DECODER_GetImage m_getImage = nullptr;
    PFN_DECODER_AddCallbackFunction m_addCallback = nullptr;
    PFN_DECODER_UpdateCallbackFunction m_updateCallback = nullptr;
    PFN_DECODER_RemoveCallbackFunction m_removeCallback = nullptr;
    PFN_DECODER_RemoveCallbackFunctionAll m_removeAllCallbacks = nullptr;
    PFN_DECODER_SetFisheyePosition m_setFisheyePosition = nullptr;
    PFN_DECODER_GetPosition m_getPosition = nullptr;
    PFN_DECODER_GetPositionFromOutputVideoPoint m_getPositionFromOutputPoint = nullptr;
};
