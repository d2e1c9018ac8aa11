#include "CNVRExport.h"

#include "CFreeFileName.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>
#include <QtEndian>

#include <cstring>
#include <limits>

using namespace ClipFormat;

namespace {

const int kPayloadSlack = 32;
const int kOpenAttempts = 5;
const unsigned long kOpenRetryMs = 250;
const unsigned long kIdleWaitMs = 1000;

uint32_t DateOf(const Engine::CAP_CALENDAR& time)
{
    return ClipFormat::DateOf(time.wYear, time.wMonth, time.wDay);
}

// Whole seconds of a date and time of day, comparable in order.
uint64_t SecondKey(uint32_t date, uint32_t time)
{
    return uint64_t(date) * 1000000 + time / 1000;
}

} // namespace

CNVRExport::CNVRExport() = default;

CNVRExport::~CNVRExport()
{
    Uninitialize();
}

QString CNVRExport::StagingPath(const QString& path)
{
    return path + QStringLiteral(".part");
}

void CNVRExport::SetSelectedCh(const std::vector<_EXPORTCHANNELINFO>* channels)
{
    m_vecChannels = channels ? *channels : std::vector<_EXPORTCHANNELINFO>();
}

void CNVRExport::ClearSelectedCh()
{
    m_vecChannels.clear();
}

bool CNVRExport::GetExpStartTime(QDateTime& time) const
{
    time = m_dtStart;
    qDebug() << "[CNVRExport::GetExpStartTime]" << m_dtStart << m_dtEnd;
    return true;
}

bool CNVRExport::GetExpEndTime(QDateTime& time) const
{
    time = m_dtEnd;
    qDebug() << "[CNVRExport::GetExpEndTime]" << m_dtStart << m_dtEnd;
    return true;
}

int CNVRExport::ChannelIndex(int channel) const
{
    for (size_t index = 0; index < m_vecChannels.size(); ++index) {
        if (int(m_vecChannels[index].nChannel) == channel)
            return int(index);
    }
    return -1;
}

void CNVRExport::RunHook(HookPoint point) const
{
    if (m_hook)
        m_hook(point);
}

bool CNVRExport::Initailize()
{
    Uninitialize();
    m_nChannels = int(m_vecChannels.size());
    if (m_nChannels < 1 || m_nChannels > kMaxChannels) {
        qDebug("[CNVRExport::Initailize] ERROR - %d channels (1 to %d can be exported)", m_nChannels, kMaxChannels);
        return false;
    }
    QMutexLocker writeLocker(&m_mtWrite);
    m_header = FileHeader();
    m_header.nChannels = uint32_t(m_nChannels);
    m_names.clear();
    for (const _EXPORTCHANNELINFO& channel : m_vecChannels)
        m_names.push_back(NameField(channel.strName));
    m_stream.Reset(m_nChannels);
    m_bStreamWritten = m_bBlockOpen = m_bHeadersWritten = false;
    m_bFailed = m_bFinished = false;
    m_bSucceeded = false;
    m_nPrevStreamPos = m_nFirstStreamPos = 0;
    m_block.Reset(m_nChannels);
    m_nBlockCounter = 0;
    m_nBlockPos = m_nBlockEnd = m_nBlockBytes = 0;
    m_storedBlocks.clear();
    m_nBlockStartDate = m_nBlockStartTime = m_nLastDate = m_nLastTime = 0;
    m_lastFrame.fill(0);
    m_lastKeyFrame.fill(0);
    m_video.fill(VideoState());
    m_audio.fill(AudioState());
    {
        QMutexLocker timeLocker(&m_mtTime);
        m_latest.assign(size_t(m_nChannels), 0);
        m_bFirstRecord = true;
        m_nFirstFrameTime = 0;
        m_nEndLimit = 0;
        m_bReportedStranger = false;
    }
    m_bRun = true;
    m_bInputFinished = false;
    m_thread = std::thread([this] { WriteQueueCompare(); });
    m_bInitialized = true;
    return true;
}

bool CNVRExport::CreateOpenClipFile(const QString& path)
{
    QMutexLocker locker(&m_mtWrite);
    m_strPath = path;
    m_strPlacedPath.clear();
    const QString staging = StagingPath(path);
    QFile output(staging);
    if (!output.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        qDebug() << "[CNVRExport::CreateOpenClipFile] ERROR -" << output.errorString() << staging;
        return false;
    }
    QFile player(m_strPlayerPath);
    bool copied = false;
    if (!player.open(QIODevice::ReadOnly) || player.size() == 0) {
        qDebug() << "[CNVRExport::CreateOpenClipFile] ERROR - player missing:" << m_strPlayerPath;
    } else {
        const QByteArray bytes = player.readAll();
        copied = bytes.size() == player.size() && output.write(bytes) == bytes.size() && output.flush();
        if (!copied)
            qDebug() << "[CNVRExport::CreateOpenClipFile] ERROR - player not copied:" << output.errorString();
    }
    m_nDataOffset = m_nWritePos = copied ? uint64_t(player.size()) : 0;
    output.close();
    if (!copied)
        output.remove();
    return copied;
}

bool CNVRExport::AddQueue(const Engine::CORVIX_CAP_DATA* record)
{
    if (!record || !m_bInitialized)
        return false;
    if (record->nMediaType == Engine::CAP_MEDIA_END) {
        m_bInputFinished = true;
        Wake();
        return false;
    }
    if (!record->IsVideo() && !record->IsAudio())
        return false;
    const int index = ChannelIndex(record->nChannel);
    const uint32_t seconds = uint32_t(record->nSeconds);
    {
        QMutexLocker timeLocker(&m_mtTime);
        if (m_nEndLimit != 0 && int64_t(seconds) > m_nEndLimit)
            return false;
        if (index < 0) {
            if (!m_bReportedStranger)
                qDebug("[CNVRExport::AddQueue] ERROR - frames of channel %d, which is not exported, are dropped",
                       record->nChannel);
            m_bReportedStranger = true;
            return false;
        }
        if (m_bFirstRecord) {
            m_bFirstRecord = false;
            m_nFirstFrameTime = seconds;
            const int64_t span = qMax<int64_t>(0, m_dtStart.secsTo(m_dtEnd));
            m_nEndLimit = int64_t(seconds) + span;
            qDebug() << "[CNVRExport::AddQueue] first frame" << seconds << "export" << m_dtStart << m_dtEnd
                     << "end limit" << m_nEndLimit;
        }
    }
    auto queued = std::make_unique<Queued>();
    queued->record = *record;
    const int length = qMax(0, record->nLength);
    queued->payload.reset(new uint8_t[size_t(length) + kPayloadSlack]());
    if (length > 0 && record->pData)
        std::memcpy(queued->payload.get(), record->pData, size_t(length));
    queued->record.nLength = record->pData ? length : 0;
    queued->record.pData = queued->payload.get();
    {
        QMutexLocker queueLocker(&m_mtQueue);
        m_queues[size_t(index)].push_back(std::move(queued));
    }
    if (!m_bKeyOnly || record->bFlush == 1) {
        {
            QMutexLocker timeLocker(&m_mtTime);
            if (seconds != 0)
                m_latest[size_t(index)] = seconds;
        }
        Wake();
    }
    return true;
}

void CNVRExport::Wake()
{
    QMutexLocker locker(&m_mtWait);
    m_bWake = true;
    m_cvWait.wakeAll();
}

bool CNVRExport::IsQueueEmpty()
{
    QMutexLocker locker(&m_mtQueue);
    for (const auto& queue : m_queues) {
        if (!queue.empty())
            return false;
    }
    return true;
}

uint32_t CNVRExport::Threshold()
{
    // After the end of input everything queued is written, so the drain always ends.
    if (m_bInputFinished)
        return std::numeric_limits<uint32_t>::max();
    QMutexLocker locker(&m_mtTime);
    uint32_t threshold = 0;
    for (const uint32_t latest : m_latest) {
        if (latest != 0 && (threshold == 0 || latest < threshold))
            threshold = latest;
    }
    return threshold;
}

std::unique_ptr<CNVRExport::Queued> CNVRExport::TakeNext()
{
    const uint32_t threshold = Threshold();
    QMutexLocker locker(&m_mtQueue);
    int chosen = -1;
    for (int index = 0; index < m_nChannels; ++index) {
        const auto& queue = m_queues[size_t(index)];
        if (queue.empty())
            continue;
        const Engine::CORVIX_CAP_DATA& front = queue.front()->record;
        if (chosen >= 0) {
            const Engine::CORVIX_CAP_DATA& best = m_queues[size_t(chosen)].front()->record;
            // On a full tie the channel with the higher index goes first.
            if (std::make_pair(front.nSeconds, front.nMilliseconds) > std::make_pair(best.nSeconds, best.nMilliseconds))
                continue;
        }
        chosen = index;
    }
    if (chosen < 0 || uint32_t(m_queues[size_t(chosen)].front()->record.nSeconds) > threshold)
        return nullptr;
    std::unique_ptr<Queued> taken = std::move(m_queues[size_t(chosen)].front());
    m_queues[size_t(chosen)].pop_front();
    return taken;
}

void CNVRExport::WriteQueueCompare()
{
    while (m_bRun) {
        if (std::unique_ptr<Queued> taken = TakeNext()) {
            ReceiveData(*taken);
            continue;
        }
        if (m_bInputFinished) {
            if (IsQueueEmpty())
                break;
            continue;
        }
        QMutexLocker locker(&m_mtWait);
        if (!m_bWake)
            m_cvWait.wait(&m_mtWait, kIdleWaitMs);
        m_bWake = false;
    }
    WriteData(WRITE_FINISH);
}

void CNVRExport::ReceiveData(const Queued& queued)
{
    QMutexLocker locker(&m_mtWrite);
    if (!m_bHeadersWritten) {
        WriteData(WRITE_OPEN);
        WriteData(WRITE_HEADER);
        m_bHeadersWritten = true;
    }
    const Engine::CORVIX_CAP_DATA& record = queued.record;
    const int index = ChannelIndex(record.nChannel);
    if (index < 0)
        return;
    m_frame = FrameHeader();
    m_frame.nIndex = uint32_t(index);
    m_frame.nLength = uint32_t(record.nLength);
    m_frame.nDate = DateOf(record.stTime);
    m_frame.nTime = TimeOf(record.stTime.wHour, record.stTime.wMinute, record.stTime.wSecond,
                           int(record.nMilliseconds));
    if (record.IsVideo()) {
        VideoState& state = m_video[size_t(index)];
        if (state.nCodec != record.nCodec || state.nWidth != record.nWidth || state.nHeight != record.nHeight) {
            state = VideoState{record.nCodec, record.nWidth, record.nHeight};
            m_stream.video[size_t(index)].nCodec = VideoCodecId(record.nCodec);
            m_stream.video[size_t(index)].nWidth = record.nWidth;
            m_stream.video[size_t(index)].nHeight = record.nHeight;
            WriteData(WRITE_VIDEO_STREAM);
        }
        m_frame.nMedia = 1;
        m_frame.nKey = record.IsKeyFrame() ? 1 : 0;
    } else {
        AudioState& state = m_audio[size_t(index)];
        if (state.nCodec != record.nCodec || state.nBitRate != record.info.nBitRate
            || state.nSampleRate != record.nSampleRate) {
            state = AudioState{record.nCodec, record.info.nBitRate, record.nSampleRate};
            m_stream.audio[size_t(index)].nCodec = AudioCodecId(record.nCodec);
            m_stream.audio[size_t(index)].nSampleRate = record.nSampleRate;
            m_stream.audio[size_t(index)].nBitRate = uint32_t(record.info.nBitRate);
            WriteData(WRITE_AUDIO_STREAM);
        }
        m_frame.nMedia = 2;
    }
    m_pFrame = &queued;
    WriteData(WRITE_FRAME);
    m_pFrame = nullptr;
}

void CNVRExport::WriteData(WRITE_DATA step)
{
    QMutexLocker locker(&m_mtWrite);
    if (step == WRITE_OPEN) {
        OpenFile();
        return;
    }
    if (step == WRITE_FINISH) {
        Finish();
        return;
    }
    if (m_bFailed || !m_file)
        return;
    switch (step) {
    case WRITE_HEADER: WriteFileHeader(); break;
    case WRITE_VIDEO_STREAM:
    case WRITE_AUDIO_STREAM: WriteStreamHeader(); break;
    case WRITE_FRAME: WriteFrame(); break;
    default: break;
    }
}

void CNVRExport::OpenFile()
{
    if (m_file || m_bFailed)
        return;
    auto file = std::make_unique<QFile>(StagingPath(m_strPath));
    for (int attempt = 1; attempt <= kOpenAttempts; ++attempt) {
        if (file->open(QIODevice::ReadWrite)) {
            m_file = std::move(file);
            return;
        }
        if (attempt < kOpenAttempts)
            QThread::msleep(kOpenRetryMs);
    }
    qDebug() << "[CNVRExport::WriteData] ERROR - cannot open" << file->fileName() << file->errorString();
    m_bFailed = true;
}

bool CNVRExport::WriteAt(qint64 position, const QByteArray& bytes)
{
    if (m_bFailed)
        return false;
    const qint64 end = qint64(m_nWritePos);
    const bool written = m_file->seek(position) && m_file->write(bytes) == bytes.size() && m_file->seek(end);
    if (!written) {
        qDebug() << "[CNVRExport::WriteData] ERROR - cannot write" << m_file->fileName() << m_file->errorString();
        m_bFailed = true;
    }
    return written;
}

bool CNVRExport::Append(const char* data, qint64 length)
{
    if (m_bFailed)
        return false;
    if (length > 0 && m_file->write(data, length) != length) {
        qDebug() << "[CNVRExport::WriteData] ERROR - cannot write" << m_file->fileName() << m_file->errorString();
        m_bFailed = true;
        return false;
    }
    m_nWritePos += uint64_t(length);
    return true;
}

void CNVRExport::WriteFileHeader()
{
    m_header.nOwnPos = m_nWritePos;
    if (!m_file->seek(qint64(m_nWritePos))) {
        m_bFailed = true;
        return;
    }
    const QByteArray header = m_header.Bytes();
    Append(header.constData(), header.size());
    for (const QByteArray& name : m_names)
        Append(name.constData(), name.size());
}

void CNVRExport::WriteStreamHeader()
{
    // Frames after a new stream header go into a new block.
    if (m_bBlockOpen) {
        CloseBlock();
        m_bBlockOpen = false;
    }
    const uint64_t position = m_nWritePos;
    m_stream.nOwnPos = position;
    m_stream.nNextPos = 0;
    if (!m_bStreamWritten) {
        m_stream.nFirstPos = 0;
        m_nFirstStreamPos = position;
        m_bStreamWritten = true;
    } else {
        m_stream.nFirstPos = m_nFirstStreamPos;
        QByteArray next;
        next.resize(8);
        qToLittleEndian<quint64>(position, next.data());
        WriteAt(qint64(m_nPrevStreamPos + kStreamNextOffset), next);
    }
    const QByteArray bytes = m_stream.Bytes();
    Append(bytes.constData(), bytes.size());
    m_nPrevStreamPos = position;
    RunHook(HOOK_STREAM_WRITTEN);
}

void CNVRExport::OpenBlock()
{
    m_block.Reset(m_nChannels);
    m_block.nNumber = ++m_nBlockCounter;
    m_block.nStreamPos = m_bStreamWritten ? m_stream.nOwnPos : 0;
    m_block.nPrevPos = m_nBlockPos;
    m_block.nOwnPos = m_nWritePos;
    m_nBlockPos = m_nWritePos;
    const QByteArray bytes = m_block.Bytes();
    Append(bytes.constData(), bytes.size());
    m_nBlockEnd = m_nWritePos;
    m_nBlockBytes = 0;
    m_header.nBlockCount = m_nBlockCounter;
}

void CNVRExport::CloseBlock()
{
    m_block.nBytes = uint32_t(m_nBlockBytes);
    m_block.nEndPos = m_nBlockEnd;
    m_block.nStartDate = m_nBlockStartDate;
    m_block.nStartTime = m_nBlockStartTime;
    m_block.nLastDate = m_nLastDate;
    m_block.nLastTime = m_nLastTime;
    WriteAt(qint64(m_block.nOwnPos), m_block.Bytes());
    m_storedBlocks.push_back(m_block);
    m_header.nBlockCount = m_block.nNumber;
}

void CNVRExport::WriteFrame()
{
    const Engine::CORVIX_CAP_DATA& record = m_pFrame->record;
    const size_t index = m_frame.nIndex;
    if (!m_bBlockOpen || SecondKey(m_frame.nDate, m_frame.nTime) > SecondKey(m_nBlockStartDate, m_nBlockStartTime)) {
        if (m_bBlockOpen)
            CloseBlock();
        OpenBlock();
        m_bBlockOpen = true;
        m_nBlockStartDate = m_frame.nDate;
        m_nBlockStartTime = m_frame.nTime;
    }
    const uint64_t position = m_nWritePos;
    const uint64_t size = uint64_t(record.nLength) + kFrameHeaderSize;
    m_nBlockBytes += size;
    if (m_block.firstFrame[index] == 0)
        m_block.firstFrame[index] = position;
    if (m_frame.nKey && m_block.firstKeyFrame[index] == 0) {
        m_block.firstKeyFrame[index] = position;
        m_block.keyFrameSize[index] = uint32_t(size);
    }
    if (m_frame.nMedia == 1) {
        ++m_block.videoFrames[index];
        m_block.videoBytes[index] += size;
        m_block.videoRunning[index] += m_block.videoBytes[index];
        m_block.nVideoPresence = 1;
    } else {
        ++m_block.audioFrames[index];
        m_block.audioBytes[index] += size;
        m_block.audioRunning[index] = m_block.audioBytes[index];
        m_block.nAudioPresence = 1;
    }
    if (m_frame.nKey)
        m_lastKeyFrame[index] = position;
    if (m_lastFrame[index] != 0) {
        QByteArray links(16, '\0');
        qToLittleEndian<quint64>(m_lastKeyFrame[index], links.data());
        qToLittleEndian<quint64>(position, links.data() + 8);
        WriteAt(qint64(m_lastFrame[index] + kFrameLastKeyOffset), links);
        m_nLastDate = m_header.nLastDate = m_frame.nDate;
        m_nLastTime = m_header.nLastTime = m_frame.nTime;
    } else {
        m_nBlockStartDate = m_header.nFirstDate = m_frame.nDate;
        m_nBlockStartTime = m_header.nFirstTime = m_frame.nTime;
    }
    m_lastFrame[index] = position;
    m_frame.nBlockPos = m_nBlockPos;
    m_frame.nLastKeyPos = m_lastKeyFrame[index];
    m_frame.nNextPos = 0;
    const QByteArray header = m_frame.Bytes();
    Append(header.constData(), header.size());
    Append(reinterpret_cast<const char*>(record.pData), record.nLength);
    m_nBlockEnd = m_nWritePos;
}

void CNVRExport::Finish()
{
    if (m_bFinished)
        return;
    m_bFinished = true;
    const QString staging = StagingPath(m_strPath);
    if (m_file) {
        if (m_bBlockOpen && !m_bFailed) {
            CloseBlock();
            m_bBlockOpen = false;
        }
        m_header.nIndexPos = m_nWritePos;
        for (auto block = m_storedBlocks.rbegin(); block != m_storedBlocks.rend() && !m_bFailed; ++block) {
            const QByteArray bytes = block->Bytes();
            Append(bytes.constData(), bytes.size());
        }
        m_header.nEndPos = m_nWritePos;
        m_header.passwordCheck = PasswordCheck(m_strPassword);
        WriteAt(qint64(m_header.nOwnPos), m_header.Bytes());
        if (!m_bFailed && !m_file->flush())
            m_bFailed = true;
        m_file->close();
        m_file.reset();
    }
    const bool complete = m_bHeadersWritten && !m_bFailed && m_bInputFinished;
    // A file of the name already there stays; the clip takes a numbered name.
    const QString placed = complete ? CFreeFileName::Place(staging, m_strPath) : QString();
    if (!placed.isEmpty()) {
        m_strPlacedPath = placed;
        m_bSucceeded = true;
        return;
    }
    if (!m_strPath.isEmpty() && QFile::exists(staging)) {
        QFile::remove(staging);
        qDebug() << "[CNVRExport::WriteData] ERROR - clip not completed, nothing written to" << m_strPath
                 << (m_bFailed ? "(write error)" : m_bHeadersWritten ? "(stopped)" : "(no frames)");
    }
}

void CNVRExport::FreeQueues()
{
    QMutexLocker locker(&m_mtQueue);
    for (auto& queue : m_queues)
        queue.clear();
}

void CNVRExport::Uninitialize()
{
    // The file state belongs to the writer thread until it ended.
    if (m_thread.joinable()) {
        if (!m_bInputFinished)
            m_bRun = false;
        Wake();
        RunHook(HOOK_STOP_WAITS);
        m_thread.join();
    }
    if (m_bInitialized) {
        QMutexLocker locker(&m_mtWrite);
        Finish();
        m_names.clear();
        m_storedBlocks.clear();
    }
    FreeQueues();
    m_bInitialized = false;
}
