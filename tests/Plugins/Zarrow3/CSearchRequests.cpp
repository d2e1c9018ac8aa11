#include "CSearchRequests.h"

#include "CXmlSerializer.h"
#include "CYVOSearchEventParam.h"
#include "CYVOSearchOverlappedInfoParam.h"
#include "CYVOSearchPlaybackParam.h"
#include "CYVOSearchRecStatusParam.h"

QString CSearchRequests::RecordStatus(int unit, const QDateTime& time, int channel, bool read, int overlapId,
                                      int range)
{
    CYVOSearchRecStatusParam param;
    param.nStatusUnit = unit;
    param.dtRequestTime = time;
    param.nChannel = channel;
    param.bRead = read;
    param.nOverlapID = overlapId;
    param.nRange = range;
    return CXmlSerializer::ToXml(&param);
}

QString CSearchRequests::PlaybackXml(const Playback& playback)
{
    CYVOSearchPlaybackParam param;
    param.nPlaybackType = playback.type;
    param.dtPlaybackTime = playback.time;
    param.fSpeed = playback.speed;
    param.bUseTime = playback.useTime;
    param.bIsStop = playback.isStop;
    param.bIsResume = playback.resume;
    param.nOverlapID = playback.overlapId;
    param.nStreamQuality = playback.quality;
    return CXmlSerializer::ToXml(&param);
}

QString CSearchRequests::Overlapped(const QDateTime& time, bool dst, const std::list<quint8>& ids)
{
    CYVOSearchOverlappedInfoParam param;
    param.dtPlaybackTime = time;
    param.bDst = dst;
    param.listOverlappedIDs = ids;
    return CXmlSerializer::ToXml(&param);
}

QString CSearchRequests::Search(const std::list<int>& channels, const std::vector<int>& types,
                                const QDateTime& start, const QDateTime& end, int first, int last,
                                const QString& filter, int maxLimits)
{
    CYVOSearchEventParam param;
    param.listChannels = channels;
    param.listEventTypes = types;
    param.dtStartTime = start;
    param.dtEndTime = end;
    param.nStartIndex = first;
    param.nEndIndex = last;
    param.strFilter = filter;
    param.nMaxLimits = maxLimits;
    return CXmlSerializer::ToXml(&param);
}

std::vector<quint16> CSearchRequests::StatusItems(const QString& xml)
{
    CYVOSearchRecStatusParam param;
    CXmlSerializer::FromXml(xml, &param);
    return param.listStatus;
}

std::list<quint8> CSearchRequests::OverlappedIds(const QString& xml)
{
    CYVOSearchOverlappedInfoParam param;
    CXmlSerializer::FromXml(xml, &param);
    return param.listOverlappedIDs;
}
