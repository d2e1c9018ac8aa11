#pragma once

#include "CORVIX_CAP_DATA.h"
#include "ClipFormat.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QRecursiveMutex>
#include <QString>
#include <QWaitCondition>

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// One exported channel: the device's channel number and its name.
struct _EXPORTCHANNELINFO
{
    uint32_t nChannel = 0;
    QString strName;
};

// Writes one clip container file: the player program, the file header and channel names,
// then stream headers and one-second blocks of frame records taken from the per-channel
// queues in time order (only as far as every channel has delivered), and at the end the
// block index. The file is written under "<path>.part" and renamed into place only when
// the input ended and every write succeeded.
class CNVRExport
{
public:
    CNVRExport();
    virtual ~CNVRExport();
    CNVRExport(const CNVRExport&) = delete;
    CNVRExport& operator=(const CNVRExport&) = delete;

    void SetSelectedCh(const std::vector<_EXPORTCHANNELINFO>* channels);
    void ClearSelectedCh();
    void SetExpStartTime(const QDateTime& time) { m_dtStart = time; }
    void SetExpEndTime(const QDateTime& time) { m_dtEnd = time; }
    bool GetExpStartTime(QDateTime& time) const;
    bool GetExpEndTime(QDateTime& time) const;
    void SetPassword(const QString& password) { m_strPassword = password; }
    // The player program copied in front of the data.
    void SetPlayerPath(const QString& path) { m_strPlayerPath = path; }
    // While on, only records with the flush flag (and the end record) advance a channel's time.
    void SetKeyOnly(bool keyOnly) { m_bKeyOnly = keyOnly; }

    // Prepares the structures and starts the writer thread; false for 0 or more than 32 channels.
    bool Initailize();
    // Writes the player into the staging file; false (and no file) when that fails.
    bool CreateOpenClipFile(const QString& path);
    // Copies a record (with its payload) into its channel's queue; the end record (media
    // type 10) ends the input, after which the writer drains every queue and finishes. True
    // when a frame was queued for the file.
    bool AddQueue(const Engine::CORVIX_CAP_DATA* record);
    // Ends the writer thread (after its drain when the input has ended), finishes the file
    // and frees everything.
    void Uninitialize();
    bool IsQueueEmpty();
    // True once a finished file is in place under its final name.
    bool Succeeded() const { return m_bSucceeded; }
    QString GetOutputPath() const { return m_strPath; }
    // The file a finished clip took: the output path, or a numbered form of it when a file
    // had that name. Empty until the clip succeeded.
    QString GetPlacedPath() const { return m_bSucceeded ? m_strPlacedPath : QString(); }

    static QString StagingPath(const QString& path);

    // Where a test may hold the export: on the writer thread right after it wrote a stream
    // header, and on the stopping thread when Uninitialize is about to wait for the writer.
    enum HookPoint { HOOK_STREAM_WRITTEN, HOOK_STOP_WAITS };
    // Set before Initailize; called at each point.
    void SetHook(std::function<void(HookPoint)> hook) { m_hook = std::move(hook); }

private:
    enum WRITE_DATA { WRITE_OPEN = 0, WRITE_HEADER = 1, WRITE_VIDEO_STREAM = 2, WRITE_AUDIO_STREAM = 3,
                      WRITE_FRAME = 4, WRITE_FINISH = 5 };

    struct Queued
    {
        Engine::CORVIX_CAP_DATA record;
        std::unique_ptr<uint8_t[]> payload;
    };
    struct VideoState
    {
        uint32_t nCodec = 0;
        uint16_t nWidth = 0;
        uint16_t nHeight = 0;
    };
    struct AudioState
    {
        uint32_t nCodec = 0;
        int32_t nBitRate = 0;
        uint32_t nSampleRate = 0;
    };

    void WriteQueueCompare();
    std::unique_ptr<Queued> TakeNext();
    uint32_t Threshold();
    void ReceiveData(const Queued& queued);
    void WriteData(WRITE_DATA step);
    void OpenFile();
    void WriteFileHeader();
    void WriteStreamHeader();
    void WriteFrame();
    void OpenBlock();
    void CloseBlock();
    void Finish();
    bool WriteAt(qint64 position, const QByteArray& bytes);
    bool Append(const char* data, qint64 length);
    void FreeQueues();
    void Wake();
    int ChannelIndex(int channel) const;
    void RunHook(HookPoint point) const;

    // Configuration of the export.
    std::vector<_EXPORTCHANNELINFO> m_vecChannels;
    QDateTime m_dtStart;
    QDateTime m_dtEnd;
    QString m_strPassword;
    QString m_strPlayerPath;
    QString m_strPath;
    QString m_strPlacedPath;
    std::atomic<bool> m_bKeyOnly{true};
    int m_nChannels = 0;
    bool m_bInitialized = false;

    // File state, used by the writer thread (and by Uninitialize after it ended).
    QRecursiveMutex m_mtWrite;
    std::unique_ptr<QFile> m_file;
    ClipFormat::FileHeader m_header;
    std::vector<QByteArray> m_names;
    ClipFormat::StreamHeader m_stream;
    bool m_bStreamWritten = false;
    uint64_t m_nPrevStreamPos = 0;
    uint64_t m_nFirstStreamPos = 0;
    ClipFormat::BlockHeader m_block;
    uint32_t m_nBlockCounter = 0;
    bool m_bBlockOpen = false;
    uint64_t m_nBlockPos = 0;
    uint64_t m_nBlockEnd = 0;
    uint64_t m_nBlockBytes = 0;
    std::vector<ClipFormat::BlockHeader> m_storedBlocks;
    ClipFormat::FrameHeader m_frame;
    const Queued* m_pFrame = nullptr;
    uint32_t m_nBlockStartDate = 0;
    uint32_t m_nBlockStartTime = 0;
    uint32_t m_nLastDate = 0;
    uint32_t m_nLastTime = 0;
    std::array<uint64_t, ClipFormat::kMaxChannels> m_lastFrame{};
    std::array<uint64_t, ClipFormat::kMaxChannels> m_lastKeyFrame{};
    std::array<VideoState, ClipFormat::kMaxChannels> m_video{};
    std::array<AudioState, ClipFormat::kMaxChannels> m_audio{};
    uint64_t m_nWritePos = 0;
    uint64_t m_nDataOffset = 0;
    bool m_bHeadersWritten = false;
    bool m_bFailed = false;
    bool m_bFinished = false;
    std::atomic<bool> m_bSucceeded{false};

    // Queues and times, shared with the delivering thread.
    QMutex m_mtQueue;
    std::array<std::deque<std::unique_ptr<Queued>>, ClipFormat::kMaxChannels> m_queues;
    QMutex m_mtTime;
    std::vector<uint32_t> m_latest;
    bool m_bFirstRecord = true;
    uint32_t m_nFirstFrameTime = 0;
    int64_t m_nEndLimit = 0;
    bool m_bReportedStranger = false;

    // The writer thread.
    std::thread m_thread;
    std::atomic<bool> m_bRun{false};
    std::atomic<bool> m_bInputFinished{false};
    QMutex m_mtWait;
    QWaitCondition m_cvWait;
    bool m_bWake = false;
    std::function<void(HookPoint)> m_hook;
};
