/*
 * Answers searches in the event, VA and POS logs of a scenario with complete reply packets. Each
 * search takes the same steps: read the time window and channel mask from the request, keep the
 * matching entries, sort them by instant, cut out the requested rows and write them as fixed-size
 * records. Event and VA searches share LogReply and differ only in the test for wanted entries,
 * while POS has its own request fields and record layout. Nothing is kept between requests, so
 * each page is searched afresh.
 */
#include "CRecorderLogSearch.h"

#include "CRecorderRecordInfo.h"
#include "CRecorderScenario.h"
#include "CRecorderWire.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

constexpr int kEventRecord = 96;
constexpr int kPosRecord = 304;
constexpr uint32_t kAllBits = 0xFFFFFFFF;
constexpr int kVATypesOffset = 76;
constexpr int kVATypes = 100;
constexpr uint32_t kPosCountKind = 1;

struct Window {
    QDateTime from;
    QDateTime to;
    uint32_t mask = 0;

    bool Holds(const CRecorderClock& clock, int channel, const QDateTime& time) const
    {
        // The comparison is in wall-clock time with both ends included, so a window from 02:00 to
        // 03:00 on the day the clocks go back finds entries of both passes. The channel is checked
        // before the shift because shifting a 32-bit value by 32 or more is undefined.
        const QDateTime wall = clock.Wall(time);
        return channel >= 0 && channel < 32 && (mask & (1u << channel)) && wall >= from && wall <= to;
    }
};

QDateTime Wall(uint32_t packed)
{
    const QDateTime local = CRecorderWire::UnpackTime(packed);
    // Labelled UTC like the result of CRecorderClock::Wall; otherwise the window test would
    // compare times of different zones.
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

Window WindowOf(const QByteArray& request)
{
    return {Wall(CRecorderWire::Get32(request, 28)), Wall(CRecorderWire::Get32(request, 32)),
            CRecorderWire::Get32(request, 20)};
}

// Rows first..last of the matching ones, inclusive; a count request (last all bits) at most kCountRows.
template <typename Entry>
QVector<Entry> Rows(const QVector<Entry>& matching, uint32_t first, uint32_t last)
{
    if (last == kAllBits)
        return matching.mid(0, CRecorderLogSearch::kCountRows);
    if (first >= uint32_t(matching.size()) || last < first)
        return {};
    // With 45 matches, rows 10 to 19 give 10 entries and rows 40 to 49 the remaining 5. The + 1
    // cannot overflow, as a last row of all bits was handled above.
    return matching.mid(int(first), int(std::min<uint32_t>(last - first + 1, uint32_t(matching.size()) - first)));
}

template <typename Entry>
void SortByTime(QVector<Entry>& entries)
{
    // Entries of the same instant keep their log order, so consecutive pages neither repeat nor
    // lose one. Sorting by instant also puts the first pass of a repeated hour before the second.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
}

QByteArray EventReply(uint32_t code, int total, const QVector<CRecorderScenario::LogEntry>& rows,
                      const CRecorderClock& clock, bool count)
{
    QByteArray reply = CRecorderWire::ControlPacket(code, 84 + kEventRecord * rows.size());
    // A count request gets the number of all matches here, which may exceed the rows that follow;
    // a page request gets the number of its rows.
    CRecorderWire::Put32(reply, 80, uint32_t(count ? total : rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const int at = 84 + kEventRecord * i;
        CRecorderWire::Put32(reply, at, uint32_t(rows.at(i).channel));
        CRecorderWire::Put32(reply, at + 4, rows.at(i).number);
        // The calendar fields have to be exactly 44 bytes long: replace would otherwise shift
        // every record behind this one.
        reply.replace(at + 8, 44, CRecorderRecordInfo::CalendarFields(clock.Wall(rows.at(i).time)));
    }
    return reply;
}

QByteArray LogReply(const CRecorderScenario& scenario, const QByteArray& request,
                    const std::function<bool(const CRecorderScenario::LogEntry&)>& wanted,
                    const QVector<CRecorderScenario::LogEntry>& log)
{
    const CRecorderClock clock = scenario.Clock();
    const Window window = WindowOf(request);
    QVector<CRecorderScenario::LogEntry> matching;
    for (const CRecorderScenario::LogEntry& entry : log) {
        if (window.Holds(clock, entry.channel, entry.time) && wanted(entry))
            matching.append(entry);
    }
    SortByTime(matching);
    const uint32_t first = CRecorderWire::Get32(request, 36);
    const uint32_t last = CRecorderWire::Get32(request, 40);
    return EventReply(CRecorderWire::Get32(request, 12), matching.size(), Rows(matching, first, last), clock,
                      last == kAllBits);
}

bool IsWordCharacter(char c)
{
    // The cast is needed because isalnum is undefined for negative values, which bytes above 127
    // have where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool Matches(const QByteArray& text, const QByteArray& keyword, bool caseSensitive, bool wholeWord)
{
    if (keyword.isEmpty())
        return true;
    const QByteArray hay = caseSensitive ? text : text.toLower();
    const QByteArray needle = caseSensitive ? keyword : keyword.toLower();
    // The search moves on by one byte after a hit that is not a whole word: "art" in "cart art" is
    // refused at 1, after the c, and accepted at 5.
    for (int at = hay.indexOf(needle); at >= 0; at = hay.indexOf(needle, at + 1)) {
        const int end = at + needle.size();
        if (!wholeWord || ((at == 0 || !IsWordCharacter(hay.at(at - 1))) && (end == hay.size() || !IsWordCharacter(hay.at(end)))))
            return true;
    }
    return false;
}

} // namespace

uint32_t CRecorderLogSearch::EventBit(uint32_t number)
{
    // Number 2 has bit 0, and 3 to 6 have bits 2 to 5, that is 4, 8, 16 and 32; bit 1 belongs to
    // no number. Other numbers yield 0 and match no mask.
    if (number == 2)
        return 1;
    return number >= 3 && number <= 6 ? 1u << (number - 1) : 0;
}

QByteArray CRecorderLogSearch::Events(const CRecorderScenario& scenario, const QByteArray& request)
{
    const uint32_t mask = CRecorderWire::Get32(request, 24);
    return LogReply(
        scenario, request, [mask](const CRecorderScenario::LogEntry& entry) { return (mask & EventBit(entry.number)) != 0; },
        scenario.events);
}

QByteArray CRecorderLogSearch::VAEvents(const CRecorderScenario& scenario, const QByteArray& request)
{
    // One byte per wanted type. The range check in the filter keeps a number such as 256 from
    // being cut down to type 0 by the cast.
    const QByteArray types = request.mid(kVATypesOffset, kVATypes);
    return LogReply(
        scenario, request,
        [&types](const CRecorderScenario::LogEntry& entry) { return entry.number <= 0xFF && types.contains(char(entry.number)); },
        scenario.vaEvents);
}

QByteArray CRecorderLogSearch::Pos(const CRecorderScenario& scenario, const QByteArray& request)
{
    const CRecorderClock clock = scenario.Clock();
    const Window window = WindowOf(request);
    const QByteArray body = request.mid(CRecorderWire::kHeader);
    const QByteArray keyword = body.left(256).left(int(qstrnlen(body.constData(), 256)));
    const bool caseSensitive = CRecorderWire::Get32(body, 256) != 0;
    const bool wholeWord = CRecorderWire::Get32(body, 260) != 0;
    const uint32_t kind = CRecorderWire::Get32(body, 264);
    const uint32_t first = CRecorderWire::Get32(body, 268);
    const uint32_t page = CRecorderWire::Get32(body, 276);
    QVector<CRecorderScenario::PosEntry> matching;
    for (const CRecorderScenario::PosEntry& entry : scenario.pos) {
        if (window.Holds(clock, entry.channel, entry.time) && Matches(entry.text, keyword, caseSensitive, wholeWord))
            matching.append(entry);
    }
    SortByTime(matching);
    const bool count = kind == kPosCountKind;
    // A count request takes its rows from the start and ignores the first row. Otherwise, of 25
    // matches, first row 20 and page size 10 give the last 5, and a first row of 25 gives none.
    const QVector<CRecorderScenario::PosEntry> rows =
        count ? matching.mid(0, int(std::min<uint32_t>(page, uint32_t(matching.size()))))
              : (first >= uint32_t(matching.size()) ? QVector<CRecorderScenario::PosEntry>()
                                                     : matching.mid(int(first), int(std::min<uint32_t>(page, uint32_t(matching.size()) - first))));
    QByteArray reply = CRecorderWire::ControlPacket(73, 80 + kPosRecord * rows.size());
    CRecorderWire::Put32(reply, 76, uint32_t(count ? matching.size() : rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const int at = 80 + kPosRecord * i;
        CRecorderWire::Put32(reply, at, uint32_t(rows.at(i).channel));
        // Cutting at 255 bytes leaves room for at least one zero, so the text in the record is
        // terminated.
        reply.replace(at + 4, 256, rows.at(i).text.left(255).leftJustified(256, '\0'));
        // The recorder keeps day and clock one below their values.
        const QDateTime wall = clock.Wall(rows.at(i).time);
        // The month is also one lower and the year counts from 1900: 27 October 2017 becomes 26, 9
        // and 117. A second, minute or hour of 0 wraps to 0xFFFFFFFF.
        const uint32_t fields[] = {uint32_t(wall.time().second() - 1), uint32_t(wall.time().minute() - 1),
                                   uint32_t(wall.time().hour() - 1),   uint32_t(wall.date().day() - 1),
                                   uint32_t(wall.date().month() - 1),  uint32_t(wall.date().year() - 1900)};
        for (int f = 0; f < 6; ++f)
            CRecorderWire::Put32(reply, at + 260 + 4 * f, fields[f]);
    }
    return reply;
}
