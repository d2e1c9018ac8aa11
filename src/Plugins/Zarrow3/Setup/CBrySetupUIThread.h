#pragma once

#include "CBrySetupLimits.h"

#include <QString>

#include <memory>

class CBrySetupCmdManager;
class QWidget;
class QYVOFWUpgradeStatusCallback;

// The layer between a setup object and its setup connection: remembers the
// connection values, blocks the caller (without events) for the login reply and
// starts firmware upgrades. Runs no thread of its own.
class CBrySetupUIThread
{
public:
    explicit CBrySetupUIThread(QYVOFWUpgradeStatusCallback* callback,
                               const CBrySetupLimits& limits = CBrySetupLimits());
    ~CBrySetupUIThread();
    CBrySetupUIThread(const CBrySetupUIThread&) = delete;
    CBrySetupUIThread& operator=(const CBrySetupUIThread&) = delete;

    const std::shared_ptr<CBrySetupCmdManager>& Connection() const { return m_connection; }

    // A login reply (accepted or refused) arrived within the limit; false at once when
    // there is nothing to connect to.
    bool Connect(const QString& address, int port, const QString& user, const QString& password, uint32_t oemCode);
    bool Disconnect();
    bool IsConnected() const;
    // Starts the upgrade; false, with the reason logged, when it could not start.
    bool UpgradeFirmware(QWidget* parent, unsigned int value, const QString& path);
    bool Reconnect();

private:
    const CBrySetupLimits m_limits;
    std::shared_ptr<CBrySetupCmdManager> m_connection;
    QString m_address;
    int m_port = 0;
    QString m_user;
    QString m_password;
    uint32_t m_oemCode = 0;
    QString m_firmwarePath;
    unsigned int m_value = 0;
};
