/*
 * Answers queued commands on a worker, one per DoJob pass, and reports each result through the
 * callback. Only opening video on a record with a port reaches for the network. The constructor
 * and destructor keep the count of living devices.
 */
#include "CTestDevice.h"

#include "CSockUtil.h"

std::atomic<int> CTestDevice::s_alive{0};

namespace {

constexpr unsigned long kCameraTimeoutMs = 10000;

} // namespace

CTestDevice::CTestDevice(const Corvix::DEV_CREATE_PARAM* param) : CBaseDev(param)
{
    ++s_alive;
}

CTestDevice::~CTestDevice()
{
    // The worker calls this class's DoJob, so it has to end before this part of the object is
    // destroyed.
    StopWorker();
    --s_alive;
}

Corvix::CBaseDev* CTestDevice::Create(const Corvix::DEV_CREATE_PARAM* param)
{
    return new CTestDevice(param);
}

bool CTestDevice::DoJob()
{
    ++m_passes;
    _CORVIX_CMD_DATA* cmd = WaitCommand();
    if (!cmd)
        return true;
    const bool video = cmd->nCmd == CORVIX_CMD_OPEN_VIDEO && GetParam().info.nPort != 0;
    const CORVIX_ERR result = video ? AwaitCamera() : CORVIX_OK;
    // Noted before ReleaseCommand, after which the command must not be read.
    const bool close = cmd->nCmd == CORVIX_CMD_DISCONNECT;
    OnCommand(cmd, result);
    ReleaseCommand(cmd);
    return !close;
}

CORVIX_ERR CTestDevice::AwaitCamera()
{
    const unsigned int sock = OpenTcp(GetParam().info.szAddress, GetParam().info.nPort, kCameraTimeoutMs);
    if (sock == 0)
        return CORVIX_FAILED;
    NoteRequest();
    unsigned char byte = 0;
    const int received = Corvix::CSockUtil().Recv(sock, kCameraTimeoutMs, &byte, 1, 0);
    CloseSocket(sock);
    return received == 1 ? CORVIX_OK : CORVIX_FAILED;
}
