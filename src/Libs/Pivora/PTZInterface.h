#pragma once

#include "PivoraExport.h"
#include "_EnumPtzAction.h"
#include "_PTZ_CONNECT_PARAM.h"

#include <QThread>

#include <atomic>

// The connection every kind of PTZ link derives from. Its thread is never started: every
// operation runs on, and blocks, the thread that owns the object.
class PIVORA_EXPORT PTZInterface : public QThread
{
    Q_OBJECT
public:
    explicit PTZInterface(QObject* parent = nullptr);
    ~PTZInterface() override;

    virtual bool Connect(_PTZ_CONNECT_PARAM record, bool reconnect) = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() = 0;
    virtual int DoPtzControl(_EnumPtzAction& action, int value) = 0;
    virtual int DoKeepAlive() = 0;
    // Builds strAuthorization, the Basic line of every request, when both texts are non-empty.
    virtual void SetBase64String(QString user, QString password);

    // Stores the record, all but bSmartFocus (derived from the type words) and nProtocolID.
    void SetConnectInfo(_PTZ_CONNECT_PARAM record);
    // Chooses the CGI path from the type words and sets bSmartFocus when they name it.
    void SetBaseUrl();
    void SetLiveControlUrl();
    void SetPanSpeed(int speed);
    void SetTiltSpeed(int speed);

    const _PTZ_CONNECT_PARAM& GetConnectInfo() const { return m_param; }
    // Status code of the reply to the latest HTTP exchange: 200 before the first, 0 when it got none.
    int GetHttpStatus() const { return m_nHttpStatus; }

protected:
    void DeriveSmartFocus();

    std::atomic<bool> m_bStop{true};
    _PTZ_CONNECT_PARAM m_param;
    int m_nHttpStatus = 200;
};
