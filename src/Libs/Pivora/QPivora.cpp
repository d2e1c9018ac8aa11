#include "QPivora.h"

#include "QPivoraOnvif.h"
#include "QPivoraV2.h"

#include <QTimer>

QPivora* QPivora::createNew(QObject* parent, PIVORA_VERSION version)
{
    return new QPivora(parent, version);
}

QPivora::QPivora(QObject* parent, PIVORA_VERSION version)
    : QObject(parent), m_version(version), m_pKeepAliveTimer(new QTimer)
{
    connect(m_pKeepAliveTimer.data(), &QTimer::timeout, this, &QPivora::OnKeepAliveSlot);
}

QPivora::~QPivora()
{
    DestroyPtzInterface();
    m_pKeepAliveTimer.reset();
}

bool QPivora::InitializePtz(_PTZ_CONNECT_PARAM record)
{
    DestroyPtzInterface();
    switch (record.nProtocolID) {
    case PTZ_PROTOCOL_HTTP_CGI:
    case PTZ_PROTOCOL_HTTP_CGI_ALT: m_version = PIVORA_V2; break;
    case PTZ_PROTOCOL_ONVIF: m_version = PIVORA_ONVIF; break;
    default:
        qDebug("[QPivora::InitializePtz] ERROR - protocol %d has no network connection", int(record.nProtocolID));
        return false;
    }
    m_pInterface = CreatePtzInterface(m_version);
    return m_pInterface != nullptr;
}

bool QPivora::Connect(_PTZ_CONNECT_PARAM record, bool reconnect)
{
    if (!m_pInterface || !m_pInterface->Connect(record, reconnect))
        return false;
    m_pKeepAliveTimer->start(record.nKeepAliveTime);
    return true;
}

void QPivora::Disconnect()
{
    if (m_pInterface)
        m_pInterface->Disconnect();
}

bool QPivora::Reconnect()
{
    Disconnect();
    return Connect(_PTZ_CONNECT_PARAM(), true);
}

bool QPivora::IsConnected()
{
    return m_pInterface && m_pInterface->IsConnected();
}

void QPivora::SetPanSpeed(int speed)
{
    if (m_pInterface)
        m_pInterface->SetPanSpeed(speed);
}

void QPivora::SetTiltSpeed(int speed)
{
    if (m_pInterface)
        m_pInterface->SetTiltSpeed(speed);
}

int QPivora::DoPtzControl(_EnumPtzAction& action, int value)
{
    return m_pInterface ? m_pInterface->DoPtzControl(action, value) : -1;
}

PTZInterface* QPivora::CreatePtzInterface(PIVORA_VERSION version)
{
    switch (version) {
    case PIVORA_V1:
    case PIVORA_V2: return new QPivoraV2(this);
    case PIVORA_ONVIF: return new QPivoraOnvif(this);
    default: return nullptr;
    }
}

void QPivora::DestroyPtzInterface()
{
    if (!m_pInterface)
        return;
    if (m_pInterface->IsConnected())
        m_pInterface->Disconnect();
    delete m_pInterface;
    m_pInterface = nullptr;
}

void QPivora::OnKeepAliveSlot()
{
    if (m_pInterface && m_pInterface->IsConnected())
        m_pInterface->DoKeepAlive();
}
