#pragma once

#include "CommandLog.h"
#include "Corvix/Corvix.h"

#include <QByteArray>
#include <QList>

#include <condition_variable>
#include <functional>
#include <mutex>

// An outside caller of the library: one module made with CORVIX_Create and opened with
// callbacks that copy every frame and command report it receives.
class CorvixClient
{
public:
    struct Frame
    {
        CORVIX_CAP_DATA record;
        QByteArray data;
    };

    CorvixClient();
    ~CorvixClient();

    CorvixClient(const CorvixClient&) = delete;
    CorvixClient& operator=(const CorvixClient&) = delete;

    void* Handle() const { return m_handle; }
    static CORVIX_DEV_INFO Device(const QByteArray& id, int kind, int transport, quint16 port,
                                  const QByteArray& user = QByteArray(), const QByteArray& password = QByteArray(),
                                  const QByteArray& address = "127.0.0.1");
    bool Add(const CORVIX_DEV_INFO& info);
    // CORVIX_Command with a record of the code and arguments; the record as it came back.
    _CORVIX_CMD_DATA Command(const QByteArray& id, int code, uint64_t a1 = 0, uint64_t a2 = 0, uint64_t a3 = 0,
                             uint64_t a4 = 0, uint64_t a5 = 0);
    // Connect, then open video with the tag and channel.
    bool Start(const QByteArray& id, int tag = 7, int channel = 0);
    // Closes and deletes the module (again safe).
    void Close();

    QList<Frame> Frames();
    QList<Frame> VideoFrames(int channel = -1);
    // Waits until the frames satisfy the test; false after ms.
    bool WaitFrames(const std::function<bool(const QList<Frame>&)>& enough, int ms);
    int VideoCount(int channel = -1);
    void ClearFrames();

    CommandLog commands;

private:
    static bool OnCapture(CORVIX_CAP_DATA* data, void* user);
    static bool OnCommand(_CORVIX_CMD_DATA* data, void* user);

    void* m_handle = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_added;
    QList<Frame> m_frames;
};
