#pragma once

#include "RTSPConnParam.h"
#include "YVODefine.h"

#include <QObject>

#include <functional>
#include <memory>

class CRTSP;
class QThread;

// One RTSP client and the thread "zarrow4_CRTSPManager" it lives on. The thread starts
// with the manager and ends with it; destruction closes the client's connection.
class CRTSPManager : public QObject
{
    Q_OBJECT
public:
    explicit CRTSPManager(QObject* parent = nullptr);
    ~CRTSPManager() override;

    bool Open(const YVO_RTSP::_RTSP_CONN_PARAM* param);
    void Close();
    bool RetryOpen();
    bool IsOpened() const;
    bool IsConnected() const;
    bool IsConnecting() const;
    // True once the client has set itself up on its thread.
    bool IsInitialized() const;
    // Set before Open; runs on the manager's thread for every frame.
    void SetNotifyStreamFunction(const std::function<void(_YVOSTREAMDATA*)>& function);

private:
    void DestroyRTSP();

    std::unique_ptr<CRTSP> m_rtsp;
    std::unique_ptr<QThread> m_thread;
};
