#include "FrameCollector.h"

#include "AvDecoder.h"

#include <QSize>

void FrameCollector::AddFrame(const _YVOSTREAMDATA* frame)
{
    const _YVODATAVIDEO* video = frame->Video();
    if (!video || !frame->pData || frame->nLength <= 0)
        return;
    QMutexLocker locker(&m_mutex);
    m_codec = video->nCodec;
    m_video.append(QByteArray(reinterpret_cast<const char*>(frame->pData), frame->nLength));
    m_videoTimes.append(qint64(frame->tmFrame.time));
    if (video->nFrameType == 1)
        ++m_keyFrames;
}

void FrameCollector::AddMessage(const _YVONOTIFYMSG* message)
{
    Message copy;
    copy.type = message->nType;
    copy.value = message->nValue;
    if (message->nType == YVO_MSG_EVENT && message->nParam)
        copy.eventCode = reinterpret_cast<const _YVOEVENTDATA*>(message->nParam)->nEventType;
    if ((message->nType == YVO_MSG_STREAM_OPENED || message->nType == YVO_MSG_STREAM_CLOSED) && message->nParam)
        copy.streamData = reinterpret_cast<const _YVOMSGSTREAMPARAM*>(message->nParam)->nStreamType;
    QMutexLocker locker(&m_mutex);
    m_messages.append(copy);
}

void FrameCollector::Clear()
{
    QMutexLocker locker(&m_mutex);
    m_video.clear();
    m_videoTimes.clear();
    m_keyFrames = 0;
    m_messages.clear();
}

int FrameCollector::VideoFrameCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_video.size();
}

QVector<QByteArray> FrameCollector::VideoFrames() const
{
    QMutexLocker locker(&m_mutex);
    return m_video;
}

QVector<qint64> FrameCollector::VideoFrameTimes() const
{
    QMutexLocker locker(&m_mutex);
    return m_videoTimes;
}

int FrameCollector::KeyFrameCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_keyFrames;
}

int FrameCollector::DecodedPictures(int* errors, QSize* size) const
{
    QMutexLocker locker(&m_mutex);
    const AVCodecID codec = m_codec == YVO_VIDEO_JPEG ? AV_CODEC_ID_MJPEG
        : m_codec == YVO_VIDEO_MPEG4                  ? AV_CODEC_ID_MPEG4
                                                      : AV_CODEC_ID_H264;
    AvDecoder decoder(codec, QByteArray(), 0, 0, 0);
    for (const QByteArray& frame : m_video)
        decoder.Decode(frame);
    decoder.Flush();
    if (errors)
        *errors = decoder.errors;
    if (size)
        *size = QSize(decoder.width, decoder.height);
    return decoder.pictures;
}

QList<FrameCollector::Message> FrameCollector::Messages() const
{
    QMutexLocker locker(&m_mutex);
    return m_messages;
}

int FrameCollector::MessageCount(uint32_t type) const
{
    QMutexLocker locker(&m_mutex);
    int count = 0;
    for (const Message& message : m_messages)
        count += message.type == type ? 1 : 0;
    return count;
}

void FrameCollector::OnFrame(unsigned long long, _YVOSTREAMDATA* frame, void* context)
{
    static_cast<FrameCollector*>(context)->AddFrame(frame);
}

void FrameCollector::OnMessage(unsigned long long, _YVONOTIFYMSG* message, void* context)
{
    static_cast<FrameCollector*>(context)->AddMessage(message);
}
