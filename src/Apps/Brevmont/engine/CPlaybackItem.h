#pragma once

#include <QDateTime>

struct _YVOSTREAMDATA2;

// Media kinds of a queued playback frame.
enum _AV_MEDIA_TYPE : int { AV_MEDIA_NONE = -1, AV_MEDIA_VIDEO = 0, AV_MEDIA_AUDIO = 1 };

// One queued playback frame. Copies share the frame record, which the item owns
// until the frame is dispatched.
class CPlaybackItem
{
public:
    // The frame-type code of a key frame.
    static constexpr int kKeyFrameType = 10;

    CPlaybackItem() = default;
    CPlaybackItem(_AV_MEDIA_TYPE media, int frameType, _YVOSTREAMDATA2* data, bool display, bool analytics,
                  const QDateTime& time);
    virtual ~CPlaybackItem() = default;
    CPlaybackItem(const CPlaybackItem&) = default;
    CPlaybackItem& operator=(const CPlaybackItem&) = default;

    // The system's frame-type code of a frame's video type 1 to 7; 0 for others.
    static int FrameTypeOf(unsigned videoFrameType);
    // Frees the record and forgets it.
    void ReleaseData();

    _AV_MEDIA_TYPE m_eMediaType = AV_MEDIA_NONE;
    int m_nFrameType = 0;
    _YVOSTREAMDATA2* m_pData = nullptr;
    bool m_bDisplay = true;
    int m_bHasAnalytics = 0;
    QDateTime m_dtTime;
};
