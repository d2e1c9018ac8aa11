#include "CYVOSetupAdapter.h"

#include "CYVOSetupConnParam.h"

namespace {

enum SetupFunction {
    FN_SHOW_SETUP = 200,
    FN_UPGRADE_FIRMWARE = 201,
    FN_OPEN_SETUP = 202,
    FN_UPGRADE_FIRMWARE2 = 203,
};

CYVOSetupConnParam Credentials(const QString& address, int port, const QString& user, const QString& password)
{
    CYVOSetupConnParam param;
    param.strAddress = address;
    param.nPort = port;
    param.strUser = user;
    param.strPassword = password;
    return param;
}

} // namespace

const CYVOAdapterBase::HandlerNames CYVOSetupAdapter::kHandlers = {
    kName, "YVOSETUP_RegisterHandler", "YVOSETUP_UnregisterHandler", "YVOSETUP_UnregisterAllHandlers"};

bool CYVOSetupAdapter::Connect(const QString& address, int port, const QString& user, const QString& password,
                               const QString& modelParam, unsigned int oemCode, bool isAsync, int waitTime)
{
    CYVOSetupConnParam param = Credentials(address, port, user, password);
    param.strModelParam = modelParam;
    param.nOemCode = static_cast<int>(oemCode);
    param.bIsAsync = isAsync;
    if (waitTime > 0)
        param.nAsyncWaitTime = waitTime;
    return CallXml(kName, FN_CONNECT, "YVOSETUP_Connect", "Connect", param) != 0;
}

void CYVOSetupAdapter::Disconnect()
{
    CallGuardedVoid(kName, FN_DISCONNECT, "YVOSETUP_Disconnect", "Disconnect");
}

bool CYVOSetupAdapter::IsConnected()
{
    return CallGuarded<bool>(kName, FN_IS_CONNECTED, "YVOSETUP_IsConnected", "IsConnected", false);
}

bool CYVOSetupAdapter::ShowSetup()
{
    return CallGuarded<bool>(kName, FN_SHOW_SETUP, "YVOSETUP_ShowSetup", "ShowSetup", false);
}

bool CYVOSetupAdapter::UpgradeFirmware()
{
    return CallGuarded<bool>(kName, FN_UPGRADE_FIRMWARE, "YVOSETUP_UpgradeFirmware", "UpgradeFirmware", false);
}

bool CYVOSetupAdapter::UpgradeFirmware(QWidget* parent, unsigned int value, const QString& file)
{
    return CallGuarded<bool, QWidget*, unsigned int, const QString&>(
        kName, FN_UPGRADE_FIRMWARE2, "YVOSETUP_UpgradeFirmware2", "UpgradeFirmware2", false, parent, value, file);
}

bool CYVOSetupAdapter::OpenSetup(const QString& address, int port, const QString& user, const QString& password)
{
    CYVOSetupConnParam param = Credentials(address, port, user, password);
    return CallXml(kName, FN_OPEN_SETUP, "YVOSETUP_OpenSetup", "OpenSetup", param) != 0;
}
