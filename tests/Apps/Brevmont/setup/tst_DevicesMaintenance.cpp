// The Devices tab of the started program over its SQLite configuration: the maintenance
// requests of its device menu against HTTP stubs and the ONVIF fixture on 127.0.0.1, the
// device web page through a URL handler, and the firmware-version polling of its thread.
#include "CConnectionWarningGuard.h"
#include "CEventLoopGaps.h"
#include "CKeptLog.h"
#include "CLoggedInProgram.h"
#include "CProgramRig.h"
#include "CRecorderSimulator.h"
#include "CUrlCatcher.h"
#include "CYVOManage.h"
#include "DevicesPageDriving.h"
#include "DialogScreenshot.h"
#include "LoopbackHttpServer.h"
#include "MainPanel.h"
#include "OnvifTestCertificate.h"
#include "OnvifTestDevice.h"
#include "PsButton.h"
#include "QDeviceRegisterGroupDlg.h"
#include "QGlobalConfig.h"
#include "QLoaddingDlg.h"
#include "QPollingCameraStatus.h"
#include "QSetupDeviceTreeView.h"
#include "QTextColorButton.h"
#include "SetupBoxes.h"
#include "SetupMenus.h"
#include "StatusTabRows.h"
#include "SvSetupDlg.h"
#include "Brevmont.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRandomGenerator>
#include <QtTest>

#include <functional>

namespace {

// Upper limit of a wait, not a pause: the waits that use it end as soon as their condition holds.
constexpr int kTimeoutMs = 10000;
// The column of the device tree from which Version() reads the text the polling left.
constexpr int kVersionColumn = 4;
constexpr qint64 kNameServiceModel = 7;
// The login is shared: CDeviceStub checks requests against it and AtPort() writes it into the
// device, so a test refuses a login by changing the device's password only.
const QByteArray kUser = "admin";
const QByteArray kPassword = "secret";

// A device's web server: 200 for the page with the device's Basic login, else 401; or
// silent, or 404 for everything; or acknowledging over TLS with a self-signed certificate.
enum class Stub { Acknowledging, Silent, NotFound, SelfSigned };

// The handler holds copies of kind and page, so it depends on nothing of the test that made the
// stub. SelfSigned answers like Acknowledging and differs only in the TLS set up before the start.
class CDeviceStub
{
public:
    CDeviceStub(Stub kind, const QByteArray& page)
        : m_server([kind, page](const LoopbackHttpServer::Request& request) {
              // Silence comes before the other checks, so a silent stub answers no request at all,
              // whatever its path or login.
              if (kind == Stub::Silent)
                  return LoopbackHttpServer::Silence();
              const bool login = request.Header("Authorization") == "Basic " + (kUser + ':' + kPassword).toBase64();
              // The blanks around the page match the whole target of the request line: "GET
              // /system/reset.php HTTP/1.1" passes for "/system/reset.php", a longer path does
              // not. The path is judged before the login, so a wrong page gives 404 and not 401.
              if (kind == Stub::NotFound || !request.Line().contains(" " + page + " "))
                  return LoopbackHttpServer::Reply(404, QByteArray());
              return LoopbackHttpServer::Reply(login ? 200 : 401, QByteArray("OK"));
          })
    {
        QSslCertificate certificate;
        QSslKey key;
        if (kind == Stub::SelfSigned) {
            // Without a certificate the server is never started and the port stays 0, which the
            // tests check before they use the stub.
            if (!OnvifFixture::OnvifTestCertificate::generate(&certificate, &key))
                return;
            // Has to precede Start(), so that the first connection already meets TLS.
            m_server.SetTls(certificate, key);
        }
        m_port = m_server.Start();
    }

    // 0 when it could not start.
    quint16 Port() const { return m_port; }
    QList<LoopbackHttpServer::Request> Requests() const { return m_server.Requests(); }

private:
    LoopbackHttpServer m_server;
    quint16 m_port = 0;
};

} // namespace

// One logged-in program serves all the tests, while init() opens the setup window anew for each
// and cleanup() closes it with the answer No. The tests change the device records of the page
// directly, point them at servers on the loopback address and then compare what those servers
// received with what the page shows. A test that counts maintenance requests stops the polling
// thread first.
class tst_DevicesMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Qt Test fills the table of a test from the slot with the same name and "_data" at its end,
    // so the two must be renamed together.
    void maintenanceAsksThenNamesWhoDidNotAcknowledge_data();
    void maintenanceAsksThenNamesWhoDidNotAcknowledge();
    void noToTheQuestionSendsNothing();
    void maintenanceFromTheMenu();
    void onvifCameraGoesThroughTheLibrary_data();
    void onvifCameraGoesThroughTheLibrary();
    void restartOfASlowOnvifCamera();
    void closingTheBoxEndsTheRequestAtOnce();
    void recorderWithChannelsGetsOneRequest_data();
    void recorderWithChannelsGetsOneRequest();
    void webPageOpensTheHost_data();
    void webPageOpensTheHost();
    void webPageOfANameServiceRecorder_data();
    void webPageOfANameServiceRecorder();
    void pollingFillsTheVersion_data();
    void pollingFillsTheVersion();
    void pollingFollowsAChangedVersion();
    void pollingAsksNoChannelAndNoOnvifCamera();
    void closingDuringASlowReplyIsQuick();

private:
    SELVANTAV2::MainPanel* Panel() const { return m_program.Window()->GetMainPanel(0); }
    void Open();
    void Close();
    TySpDeviceInfo Device(const QString& name) const;
    QModelIndex Row(const TySpDeviceInfo& device) const;
    QString Version(const TySpDeviceInfo& device) const;
    // The page's device of that name at 127.0.0.1:port with the stubs' login.
    TySpDeviceInfo AtPort(const QString& name, quint16 port) const;
    void Tick(const QStringList& names);
    // Runs the page's menu entry while answering the boxes; the texts of the boxes.
    QStringList Run(int entry, const QString& answer);
    // Waits until a server has seen count requests and the page has taken what came back.
    bool Served(const std::function<int()>& requests, int count) const;
    void PollFast(quint64 requestTimeoutMs = 3000);

    // Declared ahead of m_program, which is started on it, so it is destroyed after the program.
    CProgramRig m_rig;
    CLoggedInProgram m_program;
    // Turns null when the window is destroyed, which tells cleanup() that a test has closed it
    // already.
    QPointer<SvSetupDlg> m_window;
    // A plain pointer into the window: it does not clear itself, so whoever closes the window sets
    // it to null.
    QDeviceRegisterGroupDlg* m_page = nullptr;
};

void tst_DevicesMaintenance::initTestCase()
{
    QVERIFY(m_program.Start(m_rig));
    // Installed once for the run, so lines pile up from test to test; a test that reads the log
    // has to skip what was there before.
    CKeptLog::Install();
    for (const char* name : {"Alpha", "Bravo", "Charlie"})
        QVERIFY(StatusTabRows::Store(StatusTabRows::NewDevice(JV_DEVICE_TYPE_ARDOVA_CAMERA, QLatin1String(name), 1)));
    // The one ONVIF camera: its requests go to OnvifTestDevice rather than to a CDeviceStub.
    QVERIFY(StatusTabRows::Store(StatusTabRows::NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("Lens"), 1)));
    QVERIFY(StatusTabRows::StoreRecorder(QStringLiteral("NVR"), 2, 1));
    // A recorder of the binary protocol's plug-in whose address comes from the name service.
    TySpDeviceInfo relayed = StatusTabRows::StoreRecorder(QStringLiteral("Relayed"), 1, 1);
    QVERIFY(relayed);
    relayed->SetYVOModelID(kNameServiceModel);
    // Differs on purpose from the address the simulated name service gives, so the opened page
    // shows which of the two was used.
    relayed->SetAddress(QStringLiteral("127.0.0.9"));
    relayed->SetEnableKelpo(true);
    // StoreRecorder has stored the recorder already; the changes made since then reach the hub
    // through this update.
    QVERIFY(QGlobalConfig::GetInstance()->UpdateDevice(relayed, true));
}

void tst_DevicesMaintenance::cleanupTestCase()
{
    CKeptLog::Uninstall();
    m_program.Stop();
}

void tst_DevicesMaintenance::init()
{
    Open();
}

void tst_DevicesMaintenance::cleanup()
{
    // closingDuringASlowReplyIsQuick closes the window by itself, and closing it a second time
    // would fail.
    if (m_window)
        Close();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_DevicesMaintenance::Open()
{
    m_page = DevicesPageDriving::Open(Panel(), m_window);
    QVERIFY(m_page);
    // The tests stop the thread, set its timings or watch it end, so it must be there and running
    // from the start.
    QVERIFY(m_page->Polling() && m_page->Polling()->isRunning());
}

void tst_DevicesMaintenance::Close()
{
    // A failed close returns here and leaves m_page as it is.
    QVERIFY(DevicesPageDriving::Close(Panel(), m_window, QStringLiteral("No")));
    m_page = nullptr;
}

TySpDeviceInfo tst_DevicesMaintenance::Device(const QString& name) const
{
    return DevicesPageDriving::Device(m_page, name);
}

QModelIndex tst_DevicesMaintenance::Row(const TySpDeviceInfo& device) const
{
    return DevicesPageDriving::Row(m_page, device);
}

QString tst_DevicesMaintenance::Version(const TySpDeviceInfo& device) const
{
    return Row(device).siblingAtColumn(kVersionColumn).data().toString();
}

TySpDeviceInfo tst_DevicesMaintenance::AtPort(const QString& name, quint16 port) const
{
    // The record is shared with the page, not copied: what is set here, or later through the
    // returned pointer, is what the page's next request uses.
    const TySpDeviceInfo device = Device(name);
    // An unknown name comes back as null, so the callers use names stored in initTestCase().
    if (!device)
        return device;
    device->SetAddress(QStringLiteral("127.0.0.1"));
    device->SetHTTPPort(port);
    device->SetLoginID(QLatin1String(kUser));
    device->SetLoginPassword(QLatin1String(kPassword));
    return device;
}

void tst_DevicesMaintenance::Tick(const QStringList& names)
{
    for (const QString& name : names)
        m_page->DeviceTree()->UpdateDeviceListCheck(Device(name), true);
}

QStringList tst_DevicesMaintenance::Run(int entry, const QString& answer)
{
    // Exists before the entry runs, because the boxes open inside slotPopupMenu() and would block
    // it without an answer.
    CBoxAnswerer answerer(answer);
    m_page->slotPopupMenu(entry);
    // Gives a box that comes up late the time to be seen, so that a surplus one shows in the
    // returned list.
    QTest::qWait(50);
    return answerer.Seen();
}

bool tst_DevicesMaintenance::Served(const std::function<int()>& requests, int count) const
{
    // Waiting runs the event loop, so the page can take results from its thread meanwhile.
    const bool served = QTest::qWaitFor([&] { return requests() >= count; }, kTimeoutMs);
    // The last request counted may just have arrived; this leaves time for the result of the one
    // before it to reach the tree.
    QTest::qWait(50);
    return served;
}

void tst_DevicesMaintenance::PollFast(quint64 requestTimeoutMs)
{
    // The first timing is the time-out of a request. The second is kept at 20 so that tests which
    // need several rounds stay short.
    m_page->Polling()->SetTimings(requestTimeoutMs, 20);
}

void tst_DevicesMaintenance::maintenanceAsksThenNamesWhoDidNotAcknowledge_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("bravo");
    QTest::addColumn<QString>("bravoPassword");
    QTest::addColumn<QString>("question");
    // Shown while Bravo's request waits (a silent one only waits long enough to see it).
    QTest::addColumn<QString>("waitText");
    // What the log line of Bravo's failure names; empty: no line.
    QTest::addColumn<QString>("reason");
    // The column holds the stub's kind as an int; the test casts it back to Stub.
    const int ok = int(Stub::Acknowledging);
    // With the last row first, Charlie has acknowledged when Bravo's turn comes, so the box reads
    // 1 / 3 for as long as Bravo is silent.
    QTest::newRow("reset, Bravo silent") << int(CDeviceMaintenance::Reset) << QByteArray("/system/reset.php")
                                         << int(Stub::Silent) << "secret" << "Reset 3 device(s)?"
                                         << "Reset device(s) 1 / 3" << "(no reply within 3000 ms)";
    QTest::newRow("restart, Basic login taken") << int(CDeviceMaintenance::Restart)
                                                << QByteArray("/system/restart.php") << ok << "secret"
                                                << "Restart 3 device(s)?" << "" << "";
    // Bravo's stub knows the page but gets another password, so it answers 401: the request
    // arrives and still does not count as acknowledged.
    QTest::newRow("default, 401 to Bravo's login") << int(CDeviceMaintenance::Default)
                                                   << QByteArray("/system/default.php") << ok << "wrong"
                                                   << "Default 3 device(s)?" << "" << "(status 401";
    QTest::newRow("reset, Bravo answers 404") << int(CDeviceMaintenance::Reset) << QByteArray("/system/reset.php")
                                              << int(Stub::NotFound) << "secret" << "Reset 3 device(s)?" << ""
                                              << "(status 404";
    // HTTPS is verified: a certificate nobody signed gets no request through.
    QTest::newRow("restart, Bravo over TLS unverified") << int(CDeviceMaintenance::Restart)
                                                        << QByteArray("/system/restart.php") << int(Stub::SelfSigned)
                                                        << "secret" << "Restart 3 device(s)?" << "" << "SSL";
}

// Every device gets its request, the last row first; the box counts the acknowledgements
// and one box at the end names the device that gave none.
void tst_DevicesMaintenance::maintenanceAsksThenNamesWhoDidNotAcknowledge()
{
    QFETCH(int, entry);
    QFETCH(QByteArray, page);
    QFETCH(int, bravo);
    QFETCH(QString, bravoPassword);
    QFETCH(QString, question);
    QFETCH(QString, waitText);
    QFETCH(QString, reason);
    // The stubs record whatever reaches them; a version request from the polling thread would
    // spoil the count of one request each.
    m_page->Polling()->SetStop(true);
    const CDeviceStub alpha(Stub::Acknowledging, page);
    const CDeviceStub bravoWeb(Stub(bravo), page);
    const CDeviceStub charlie(Stub::Acknowledging, page);
    QVERIFY(alpha.Port() && bravoWeb.Port() && charlie.Port());
    AtPort(QStringLiteral("Alpha"), alpha.Port());
    const TySpDeviceInfo bravoRecord = AtPort(QStringLiteral("Bravo"), bravoWeb.Port());
    // Overwrites the password AtPort() has just set, in the same shared record.
    bravoRecord->SetLoginPassword(bravoPassword);
    if (Stub(bravo) == Stub::SelfSigned) {
        bravoRecord->SetEnableSSL(true);
        bravoRecord->SetHTTPSPort(bravoWeb.Port());
        // Nothing listens on this port, so a request sent without TLS could not reach the stub and
        // pass for a success.
        bravoRecord->SetHTTPPort(LoopbackHttpServer::UnusedPort());
    }
    AtPort(QStringLiteral("Charlie"), charlie.Port());
    Tick({QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie")});
    QStringList texts;
    // Run() returns only when all is over, so the texts of the box are collected by a timer
    // meanwhile. A text shown for less than its interval can be missed, which is why only the one
    // of a long wait is checked.
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        if (QLoaddingDlg* box = m_page->LoadingDlg(); box && !texts.contains(box->MessageLabel()->text()))
            texts << box->MessageLabel()->text();
    });
    watch.start(5);
    const QString logLine = QStringLiteral("[QDeviceRegisterGroupDlg::SendMaintenance] ");
    // Earlier rows of this test have logged under the same prefix; only the lines after this count
    // belong to the current row.
    const int loggedBefore = CKeptLog::Matching(logLine).size();
    const QStringList seen = Run(entry, QStringLiteral("Yes"));
    QVERIFY(!m_page->LoadingDlg());
    const QStringList lines = CKeptLog::Matching(logLine).mid(loggedBefore);
    if (reason.isEmpty()) {
        QCOMPARE(lines, QStringList());
    } else {
        QCOMPARE(lines.size(), 1);
        const QString line = lines.first();
        QVERIFY2(line.startsWith(logLine + QStringLiteral("Bravo did not acknowledge ") + QLatin1String(page))
                     && line.contains(reason),
                 qPrintable(line));
        // The log may name the device and the reason, but neither the password that was tried nor
        // the right one.
        QVERIFY2(!line.contains(bravoPassword) && !line.contains(QLatin1String(kPassword)), qPrintable(line));
    }
    // Acknowledging alone is not enough: the row with the password "wrong" uses that stub too and
    // must still name Bravo.
    const bool acknowledged = bravo == int(Stub::Acknowledging) && bravoPassword == QLatin1String(kPassword);
    QStringList expected{question};
    if (!acknowledged)
        expected << QStringLiteral("These devices did not acknowledge the request:\nBravo (127.0.0.1)");
    QCOMPARE(seen, expected);
    if (!waitText.isEmpty())
        QVERIFY2(texts.contains(waitText), qPrintable(texts.join(QLatin1Char('|'))));
    for (const CDeviceStub* server : {&alpha, &bravoWeb, &charlie}) {
        if (server == &bravoWeb && Stub(bravo) == Stub::SelfSigned) {
            // The handshake fails before any HTTP is sent, so the stub has no request to record.
            QVERIFY(server->Requests().isEmpty());
            continue;
        }
        // Holds for the silent and the refusing stub too: a failure is not tried again, and it
        // does not keep the other devices from their request.
        QCOMPARE(server->Requests().size(), 1);
        QVERIFY(server->Requests().first().Line().startsWith("GET " + page + " "));
    }
}

void tst_DevicesMaintenance::noToTheQuestionSendsNothing()
{
    m_page->Polling()->SetStop(true);
    const CDeviceStub alpha(Stub::Acknowledging, "/system/default.php");
    QVERIFY(alpha.Port());
    AtPort(QStringLiteral("Alpha"), alpha.Port());
    Tick({QStringLiteral("Alpha")});
    // Set as soon as one look finds the progress box, since the box would be gone again by the
    // time Run() returns.
    bool boxShown = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] { boxShown |= m_page->LoadingDlg() != nullptr; });
    watch.start(5);
    QCOMPARE(Run(CDeviceMaintenance::Default, QStringLiteral("No")), QStringList{"Default 1 device(s)?"});
    QVERIFY(!boxShown);
    QVERIFY(alpha.Requests().isEmpty());
    // Nothing picked: no question at all.
    m_page->DeviceTree()->UpdateDeviceListCheck(Device(QStringLiteral("Alpha")), false);
    // A device counts as picked by its tick or by its selected row, so both are taken away.
    m_page->DeviceTree()->clearSelection();
    QCOMPARE(Run(CDeviceMaintenance::Reset, QStringLiteral("Yes")), QStringList());
}

// Maintenance > Restart of the device menu, chosen with the keyboard in the open menu.
void tst_DevicesMaintenance::maintenanceFromTheMenu()
{
    m_page->Polling()->SetStop(true);
    const CDeviceStub alpha(Stub::Acknowledging, "/system/restart.php");
    QVERIFY(alpha.Port());
    const TySpDeviceInfo device = AtPort(QStringLiteral("Alpha"), alpha.Port());
    QSetupDeviceTreeView* tree = m_page->DeviceTree();
    const QModelIndex row = Row(device);
    // Selects the row by a plain click; nothing is ticked in this test, so the selection alone
    // picks Alpha.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(row).center());
    // Made before the menu opens, as the question can follow the chosen entry at once.
    CBoxAnswerer answerer(QStringLiteral("Yes"));
    QStringList entries;
    // The function runs while the menu is open, so the captions are gathered outside it and
    // compared after the menu has gone.
    SetupMenus::OnMenu(tree->viewport(), tree->visualRect(row).center(), [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->text() != QLatin1String("Maintenance") || !action->menu())
                continue;
            for (QAction* command : action->menu()->actions())
                entries << command->text();
            // The keys act on the active entry: Right opens its submenu on Reset, Down moves to
            // Restart and Return chooses it.
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Right);
            QMenu* sub = action->menu();
            // The submenu may open with a delay, and keys sent before that would not reach it.
            QTRY_VERIFY(sub->isVisible());
            QTest::keyClick(sub, Qt::Key_Down);
            QTest::keyClick(sub, Qt::Key_Return);
            return;
        }
        // Reached when there is no Maintenance entry; closing the menu lets the test go on to fail
        // at the comparison below.
        menu->close();
    });
    // An empty list here also tells that the menu or its submenu was never found.
    QCOMPARE(entries, (QStringList{"Reset", "Restart", "Default"}));
    QTRY_COMPARE(answerer.Seen(), QStringList{"Restart 1 device(s)?"});
    QTRY_COMPARE(alpha.Requests().size(), 1);
    QVERIFY(alpha.Requests().first().Line().startsWith("GET /system/restart.php "));
}

void tst_DevicesMaintenance::onvifCameraGoesThroughTheLibrary_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("seen");
    QTest::newRow("accepted") << "secret" << QStringList{"Restart 1 device(s)?"};
    QTest::newRow("refused") << "wrong"
                             << QStringList{"Restart 1 device(s)?",
                                            "These devices did not acknowledge the request:\nLens (127.0.0.1)"};
}

void tst_DevicesMaintenance::onvifCameraGoesThroughTheLibrary()
{
    QFETCH(QString, password);
    QFETCH(QStringList, seen);
    m_page->Polling()->SetStop(true);
    OnvifFixture::OnvifTestDevice onvif;
    onvif.setCredentials(QLatin1String(kUser), QLatin1String(kPassword));
    QVERIFY(onvif.start());
    // The fixture goes on expecting the right password, so only the row "wrong" is refused.
    AtPort(QStringLiteral("Lens"), onvif.port())->SetLoginPassword(password);
    Tick({QStringLiteral("Lens")});
    QCOMPARE(Run(CDeviceMaintenance::Restart, QStringLiteral("Yes")), seen);
    // One request in both rows: the refused one did reach the camera and was not repeated.
    QCOMPARE(onvif.requests(QStringLiteral("SystemReboot")).size(), 1);
}

// Each answer comes 2 s late: the request waits off the GUI thread, which goes on painting.
void tst_DevicesMaintenance::restartOfASlowOnvifCamera()
{
    m_page->Polling()->SetStop(true);
    OnvifFixture::OnvifTestDevice onvif;
    onvif.setCredentials(QLatin1String(kUser), QLatin1String(kPassword));
    // Below the 3 s a request may take, so the late answers still count and no second box appears.
    onvif.setAnswerDelayMs(2000);
    QVERIFY(onvif.start());
    AtPort(QStringLiteral("Lens"), onvif.port());
    Tick({QStringLiteral("Lens")});
    // Measures the longest time the event loop stood still; it is started just before the run and
    // stopped right after it.
    CEventLoopGaps gaps;
    QElapsedTimer clock;
    gaps.Start();
    clock.start();
    QCOMPARE(Run(CDeviceMaintenance::Restart, QStringLiteral("Yes")), QStringList{"Restart 1 device(s)?"});
    const qint64 took = clock.elapsed();
    const qint64 longest = gaps.Stop();
    qInfo("restart of a slow ONVIF camera: %lld ms, longest GUI gap %lld ms", took, longest);
    QCOMPARE(onvif.requests(QStringLiteral("SystemReboot")).size(), 1);
    // A request waiting on the GUI thread would block it for at least the 2000 ms of one answer,
    // well above this limit.
    QVERIFY2(longest < 1000, qPrintable(QString::number(longest)));
}

// A camera that never answers: the box's close button ends the request in flight.
void tst_DevicesMaintenance::closingTheBoxEndsTheRequestAtOnce()
{
    m_page->Polling()->SetStop(true);
    OnvifFixture::OnvifTestDevice onvif;
    onvif.setBehaviour(OnvifFixture::Behaviour::Silent);
    QVERIFY(onvif.start());
    AtPort(QStringLiteral("Lens"), onvif.port());
    Tick({QStringLiteral("Lens")});
    QElapsedTimer clock;
    QTimer closer;
    // Clicks only after the camera has taken a connection, so a request is really in flight. The
    // clock is invalid until it starts, which also keeps the click to a single one.
    connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QLoaddingDlg*>(QApplication::activeModalWidget());
        if (clock.isValid() || !box || !box->CloseButton() || onvif.connectionCount() == 0)
            return;
        clock.start();
        QTest::mouseClick(box->CloseButton(), Qt::LeftButton);
    });
    closer.start(10);
    // Only the question is seen: a request ended by the user brings no box about a missing
    // acknowledgement.
    QCOMPARE(Run(CDeviceMaintenance::Restart, QStringLiteral("Yes")), QStringList{"Restart 1 device(s)?"});
    // Fails when the closer never found its moment, in which case the time below would mean
    // nothing.
    QVERIFY(clock.isValid());
    const qint64 stopped = clock.elapsed();
    qInfo("restart of a silent ONVIF camera ended %lld ms after the close button", stopped);
    // Left to itself the request would wait out its 3 s.
    QVERIFY2(stopped < 1000, qPrintable(QString::number(stopped)));
    QVERIFY(!qobject_cast<QLoaddingDlg*>(QApplication::activeModalWidget()));
}

void tst_DevicesMaintenance::recorderWithChannelsGetsOneRequest_data()
{
    QTest::addColumn<bool>("withRecorder");
    QTest::newRow("recorder and two channels") << true;
    QTest::newRow("two channels") << false;
}

void tst_DevicesMaintenance::recorderWithChannelsGetsOneRequest()
{
    QFETCH(bool, withRecorder);
    m_page->Polling()->SetStop(true);
    const CDeviceStub web(Stub::Acknowledging, "/system/reset.php");
    QVERIFY(web.Port());
    const TySpDeviceInfo recorder = AtPort(QStringLiteral("NVR"), web.Port());
    QSetupDeviceTreeView* tree = m_page->DeviceTree();
    const QModelIndex row = Row(recorder);
    // The channel rows need a place on the screen before they can be clicked.
    tree->expand(row);
    auto click = [tree](const QModelIndex& index, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, tree->visualRect(index).center());
    };
    // The plain click starts a new selection and the Ctrl clicks add to it: two channels, or three
    // rows with the recorder.
    click(tree->model()->index(0, 1, row), {});
    click(tree->model()->index(1, 1, row), Qt::ControlModifier);
    if (withRecorder)
        click(row.siblingAtColumn(1), Qt::ControlModifier);
    // Makes sure the clicks took effect, so that the single request below comes from merging the
    // rows and not from a selection that was too small.
    QCOMPARE(m_page->DeviceTree()->selectedRowsToUser(false, true).size(), withRecorder ? 3 : 2);
    // The question counts devices and not rows: two or three selected rows all stand for the one
    // recorder.
    QCOMPARE(Run(CDeviceMaintenance::Reset, QStringLiteral("Yes")), QStringList{"Reset 1 device(s)?"});
    QCOMPARE(web.Requests().size(), 1);
}

void tst_DevicesMaintenance::webPageOpensTheHost_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("host:port keeps its host") << "Alpha" << "10.0.0.5:8080" << QStringList{"http://10.0.0.5:80"};
    QTest::newRow("IPv6 literal") << "Alpha" << "::1" << QStringList{"http://[::1]:80"};
    QTest::newRow("bracketed IPv6 with a port") << "Alpha" << "[::1]:8080" << QStringList{"http://[::1]:80"};
    QTest::newRow("name") << "Alpha" << "cam.example" << QStringList{"http://cam.example:80"};
    // From here to the empty address, text that is no plain host must open nothing at all, not
    // even a shortened address.
    QTest::newRow("blank in the name") << "Alpha" << "bad host" << QStringList();
    QTest::newRow("path") << "Alpha" << "cam/../x" << QStringList();
    QTest::newRow("empty") << "Alpha" << "" << QStringList();
    QTest::newRow("recorder without a name service") << "NVR" << "10.0.0.9" << QStringList{"http://10.0.0.9:80"};
}

void tst_DevicesMaintenance::webPageOpensTheHost()
{
    QFETCH(QString, device);
    QFETCH(QString, address);
    QFETCH(QStringList, opened);
    m_page->Polling()->SetStop(true);
    const TySpDeviceInfo record = Device(device);
    record->SetAddress(address);
    record->SetSetupPort(80);
    QSetupDeviceTreeView* tree = m_page->DeviceTree();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(Row(record)).center());
    // In place before the entry runs, so that the address is caught rather than handed to a
    // browser.
    CUrlCatcher catcher;
    m_page->slotPopupMenu(QDeviceRegisterGroupDlg::WebPageEntry);
    QCOMPARE(catcher.urls, opened);
}

void tst_DevicesMaintenance::webPageOfANameServiceRecorder_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("the service's address") << "rec1" << QStringList{"http://127.0.0.1:80"};
    QTest::newRow("no answer: no host") << "unknown" << QStringList();
}

// The page asks the name service through the recorder's session in the setup copy.
void tst_DevicesMaintenance::webPageOfANameServiceRecorder()
{
    QFETCH(QString, id);
    QFETCH(QStringList, opened);
    m_page->Polling()->SetStop(true);
    CRecorderScenario scenario;
    // The only entry the simulator knows: "rec1" gets the address its row expects, and "unknown"
    // finds nothing.
    scenario.relay.append({QByteArray("rec1"), QByteArray(), 0, QByteArray("\x7f\x00\x00\x01", 4)});
    CRecorderSimulator relay(scenario);
    QVERIFY(relay.Start());
    CYVOManage::SetDdnsServer(QStringLiteral("127.0.0.1:%1").arg(relay.GetPorts().relay));
    const TySpDeviceInfo recorder = Device(QStringLiteral("Relayed"));
    // The name service is asked through the recorder's session, so without a manager ID the test
    // would show nothing.
    QVERIFY(recorder && recorder->GetManagerID() != -1);
    recorder->SetKelpoID(id);
    recorder->SetSetupPort(80);
    QSetupDeviceTreeView* tree = m_page->DeviceTree();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(Row(recorder)).center());
    CUrlCatcher catcher;
    m_page->slotPopupMenu(QDeviceRegisterGroupDlg::WebPageEntry);
    // Taken back before the comparison: a failing one returns at once and would leave the setting
    // on a simulator that is gone.
    CYVOManage::SetDdnsServer(QString());
    // The row "unknown" also shows that the stored address is no substitute when the service has
    // no answer.
    QCOMPARE(catcher.urls, opened);
}

void tst_DevicesMaintenance::pollingFillsTheVersion_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QString>("version");
    QTest::newRow("lines") << 200 << QByteArray("model=X\nfirmware=1.2.3\n") << 0 << "1.2.3";
    QTest::newRow("CRLF") << 200 << QByteArray("model=X\r\nfirmware=1.2.3\r\n") << 0 << "1.2.3";
    QTest::newRow("last line counts") << 200 << QByteArray("firmware=1.0\nfirmware=2.0") << 0 << "2.0";
    // A key without a value is an answer too: it clears the version, unlike the rows further down
    // that keep 0.9.
    QTest::newRow("empty value") << 200 << QByteArray("firmware=\n") << 0 << "";
    // The text ends at the zero byte, so the second version is not read. The length of 27 is 13 +
    // 1 + 13 bytes; without it the byte array would itself stop at the zero.
    QTest::newRow("zero byte") << 200 << QByteArray("firmware=4.5\n\0firmware=9.9\n", 27) << 0 << "4.5";
    QTest::newRow("two =") << 200 << QByteArray("firmware=a=b\n") << 0 << "0.9";
    QTest::newRow("other case") << 200 << QByteArray("Firmware=1.0\n") << 0 << "0.9";
    QTest::newRow("401") << 401 << QByteArray("firmware=1.0\n") << 0 << "0.9";
    QTest::newRow("404") << 404 << QByteArray("firmware=1.0\n") << 0 << "0.9";
    // The answer comes after 600 ms while the test allows 300 ms, so a correct version is still
    // not taken.
    QTest::newRow("after the time-out") << 200 << QByteArray("firmware=1.0\n") << 600 << "0.9";
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator generator(63);
    for (char& byte : noise)
        byte = char(generator.bounded(256));
    QTest::newRow("random bytes") << 200 << noise << 0 << "0.9";
    QTest::newRow("1 MiB without the key") << 200 << QByteArray(1024 * 1024, 'x').append("\nmodel=Y\n") << 0 << "0.9";
}

// What a device's "/config.txt" answer leaves in its VER column.
void tst_DevicesMaintenance::pollingFillsTheVersion()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, delayMs);
    QFETCH(QString, version);
    LoopbackHttpServer web([=](const LoopbackHttpServer::Request& request) {
        // The row's status is given for the expected path only; a request for another one gets 404
        // and would leave 0.9 in place.
        LoopbackHttpServer::Answer answer = LoopbackHttpServer::Reply(
            request.Line().startsWith("GET /config.txt ") ? status : 404, body);
        if (delayMs > 0) {
            const QByteArray response = answer.parts.value(0);
            // The empty first part puts the delay ahead of the whole response, so not even the
            // status line arrives in time.
            answer.parts = {QByteArray(), response};
            answer.delayMs = delayMs;
        }
        return answer;
    });
    const quint16 port = web.Start();
    QVERIFY(port);
    const TySpDeviceInfo device = AtPort(QStringLiteral("Alpha"), port);
    // A known start value: rows whose answer must be ignored expect it unchanged, and an empty
    // version would not show the difference.
    device->SetFirmwareVersion(QStringLiteral("0.9"));
    m_page->UpdateDevice(device);
    QCOMPARE(Version(device), QStringLiteral("0.9"));
    PollFast(300);
    // The device is asked again only when its first request is over, so a second request means
    // that the first answer, or its time-out, has been dealt with.
    QVERIFY(Served([&] { return web.Requests().size(); }, 2));
    QCOMPARE(device->GetFirmwareVersion(), version);
    // The tree shows an empty version as "-", while the record itself holds the empty text.
    QCOMPARE(Version(device), version.isEmpty() ? QStringLiteral("-") : version);
}

void tst_DevicesMaintenance::pollingFollowsAChangedVersion()
{
    // The test changes the version while the server's handler may be reading it. Both variables
    // are declared before the server, so they outlive the handler that refers to them.
    QMutex mutex;
    QByteArray firmware = "1.0";
    LoopbackHttpServer web([&](const LoopbackHttpServer::Request&) {
        QMutexLocker lock(&mutex);
        return LoopbackHttpServer::Reply(200, "model=X\nfirmware=" + firmware + "\n");
    });
    const quint16 port = web.Start();
    QVERIFY(port);
    const TySpDeviceInfo device = AtPort(QStringLiteral("Bravo"), port);
    PollFast();
    // Seeing the first version before changing it proves that the later one replaces a value the
    // polling itself had set.
    QTRY_COMPARE_WITH_TIMEOUT(Version(device), QStringLiteral("1.0"), kTimeoutMs);
    {
        QMutexLocker lock(&mutex);
        firmware = "2.1";
    }
    QTRY_COMPARE_WITH_TIMEOUT(Version(device), QStringLiteral("2.1"), kTimeoutMs);
    QVERIFY(DialogScreenshot::Save(m_window, QStringLiteral("setup_devices_polled_version.png")));
}

void tst_DevicesMaintenance::pollingAsksNoChannelAndNoOnvifCamera()
{
    // Even a 404 counts as being asked; the answers do not matter here, only which stub gets
    // requests.
    const CDeviceStub asked(Stub::NotFound, QByteArray());
    const CDeviceStub never(Stub::NotFound, QByteArray());
    QVERIFY(asked.Port() && never.Port());
    const quint16 neverPort = never.Port();
    AtPort(QStringLiteral("Charlie"), asked.Port());
    AtPort(QStringLiteral("Lens"), neverPort);
    // The channels get an address of their own, so a request to one of them would land at the stub
    // that must stay unasked.
    for (const TySpDeviceInfo& channel : Device(QStringLiteral("NVR"))->GetChildDevices()) {
        channel->SetAddress(QStringLiteral("127.0.0.1"));
        channel->SetHTTPPort(neverPort);
    }
    PollFast();
    // Three requests to Charlie mean that the thread has gone round its devices at least twice,
    // enough to have come to the camera and the channels.
    QVERIFY(Served([&] { return asked.Requests().size(); }, 3));
    QVERIFY(never.Requests().isEmpty());
}

// The page closes while its thread waits for a reply of 5 s.
void tst_DevicesMaintenance::closingDuringASlowReplyIsQuick()
{
    LoopbackHttpServer web([](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Answer answer;
        answer.parts = {QByteArray(), LoopbackHttpServer::Response(200, "firmware=9\n")};
        // Longer than the time allowed for closing by far, so a close that waited for the reply
        // could not pass.
        answer.delayMs = 5000;
        return answer;
    });
    const quint16 port = web.Start();
    QVERIFY(port);
    AtPort(QStringLiteral("Alpha"), port);
    // The time-out is above the 5 s of the reply, so it cannot be what ends the wait.
    PollFast(6000);
    // Closing starts only when the server has the request, that is while the thread waits for its
    // reply.
    QVERIFY(QTest::qWaitFor([&] { return !web.Requests().isEmpty(); }, kTimeoutMs));
    // Turns null when the thread object is deleted, so the test can watch its end without touching
    // it.
    QPointer<QPollingCameraStatus> thread = m_page->Polling();
    CBoxAnswerer answerer(QStringLiteral("No"));
    QElapsedTimer closing;
    closing.start();
    QTest::mouseClick(m_window->CloseButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return thread.isNull(); }, kTimeoutMs));
    // Counts from the click to the deletion of the thread: with 5 s of reply still to come, the
    // request must have been broken off.
    QVERIFY2(closing.elapsed() < 500, qPrintable(QString::number(closing.elapsed())));
    // The setup copy goes with the window, possibly a little after the thread, hence the wait.
    QTRY_VERIFY_WITH_TIMEOUT(!Panel()->GetSetupConfig(), kTimeoutMs);
    // Close() is not used here, so the pointer is cleared by hand.
    m_page = nullptr;
}

// Supplies a main() with the QApplication the widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(tst_DevicesMaintenance)
#include "tst_DevicesMaintenance.moc"
