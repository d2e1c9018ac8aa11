/*
 * Combines two roles in one object: through CYVOBase it is a plug-in object with a type, a start
 * and an end, and through CDecoderInterface it is a source of decoded pictures. Frames come in
 * through Decode or Process, pictures go out through GetPicture or GetImage. The colour type and
 * filter settings are kept here beside the CArdovaDecoder member, and the filters have a mutex of
 * their own.
 */
#pragma once

#include "CArdovaDecoder.h"
#include "CDecoderInterface.h"
#include "CYVOBase.h"

#include <QMutex>

#include <map>
#include <string>

// A forward declaration is enough, because QPoint is used here only by reference.
class QPoint;

// The video decoder object: keeps the decoder settings, translates frame
// records into the display library's records and hands them to its decoder.
class CYVODecoderBase : public CYVOBase, public CDecoderInterface
{
public:
    explicit CYVODecoderBase(const QString& libraryFile = QStringLiteral("libVistrel.so"));

    YVO_INTERFACE_TYPE GetInterfaceType() const override { return YVO_INTERFACE_DECODER; }
    bool Initialize() override;
    void Uninitialize() override;

    virtual void SetCSPType(YVO_CSP_TYPE type);
    virtual YVO_CSP_TYPE GetCSPType() const;
    virtual void EnableFilter(bool enable, YVO_DECODER_FILTER_TYPE type, void* record);
    virtual bool IsFilterEnabled(YVO_DECODER_FILTER_TYPE type) const;
    virtual uint32_t GetFilter() const;
    virtual void SetVideoFilterOption(const std::string& option);
    virtual std::string GetVideoFilterOption() const;
    virtual bool Decode(_YVOSTREAMDATA* frame, _YVODECODEDATA* decoded);
    virtual bool Process(_YVOSTREAMDATA* frame);

    void LockPicture() override;
    void UnlockPicture() override;
    bool GetPicture(unsigned char** data, int* length, _DISP_VIDEO_OUTPUT* format) override;
    int Width() override;
    int Height() override;
    void EnableHW(bool on) override;
    bool IsEnabledHW() const override;
    bool GetImage(int& format, unsigned char** data, int* length, bool copy, QSize* size) override;

    virtual int AddCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel);
    virtual int UpdateCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel);
    virtual int RemoveCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel, bool flag);
    virtual int RemoveCallbackFunctionAll(bool flag);
    virtual int SetFisheyeControl(_YVO_FISHEYE_CONTROL* control);
    virtual bool GetPosition(float* pan, float* tilt, float* zoom, unsigned long long view);
    virtual bool GetFIsheyePositionFromPoint(const QPoint& point, float* pan, float* tilt);

    // Returns this same object seen through its second base. The pointer carries no ownership and
    // is valid only as long as the object behind the handle.
    CDecoderInterface* GetDecoderInterface() { return this; }

    // The display library's record for a frame.
    static void FillMediaBuffer(const _YVOSTREAMDATA& frame, _MEDIA_BUFFER_T& buffer);

private:
    // Const, so it reads the settings without changing them; results leave through the two
    // references.
    void FillFilterOption(_DISP_FILTER_OPTION& option, std::string& text) const;

    YVO_CSP_TYPE m_cspType = YVO_CSP_I420;
    CArdovaDecoder m_decoder;
    // Mutable so that const members can lock it as well.
    mutable QMutex m_filterMutex;
    // Holds at most one entry per filter type. The values are plain pointers, so erasing an entry
    // or destroying the map does not free what they point to.
    std::map<YVO_DECODER_FILTER_TYPE, void*> m_filters;
    std::string m_filterOption;
};
