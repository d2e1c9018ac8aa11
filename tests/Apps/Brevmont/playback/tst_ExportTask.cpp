/*
 * Passes hand-built devices and dialog choices to ExportTaskBuilder::Build() and compares the
 * resulting record field by field. Recorder channels are picked by matching their guids against
 * the checked set, and the stream, channel and file lists follow the order in which the recorder
 * stores them. Output names come from the chosen path and format. No dialog or session takes part,
 * so the tests run without a GUI.
 */
#include "ExportTaskBuilder.h"

#include <QtTest>

namespace {

// The guid is what the checked set is matched against. The channel counts from 0, while the
// numbers in output file names count from 1.
TySpDeviceInfo Device(JV_DEVICE_TYPE type, const QString& guid, int channel)
{
    TySpDeviceInfo device(new DEVICE_INFO);
    device->SetDeviceType(type);
    device->SetGuid(guid);
    device->SetDeviceChannel(channel);
    return device;
}

// A recorder whose channels are stored in the given order.
TySpDeviceInfo Recorder(const QList<int>& channels)
{
    // Each child gets the guid "ch" plus its channel number, so {3, 1, 2} stores ch3, ch1, ch2.
    // The rows below name checked channels by that rule.
    TySpDeviceInfo recorder = Device(JV_DEVICE_TYPE_ARDOVA_NVR, QStringLiteral("nvr"), 0);
    for (const int channel : channels)
        recorder->GetChildDevices().append(
            Device(JV_DEVICE_TYPE_ARDOVA_NVR_CAM, QStringLiteral("ch%1").arg(channel), channel));
    return recorder;
}

ClipExportChoice Choice(int format, const QString& path)
{
    ClipExportChoice choice;
    // 1509170400 is 2017-10-28 06:00:00 UTC, and the end is 60 seconds later. fieldsOfABuiltTask()
    // depends on these values, on the size of 4096 and on the sub stream being chosen.
    choice.start = 1509170400;
    choice.end = 1509170460;
    choice.sizeEstimate = 4096;
    choice.mainStream = false;
    choice.format = format;
    choice.path = path;
    return choice;
}

} // namespace

// The export task record built from an accepted clip export dialog.
class tst_ExportTask : public QObject
{
    Q_OBJECT

private slots:
    void mp4OutputNames_data();
    void mp4OutputNames();
    void recorderChannelsAreTheCheckedRows_data();
    void recorderChannelsAreTheCheckedRows();
    void fieldsOfABuiltTask();
    void clipContainerKeepsThePasswordOnlyWhenChosen_data();
    void clipContainerKeepsThePasswordOnlyWhenChosen();
};

void tst_ExportTask::mp4OutputNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("channel mark") << "/v/a_[CH].mp4" << QStringList{"/v/a_[1].mp4", "/v/a_[3].mp4"};
    // Without a mark the number and a new extension are added to the whole path, so the old ".mp4"
    // stays in the middle.
    QTest::newRow("no mark") << "/v/a.mp4" << QStringList{"/v/a.mp4[1].mp4", "/v/a.mp4[3].mp4"};
    // What follows the first mark is dropped, including the second mark: "/v/[CH]x[CH].mp4" gives
    // "/v/[1].mp4", with no "x" left.
    QTest::newRow("first mark only") << "/v/[CH]x[CH].mp4" << QStringList{"/v/[1].mp4", "/v/[3].mp4"};
    QTest::newRow("mark is case-sensitive") << "/v/a_[ch].mp4" << QStringList{"/v/a_[ch].mp4[1].mp4", "/v/a_[ch].mp4[3].mp4"};
}

// Channels 0 and 2 exported as MP4: one file per channel, numbered from 1.
void tst_ExportTask::mp4OutputNames()
{
    QFETCH(QString, path);
    QFETCH(QStringList, files);
    // Channel 1 is left unchecked on purpose. The files must be numbered 1 and 3, from channel +
    // 1, and not 1 and 2 from their position in the list.
    const _EXPORTTASK task = ExportTaskBuilder::Build(*Recorder({0, 1, 2}), {"ch0", "ch2"},
                                                      Choice(ClipExportChoice::FormatVideoFile, path));
    QCOMPARE(task.nFormat, qint32(_EXPORTTASK::FORMAT_MP4));
    QCOMPARE(task.listOutputFiles, files);
    QVERIFY(task.strPassword.isEmpty());
}

void tst_ExportTask::recorderChannelsAreTheCheckedRows_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("streams");
    QTest::addColumn<QList<int>>("channels");
    // Walking the stored {3, 1, 2} keeps ch3, skips ch1 and keeps ch2, so the lists read 3, 2
    // although ch2 was named first.
    QTest::newRow("stored order, not check order") << QList<int>{3, 1, 2} << QStringList{"ch2", "ch3"}
                                                   << QStringList{"ch3", "ch2"} << QList<int>{3, 2};
    // Channel 104 shares its bit with channel 40 in a 64-bit mask: only the checked row goes.
    QTest::newRow("channel 40, not its mask twin") << QList<int>{40, 104} << QStringList{"ch40"}
                                                   << QStringList{"ch40"} << QList<int>{40};
    // The reverse case: the channel above 63 must be found by itself and keep its full number 104,
    // not come back as 40.
    QTest::newRow("channel 104 alone") << QList<int>{40, 104} << QStringList{"ch104"} << QStringList{"ch104"}
                                       << QList<int>{104};
    // An empty selection gives empty lists for a recorder; it does not fall back to its channels
    // or to the recorder itself.
    QTest::newRow("nothing checked") << QList<int>{0, 1} << QStringList{} << QStringList{} << QList<int>{};
}

void tst_ExportTask::recorderChannelsAreTheCheckedRows()
{
    QFETCH(QList<int>, stored);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, streams);
    QFETCH(QList<int>, channels);
    // A set has no order, so the order of the resulting lists can come only from the recorder.
    const QSet<QString> guids(checked.begin(), checked.end());
    const _EXPORTTASK task = ExportTaskBuilder::Build(*Recorder(stored), guids,
                                                      Choice(ClipExportChoice::FormatVideoFile, "/v/a_[CH].mp4"));
    QCOMPARE(task.listStreamIDs, streams);
    QCOMPARE(QList<int>(task.listChannels.begin(), task.listChannels.end()), channels);
    // One file per exported channel keeps the two lists parallel, index by index.
    QCOMPARE(task.listOutputFiles.size(), channels.size());
}

// The fixed fields, the dialog's values, a camera's own channel and consecutive ids.
void tst_ExportTask::fieldsOfABuiltTask()
{
    const TySpDeviceInfo camera = Device(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("cam"), 0);
    const ClipExportChoice choice = Choice(ClipExportChoice::FormatVideoFile, "/v/c_[CH].mp4");
    // The checked set is empty here, yet a camera exports itself: its own guid is the stream and
    // its channel 0 gives the file number 1.
    const _EXPORTTASK first = ExportTaskBuilder::Build(*camera, {}, choice);
    const _EXPORTTASK second = ExportTaskBuilder::Build(*camera, {}, choice);
    QVERIFY(first.ullTaskID > 0);
    QCOMPARE(second.ullTaskID, first.ullTaskID + 1);
    // A copy must keep its id. If copying drew a new number, a task could no longer be recognised
    // by id once it had been passed by value.
    QCOMPARE(_EXPORTTASK(second).ullTaskID, second.ullTaskID);
    QCOMPARE(first.strDeviceID, QStringLiteral("cam"));
    QCOMPARE(first.nDeviceType, JV_DEVICE_TYPE_ONVIF_CAMERA);
    QCOMPARE(first.listStreamIDs, QStringList{"cam"});
    QCOMPARE(first.listOutputFiles, QStringList{"/v/c_[1].mp4"});
    QCOMPARE(first.dtStart, QDateTime(QDate(2017, 10, 28), QTime(6, 0), Qt::UTC));
    QCOMPARE(first.dtEnd, QDateTime(QDate(2017, 10, 28), QTime(6, 1), Qt::UTC));
    // QDateTime compares instants whatever their time spec, so the two checks above would also
    // accept local times; the spec needs its own check.
    QCOMPARE(first.dtStart.timeSpec(), Qt::UTC);
    QCOMPARE(first.nOverlappedID, -1);
    QVERIFY(first.bIncludeViewer);
    QCOMPARE(first.ullStreamSelection, quint64(1));
    QCOMPARE(first.ullProgressTotal, quint64(100));
    QCOMPARE(first.ullSize, quint64(4096));
    QVERIFY(!first.bMainStream);
    QCOMPARE(first.strFilePath, QStringLiteral("/v/c_[CH].mp4"));
    QCOMPARE(first.nStatus, EXPORT_TASK_STATUS_READY);
    QCOMPARE(first.nResult, EXPORT_TASK_RESULT_NONE);
    QCOMPARE(first.pSession, nullptr);
}

void tst_ExportTask::clipContainerKeepsThePasswordOnlyWhenChosen_data()
{
    QTest::addColumn<bool>("passwordOn");
    QTest::addColumn<QString>("password");
    QTest::newRow("option on") << true << "ab";
    QTest::newRow("option off") << false << "";
}

void tst_ExportTask::clipContainerKeepsThePasswordOnlyWhenChosen()
{
    QFETCH(bool, passwordOn);
    QFETCH(QString, password);
    ClipExportChoice choice = Choice(ClipExportChoice::FormatViewer, "/v/clip.exe");
    choice.passwordOn = passwordOn;
    // The password is filled in for both rows and just the option differs, so an empty result in
    // the second row shows that Build() dropped it.
    choice.password = QStringLiteral("ab");
    const _EXPORTTASK task = ExportTaskBuilder::Build(*Recorder({0}), {"ch0"}, choice);
    QCOMPARE(task.nFormat, qint32(_EXPORTTASK::FORMAT_CLIP));
    QCOMPARE(task.strPassword, password);
    // The viewer path is taken as it stands. The same kind of path without a mark would get
    // "[1].mp4" added in the MP4 format.
    QCOMPARE(task.listOutputFiles, QStringList{"/v/clip.exe"});
}

// Starts only a core application, so a test that needs a widget or pixmap cannot be added here
// without changing this macro.
QTEST_GUILESS_MAIN(tst_ExportTask)
#include "tst_ExportTask.moc"
