/*
 * Checks the device base through CTestDevice: its command queue, worker thread, keep-alive and
 * static helpers. Command answers on the calling thread, while the report of a queued command
 * comes later from the worker through the CommandLog passed as the user pointer. The tests
 * therefore wait on the log before reading reports, and poll for the worker's end. Connect is what
 * starts the worker; commands given before it stay queued.
 */
#include "CTestDevice.h"
#include "CommandLog.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cstring>

using namespace Corvix;

namespace {

DEV_CREATE_PARAM Param(CommandLog* log, const char* id = "cam-1")
{
    DEV_CREATE_PARAM param{};
    // The id must fit the field together with its terminator.
    std::strcpy(param.info.szDevId, id);
    param.info.nKind = CORVIX_KIND_IP_CAMERA;
    param.info.nTransport = CORVIX_TRANSPORT_TUNNEL;
    // Without a log, both the callback and its user pointer are null, and the device reports to
    // nobody.
    param.command = log ? CommandLog::Callback : nullptr;
    param.user = log;
    return param;
}

_CORVIX_CMD_DATA Cmd(int code, uint64_t a1 = 0, uint64_t a2 = 0, uint64_t a3 = 0, uint64_t a4 = 0, uint64_t a5 = 0)
{
    _CORVIX_CMD_DATA cmd{};
    cmd.nCmd = code;
    cmd.nArg1 = a1;
    cmd.nArg2 = a2;
    cmd.nArg3 = a3;
    cmd.nArg4 = a4;
    cmd.nArg5 = a5;
    return cmd;
}

} // namespace

class CorvixDeviceTest : public QObject
{
    Q_OBJECT

private slots:
    void commandsReachTheWorker();
    void startAndStopAreIdempotent();
    void idleWorkerSleepsUntilKeepAlive();
    void changeRecordIsCopied();
    void queuedRecordsAreReleased();
    void notify();
    void makeCommand();
    void base64Encode_data();
    void base64Encode();
    void base64Decode();
};

void CorvixDeviceTest::commandsReachTheWorker()
{
    // Declared before the device and so destroyed after it: a report sent while the device goes
    // still finds the log.
    CommandLog log;
    const DEV_CREATE_PARAM param = Param(&log);
    CTestDevice device(&param);
    _CORVIX_CMD_DATA connect = Cmd(CORVIX_CMD_CONNECT);
    QCOMPARE(device.Command(&connect), CORVIX_OK);
    _CORVIX_CMD_DATA open = Cmd(CORVIX_CMD_OPEN_VIDEO, 5, 1);
    QCOMPARE(device.Command(&open), CORVIX_OK);
    _CORVIX_CMD_DATA move = Cmd(CORVIX_CMD_PTZ_MOVE, 1, 2, 3, 4, 5);
    QCOMPARE(device.Command(&move), CORVIX_OK);
    _CORVIX_CMD_DATA close = Cmd(CORVIX_CMD_DISCONNECT);
    QCOMPARE(device.Command(&close), CORVIX_OK);
    CommandLog::Report report;
    QVERIFY(log.Wait(CORVIX_CMD_DISCONNECT, &report));
    // The disconnect report is sent by the worker itself, so the thread may still be running when
    // Wait returns; hence the polling.
    QTRY_VERIFY(device.WorkersEnded());

    const QList<CommandLog::Report> reports = log.Reports();
    // Four commands make three reports: connect starts the worker and is not reported. The others
    // arrive in the order they were given.
    QCOMPARE(reports.size(), 3);
    QCOMPARE(reports[0].record.nCmd, int(CORVIX_CMD_OPEN_VIDEO));
    QCOMPARE(reports[0].record.nArg1, uint64_t(5));
    QCOMPARE(reports[0].record.nArg2, uint64_t(1));
    QCOMPARE(reports[1].record.nCmd, int(CORVIX_CMD_PTZ_MOVE));
    QCOMPARE(reports[1].record.nArg5, uint64_t(5));
    QCOMPARE(reports[1].record.nArg4, uint64_t(4));
    for (const CommandLog::Report& each : reports) {
        QCOMPARE(QByteArray(each.record.szDevId), QByteArray("cam-1"));
        QCOMPARE(each.record.nResult, int(CORVIX_OK));
        // The reports must come from a thread other than the caller's, and all from the same one.
        QVERIFY(each.thread != std::this_thread::get_id());
        QVERIFY(each.thread == reports[0].thread);
    }
}

void CorvixDeviceTest::startAndStopAreIdempotent()
{
    CommandLog log;
    const DEV_CREATE_PARAM param = Param(&log);
    CTestDevice device(&param);
    _CORVIX_CMD_DATA close = Cmd(CORVIX_CMD_DISCONNECT);
    QCOMPARE(device.Command(&close), CORVIX_OK); // never ran: nothing queued
    _CORVIX_CMD_DATA connect = Cmd(CORVIX_CMD_CONNECT);
    QCOMPARE(device.Command(&connect), CORVIX_OK);
    // A second connect while the worker runs is accepted.
    QCOMPARE(device.Command(&connect), CORVIX_OK);
    QVERIFY(!device.WorkersEnded());
    QCOMPARE(device.Command(&close), CORVIX_OK);
    CommandLog::Report report;
    QVERIFY(log.Wait(CORVIX_CMD_DISCONNECT, &report));
    QTRY_VERIFY(device.WorkersEnded());
    // One report for two disconnects: the first came before any worker ran and left nothing in the
    // queue.
    QCOMPARE(log.Count(CORVIX_CMD_DISCONNECT), 1);
    // Connect starts a new worker once the last one has ended.
    QCOMPARE(device.Command(&connect), CORVIX_OK);
    // The device goes out of scope with this worker still running, so its destructor has to cope
    // with a live thread.
    QVERIFY(!device.WorkersEnded());
}

// A worker with nothing to do sleeps: a keep-alive comes after half the session time-out,
// and the job runs only a few times meanwhile.
void CorvixDeviceTest::idleWorkerSleepsUntilKeepAlive()
{
    CommandLog log;
    const DEV_CREATE_PARAM param = Param(&log);
    CTestDevice device(&param);
    QVERIFY(device.SendKA()); // a fresh device: nothing due yet
    // Half of 2 seconds puts the first keep-alive at about 1000 ms, inside the window checked
    // below. The next would be due around 2000 ms, so a single report is expected.
    device.SetSessionTimeout(2);
    QElapsedTimer timer;
    timer.start();
    _CORVIX_CMD_DATA connect = Cmd(CORVIX_CMD_CONNECT);
    QCOMPARE(device.Command(&connect), CORVIX_OK);
    CommandLog::Report report;
    QVERIFY(log.Wait(CORVIX_CMD_KEEP_ALIVE, &report));
    const qint64 took = timer.elapsed();
    QVERIFY2(took >= 900 && took < 1600, qPrintable(QString::number(took)));
    QCOMPARE(log.Count(CORVIX_CMD_KEEP_ALIVE), 1);
    // Few passes show that the worker blocks between its tasks: one that woke every 100 ms would
    // have made about ten by now.
    QVERIFY2(device.Passes() <= 3, qPrintable(QString::number(device.Passes())));
}

void CorvixDeviceTest::changeRecordIsCopied()
{
    CommandLog log;
    const DEV_CREATE_PARAM param = Param(&log);
    CTestDevice device(&param);
    auto* changed = new CORVIX_DEV_INFO(param.info);
    std::strcpy(changed->szAddress, "10.0.0.9");
    // The record's address travels as an integer in the first argument.
    _CORVIX_CMD_DATA modify = Cmd(CORVIX_CMD_MODIFY_DEVICE, reinterpret_cast<uintptr_t>(changed));
    QCOMPARE(device.Command(&modify), CORVIX_OK);
    delete changed; // the caller's record may go at once
    // The worker starts after the caller's record is gone, so what it reports must come from a
    // copy made inside Command.
    _CORVIX_CMD_DATA connect = Cmd(CORVIX_CMD_CONNECT);
    QCOMPARE(device.Command(&connect), CORVIX_OK);
    CommandLog::Report report;
    QVERIFY(log.Wait(CORVIX_CMD_MODIFY_DEVICE, &report));
    QVERIFY(report.record.nArg1 != 0);
    // The addresses are just compared, not followed: a different one shows that the device queued
    // its own record.
    QVERIFY(report.record.nArg1 != uint64_t(reinterpret_cast<uintptr_t>(changed)));
}

// Records still queued when the device goes are released with what they own (LeakSanitizer
// tells otherwise).
void CorvixDeviceTest::queuedRecordsAreReleased()
{
    const DEV_CREATE_PARAM param = Param(nullptr);
    auto device = std::make_unique<CTestDevice>(&param);
    CORVIX_DEV_INFO changed = param.info;
    _CORVIX_CMD_DATA modify = Cmd(CORVIX_CMD_MODIFY_DEVICE, reinterpret_cast<uintptr_t>(&changed));
    _CORVIX_CMD_DATA open = Cmd(CORVIX_CMD_OPEN_VIDEO, 1);
    // No connect is given, so no worker takes these records and both are still queued when reset
    // destroys the device.
    QCOMPARE(device->Command(&modify), CORVIX_OK);
    QCOMPARE(device->Command(&open), CORVIX_OK);
    device.reset();
    QCOMPARE(CTestDevice::Alive(), 0);
}

void CorvixDeviceTest::notify()
{
    const DEV_CREATE_PARAM silent = Param(nullptr);
    CTestDevice without(&silent);
    // Without a notify callback the result is 1; with one that returns true it is 0.
    QCOMPARE(without.Notify(nullptr), 1);
    DEV_CREATE_PARAM param = Param(nullptr);
    // Static, so that the lambda can use it without a capture; a capturing lambda would not
    // convert to the plain function pointer.
    static int calls = 0;
    param.notify = [](CORVIX_NOTIFY_DATA*, void*) { return ++calls > 0; };
    CTestDevice with(&param);
    QCOMPARE(with.Notify(nullptr), 0);
    QCOMPARE(calls, 1);
}

void CorvixDeviceTest::makeCommand()
{
    _CORVIX_CMD_DATA cmd;
    // The pattern would show up in any checked field that MakeCommand left unset. The result and
    // the two arguments not passed below must come out as zero.
    std::memset(&cmd, 0xAB, sizeof(cmd));
    CBaseDev::MakeCommand(&cmd, QString(70, QChar('x')), CORVIX_CMD_CLOSE_VIDEO, 1, 2, 3);
    // The 70 characters are cut to 63, followed by a terminator.
    QCOMPARE(int(std::strlen(cmd.szDevId)), 63);
    QCOMPARE(cmd.nCmd, int(CORVIX_CMD_CLOSE_VIDEO));
    QCOMPARE(cmd.nResult, 0);
    QCOMPARE(cmd.nArg3, uint64_t(3));
    QCOMPARE(cmd.nArg4, uint64_t(0));
    QCOMPARE(cmd.nArg5, uint64_t(0));
}

void CorvixDeviceTest::base64Encode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("text");
    // The rows cover each remainder of the length by three: "abc" needs no padding, "ab" one sign
    // and "a" two.
    QTest::newRow("three bytes") << QByteArray("abc") << QByteArray("YWJj");
    QTest::newRow("two bytes") << QByteArray("ab") << QByteArray("YWI=");
    QTest::newRow("one byte") << QByteArray("a") << QByteArray("YQ==");
    QTest::newRow("nothing") << QByteArray("") << QByteArray("");
    // The explicit length keeps the trailing zero byte, where a C string would end.
    QTest::newRow("high bytes") << QByteArray("\xff\xfe\x00", 3) << QByteArray("//4A");
}

void CorvixDeviceTest::base64Encode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    unsigned char* out = nullptr;
    QCOMPARE(CBaseDev::Base64Encode(bytes.constData(), bytes.size(), &out), text.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out)), text);
    // The encoder allocates the buffer with new[], and the caller must release it.
    delete[] out;
    QString wide;
    CBaseDev::Base64Encode(bytes.constData(), bytes.size(), wide);
    QCOMPARE(wide, QString::fromLatin1(text));
}

void CorvixDeviceTest::base64Decode()
{
    unsigned char* out = nullptr;
    // Three bytes per group, the padded place 0, and a zero behind.
    QCOMPARE(CBaseDev::Base64Decode("QUI=", 4, &out), 3);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out), 4), QByteArray("AB\0\0", 4));
    delete[] out;
    QCOMPARE(CBaseDev::Base64Decode("YWJjZGVm", 8, &out), 6);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out)), QByteArray("abcdef"));
    delete[] out;
    // A character outside the alphabet and a length that is not a multiple of four both give -1.
    // out still holds the address released above, so the null check proves that a failing call
    // resets it.
    QCOMPARE(CBaseDev::Base64Decode("YW*j", 4, &out), -1);
    QVERIFY(!out);
    QCOMPARE(CBaseDev::Base64Decode("YWJ", 3, &out), -1);
    QVERIFY(!out);
    // A negative length is refused in the same way by the encoder.
    QCOMPARE(CBaseDev::Base64Encode("x", -1, &out), -1);
    QVERIFY(!out);
}

QTEST_GUILESS_MAIN(CorvixDeviceTest)
#include "tst_CorvixDevice.moc"
