#include "CBrySetupUIThread.h"

#include "CBrySetupCmdManager.h"

#include <QDebug>

#include <exception>

CBrySetupUIThread::CBrySetupUIThread(QYVOFWUpgradeStatusCallback* callback, const CBrySetupLimits& limits)
    : m_limits(limits)
    , m_connection(std::make_shared<CBrySetupCmdManager>(limits))
{
    m_connection->SetCallback(callback);
}

CBrySetupUIThread::~CBrySetupUIThread()
{
    try {
        m_connection->SetCallback(nullptr);
        m_connection->Disconnect();
    } catch (const std::exception& error) {
        qDebug("[CBrySetupUIThread::~CBrySetupUIThread] ERROR - %s", error.what());
    } catch (...) {
        qDebug("[CBrySetupUIThread::~CBrySetupUIThread] ERROR - unknown exception");
    }
}

bool CBrySetupUIThread::Connect(const QString& address, int port, const QString& user, const QString& password,
                                uint32_t oemCode)
{
    m_address = address;
    m_port = port;
    m_user = user;
    m_password = password;
    m_oemCode = oemCode;
    m_connection->SetOemCode(oemCode);
    if (!m_connection->Connect(address, port, user.toUtf8(), password.toUtf8()))
        return false;
    return m_connection->blockWait(m_limits.loginWait);
}

bool CBrySetupUIThread::Disconnect()
{
    m_connection->Disconnect();
    return true;
}

bool CBrySetupUIThread::IsConnected() const
{
    return m_connection->IsLinked();
}

bool CBrySetupUIThread::UpgradeFirmware(QWidget*, unsigned int value, const QString& path)
{
    m_value = value;
    m_firmwarePath = path;
    return m_connection->UpgradeFirmware(path);
}

bool CBrySetupUIThread::Reconnect()
{
    Connect(m_address, m_port, m_user, m_password, m_oemCode);
    return true;
}
