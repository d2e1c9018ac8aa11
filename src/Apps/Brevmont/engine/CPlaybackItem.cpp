/*
 * Fills a queued frame's fields, maps its video type to a frame-type code and releases its record.
 */
#include "CPlaybackItem.h"

#include "_YVOSTREAMDATA2.h"

CPlaybackItem::CPlaybackItem(_AV_MEDIA_TYPE media, int frameType, _YVOSTREAMDATA2* data, bool display,
                             bool analytics, const QDateTime& time)
    : m_eMediaType(media)
    , m_nFrameType(frameType)
    , m_pData(data)
    , m_bDisplay(display)
    , m_bHasAnalytics(analytics ? 1 : 0)
    , m_dtTime(time)
{
}

int CPlaybackItem::FrameTypeOf(unsigned videoFrameType)
{
    static constexpr int kCodes[] = {10, 11, 11, 14, 15, 0, 13};
    // Type 1 reads kCodes[0] and gives 10, the key frame code.
    return videoFrameType >= 1 && videoFrameType <= 7 ? kCodes[videoFrameType - 1] : 0;
}

void CPlaybackItem::ReleaseData()
{
    if (m_pData)
        m_pData->Release();
    // A second call on this item then does nothing.
    m_pData = nullptr;
}
