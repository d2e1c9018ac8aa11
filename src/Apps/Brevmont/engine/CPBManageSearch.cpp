// Searches, stored result lists and the code-to-text tables of CPBManage.
#include "CPBManage.h"

#include "CYVOManage.h"

#include <QDebug>
#include <QObject>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Appends and leaves what the target already holds. Source and target must be different vectors,
// since inserting a vector's own range into itself is undefined.
template <typename T>
void AppendCopies(const std::vector<T>& from, std::vector<T>& to)
{
    to.insert(to.end(), from.begin(), from.end());
}

// "Caustion"/"Warning"/"Normal" readings: the value scaled with its unit mark.
QString SensorValueText(const QString& value)
{
    if (value.isEmpty())
        return QString();
    const double number = value.toDouble();
    // The larger limit must be tested first, because a value above a million is also above a
    // thousand. Both limits are exclusive: 2500 becomes "2.5m", while exactly 1000 stays "1000u".
    if (number > 1000000.0)
        return QStringLiteral("%1-").arg(number / 1000000.0);
    if (number > 1000.0)
        return QStringLiteral("%1m").arg(number / 1000.0);
    return QStringLiteral("%1u").arg(number);
}

QString SensorText(int subType, const QString& value)
{
    switch (subType) {
    // The log text is passed on as it came, since it need not be a number; the three levels below
    // are scaled. An unlisted subtype gives an empty string.
    case 6: return QStringLiteral("Log: %1").arg(value);
    case 2: return QStringLiteral("Caustion: %1").arg(SensorValueText(value));
    case 3: return QStringLiteral("Warning: %1").arg(SensorValueText(value));
    case 4: return QStringLiteral("Normal: %1").arg(SensorValueText(value));
    default: return QString();
    }
}

// Pairs one frame code with its text. The last field decides whether the text goes through
// translation or is shown in English in every language.
struct FrameTypeText
{
    unsigned code;
    const char* text;
    bool translated;
};

// Holds code 0 and each single bit from 1 to 0x40000000. The lookup compares for equality, so a
// combination such as 3 matches neither "Video" nor "Audio" and ends as "Unknown Event". The order
// does not matter, but the array size must follow the number of entries: a surplus place would be
// zeroed, with a null text.
constexpr std::array<FrameTypeText, 32> kFrameTypeTexts{{
    {0, "Unknown", true},           {1, "Video", true},
    {2, "Audio", true},             {4, "Voice Recognition", true},
    {8, "Text", true},              {16, "PTZ", true},
    {32, "On Boot", false},         {64, "Alarm", true},
    {128, "Trigger", true},         {256, "Motion", true},
    {512, "Video Loss", true},      {1024, "Network Loss", false},
    {2048, "VA Motion", false},     {4096, "VA LineCount", false},
    {8192, "VA Exit", false},       {0x4000, "VA Disappear", false},
    {0x8000, "VA Absent", false},   {0x10000, "VA Tracking", false},
    {0x20000, "VA Cross", false},   {0x40000, "VA Abandon", false},
    {0x80000, "VA Removal", false}, {0x100000, "VA Enter", false},
    {0x200000, "VA Alarm", false},  {0x400000, "VA Zone", false},
    {0x800000, "VA Zone", false},   {0x1000000, "VA Rule", false},
    {0x2000000, "VA Scnchg", false}, {0x4000000, "VA Unfoc", false},
    {0x8000000, "VA Tampering", false}, {0x10000000, "VA Line", false},
    {0x20000000, "VA Area", false}, {0x40000000, "VA Color", false},
}};

// The position is the event type's number, so entries must not be sorted or inserted in the
// middle. Type 1 gives 0x100, the code listed as "Motion" in the frame table.
constexpr std::array<unsigned, 30> kEventTypeBits{
    0x40,      0x100,     0x20,       0x80,       0x200,      0x400,     0x800,     0x10000,
    0x20000,   0x40000,   0x80000,    0x100000,   0x800000,   0x10,      0x400000,  0x1000000,
    0x2000000, 0x4000000, 0x200000,   0x8,        0x8000000,  0x10000000, 0x20000000, 0x40000000,
    0x80000000, 0x1000,   0x2000,     0x4000,     0x8000,     0x4};

// Found by position as well, and not reversible: positions 1 and 6 both read "Motion".
constexpr std::array<const char*, 30> kEventTypeNames{
    "Alarm",        "Motion",      "Video Loss",   "Pin-Interest", "Panic",      "Unknown",
    "Motion",       "Tracking",    "Line Detect",  "Field Detect", "Absent",     "Removal",
    "Loitering",    "Scene Change", "Unfocus",     "Windy",        "Line Count", "Presense",
    "Exit",         "Appear",      "Disappear",    "Stopped",      "Dwell",      "Tamper",
    "Dir.Filter",   "Speed Filter", "Tailgating",  "Voice Recognition", "Human Detect", "Intrusion"};

} // namespace

bool CPBManage::GetReqEventCnt(const QDateTime& from, const QDateTime& to, std::vector<int>& types, int option)
{
    // The null pointer stands for a call without a device list; the session receives it unchanged.
    return GetReqEventCnt(nullptr, from, to, types, option);
}

bool CPBManage::GetReqEventCnt(std::vector<QString>* devices, const QDateTime& from, const QDateTime& to,
                               std::vector<int>& types, int option)
{
    qDebug("[CPBManage::GetReqEventCnt] INFO - count of %d types", int(types.size()));
    // The session gets the address of the stored count, which GetResEventCnt reads. Without a
    // session the && stops early, and the earlier count stays.
    return m_pSession && m_pSession->GetEventCount(devices, from, to, types, option, &m_nEventCount);
}

bool CPBManage::GetReqEventSearch(const QDateTime& from, const QDateTime& to, int first, int last,
                                  std::vector<int>& types, int option)
{
    return GetReqEventSearch(nullptr, from, to, first, last, types, option);
}

bool CPBManage::GetReqEventSearch(std::vector<QString>* devices, const QDateTime& from, const QDateTime& to,
                                  int first, int last, std::vector<int>& types, int option)
{
    qDebug("[CPBManage::GetReqEventSearch] INFO - positions %d to %d", first, last);
    if (!m_pSession)
        return false;
    // Clearing comes after the session test, so a call without a session keeps the previous
    // results. With one, the old items are gone even if the search then fails.
    m_vecEvents.clear();
    return m_pSession->GetEvents(devices, from, to, first, last, types, option, &m_vecEvents);
}

bool CPBManage::GetReqVAEventCnt(std::vector<QString>* devices, const QDateTime& from, const QDateTime& to,
                                 std::vector<int>& types, int option)
{
    qDebug("[CPBManage::GetReqVAEventCnt] INFO - count of %d types", int(types.size()));
    return m_pSession && m_pSession->GetVAEventCount(devices, from, to, types, option, &m_nVAEventCount);
}

bool CPBManage::GetReqVAEventSearch(std::vector<QString>* devices, const QDateTime& from, const QDateTime& to,
                                    int first, int last, std::vector<int>& types, int option)
{
    qDebug("[CPBManage::GetReqVAEventSearch] INFO - positions %d to %d", first, last);
    if (!m_pSession)
        return false;
    // Regular and VA events have separate lists, so a search of one kind leaves the results of the
    // other in place.
    m_vecVAEvents.clear();
    return m_pSession->GetVAEvents(devices, from, to, first, last, types, option, &m_vecVAEvents);
}

void CPBManage::GetEventList(std::vector<_EventItem>& out) const
{
    AppendCopies(m_vecEvents, out);
}

void CPBManage::GetVAEventList(std::vector<_EventItem>& out) const
{
    AppendCopies(m_vecVAEvents, out);
}

int CPBManage::GetReqTextInCnt(QDateTime from, QDateTime to, std::vector<_TEXTIN_FILTER_ITEM>* filters, int option)
{
    qDebug("[CPBManage::GetReqTextInCnt] INFO - count, pages of %d", option);
    return m_pSession ? m_pSession->GetTextInCount(nullptr, from, to, filters, option) : -1;
}

bool CPBManage::GetReqTextInSearch(int page, QDateTime from, QDateTime to, std::vector<_TEXTIN_FILTER_ITEM>* filters,
                                   std::vector<_EventItem>* out, int option)
{
    qDebug("[CPBManage::GetReqTextInSearch] INFO - page %d of %d", page, option);
    // Results go straight into the caller's vector; nothing is stored here, so GetEventList does
    // not show them.
    return m_pSession && m_pSession->GetTextInDatas(nullptr, page, from, to, filters, out, option);
}

bool CPBManage::GetReqTextInDetail(_EventItem item, std::vector<QString>* lines)
{
    return m_pSession && m_pSession->GetTextInDetailDatas(item, lines);
}

bool CPBManage::GetOverlapIDs(const QDateTime& time, std::vector<int>* ids)
{
    return m_pSession && m_pSession->GetOverlapIDs(time, ids);
}

void CPBManage::GetFrameSourceList(std::vector<_FRAME_SOURCE>& out) const
{
    AppendCopies(m_vecFrameSources, out);
}

void CPBManage::GetFavoritePBList(std::vector<FavoriteItem>& out) const
{
    AppendCopies(m_vecFavorites, out);
}

void CPBManage::GetFavoriteAssignments(std::vector<TileAssignment>& out) const
{
    AppendCopies(m_vecAssignments, out);
}

int CPBManage::GetFrameID(QString a, QString b) const
{
    // Searches in list order, and the first source with both names equal wins. The comparison is
    // exact and case-sensitive.
    const auto found = std::find_if(m_vecFrameSources.begin(), m_vecFrameSources.end(),
                                    [&](const _FRAME_SOURCE& source) {
                                        return source.strName1 == a && source.strName2 == b;
                                    });
    return found == m_vecFrameSources.end() ? -1 : found->nID;
}

QString CPBManage::MatchingFrameType(COMMONDEFINE::_FRAME_TYPE code, int subType, QString value)
{
    // The sensor code is handled before the table because its text depends on the subtype and the
    // reading; for other codes both are ignored.
    if (unsigned(code) == COMMONDEFINE::FRAME_TYPE_SENSOR)
        return SensorText(subType, value);
    for (const FrameTypeText& entry : kFrameTypeTexts) {
        if (entry.code == unsigned(code))
            return entry.translated ? QObject::tr(entry.text) : QString::fromLatin1(entry.text);
    }
    return QObject::tr("Unknown Event");
}

// Takes a position in the name table, not a frame code: 2 gives "Video Loss" here, but "Audio" in
// MatchingFrameType.
QString CPBManage::MatchingFrameTypeToString(int type, int, QString)
{
    // The negative test has to come before the cast to size_t below, which would turn -1 into a
    // huge index.
    if (type < 0 || type >= int(kEventTypeNames.size()))
        return QObject::tr("Unknown");
    return QObject::tr(kEventTypeNames[size_t(type)]);
}

// Returns 0 for a type outside the table; no entry is 0, so that value is unambiguous. Type 24
// maps to 0x80000000, which is negative as an int, so compare the result with 0 and do not test
// for a positive number.
int CPBManage::MatchingEventType(EVENTTYPE type)
{
    if (int(type) < 0 || int(type) >= int(kEventTypeBits.size()))
        return 0;
    return int(kEventTypeBits[size_t(type)]);
}
