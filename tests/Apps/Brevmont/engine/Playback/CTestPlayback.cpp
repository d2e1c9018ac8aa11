/*
 * Supplies the test stream's frame handler, which logs receive times under the mutex, and a
 * factory for the small video and audio frames the tests feed to queues and streams.
 */
#include "CTestPlayback.h"

#include "_YVOSTREAMDATA2.h"

bool CTestPlayback::Process(void* data, bool)
{
    if (refuse)
        return false;
    const auto* record = static_cast<_YVOSTREAMDATA2*>(data);
    QMutexLocker locker(&m_mutex);
    // Joins seconds and milliseconds into one epoch value, undoing the split in TestFrame: 5 s and
    // 40 ms give 5040.
    processed.push_back(record->tmReceive.time * 1000 + record->tmReceive.millitm);
    return true;
}

_YVOSTREAMDATA2* TestFrame(bool video, const QDateTime& time, unsigned frameType, unsigned complete, int channel)
{
    static const uint8_t kPayload[4] = {0, 0, 0, 1};
    _YVODATAVIDEO videoInfo;
    videoInfo.nCodec = 3;
    videoInfo.nWidth = 320;
    videoInfo.nHeight = 240;
    videoInfo.nFrameType = frameType;
    videoInfo.nReserved = complete;
    _YVODATAAUDIO audioInfo;
    audioInfo.nCodec = 2;
    _YVOSTREAMDATA frame;
    frame.nMediaType = video ? YVO_MEDIA_VIDEO : YVO_MEDIA_AUDIO;
    frame.nChannel = uint32_t(channel);
    frame.pData = const_cast<uint8_t*>(kPayload);
    frame.nLength = sizeof(kPayload);
    frame.pInfo = video ? static_cast<_YVOSTRUCTUREBASE*>(&videoInfo) : &audioInfo;
    const qint64 ms = time.toMSecsSinceEpoch();
    frame.tmReceive.time = ms / 1000;
    frame.tmReceive.millitm = uint16_t(ms % 1000);
    _YVOSTREAMDATA2* copy = _YVOSTREAMDATA2::CopyOf(frame);
    // The payload is static and the info sits on this stack, so frame lets go of both before it is
    // destroyed.
    frame.pData = nullptr;
    frame.pInfo = nullptr;
    return copy;
}
