/*
 * Checks the XML text that parameter objects write and what they take from text they read. The
 * functions at the top build filled objects and expected lines, and the data slots combine them
 * into rows of shared ISerializable pointers. The parameter classes under test offer no comparison
 * here, so most checks write an object with CXmlSerializer::ToXml and compare strings, often
 * before and after a FromXml. The later slots look at single members, where the rules for missing,
 * repeated, oversized or misplaced elements show.
 */
#include "CXmlSerializer.h"
#include "CYVOChannelStatus.h"
#include "CYVOChannelStatusParam.h"
#include "CYVODecoderFilterParam.h"
#include "CYVOExportCalcSizeParam.h"
#include "CYVOExportConnParam.h"
#include "CYVOExportInfoParam.h"
#include "CYVOExportStreamParam.h"
#include "CYVOLiveConnParam.h"
#include "CYVOLiveRelayParam.h"
#include "CYVOLiveStreamParam.h"
#include "CYVOSearchConnParam.h"
#include "CYVOSearchEventParam.h"
#include "CYVOSearchOverlappedInfoParam.h"
#include "CYVOSearchPlaybackParam.h"
#include "CYVOSearchRecStatusParam.h"
#include "CYVOSetupConnParam.h"
#include "YVOFilterRecord.h"

#include <QtTest>

#include <memory>

using Object = std::shared_ptr<ISerializable>;
// Lets the pointer type be a test data column. It must stand at global scope and before the first
// use in addColumn. Rows wrap their pointers in Object(...) because a column takes exactly its
// declared type, not a pointer to a derived class.
Q_DECLARE_METATYPE(Object)

namespace {

// The last Sunday of March 2026, when clocks in the EU go forward at 01:00 UTC. Both times carry
// Qt::UTC, so their millisecond counts don't depend on the zone of the machine; 2:45 on that day
// doesn't exist as local time in Central Europe.
const QDateTime kSpringUtc(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC);         // 1774747800000 ms
const QDateTime kSpringLaterUtc(QDate(2026, 3, 29), QTime(2, 45, 30, 500), Qt::UTC);  // 1774752330500 ms

// The serializer's document: the declaration line, then each line ended by CR LF.
QString Doc(const QStringList& lines)
{
    // join puts CR LF only between lines, so the last one is added here. An empty list would still
    // yield one extra CR LF, so Doc doesn't fit an object that writes the declaration alone.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n") + lines.join("\r\n") + "\r\n";
}

// The lines of one integer list at the leaf depth of a document.
QStringList ListLines(const QString& list, const QString& item, const QStringList& values)
{
    // Three lines for each value between the two list tags: {"0", "3"} gives 8 lines. An empty
    // list would still give both tags, while the serializer leaves the whole element out, so rows
    // with empty lists don't call this.
    QStringList lines{"\t<" + list + ">"};
    for (const QString& value : values)
        lines << "\t\t<" + item + ">" << "\t\t\t<Value>" + value + "</Value>" << "\t\t</" + item + ">";
    lines << "\t</" + list + ">";
    return lines;
}

template <typename T>
std::shared_ptr<T> Make()
{
    return std::make_shared<T>();
}

std::shared_ptr<CYVOLiveConnParam> PartExampleConnection()
{
    // Web port and PTZ type aren't arguments of Initialize and are set afterwards.
    auto param = Make<CYVOLiveConnParam>();
    param->Initialize("192.0.2.10", 8000, "operator", "", true, "", 10000);
    param->nWebPort = 80;
    param->strPtzType = "PTZ M_PTZ";
    return param;
}

std::shared_ptr<CYVOExportCalcSizeParam> ExportSizeRequest()
{
    auto param = Make<CYVOExportCalcSizeParam>();
    param->dtStartTime = kSpringUtc;
    param->dtEndTime = kSpringLaterUtc;
    param->listChannels = {0, 3};
    return param;
}

// Gives one item a number and the other a text that needs escaping, and fills both lists of the
// reply.
std::shared_ptr<CYVOChannelStatusParam> StatusReply()
{
    auto param = Make<CYVOChannelStatusParam>();
    param->nChannelType = 1;
    param->nMaxChannel = 16;
    param->nStatusType = 2;
    param->listReqChannels = {1, 2};
    CYVOChannelStatus status;
    status.nChannel = 1;
    status.nStatusType = 2;
    // The number is kept as text: it is written as -7 in the same Value element that holds free
    // text for the second item.
    status.SetValue(-7);
    // push_back stores a copy, so status can be changed and added again. The second item keeps
    // status type 2 from the first.
    param->listStatusItems.push_back(status);
    status.nChannel = 2;
    status.strValue = "on & off";
    param->listStatusItems.push_back(status);
    return param;
}

std::shared_ptr<CYVODecoderFilterParam> TwoFilters()
{
    auto param = Make<CYVODecoderFilterParam>();
    // Both filters are gone when this function returns, so the result depends on AddFilter making
    // its own records and not keeping the pointers.
    const _YVOFILTERDEINTERLACE deinterlace(true);
    const _YVOFILTERPERIWALL periWall(false);
    param->AddFilter(&deinterlace);
    param->AddFilter(&periWall);
    return param;
}

std::shared_ptr<CYVOSearchEventParam> EventSearch()
{
    auto param = Make<CYVOSearchEventParam>();
    param->dtStartTime = kSpringUtc;
    param->dtEndTime = kSpringLaterUtc;
    // Holds all five characters with a predefined XML entity. The expected text escapes four of
    // them and leaves the apostrophe as it is.
    param->strFilter = "a&b \"c\" <d> 'e'";
    param->listEventTypes = {4, 7};
    return param;
}

std::shared_ptr<CYVOSearchPlaybackParam> PlaybackAt(const QDateTime& time)
{
    auto param = Make<CYVOSearchPlaybackParam>();
    param->nPlaybackType = 3;
    // 1.5 has an exact float value, so its text is short and reads back to the same number.
    param->fSpeed = 1.5f;
    param->dtPlaybackTime = time;
    return param;
}

std::shared_ptr<CYVOSearchOverlappedInfoParam> Overlapped()
{
    auto param = Make<CYVOSearchOverlappedInfoParam>();
    param->dtPlaybackTime = kSpringUtc;
    // 255 is the largest value of the quint8 list, so both ends of a narrow type are near: a
    // signed reading would turn it into -1.
    param->listOverlappedIDs = {1, 255};
    return param;
}

std::shared_ptr<CYVOSearchRecStatusParam> RecStatus(const QDateTime& time)
{
    auto param = Make<CYVOSearchRecStatusParam>();
    param->nChannel = 5;
    param->nStatusUnit = 1;
    param->dtRequestTime = time;
    // The limits of the quint16 list; 65535 must not come back as -1.
    param->listStatus = {0, 65535};
    return param;
}

// Must match StatusReply line by line. Rows for writing and for reading missing keys share it, the
// latter to show that the items survive.
const QStringList kStatusItemLines{
    "\t<StatusItems>",      "\t\t<StatusItem>", "\t\t\t<Channel>1</Channel>", "\t\t\t<StatusType>2</StatusType>",
    "\t\t\t<Value>-7</Value>", "\t\t</StatusItem>", "\t\t<StatusItem>",         "\t\t\t<Channel>2</Channel>",
    "\t\t\t<StatusType>2</StatusType>", "\t\t\t<Value>on &amp; off</Value>", "\t\t</StatusItem>",
    "\t</StatusItems>"};

// Opens the document but doesn't close it: TimePartLines has to follow, as it ends with the
// closing root tag. The flags are the constructed defaults, since PlaybackAt sets only type, speed
// and time.
const QStringList kPlaybackKeyLines{
    "<SearchPlayback>", "\t<PlaybackType>3</PlaybackType>", "\t<Speed>1.5</Speed>", "\t<UseTime>true</UseTime>",
    "\t<IsStop>true</IsStop>", "\t<IsResume>false</IsResume>", "\t<OverlapID>-1</OverlapID>",
    "\t<StreamQuality>0</StreamQuality>"};

// The PlaybackTime element of a playback command and the end of its document.
QStringList TimePartLines(const QStringList& values)
{
    static const QStringList kParts{"Year", "Month", "Day", "Hour", "Minute", "Second", "MSecond"};
    QStringList lines{"\t<PlaybackTime>"};
    // Values go by position, from year to millisecond. A list that is too short gives empty
    // elements and no error, because value(i) returns an empty string past the end.
    for (int i = 0; i < kParts.size(); ++i)
        lines << "\t\t<" + kParts[i] + ">" + values.value(i) + "</" + kParts[i] + ">";
    return lines << "\t</PlaybackTime>" << "</SearchPlayback>";
}

// The constructed state, with channel -1 and protocol TCP. Reading a document without these keys
// gives 0 and an empty protocol, so it can't serve as the expected text there.
const QString kSearchStreamDefaults = Doc({"<StreamInfo>", "\t<StreamDataType>0</StreamDataType>",
                                           "\t<Channel>-1</Channel>", "\t<PlaybackTime>0</PlaybackTime>",
                                           "\t<Protocol>TCP</Protocol>", "</StreamInfo>"});

// The lines between the root tags. Constructed values and read defaults agree for this class, the
// wait time of 10000 included, so writing and reading rows can share them.
const QStringList kSearchConnDefaults{
    "\t<Address></Address>",          "\t<Port>0</Port>",       "\t<StreamPort>0</StreamPort>",
    "\t<SearchPort>0</SearchPort>",   "\t<User></User>",        "\t<Password></Password>",
    "\t<IsAsync>false</IsAsync>",     "\t<ModelParam></ModelParam>",
    "\t<AsyncWaitTime>10000</AsyncWaitTime>", "\t<StreamUri></StreamUri>", "\t<OemCode>0</OemCode>",
    "\t<Stream1>false</Stream1>"};

// The last two parameters exist because constructed and read defaults differ: a new object writes
// true and -1, one read without these keys writes false and 0.
QStringList ExportKeys(const QString& start, const QString& end, const QString& includeViewer,
                       const QString& overlapId)
{
    return {"\t<Method>0</Method>",           "\t<StartTime>" + start + "</StartTime>",
            "\t<EndTime>" + end + "</EndTime>", "\t<OverlappedID>0</OverlappedID>",
            "\t<Password></Password>",        "\t<FilePath></FilePath>",
            "\t<IncludeViewer>" + includeViewer + "</IncludeViewer>",
            "\t<OverlapID>" + overlapId + "</OverlapID>", "\t<Stream1>false</Stream1>"};
}

} // namespace

// Qt Test calls a slot once for each row that the slot with the same name plus _data has added.
// Every row builds fresh objects, so no row depends on what another has read.
class tst_ParamObjects : public QObject
{
    Q_OBJECT

private slots:
    void writesGoldenText_data();
    void writesGoldenText();
    void readsBackWhatItWrote_data();
    void readsBackWhatItWrote();
    void readsDefaultsForMissingKeys_data();
    void readsDefaultsForMissingKeys();
    void readsKeyTexts();
    void missingOrEarlyRangeTimesReadAsNow();
    void keepsTextExactThroughEscaping();
    void otherRootReadsNothing_data();
    void otherRootReadsNothing();
    void malformedTextLeavesObjectUntouched();
    void listsKeepTheirContentWhenAbsent();
    void listElementsReadLastOneWinsAndKeepWidth();
    void secondStatusReplyReplacesItems();
    void strayItemsDoNotStopReading();
    void filtersReadOneRecordPerKnownItem();
    void addFilterUpdatesOrAppendsKnownCodes();
    void playbackTimePartsReadBack();
    void exportCopiesTakeTheirOwnMembers();
};

// The expected text fixes element names, order, indentation and line ends. Changing a key's place
// in a serializer breaks a row here even if reading would still work.
void tst_ParamObjects::writesGoldenText_data()
{
    QTest::addColumn<Object>("object");
    QTest::addColumn<QString>("expected");

    QTest::newRow("live connection example")
        << Object(PartExampleConnection())
        << Doc({"<ConnectionInfo>", "\t<Address>192.0.2.10</Address>", "\t<Port>8000</Port>",
                "\t<Webport>80</Webport>", "\t<User>operator</User>", "\t<Password></Password>",
                "\t<IsAsync>true</IsAsync>", "\t<ModelParam></ModelParam>",
                "\t<AsyncWaitTime>10000</AsyncWaitTime>", "\t<Protocol>TCP</Protocol>",
                "\t<PtzType>PTZ M_PTZ</PtzType>", "\t<OemCode>0</OemCode>", "</ConnectionInfo>"});
    QTest::newRow("export size request")
        << Object(ExportSizeRequest())
        << Doc(QStringList{"<ExportCalcSize>"} + ExportKeys("1774747800000", "1774752330500", "true", "-1")
               + ListLines("Channels", "Channel", {"0", "3"}) + QStringList{"</ExportCalcSize>"});
    // A null range time is written as 0, which the reader takes for a missing time and replaces
    // with the current one.
    QTest::newRow("export info, null times")
        << Object(Make<CYVOExportInfoParam>())
        << Doc(QStringList{"<ExportInfo>"} + ExportKeys("0", "0", "true", "-1") + QStringList{"</ExportInfo>"});
    QTest::newRow("search connection")
        << Object(Make<CYVOSearchConnParam>())
        << Doc(QStringList{"<ConnectionInfo>"} + kSearchConnDefaults + QStringList{"</ConnectionInfo>"});
    // Shares its text with the search connection: same root, same keys, same defaults.
    QTest::newRow("export connection")
        << Object(Make<CYVOExportConnParam>())
        << Doc(QStringList{"<ConnectionInfo>"} + kSearchConnDefaults + QStringList{"</ConnectionInfo>"});
    QTest::newRow("setup connection")
        << Object(Make<CYVOSetupConnParam>())
        << Doc({"<ConnectionInfo>", "\t<Address></Address>", "\t<Port>0</Port>", "\t<User></User>",
                "\t<Password></Password>", "\t<IsAsync>false</IsAsync>", "\t<ModelParam></ModelParam>",
                "\t<AsyncWaitTime>10000</AsyncWaitTime>", "\t<OemCode>0</OemCode>", "</ConnectionInfo>"});
    QTest::newRow("live stream")
        << Object(Make<CYVOLiveStreamParam>())
        << Doc({"<StreamInfo>", "\t<StreamDataType>0</StreamDataType>", "\t<Channel>-1</Channel>",
                "\t<Protocol>TCP</Protocol>", "\t<Port>554</Port>", "\t<URL1>/1/stream1</URL1>",
                "\t<URL2>/1/stream3</URL2>", "</StreamInfo>"});
    QTest::newRow("search stream")
        << Object(Make<CYVOSearchStreamParam>())
        << kSearchStreamDefaults;
    QTest::newRow("export stream")
        << Object(Make<CYVOExportStreamParam>())
        << kSearchStreamDefaults;
    auto relay = Make<CYVOLiveRelayParam>();
    relay->nChannel = 2;
    relay->nRelay = 1;
    relay->bOn = true;
    QTest::newRow("relay")
        << Object(relay)
        << Doc({"<LiveRelayParam>", "\t<Channel>2</Channel>", "\t<Relay>1</Relay>", "\t<On>true</On>",
                "</LiveRelayParam>"});
    QTest::newRow("status reply with both lists")
        << Object(StatusReply())
        << Doc(QStringList{"<ChannelStatusParam>", "\t<ChannelType>1</ChannelType>",
                           "\t<MaxChannel>16</MaxChannel>", "\t<StatusType>2</StatusType>"}
               + ListLines("ReqChannels", "Channel", {"1", "2"})
               + kStatusItemLines + QStringList{"</ChannelStatusParam>"});
    // Empty lists leave no element at all, not an empty pair of tags. A new request asks for one
    // channel at most, unlike the 0 a missing key gives.
    QTest::newRow("status request, empty lists")
        << Object(Make<CYVOChannelStatusParam>())
        << Doc({"<ChannelStatusParam>", "\t<ChannelType>0</ChannelType>", "\t<MaxChannel>1</MaxChannel>",
                "\t<StatusType>0</StatusType>", "</ChannelStatusParam>"});
    // The type is written as a plain decimal code: 536870912 is 0x20000000, a single bit.
    QTest::newRow("decoder filters")
        << Object(TwoFilters())
        << Doc({"<FilterItems>", "\t<FilterItem>", "\t\t<Type>1</Type>", "\t\t<Enable>true</Enable>",
                "\t</FilterItem>", "\t<FilterItem>", "\t\t<Type>536870912</Type>",
                "\t\t<Enable>false</Enable>", "\t</FilterItem>", "</FilterItems>"});
    // The channel list is empty here and so leaves no trace between the keys and the event types.
    QTest::newRow("event search, event types follow the keys")
        << Object(EventSearch())
        << Doc(QStringList{"<EventInfo>", "\t<StartTime>1774747800000</StartTime>",
                           "\t<EndTime>1774752330500</EndTime>", "\t<OverlappedID>0</OverlappedID>",
                           "\t<StartIndex>0</StartIndex>", "\t<EndIndex>0</EndIndex>",
                           "\t<OverlapID>-1</OverlapID>",
                           "\t<Filter>a&amp;b &quot;c&quot; &lt;d&gt; 'e'</Filter>",
                           "\t<MaxLimits>30</MaxLimits>"}
               + ListLines("EventTypes", "EventType", {"4", "7"}) + QStringList{"</EventInfo>"});
    // QDate and QTime report an invalid value differently: a null date has 0 for year, month and
    // day, a null time has -1 for its parts.
    QTest::newRow("playback, null time")
        << Object(PlaybackAt(QDateTime()))
        << Doc(kPlaybackKeyLines
               + TimePartLines({"0", "0", "0", "-1", "-1", "-1", "-1"}));
    // The parts are those of the QDateTime as it stands. A UTC time of 2:45:30.500 is written as
    // such and not first converted to local time, so the text is the same in every zone.
    QTest::newRow("playback, time in its own zone")
        << Object(PlaybackAt(kSpringLaterUtc))
        << Doc(kPlaybackKeyLines
               + TimePartLines({"2026", "3", "29", "2", "45", "30", "500"}));
    // Unlike the playback command, this object writes its time as one millisecond count.
    QTest::newRow("overlapped info")
        << Object(Overlapped())
        << Doc(QStringList{"<OverlappedInfo>", "\t<PlaybackTime>1774747800000</PlaybackTime>",
                           "\t<Dst>true</Dst>"}
               + ListLines("OverlappedIDs", "OverlappedID", {"1", "255"}) + QStringList{"</OverlappedInfo>"});
    QTest::newRow("overlapped question, no list element")
        << Object(Make<CYVOSearchOverlappedInfoParam>())
        << Doc({"<OverlappedInfo>", "\t<PlaybackTime>0</PlaybackTime>", "\t<Dst>true</Dst>",
                "</OverlappedInfo>"});
    // A null request time doesn't give 0 but 4294967295, which is -1 as an unsigned 32-bit number.
    QTest::newRow("record status, null request time")
        << Object(RecStatus(QDateTime()))
        << Doc(QStringList{"<RecordStatus>", "\t<Channel>5</Channel>", "\t<StatusUnit>1</StatusUnit>",
                           "\t<RequestTime>4294967295</RequestTime>", "\t<OverlapID>-1</OverlapID>",
                           "\t<Read>false</Read>", "\t<Range>0</Range>"}
               + ListLines("Status", "Item", {"0", "65535"}) + QStringList{"</RecordStatus>"});
    // This key counts seconds, not milliseconds: 1774747800000 / 1000 = 1774747800.
    QTest::newRow("record status, seconds")
        << Object(RecStatus(kSpringUtc))
        << Doc(QStringList{"<RecordStatus>", "\t<Channel>5</Channel>", "\t<StatusUnit>1</StatusUnit>",
                           "\t<RequestTime>1774747800</RequestTime>", "\t<OverlapID>-1</OverlapID>",
                           "\t<Read>false</Read>", "\t<Range>0</Range>"}
               + ListLines("Status", "Item", {"0", "65535"}) + QStringList{"</RecordStatus>"});
}

void tst_ParamObjects::writesGoldenText()
{
    QFETCH(Object, object);
    QFETCH(QString, expected);
    QCOMPARE(CXmlSerializer::ToXml(object.get()), expected);
}

// Each source differs from a new object in at least one written member; the check before reading
// insists on that.
void tst_ParamObjects::readsBackWhatItWrote_data()
{
    QTest::addColumn<Object>("source");
    QTest::addColumn<Object>("target");

    auto liveConn = PartExampleConnection();
    // A negative number has to survive both ways, and the model text contains an equals sign,
    // which needs no escaping.
    liveConn->nOemCode = -16777215;
    liveConn->strModelParam = "model=1";
    QTest::newRow("live connection") << Object(liveConn) << Object(Make<CYVOLiveConnParam>());
    auto searchConn = Make<CYVOSearchConnParam>();
    searchConn->strAddress = "cam.example";
    searchConn->nStreamPort = 9000;
    searchConn->nSearchPort = 9001;
    searchConn->bStream1 = true;
    QTest::newRow("search connection") << Object(searchConn) << Object(Make<CYVOSearchConnParam>());
    auto setupConn = Make<CYVOSetupConnParam>();
    setupConn->nPort = 80;
    setupConn->nAsyncWaitTime = 500;
    setupConn->bIsAsync = true;
    QTest::newRow("setup connection") << Object(setupConn) << Object(Make<CYVOSetupConnParam>());
    auto liveStream = Make<CYVOLiveStreamParam>();
    liveStream->Initialize(3, 0);
    // The ampersand goes out as an entity and must come back as one character.
    liveStream->strURL2 = "/media/stream:2?x=1&y=2";
    QTest::newRow("live stream") << Object(liveStream) << Object(Make<CYVOLiveStreamParam>());
    auto searchStream = Make<CYVOExportStreamParam>();
    searchStream->nPlaybackTime = 1774747800;
    QTest::newRow("export stream") << Object(searchStream) << Object(Make<CYVOExportStreamParam>());
    QTest::newRow("status reply") << Object(StatusReply()) << Object(Make<CYVOChannelStatusParam>());
    QTest::newRow("decoder filters") << Object(TwoFilters()) << Object(Make<CYVODecoderFilterParam>());
    QTest::newRow("export size") << Object(ExportSizeRequest()) << Object(Make<CYVOExportCalcSizeParam>());
    auto events = EventSearch();
    // With both lists filled, this row covers a document with two list elements in a row.
    events->listChannels = {0, 15};
    QTest::newRow("event search") << Object(events) << Object(Make<CYVOSearchEventParam>());
    // The parts come back as local time, so the instant may shift while the text stays equal. 1:30
    // avoids the hour from 2 to 3 that Central European zones skip on this day; 2:45 would fall
    // into it.
    QTest::newRow("playback") << Object(PlaybackAt(kSpringUtc)) << Object(Make<CYVOSearchPlaybackParam>());
    QTest::newRow("overlapped info") << Object(Overlapped()) << Object(Make<CYVOSearchOverlappedInfoParam>());
    QTest::newRow("record status") << Object(RecStatus(kSpringUtc)) << Object(Make<CYVOSearchRecStatusParam>());
}

void tst_ParamObjects::readsBackWhatItWrote()
{
    QFETCH(Object, source);
    QFETCH(Object, target);
    const QString written = CXmlSerializer::ToXml(source.get());
    // Without this check a FromXml that reads nothing could pass, if source and target happened to
    // write the same text.
    QVERIFY(CXmlSerializer::ToXml(target.get()) != written);
    QVERIFY(CXmlSerializer::FromXml(written, target.get()));
    // Comparing texts covers written members only. A member that the serializer leaves out on both
    // ways wouldn't be noticed.
    QCOMPARE(CXmlSerializer::ToXml(target.get()), written);
}

// The documents have the right root but lack most keys. Several objects are filled beforehand, so
// the expected value must come from the reader and not from the constructor. Leaf keys fall back
// to a read default, lists and the playback time keep what they held.
void tst_ParamObjects::readsDefaultsForMissingKeys_data()
{
    QTest::addColumn<Object>("object");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("expected");

    // Protocol becomes empty, not TCP, while the wait time returns to 10000: read defaults are set
    // key by key and don't always match a new object.
    QTest::newRow("live connection")
        << Object(PartExampleConnection()) << "<ConnectionInfo><Other>1</Other></ConnectionInfo>"
        << Doc({"<ConnectionInfo>", "\t<Address></Address>", "\t<Port>0</Port>", "\t<Webport>0</Webport>",
                "\t<User></User>", "\t<Password></Password>", "\t<IsAsync>false</IsAsync>",
                "\t<ModelParam></ModelParam>", "\t<AsyncWaitTime>10000</AsyncWaitTime>",
                "\t<Protocol></Protocol>", "\t<PtzType></PtzType>", "\t<OemCode>0</OemCode>",
                "</ConnectionInfo>"});
    auto setupConn = Make<CYVOSetupConnParam>();
    // Any value other than 10000 will do: the expected text then proves that the missing key was
    // reset.
    setupConn->nAsyncWaitTime = 1;
    setupConn->strUser = "admin";
    QTest::newRow("setup connection")
        << Object(setupConn) << "<ConnectionInfo><Other/></ConnectionInfo>"
        << Doc({"<ConnectionInfo>", "\t<Address></Address>", "\t<Port>0</Port>", "\t<User></User>",
                "\t<Password></Password>", "\t<IsAsync>false</IsAsync>", "\t<ModelParam></ModelParam>",
                "\t<AsyncWaitTime>10000</AsyncWaitTime>", "\t<OemCode>0</OemCode>", "</ConnectionInfo>"});
    QTest::newRow("search connection")
        << Object(Make<CYVOSearchConnParam>()) << "<ConnectionInfo><Other/></ConnectionInfo>"
        << Doc(QStringList{"<ConnectionInfo>"} + kSearchConnDefaults + QStringList{"</ConnectionInfo>"});
    // Channel turns from the constructed -1 into 0, and port and both URLs lose their defaults as
    // well.
    QTest::newRow("live stream")
        << Object(Make<CYVOLiveStreamParam>()) << "<StreamInfo><Other/></StreamInfo>"
        << Doc({"<StreamInfo>", "\t<StreamDataType>0</StreamDataType>", "\t<Channel>0</Channel>",
                "\t<Protocol></Protocol>", "\t<Port>0</Port>", "\t<URL1></URL1>", "\t<URL2></URL2>",
                "</StreamInfo>"});
    QTest::newRow("search stream")
        << Object(Make<CYVOSearchStreamParam>()) << "<StreamInfo><Other/></StreamInfo>"
        << Doc({"<StreamInfo>", "\t<StreamDataType>0</StreamDataType>", "\t<Channel>0</Channel>",
                "\t<PlaybackTime>0</PlaybackTime>", "\t<Protocol></Protocol>", "</StreamInfo>"});
    auto relay = Make<CYVOLiveRelayParam>();
    relay->nRelay = 3;
    relay->bOn = true;
    QTest::newRow("relay")
        << Object(relay) << "<LiveRelayParam><Other/></LiveRelayParam>"
        << Doc({"<LiveRelayParam>", "\t<Channel>0</Channel>", "\t<Relay>0</Relay>", "\t<On>false</On>",
                "</LiveRelayParam>"});
    // The three numbers drop to 0, while both lists stay because their elements are absent.
    QTest::newRow("status request keeps its lists")
        << Object(StatusReply()) << "<ChannelStatusParam><Other/></ChannelStatusParam>"
        << Doc(QStringList{"<ChannelStatusParam>", "\t<ChannelType>0</ChannelType>",
                           "\t<MaxChannel>0</MaxChannel>", "\t<StatusType>0</StatusType>"}
               + ListLines("ReqChannels", "Channel", {"1", "2"})
               + kStatusItemLines + QStringList{"</ChannelStatusParam>"});
    // A status item also works as a document of its own, with StatusItem as its root.
    QTest::newRow("status item")
        << Object(Make<CYVOChannelStatus>()) << "<StatusItem><Other/></StatusItem>"
        << Doc({"<StatusItem>", "\t<Channel>0</Channel>", "\t<StatusType>0</StatusType>", "\t<Value></Value>",
                "</StatusItem>"});
    // Both range times are given because a missing one reads as the current time, which no fixed
    // text could match.
    QTest::newRow("export info")
        << Object(Make<CYVOExportInfoParam>())
        << "<ExportInfo><StartTime>1774747800000</StartTime><EndTime>1774752330500</EndTime></ExportInfo>"
        << Doc(QStringList{"<ExportInfo>"} + ExportKeys("1774747800000", "1774752330500", "false", "0")
               + QStringList{"</ExportInfo>"});
    // The limit drops from the constructed 30 to 0 and the filter text is cleared, but the event
    // types remain.
    QTest::newRow("event search")
        << Object(EventSearch())
        << "<EventInfo><StartTime>1774747800000</StartTime><EndTime>1774752330500</EndTime></EventInfo>"
        << Doc(QStringList{"<EventInfo>", "\t<StartTime>1774747800000</StartTime>",
                           "\t<EndTime>1774752330500</EndTime>", "\t<OverlappedID>0</OverlappedID>",
                           "\t<StartIndex>0</StartIndex>", "\t<EndIndex>0</EndIndex>",
                           "\t<OverlapID>0</OverlapID>", "\t<Filter></Filter>", "\t<MaxLimits>0</MaxLimits>"}
               + ListLines("EventTypes", "EventType", {"4", "7"}) + QStringList{"</EventInfo>"});
    // PlaybackTime is an element with children and not a leaf key. Without it the old time stays,
    // while every leaf key around it is reset.
    QTest::newRow("playback keeps its time")
        << Object(PlaybackAt(kSpringLaterUtc)) << "<SearchPlayback><Other/></SearchPlayback>"
        << Doc(QStringList{"<SearchPlayback>", "\t<PlaybackType>0</PlaybackType>", "\t<Speed>0</Speed>",
                           "\t<UseTime>false</UseTime>", "\t<IsStop>false</IsStop>", "\t<IsResume>false</IsResume>",
                           "\t<OverlapID>0</OverlapID>", "\t<StreamQuality>0</StreamQuality>"}
               + TimePartLines({"2026", "3", "29", "2", "45", "30", "500"}));
    // Dst is true in a new object and false once a document without the key has been read.
    QTest::newRow("overlapped info")
        << Object(Make<CYVOSearchOverlappedInfoParam>()) << "<OverlappedInfo><Other/></OverlappedInfo>"
        << Doc({"<OverlappedInfo>", "\t<PlaybackTime>0</PlaybackTime>", "\t<Dst>false</Dst>",
                "</OverlappedInfo>"});
    // The object starts with a null time, which would be written as 4294967295. The 0 shows that
    // the missing key was read as second 0.
    QTest::newRow("record status")
        << Object(RecStatus(QDateTime())) << "<RecordStatus><Other/></RecordStatus>"
        << Doc(QStringList{"<RecordStatus>", "\t<Channel>0</Channel>", "\t<StatusUnit>0</StatusUnit>",
                           "\t<RequestTime>0</RequestTime>", "\t<OverlapID>0</OverlapID>",
                           "\t<Read>false</Read>", "\t<Range>0</Range>"}
               + ListLines("Status", "Item", {"0", "65535"}) + QStringList{"</RecordStatus>"});
}

void tst_ParamObjects::readsDefaultsForMissingKeys()
{
    QFETCH(Object, object);
    QFETCH(QString, document);
    QFETCH(QString, expected);
    QVERIFY(CXmlSerializer::FromXml(document, object.get()));
    QCOMPARE(CXmlSerializer::ToXml(object.get()), expected);
}

void tst_ParamObjects::readsKeyTexts()
{
    // Present texts convert on their own terms: no read default for a text that is not a number.
    CYVOLiveConnParam param;
    // Unreadable numbers give 0, even for the wait time, whose default of 10000 applies only if
    // the key is absent. 2147483648 is one more than a signed 32-bit number holds and gives 0 too.
    // Of two User keys the first one counts.
    QVERIFY(CXmlSerializer::FromXml("<ConnectionInfo><Port>abc</Port><Webport>81</Webport>"
                                    "<IsAsync>TRUE</IsAsync><AsyncWaitTime>x</AsyncWaitTime>"
                                    "<OemCode>2147483648</OemCode><User>a</User><User>b</User>"
                                    "</ConnectionInfo>",
                                    &param));
    QCOMPARE(param.nPort, 0);
    QCOMPARE(param.nWebPort, 81);
    QCOMPARE(param.bIsAsync, false);
    QCOMPARE(param.nAsyncWaitTime, 0);
    QCOMPARE(param.nOemCode, 0);
    QCOMPARE(param.strUser, QString("a"));

    CYVOSearchPlaybackParam playback;
    // Only the exact text true means true. UseTime is true in a new object, so the false below
    // comes from reading "1".
    QVERIFY(CXmlSerializer::FromXml("<SearchPlayback><Speed>0.25</Speed><UseTime>1</UseTime>"
                                    "<IsResume>true</IsResume></SearchPlayback>",
                                    &playback));
    QCOMPARE(playback.fSpeed, 0.25f);
    QCOMPARE(playback.bUseTime, false);
    QCOMPARE(playback.bIsResume, true);
}

void tst_ParamObjects::missingOrEarlyRangeTimesReadAsNow()
{
    // The first round leaves the times out, the second gives 0 and a negative number; both must be
    // treated alike.
    for (const QString& keys : {QString(), QString("<StartTime>0</StartTime><EndTime>-5</EndTime>")}) {
        CYVOExportCalcSizeParam exportSize;
        CYVOSearchEventParam events;
        // The current time can't be predicted, so it is enclosed: whatever the reader takes must
        // lie between a clock reading before and one after the two calls.
        const QDateTime before = QDateTime::currentDateTime();
        QVERIFY(CXmlSerializer::FromXml("<ExportCalcSize><Method>1</Method>" + keys + "</ExportCalcSize>",
                                        &exportSize));
        QVERIFY(CXmlSerializer::FromXml("<EventInfo><Filter/>" + keys + "</EventInfo>", &events));
        const QDateTime after = QDateTime::currentDateTime();
        for (const QDateTime& time : {exportSize.dtStartTime, exportSize.dtEndTime, events.dtStartTime,
                                      events.dtEndTime}) {
            QVERIFY2(time >= before && time <= after, qPrintable(keys));
        }
    }
    // One millisecond is the smallest count taken as a real time. The spec is checked on its own
    // because comparing two QDateTime values compares instants and would accept local time as
    // well.
    CYVOSearchEventParam events;
    QVERIFY(CXmlSerializer::FromXml("<EventInfo><StartTime>1</StartTime></EventInfo>", &events));
    QCOMPARE(events.dtStartTime, QDateTime::fromMSecsSinceEpoch(1, Qt::UTC));
    QCOMPARE(events.dtStartTime.timeSpec(), Qt::UTC);

    // The same kind of count gives a local time here, not UTC as for the range times. The first
    // comparison holds in any zone, as the instant is the same.
    CYVOSearchOverlappedInfoParam overlapped;
    QVERIFY(CXmlSerializer::FromXml("<OverlappedInfo><PlaybackTime>1774747800000</PlaybackTime>"
                                    "</OverlappedInfo>",
                                    &overlapped));
    QCOMPARE(overlapped.dtPlaybackTime, kSpringUtc);
    QCOMPARE(overlapped.dtPlaybackTime.timeSpec(), Qt::LocalTime);

    // The seconds are an unsigned 32-bit count: wider numbers keep their low 32 bits.
    CYVOSearchRecStatusParam status;
    // 4294967301 is 2^32 + 5, so 5 seconds remain.
    QVERIFY(CXmlSerializer::FromXml("<RecordStatus><RequestTime>4294967301</RequestTime></RecordStatus>",
                                    &status));
    QCOMPARE(status.dtRequestTime, QDateTime::fromSecsSinceEpoch(5, Qt::UTC));
    // This is the text a null request time writes. It comes back as a real time in the year 2106,
    // so null doesn't survive a round trip.
    QVERIFY(CXmlSerializer::FromXml("<RecordStatus><RequestTime>4294967295</RequestTime></RecordStatus>",
                                    &status));
    QCOMPARE(status.dtRequestTime.toSecsSinceEpoch(), qint64(4294967295));
}

void tst_ParamObjects::keepsTextExactThroughEscaping()
{
    // Contains text that already looks escaped. Its ampersand must be escaped again, to &amp;amp;,
    // and resolved just once on reading, or the password would come back changed.
    const QString secret = "p&amp;<x>\"y\"'z'&";
    CYVOLiveConnParam source;
    source.strPassword = secret;
    // Colons and the percent sign of a scoped IPv6 address pass through as they are.
    source.strAddress = "fe80::1%eth0";
    const QString xml = CXmlSerializer::ToXml(&source);
    QVERIFY(xml.contains("<Password>p&amp;amp;&lt;x&gt;&quot;y&quot;'z'&amp;</Password>"));

    CYVOLiveConnParam target;
    QVERIFY(CXmlSerializer::FromXml(xml, &target));
    QCOMPARE(target.strPassword, secret);
    QCOMPARE(target.strAddress, source.strAddress);
}

void tst_ParamObjects::otherRootReadsNothing_data()
{
    QTest::addColumn<Object>("object");
    QTest::addColumn<Object>("foreign");

    // Both documents use the same leaf keys, so only the root name keeps these values out of the
    // object.
    QTest::newRow("export size into export info")
        << Object(Make<CYVOExportInfoParam>()) << Object(ExportSizeRequest());
    auto exportInfo = Make<CYVOExportInfoParam>();
    exportInfo->dtStartTime = kSpringUtc;
    exportInfo->nMethod = 2;
    QTest::newRow("export info into export size") << Object(Make<CYVOExportCalcSizeParam>()) << Object(exportInfo);
    QTest::newRow("stream into connection") << Object(Make<CYVOLiveConnParam>()) << Object(Make<CYVOLiveStreamParam>());
    // StatusItem is a known element, but only inside StatusItems. As the root of a document it
    // must not add an item.
    auto item = Make<CYVOChannelStatus>();
    item->SetValue(9);
    QTest::newRow("status item into status reply") << Object(Make<CYVOChannelStatusParam>()) << Object(item);
    // The target already holds filters, which shows that a foreign document doesn't clear them
    // either.
    QTest::newRow("connection into filters") << Object(TwoFilters()) << Object(PartExampleConnection());
}

void tst_ParamObjects::otherRootReadsNothing()
{
    QFETCH(Object, object);
    QFETCH(Object, foreign);
    const QString before = CXmlSerializer::ToXml(object.get());
    // FromXml returns true here: it reports that the text is well-formed, not that the object
    // found its root. A caller can't detect a wrong document by the result.
    QVERIFY(CXmlSerializer::FromXml(CXmlSerializer::ToXml(foreign.get()), object.get()));
    QCOMPARE(CXmlSerializer::ToXml(object.get()), before);
}

void tst_ParamObjects::malformedTextLeavesObjectUntouched()
{
    auto param = ExportSizeRequest();
    const QString before = CXmlSerializer::ToXml(param.get());
    // The second and third text hold a readable Method before the error, and still nMethod must
    // stay 0. So no member may be set until the whole text has proved well-formed.
    for (const QString& text : {QString(), QString("<ExportCalcSize><Method>1</Method>"),
                                QString("<ExportCalcSize><Method>1</Method></ExportInfo>"), QString("plain text")}) {
        QVERIFY2(!CXmlSerializer::FromXml(text, param.get()), qPrintable(text));
        QCOMPARE(CXmlSerializer::ToXml(param.get()), before);
    }
}

void tst_ParamObjects::listsKeepTheirContentWhenAbsent()
{
    // A document without lists, read into objects whose lists hold items, leaves the lists alone;
    // a leaf key placed after a list element is not seen.
    CYVOSearchEventParam events;
    events.listChannels = {9};
    events.listEventTypes = {8};
    QVERIFY(CXmlSerializer::FromXml("<EventInfo><Filter>x</Filter></EventInfo>", &events));
    QCOMPARE(events.listChannels, std::list<int>({9}));
    QCOMPARE(events.listEventTypes, std::vector<int>({8}));

    // Filter held "x" from the first document. Standing behind the list it counts as missing and
    // is reset to empty, so leaf keys have to come before lists.
    QVERIFY(CXmlSerializer::FromXml("<EventInfo><MaxLimits>5</MaxLimits>"
                                    "<Channels><Channel><Value>2</Value></Channel></Channels>"
                                    "<Filter>after</Filter></EventInfo>",
                                    &events));
    QCOMPARE(events.listChannels, std::list<int>({2}));
    QCOMPARE(events.listEventTypes, std::vector<int>({8}));
    QCOMPARE(events.nMaxLimits, 5);
    QCOMPARE(events.strFilter, QString());

    // The same holds for the channel list of an export size, while its Method is read as usual.
    CYVOExportCalcSizeParam exportSize;
    exportSize.listChannels = {4};
    QVERIFY(CXmlSerializer::FromXml("<ExportCalcSize><Method>1</Method></ExportCalcSize>", &exportSize));
    QCOMPARE(exportSize.listChannels, std::list<int>({4}));
    QCOMPARE(exportSize.nMethod, 1);
}

void tst_ParamObjects::listElementsReadLastOneWinsAndKeepWidth()
{
    CYVOSearchOverlappedInfoParam overlapped;
    // The second list element replaces what the first one gave, so 1 is gone. This is the opposite
    // of leaf keys, where the first one counts.
    QVERIFY(CXmlSerializer::FromXml(
        "<OverlappedInfo><Dst>true</Dst>"
        "<OverlappedIDs><OverlappedID><Value>1</Value></OverlappedID></OverlappedIDs>"
        "<OverlappedIDs><OverlappedID><Value>300</Value></OverlappedID>"
        "<OverlappedID><Value>-1</Value></OverlappedID></OverlappedIDs></OverlappedInfo>",
        &overlapped));
    // Values are cut to 8 bits: 300 - 256 = 44, and -1 becomes 255.
    QCOMPARE(overlapped.listOverlappedIDs, std::list<quint8>({44, 255}));

    CYVOSearchRecStatusParam status;
    QVERIFY(CXmlSerializer::FromXml("<RecordStatus><Read>true</Read><Status><Item><Value>70000</Value></Item>"
                                    "<Item><Value>65535</Value></Item></Status></RecordStatus>",
                                    &status));
    // Cut to 16 bits: 70000 - 65536 = 4464, while 65535 just fits.
    QCOMPARE(status.listStatus, std::vector<quint16>({4464, 65535}));
    QVERIFY(status.bRead);
}

void tst_ParamObjects::secondStatusReplyReplacesItems()
{
    auto first = StatusReply();
    auto second = StatusReply();
    // Keeps the first item only, so the second reply is shorter than the first and leftovers in
    // the target would show.
    second->listStatusItems.resize(1);
    second->listStatusItems[0].strValue = "second";
    second->listReqChannels = {7};

    CYVOChannelStatusParam target;
    QVERIFY(CXmlSerializer::FromXml(CXmlSerializer::ToXml(first.get()), &target));
    QCOMPARE(target.listStatusItems.size(), size_t(2));
    // Reads into the same target again. Both lists must hold the new content alone, not old and
    // new items together.
    QVERIFY(CXmlSerializer::FromXml(CXmlSerializer::ToXml(second.get()), &target));
    QCOMPARE(target.listStatusItems.size(), size_t(1));
    QCOMPARE(target.listStatusItems[0].strValue, QString("second"));
    QCOMPARE(target.listReqChannels, std::list<int>({7}));
}

void tst_ParamObjects::strayItemsDoNotStopReading()
{
    CYVOChannelStatusParam param;
    // Among the status items, an element of another name and an item with bare text are passed
    // over, and the items around them are still read. A channel without a Value child must not
    // keep the next one from being read.
    QVERIFY(CXmlSerializer::FromXml(
        "<ChannelStatusParam><MaxChannel>4</MaxChannel>"
        "<StatusItems><Other><Channel>9</Channel></Other><StatusItem><Channel>3</Channel></StatusItem>"
        "<StatusItem>text</StatusItem><StatusItem><Value>v</Value></StatusItem></StatusItems>"
        "<ReqChannels><Channel>5</Channel><Channel><Value>6</Value></Channel></ReqChannels>"
        "</ChannelStatusParam>",
        &param));
    QCOMPARE(param.nMaxChannel, 4);
    // Must come before the indexed access below: QVERIFY and QCOMPARE leave the slot on failure,
    // so a missing item is reported and not read out of bounds.
    QCOMPARE(param.listStatusItems.size(), size_t(2));
    QCOMPARE(param.listStatusItems[0].nChannel, 3);
    QCOMPARE(param.listStatusItems[1].strValue, QString("v"));
    // back() on an empty list is undefined, hence this check first. Only the last channel is
    // compared.
    QVERIFY(!param.listReqChannels.empty());
    QCOMPARE(param.listReqChannels.back(), 6);
}

void tst_ParamObjects::filtersReadOneRecordPerKnownItem()
{
    CYVODecoderFilterParam param;
    // Added before reading to show that filters from a document are appended to the ones already
    // there.
    const _YVOFILTERQUADWALL kept(true);
    param.AddFilter(&kept);
    // Type 8 has no filter class and Other isn't a filter item, so three of five elements count.
    // The second item of type 2 lacks Enable and is read as off.
    QVERIFY(CXmlSerializer::FromXml(
        "<FilterItems><FilterItem><Type>2</Type><Enable>true</Enable></FilterItem>"
        "<FilterItem><Type>8</Type><Enable>true</Enable></FilterItem>"
        "<Other><Type>4</Type><Enable>true</Enable></Other>"
        "<FilterItem><Type>2</Type></FilterItem>"
        "<FilterItem><Type>268435456</Type><Enable>true</Enable></FilterItem></FilterItems>",
        &param));
    const auto& filters = param.Filters();
    // One kept filter and three read ones. Type 2 appears twice, so reading doesn't merge equal
    // codes the way AddFilter does.
    QCOMPARE(filters.size(), size_t(4));
    // The casts check the class made for each code: a plain base record with the right number
    // would fail.
    QVERIFY(dynamic_cast<const _YVOFILTERQUADWALL*>(filters[0].get()));
    QVERIFY(dynamic_cast<const _YVOFILTERROTATIONCW90*>(filters[1].get()));
    QVERIFY(filters[1]->bEnable);
    QVERIFY(dynamic_cast<const _YVOFILTERROTATIONCW90*>(filters[2].get()));
    QVERIFY(!filters[2]->bEnable);
    QVERIFY(dynamic_cast<const _YVOFILTERPERICEILING*>(filters[3].get()));

    param.Clear();
    QVERIFY(param.Filters().empty());
    // Without filters not even the root element is written, unlike a status request, whose root
    // stays when its lists are empty.
    QCOMPARE(CXmlSerializer::ToXml(&param), QString("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"));
}

void tst_ParamObjects::addFilterUpdatesOrAppendsKnownCodes()
{
    CYVODecoderFilterParam param;
    const _YVOFILTERROTATIONCW90 on(true);
    const _YVOFILTERROTATIONCW90 off(false);
    // Code 8 has no filter class, so AddFilter drops it, just as reading does.
    const _YVOFILTERBASE unknown(8, true);
    // A plain base object with the code of a known filter. The stored record must be a
    // _YVOFILTERDEINTERLACE, chosen by the code and not by the class passed in.
    const _YVOFILTERBASE plainDeinterlace(1, true);
    param.AddFilter(&on);
    param.AddFilter(&unknown);
    // Type 2 is already present, so its record is switched off in place and keeps position 0.
    param.AddFilter(&off);
    // A null pointer is ignored and adds nothing.
    param.AddFilter(nullptr);
    param.AddFilter(&plainDeinterlace);
    const auto& filters = param.Filters();
    // Five calls leave two records: one updated, one added, and the unknown code and the null
    // pointer without effect.
    QCOMPARE(filters.size(), size_t(2));
    QCOMPARE(filters[0]->nType, 2);
    QVERIFY(!filters[0]->bEnable);
    QVERIFY(dynamic_cast<const _YVOFILTERDEINTERLACE*>(filters[1].get()));
    QVERIFY(filters[1]->bEnable);
}

void tst_ParamObjects::playbackTimePartsReadBack()
{
    // The parts are read as a date-time of this zone; an impossible date or time gives none.
    CYVOSearchPlaybackParam param;
    // Seconds and milliseconds are left out and count as 0. Where 2:30 occurs twice on this day,
    // as in Central Europe, the expected value is built from the same local parts and so resolves
    // the same way.
    QVERIFY(CXmlSerializer::FromXml("<SearchPlayback><IsStop>true</IsStop><PlaybackTime><Year>2026</Year>"
                                    "<Month>10</Month><Day>25</Day><Hour>2</Hour><Minute>30</Minute>"
                                    "</PlaybackTime></SearchPlayback>",
                                    &param));
    QCOMPARE(param.dtPlaybackTime, QDateTime(QDate(2026, 10, 25), QTime(2, 30)));
    QCOMPARE(param.dtPlaybackTime.timeSpec(), Qt::LocalTime);

    // Month 13, 29 February in a year that isn't a leap year, hour 24, a negative minute, and a
    // time without a date. None of them may be rolled over into a neighbouring valid time.
    for (const QString& parts : {QString("<Year>2026</Year><Month>13</Month><Day>1</Day>"),
                                 QString("<Year>2026</Year><Month>2</Month><Day>29</Day>"),
                                 QString("<Year>2026</Year><Month>1</Month><Day>1</Day><Hour>24</Hour>"),
                                 QString("<Year>2026</Year><Month>1</Month><Day>1</Day><Minute>-1</Minute>"),
                                 QString("<Hour>1</Hour>")}) {
        // Set to a valid time in each round, so the invalid one must come from reading and can't
        // be left from the round before.
        param.dtPlaybackTime = kSpringUtc;
        QVERIFY(CXmlSerializer::FromXml("<SearchPlayback><IsStop>true</IsStop><PlaybackTime>" + parts
                                            + "</PlaybackTime></SearchPlayback>",
                                        &param));
        QVERIFY2(!param.dtPlaybackTime.isValid(), qPrintable(parts));
    }
}

void tst_ParamObjects::exportCopiesTakeTheirOwnMembers()
{
    const auto source = ExportSizeRequest();
    source->strPassword = "secret";
    source->nMethod = 2;
    CYVOExportCalcSizeParam sizeCopy;
    sizeCopy.CopyFrom(*source);
    // Equal texts cover the export keys and the channel list in one comparison.
    QCOMPARE(CXmlSerializer::ToXml(&sizeCopy), CXmlSerializer::ToXml(source.get()));

    // Copying an export size into an export info takes the export members only.
    CYVOExportCalcSizeParam baseCopy;
    baseCopy.listChannels = {1};
    // The cast picks the overload for the base class, although the object is an export size.
    // Password and times are copied, and the target keeps its own channel 1 instead of taking 0
    // and 3.
    baseCopy.CopyFrom(static_cast<const CYVOExportInfoParam&>(*source));
    QCOMPARE(baseCopy.strPassword, QString("secret"));
    QCOMPARE(baseCopy.dtEndTime, kSpringLaterUtc);
    QCOMPARE(baseCopy.listChannels, std::list<int>({1}));
}

// No display is needed, as only QCoreApplication is created. The class has Q_OBJECT inside a .cpp,
// so its moc output must be included after it.
QTEST_GUILESS_MAIN(tst_ParamObjects)
#include "tst_ParamObjects.moc"
