// Event, VA and POS searches and thumbnails of the search object.
#include "CYVOSearch.h"

#include "BryEventTypeMaps.h"
#include "CBrySearchCmdManager.h"
#include "CBrySearchResultText.h"
#include "CBrySearchUIThread.h"
#include "CXmlSerializer.h"
#include "CYVOSearchEventParam.h"

#include <QDebug>
#include <QStringList>

namespace {

// The request's event type indexes, in the device engine's order.
constexpr int kEventTypes[] = {6, 2, 3, 13, 14};
constexpr int kEventTypeCount = int(sizeof(kEventTypes) / sizeof(kEventTypes[0]));
// Request indexes 6 to 27 stand for VA types 16 to 37: the offset 10 is added on the way out and
// taken off again when the results are written.
constexpr int kFirstVAIndex = 6;
constexpr int kLastVAIndex = 27;
constexpr int kVAIndexOffset = 10;

// Takes a plain int because SearchKind is private to CYVOSearch. The literals 0 and 1 therefore
// have to follow the order of that enum: event, VA, POS.
CBrySearchStore::Kind StoreOf(int kind)
{
    return kind == 0 ? CBrySearchStore::kEvents : kind == 1 ? CBrySearchStore::kVA : CBrySearchStore::kPos;
}

// The request index of an event type, or the type itself when it has none.
uint32_t EventIndex(uint32_t type)
{
    // The reverse of the table lookup in RequestTypes: type 13 sits in fourth place and gives 3,
    // while type 7 is not in the table and comes back as 7.
    for (int index = 0; index < kEventTypeCount; ++index) {
        if (uint32_t(kEventTypes[index]) == type)
            return uint32_t(index);
    }
    return type;
}

} // namespace

// Indexes outside the range of the search are dropped without an error, so the result can be
// shorter than the request or empty. For an event search {0, 3, 9} becomes {6, 13}; for a VA
// search {5, 6, 27} becomes {16, 37}. A POS search gets an empty list.
std::vector<int> CYVOSearch::RequestTypes(SearchKind kind, const std::vector<int>& indexes) const
{
    std::vector<int> types;
    for (const int index : indexes) {
        if (kind == kEventSearch && index >= 0 && index < kEventTypeCount)
            types.push_back(kEventTypes[index]);
        else if (kind == kVASearch && index >= kFirstVAIndex && index <= kLastVAIndex)
            types.push_back(index + kVAIndexOffset);
    }
    return types;
}

// Steps shared by the six searches: false when not connected or unparsable; offered
// is false when the recorder does not announce the search.
bool CYVOSearch::SearchStart(SearchKind kind, const QString& request, CYVOSearchEventParam& param, bool& offered)
{
    offered = false;
    if (!IsConnected())
        return false;
    const CBrySearchCapabilities capabilities = m_connection->Capabilities();
    offered = kind == kPosSearch ? capabilities.posSearch : capabilities.eventSearch;
    // Returns true before the request is parsed, so param still has its defaults here. Callers
    // have to test offered before they use param.
    if (!offered)
        return true;
    return CXmlSerializer::FromXml(request, &param);
}

// A search the recorder does not offer is a success with count -1, which keeps it apart from a
// real count of 0 and from a failure, where the result is false.
bool CYVOSearch::Count(SearchKind kind, const QString& request, int& count)
{
    CYVOSearchEventParam param;
    bool offered = false;
    if (!SearchStart(kind, request, param, offered))
        return false;
    if (!offered) {
        count = -1;
        return true;
    }
    // Empty for a POS search, which passes its filter text and limit instead of types.
    const std::vector<int> types = RequestTypes(kind, param.listEventTypes);
    switch (kind) {
    case kEventSearch:
        return m_worker->GetEventCount(param.listChannels, types, param.dtStartTime, param.dtEndTime, count,
                                       param.nOverlapID);
    case kVASearch:
        return m_worker->GetVAEventCount(param.listChannels, types, param.dtStartTime, param.dtEndTime, count,
                                         param.nOverlapID);
    case kPosSearch:
        return m_worker->GetPosEventCount(param.listChannels, param.dtStartTime, param.dtEndTime, param.nOverlapID,
                                          param.strFilter, param.nMaxLimits, count);
    }
    return false;
}

// Unlike Count, a search that is not offered fails here. The worker call has to come first, since
// Lines then reads the records from the connection's store; on failure out stays as it was.
bool CYVOSearch::Page(SearchKind kind, const QString& request, QString& out)
{
    CYVOSearchEventParam param;
    bool offered = false;
    if (!SearchStart(kind, request, param, offered) || !offered)
        return false;
    const std::vector<int> types = RequestTypes(kind, param.listEventTypes);
    bool received = false;
    switch (kind) {
    case kEventSearch:
        received = m_worker->GetEvents(param.listChannels, types, param.nStartIndex, param.nEndIndex,
                                       param.dtStartTime, param.dtEndTime, param.nOverlapID);
        break;
    case kVASearch:
        received = m_worker->GetVAEvents(param.listChannels, types, param.nStartIndex, param.nEndIndex,
                                         param.dtStartTime, param.dtEndTime, param.nOverlapID);
        break;
    case kPosSearch:
        // The POS page is bounded by its start index and nMaxLimits; nEndIndex is not used.
        received = m_worker->GetPosEvents(param.listChannels, param.nStartIndex, param.dtStartTime, param.dtEndTime,
                                          param.nOverlapID, param.strFilter, param.nMaxLimits);
        break;
    }
    if (!received)
        return false;
    // Appended, not assigned: text the caller already has in out stays in front, with no separator
    // added.
    out += Lines(kind);
    return true;
}

// Turns the stored records of one kind into comma-separated lines. There can be fewer lines than
// records, because VA records of unknown type and POS records without a valid time are left out.
// An empty store gives an empty string, which Page still reports as success.
QString CYVOSearch::Lines(SearchKind kind) const
{
    const CBrySearchStore store = m_connection->Store(StoreOf(kind));
    QStringList lines;
    for (uint32_t i = 0; i < store.Count(); ++i) {
        const uint8_t* record = store.Record(i);
        if (kind == kEventSearch) {
            lines << CBrySearchResultText::EventLine(
                record, EventIndex(Bry2ArdovaEventType(CBrySearchResultText::Number(record))));
        } else if (kind == kVASearch) {
            const uint32_t type = Bry2ArdovaVAEventType(CBrySearchResultText::Number(record));
            // Only types 16 to 37 have a request index; type 16 is written as 6 and type 37 as 27.
            // Others are skipped, which also keeps the unsigned subtraction from wrapping below
            // zero.
            if (type >= uint32_t(kFirstVAIndex + kVAIndexOffset) && type <= uint32_t(kLastVAIndex + kVAIndexOffset))
                lines << CBrySearchResultText::EventLine(record, type - kVAIndexOffset);
        } else {
            QString line;
            if (CBrySearchResultText::PosLine(record, line))
                lines << line;
            else
                qDebug("[CYVOSearch::Lines] ERROR - POS record %u of channel %u has no valid date and time; dropped",
                       i, CBrySearchResultText::Channel(record));
        }
    }
    return lines.join(QLatin1Char(','));
}

bool CYVOSearch::GetEventCount(const QString& request, int& count)
{
    return Count(kEventSearch, request, count);
}

bool CYVOSearch::GetEvents(const QString& request, QString& out)
{
    return Page(kEventSearch, request, out);
}

bool CYVOSearch::GetVAEventCount(const QString& request, int& count)
{
    return Count(kVASearch, request, count);
}

bool CYVOSearch::GetVAEvents(const QString& request, QString& out)
{
    return Page(kVASearch, request, out);
}

bool CYVOSearch::GetPosEventCount(const QString& request, int& count)
{
    return Count(kPosSearch, request, count);
}

bool CYVOSearch::GetPosEvents(const QString& request, QString& out)
{
    return Page(kPosSearch, request, out);
}

// The result only tells how the worker's request went. Pictures reach the listeners separately,
// through OnPlaybackStream and DeliverVideo, marked as thumbnails.
bool CYVOSearch::GetThumbnail(int channel, const QDateTime& time, unsigned long long key, int value)
{
    return m_worker->GetThumbnail(channel, _DATETIME_PARAM::From(time), key, value);
}
