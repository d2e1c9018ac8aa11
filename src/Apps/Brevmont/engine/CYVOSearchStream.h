#pragma once

#include <QByteArray>
#include <QMutex>
#include <QSharedPointer>
#include <QString>

#include <deque>
#include <vector>

class CPBManage;
class CYVOManage;
class DEVICE_INFO;
struct _YVOSTREAMDATA;

// The playback stream of a search session: the display channels that show
// devices of the playback and the queue of received playback frames.
class CYVOSearchStream
{
public:
    // Frames kept at the most: on reaching it the stream pauses the playback until
    // the queue is drained; beyond it older frames are dropped.
    static constexpr int kMaxQueuedFrames = 512;

    CYVOSearchStream(CPBManage* manager, CYVOManage* session, long long sessionId, long long protocolId,
                     unsigned workerCount);
    ~CYVOSearchStream();
    CYVOSearchStream(const CYVOSearchStream&) = delete;
    CYVOSearchStream& operator=(const CYVOSearchStream&) = delete;

    // Starts and stops taking the frames of the session's search area.
    bool Initialize();
    void Uninitialize();
    bool IsInitialized();

    // The index of the new entry.
    int AddDecoder(int displayChannel, QSharedPointer<DEVICE_INFO>& device);
    void UpdateDecoder(int index, int displayChannel);
    // The index of the entry of the display channel, or -1.
    int FindDecoder(int displayChannel);
    void RemoveDecoder(int displayChannel);
    void SwapDecoderAdapterDispchByDevCh(int displayChannel1, int displayChannel2);
    // Display channels in entry order.
    std::vector<int> GetDisplayChannels();

    // One queued playback frame: its channel, payload and time (milliseconds of the
    // first time field, the recorder's wall clock).
    struct QueuedFrame
    {
        int channel;
        QByteArray payload;
        qint64 timeMs;
    };

    void ClearBuffer();
    // The queued frames, oldest first.
    std::vector<QueuedFrame> GetQueuedFrames();
    // Hands the queued frames on to the bound display channels; a playback the
    // stream paused goes on.
    void AddDecoderJob(int worker);
    int GetQueueSize();

    void SetVideoFilter(int displayChannel, int mask, const char* option);
    int GetVideoFilter(int displayChannel);

    CPBManage* GetPBManage() const { return m_pManager; }
    unsigned GetWorkerCount() const { return m_nWorkerCount; }
    long long GetProtocolID() const { return m_nProtocolID; }

    static void OnStream(unsigned long long source, _YVOSTREAMDATA* frame, void* context);
    void OnStreamCore(unsigned long long source, const _YVOSTREAMDATA& frame);

private:
    struct Decoder
    {
        int displayChannel;
        QSharedPointer<DEVICE_INFO> device;
        int filterMask = 0;
        QString filterOption;
    };
    Decoder* FindEntry(int displayChannel);

    CPBManage* const m_pManager;
    CYVOManage* const m_pSession;
    const long long m_nSessionID;
    const long long m_nProtocolID;
    const unsigned m_nWorkerCount;
    QMutex m_mutex;
    bool m_bInitialized = false;
    bool m_bPausedBySelf = false;
    std::vector<Decoder> m_decoders;
    std::deque<QueuedFrame> m_frames;
};
