#pragma once

#include "YVODefine.h"

#include <QMutex>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <list>
#include <map>

class CYVOManage;
class DEVICE_INFO;

namespace SELVANTAV2 {
class DispPanel;
}

// One live channel of a device session and the views of the display panels
// that show it.
class CLiveStream
{
public:
    CLiveStream(CYVOManage* session, unsigned long long channel, const QString& deviceGuid);
    virtual ~CLiveStream();

    CLiveStream(const CLiveStream&) = delete;
    CLiveStream& operator=(const CLiveStream&) = delete;

    virtual void Start();
    virtual void Stop();
    virtual bool IsStarted() const;
    virtual void Reset();
    // Asks the session to end this stream.
    virtual void Close();
    // False when the panel shows the stream in that view already.
    virtual bool AddRenderChannel(SELVANTAV2::DispPanel* panel, int view);
    // The number of views the panel still has bound; 0 for an unknown panel.
    virtual int RemoveRenderChannel(SELVANTAV2::DispPanel* panel, int view, bool flag);
    virtual void RemoveRenderChannelAll();
    // Drops every view of the panel; no worker reaches the panel afterwards.
    void RemovePanel(SELVANTAV2::DispPanel* panel);
    virtual int GetRenderChannelCount();
    virtual void GetRenderControls(std::list<SELVANTAV2::DispPanel*>& panels);
    // Whether a visible panel shows one of the bound views.
    virtual bool HasVisibleRenderTarget();
    virtual void GetAudioInfo(_AV_CODEC_TYPE& codec, int& bits, int& sampleRate);
    virtual bool StartAudioCapture();
    virtual void StopAudioCapture();

    unsigned long long GetChannel() const { return m_nChannel; }
    QString GetDeviceGuid() const { return m_strDeviceGuid; }
    QSharedPointer<DEVICE_INFO> GetDeviceEntity() const;
    int GetDeviceManagerID() const;
    static qint64 GetNextStreamCounter();

protected:
    using RenderTargets = std::map<SELVANTAV2::DispPanel*, std::list<int>>;

    const unsigned long long m_nChannel;
    const QString m_strDeviceGuid;
    std::atomic<bool> m_bStarted{false};
    CYVOManage* const m_pSession;
    RenderTargets m_mapRenderTargets;
    QMutex m_mtRender;

private:
    static qint64 m_nStreamCounter;
    static QMutex m_mtStreamCounter;
};
