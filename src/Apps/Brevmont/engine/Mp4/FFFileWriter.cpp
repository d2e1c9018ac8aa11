/*
 * Writes encoded video, and audio converted to AAC, into a media file through FFmpeg. write()
 * sends each record down the video or audio path; no file is opened until a key frame brings its
 * parameter sets, and video is then held until playable audio arrives or the wait ends.
 * StartFile() opens the output, adds the tracks, writes the header and then the held video. From
 * there both paths meet in WritePacket(), which keeps each track's time stamps increasing. close()
 * finishes the file or, after a write failure, cuts it back to whole fragments or removes it.
 */
#include "FFFileWriter.h"

#include "CExtradata.h"
#include "CMp4Fragments.h"
#include "CVideoParameterSets.h"
#include "FileWriterOpenParam.h"

#include <QDebug>
#include <QFile>
#include <QMutexLocker>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
}

// Shared by all writers and held while files are opened, started and closed. It has to be
// recursive: close() holds it while calling StartFile(), which holds it while calling open() and
// addStream().
QRecursiveMutex FFFileWriter::m_mutexFFmpegInit;

namespace {

// Parameter sets kept for the next picture; a camera sending more is broken.
constexpr int kMaxPendingParameterSets = 64 * 1024;
// How long the video from the first key frame waits for audio before the file is made
// without an audio track, in stream time and in frames.
constexpr qint64 kAudioWaitMs = 2000;
// The count ends the wait when stream time barely advances; at 25 frames per second the time limit
// comes first, at the 51st frame.
constexpr size_t kMaxHeldVideo = 300;
constexpr AVRational kMilliseconds{1, 1000};

AVCodecID VideoCodecIdOf(uint32_t codec)
{
    switch (codec) {
    case Engine::CAP_VIDEO_MPEG4: return AV_CODEC_ID_MPEG4;
    case Engine::CAP_VIDEO_H264: return AV_CODEC_ID_H264;
    case Engine::CAP_VIDEO_H265: return AV_CODEC_ID_HEVC;
    default: return AV_CODEC_ID_NONE;
    }
}

QByteArray ErrorText(int error)
{
    char text[128] = {};
    av_strerror(error, text, sizeof(text));
    return QByteArray(text);
}

} // namespace

FFFileWriter::FFFileWriter()
    : m_packet(av_packet_alloc())
{
}

FFFileWriter::~FFFileWriter()
{
    qDebug("[FFFileWriter::~FFFileWriter] close writer");
    // Closing comes before the packet is freed, because held video and flushed audio still go out
    // through that packet.
    FFFileWriter::close();
    av_packet_free(&m_packet);
}

void FFFileWriter::setFilePath(const char* path)
{
    m_strFilePath = path ? path : "";
}

int FFFileWriter::open(const char* path, FileWriterOpenParam& param)
{
    QMutexLocker locker(&m_mutexFFmpegInit);
    const int allocated = avformat_alloc_output_context2(
        &m_context, nullptr, m_strFormatName.empty() ? nullptr : m_strFormatName.c_str(), path);
    if (allocated < 0 || !m_context) {
        qDebug("[FFFileWriter::open] avformat_alloc_output_context2 failed, err: %d, %s", allocated,
               ErrorText(allocated).constData());
        m_context = nullptr;
        return -1;
    }
    if (param.option & kOptionFragmented)
        m_context->flags |= AVFMT_FLAG_FLUSH_PACKETS;
    // Formats with AVFMT_NOFILE do their own input and output and get no pb; ReleaseOutput() makes
    // the same test before closing it.
    if (!(m_context->oformat->flags & AVFMT_NOFILE)) {
        const int opened = avio_open2(&m_context->pb, path, AVIO_FLAG_WRITE, nullptr, nullptr);
        if (opened < 0) {
            qDebug("[FFFileWriter::open] avio_open failed, err: %d, %s", opened, ErrorText(opened).constData());
            avformat_free_context(m_context);
            m_context = nullptr;
            return -1;
        }
    }
    return FileWriter::open(path, param);
}

AVStream* FFFileWriter::addStream(int mediaType, int codecId, FileWriterOpenParam& param)
{
    QMutexLocker locker(&m_mutexFFmpegInit);
    AVStream* track = avformat_new_stream(m_context, nullptr);
    if (!track) {
        qDebug("[FFFileWriter::addStream] avformat_new_stream failed");
        return nullptr;
    }
    track->id = static_cast<int>(m_context->nb_streams) - 1;
    AVCodecParameters* parameters = track->codecpar;
    parameters->codec_id = AVCodecID(codecId);
    if (mediaType == AVMEDIA_TYPE_AUDIO) {
        parameters->codec_type = AVMEDIA_TYPE_AUDIO;
        parameters->sample_rate = param.audioSampleRate > 0 ? param.audioSampleRate : 44100;
        av_channel_layout_default(&parameters->ch_layout, 1);
        if (codecId == AV_CODEC_ID_AAC) {
            parameters->profile = FF_PROFILE_AAC_LOW;
            parameters->frame_size = 1024;
        }
        track->time_base = AVRational{1, parameters->sample_rate};
        const bool stored = CExtradata::Assign(parameters->extradata, parameters->extradata_size, param.audioExtradata);
        return stored ? track : nullptr;
    }
    parameters->codec_type = AVMEDIA_TYPE_VIDEO;
    parameters->width = param.width > 0 ? param.width : 1280;
    parameters->height = param.height > 0 ? param.height : 720;
    // A zero denominator is no usable time base, so 1/30 takes its place, also in the caller's
    // param.
    if (param.timeBaseDen == 0) {
        param.timeBaseNum = 1;
        param.timeBaseDen = 30;
        param.keyFrameInterval = 30;
    }
    parameters->format = AV_PIX_FMT_YUV420P;
    track->time_base = AVRational{param.timeBaseNum, param.timeBaseDen};
    const bool stored = CExtradata::Assign(parameters->extradata, parameters->extradata_size, param.videoExtradata);
    return stored ? track : nullptr;
}

bool FFFileWriter::WriteHeader()
{
    if (!m_context || !m_videoTrack)
        return false;
    AVDictionary* options = nullptr;
    // empty_moov writes a movie box without samples up front, frag_keyframe starts a new fragment
    // at each video key frame, and default_base_moof makes data offsets relative to the fragment's
    // own moof. Whole fragments thus stay playable when the end is missing, which
    // KeepPlayablePart() relies on.
    if (m_option & kOptionFragmented)
        av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    const int written = avformat_write_header(m_context, &options);
    av_dict_free(&options);
    if (written < 0) {
        qDebug("[FFFileWriter::WriteHeader] avformat_write_header failed, err: %d %s", written,
               ErrorText(written).constData());
        return false;
    }
    m_bHeaderWritten = true;
    return true;
}

// Makes the file from the saved first key frame. It is called with true once a decoder for the
// audio is open, and with false when the wait ends or the writer closes.
int FFFileWriter::StartFile(bool withAudio)
{
    QMutexLocker locker(&m_mutexFFmpegInit);
    m_bWaitingForAudio = false;
    // The encoder opens before the file does, because its configuration bytes must be in the audio
    // track when the header is written.
    if (withAudio && !m_audio.OpenEncoder())
        return -1;
    FileWriterOpenParam param;
    param.videoCodec = m_firstKey.codecId;
    param.width = m_firstKey.width;
    param.height = m_firstKey.height;
    // 1/30 is only a request: the muxer may settle on a finer time base in avformat_write_header,
    // so WriteVideoPacket() reads it back from the track.
    param.timeBaseNum = 1;
    param.timeBaseDen = 30;
    param.keyFrameInterval = 30;
    param.audioCodec = AV_CODEC_ID_AAC;
    param.audioSampleRate = CAacTranscoder::kSampleRate;
    param.videoExtradata = m_firstKey.extradata;
    param.audioExtradata = withAudio ? m_audio.EncoderConfig() : QByteArray();
    param.option = m_bFragmented ? kOptionFragmented : 0;
    if (open(m_strFilePath.c_str(), param) < 0)
        return -1;
    m_ptsBase = m_dtsBase = m_firstKey.timeMs;
    m_videoTrack = addStream(AVMEDIA_TYPE_VIDEO, param.videoCodec, param);
    m_audioTrack = m_videoTrack && withAudio ? addStream(AVMEDIA_TYPE_AUDIO, param.audioCodec, param) : nullptr;
    // m_bHeaderWritten is still false on this path, so ReleaseOutput() also removes the unfinished
    // file from disk.
    if (!m_videoTrack || (withAudio && !m_audioTrack) || !WriteHeader()) {
        ReleaseOutput();
        m_heldVideo.clear();
        return -1;
    }
    m_lastVideoTime = -1;
    m_lastAudioTime = -1;
    m_bAudioStarted = false;
    // The video that waited for the answer goes in first, in its order.
    std::vector<HeldVideo> held;
    held.swap(m_heldVideo);
    for (const HeldVideo& frame : held) {
        if (WriteVideoPacket(frame.fileMs, reinterpret_cast<const uint8_t*>(frame.data.constData()),
                             frame.data.size(), frame.key) < 0)
            return -1;
    }
    return 0;
}

int FFFileWriter::write(Engine::CORVIX_CAP_DATA* record)
{
    if (!record || m_bClosed || m_bWriteFailed)
        return -1;
    if (record->IsVideo())
        return WriteVideo(*record);
    if (record->IsAudio())
        return WriteAudio(*record);
    return m_bHeaderWritten ? -1 : 0;
}

int FFFileWriter::WriteVideo(const Engine::CORVIX_CAP_DATA& record)
{
    const AVCodecID codecId = VideoCodecIdOf(record.nCodec);
    if (codecId == AV_CODEC_ID_NONE) {
        if (!m_bReportedCodec)
            qDebug("[FFFileWriter::write] ERROR - %s video cannot be written to an MP4 file",
                   record.nCodec == Engine::CAP_VIDEO_MJPEG ? "Motion JPEG"
                                                            : qPrintable(QStringLiteral("codec %1").arg(record.nCodec)));
        m_bReportedCodec = true;
        return -1;
    }
    if (!record.pData || record.nLength <= 0)
        return 0;
    // A frame without a picture, such as parameter sets sent on their own, is kept and put in
    // front of the next picture, where Extract() can find it. One that would exceed the limit is
    // dropped.
    if (!CVideoParameterSets::HasPicture(record.nCodec, record.pData, record.nLength)) {
        if (m_pendingParameterSets.size() + record.nLength <= kMaxPendingParameterSets)
            m_pendingParameterSets.append(reinterpret_cast<const char*>(record.pData), record.nLength);
        return 0;
    }
    // A decoder could not begin at these frames, so they are dropped. Pending parameter sets are
    // not cleared yet and stay for the key frame.
    if (!m_bHeaderWritten && !m_bWaitingForAudio && !record.IsKeyFrame())
        return 0;
    const uint8_t* data = record.pData;
    int length = record.nLength;
    QByteArray joined;
    if (!m_pendingParameterSets.isEmpty()) {
        joined = m_pendingParameterSets + QByteArray::fromRawData(reinterpret_cast<const char*>(data), length);
        m_pendingParameterSets.clear();
        data = reinterpret_cast<const uint8_t*>(joined.constData());
        length = joined.size();
    }
    if (!m_bHeaderWritten && !m_bWaitingForAudio) {
        const QByteArray extradata = CVideoParameterSets::Extract(record.nCodec, data, length);
        if (extradata.isEmpty())
            return 0;
        // The file opens once it is known whether audio comes.
        m_firstKey = {codecId, extradata, record.nWidth, record.nHeight, record.TimeMs()};
        // Set already here, because the age check below and WriteAudio() compare against it before
        // StartFile() runs.
        m_ptsBase = m_dtsBase = record.TimeMs();
        m_bWaitingForAudio = true;
    }
    const qint64 fileMs = FileTimeMs(record);
    if (fileMs < m_dtsBase) {
        qDebug("[FFFileWriter::write] ERROR - a video frame older than the first key frame");
        return -1;
    }
    if (m_lastVideoMs >= 0)
        m_videoIntervalMs = fileMs - m_lastVideoMs;
    m_lastVideoMs = fileMs;
    if (!m_bWaitingForAudio)
        return WriteVideoPacket(fileMs, data, length, record.IsKeyFrame());
    m_heldVideo.push_back({fileMs, QByteArray(reinterpret_cast<const char*>(data), length), record.IsKeyFrame()});
    // No audio within the wait: a file with video alone.
    if (fileMs - m_dtsBase >= kAudioWaitMs || m_heldVideo.size() >= kMaxHeldVideo)
        return StartFile(false);
    return 0;
}

int FFFileWriter::WriteVideoPacket(qint64 fileMs, const uint8_t* data, int length, bool key)
{
    // The track's time base is the one in force after the header was written. With 1/15360, 40 ms
    // becomes 614 ticks (614.4 rounded down).
    const int64_t time = av_rescale_q_rnd(fileMs - m_dtsBase, kMilliseconds, m_videoTrack->time_base, AV_ROUND_DOWN);
    // Each frame lasts as long as the interval before it: the last one gets a duration too.
    const int64_t duration = m_lastVideoTime >= 0 && time > m_lastVideoTime ? time - m_lastVideoTime : 0;
    return WritePacket(m_videoTrack, time, duration, m_lastVideoTime, data, length, key);
}

// Maps a record's time onto the file's time line, which goes on when the stream's clock jumps
// back. With the last frame at 10000, an interval of 40 and a key frame at 3000, that frame lands
// at 10040, the shift grows by 7040, and a following frame at 3040 lands at 10080.
qint64 FFFileWriter::FileTimeMs(const Engine::CORVIX_CAP_DATA& record)
{
    qint64 fileMs = record.TimeMs() + m_restartShiftMs;
    // A stream that starts again starts with a key frame.
    if (record.IsKeyFrame() && m_lastVideoMs >= 0 && fileMs < m_lastVideoMs) {
        // At least 1 ms is added, so time moves on even after a zero or negative interval.
        const qint64 next = m_lastVideoMs + qMax<qint64>(m_videoIntervalMs, 1);
        qDebug("[FFFileWriter::write] INFO - the stream's time went back %lld ms in %s; the file's time goes on",
               static_cast<long long>(m_lastVideoMs - fileMs), m_strFilePath.c_str());
        m_restartShiftMs += next - fileMs;
        fileMs = next;
    }
    return fileMs;
}

int FFFileWriter::WriteAudio(const Engine::CORVIX_CAP_DATA& record)
{
    // Audio is left out until a key frame has set the base, and also when it lies before that
    // base, where its time would be negative.
    if ((!m_bHeaderWritten && !m_bWaitingForAudio) || record.TimeMs() + m_restartShiftMs < m_dtsBase || !record.pData
        || record.nLength <= 0)
        return 0;
    if (m_bHeaderWritten && !m_audioTrack) {
        if (!m_bReportedLateAudio)
            qDebug("[FFFileWriter::write] INFO - audio came after the file %s was made without it; it is left out",
                   m_strFilePath.c_str());
        m_bReportedLateAudio = true;
        return 0;
    }
    if (!m_audio.IsDecoderOpenFor(record.nCodec)) {
        // A codec whose decoder did not open is remembered, so that it is not tried again for each
        // record; another codec still gets its try.
        if (record.nCodec == m_nRefusedAudioCodec)
            return 0;
        QMutexLocker locker(&m_mutexFFmpegInit);
        if (!m_audio.OpenDecoder(record.nCodec, static_cast<int>(record.nSampleRate), record.info.nBitRate)) {
            m_nRefusedAudioCodec = record.nCodec;
            return 0;
        }
    }
    // Audio that can be played came: the file opens with its audio track.
    if (m_bWaitingForAudio && StartFile(true) < 0)
        return -1;
    // Done once per file: the first audio's distance from the base, counted in samples, becomes
    // the encoder's start. At a rate of 48000, for example, 500 ms would give 24000.
    if (!m_bAudioStarted) {
        m_audio.SetNextPts(av_rescale_q(record.TimeMs() + m_restartShiftMs - m_dtsBase, kMilliseconds,
                                        AVRational{1, CAacTranscoder::kSampleRate}));
        m_bAudioStarted = true;
    }
    m_audio.Decode(record.pData, record.nLength);
    return m_audio.Encode([this](AVPacket* packet) { return WriteAudioPacket(packet); }) < 0 ? -1 : 0;
}

int FFFileWriter::WriteAudioPacket(AVPacket* packet)
{
    // The encoder's priming packet lies before the time line: it is left out, so that the
    // file holds as many samples as its time line and every sample plays at its time.
    if (packet->pts < 0)
        return 0;
    const AVRational samples{1, CAacTranscoder::kSampleRate};
    const int64_t time = av_rescale_q(packet->pts, samples, m_audioTrack->time_base);
    const int64_t duration = av_rescale_q(packet->duration, samples, m_audioTrack->time_base);
    return WritePacket(m_audioTrack, time, duration, m_lastAudioTime, packet->data, packet->size, true);
}

int FFFileWriter::WritePacket(AVStream* track, int64_t time, int64_t duration, int64_t& lastTime, const uint8_t* data,
                              int size, bool key)
{
    // The muxer rejects a time stamp that does not increase, so an equal or earlier one moves to
    // one tick past the last: after 614, a packet at 600 goes in at 615.
    if (time <= lastTime)
        time = lastTime + 1;
    lastTime = time;
    m_packet->data = const_cast<uint8_t*>(data);
    m_packet->size = size;
    m_packet->stream_index = track->index;
    m_packet->pts = time;
    // Decoding and display time are the same, so frames must arrive in display order.
    m_packet->dts = time;
    m_packet->duration = duration;
    m_packet->flags = key ? AV_PKT_FLAG_KEY : 0;
    const int written = av_write_frame(m_context, m_packet);
    // The bytes belong to the caller, so the reused packet must not keep pointing at them.
    m_packet->data = nullptr;
    m_packet->size = 0;
    // A failed disk write may show only in the error kept by the I/O context, not in
    // av_write_frame's result, so both are checked.
    const int fileError = m_context->pb ? m_context->pb->error : 0;
    if (written < 0 || fileError < 0) {
        const int error = written < 0 ? written : fileError;
        qDebug("[FFFileWriter::write] ERROR - writing %s failed: %d %s; the file takes nothing more",
               m_strFilePath.c_str(), error, ErrorText(error).constData());
        m_bWriteFailed = true;
        return -1;
    }
    return 0;
}

int FFFileWriter::close()
{
    QMutexLocker locker(&m_mutexFFmpegInit);
    // A repeated call, such as the destructor's after an explicit close, returns 0 whatever the
    // first one returned.
    if (m_bClosed)
        return 0;
    m_bClosed = true;
    int result = 0;
    // Still waiting for audio: the file is made with the video it holds.
    if (m_bWaitingForAudio && StartFile(false) < 0)
        result = -1;
    if (m_context && m_bHeaderWritten && !m_bWriteFailed) {
        // The encoder may still hold samples, and their packets have to go in before the trailer
        // ends the file.
        if (m_audioTrack && m_audio.Flush([this](AVPacket* packet) { return WriteAudioPacket(packet); }) < 0)
            result = -1;
        const int trailer = av_write_trailer(m_context);
        if (trailer < 0) {
            qDebug("[FFFileWriter::close] ERROR - av_write_trailer failed, err: %d %s", trailer,
                   ErrorText(trailer).constData());
            result = -1;
            m_bWriteFailed = true;
        }
    }
    // Bytes that never reached the disk, up to the last ones flushed on closing, fail the file too.
    const bool headerWritten = m_bHeaderWritten;
    // ReleaseOutput() resets m_bHeaderWritten, hence the copy taken before it; a file without a
    // header is already removed in there.
    if (ReleaseOutput() < 0)
        m_bWriteFailed = true;
    if (m_bWriteFailed)
        result = -1;
    if (m_bWriteFailed && headerWritten)
        KeepPlayablePart();
    m_audio.Close();
    FileWriter::close();
    return result;
}

void FFFileWriter::KeepPlayablePart()
{
    const QString path = QString::fromStdString(m_strFilePath);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return;
    int fragments = 0;
    // Without fragments the movie box is written only with the trailer, so a failed file has no
    // playable part and its count stays 0.
    const qint64 complete = m_bFragmented ? CMp4Fragments::CompleteLength(file, &fragments) : 0;
    if (fragments == 0) {
        file.close();
        qDebug("[FFFileWriter::close] ERROR - %s holds no picture that can be played; it is removed",
               m_strFilePath.c_str());
        if (!QFile::remove(path))
            qDebug("[FFFileWriter::close] ERROR - %s could not be removed", m_strFilePath.c_str());
        return;
    }
    // With 53000 bytes on disk and the last whole fragment ending at 50000, the 3000 bytes of the
    // broken one are cut off.
    if (complete < file.size() && !file.resize(complete))
        qDebug("[FFFileWriter::close] ERROR - %s could not be cut back to its complete fragments",
               m_strFilePath.c_str());
}

int FFFileWriter::ReleaseOutput()
{
    if (!m_context)
        return 0;
    int result = 0;
    if (!(m_context->oformat->flags & AVFMT_NOFILE)) {
        // The error is read before avio_closep(), which frees the I/O context; closing also
        // flushes the last bytes and can fail itself.
        const bool failed = m_context->pb && m_context->pb->error < 0;
        if (avio_closep(&m_context->pb) < 0 || failed)
            result = -1;
    }
    avformat_free_context(m_context);
    m_context = nullptr;
    m_videoTrack = nullptr;
    m_audioTrack = nullptr;
    if (!m_bHeaderWritten)
        QFile::remove(QString::fromStdString(m_strFilePath));
    m_bHeaderWritten = false;
    return result;
}
