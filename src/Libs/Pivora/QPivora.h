#pragma once

#include "PIVORA_VERSION.h"
#include "PTZInterface.h"

#include <QObject>
#include <QSharedPointer>

class QTimer;

// The object a user of the library drives: it makes the connection the record asks for,
// forwards the PTZ calls to it and keeps it alive with a timer on the owner's thread, which
// must run an event loop.
class PIVORA_EXPORT QPivora : public QObject
{
    Q_OBJECT
public:
    static QPivora* createNew(QObject* parent, PIVORA_VERSION version);
    QPivora(QObject* parent, PIVORA_VERSION version);
    ~QPivora() override;

    // Replaces the connection by the kind nProtocolID names; false when that kind has none here.
    bool InitializePtz(_PTZ_CONNECT_PARAM record);
    bool Connect(_PTZ_CONNECT_PARAM record, bool reconnect);
    void Disconnect();
    bool Reconnect();
    bool IsConnected();
    void SetPanSpeed(int speed);
    void SetTiltSpeed(int speed);
    int DoPtzControl(_EnumPtzAction& action, int value);

    // A new connection of that kind, child of this object but not kept by it; null for other kinds.
    PTZInterface* CreatePtzInterface(PIVORA_VERSION version);
    void DestroyPtzInterface();

public slots:
    void OnKeepAliveSlot();

private:
    PTZInterface* m_pInterface = nullptr;
    PIVORA_VERSION m_version;
    QSharedPointer<QTimer> m_pKeepAliveTimer;
};
