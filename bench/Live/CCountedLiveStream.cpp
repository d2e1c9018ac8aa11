/*
 * Counts the video frames that belong to this stream as they come in, then sorts each one decoded
 * into late or shown. A frame counts as decoded when the base class's decoded count changes across
 * one worker step.
 */
#include "CCountedLiveStream.h"

#include "_YVOSTREAMDATA2.h"

#include <QDateTime>

bool CCountedLiveStream::OnYVOStream(unsigned long long source, _YVOSTREAMDATA* frame)
{
    if (IsOwnFrame(source, frame) && frame->nMediaType == YVO_MEDIA_VIDEO)
        ++m_nReceived;
    return CYVOLiveStream::OnYVOStream(source, frame);
}

bool CCountedLiveStream::OnStreamHandlerCore(int worker)
{
    // Stays -1 when no video frame is at the head, and then nothing is counted.
    qint64 arrivedMs = -1;
    {
        QMutexLocker locker(&m_mtQueue);
        if (!m_listFrames.empty() && m_listFrames.front()->nMediaType == YVO_MEDIA_VIDEO)
            arrivedMs = m_listFrames.front()->tmReceive.Ms();
    }
    const long long decoded = GetDecodedFrames();
    const bool worked = CYVOLiveStream::OnStreamHandlerCore(worker);
    // A frame the stream dropped itself is counted there.
    if (arrivedMs >= 0 && GetDecodedFrames() != decoded) {
        if (QDateTime::currentMSecsSinceEpoch() - arrivedMs > kLateMs)
            ++m_nLate;
        else
            ++m_nShown;
    }
    return worked;
}
