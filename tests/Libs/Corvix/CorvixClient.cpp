/*
 * Wraps one library module for the tests: the constructor creates and opens it with two static
 * callbacks, and the object itself travels as their user pointer. Captured records are copied into
 * m_frames under m_mutex, and m_added wakes WaitFrames to test its condition again. The readers
 * hand out copies of that list, while command reports go to the commands log instead.
 */
#include "CorvixClient.h"

#include <chrono>
#include <cstring>

namespace {

template <size_t N>
void Copy(char (&field)[N], const QByteArray& text)
{
    // Copies at most N - 1 bytes and writes no terminator: the closing zero is the one already in
    // the field, so the struct must be zeroed first. For N = 8 and a text of 10 bytes, 7 are
    // copied.
    std::memcpy(field, text.constData(), size_t(qMin(text.size(), int(N) - 1)));
}

} // namespace

CorvixClient::CorvixClient() : m_handle(CORVIX_Create())
{
    CORVIX_Open(m_handle, OnCapture, OnCommand, nullptr, this, "");
}

CorvixClient::~CorvixClient()
{
    Close();
}

void CorvixClient::Close()
{
    if (!m_handle)
        return;
    CORVIX_Close(m_handle);
    CORVIX_Delete(m_handle);
    // Lets a second Close, such as the destructor's after an explicit one, return at the check
    // above.
    m_handle = nullptr;
}

CORVIX_DEV_INFO CorvixClient::Device(const QByteArray& id, int kind, int transport, quint16 port,
                                     const QByteArray& user, const QByteArray& password, const QByteArray& address)
{
    CORVIX_DEV_INFO info{};
    Copy(info.szDevId, id);
    info.nKind = kind;
    Copy(info.szAddress, address);
    info.nPort = port;
    Copy(info.szUser, user);
    Copy(info.szPassword, password);
    info.nTransport = transport;
    return info;
}

bool CorvixClient::Add(const CORVIX_DEV_INFO& info)
{
    CORVIX_DEV_INFO copy = info;
    return CORVIX_AddDevice(m_handle, &copy);
}

_CORVIX_CMD_DATA CorvixClient::Command(const QByteArray& id, int code, uint64_t a1, uint64_t a2, uint64_t a3,
                                       uint64_t a4, uint64_t a5)
{
    _CORVIX_CMD_DATA cmd{};
    Copy(cmd.szDevId, id);
    cmd.nCmd = code;
    cmd.nArg1 = a1;
    cmd.nArg2 = a2;
    cmd.nArg3 = a3;
    cmd.nArg4 = a4;
    cmd.nArg5 = a5;
    CORVIX_Command(m_handle, &cmd);
    return cmd;
}

bool CorvixClient::Start(const QByteArray& id, int tag, int channel)
{
    // A failed connect ends the expression, so the video command is not sent then.
    return Command(id, CORVIX_CMD_CONNECT).nResult == CORVIX_OK
        && Command(id, CORVIX_CMD_OPEN_VIDEO, uint64_t(tag), uint64_t(channel)).nResult == CORVIX_OK;
}

bool CorvixClient::OnCapture(CORVIX_CAP_DATA* data, void* user)
{
    auto* self = static_cast<CorvixClient*>(user);
    Frame frame{*data, QByteArray(reinterpret_cast<const char*>(data->pData), data->nLength)};
    // The bytes were copied above; clearing the pointer keeps a stored frame from referring to the
    // callback's buffer.
    frame.record.pData = nullptr;
    {
        std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_frames.append(frame);
    }
    self->m_added.notify_all();
    return true;
}

bool CorvixClient::OnCommand(_CORVIX_CMD_DATA* data, void* user)
{
    return CommandLog::Callback(data, &static_cast<CorvixClient*>(user)->commands);
}

QList<CorvixClient::Frame> CorvixClient::Frames()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

QList<CorvixClient::Frame> CorvixClient::VideoFrames(int channel)
{
    QList<Frame> video;
    // Frames() returns a copy, so the filtering runs without holding m_mutex. A negative channel
    // accepts every channel.
    for (const Frame& frame : Frames()) {
        if (frame.record.nMediaType == CORVIX_MEDIA_VIDEO && (channel < 0 || frame.record.nChannel == channel))
            video.append(frame);
    }
    return video;
}

int CorvixClient::VideoCount(int channel)
{
    return VideoFrames(channel).size();
}

void CorvixClient::ClearFrames()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frames.clear();
}

bool CorvixClient::WaitFrames(const std::function<bool(const QList<Frame>&)>& enough, int ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The test runs with m_mutex held, so it must not call Frames() or another method that locks
    // it. It also runs before the first wait, so frames that are already there count at once.
    return m_added.wait_for(lock, std::chrono::milliseconds(ms), [&] { return enough(m_frames); });
}
