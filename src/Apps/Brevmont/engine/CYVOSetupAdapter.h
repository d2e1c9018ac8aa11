#pragma once

#include "CYVOHandlerAdapter.h"

class QWidget;

// The setup area of a device plug-in: the setup connection, the plug-in's setup
// window and firmware upgrade.
class CYVOSetupAdapter : public CYVOHandlerAdapter
{
public:
    static constexpr const char* kName = "CYVOSetupAdapter";
    static const HandlerNames kHandlers;

    CYVOSetupAdapter() : CYVOHandlerAdapter(kHandlers) {}
    int GetAdapterType() const override { return 4; }

    bool Connect(const QString& address, int port, const QString& user, const QString& password,
                 const QString& modelParam, unsigned int oemCode, bool isAsync, int waitTime);
    void Disconnect();
    bool IsConnected();
    bool ShowSetup();
    bool UpgradeFirmware();
    // Starts the upload of a firmware file; progress and result arrive as messages.
    bool UpgradeFirmware(QWidget* parent, unsigned int value, const QString& file);
    bool OpenSetup(const QString& address, int port, const QString& user, const QString& password);
};
