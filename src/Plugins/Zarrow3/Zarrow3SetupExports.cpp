// The exported setup functions of the recorder plug-in.
#include "CYVOSetup.h"
#include "YVOExport.h"

namespace {

CYVOSetup* Setup(void* handle)
{
    return handle ? dynamic_cast<CYVOSetup*>(static_cast<CYVOBase*>(handle)) : nullptr;
}

} // namespace

YVO_EXPORT int YVOSETUP_Connect(void* handle, const QString& xml)
{
    CYVOSetup* setup = Setup(handle);
    return setup ? setup->Connect(xml) : 0;
}

YVO_EXPORT bool YVOSETUP_Connect2(void* handle, const QString& address, unsigned int port, const QString& user,
                                  const QString& password)
{
    CYVOSetup* setup = Setup(handle);
    return setup && setup->Connect(address, port, user, password);
}

YVO_EXPORT void YVOSETUP_Disconnect(void* handle)
{
    if (CYVOSetup* setup = Setup(handle))
        setup->Disconnect();
}

YVO_EXPORT bool YVOSETUP_IsConnected(void* handle)
{
    CYVOSetup* setup = Setup(handle);
    return setup && setup->IsConnected();
}

YVO_EXPORT bool YVOSETUP_ShowSetup(void* handle)
{
    CYVOSetup* setup = Setup(handle);
    return setup && setup->ShowSetup();
}

YVO_EXPORT int YVOSETUP_OpenSetup(void* handle, const QString& xml)
{
    CYVOSetup* setup = Setup(handle);
    return setup && setup->OpenSetup(xml) ? 1 : 0;
}

YVO_EXPORT bool YVOSETUP_UpgradeFirmware(void* handle)
{
    CYVOSetup* setup = Setup(handle);
    return setup && setup->UpgradeFirmware();
}

YVO_EXPORT bool YVOSETUP_UpgradeFirmware2(void* handle, QWidget* parent, unsigned int value, const QString& path)
{
    CYVOSetup* setup = Setup(handle);
    return setup && setup->UpgradeFirmware(parent, value, path);
}
