#include "CBaseDev.h"

#include "Base64.h"
#include "CSockUtil.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace Corvix {

namespace {

constexpr int kDefaultKeepAliveMs = 30000;
constexpr int kStopWaitSeconds = 5;

} // namespace

// The worker of a device: its job is the device's DoJob.
class CBaseDev::CWorker : public CThread
{
public:
    explicit CWorker(CBaseDev& device) : m_device(device) {}
    ~CWorker() override = default;

    bool DoJob() override { return m_device.DoJob(); }

private:
    CBaseDev& m_device;
};

CBaseDev::CBaseDev(const DEV_CREATE_PARAM* param)
    : m_worker(std::make_unique<CWorker>(*this)), m_param(*param), m_lastRequest(std::chrono::steady_clock::now())
{
    m_queue.Open(0, [](void* item, void*) { ReleaseCommand(static_cast<_CORVIX_CMD_DATA*>(item)); }, false, nullptr);
    m_audio.nChannels = 1;
}

CBaseDev::~CBaseDev()
{
    StopWorker();
    std::lock_guard<std::mutex> lock(m_socketMutex);
    for (unsigned int sock : m_sockets)
        CSockUtil::Close(sock);
}

void CBaseDev::Init()
{
    m_nDevState = 0;
    m_lastRequest = std::chrono::steady_clock::now();
    ResetMedia();
}

void CBaseDev::ResetMedia()
{
    m_nVideoCodec = 0;
    m_nAudioCodec = 0;
    m_audio = CORVIX_CAP_AUDIO{};
    m_audio.nChannels = 1;
}

CORVIX_ERR CBaseDev::Command(_CORVIX_CMD_DATA* cmd)
{
    if (!cmd)
        return CORVIX_FAILED;
    switch (cmd->nCmd) {
    case CORVIX_CMD_DISCONNECT:
        if (!m_worker->IsRunning())
            return CORVIX_OK;
        return Close() ? CORVIX_OK : CORVIX_FAILED;
    case CORVIX_CMD_CONNECT:
        if (m_worker->IsRunning())
            return CORVIX_OK;
        return Open() ? CORVIX_OK : CORVIX_FAILED;
    default:
        return Queue(cmd->nCmd, {cmd->nArg1, cmd->nArg2, cmd->nArg3, cmd->nArg4, cmd->nArg5}) ? CORVIX_OK
                                                                                            : CORVIX_FAILED;
    }
}

bool CBaseDev::Open()
{
    m_worker->CreateThread(QString());
    return m_worker->IsRunning();
}

bool CBaseDev::Close()
{
    return SendCmdToQ(CORVIX_CMD_DISCONNECT, 0, 0, 0);
}

bool CBaseDev::SendCmdToQ(int code, unsigned long a1, unsigned long a2, unsigned long a3)
{
    return Queue(code, {a1, a2, a3, 0, 0});
}

// A record of the device's own, carrying its id so that the report names the device. A
// device record handed with code 3 is copied: the caller's record need not outlive the call.
bool CBaseDev::Queue(int code, const uint64_t (&args)[5])
{
    auto* record = new (std::nothrow) _CORVIX_CMD_DATA();
    if (!record)
        return false;
    std::memcpy(record->szDevId, GetId(), sizeof(record->szDevId) - 1);
    record->nCmd = code;
    record->nArg1 = args[0];
    record->nArg2 = args[1];
    record->nArg3 = args[2];
    record->nArg4 = args[3];
    record->nArg5 = args[4];
    if (code == CORVIX_CMD_MODIFY_DEVICE && args[0] != 0) {
        auto* info = new (std::nothrow) CORVIX_DEV_INFO(*reinterpret_cast<const CORVIX_DEV_INFO*>(args[0]));
        record->nArg1 = reinterpret_cast<uintptr_t>(info);
        if (!info) {
            delete record;
            return false;
        }
    }
    if (!m_queue.Push(record)) {
        ReleaseCommand(record);
        return false;
    }
    Wake();
    return true;
}

void CBaseDev::ReleaseCommand(_CORVIX_CMD_DATA* cmd)
{
    if (!cmd)
        return;
    if (cmd->nCmd == CORVIX_CMD_MODIFY_DEVICE)
        delete reinterpret_cast<CORVIX_DEV_INFO*>(cmd->nArg1);
    delete cmd;
}

void CBaseDev::Wake()
{
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_woken = true;
    }
    m_wake.notify_all();
}

std::chrono::steady_clock::time_point CBaseDev::NextKeepAlive() const
{
    const int interval = m_sessionTimeout > 0 ? m_sessionTimeout * 500 : kDefaultKeepAliveMs;
    return m_lastRequest + std::chrono::milliseconds(interval);
}

bool CBaseDev::SendKA()
{
    const auto now = std::chrono::steady_clock::now();
    if (now < NextKeepAlive())
        return true;
    if (!SendCmdToQ(CORVIX_CMD_KEEP_ALIVE, 0, 0, 0))
        return false;
    m_lastRequest = now;
    return true;
}

_CORVIX_CMD_DATA* CBaseDev::WaitCommand(std::chrono::steady_clock::time_point wakeAt)
{
    while (!NeedToExit()) {
        SendKA();
        if (auto* cmd = static_cast<_CORVIX_CMD_DATA*>(m_queue.Pop(false)))
            return cmd;
        if (std::chrono::steady_clock::now() >= wakeAt)
            return nullptr;
        std::unique_lock<std::mutex> lock(m_wakeMutex);
        m_wake.wait_until(lock, std::min(NextKeepAlive(), wakeAt), [this] { return m_woken; });
        m_woken = false;
    }
    return nullptr;
}

bool CBaseDev::StopWorker()
{
    m_worker->DeleteThread();
    Wake();
    // An ended worker is joined when it goes; only a running one is waited for.
    return !m_worker->IsRunning() || m_worker->Wait(kStopWaitSeconds);
}

void CBaseDev::MakeCommand(_CORVIX_CMD_DATA* out, const QString& id, int code, unsigned long a1, unsigned long a2,
                           unsigned long a3)
{
    if (!out)
        return;
    *out = _CORVIX_CMD_DATA();
    const QByteArray text = id.toLatin1().left(int(sizeof(out->szDevId)) - 1);
    std::memcpy(out->szDevId, text.constData(), size_t(text.size()));
    out->nCmd = code;
    out->nArg1 = a1;
    out->nArg2 = a2;
    out->nArg3 = a3;
}

void CBaseDev::OnCommand(_CORVIX_CMD_DATA* cmd, CORVIX_ERR result)
{
    if (!m_param.command || !cmd || m_silent)
        return;
    cmd->nResult = result;
    m_param.command(cmd, m_param.user);
}

void CBaseDev::OnCommand(int code, CORVIX_ERR result, unsigned long a1, unsigned long a2, unsigned long a3)
{
    _CORVIX_CMD_DATA record;
    MakeCommand(&record, QString::fromLatin1(GetId(), int(strnlen(GetId(), sizeof(record.szDevId) - 1))), code, a1,
                a2, a3);
    OnCommand(&record, result);
}

int CBaseDev::Notify(CORVIX_NOTIFY_DATA* data)
{
    if (!m_param.notify)
        return 1;
    m_param.notify(data, m_param.user);
    return 0;
}

CORVIX_DEV_INFO CBaseDev::GetDeviceInfo() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_param.info;
}

void CBaseDev::SetDeviceInfo(const CORVIX_DEV_INFO& info)
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    // The id is the device's key: the module reads it at any time, so it is never rewritten.
    constexpr size_t kAfterId = sizeof(info.szDevId);
    std::memcpy(reinterpret_cast<char*>(&m_param.info) + kAfterId, reinterpret_cast<const char*>(&info) + kAfterId,
                sizeof(info) - kAfterId);
}

void CBaseDev::Capture(CORVIX_CAP_DATA* record) const
{
    if (m_param.capture && record && !m_silent)
        m_param.capture(record, m_param.user);
}

void CBaseDev::ShutdownSockets()
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    m_closingSockets = true;
    for (unsigned int sock : m_sockets)
        CSockUtil::Shutdown(sock);
}

bool CBaseDev::HoldSocket(unsigned int sock)
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    if (m_closingSockets) {
        CSockUtil::Close(sock);
        return false;
    }
    m_sockets.push_back(sock);
    return true;
}

unsigned int CBaseDev::OpenTcp(const char* host, unsigned short port, unsigned long timeout)
{
    const unsigned int sock = CSockUtil::Socket();
    if (sock == 0 || !HoldSocket(sock))
        return 0;
    if (CSockUtil().Connect(sock, host, port, timeout) != 0) {
        CloseSocket(sock);
        return 0;
    }
    return sock;
}

unsigned int CBaseDev::BindUdp(unsigned short port)
{
    const unsigned int sock = CSockUtil().BindUDP(port);
    return sock != 0 && HoldSocket(sock) ? sock : 0;
}

void CBaseDev::CloseSocket(unsigned int sock)
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    const auto found = std::find(m_sockets.begin(), m_sockets.end(), sock);
    if (found == m_sockets.end())
        return;
    m_sockets.erase(found);
    CSockUtil::Close(sock);
}

int CBaseDev::Base64Encode(const char* src, int length, unsigned char** out)
{
    if (!out)
        return -1;
    *out = nullptr;
    char* encoded = base64_encode(reinterpret_cast<const unsigned char*>(src), length);
    if (!encoded)
        return -1;
    const size_t size = std::strlen(encoded);
    *out = new unsigned char[size + 1];
    std::memcpy(*out, encoded, size + 1);
    std::free(encoded);
    return int(size);
}

void CBaseDev::Base64Encode(const char* src, int length, QString& out)
{
    unsigned char* encoded = nullptr;
    const int size = Base64Encode(src, length, &encoded);
    out = size < 0 ? QString() : QString::fromLatin1(reinterpret_cast<const char*>(encoded), size);
    delete[] encoded;
}

int CBaseDev::Base64Decode(const char* src, int length, unsigned char** out)
{
    if (!out)
        return -1;
    *out = nullptr;
    if (length < 0 || (length > 0 && !src))
        return -1;
    auto* buffer = new unsigned char[size_t(length) + 1]();
    std::memcpy(buffer, src, size_t(length));
    const int decoded = base64_decode(buffer, unsigned(length));
    if (decoded < 0) {
        delete[] buffer;
        return -1;
    }
    // Every group gives three bytes; the places of its padding stay 0.
    const int groups = (decoded + 2) / 3;
    std::memset(buffer + decoded, 0, size_t(length) + 1 - size_t(decoded));
    *out = buffer;
    return groups * 3;
}

} // namespace Corvix
