/*
 * Tests _DEVSTATUS, the status record of one device, together with the CurrentTimeb64 clock
 * helper. Each case that needs a record builds its own, so the slots share no state and can run
 * alone or in another order. The cases move from the defaults of a fresh record to values the
 * record works out itself, then to its bounded text list and time comparisons. The last case lets
 * a second thread write to a record while the test thread reads it.
 */
#include "CurrentTimeb64.h"
#include "DevStatus.h"

#include <QtTest>

#include <atomic>
#include <thread>

namespace {
// Value initialisation leaves timezone and dstflag at zero, so two stamps differ only in seconds
// and milliseconds. nMillis is not range-checked; callers pass values below 1000.
__timeb64 Stamp(qint64 nSeconds, quint16 nMillis)
{
    __timeb64 stamp{};
    stamp.time = nSeconds;
    stamp.millitm = nMillis;
    return stamp;
}
} // namespace

class tst_DeviceStatus : public QObject
{
    Q_OBJECT

private slots:
    void newRecord();
    void attachDevice();
    void resolution_data();
    void resolution();
    void recordingIsDerived();
    void codecNames();
    void textListKeepsNewest();
    void textTime();
    void timeLag();
    void currentStampMatchesZone();
    void concurrentTextsAndCodecs();
};

void tst_DeviceStatus::newRecord()
{
    const _DEVSTATUS status;
    QVERIFY(!status.IsConnected());
    // PTZ is the one flag here that starts out true; the others start false.
    QVERIFY(status.IsAvailablePTZ());
    QVERIFY(!status.IsRecording());
    QVERIFY(!status.IsRecordingError());
    QVERIFY(!status.GetEventStatus());
    QCOMPARE(status.GetFPSMon() + status.GetBPSMon() + status.GetFPSRec() + status.GetBPSRec(), 0);
    QCOMPARE(status.GetWidth(), 0);
    QCOMPARE(status.GetHeight(), 0);
    QVERIFY(status.GetVideoCodec().isEmpty());
    QVERIFY(status.GetAudioCodec().isEmpty());
    QCOMPARE(status.GetResolutionStr(), QStringLiteral("-"));
    QVERIFY(status.GetDevice().isNull());
    QVERIFY(status.GetDeviceID().isEmpty());
    QVERIFY(status.GetTextList().isEmpty());
    QCOMPARE(status.GetEventTime().time, 0);
}

void tst_DeviceStatus::attachDevice()
{
    TySpDeviceInfo spDevice(new DEVICE_INFO);
    // The GUID is set before the record gets the device, so this shows the ID comes from the
    // device info but not whether it would follow a later change.
    spDevice->SetGuid(QStringLiteral("{device}"));
    _DEVSTATUS status;
    status.SetDevice(spDevice);
    QCOMPARE(status.GetDevice(), spDevice);
    QCOMPARE(status.GetDeviceID(), QStringLiteral("{device}"));
}

void tst_DeviceStatus::resolution_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("text");
    QTest::newRow("full HD") << 1920 << 1080 << "1920x1080";
    QTest::newRow("no width") << 0 << 1080 << "-";
    QTest::newRow("no height") << 1920 << 0 << "-";
    // Only zero counts as a missing dimension; a negative one is formatted like any other number.
    QTest::newRow("kept as reported") << -4 << 3 << "-4x3";
}

void tst_DeviceStatus::resolution()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, text);
    _DEVSTATUS status;
    // A new record already holds "-", so without this older text the zero rows would pass even if
    // MakeResolution did nothing.
    status.SetResolutionStr(QStringLiteral("old"));
    status.SetWidth(width);
    status.SetHeight(height);
    status.MakeResolution();
    QCOMPARE(status.GetResolutionStr(), text);
}

// IsRecording follows the video and audio flags, and either one is enough. SetRecord changes the
// answer in neither direction: false does not stop it while video is on, and true does not start
// it while both are off.
void tst_DeviceStatus::recordingIsDerived()
{
    _DEVSTATUS status;
    status.SetRecordVideo(true);
    status.SetRecordAudio(false);
    QVERIFY(status.IsRecording());
    status.SetRecord(false);
    QVERIFY(status.IsRecording());
    status.SetRecordVideo(false);
    QVERIFY(!status.IsRecording());
    status.SetRecord(true);
    QVERIFY(!status.IsRecording());
    status.SetRecordAudio(true);
    QVERIFY(status.IsRecording());
}

void tst_DeviceStatus::codecNames()
{
    _DEVSTATUS status;
    const QString strCodec = QStringLiteral("H.264");
    status.SetVideoCodec(strCodec);
    const QString strFirst = status.GetVideoCodec();
    status.SetVideoCodec(QString(strCodec));  // equal text: the stored one stays
    QVERIFY(status.GetVideoCodec().isSharedWith(strFirst));
    status.SetAudioCodec(QStringLiteral("G.711"));
    QCOMPARE(status.GetAudioCodec(), QStringLiteral("G.711"));
    QCOMPARE(status.GetVideoCodec(), strCodec);
}

void tst_DeviceStatus::textListKeepsNewest()
{
    _DEVSTATUS status;
    // Of 45 texts, 5 to 45 survive, which makes MaxTexts 41: the oldest entries are dropped from
    // the front.
    for (int i = 1; i <= 45; ++i) {
        __timeb64 stamp = Stamp(1000 + i, 0);
        status.AddText(&stamp, QString::number(i));
    }
    // A null stamp adds nothing, so "45" is still the last entry below.
    status.AddText(nullptr, QStringLiteral("ignored"));
    const _DEVSTATUS::TextList listText = status.GetTextList();
    status.ReleaseTextList();
    QCOMPARE(listText.size(), _DEVSTATUS::MaxTexts);
    QCOMPARE(listText.first().second, QStringLiteral("5"));
    QCOMPARE(listText.first().first.time, 1005);
    QCOMPARE(listText.last().second, QStringLiteral("45"));
    status.ClearText();
    QVERIFY(status.GetTextList().isEmpty());
}

void tst_DeviceStatus::textTime()
{
    _DEVSTATUS status;
    __timeb64 old = Stamp(1, 0);
    status.AddText(&old, QStringLiteral("text"));  // the text time is now, not the given stamp
    __timeb64 now = CurrentTimeb64();
    // The limit is inclusive: with 0 ms, even a text added in the same millisecond is overdue. The
    // next check would fail if the given stamp of 1 s were used, and it needs less than a second
    // between AddText and the clock reading.
    QVERIFY(status.IsOvertimeTextEvent(now, 0));
    QVERIFY(!status.IsOvertimeTextEvent(now, 1000));

    __timeb64 later = now;
    later.time += 2;
    QVERIFY(status.IsOvertimeTextEvent(later, 1000));

    const qint64 nBefore = CurrentTimeb64().time;
    status.UpdateEventTime();
    QVERIFY(status.GetEventTime().time >= nBefore);
}

// The lag is in milliseconds and the limit is inclusive: 11.100 s minus 10.900 s is 200, which
// meets 200 but not 201. Swapped stamps give -200 instead of an absolute distance. A null stamp
// yields false even for the limit -1, which a lag of 0 would have met.
void tst_DeviceStatus::timeLag()
{
    __timeb64 from = Stamp(10, 900);
    __timeb64 to = Stamp(11, 100);
    const _DEVSTATUS status;
    QVERIFY(status.TimeLag(&from, &to, 200));
    QVERIFY(!status.TimeLag(&from, &to, 201));
    QVERIFY(!status.TimeLag(&to, &from, 1));
    QVERIFY(!status.TimeLag(nullptr, &to, -1));
}

void tst_DeviceStatus::currentStampMatchesZone()
{
    const __timeb64 stamp = CurrentTimeb64();
    const QDateTime now = QDateTime::fromSecsSinceEpoch(stamp.time);
    // Qt counts seconds east of UTC, the stamp counts minutes west, hence the sign change.
    // Daylight saving is included: at UTC+2, 7200 becomes -120.
    QCOMPARE(int(stamp.timezone), -now.offsetFromUtc() / 60);
    QCOMPARE(stamp.dstflag != 0, now.isDaylightTime());
    QVERIFY(stamp.millitm < 1000);
    // One second of tolerance covers the clock ticking over between the two readings.
    QVERIFY(qAbs(stamp.time - QDateTime::currentSecsSinceEpoch()) <= 1);
}

void tst_DeviceStatus::concurrentTextsAndCodecs()
{
    _DEVSTATUS status;
    std::atomic<bool> bStop{false};
    std::thread session([&] {
        for (int i = 0; !bStop; ++i) {
            __timeb64 stamp = CurrentTimeb64();
            status.AddText(&stamp, QString::number(i));
            status.SetVideoCodec(i % 2 ? QStringLiteral("H.264") : QStringLiteral("H.265"));
            status.SetWidth(i);
            status.MakeResolution();
        }
    });
    // Failures are counted, not checked inside the loop, because a failing QVERIFY returns at once
    // and destroying a thread that is still joinable ends the program.
    int nTooLong = 0;
    for (int i = 0; i < 5000; ++i) {
        if (status.GetTextList().size() > _DEVSTATUS::MaxTexts)
            ++nTooLong;
        status.GetVideoCodec();
        status.GetResolutionStr();
    }
    // Must come before join, as the writer loops until it sees this flag.
    bStop = true;
    session.join();
    QCOMPARE(nTooLong, 0);
}

QTEST_GUILESS_MAIN(tst_DeviceStatus)
#include "tst_DeviceStatus.moc"
