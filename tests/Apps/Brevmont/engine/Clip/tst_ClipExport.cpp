// Clip exports through the executer, the session and the clip sink, from the mock plug-in's
// export frames; the container is checked by an independent reader.
#include "CClipFixture.h"
#include "CEngineFixture.h"
#include "CLogCapture.h"
#include "CMp4Probe.h"
#include "CTestFrame.h"
#include "CExportExecuter.h"
#include "CNVRExport.h"
#include "CYVOManage.h"
#include "YVODefine.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

// Two seconds before a full hour, so the ten-second range of Task() crosses it, from 00:59:58 to
// 01:00:08. At 01:00 UTC on this day clocks in the European Union also go forward to summer time,
// so a mix-up of local time and UTC would show.
const QDateTime kStart(QDate(2024, 3, 31), QTime(0, 59, 58), Qt::UTC);

// The messages an executer handler hears, with the thread each came on.
struct CHeard
{
    // The context is the address of a CHeard passed as an integer, so the object must outlive its
    // registration. Calls come both from the thread that adds tasks and from the executer's own,
    // hence the mutex.
    static void Handler(unsigned message, quint64 id, quint64 context)
    {
        auto* heard = reinterpret_cast<CHeard*>(context);
        QMutexLocker locker(&heard->mutex);
        heard->messages << qMakePair(message, id);
        heard->threads << QThread::currentThread()->objectName();
    }
    // Empties both lists together, so that an entry in `threads` keeps belonging to the message at
    // the same index.
    QList<QPair<unsigned, quint64>> Take()
    {
        QMutexLocker locker(&mutex);
        threads.clear();
        return std::exchange(messages, {});
    }
    bool Has(unsigned message, quint64 id)
    {
        QMutexLocker locker(&mutex);
        return messages.contains(qMakePair(message, id));
    }
    QMutex mutex;
    QList<QPair<unsigned, quint64>> messages;
    QStringList threads;
};

// One frame of the fixture as the plug-in delivers it.
struct CFrame
{
    int channel;    // device channel = export index here
    int media;      // 1 video, 2 audio
    bool key;
    qint64 seconds;
    int millis;
    QByteArray payload;
    int width = 0;
    int height = 0;
};

// Builds bytes that depend on channel, time and media, so a frame stored under the wrong channel
// or time shows up as a mismatch. The length varies as well: channel 1 at 500 ms gives 40 + 3 * 13
// + 1 = 80 bytes. They are no decodable picture, so tests that decode use CClipFixture instead.
QByteArray Payload(int channel, qint64 seconds, int millis, int media)
{
    QByteArray bytes;
    for (int i = 0; i < 40 + (millis % 7) * 13 + channel; ++i)
        bytes.append(char((seconds * 31 + millis + i * (channel + 3) + media) & 0xff));
    return bytes;
}

} // namespace

// Most tests take the same path: add a task, wait for its session, deliver frames, send the
// message that the export has stopped, then wait for the status to become done. init() makes a new
// hub, recorder and executer for every data row, while the temporary folder and the message record
// stay for the whole run, so file names must not clash between rows that expect a new file.
class tst_ClipExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fourChannelsReadBack_data();
    void fourChannelsReadBack();
    void stopWhileWriterHeld_data();
    void stopWhileWriterHeld();
    void failuresLeaveNothing_data();
    void failuresLeaveNothing();
    void badFramesAmongGood_data();
    void badFramesAmongGood();
    void mp4FilesPerChannel();
    void earlierFilesStayAndTheFolderIsMade_data();
    void earlierFilesStayAndTheFolderIsMade();
    void fullDiskFails_data();
    void fullDiskFails();
    void executerTables();
    void progressAndRecord();

public:
    // A child process: one export under a file-size limit; prints its result.
    static int RunFullDiskChild(int format, const QString& folder);

private:
    // Makes a task over the first `channels` channels; format 1 is the clip with its player and
    // format 4 is MP4.
    _EXPORTTASK Task(int format, const QString& path, int channels);
    CYVOManage* WaitForSession(quint64 id);
    // A negative length means the payload's own; another value is declared in its place while the
    // bytes stay as they are.
    void Deliver(CYVOManage* session, const CFrame& frame, uint32_t codec = YVO_VIDEO_H264, int length = -1);
    QStringList RecorderNames() const;
    QJsonObject FixtureOf(const QList<CFrame>& frames, const QString& password, const QStringList& names);
    bool ReadsBackClean(const QString& path, const QList<CFrame>& frames, const QString& password,
                        const QStringList& names, QString& output);

    // cleanup() releases these by hand in a fixed order; the order of declaration does not decide
    // it.
    std::unique_ptr<CEngineFixture> fixture;
    std::unique_ptr<CExportExecuter> executer;
    TySpDeviceInfo recorder;
    CHeard heard;
    QTemporaryDir dir;
    QString player;
};

void tst_ClipExport::init()
{
    fixture = std::make_unique<CEngineFixture>();
    QVERIFY(fixture->IsReady());
    recorder = fixture->AddRecorder(4);
    recorder->SetAddress("127.0.0.1");
    // Each of these characters takes two bytes in UTF-8, so the name is 150 characters but 300
    // bytes long. A fixed buffer or a length counted in characters would cut it.
    recorder->GetChildDevices()[2]->SetDeviceName(QString(150, QChar(0xE9)));
    player = QDir(fixture->config->GetDirectory(APP_DIRECTORY_MODULE)).filePath("Fennick.exe");
    QFile file(player);
    // The clip carries the player inside its file, and the reader script gets this path too, so
    // known bytes are written here. The file is made anew for every row, because some rows delete
    // or empty it.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray("#!player\n") + QByteArray(3000, 'p')) > 0);
    executer = std::make_unique<CExportExecuter>();
    executer->SetGlobalConfig(fixture->config.get());
    executer->RegisterHandler(&CHeard::Handler, reinterpret_cast<quint64>(&heard));
    // Registered a second time on purpose: executerTables() checks that each message still arrives
    // once.
    executer->RegisterHandler(&CHeard::Handler, reinterpret_cast<quint64>(&heard));
    // The record is shared by all tests, so what an earlier one left is thrown away.
    heard.Take();
}

void tst_ClipExport::cleanup()
{
    // The executer goes first, because it works with the fixture's hub and sessions.
    executer.reset();
    recorder.reset();
    fixture.reset();
}

// Uses the recorder made by init(), so `channels` may be 4 at most; a higher number would index
// past its children.
_EXPORTTASK tst_ClipExport::Task(int format, const QString& path, int channels)
{
    _EXPORTTASK task;
    // The counter is shared by all tasks of the process, so an ID is not used twice even across
    // tests.
    task.ullTaskID = _EXPORTTASK::ullNextTaskID++;
    task.strDeviceID = recorder->GetGuid();
    task.nDeviceType = JV_DEVICE_TYPE_ARDOVA_NVR;
    for (int channel = 0; channel < channels; ++channel) {
        task.listStreamIDs << recorder->GetChildDevices()[channel]->GetGuid();
        task.listChannels.push_back(channel);
        // The fixture's recordings begin with the range and end inside it.
        task.mapRecorded[channel] = CRecordedExtent{true, kStart, kStart};
    }
    task.nFormat = format;
    task.dtStart = kStart;
    task.dtEnd = kStart.addSecs(10);
    task.nOverlappedID = -1;
    task.strFilePath = path;
    task.bIncludeViewer = true;
    task.ullStreamSelection = 1;
    task.ullProgressTotal = 100;
    return task;
}

// The executer opens the session on its own thread, so this polls every 20 ms for up to 10 s and
// keeps the event loop running meanwhile. It returns null when no session came, which callers must
// check.
CYVOManage* tst_ClipExport::WaitForSession(quint64 id)
{
    QElapsedTimer waited;
    waited.start();
    while (!executer->FindTaskBy(id).pSession && waited.elapsed() < 10000)
        QTest::qWait(20);
    return executer->FindTaskBy(id).pSession;
}

namespace {

// Hands the frame as the plug-in's stream record to the given function.
void WithStreamData(const CFrame& frame, uint32_t codec, int length, const std::function<void(_YVOSTREAMDATA&)>& use)
{
    _YVODATAVIDEO video;
    video.nCodec = codec;
    video.nWidth = uint32_t(frame.width);
    video.nHeight = uint32_t(frame.height);
    video.nFrameType = frame.key ? 1 : 2;
    _YVODATAAUDIO audio;
    audio.nCodec = YVO_AUDIO_G711A;
    audio.nSampleRate = 8000;
    audio.nParam = 64000;
    _YVOSTREAMDATA data;
    data.nMediaType = uint32_t(frame.media);
    data.nChannel = uint32_t(frame.channel);
    // A local copy: data() detaches it, so the caller's constant frame stays untouched, and the
    // bytes stay valid until `use` returns.
    QByteArray payload = frame.payload;
    // A null payload becomes a null pointer, while QByteArray("") gives a valid pointer with
    // length 0. Both kinds of empty frame are therefore possible, and the "bad frames" rows send
    // one of each.
    data.pData = payload.isNull() ? nullptr : reinterpret_cast<uint8_t*>(payload.data());
    // A declared length may exceed the real bytes, so the receiver has to reject such a frame
    // without reading it.
    data.nLength = length < 0 ? payload.size() : length;
    data.pInfo = frame.media == 1 ? static_cast<_YVOSTRUCTUREBASE*>(&video) : &audio;
    data.tmReceive.time = frame.seconds;
    data.tmReceive.millitm = uint16_t(frame.millis);
    use(data);
    // The bytes belong to `payload`, so the record gives up its pointer before it is destroyed.
    data.pData = nullptr;
}

} // namespace

// Goes in through the mock as a callback of the plug-in, with the handle of the export adapter.
// CEngineFixture::NotifyMessage() uses the live adapter instead and would not reach the export.
void tst_ClipExport::Deliver(CYVOManage* session, const CFrame& frame, uint32_t codec, int length)
{
    WithStreamData(frame, codec, length, [&](_YVOSTREAMDATA& data) {
        fixture->mock.NotifyStream(session->GetExportAdapter().GetHandle(), &data);
    });
}

QStringList tst_ClipExport::RecorderNames() const
{
    QStringList names;
    for (int channel = 0; channel < 4; ++channel)
        names << recorder->GetChildDevices()[channel]->GetDeviceName(true);
    return names;
}

// Writes down what the reader should find, with payloads as hex text. The 8000 and 64000 of an
// audio entry repeat what WithStreamData() puts into the audio record and must change together
// with it.
QJsonObject tst_ClipExport::FixtureOf(const QList<CFrame>& frames, const QString& password, const QStringList& names)
{
    QJsonArray list;
    for (const CFrame& frame : frames) {
        QJsonObject entry{{"ch", frame.channel}, {"media", frame.media}, {"key", frame.key ? 1 : 0},
                          {"sec", frame.seconds}, {"ms", frame.millis},
                          {"payload", QString::fromLatin1(frame.payload.toHex())}};
        entry["desc"] = frame.media == 1 ? QJsonArray{5, frame.width, frame.height} : QJsonArray{4, 8000, 64000};
        list << entry;
    }
    return QJsonObject{{"player", player}, {"names", QJsonArray::fromStringList(names)}, {"password", password},
                       {"frames", list}};
}

// The independent reader finds exactly these frames in the clip and no fault.
bool tst_ClipExport::ReadsBackClean(const QString& path, const QList<CFrame>& frames, const QString& password,
                                    const QStringList& names, QString& output)
{
    const QString fixturePath = path + ".json";
    QFile json(fixturePath);
    if (!json.open(QIODevice::WriteOnly) || json.write(QJsonDocument(FixtureOf(frames, password, names)).toJson()) <= 0) {
        output = "cannot write " + fixturePath;
        return false;
    }
    // Closed before the reader starts, so that the script sees the whole text.
    json.close();
    QProcess reader;
    reader.start("/usr/bin/python3", {QFINDTESTDATA("read_clip.py"), path, fixturePath});
    const bool finished = reader.waitForFinished(60000);
    output = QString::fromUtf8(reader.readAllStandardOutput() + reader.readAllStandardError());
    // The exit code alone is not enough: the frame count must match as well, so a clip that lost
    // frames but is otherwise well formed fails. A reader that does not start or takes over 60 s
    // fails too, with its output kept for the message.
    return finished && reader.exitCode() == 0
        && output.contains(QStringLiteral("%1 frames, 0 faults").arg(frames.size()));
}

void tst_ClipExport::fourChannelsReadBack_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("password ab") << QString("ab");
    QTest::newRow("no password") << QString();
}

// Four channels: 0 and 1 with video at the same times (ties), 2 with video between them,
// audio on 1 and 2 (tied too), 3 with one key frame a second whose picture size changes.
// The first second comes in time order; later seconds come channel by channel, out of
// order across channels, channel 3 last, so each second is released when all have it.
void tst_ClipExport::fourChannelsReadBack()
{
    QFETCH(QString, password);
    // The row's name is part of the file name, because both rows write into the same folder.
    const QString path = dir.filePath(QStringLiteral("clip %1.exe").arg(QTest::currentDataTag()));
    _EXPORTTASK task = Task(1, path, 4);
    task.strPassword = password;
    executer->Start();
    QVERIFY(executer->AddTask(task));
    CYVOManage* session = WaitForSession(task.ullTaskID);
    QVERIFY(session);
    const qint64 t0 = kStart.toSecsSinceEpoch();
    QList<QList<CFrame>> seconds;
    for (int s = 0; s < 5; ++s) {
        QList<CFrame> round;
        // Each second holds 18 frames, 90 in all: five video frames for each of channels 0 to 2,
        // one audio frame each on channels 1 and 2, and one video frame on channel 3.
        for (int channel : {2, 0, 1}) {
            // Channel 2 sends at 100, 300, 500, 700 and 900 ms, channels 0 and 1 at 0, 200, 400,
            // 600 and 800 ms.
            for (int ms = channel == 2 ? 100 : 0; ms < 1000; ms += 200) {
                // True once a second for each of channels 1 and 2: at 600 ms on channel 1 and at
                // 500 ms on channel 2. The audio is stamped 500 ms in both cases, so on channel 2
                // it ties with that channel's own video.
                if (channel != 0 && ms >= 500 && ms < 700)
                    round << CFrame{channel, 2, false, t0 + s, 500, Payload(channel, s, 500, 2)};
                round << CFrame{channel, 1, ms == 0, t0 + s, ms, Payload(channel, s, ms, 1), 640, 360};
            }
        }
        // The picture grows from 1280 x 720 to 1920 x 1080 at the third second, in the middle of
        // the stream.
        const int width = s < 2 ? 1280 : 1920;
        round << CFrame{3, 1, true, t0 + s, 50, Payload(3, s, 50, 1), width, width * 9 / 16};
        seconds << round;
    }
    // The expected list is gathered before the first second is sorted below, so it stays channel
    // by channel.
    QList<CFrame> all;
    for (const QList<CFrame>& round : seconds)
        all += round;
    QList<CFrame> first = seconds[0];
    std::stable_sort(first.begin(), first.end(), [](const CFrame& a, const CFrame& b) {
        // Ties go to the higher channel: at 0 ms channel 1 comes before channel 0. The sort is
        // stable, so at 500 ms the audio of channel 2 stays ahead of its video.
        return std::make_tuple(a.millis, -a.channel) < std::make_tuple(b.millis, -b.channel);
    });
    seconds[0] = first;
    for (const QList<CFrame>& round : seconds) {
        for (const CFrame& frame : round)
            Deliver(session, frame);
    }
    // The 1 reports a regular end of the recording; the "ended early" rows send 0 here and the
    // task fails.
    fixture->mock.NotifyMessage(session->GetExportAdapter().GetHandle(), YVO_MSG_EXPORT_STOPPED, 1, 0);
    QTRY_COMPARE_WITH_TIMEOUT(executer->GetTaskStatus(task.ullTaskID), EXPORT_TASK_STATUS_DONE, 10000);
    QCOMPARE(executer->GetTaskResult(task.ullTaskID), EXPORT_TASK_RESULT_SUCCEEDED);
    QTRY_VERIFY(heard.Has(CExportExecuter::MSG_ENDED, task.ullTaskID));
    // The registered handler only records messages, so the test runs the end procedure itself
    // before it looks at the files and the task's size.
    executer->TaskEndProc(task.ullTaskID);
    QVERIFY(!QFile::exists(path + ".part"));
    QCOMPARE(executer->FindTaskBy(task.ullTaskID).ullSize, quint64(QFileInfo(path).size()));
    QVERIFY(recorder->GetChildDevices()[2]->GetDeviceName(true).toUtf8().size() >= 300);
    QString output;
    QVERIFY2(ReadsBackClean(path, all, password, RecorderNames(), output), qPrintable(output));
}

void tst_ClipExport::stopWhileWriterHeld_data()
{
    // Counts the stream headers in the order in which the frames call for them: channel 0 video
    // first, channel 1 video at 100 ms, its audio at 300 ms, and the new picture size at 1.5 s.
    QTest::addColumn<int>("holdAt");
    QTest::newRow("second channel's video header") << 2;
    QTest::newRow("audio header") << 3;
    QTest::newRow("picture size header") << 4;
}

// The writer thread is held right after the given stream header (which ends the open block)
// until the stop, with the end of input, waits for it; the clip is still read back whole.
void tst_ClipExport::stopWhileWriterHeld()
{
    QFETCH(int, holdAt);
    const qint64 t0 = kStart.toSecsSinceEpoch();
    // 13 frames in time order. Channel 0 changes from 640 x 360 to 1280 x 720 at 1.5 s, which
    // calls for the fourth header.
    const QList<CFrame> frames{
        {0, 1, true, t0, 0, Payload(0, 0, 0, 1), 640, 360},      {1, 1, true, t0, 100, Payload(1, 0, 100, 1), 320, 240},
        {0, 1, false, t0, 200, Payload(0, 0, 200, 1), 640, 360}, {1, 2, false, t0, 300, Payload(1, 0, 300, 2)},
        {1, 1, false, t0, 400, Payload(1, 0, 400, 1), 320, 240}, {0, 1, false, t0, 500, Payload(0, 0, 500, 1), 640, 360},
        {0, 1, true, t0 + 1, 0, Payload(0, 1, 0, 1), 640, 360},  {1, 1, false, t0 + 1, 100, Payload(1, 1, 100, 1), 320, 240},
        {1, 2, false, t0 + 1, 300, Payload(1, 1, 300, 2)},       {0, 1, true, t0 + 1, 500, Payload(0, 1, 500, 1), 1280, 720},
        {1, 1, false, t0 + 1, 600, Payload(1, 1, 600, 1), 320, 240}, {0, 1, false, t0 + 2, 0, Payload(0, 2, 0, 1), 1280, 720},
        {1, 1, true, t0 + 2, 100, Payload(1, 2, 100, 1), 320, 240}};
    const QStringList names{"front door", "yard"};
    const QString path = dir.filePath(QStringLiteral("held %1.exe").arg(holdAt));
    // `held` tells the test that the writer has stopped at the header, and `released` lets the
    // writer go on. They and the counter are declared before `clip`, whose hook refers to them, so
    // they outlive it.
    QSemaphore held, released;
    int headers = 0;
    CNVRExport clip;
    // Called on the writer's thread for a header and on the stopping thread once that waits for
    // the writer. The counter changes only in the header branch, so it needs no lock.
    clip.SetHook([&](CNVRExport::HookPoint point) {
        if (point == CNVRExport::HOOK_STOP_WAITS) {
            released.release();
        } else if (++headers == holdAt) {
            held.release();
            // The time limit lets the writer go on after 30 s even if the stop never comes, so a
            // failure ends the test and does not hang it.
            released.tryAcquire(1, 30000);
        }
    });
    const std::vector<_EXPORTCHANNELINFO> channels{{0, names[0]}, {1, names[1]}};
    clip.SetSelectedCh(&channels);
    clip.SetExpStartTime(kStart);
    clip.SetExpEndTime(kStart.addSecs(10));
    clip.SetPlayerPath(player);
    clip.SetKeyOnly(false);
    QVERIFY(clip.Initailize());
    QVERIFY(clip.CreateOpenClipFile(path));
    for (const CFrame& frame : frames) {
        // A QVERIFY in here leaves only the lambda; the failure is still recorded, but the loop
        // goes on.
        WithStreamData(frame, YVO_VIDEO_H264, -1, [&](_YVOSTREAMDATA& data) {
            Engine::CORVIX_CAP_DATA record;
            QVERIFY(Engine::FillCapData(record, data, data.tmReceive));
            clip.AddQueue(&record);
        });
    }
    // The rest may happen only once the writer is known to be held. If the frames produced fewer
    // headers than `holdAt`, this times out and the test fails.
    QVERIFY(held.tryAcquire(1, 30000));
    Engine::CORVIX_CAP_DATA end;
    std::memset(&end, 0, sizeof(end));
    // Marks the end of input. The writer is still held, so the mark queues up behind the frames it
    // has not yet written.
    end.nMediaType = Engine::CAP_MEDIA_END;
    clip.AddQueue(&end);
    // Waits for the writer, which fires HOOK_STOP_WAITS and so releases it. Everything queued must
    // still be written before this returns.
    clip.Uninitialize();
    QVERIFY(clip.Succeeded());
    QVERIFY(!QFile::exists(CNVRExport::StagingPath(path)));
    QString output;
    QVERIFY2(ReadsBackClean(path, frames, QString(), names, output), qPrintable(output));
}

void tst_ClipExport::failuresLeaveNothing_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    // Both formats go through the same six faults. The two player rows further down are for the
    // clip alone, as an MP4 file carries no player.
    for (int format : {1, 4}) {
        const QString kind = format == 1 ? "clip" : "mp4";
        QTest::newRow(qPrintable(kind + " ended early"))
            << format << "ended early" << "The export ended before the end of the range.";
        // The test clears the recorded extent for this row, so the whole ten seconds are expected.
        // The one frame sent lies at 00:59:58 and the range ends at 01:00:08.
        QTest::newRow(qPrintable(kind + " short")) << format << "short"
                                                   << "The recording ends at 00:59:58 of 01:00:08.";
        QTest::newRow(qPrintable(kind + " disconnected"))
            << format << "disconnected" << "The connection to the recorder was lost.";
        QTest::newRow(qPrintable(kind + " stopped")) << format << "stopped" << QString();
        QTest::newRow(qPrintable(kind + " bad frames")) << format << "bad frames" << "Nothing of the recording came.";
        // The test puts the folder in for %1; the reasons without a placeholder stay as they are.
        QTest::newRow(qPrintable(kind + " folder cannot be made"))
            << format << "folder cannot be made" << "The folder %1 cannot be made.";
    }
    QTest::newRow("clip player missing") << 1 << "player missing" << "The clip file with its player could not be made.";
    QTest::newRow("clip player empty") << 1 << "player empty" << "The clip file with its player could not be made.";
}

// Every failure ends the task with its result and its reason and leaves nothing under the final name.
void tst_ClipExport::failuresLeaveNothing()
{
    QFETCH(int, format);
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    // A folder below a plain file cannot be made.
    QFile plain(dir.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString folder = fault == "folder cannot be made" ? dir.filePath("plain/missing") : dir.path();
    const QString path = QDir(folder).filePath(format == 1 ? "fault.exe" : "fault_[CH].mp4");
    // [CH] becomes the channel's number counted from 1, so channel 0 writes "fault_[1].mp4".
    const QStringList finals = format == 1 ? QStringList{path} : QStringList{dir.filePath("fault_[1].mp4")};
    if (fault == "player missing")
        QVERIFY(QFile::remove(player));
    if (fault == "player empty")
        QVERIFY(QFile(player).resize(0));
    _EXPORTTASK task = Task(format, path, 1);
    // A recording of the whole range, of which the recorder sends the first frame; the size
    // it announces decides nothing.
    if (fault == "short" || fault == "disconnected")
        task.mapRecorded.clear();
    executer->Start();
    QVERIFY(executer->AddTask(task));
    // The other faults end the task before it has a session, so waiting for one would only run
    // into the time limit.
    const bool starts = fault != "player missing" && fault != "player empty" && fault != "folder cannot be made";
    if (starts) {
        CYVOManage* session = WaitForSession(task.ullTaskID);
        QVERIFY(session);
        const unsigned long long handle = session->GetExportAdapter().GetHandle();
        // The size message carries the address of the number and not the number itself, so the
        // variable has to live through the call.
        unsigned long long announced = 1;
        if (fault == "short")
            fixture->mock.NotifyMessage(handle, YVO_MSG_EXPORT_SIZE, quintptr(&announced), 0);
        // One frame without a pointer and one with a pointer but no bytes. Neither counts as
        // received, so the task must end with nothing of the recording.
        if (fault == "bad frames") {
            Deliver(session, CFrame{0, 1, true, kStart.toSecsSinceEpoch(), 0, QByteArray(), 640, 360});
            Deliver(session, CFrame{0, 1, true, kStart.toSecsSinceEpoch(), 0, QByteArray(""), 640, 360});
        } else {
            // A clip is made only for the rows that send a good frame.
            CClipFixture clip;
            QVERIFY(clip.Make(dir.path(), "h264", "", 1));
            Deliver(session, CFrame{0, 1, true, kStart.toSecsSinceEpoch(), 0, clip.videoUnits[0], 320, 240});
        }
        // Three ways to end: a lost connection, a stop by the user, or the plug-in's own end
        // message. Even with its regular 1, that message does not make the "short" and "bad
        // frames" rows succeed.
        if (fault == "disconnected")
            fixture->mock.NotifyMessage(handle, YVO_MSG_DISCONNECTED, 0, 0);
        else if (fault == "stopped")
            executer->StopTask(task.ullTaskID);
        else
            fixture->mock.NotifyMessage(handle, YVO_MSG_EXPORT_STOPPED, fault == "ended early" ? 0 : 1, 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(executer->GetTaskStatus(task.ullTaskID), EXPORT_TASK_STATUS_DONE, 10000);
    QCOMPARE(executer->GetTaskResult(task.ullTaskID),
             fault == "stopped" ? EXPORT_TASK_RESULT_STOPPED : EXPORT_TASK_RESULT_FAILED);
    QCOMPARE(executer->FindTaskBy(task.ullTaskID).strFailure, reason.arg(QDir::toNativeSeparators(folder)));
    executer->TaskEndProc(task.ullTaskID);
    // The ".part" name is checked as well, so a half-written file left under its working name
    // fails the test.
    for (const QString& file : finals) {
        QVERIFY2(!QFile::exists(file), qPrintable(file));
        QVERIFY2(!QFile::exists(file + ".part"), qPrintable(file));
    }
}

void tst_ClipExport::badFramesAmongGood_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("clip") << 1;
    QTest::newRow("mp4") << 4;
}

// Empty and oversized frames are dropped with one log line each, a frame of an unknown codec
// and one going back in time harm nothing: the export of the good frames succeeds.
void tst_ClipExport::badFramesAmongGood()
{
    QFETCH(int, format);
    CClipFixture clip;
    QVERIFY(clip.Make(dir.path(), "h264", "", 1));
    const QString path = dir.filePath(format == 1 ? "bad.exe" : "bad_[CH].mp4");
    const _EXPORTTASK task = Task(format, path, 1);
    executer->Start();
    QVERIFY(executer->AddTask(task));
    CYVOManage* session = WaitForSession(task.ullTaskID);
    QVERIFY(session);
    // Starts after the session is up, so only lines logged from here on are counted.
    CLogCapture log;
    const qint64 t0 = kStart.toSecsSinceEpoch();
    const QByteArray key = clip.videoUnits[0];
    const QByteArray next = clip.videoUnits[1];
    Deliver(session, CFrame{0, 1, true, t0, 0, key, 320, 240});
    // Without data: dropped with the "empty" line.
    Deliver(session, CFrame{0, 1, false, t0, 40, QByteArray(), 320, 240});
    // Declares 17 MiB over a payload that holds only one picture. It must be dropped by its length
    // alone, since reading that far would run past the buffer.
    Deliver(session, CFrame{0, 1, false, t0, 80, next, 320, 240}, YVO_VIDEO_H264, 17 * 1024 * 1024);
    Deliver(session, CFrame{0, 1, false, t0, 120, next, 320, 240}, 9);
    // Three seconds before the first frame, and so also before the start of the range.
    Deliver(session, CFrame{0, 1, false, t0 - 3, 0, next, 320, 240});
    // A good frame at the end shows that the export still accepts data after the bad ones.
    Deliver(session, CFrame{0, 1, false, t0 + 1, 0, next, 320, 240});
    fixture->mock.NotifyMessage(session->GetExportAdapter().GetHandle(), YVO_MSG_EXPORT_STOPPED, 1, 0);
    QTRY_COMPARE_WITH_TIMEOUT(executer->GetTaskStatus(task.ullTaskID), EXPORT_TASK_STATUS_DONE, 10000);
    QCOMPARE(executer->GetTaskResult(task.ullTaskID), EXPORT_TASK_RESULT_SUCCEEDED);
    // Exactly one line each: a missing line would mean a silent loss, and a second one that
    // another frame was dropped for the same reason.
    QCOMPARE(log.Matching("an empty frame of channel 0 dropped").size(), 1);
    QCOMPARE(log.Matching("an oversized frame of channel 0 dropped").size(), 1);
    QVERIFY(QFile::exists(format == 1 ? path : dir.filePath("bad_[1].mp4")));
    if (format == 4)
        QVERIFY(CMp4Probe::DecodesCleanly(dir.filePath("bad_[1].mp4")));
}

// Two recorder channels as MP4 files: one "[n].mp4" per channel with every frame of the clip.
void tst_ClipExport::mp4FilesPerChannel()
{
    CClipFixture clip;
    QVERIFY(clip.Make(dir.path(), "h264", "alaw", 2));
    const QString path = dir.filePath("cam_[CH].mp4");
    const _EXPORTTASK task = Task(4, path, 2);
    executer->Start();
    QVERIFY(executer->AddTask(task));
    CYVOManage* session = WaitForSession(task.ullTaskID);
    QVERIFY(session);
    const unsigned long long handle = session->GetExportAdapter().GetHandle();
    for (const CClipFixture::Frame& frame : clip.Frames(kStart.toMSecsSinceEpoch())) {
        // The higher channel comes first at every time, so the files cannot be right merely
        // because frames arrive in channel order.
        for (int channel : {1, 0}) {
            CTestFrame record(clip, frame, channel);
            fixture->mock.NotifyStream(handle, record.Get());
        }
    }
    fixture->mock.NotifyMessage(handle, YVO_MSG_EXPORT_STOPPED, 1, 0);
    QTRY_COMPARE_WITH_TIMEOUT(executer->GetTaskStatus(task.ullTaskID), EXPORT_TASK_STATUS_DONE, 10000);
    QCOMPARE(executer->GetTaskResult(task.ullTaskID), EXPORT_TASK_RESULT_SUCCEEDED);
    for (const QString name : {"cam_[1].mp4", "cam_[2].mp4"}) {
        const QString file = dir.filePath(name);
        QVERIFY2(QFile::exists(file) && !QFile::exists(file + ".part"), qPrintable(file));
        CMp4Probe probe;
        QVERIFY(probe.Load(file));
        QCOMPARE(probe.TrackOf("video").codec, QString("h264"));
        // Both channels were sent the same clip, so each file must hold all of its video frames.
        QCOMPARE(probe.TrackOf("video").readFrames, int(clip.videoUnits.size()));
        QVERIFY(CMp4Probe::DecodesCleanly(file));
    }
}

void tst_ClipExport::earlierFilesStayAndTheFolderIsMade_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("clip") << 1 << "again.exe" << "again";
    QTest::newRow("mp4") << 4 << "again_[CH].mp4" << "again_[1]";
}

// Exports into a folder that does not exist yet (it is made with its parents) and again under
// the same name: a file there keeps its bytes, each export takes the next free number, and a
// finished task's size is what it wrote.
void tst_ClipExport::earlierFilesStayAndTheFolderIsMade()
{
    QFETCH(int, format);
    QFETCH(QString, name);
    QFETCH(QString, written);
    const QString extension = format == 1 ? ".exe" : ".mp4";
    // Three levels are missing here, and the row's name keeps the two formats apart.
    const QString folder = dir.filePath(QStringLiteral("new/%1/nested").arg(QTest::currentDataTag()));
    CClipFixture clip;
    QVERIFY(clip.Make(dir.path(), "h264", "", 1));
    executer->Start();
    QStringList files;
    // Round 1 sends 5 frames and round 2 sends 10, so the second file must be the larger one; the
    // last check uses this to tell the two exports apart.
    for (int round = 1; round <= 2; ++round) {
        const _EXPORTTASK task = Task(format, QDir(folder).filePath(name), 1);
        QVERIFY(executer->AddTask(task));
        CYVOManage* session = WaitForSession(task.ullTaskID);
        QVERIFY(session);
        // Two frames a second: frame 3 lies at 1 s 500 ms and frame 9 at 4 s 500 ms, well inside
        // the range. Only the first is a key frame.
        for (int frame = 0; frame < 5 * round; ++frame)
            Deliver(session, CFrame{0, 1, frame == 0, kStart.toSecsSinceEpoch() + frame / 2, (frame % 2) * 500,
                                    clip.videoUnits.at(frame), 320, 240});
        fixture->mock.NotifyMessage(session->GetExportAdapter().GetHandle(), YVO_MSG_EXPORT_STOPPED, 1, 0);
        QTRY_COMPARE_WITH_TIMEOUT(executer->GetTaskStatus(task.ullTaskID), EXPORT_TASK_STATUS_DONE, 10000);
        QCOMPARE(executer->GetTaskResult(task.ullTaskID), EXPORT_TASK_RESULT_SUCCEEDED);
        executer->TaskEndProc(task.ullTaskID);
        const _EXPORTTASK ended = executer->FindTaskBy(task.ullTaskID);
        // The number goes before the extension and after the channel: "again (2).exe" and
        // "again_[1] (2).mp4".
        const QString file = QDir(folder).filePath(written + (round == 1 ? QString() : " (2)") + extension);
        QCOMPARE(ended.listOutputFiles, QStringList{file});
        // Compared after TaskEndProc(), so this is the size of the finished file and not one
        // announced by the recorder.
        QCOMPARE(ended.ullSize, quint64(QFileInfo(file).size()));
        QVERIFY(ended.ullSize > 0);
        if (round == 1) {
            // The operator's own file takes the first export's name before the second export.
            QVERIFY(QFile::rename(file, QDir(folder).filePath("mine")));
            QFile mine(file);
            QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write("the operator's own file") > 0);
        }
        files << file;
    }
    QFile mine(files.first());
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("the operator's own file"));
    // The first export, now named "mine", had half as many frames. A second export that merely
    // repeated it would not be larger.
    QVERIFY(QFileInfo(files.last()).size() > QFileInfo(QDir(folder).filePath("mine")).size());
}

void tst_ClipExport::fullDiskFails_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("clip") << 1;
    QTest::newRow("mp4") << 4;
}

// A full disk (a child under a file-size limit, SIGXFSZ ignored) fails the export and leaves
// nothing under the final name.
void tst_ClipExport::fullDiskFails()
{
    QFETCH(int, format);
    const QString folder = dir.filePath(QStringLiteral("full%1").arg(format));
    QProcess child;
    // The export runs in a process of its own because a file-size limit and an ignored signal
    // apply to the whole process, and a lowered hard limit cannot be raised again without
    // privileges. main() sees the variable set below and runs the child instead of the tests.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BREVMONT_CLIP_CHILD", QString::number(format));
    environment.insert("BREVMONT_CLIP_DIR", folder);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    // Exit codes 2, 3 and 4 mean that the child failed while preparing the clip, the player or the
    // session, before the export itself was tried.
    QVERIFY2(child.exitCode() == 0, qPrintable(output + child.readAllStandardError().right(3000)));
    QVERIFY2(output.contains("result 2"), qPrintable(output));
    // An MP4 export stops at its first failed write, with one line, before its input ends.
    if (format == 4)
        QVERIFY2(output.contains("failed before the end 1") && output.contains("write errors 1"), qPrintable(output));
    // The pattern also matches working files ending in ".part", so neither a finished nor a
    // half-written file may remain.
    const QStringList left = QDir(folder).entryList({"full*"}, QDir::Files);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
}

namespace {

// The writer's failed-write lines in a child, from any thread.
std::atomic<int> g_writeErrors{0};

void CountWriteErrors(QtMsgType, const QMessageLogContext&, const QString& line)
{
    // Matches the wording of the writer's log line; if that text changes, the count stays 0 and
    // the MP4 row fails. Other lines are swallowed, which keeps the child's output short.
    if (line.contains(QLatin1String("[FFFileWriter::write] ERROR - writing")))
        ++g_writeErrors;
}

} // namespace

// Prepares everything first and sets the limit only when the session is up, so that just the
// export's own writing can hit it. The results are printed as text, because the parent has nothing
// but the output and the exit code to go by.
int tst_ClipExport::RunFullDiskChild(int format, const QString& folder)
{
    qInstallMessageHandler(CountWriteErrors);
    CClipFixture clip;
    if (!QDir().mkpath(folder) || !clip.Make(folder, "h264", "alaw", 4))
        return 2;
    CEngineFixture fixture;
    const TySpDeviceInfo recorder = fixture.AddRecorder(1);
    recorder->SetAddress("127.0.0.1");
    QFile player(QDir(fixture.config->GetDirectory(APP_DIRECTORY_MODULE)).filePath("Fennick.exe"));
    if (!player.open(QIODevice::WriteOnly) || player.write(QByteArray(4096, 'p')) != 4096)
        return 3;
    player.close();
    CExportExecuter executer;
    executer.SetGlobalConfig(fixture.config.get());
    _EXPORTTASK task;
    task.ullTaskID = 1;
    task.strDeviceID = recorder->GetGuid();
    task.nDeviceType = JV_DEVICE_TYPE_ARDOVA_NVR;
    task.listStreamIDs << recorder->GetChildDevices()[0]->GetGuid();
    task.listChannels.push_back(0);
    task.nFormat = format;
    task.dtStart = kStart;
    // 400 s leave room for all the frames sent below, which span 20 * 4 = 80 s.
    task.dtEnd = kStart.addSecs(400);
    task.strFilePath = QDir(folder).filePath(format == 1 ? "full.exe" : "full_[CH].mp4");
    task.ullProgressTotal = 100;
    executer.Start();
    executer.AddTask(task);
    QElapsedTimer waited;
    waited.start();
    while (!executer.FindTaskBy(1).pSession && waited.elapsed() < 10000)
        QThread::msleep(20);
    CYVOManage* session = executer.FindTaskBy(1).pSession;
    if (!session)
        return 4;
    const rlim_t limit = 256 * 1024;
    const rlimit size{limit, limit};
    // The signal's default action would end the process. Ignored, it lets the write fail with an
    // error that the writer can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &size);
    const unsigned long long handle = session->GetExportAdapter().GetHandle();
    for (int loop = 0; loop < 20; ++loop) {
        // Each pass moves the same clip on by four seconds, so the times keep rising while the
        // data outgrows 256 KiB.
        for (const CClipFixture::Frame& frame : clip.Frames(kStart.toMSecsSinceEpoch() + loop * 4000)) {
            CTestFrame record(clip, frame, 0);
            fixture.mock.NotifyStream(handle, record.Get());
        }
    }
    // Gives the export 3 s to end by itself after the failed write. Only the MP4 row requires
    // that; a clip may still be running and ends with the message below.
    waited.restart();
    while (executer.GetTaskStatus(1) != EXPORT_TASK_STATUS_DONE && waited.elapsed() < 3000)
        QThread::msleep(20);
    printf("failed before the end %d\n", executer.GetTaskStatus(1) == EXPORT_TASK_STATUS_DONE ? 1 : 0);
    fixture.mock.NotifyMessage(handle, YVO_MSG_EXPORT_STOPPED, 1, 0);
    waited.restart();
    while (executer.GetTaskStatus(1) != EXPORT_TASK_STATUS_DONE && waited.elapsed() < 20000)
        QThread::msleep(20);
    printf("result %d\nwrite errors %d\n", int(executer.GetTaskResult(1)), g_writeErrors.load());
    fflush(stdout);
    executer.Stop();
    return 0;
}

// Messages in order and on their threads, the 101st task, device type 1, unknown devices,
// Stop then Start.
void tst_ClipExport::executerTables()
{
    _EXPORTTASK unknown = Task(1, dir.filePath("u.exe"), 1);
    unknown.strDeviceID = "no such device";
    _EXPORTTASK typeOne = Task(1, dir.filePath("t.exe"), 1);
    typeOne.nDeviceType = JV_DEVICE_TYPE_CORMORAN;
    QVERIFY(executer->AddTask(unknown));
    QVERIFY(executer->AddTask(typeOne));
    QCOMPARE(executer->GetReadyTaskCount(), 2);
    // One registration per function and context; added on the caller's thread.
    QCOMPARE(heard.threads, QStringList() << QThread::currentThread()->objectName() << QThread::currentThread()->objectName());
    heard.Take();
    executer->Start();
    QTRY_COMPARE(executer->GetReadyTaskCount(), 0);
    // Each task gives two messages, 4 and then 5, and the first task is through before the second
    // begins.
    QTRY_COMPARE(heard.messages.size(), 4);
    const quint64 a = unknown.ullTaskID, b = typeOne.ullTaskID;
    QCOMPARE(heard.messages, (QList<QPair<unsigned, quint64>>{{4, a}, {5, a}, {4, b}, {5, b}}));
    QVERIFY(std::all_of(heard.threads.begin(), heard.threads.end(), [](const QString& name) { return name == "ExportExecuter"; }));
    QCOMPARE(executer->GetTaskResult(a), EXPORT_TASK_RESULT_FAILED);
    QCOMPARE(executer->GetTaskResult(b), EXPORT_TASK_RESULT_FAILED);
    // From here on the executer is stopped, so added tasks stay ready and the table can be filled
    // without any of them running.
    executer->Stop();
    heard.Take();

    // A full table of finished tasks makes room by its oldest; ready ones are never dropped.
    for (int i = 0; i < 98; ++i) {
        _EXPORTTASK done = Task(1, dir.filePath("d.exe"), 1);
        done.nStatus = EXPORT_TASK_STATUS_DONE;
        QVERIFY(executer->AddTask(done));
    }
    heard.Take();
    const _EXPORTTASK extra = Task(1, dir.filePath("e.exe"), 1);
    QVERIFY(executer->AddTask(extra));
    // The oldest finished task is `a`: its removal (1) is reported before the new task's arrival
    // (0).
    QCOMPARE(heard.Take(), (QList<QPair<unsigned, quint64>>{{1, a}, {0, extra.ullTaskID}}));
    std::vector<_EXPORTTASK> tasks;
    executer->GetTasks(tasks);
    QCOMPARE(int(tasks.size()), 100);
    executer->ClearTasks();
    QList<QPair<unsigned, quint64>> cleared = heard.Take();
    // 1 for each task, 3 before it for the one still ready, then 2.
    QCOMPARE(cleared.size(), 102);
    QCOMPARE(cleared.count(qMakePair(3u, extra.ullTaskID)), 1);
    QCOMPARE(cleared.last(), qMakePair(2u, quint64(0)));
    // All 100 are ready and none is finished, so nothing can make room and the next one is
    // refused.
    for (int i = 0; i < 100; ++i)
        QVERIFY(executer->AddTask(Task(1, dir.filePath("r.exe"), 1)));
    QVERIFY(!executer->AddTask(Task(1, dir.filePath("r.exe"), 1)));
    QCOMPARE(executer->GetReadyTaskCount(), 100);
    heard.Take();

    // Stop ends the ready tasks as stopped, so none runs after the next Start.
    executer->Start();
    executer->Stop();
    QCOMPARE(executer->GetReadyTaskCount(), 0);
    QCOMPARE(executer->GetRunningTaskCount(), 0);
    executer->GetTasks(tasks);
    const QList<QPair<unsigned, quint64>> stopped = heard.Take();
    // Each task needs both the stopped result and its message 3, so a listener hears of tasks that
    // never ran.
    for (const _EXPORTTASK& task : tasks) {
        QCOMPARE(task.nResult, EXPORT_TASK_RESULT_STOPPED);
        QVERIFY(stopped.contains(qMakePair(3u, task.ullTaskID)));
    }
    executer->Start();
    // Gives the restarted thread time to pick up a task, which would show as running if Stop() had
    // left one ready.
    QTest::qWait(700);
    QCOMPARE(executer->GetRunningTaskCount(), 0);
    executer->Stop();
}

// Progress from frame times and from the plug-in, the size message, and the record's rules.
void tst_ClipExport::progressAndRecord()
{
    _EXPORTTASK record;
    QCOMPARE(record.ullTaskID, 0ull);
    QCOMPARE(record.nSessionNumber, -1);
    QCOMPARE(record.nStatus, EXPORT_TASK_STATUS_READY);
    QVERIFY(qAbs(record.dtCreated.msecsTo(QDateTime::currentDateTime())) < 5000);
    record.ullTaskID = 7;
    const _EXPORTTASK copy = record;
    QCOMPARE(copy.ullTaskID, 7ull);
    record.ullProgressTotal = 100;
    // Progress stays within 0 and 100: 150 of 100 gives 100, and -3 gives 0.
    for (const auto& [done, percent] : std::vector<std::pair<int, int>>{{0, 0}, {57, 57}, {150, 100}, {-3, 0}}) {
        record.nProgressDone = done;
        QCOMPARE(record.Progress(), percent);
    }
    // A total of 0 gives 0 and no division by zero.
    record.ullProgressTotal = 0;
    record.nProgressDone = 5;
    QCOMPARE(record.Progress(), 0);

    const _EXPORTTASK task = Task(4, dir.filePath("p_[CH].mp4"), 1);
    executer->Start();
    QVERIFY(executer->AddTask(task));
    CYVOManage* session = WaitForSession(task.ullTaskID);
    QVERIFY(session);
    const qint64 t0 = kStart.toSecsSinceEpoch();
    // Five seconds before the range starts, so the progress is held at 0 and does not go negative.
    Deliver(session, CFrame{0, 1, false, t0 - 5, 0, Payload(0, 0, 0, 1), 640, 360});
    // Waiting for the message matters: a progress of 0 is also what a task shows before any frame
    // was handled, so the next check alone would prove nothing.
    QTRY_VERIFY(heard.Has(CExportExecuter::MSG_PROGRESS, task.ullTaskID));
    QCOMPARE(executer->GetTaskProgress(task.ullTaskID), 0);
    // Five seconds into a range of ten give 50.
    Deliver(session, CFrame{0, 1, false, t0 + 5, 0, Payload(0, 0, 0, 1), 640, 360});
    QTRY_COMPARE(executer->GetTaskProgress(task.ullTaskID), 50);
    unsigned long long size = 1048576;
    fixture->mock.NotifyMessage(session->GetExportAdapter().GetHandle(), YVO_MSG_EXPORT_SIZE, quintptr(&size), 0);
    QTRY_COMPARE(executer->FindTaskBy(task.ullTaskID).ullSize, 1048576ull);
    // The plug-in's own figure replaces the one from frame times and is capped as well, 130 to
    // 100.
    fixture->mock.NotifyMessage(session->GetExportAdapter().GetHandle(), YVO_MSG_EXPORT_PROGRESS, 130, 0);
    QTRY_COMPARE(executer->GetTaskProgress(task.ullTaskID), 100);
    executer->StopTask(task.ullTaskID);
    // Checked without waiting, so StopTask() must have set the result by the time it returns.
    QCOMPARE(executer->GetTaskResult(task.ullTaskID), EXPORT_TASK_RESULT_STOPPED);
}

int main(int argc, char* argv[])
{
    // Must exist in the child as well, since the mock plug-in is looked up beside the
    // application's file.
    QApplication application(argc, argv);
    const QString format = qEnvironmentVariable("BREVMONT_CLIP_CHILD");
    // Started by fullDiskFails(), the program does one export and leaves; running the tests here
    // would start children without end.
    if (!format.isEmpty())
        return tst_ClipExport::RunFullDiskChild(format.toInt(), qEnvironmentVariable("BREVMONT_CLIP_DIR"));
    tst_ClipExport test;
    // Records where the source lies, so that QFINDTESTDATA can find the reader script next to it;
    // QTEST_MAIN would do this by itself.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ClipExport.moc"
