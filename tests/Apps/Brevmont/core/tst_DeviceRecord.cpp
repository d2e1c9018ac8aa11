/*
 * Exercises the in-memory device record DEVICE_INFO through its public setters and getters, from
 * constructor defaults to threads that write while others read. Most tests build a fresh record on
 * the stack, change it, and compare what the getters return, so tests share no record. The
 * process-wide default login and the meta-type registry are shared: one test changes the login and
 * puts it back, and the registry is filled once before the first test. Where a rule has several
 * cases, a slot ending in _data supplies the rows and the slot of the same name runs once per row.
 */
#include "DefaultDeviceLogin.h"
#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "RecordMetaTypes.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {
// Returns a group entry owned by the smart pointer, so callers never delete it. The GUID is what
// lookups and duplicate checks go by, while the index decides the position in the sorted list. The
// name only tells two entries with equal keys apart.
TySpDeviceGroupInfo MakeGroup(const QString& strGuid, qint64 nIndex, const QString& strName = QString())
{
    TySpDeviceGroupInfo spGroup(new _DEVICE_GROUP_INFO);
    spGroup->device_group_guid = strGuid;
    spGroup->device_group_index = nIndex;
    spGroup->device_group_name = strName;
    return spGroup;
}

// Sets the codec number alone and leaves the rest at its defaults. The number works as a marker
// that shows which stream a lookup returned.
_DEVICE_STREAM_INFO MakeStream(int nCodecID)
{
    _DEVICE_STREAM_INFO info;
    info.nCodecID = nCodecID;
    return info;
}
} // namespace

// Qt Test finds the tests through the private slots and runs them in the order declared here. A
// new test must therefore be a private slot, and its _data partner must carry exactly the same
// name plus the suffix.
class tst_DeviceRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newRecordDefaults();
    void defaultLoginIsASetting();
    void displayName_data();
    void displayName();
    void storeOnlyWhenDifferent();
    void searchPortAndPort_data();
    void searchPortAndPort();
    void ptzOptions_data();
    void ptzOptions();
    void streamInfoKeysAndAssignment();
    void removeAndUpdateStreamInfo();
    void groups();
    void enableEventSwitchesAllEntries();
    void eventEntryRules();
    void postRecordTime_data();
    void postRecordTime();
    void scheduleCells();
    void specialRecordDays();
    void videoFilters();
    void recordBitSets_data();
    void recordBitSets();
    void liveTextsAreSafeAcrossThreads();
    void metaTypesAreRegistered_data();
    void metaTypesAreRegistered();
    void firmwareSignalsCrossThreads();
};

// Qt Test calls this once before any other slot. The lookup by type name and the queued signal
// later in this class both depend on this registration having happened.
void tst_DeviceRecord::initTestCase()
{
    RegisterRecordMetaTypes();
}

void tst_DeviceRecord::newRecordDefaults()
{
    DEVICE_INFO device;
    QCOMPARE(device.GetDeviceType(), JV_DEVICE_TYPE_ARDOVA_CAMERA);
    QCOMPARE(device.GetProtocolType(), 3u);
    QCOMPARE(device.GetLoginID(), CDefaultDeviceLogin::GetLoginID());
    QCOMPARE(device.GetLoginPassword(), CDefaultDeviceLogin::GetPassword());
    QCOMPARE(device.GetStreamPort(), 554u);
    QCOMPARE(device.GetRTSPPort(), 554u);
    QCOMPARE(device.GetSetupPort(), 80u);
    QCOMPARE(device.GetWebServerPort(), 80u);
    QCOMPARE(device.GetHTTPPort(), 80u);
    QCOMPARE(device.GetHTTPSPort(), 443u);
    // Zero means that no search port has been set. SafeGetSearchPort replaces it with another
    // port, while this getter returns the raw value.
    QCOMPARE(device.GetSearchPort(), 0u);
    QCOMPARE(device.GetHighStream(), 0u);
    // The low stream starts at 2, not 1. The stream tests use this to tell an untouched assignment
    // from one made by AddStreamInfo.
    QCOMPARE(device.GetLowStream(), 2u);
    QCOMPARE(device.GetManagerID(), -1);
    QCOMPARE(device.GetDeviceStatus(), TREE_CAMERA_DISCONNECTED);
    QCOMPARE(device.GetStreamInfoCount(), 0);
    QVERIFY(device.GetAllGroup().isEmpty());
    QCOMPARE(device.GetChildDeviceCount(), 0);
    QCOMPARE(device.GetPostRecordTime(), 10);
    QCOMPARE(device.GetMetaPort(), 2006u);
    QCOMPARE(device.GetKeyID(), 0xFFFFFFFFu);
    QCOMPARE(device.GetPlaybackKUVId(), -1);
    QVERIFY(!device.IsPlaybackKUVAssigned());
    QVERIFY(!device.IsErrorConnect() && !device.IsNoDevice() && !device.IsSupportSDCard());
    QVERIFY(!device.IsSupportOrlix() && !device.IsEnabledFisheyeWithPTZ() && !device.IsUsedFisheyeWithPTZ());
    QVERIFY(!device.IsNewDevice() && !device.IsNeedUpdate() && !device.IsNeedStopRecord());
    for (int nEntry = 0; nEntry < DEVICE_INFO::OnEventCount; ++nEntry)
        QVERIFY(!device.GetOnEventInfo(nEntry)->IsEnabled());
    // OnEventCount is one past the last entry. An index outside the range on either side gives a
    // null pointer, so callers must check before they dereference a computed index.
    QVERIFY(!device.GetOnEventInfo(DEVICE_INFO::OnEventCount));
    QVERIFY(!device.GetOnEventInfo(-1));
}

// The default login is read when a record is constructed. Later changes to the defaults do not
// reach records that already exist.
void tst_DeviceRecord::defaultLoginIsASetting()
{
    const QString strOldID = CDefaultDeviceLogin::GetLoginID();
    const QString strOldPassword = CDefaultDeviceLogin::GetPassword();
    QCOMPARE(strOldID, QStringLiteral("qorvy"));
    CDefaultDeviceLogin::SetLoginID(QStringLiteral("operator"));
    CDefaultDeviceLogin::SetPassword(QStringLiteral("secret"));
    // The record has to be built between the two pairs of setter calls, because only then does its
    // constructor see the temporary values.
    DEVICE_INFO device;
    // The old values go back before the comparisons. A failing QCOMPARE returns from the function
    // at once, and restoring afterwards would then leave the temporary login in place for the
    // tests that follow.
    CDefaultDeviceLogin::SetLoginID(strOldID);
    CDefaultDeviceLogin::SetPassword(strOldPassword);
    QCOMPARE(device.GetLoginID(), QStringLiteral("operator"));
    QCOMPARE(device.GetLoginPassword(), QStringLiteral("secret"));
}

// The display flag chooses between two answers. With it, the name falls back from the device's own
// name to the server's and then to the word Camera. Without it, the getter returns just the stored
// own name, even if that is empty, so a fallback cannot be mistaken for a name the user entered.
void tst_DeviceRecord::displayName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fromServer");
    QTest::addColumn<bool>("display");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing, display") << "" << "" << true << "Camera";
    QTest::newRow("nothing, stored") << "" << "" << false << "";
    QTest::newRow("server name, display") << "" << "Lobby" << true << "Lobby";
    QTest::newRow("server name, stored") << "" << "Lobby" << false << "";
    QTest::newRow("own name wins") << "Gate" << "Lobby" << true << "Gate";
}

void tst_DeviceRecord::displayName()
{
    QFETCH(QString, name);
    QFETCH(QString, fromServer);
    QFETCH(bool, display);
    QFETCH(QString, expected);
    DEVICE_INFO device;
    device.SetDeviceName(name);
    device.SetDeviceNameFromServer(fromServer);
    QCOMPARE(device.GetDeviceName(display), expected);
}

// SetDeviceName returns true only if the stored value changed, so a caller can use the result to
// decide whether anything needs updating.
void tst_DeviceRecord::storeOnlyWhenDifferent()
{
    DEVICE_INFO device;
    QVERIFY(device.SetDeviceName(QStringLiteral("Gate")));
    QVERIFY(!device.SetDeviceName(QStringLiteral("Gate")));
    QCOMPARE(device.GetDeviceName(), QStringLiteral("Gate"));
    // Clearing a name is a change like any other and reports true. A null string reads back as
    // empty.
    QVERIFY(device.SetDeviceName(QString()));
    QVERIFY(device.GetDeviceName().isEmpty());

    device.SetAddress(QStringLiteral("10.0.0.5"));
    device.SetSearchPort(7000);
    device.SetEnableSSL(true);
    device.SetURL(QStringLiteral("http://10.0.0.5/"));
    QCOMPARE(device.GetAddress(), QStringLiteral("10.0.0.5"));
    QCOMPARE(device.GetSearchPort(), 7000u);
    QVERIFY(device.GetEnableSSL());
    QCOMPARE(device.GetURL(), QStringLiteral("http://10.0.0.5/"));
}

// An unset search port falls back to the same port that GetPort returns: the stream port for the
// three recorder types NVR, ARDOVA_NVR and VODO, the HTTP port for the others. DVR belongs to the
// second group despite its name.
void tst_DeviceRecord::searchPortAndPort_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<uint>("searchPort");
    QTest::addColumn<uint>("expectedSearchPort");
    QTest::addColumn<uint>("expectedPort");
    // Stream port 9000 and HTTP port 8080 throughout.
    QTest::newRow("NVR, unset") << int(JV_DEVICE_TYPE_NVR) << 0u << 9000u << 9000u;
    QTest::newRow("ARDOVA_NVR, unset") << int(JV_DEVICE_TYPE_ARDOVA_NVR) << 0u << 9000u << 9000u;
    QTest::newRow("VODO, unset") << int(JV_DEVICE_TYPE_VODO) << 0u << 9000u << 9000u;
    QTest::newRow("ONVIF camera, unset") << int(JV_DEVICE_TYPE_ONVIF_CAMERA) << 0u << 8080u << 8080u;
    QTest::newRow("DVR, unset") << int(JV_DEVICE_TYPE_DVR) << 0u << 8080u << 8080u;
    // A search port that is set affects searching alone. Here 7000 is used for the search while
    // GetPort still answers with the stream port 9000.
    QTest::newRow("NVR, set") << int(JV_DEVICE_TYPE_NVR) << 7000u << 7000u << 9000u;
    QTest::newRow("camera, set") << int(JV_DEVICE_TYPE_ARDOVA_CAMERA) << 7000u << 7000u << 8080u;
}

void tst_DeviceRecord::searchPortAndPort()
{
    QFETCH(int, type);
    QFETCH(uint, searchPort);
    QFETCH(uint, expectedSearchPort);
    QFETCH(uint, expectedPort);
    DEVICE_INFO device;
    device.SetDeviceType(static_cast<JV_DEVICE_TYPE>(type));
    device.SetStreamPort(9000);
    device.SetHTTPPort(8080);
    device.SetSearchPort(searchPort);
    QCOMPARE(device.SafeGetSearchPort(), expectedSearchPort);
    QCOMPARE(device.GetPort(), expectedPort);
    // The expectation is the exact opposite of IsNVRDevice, so with this method every type in the
    // table is either a recorder or a camera, ONVIF devices and DVRs included.
    QCOMPARE(device.IsArdovaCamera(), !IsNVRDevice(device.GetDeviceType()));
}

// PTZ support is true as soon as one of the three options is set. RS485 is narrower: in these rows
// it needs PTZ and M_PTZ together, and adding BUILTIN_PTZ turns it off again.
void tst_DeviceRecord::ptzOptions_data()
{
    QTest::addColumn<bool>("builtin");
    QTest::addColumn<bool>("ptz");
    QTest::addColumn<bool>("mptz");
    QTest::addColumn<bool>("supportPtz");
    QTest::addColumn<bool>("rs485");
    QTest::newRow("none") << false << false << false << false << false;
    QTest::newRow("M_PTZ") << false << false << true << true << false;
    QTest::newRow("PTZ and M_PTZ") << false << true << true << true << true;
    QTest::newRow("all three") << true << true << true << true << false;
    QTest::newRow("BUILTIN_PTZ") << true << false << false << true << false;
}

void tst_DeviceRecord::ptzOptions()
{
    QFETCH(bool, builtin);
    QFETCH(bool, ptz);
    QFETCH(bool, mptz);
    QFETCH(bool, supportPtz);
    QFETCH(bool, rs485);
    DEVICE_INFO device;
    device.SetSupportPtz(true);  // the general flag alone does not count
    QVERIFY(!device.IsSupportPtz());
    device.SetOptBuiltinPTZ(builtin);
    device.SetOptPTZ(ptz);
    device.SetOptMPTZ(mptz);
    device.SetOptSmartFocus(true);
    QCOMPARE(device.IsSupportPtz(), supportPtz);
    QCOMPARE(device.IsSupportRS485(), rs485);
    QCOMPARE(device.IsSupportMPtz(), mptz);

    // Reset clears the three PTZ options, and support disappears with them because it is computed
    // from them. Smart focus is not part of that and survives.
    device.Reset();
    QVERIFY(!device.IsSupportPtz());
    QVERIFY(!device.GetOptBuiltinPTZ() && !device.GetOptPTZ() && !device.GetOptMPTZ());
    QVERIFY(device.GetOptSmartFocus());
}

// Streams get keys counting up from 0 in the order they are added. With the flag set, adding also
// assigns the high and low stream, so after two streams the earlier high stream 5 has become 0 and
// the low stream is 1.
void tst_DeviceRecord::streamInfoKeysAndAssignment()
{
    DEVICE_INFO device;
    device.SetHighStream(5);
    device.AddStreamInfo(MakeStream(1), true);
    device.AddStreamInfo(MakeStream(3), true);
    QCOMPARE(device.GetStreamInfoCount(), 2);
    QCOMPARE(device.GetHighStream(), 0u);
    QCOMPARE(device.GetLowStream(), 1u);

    _DEVICE_STREAM_INFO info;
    QVERIFY(device.GetStreamInfo(1, info));
    QCOMPARE(info.nCodecID, 3);
    // The value 42 is a sentinel. A lookup that fails returns false and must leave the caller's
    // structure alone, so 42 still has to be there after asking for key 2.
    info.nCodecID = 42;
    QVERIFY(!device.GetStreamInfo(2, info));
    QCOMPARE(info.nCodecID, 42);

    // Without the flag the streams stay as they are.
    DEVICE_INFO other;
    other.AddStreamInfo(MakeStream(3), false);
    QCOMPARE(other.GetLowStream(), 2u);

    // Removing the streams does not reset the assignment. The low stream stays 1 and does not
    // return to the default 2, so it can name a stream that no longer exists.
    device.RemoveAllStreamInfo();
    QCOMPARE(device.GetStreamInfoCount(), 0);
    QCOMPARE(device.GetLowStream(), 1u);
}

// Keys are stable. After key 1 is removed, the third stream is still found under 2 and does not
// move down, so code that walks the streams by count can miss entries once something has been
// removed.
void tst_DeviceRecord::removeAndUpdateStreamInfo()
{
    DEVICE_INFO device;
    for (int nCodec = 0; nCodec < 3; ++nCodec)
        device.AddStreamInfo(MakeStream(nCodec), false);
    QVERIFY(device.RemoveStreamInfo(1));
    QVERIFY(!device.RemoveStreamInfo(1));
    _DEVICE_STREAM_INFO info;
    QVERIFY(device.GetStreamInfo(0, info));
    QVERIFY(!device.GetStreamInfo(1, info));
    QVERIFY(device.GetStreamInfo(2, info));

    _DEVICE_STREAM_INFO update = MakeStream(7);
    update.strResolution = QStringLiteral("640x480");
    // An update for an unknown key is dropped and does not add a stream, so the count stays at 2.
    device.UpdateStreamInfo(5, update);
    QCOMPARE(device.GetStreamInfoCount(), 2);
    device.UpdateStreamInfo(2, update);
    QVERIFY(device.GetStreamInfo(2, info));
    QCOMPARE(info.nCodecID, 7);
    QCOMPARE(info.strResolution, QStringLiteral("640x480"));
}

// A GUID that is already present is ignored, so the first entry wins, and a null pointer is
// ignored as well. Five calls therefore leave three groups.
void tst_DeviceRecord::groups()
{
    DEVICE_INFO device;
    device.AddGroup(MakeGroup(QStringLiteral("{b}"), 9, QStringLiteral("first")));
    device.AddGroup(MakeGroup(QStringLiteral("{b}"), 9, QStringLiteral("second")));
    device.AddGroup(MakeGroup(QStringLiteral("{a}"), 3));
    device.AddGroup(MakeGroup(QStringLiteral("{c}"), 5));
    device.AddGroup(TySpDeviceGroupInfo());
    QCOMPARE(device.GetGroup(QStringLiteral("{b}"))->device_group_name, QStringLiteral("first"));

    // The list is ordered by group index: 3, 5, 9. Neither the order of adding (9, 3, 5) nor the
    // order of the GUIDs (9 would come second) gives this result.
    const QList<TySpDeviceGroupInfo> listGroups = device.GetAllGroup();
    QCOMPARE(listGroups.size(), 3);
    QCOMPARE(listGroups[0]->device_group_index, 3);
    QCOMPARE(listGroups[1]->device_group_index, 5);
    QCOMPARE(listGroups[2]->device_group_index, 9);

    QVERIFY(device.RemoveGroup(QStringLiteral("{a}")));
    QVERIFY(!device.RemoveGroup(QStringLiteral("{a}")));
    // A lookup that finds nothing returns a null pointer, so the result must be tested before use.
    QVERIFY(device.GetGroup(QStringLiteral("{a}")).isNull());
    device.RemoveAllGroup();
    QVERIFY(device.GetAllGroup().isEmpty());
}

void tst_DeviceRecord::enableEventSwitchesAllEntries()
{
    DEVICE_INFO device;
    // The order matters. Entries start disabled, so the pass with false proves something only
    // because the pass with true has enabled them first.
    for (bool bEnable : {true, false}) {
        device.SetEnableEvent(bEnable);
        QCOMPARE(device.GetEnableEvent(), bEnable);
        for (int nEntry = 0; nEntry < DEVICE_INFO::OnEventCount; ++nEntry)
            QCOMPARE(device.GetOnEventInfo(nEntry)->IsEnabled(), bEnable);
    }
}

// An entry counts as changed while its enabled state differs from the remembered old state, so
// setting the old state to the current one marks it as unchanged.
void tst_DeviceRecord::eventEntryRules()
{
    _ON_EVENT_INFO entry;
    QVERIFY(!entry.IsEnabledRecord() && !entry.IsEnabledPreset() && !entry.IsEnabledTrigger());
    QVERIFY(!entry.IsChanged());
    entry.SetEnable(true);
    QVERIFY(entry.IsChanged());
    entry.SetOldEnalbe(true);
    QVERIFY(!entry.IsChanged());
    // Zero is a valid record time, preset and trigger and switches the action on. A new entry must
    // therefore hold some other value for off, and zero must not be used to clear one.
    entry.SetRecordTime(0);
    entry.SetPreset(0);
    entry.SetTrigger(0);
    QVERIFY(entry.IsEnabledRecord() && entry.IsEnabledPreset() && entry.IsEnabledTrigger());
}

// The setter raises values under 10 to 10, so 3 and -5 both end up as 10, while 10 and 25 pass
// unchanged.
void tst_DeviceRecord::postRecordTime_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("below minimum") << 3 << 10;
    QTest::newRow("negative") << -5 << 10;
    QTest::newRow("minimum") << 10 << 10;
    QTest::newRow("above") << 25 << 25;
}

void tst_DeviceRecord::postRecordTime()
{
    QFETCH(int, value);
    QFETCH(int, stored);
    DEVICE_INFO device;
    device.SetPostRecordTime(value);
    QCOMPARE(device.GetPostRecordTime(), stored);

    // The whole record settings are taken as given.
    _RECORD_INFO info = device.GetRecordInfo();
    // The minimum is enforced by SetPostRecordTime alone. When the whole structure is set, even -5
    // is stored, so code that fills a _RECORD_INFO has to apply the limit itself if it wants one.
    info.nPostRecordTime = value;
    device.SetRecordInfo(info);
    QCOMPARE(device.GetPostRecordTime(), value);
}

// The schedule has one cell for each hour of the week, addressed by day 0 to 6 and hour 0 to 23.
// Day 6 with hour 23 is the last cell, where an error in the index calculation would show first.
void tst_DeviceRecord::scheduleCells()
{
    DEVICE_INFO device;
    // The accented letter checks that an ID survives storage without being reduced to plain ASCII.
    const QString strID = QStringLiteral("sched-\u00e9");
    // Forty characters are more than a cell keeps. The name comes back cut to its first 31 without
    // any error.
    const QString strLong = QString(40, QLatin1Char('n'));
    device.SetScheduleID(6, 23, &strID);
    device.SetScheduleEvent(6, 23, 7);
    device.SetScheduleRecordAudio(6, 23, true);
    device.SetScheduleName(6, 23, &strLong);
    QCOMPARE(device.GetScheduleID(6, 23), strID);
    QCOMPARE(device.GetScheduleEvent(6, 23), static_cast<unsigned char>(7));
    QVERIFY(device.IsScheduleRecordAudio(6, 23));
    QCOMPARE(device.GetScheduleName(6, 23), QString(31, QLatin1Char('n')));
    // The cells lie in one flat array at day * 24 + hour. Here that is 6 * 24 + 23 = 167, the last
    // of 168.
    QCOMPARE(device.GetRecordInfo().schedule[6 * 24 + 23].ucEvent, static_cast<unsigned char>(7));

    // A null text changes nothing; cells outside the week are ignored.
    device.SetScheduleID(6, 23, nullptr);
    QCOMPARE(device.GetScheduleID(6, 23), strID);
    device.SetScheduleEvent(7, 0, 1);
    // Day and hour need separate range checks. Day 0 with hour 24 gives 0 * 24 + 24 = 24, a valid
    // position that belongs to day 1, hour 0, so checking the final index alone would not reject
    // it.
    device.SetScheduleEvent(0, 24, 1);
    device.SetScheduleEvent(-1, 0, 1);
    QCOMPARE(device.GetScheduleEvent(7, 0), static_cast<unsigned char>(0));

    // A short name written over a long one must replace it completely, with no leftover characters
    // behind the first two.
    const QString strShort = QStringLiteral("ab");
    device.SetScheduleName(6, 23, &strShort);
    QCOMPARE(device.GetScheduleName(6, 23), strShort);

    device.SetScheduleReset(6, 23);
    QVERIFY(device.GetScheduleID(6, 23).isEmpty());
    QCOMPARE(device.GetScheduleEvent(6, 23), static_cast<unsigned char>(0));
    QVERIFY(!device.IsScheduleRecordAudio(6, 23));
    QVERIFY(device.GetScheduleName(6, 23).isEmpty());

    // Record settings are values: a copy taken before, or written after, leaves the device's own.
    DEVICE_INFO other;
    // This copy is taken before the event is set and must still show 0 afterwards. In the other
    // direction, a change to a copy reaches the device only through SetRecordInfo.
    const _RECORD_INFO before = other.GetRecordInfo();
    other.SetScheduleEvent(0, 0, 3);
    QCOMPARE(before.schedule[0].ucEvent, static_cast<unsigned char>(0));
    _RECORD_INFO copy = other.GetRecordInfo();
    copy.schedule[0].ucEvent = 5;
    QCOMPARE(other.GetScheduleEvent(0, 0), static_cast<unsigned char>(3));
    other.SetRecordInfo(copy);
    QCOMPARE(other.GetScheduleEvent(0, 0), static_cast<unsigned char>(5));
}

// Special days are stored under a wide string key. The overload with one argument just tells
// whether the key exists, the one with two also fills in the entry.
void tst_DeviceRecord::specialRecordDays()
{
    DEVICE_INFO device;
    _RECORD_SPECIAL_DAY day;
    day.strText = QStringLiteral("holiday");
    day.nValue = 20261225;
    device.AddSpRecordDay(L"xmas", day);

    // A failed lookup leaves the output as it was, which the text keep makes visible. The
    // successful lookup further down overwrites the same variable.
    _RECORD_SPECIAL_DAY untouched;
    untouched.strText = QStringLiteral("keep");
    QVERIFY(!device.GetSpRecordDay(L"easter", untouched));
    QCOMPARE(untouched.strText, QStringLiteral("keep"));
    QVERIFY(!device.GetSpRecordDay(L"easter"));

    QVERIFY(device.GetSpRecordDay(L"xmas", untouched));
    QCOMPARE(untouched.nValue, 20261225);
    QVERIFY(device.GetSpRecordDay(L"xmas"));

    // Adding under an existing key replaces the entry, unlike groups, where the first one stays.
    // The map still has one element, now with the value 1.
    day.nValue = 1;
    device.AddSpRecordDay(L"xmas", day);
    QMap<std::wstring, _RECORD_SPECIAL_DAY> mapDays;
    device.GetSpRecordDayMap(mapDays);
    QCOMPARE(mapDays.size(), 1);
    QCOMPARE(mapDays.value(L"xmas").nValue, 1);

    device.SetSpPostRecordTime(3);  // no minimum here
    QCOMPARE(device.GetSpPostRecordTime(), 3);
    device.RemoveSpRecordDay(L"xmas");
    QVERIFY(!device.GetSpRecordDay(L"xmas"));
}

// Filters are bit masks. Removing 0x2 from 0x5 changes nothing because that bit is not set. A
// check succeeds if at least one bit is shared: 0x6 and 0x5 share 0x4, and once 0x4 is removed the
// remaining 0x1 shares nothing with 0x6. A check for 0 fails.
void tst_DeviceRecord::videoFilters()
{
    DEVICE_INFO device;
    device.AddVideoFilter(0x5);
    device.RemoveVideoFilter(0x2);
    QCOMPARE(device.GetVideoFilter(), 0x5u);
    QVERIFY(!device.CheckVideoFilter(0));
    QVERIFY(device.CheckVideoFilter(0x6));
    device.RemoveVideoFilter(0x4);
    QVERIFY(!device.CheckVideoFilter(0x6));

    // The PB filter is a mask of its own. Setting 0x8 and adding 0x1 gives 0x9 there and leaves
    // the other mask at 0x1.
    device.SetPBVideoFilter(0x8);
    device.AddPBVideoFilter(0x1);
    QCOMPARE(device.GetPBVideoFilter(), 0x9u);
    QCOMPARE(device.GetVideoFilter(), 0x1u);
}

void tst_DeviceRecord::recordBitSets_data()
{
    QTest::addColumn<bool>("withBits");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expectedSize");
    QTest::newRow("25 set") << true << 25 << 25;
    QTest::newRow("25 cleared") << false << 25 << 25;
    QTest::newRow("negative keeps size") << true << -1 << 10;
    QTest::newRow("zero") << true << 0 << 0;
}

void tst_DeviceRecord::recordBitSets()
{
    QFETCH(bool, withBits);
    QFETCH(int, count);
    QFETCH(int, expectedSize);
    // All four bytes are zero, yet the rows with bits expect every bit to be set. What counts is
    // whether a pointer is passed, not what it points to: non-null sets all the bits, null clears
    // them.
    unsigned char bytes[4] = {0, 0, 0, 0};
    DEVICE_INFO device;
    // Starts with ten cleared bits, so that the row with a negative count has an earlier size to
    // keep. That row still sets all ten.
    device.SetRec_idxHour(nullptr, 10);
    // The parameter is unsigned, so -1 arrives as the largest unsigned long. The record has to
    // recognise this as negative and must not try to allocate that many bits.
    device.SetRec_idxHour(withBits ? bytes : nullptr, static_cast<unsigned long>(static_cast<long>(count)));
    const QBitArray bits = device.GetRec_idxHour();
    QCOMPARE(bits.size(), expectedSize);
    QCOMPARE(bits.count(true), withBits ? expectedSize : 0);
    QVERIFY(device.GetRec_idxDay().isEmpty());
    device.ResetRec_idxHour();
    QVERIFY(device.GetRec_idxHour().isEmpty());
}

// One thread keeps writing while the test thread reads the same fields. A string read halfway
// through a change would show up as a wrong prefix or a crash.
void tst_DeviceRecord::liveTextsAreSafeAcrossThreads()
{
    DEVICE_INFO device;
    // The name is set before the writer starts. Without it, an early read could return the
    // fallback Camera, which lacks the lower-case prefix and would be counted as a bad read.
    device.SetDeviceNameFromServer(QStringLiteral("camera-start"));
    std::atomic<bool> bStop{false};
    std::thread writer([&] {
        for (int i = 0; !bStop; ++i) {
            device.SetDeviceNameFromServer(QStringLiteral("camera-%1").arg(i));
            device.SetFirmwareVersion(QStringLiteral("1.%1").arg(i));
            device.SetDeviceStatus(i % 2 ? TREE_CAMERA_CONNECTED : TREE_CAMERA_DISCONNECTED);
            device.SetKelpoAddress(QStringLiteral("10.0.%1.1").arg(i % 256));
            // The kind is written before the option, and the reader below asks for the option
            // first. Once an option is visible, the kind must already be 1 or 2. Swapping the
            // order on either side would make the check fail by chance.
            device.SetVAKind(1 + i % 2);
            device.SetVAOption(QStringLiteral("option-%1").arg(i));
        }
    });
    int nBadReads = 0;
    for (int i = 0; i < 20000; ++i) {
        if (!device.GetDeviceName(true).startsWith(QLatin1String("camera-")))
            ++nBadReads;
        device.GetFirmwareVersion();
        device.GetDeviceStatus();
        device.GetKelpoAddress();
        if (!device.GetVAOption().isEmpty() && device.GetVAKind() == 0)
            ++nBadReads;
    }
    // The writer is stopped and joined before the comparison. A failing QCOMPARE returns early,
    // and destroying a std::thread that is still joinable ends the process.
    bStop = true;
    writer.join();
    QCOMPARE(nBadReads, 0);
}

// Each name gets its own row, so a failure tells which type is missing. The spelling must match
// the registered name exactly, because the lookup goes by text.
void tst_DeviceRecord::metaTypesAreRegistered_data()
{
    QTest::addColumn<QByteArray>("name");
    for (const char* pszName :
         {"TySpDeviceInfo", "LPDEVICE_INFO", "YVO_FWUPGRADE_REASON_TYPE", "TREE_CAMERA_STATUS",
          "TySpDeviceGroupInfo", "LPDEVICE_GROUP_INFO", "TySpUserInfo", "TySpUserGroupInfo",
          "USERGROUP_STRUCT", "TySpFavoriteInfo", "PFAVORITE_STRUCT", "TySpEventPolicy", "LAYOUT_STRUCT",
          "TySpMap", "TySpMapGroup", "TySpMapDevice", "TySpMapDeviceGroup", "PST_MAP", "PST_MAP_GROUP",
          "PST_MAP_DEVICE", "PST_MAP_DEVICE_GROUP"})
        QTest::newRow(pszName) << QByteArray(pszName);
}

void tst_DeviceRecord::metaTypesAreRegistered()
{
    QFETCH(QByteArray, name);
    QVERIFY(QMetaType::type(name.constData()) != QMetaType::UnknownType);
}

void tst_DeviceRecord::firmwareSignalsCrossThreads()
{
    TySpDeviceInfo spDevice(new DEVICE_INFO);
    // QSignalSpy connects directly and records in the emitting thread. Its lists may be read here
    // only because the session thread has been joined by then.
    QSignalSpy statusSpy(spDevice.data(), &DEVICE_INFO::signalFWUpdateStatus);
    QSignalSpy progressSpy(spDevice.data(), &DEVICE_INFO::signalFWUpdateProgress);
    QList<QVariant> received;
    QObject receiver;
    // The receiver object lives in the test thread, so the queued connection runs the lambda there
    // and the list needs no lock. Queuing copies the arguments, which works only for types known
    // to the meta-type system.
    connect(spDevice.data(), &DEVICE_INFO::signalFWUpdateStatus, &receiver,
            [&](QString strGuid, YVO_FWUPGRADE_REASON_TYPE eReason) {
                received << strGuid << int(eReason);
            },
            Qt::QueuedConnection);

    std::thread session([&] {
        emit spDevice->signalFWUpdateProgress(QStringLiteral("{dev}"), 100);
        emit spDevice->signalFWUpdateStatus(QStringLiteral("{dev}"), YVO_FWUPGRADE_NOT_ENOUGH_SPACE);
    });
    session.join();
    // The queued call is delivered only when this thread processes events, which the macro does
    // while it waits. One delivery appends two values, hence the size 2.
    QTRY_COMPARE(received.size(), 2);
    QCOMPARE(received[0].toString(), QStringLiteral("{dev}"));
    QCOMPARE(received[1].toInt(), 3);
    QCOMPARE(progressSpy.count(), 1);
    QCOMPARE(progressSpy[0][1].toUInt(), 100u);
    QCOMPARE(statusSpy.count(), 1);
}

// The guiless main creates a QCoreApplication, which gives the queued signal an event loop without
// needing a display. The moc file is included below because the class with Q_OBJECT is defined in
// this source file.
QTEST_GUILESS_MAIN(tst_DeviceRecord)
#include "tst_DeviceRecord.moc"
