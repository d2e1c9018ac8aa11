#pragma once

#include "CBrySetupLimits.h"
#include "CCameraHandlerManager.h"
#include "CYVOSetupBase.h"
#include "QYVOFWUpgradeStatusCallback.h"

#include <QString>

#include <memory>

class CBrySetupCmdManager;
class CBrySetupUIThread;
class QWidget;

// The setup object of the recorder plug-in: its one working feature is the firmware
// upgrade over its setup connection, whose course it reports as messages 80
// (progress in percent) and 81 (status) with the number in the parameter.
class CYVOSetup : public CYVOSetupBase, public CCameraHandlerManager, private QYVOFWUpgradeStatusCallback
{
public:
    explicit CYVOSetup(const CBrySetupLimits& limits = CBrySetupLimits());
    ~CYVOSetup() override;

    int Connect(const QString& connection) override;
    bool Connect(const QString& address, unsigned int port, const QString& user, const QString& password);
    void Disconnect() override;
    bool IsConnected() override;
    bool ShowSetup() override { return false; }
    // Reads the parameters and answers true; nothing is opened.
    bool OpenSetup(const QString& connection);
    bool UpgradeFirmware() { return true; }
    // Starts the upgrade, whose course follows as messages 80 and 81; false, with the
    // reason logged, when it could not start (not logged in, no name, unreadable or too large).
    bool UpgradeFirmware(QWidget* parent, unsigned int value, const QString& path);

private:
    void OnProgress(int percent) override;
    void OnStatus(YVO_FWUPGRADE_REASON_TYPE reason) override;
    void Notify(YVO_MESSAGE_TYPE type, int number);

    std::unique_ptr<CBrySetupUIThread> m_worker;
};
