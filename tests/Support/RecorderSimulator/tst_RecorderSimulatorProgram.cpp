/*
 * Runs the built recorder-simulator as a child process and checks what a user at a shell or a
 * client on the network would see. The two serving tests wait for the JSON line of ports, connect
 * to the command port, send packets built with CRecorderWire and compare the bytes that come back.
 * They then terminate the program and expect exit code 0. The other two tests cover runs that end
 * by themselves, with a bad scenario path and with --help. Each test starts its own process, so
 * they share no state.
 */
#include "CRecorderWire.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

// The program as tests/README.md tells to run it by hand: a JSON scenario (or the default
// recorder) in, the ports out, a recorder that logs a client in and streams or plays back,
// the frames sent at the end.
class tst_RecorderSimulatorProgram : public QObject
{
    Q_OBJECT

private slots:
    void servesTheScenarioUntilStopped();
    void refusesAnUnreadableScenario();
    void helpPrintsTheUsageOnly();
    void servesTheDefaultRecorderWithoutAScenario();
};

void tst_RecorderSimulatorProgram::servesTheScenarioUntilStopped()
{
    QTemporaryDir directory;
    QFile scenario(directory.filePath("scenario.json"));
    QVERIFY(scenario.open(QIODevice::WriteOnly));
    scenario.write(R"({"user": "admin", "password": "secret",
                       "channels": [{"clip": {"codec": "h264", "width": 160, "height": 120, "frames": 10}}]})");
    scenario.close();

    QProcess program;
    // The program is looked for beside the test binary, so both must be built into the same
    // folder.
    program.start(QCoreApplication::applicationDirPath() + "/recorder-simulator", {scenario.fileName()});
    QVERIFY(program.waitForStarted());
    // The program prints this line only after it has made the scenario and begun to listen, so
    // once it can be read a connection may follow at once. The long limit covers the preparation
    // before it.
    QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine(), 30000);
    const QJsonObject ports = QJsonDocument::fromJson(program.readLine()).object();
    QVERIFY(ports.value("command").toInt() > 0);
    QVERIFY(ports.value("stream").toInt() > 0);
    QVERIFY(ports.value("relay").toInt() > 0);

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, quint16(ports.value("command").toInt()));
    QVERIFY(client.waitForConnected(5000));
    QByteArray login = CRecorderWire::Packet(CRecorderWire::Login);
    CRecorderWire::Put32(login, 12, 1);
    // Each text replaces as many zero bytes as it has characters, five for "admin", so the packet
    // stays 76 bytes long and the later fields keep their offsets.
    login.replace(16, 5, "admin");
    login.replace(24, 6, "secret");
    CRecorderWire::Put32(login, 40, 100);
    client.write(login);
    QByteArray received;
    // The macro evaluates its expression many times, so each pass appends what has arrived; a
    // plain assignment would lose the earlier pieces of a reply that comes in parts.
    QTRY_VERIFY_WITH_TIMEOUT((received += client.readAll()).size() >= 76, 5000);
    QCOMPARE(CRecorderWire::Get32(received, 12), uint32_t(CRecorderWire::kLoginAccepted));
    QByteArray select = CRecorderWire::ControlPacket(0);
    CRecorderWire::Put32(select, 16, 1);
    client.write(select);
    // The limit is 228 + 1000 = 1228 bytes in total, login reply included, so a few bare 76-byte
    // headers are not enough to pass and frame data has to arrive.
    QTRY_VERIFY_WITH_TIMEOUT((received += client.readAll()).size() > 76 * 3 + 1000, 5000);

    // On Unix terminate sends SIGTERM, which the program takes in sigwait, so it can still print
    // its totals and return 0.
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);
    // The line of ports was already consumed by readLine, which leaves the totals as the single
    // JSON document in the output.
    const QJsonObject totals = QJsonDocument::fromJson(program.readAllStandardOutput().trimmed()).object();
    QVERIFY(totals.value("framesSent").toInt() > 0);
}

void tst_RecorderSimulatorProgram::refusesAnUnreadableScenario()
{
    QProcess program;
    // The path cannot be opened, so the program has no detailed error and falls back to the
    // general message with exit code 2.
    program.start(QCoreApplication::applicationDirPath() + "/recorder-simulator", {"/no/such/scenario.json"});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 2);
    QVERIFY(program.readAllStandardError().contains("cannot read the scenario"));
}

void tst_RecorderSimulatorProgram::helpPrintsTheUsageOnly()
{
    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + "/recorder-simulator", {"--help"});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);
    const QByteArray output = program.readAllStandardOutput();
    // The missing "command" key shows that the program returned before it opened ports and printed
    // them.
    QVERIFY2(output.startsWith("usage: recorder-simulator") && !output.contains("\"command\""), output.constData());
}

void tst_RecorderSimulatorProgram::servesTheDefaultRecorderWithoutAScenario()
{
    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + "/recorder-simulator", QStringList());
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine(), 60000);
    const QJsonObject ports = QJsonDocument::fromJson(program.readLine()).object();
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, quint16(ports.value("command").toInt()));
    QVERIFY(client.waitForConnected(5000));
    QByteArray login = CRecorderWire::Packet(CRecorderWire::Login);
    CRecorderWire::Put32(login, 12, 1);
    login.replace(16, 5, "admin");
    login.replace(24, 6, "secret");
    CRecorderWire::Put32(login, 40, 127);
    client.write(login);
    // Playback of channel 0 from 2017-10-28 10:00:00 by the recorder's Berlin wall clock.
    QByteArray play = CRecorderWire::ControlPacket(14);
    CRecorderWire::Put32(play, 20, 1);
    // The bytes are 17, 10, 28, 10, 0 and 0 in decimal: the year less 2000, month, day, hour,
    // minute and second.
    play.replace(24, 6, QByteArray::fromHex("110a1c0a0000"));
    client.write(play);
    QByteArray received;
    // Login and playback request were sent without waiting in between, so both answers gather in
    // one buffer: 76 bytes of login reply, then at least the 76-byte header of the first frame.
    QTRY_VERIFY_WITH_TIMEOUT((received += client.readAll()).size() >= 2 * 76, 10000);
    QCOMPARE(CRecorderWire::Get32(received, 12), uint32_t(CRecorderWire::kLoginAccepted));
    const QByteArray frame = received.mid(76, 76);
    QCOMPARE(CRecorderWire::Get32(frame, 8), uint32_t(CRecorderWire::Video));
    QCOMPARE(CRecorderWire::Get32(frame, 16), 0u);
    // Only year, month, day and hour are compared; the minute and second are not part of these
    // four bytes.
    QCOMPARE(frame.mid(56, 4), QByteArray::fromHex("110a1c0a"));
    // Berlin was still on summer time, UTC+2, on that day, so 10:00 on the wall clock is 08:00
    // UTC.
    QCOMPARE(CRecorderWire::Get32(frame, 60),
             uint32_t(QDateTime(QDate(2017, 10, 28), QTime(8, 0), Qt::UTC).toSecsSinceEpoch()));
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_RecorderSimulatorProgram)
#include "tst_RecorderSimulatorProgram.moc"
