#pragma once

#include "CYVOAdapterBase.h"
#include "YVODefine.h"

#include <QRecursiveMutex>

#include <list>

class CDecoderInterface;
class QPoint;
class QSize;

// One decoder object of a device plug-in: decodes frames into picture records
// or straight into the bound views, switches decoder filters and keeps the
// display channels that show its pictures. No call has an exception handler.
class CYVODecoderAdapter : public CYVOAdapterBase
{
public:
    CYVODecoderAdapter() = default;
    ~CYVODecoderAdapter() override;

    // Loads like every adapter, then takes the decoder's picture interface.
    bool Load(const QString& path) override;
    int GetAdapterType() const override { return 2; }

    void SetCSPType(YVO_CSP_TYPE type);
    int GetCSPType();
    void EnableDeinterlaceFilter(bool on);
    void EnableRotationCW90Filter(bool on);
    void EnableRotationACW90Filter(bool on);
    void EnablePeriCeilingFilter(bool on);
    void EnablePeriWallFilter(bool on);
    void EnableQuadCeilingFilter(bool on);
    void EnableQuadWallFilter(bool on);
    bool Decode(_YVOSTREAMDATA* frame, _YVODECODEDATA* picture);
    bool Process(_YVOSTREAMDATA* frame);
    void EnableHW(bool on);
    bool IsEnabledHW();
    int AddCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel);
    int UpdateCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel);
    int RemoveCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel, bool flag);
    int RemoveCallbackFunctionAll(bool flag);
    void SetVideoFilterOption(const char* option);
    int SetFisheyeControl(_YVO_FISHEYE_CONTROL* control);
    bool GetFisheyePosition(const QPoint& point, float* x, float* y);
    bool GetImage(int& value, unsigned char** data, int* length, bool flag, QSize* size);

    void LockPicture();
    void UnlockPicture();
    bool GetPicture(unsigned char** data, int* length, _DISP_VIDEO_OUTPUT* output);
    // The decoder's picture interface; null without a plug-in decoder.
    CDecoderInterface* GetDecoderInterface() const;

    // Keeps at most one fisheye view on: the same code again switches it off.
    void SetVideoFilter(unsigned int code);
    unsigned int GetVideoFilter() const { return m_nVideoFilter; }

    // The device channel whose frames the adapter decodes.
    void SetDeviceChannel(int channel) { m_nDeviceChannel = channel; }
    int GetDeviceChannel() const { return m_nDeviceChannel; }
    void AddDisplayChannel(int channel);
    bool HaveAssigned(int channel);
    void RemoveDisplayChannel(int channel);
    std::list<int>::const_iterator FindDisplayChannel(int channel) const;
    void ClearDisplayChannels();
    int GetFirstDisplayChannel();

    // Storage for the owner; the adapter frees the buffer and uses none of it.
    unsigned char* m_pLastFrame = nullptr;
    unsigned int m_nLastFrameSize = 0;
    int m_nLastFrameValue = 0;

private:
    void EnableFilter(unsigned int code, bool on);

    QRecursiveMutex m_mutex;
    std::list<int> m_listDisplayChannels;
    unsigned int m_nVideoFilter = 0;
    int m_nDeviceChannel = 0;
    CDecoderInterface* m_pDecoderInterface = nullptr;
};
