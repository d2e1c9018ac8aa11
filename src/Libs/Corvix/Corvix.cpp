// The C interface: every function forwards to the module behind the handle; a null handle
// answers false or does nothing.
#include "CCorvix.h"

using Corvix::CCorvix;

namespace {

CCorvix* Module(void* h)
{
    return static_cast<CCorvix*>(h);
}

} // namespace

extern "C" {

void* CORVIX_Create(void)
{
    return new CCorvix();
}

bool CORVIX_Delete(void* h)
{
    delete Module(h);
    return h != nullptr;
}

bool CORVIX_Open(void* h, CORVIX_CAP_CALLBACK capture, CORVIX_CMD_CALLBACK command, CORVIX_NOTIFY_CALLBACK notify,
                 void* user, const char* text)
{
    return h && Module(h)->Open(capture, command, notify, user, text);
}

void CORVIX_Close(void* h)
{
    if (h)
        Module(h)->Close();
}

bool CORVIX_AddDevice(void* h, CORVIX_DEV_INFO* info)
{
    return h && Module(h)->AddDevice(info);
}

bool CORVIX_RemoveDevice(void* h, CORVIX_DEV_INFO* info)
{
    return h && Module(h)->RemoveDevice(info);
}

bool CORVIX_ModifyDevice(void* h, CORVIX_DEV_INFO* info)
{
    return h && Module(h)->ModifyDevice(info);
}

bool CORVIX_DisconnectAll(void* h)
{
    return h && Module(h)->DisconnectAll();
}

bool CORVIX_RemoveAll(void* h)
{
    return h && Module(h)->RemoveAll();
}

bool CORVIX_Command(void* h, _CORVIX_CMD_DATA* cmd)
{
    return h && Module(h)->Command(cmd);
}

bool CORVIX_Query(void* h, CORVIX_QRY_DATA* query)
{
    return h && Module(h)->Query(query);
}

} // extern "C"
