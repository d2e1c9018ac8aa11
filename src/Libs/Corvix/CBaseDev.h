#pragma once

#include "CLockQueue.h"
#include "CThread.h"
#include "DEV_CREATE_PARAM.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace Corvix {

// The base of every device: its copy of the creation record, a queue of command records and
// one worker that runs the device's DoJob. Commands come from any thread: 1 starts the
// worker, 2 queues a close, every other code is queued for the worker, which reports each
// result through the command callback. An idle worker sleeps on the queue until a command
// arrives or a keep-alive is due.
class CBaseDev
{
public:
    explicit CBaseDev(const DEV_CREATE_PARAM* param);
    virtual ~CBaseDev();

    CBaseDev(const CBaseDev&) = delete;
    CBaseDev& operator=(const CBaseDev&) = delete;

    // 0 when carried out or queued, 1 when not; never waits for the worker.
    virtual CORVIX_ERR Command(_CORVIX_CMD_DATA* cmd);
    // 0 after calling the notify callback, 1 without one.
    virtual int Notify(CORVIX_NOTIFY_DATA* data);
    // Queues a keep-alive (command 10) once half the session time-out (30 s without one) has
    // passed since the last request; false when the queue refused it.
    virtual bool SendKA();
    // Starts the worker; whether it runs.
    virtual bool Open();
    // Queues command 2.
    virtual bool Close();

    void Init();
    // Video and audio codecs to none, the audio format to its start (one channel).
    void ResetMedia();
    bool SendCmdToQ(int code, unsigned long a1, unsigned long a2, unsigned long a3);
    // Zero-fills the record and sets the id (Latin-1, at most 63 bytes), the code and three arguments.
    static void MakeCommand(_CORVIX_CMD_DATA* out, const QString& id, int code, unsigned long a1, unsigned long a2,
                            unsigned long a3);
    // Reports a command's result through the command callback; nothing without one.
    void OnCommand(_CORVIX_CMD_DATA* cmd, CORVIX_ERR result);
    void OnCommand(int code, CORVIX_ERR result, unsigned long a1, unsigned long a2, unsigned long a3);

    // Base64 into a new zero-terminated buffer (delete[]); the number of characters, -1 for a
    // negative length.
    static int Base64Encode(const char* src, int length, unsigned char** out);
    static void Base64Encode(const char* src, int length, QString& out);
    // Decodes into a new zero-terminated buffer (delete[]); three bytes for every group of
    // four characters, padding included; -1 (no buffer) for text that is not Base64.
    static int Base64Decode(const char* src, int length, unsigned char** out);

    // The 64-byte id field of the device record.
    const char* GetId() const { return m_param.info.szDevId; }
    const DEV_CREATE_PARAM& GetParam() const { return m_param; }
    // The device record as it stands; a change hands over a whole record (the id stays).
    CORVIX_DEV_INFO GetDeviceInfo() const;
    void SetDeviceInfo(const CORVIX_DEV_INFO& info);

    // What the stream objects read of their device: set before a stream starts, left alone
    // while it runs.
    bool IsNetworkOrder() const { return m_bNetworkOrder != 0; }
    int GetAudioCodec() const { return m_nAudioCodec; }
    const CORVIX_CAP_AUDIO& GetAudioFormat() const { return m_audio; }
    // Hands a frame record to the capture callback; nothing without one.
    void Capture(CORVIX_CAP_DATA* record) const;

    // Ends every socket the device holds (blocked calls return) and refuses new ones.
    virtual void ShutdownSockets();
    // From here on the device reports nothing and delivers no frame: its caller has let it go.
    void Silence() { m_silent = true; }
    // True once the device's workers have ended; devices with streams add theirs.
    virtual bool WorkersEnded() const { return !m_worker->IsRunning(); }
    // The calling thread is the device's worker.
    bool IsOnWorker() const { return m_worker->IsWorkerThread(); }

protected:
    // One pass of the device's work on its worker; false ends the worker.
    virtual bool DoJob() = 0;

    // The next command on the worker: sleeps until one is queued, a keep-alive is due or
    // the worker is asked to end or wakeAt has come (null). Calls SendKA on every wake.
    _CORVIX_CMD_DATA* WaitCommand(std::chrono::steady_clock::time_point wakeAt =
                                      std::chrono::steady_clock::time_point::max());
    // Releases a command record taken from the queue, with what it owns.
    static void ReleaseCommand(_CORVIX_CMD_DATA* cmd);
    bool NeedToExit() const { return m_worker->NeedToExit(); }
    // Ends the worker and waits for it; device classes call it first in their destructors.
    bool StopWorker();
    // Keep-alive pacing: the session's time-out in seconds (0: none) and the moment of a request.
    void SetSessionTimeout(int seconds) { m_sessionTimeout = seconds; }
    void NoteRequest() { m_lastRequest = std::chrono::steady_clock::now(); }
    // A TCP connection the device holds until CloseSocket; 0 on failure or while closing.
    unsigned int OpenTcp(const char* host, unsigned short port, unsigned long timeout);
    // A UDP socket bound to the local port, held like the TCP connections; 0 on failure.
    unsigned int BindUdp(unsigned short port);
    void CloseSocket(unsigned int sock);

    int m_nDevState = 0; // 0 closed, 1 open, 2 reconnecting
    unsigned char m_bNetworkOrder = 0;
    int m_nVideoCodec = 0;
    int m_nAudioCodec = 0;
    CORVIX_CAP_AUDIO m_audio{}; // sample rate, bit rate, bits per sample, channels
    int m_nStreamNumber = 0;

private:
    class CWorker;

    bool Queue(int code, const uint64_t (&args)[5]);
    // Registers a new socket; false (socket closed) while the device is closing.
    bool HoldSocket(unsigned int sock);
    void Wake();
    std::chrono::steady_clock::time_point NextKeepAlive() const;

    CLockQueue m_queue;
    std::unique_ptr<CThread> m_worker; // a CWorker
    DEV_CREATE_PARAM m_param;
    mutable std::mutex m_infoMutex; // the device record in m_param
    std::chrono::steady_clock::time_point m_lastRequest;
    int m_sessionTimeout = 0;

    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    bool m_woken = false;

    std::mutex m_socketMutex;
    std::vector<unsigned int> m_sockets;
    bool m_closingSockets = false;
    std::atomic<bool> m_silent{false};
};

} // namespace Corvix
