/*
 * Turns search and playback requests into calls to the plug-in's YVOSEARCH functions, using the
 * call helpers of the adapter base. Most queries fill a parameter object, serialize it to XML and
 * pass the text on; the answer comes back as a number, as text, or as XML that is read into a
 * result object. Playback commands all go through DoPlayback, which adds state kept between calls:
 * the overlap section, the stream quality and the stop and use-time flags. That state therefore
 * has to be set before the command it is meant for.
 */
#include "CYVOSearchAdapter.h"

#include "CXmlSerializer.h"
#include "CYVOExportCalcSizeParam.h"
#include "CYVOSearchEventParam.h"
#include "CYVOSearchOverlappedInfoParam.h"
#include "CYVOSearchPlaybackParam.h"
#include "CYVOSearchRecStatusParam.h"

#include <QDebug>

namespace {

// Each number is passed together with the function name of its call. There is a gap at 127, so the
// values are written out; counting on from the one before would shift those after the gap.
enum SearchFunction {
    FN_GET_RECORD_STATUS = 117,
    FN_DO_PLAYBACK = 118,
    FN_GET_OVERLAPPED_INFO = 119,
    FN_SELECT_OVERLAPPED_SECTION = 120,
    FN_CALC_EXPORT_DATA_SIZE = 121,
    FN_GET_EVENT_COUNT = 122,
    FN_GET_EVENTS = 123,
    FN_GET_POS_EVENT_COUNT = 124,
    FN_GET_POS_EVENTS = 125,
    FN_OPEN_STREAM_EX = 126,
    FN_GET_THUMBNAIL = 128,
    FN_SET_VIEW_LAYOUT = 129,
    FN_SET_STREAM_TYPE = 130,
    FN_GET_VA_EVENT_COUNT = 131,
    FN_GET_VA_EVENTS = 132,
};

} // namespace

const CYVOAdapterBase::HandlerNames CYVOSearchAdapter::kHandlers = {
    kName, "YVOSEARCH_RegisterHandler", "YVOSEARCH_UnregisterHandler", "YVOSEARCH_UnregisterAllHandlers"};

bool CYVOSearchAdapter::Connect(const QString& address, int port, int streamPort, int searchPort,
                                const QString& user, const QString& password, const QString& modelParam,
                                unsigned int oemCode, bool isAsync, int waitTime)
{
    return CallRecordedConnect(kName, FN_CONNECT, "YVOSEARCH_Connect", address, port, streamPort, searchPort, user, password,
                               modelParam, oemCode, isAsync, waitTime, false) != 0;
}

void CYVOSearchAdapter::Disconnect()
{
    CallGuardedVoid(kName, FN_DISCONNECT, "YVOSEARCH_Disconnect", "Disconnect");
}

bool CYVOSearchAdapter::IsConnected()
{
    return CallGuarded<bool>(kName, FN_IS_CONNECTED, "YVOSEARCH_IsConnected", "IsConnected", false);
}

bool CYVOSearchAdapter::OpenStream(unsigned long long dataType, int channel, const QDateTime& time,
                                   const QString& protocol)
{
    // Opening passes the start time and the protocol by address, while the close and status calls
    // below leave both out.
    return CallRecordedStream(kName, FN_OPEN_STREAM, "YVOSEARCH_OpenStream", "OpenStream", dataType, channel, &time,
                              &protocol) != 0;
}

bool CYVOSearchAdapter::OpenStreamEx(unsigned long long dataType, std::list<int>& channels, const QDateTime& time)
{
    return CallRecordedStreams(kName, FN_OPEN_STREAM_EX, "YVOSEARCH_OpenStreamEx", dataType, channels, time) != 0;
}

void CYVOSearchAdapter::CloseStream(unsigned long long dataType, int channel)
{
    CallRecordedStream(kName, FN_CLOSE_STREAM, "YVOSEARCH_CloseStream", "CloseStream", dataType, channel);
}

void CYVOSearchAdapter::CloseStreamAll(unsigned long long dataType)
{
    // The channel is -1 because the call concerns all channels of the data type rather than one.
    CallRecordedStream(kName, FN_CLOSE_STREAM_ALL, "YVOSEARCH_CloseStreamAll", "CloseStreamAll", dataType, -1);
}

bool CYVOSearchAdapter::IsStreamOpened(unsigned long long dataType, int channel)
{
    return CallRecordedStream(kName, FN_IS_STREAM_OPENED, "YVOSEARCH_IsStreamOpened", "IsStreamOpened", dataType, channel) != 0;
}

// Common to the three record status requests, which differ in channel, overlap section and range.
// The helper's number is returned unchanged, and the callers take anything above 0 as success.
int CYVOSearchAdapter::QueryRecordStatus(int unit, int channel, const QDateTime& time, int overlapId, int range,
                                         QString& reply)
{
    CYVOSearchRecStatusParam param;
    param.nStatusUnit = unit;
    param.nChannel = channel;
    param.dtRequestTime = time;
    param.nOverlapID = overlapId;
    param.bRead = false;
    param.nRange = range;
    return CallXmlReply(kName, FN_GET_RECORD_STATUS, "YVOSEARCH_GetRecordStatus", "GetRecordStatus", param, reply);
}

bool CYVOSearchAdapter::GetRecordStatus(int unit, const QDateTime& time, int range)
{
    qDebug() << "[CYVOSearchAdapter::GetRecordStatus] request time" << time;
    QString reply;
    // Asks for channel 0 with overlap section -1, not the stored one, and discards the reply text:
    // the caller learns only whether the request succeeded.
    return QueryRecordStatus(unit, 0, time, -1, range, reply) > 0;
}

bool CYVOSearchAdapter::GetRecordStatus(int unit, int channel, const QDateTime& time,
                                        CYVOSearchRecStatusParam& result)
{
    QString reply;
    // Unlike the overload above, this uses the stored overlap section and a range of 0. If the
    // request fails, the result object is left untouched.
    if (QueryRecordStatus(unit, channel, time, m_nOverlapID, 0, reply) < 1)
        return false;
    return CXmlSerializer::FromXml(reply, &result);
}

bool CYVOSearchAdapter::requestRecStartEndInfo()
{
    QString reply;
    // The time is a null QDateTime and the section is 0, so neither the caller nor the stored
    // state narrows the request.
    return QueryRecordStatus(REC_START_END, 0, QDateTime(), 0, 0, reply) > 0;
}

bool CYVOSearchAdapter::GetOverlappedInfo(const QDateTime& time, CYVOSearchOverlappedInfoParam& result, bool dst)
{
    CYVOSearchOverlappedInfoParam param;
    param.dtPlaybackTime = time;
    param.bDst = dst;
    QString reply;
    // The request and the answer use the same parameter type but separate objects, so the caller's
    // result is not changed when the call fails.
    if (CallXmlReply(kName, FN_GET_OVERLAPPED_INFO, "YVOSEARCH_GetOverlappedInfo", "GetOverlappedInfo", param,
                     reply) < 1)
        return false;
    return CXmlSerializer::FromXml(reply, &result);
}

bool CYVOSearchAdapter::SelectOverlappedSection(const QDateTime& time, int overlappedId)
{
    CYVOSearchOverlappedInfoParam param;
    param.dtPlaybackTime = time;
    // The number is narrowed to eight bits, so it must lie between 0 and 255; 256 would select
    // section 0.
    param.listOverlappedIDs = {static_cast<quint8>(overlappedId)};
    return CallXml(kName, FN_SELECT_OVERLAPPED_SECTION, "YVOSEARCH_SelectOverlappedSection",
                   "SelectOverlappedSection", param) != 0;
}

// Every playback command ends here. The result of the call is not passed on, so callers cannot
// tell from it whether the command was accepted.
void CYVOSearchAdapter::DoPlayback(int type, float speed, const QDateTime* time, bool resume)
{
    CYVOSearchPlaybackParam param;
    param.nPlaybackType = type;
    param.fSpeed = speed;
    // Without a time the parameter keeps its default, as in backward play and the jumps to the
    // first and last picture.
    if (time)
        param.dtPlaybackTime = *time;
    // These two flags keep the value last given to StopPlay and Seek, and so also go out with
    // later commands of other kinds. After a Seek with isStop true, a following ForwardPlay still
    // sends the stop flag as true.
    param.bUseTime = m_bUseTime;
    param.bIsStop = m_bIsStop;
    param.bIsResume = resume;
    param.nOverlapID = m_nOverlapID;
    param.nStreamQuality = m_nStreamQuality;
    CallXml(kName, FN_DO_PLAYBACK, "YVOSEARCH_DoPlayback", "DoPlayback", param);
}

void CYVOSearchAdapter::ForwardPlay(float speed, bool resume)
{
    // Sends the stored play time along, whereas backward play sends none. That time has to be
    // current before forward play is asked for.
    DoPlayback(PB_FORWARD, speed, &m_dtPlayTime, resume);
}

void CYVOSearchAdapter::BackwardPlay(float speed)
{
    DoPlayback(PB_BACKWARD, speed, nullptr, false);
}

void CYVOSearchAdapter::PreviousStep(const QDateTime& time)
{
    // A step has no speed, so 0 is sent; the given time is the one the step is taken from.
    DoPlayback(PB_PREVIOUS_STEP, 0, &time, false);
}

void CYVOSearchAdapter::NextStep(const QDateTime& time)
{
    DoPlayback(PB_NEXT_STEP, 0, &time, false);
}

void CYVOSearchAdapter::SeekFirst()
{
    DoPlayback(PB_SEEK_FIRST, 0, nullptr, false);
}

void CYVOSearchAdapter::SeekLast()
{
    DoPlayback(PB_SEEK_LAST, 0, nullptr, false);
}

void CYVOSearchAdapter::Seek(const QDateTime& time, bool isStop)
{
    // Stored first, because DoPlayback reads the flag from the member and not from an argument.
    m_bIsStop = isStop;
    DoPlayback(PB_SEEK, 0, &time, false);
}

void CYVOSearchAdapter::StopPlay(const QDateTime& time, bool useTime)
{
    // Like the flag in Seek, this has to be in place before DoPlayback builds its parameters.
    m_bUseTime = useTime;
    DoPlayback(PB_STOP, 0, &time, false);
}

// The unnamed flag has no effect on the size. The stored overlap section is handed to
// SetExportRange together with the one the caller gave.
unsigned long long CYVOSearchAdapter::CalcExportDataSize(const std::list<int>& channels, const QDateTime& start,
                                                         const QDateTime& end, int overlappedId, bool includeViewer,
                                                         bool, bool stream1)
{
    CYVOExportCalcSizeParam param;
    param.listChannels = channels;
    SetExportRange(param, start, end, overlappedId, includeViewer, m_nOverlapID);
    param.bStream1 = stream1;
    const QString xml = CXmlSerializer::ToXml(&param);
    const long long size = CallGuarded<long long, const QString&>(
        kName, FN_CALC_EXPORT_DATA_SIZE, "YVOSEARCH_CalcExportDataSize", "CalcExportDataSize", 0, xml);
    return static_cast<unsigned long long>(size);
}

// The common start of every event query, so a count and the listing that follows it cover the same
// channels, times and overlap section as long as the stored section is not changed between them.
CYVOSearchEventParam CYVOSearchAdapter::EventParam(const std::list<int>& channels, const QDateTime& start,
                                                   const QDateTime& end) const
{
    CYVOSearchEventParam param;
    param.listChannels = channels;
    param.dtStartTime = start;
    param.dtEndTime = end;
    param.nOverlapID = m_nOverlapID;
    return param;
}

// Adds the text filter and the limit to the common part. Event types are left at their default,
// since these queries select by text.
CYVOSearchEventParam CYVOSearchAdapter::PosParam(const std::list<int>& channels, const QDateTime& start,
                                                 const QDateTime& end, const QString& filter, int maxLimits) const
{
    CYVOSearchEventParam param = EventParam(channels, start, end);
    param.strFilter = filter;
    param.nMaxLimits = maxLimits;
    return param;
}

bool CYVOSearchAdapter::QueryCount(int id, const char* name, const char* operation, CYVOSearchEventParam& param,
                                   int& count)
{
    const QString xml = CXmlSerializer::ToXml(&param);
    // The argument types are spelled out so that the XML goes as a reference and the count as a
    // pointer, which the plug-in fills. The return value tells whether the query worked; the count
    // itself may be 0.
    return CallGuarded<bool, const QString&, int*>(kName, id, name, operation, false, xml, &count);
}

bool CYVOSearchAdapter::QueryText(int id, const char* name, const char* operation, CYVOSearchEventParam& param,
                                  QString& text)
{
    const QString xml = CXmlSerializer::ToXml(&param);
    // As in QueryCount, but the answer is text, which is handed to the caller as received and not
    // parsed here.
    return CallGuarded<bool, const QString&, QString*>(kName, id, name, operation, false, xml, &text);
}

bool CYVOSearchAdapter::EventCount(int id, const char* name, const char* operation, const std::list<int>& channels,
                                   const std::vector<int>& types, const QDateTime& start, const QDateTime& end,
                                   int& count)
{
    // The types are the one addition to the common parameters. The ordinary and the VA count
    // differ just in the function that is called.
    CYVOSearchEventParam param = EventParam(channels, start, end);
    param.listEventTypes = types;
    return QueryCount(id, name, operation, param, count);
}

bool CYVOSearchAdapter::EventPage(int id, const char* name, const char* operation, const std::list<int>& channels,
                                  const std::vector<int>& types, const QDateTime& start, const QDateTime& end,
                                  int startIndex, int endIndex, QString& text)
{
    CYVOSearchEventParam param = EventParam(channels, start, end);
    param.listEventTypes = types;
    // Both bounds are passed on as given, without a check of their order or against a count.
    param.nStartIndex = startIndex;
    param.nEndIndex = endIndex;
    return QueryText(id, name, operation, param, text);
}

// The unnamed number is ignored here and in the three methods that follow; it does not reach the
// plug-in.
bool CYVOSearchAdapter::GetEventCount(const std::list<int>& channels, const std::vector<int>& types, int,
                                      const QDateTime& start, const QDateTime& end, int& count)
{
    return EventCount(FN_GET_EVENT_COUNT, "YVOSEARCH_GetEventCount", "GetEventCount", channels, types, start, end,
                      count);
}

bool CYVOSearchAdapter::GetEvents(const std::list<int>& channels, const std::vector<int>& types, int,
                                  const QDateTime& start, const QDateTime& end, int startIndex, int endIndex,
                                  QString& text)
{
    return EventPage(FN_GET_EVENTS, "YVOSEARCH_GetEvents", "GetEvents", channels, types, start, end, startIndex,
                     endIndex, text);
}

bool CYVOSearchAdapter::GetVAEventCount(const std::list<int>& channels, const std::vector<int>& types, int,
                                        const QDateTime& start, const QDateTime& end, int& count)
{
    return EventCount(FN_GET_VA_EVENT_COUNT, "YVOSEARCH_GetVAEventCount", "GetVAEventCount", channels, types,
                      start, end, count);
}

// Takes the same parameters as GetEvents, so a change in EventPage affects both kinds of listing.
bool CYVOSearchAdapter::GetVAEvents(const std::list<int>& channels, const std::vector<int>& types, int,
                                    const QDateTime& start, const QDateTime& end, int startIndex, int endIndex,
                                    QString& text)
{
    return EventPage(FN_GET_VA_EVENTS, "YVOSEARCH_GetVAEvents", "GetVAEvents", channels, types, start, end,
                     startIndex, endIndex, text);
}

bool CYVOSearchAdapter::GetPosEventCount(const std::list<int>& channels, const QDateTime& start,
                                         const QDateTime& end, const QString& filter, int maxLimits, int& count)
{
    // Filter and limit go into the count as well as the listing, so callers should give both the
    // same values for the count to match the pages.
    CYVOSearchEventParam param = PosParam(channels, start, end, filter, maxLimits);
    return QueryCount(FN_GET_POS_EVENT_COUNT, "YVOSEARCH_GetPosEventCount", "GetPosEventCount", param, count);
}

bool CYVOSearchAdapter::GetPosEvents(const std::list<int>& channels, const QDateTime& start, const QDateTime& end,
                                     int startIndex, int endIndex, const QString& filter, int maxLimits,
                                     QString& text)
{
    CYVOSearchEventParam param = PosParam(channels, start, end, filter, maxLimits);
    // The range is set here and not in PosParam, because the count query has no use for it.
    param.nStartIndex = startIndex;
    param.nEndIndex = endIndex;
    return QueryText(FN_GET_POS_EVENTS, "YVOSEARCH_GetPosEvents", "GetPosEvents", param, text);
}

bool CYVOSearchAdapter::requestThumbnail(int channel, const QDateTime& time, unsigned long long context, int value)
{
    // The plug-in gets the address of this local copy, which is valid only until the call returns.
    const QDateTime copy = time;
    return CallPlain<bool, int, const QDateTime*, unsigned long long, int>(
        FN_GET_THUMBNAIL, "YVOSEARCH_GetThumbnail", false, channel, &copy, context, value);
}

void CYVOSearchAdapter::SetViewLayout(int layout)
{
    // Passed straight on and not remembered here, unlike the stream type below.
    CallPlainVoid(FN_SET_VIEW_LAYOUT, "YVOSEARCH_SetViewLayout", layout);
}

void CYVOSearchAdapter::SetPlaybackStreamType(int type)
{
    // Kept as well as sent, because each later playback command carries it as its stream quality.
    // Without this line the next command would still name the earlier type.
    m_nStreamQuality = type;
    CallPlainVoid(FN_SET_STREAM_TYPE, "YVOSEARCH_SetStreamType", type);
}
