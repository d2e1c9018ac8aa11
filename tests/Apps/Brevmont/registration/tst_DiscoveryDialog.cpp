// The "Device Search" dialog on the real skin under Xvfb, fed by the discovery library's
// broadcast search against loopback devices and its ONVIF search against the ONVIF fixture:
// rows, registered marks, the address range, registration with "Add device" for the rest,
// the "Onvif Discovery" login, "Assign IP Address" and the maintenance requests.

#include "ArdovaTestDevice.h"
#include "CConnectionWarningGuard.h"
#include "DefaultDeviceLogin.h"
#include "EasyInstallTestDevice.h"
#include "OnvifTestCertificate.h"
#include "OnvifTestNetwork.h"
#include "QAddDeviceDlg.h"
#include "QAssignIpDlg.h"
#include "QColorLineEdit.h"
#include "QLoginQuestionDlg.h"
#include "CDialogTestHub.h"
#include "CDiscoverySettings.h"
#include "CKitTestEnvironment.h"
#include "DialogScreenshot.h"
#include "QColorCheckBox.h"
#include "QColorComboBox.h"
#include "QColorIpEdit.h"
#include "QColorMessageBox.h"
#include "QLoaddingDlg.h"
#include "PsButton.h"
#include "QDeviceListModel.h"
#include "QDeviceTblView.h"
#include "QDiscoveryDlg.h"
#include "QDiscoveryForwarder.h"
#include "QGlobalConfig.h"
#include "QTextColorButton.h"
#include "SetupMetaTypes.h"
#include "SvSetupContainer.h"

#include <Scoutra/Scoutra.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <utility>

using ScoutraLib::CDiscoverySettings;
using Kind = EasyInstallTestDevice::Kind;

namespace {

constexpr quint32 kSearchCommand = 1000;
constexpr quint32 kAssignIpCommand = 1004;
// Reported as the link-local address of devices listed under a made-up 10.0.7.x address, so that
// their web servers can be reached on the loopback interface.
const QByteArray kLinkLocal = "127.0.0.1";
// Column numbers of the device table's model. They have to follow the model's column order, as
// rows are read by index and not by header text.
constexpr int kStatusColumn = 6;
constexpr int kMacColumn = 4;

// A search answer with no web ports, enough for tests that look at the list or at datagrams alone.
// An empty zeroConf means that the device names no link-local address.
QByteArray Reply(const QByteArray& mac, const QByteArray& ip, const QByteArray& zeroConf = QByteArray())
{
    return ArdovaTestDevice::reply(mac, "1.0", {{QStringLiteral("ip"), ip}, {QStringLiteral("zeroConf"), zeroConf}});
}

// Address edits are compared without the blanks in their text. The parameter is a copy because
// remove changes the string in place.
QString Compact(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Picks the fields WebReply varies. Recorder changes just the model name; Tls changes the SSL text
// and the HTTP port.
enum class Web { Camera, Recorder, Tls };

// A device of the search whose web server on 127.0.0.1 answers as its link-local address; a
// TLS device reports SSL (protocol text "0") with that port as its HTTPS port.
QByteArray WebReply(const QByteArray& mac, const QByteArray& ip, quint16 port, Web web = Web::Camera)
{
    // For port 5000 a camera reports HTTP 5000, HTTPS 5000 and ssl "1"; a TLS device reports HTTP
    // 80, HTTPS 5000 and ssl "0".
    const bool tls = web == Web::Tls;
    return ArdovaTestDevice::reply(mac, "1.0",
                                   {{QStringLiteral("ip"), ip},
                                    {QStringLiteral("zeroConf"), kLinkLocal},
                                    {QStringLiteral("httpPort"), tls ? QByteArray("80") : QByteArray::number(port)},
                                    {QStringLiteral("httpsPort"), QByteArray::number(port)},
                                    {QStringLiteral("ssl"), tls ? "0" : "1"},
                                    {QStringLiteral("model"), web == Web::Recorder ? "EI-NVR" : "EI-CAM"},
                                    {QStringLiteral("name"), "Cam " + mac}});
}

// Replaces an edit's text by keys, as the operator does.
void TypeText(QLineEdit* edit, const QString& text)
{
    // The click gives the edit the focus, and the old text is selected and deleted first because
    // keyClicks inserts at the cursor. An empty text therefore just clears the edit.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Gives null both when no modal dialog is open and when the open one is of another class, so
// operator steps can use it to tell whether their turn has come.
template <class Dialog>
Dialog* ActiveModal()
{
    return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

// Counts how often dialogs of a class are shown.
template <class Dialog>
class CShownCounter : public QObject
{
public:
    // Installed on the application, the filter sees the events of all objects in the main thread,
    // so dialogs need not exist yet when counting starts. Create the counter before the action
    // that may show one.
    CShownCounter() { qApp->installEventFilter(this); }
    ~CShownCounter() override { qApp->removeEventFilter(this); }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Each Show event counts, so one dialog hidden and shown again adds two.
        if (event->type() == QEvent::Show && qobject_cast<Dialog*>(watched))
            ++m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_count = 0;
};

// Types an address into an address edit as the operator does: click, clear, keys.
void TypeAddress(QColorIpEdit* edit, const QString& address)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Home puts the cursor at the first number; the address is then typed with its dots from left
    // to right. With an empty address the edit stays blank.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, address);
}

// What the operator does next while a menu, a question or a wait dialog holds the event loop:
// steps tried every few milliseconds, each done once it returns true.
class COperator : public QObject
{
public:
    using Step = std::function<bool()>;

    // Starts at once, but the first try needs a running event loop. Create the operator before the
    // call that opens the menu or dialog, since that call may not return until the steps have
    // dealt with it.
    explicit COperator(QList<Step> steps) : m_steps(std::move(steps)) { Next(); }
    // An empty list is not enough: a step is taken off before it runs, so the last one may still
    // be waiting in a modal loop while the list is already empty.
    bool Finished() const { return m_steps.isEmpty() && m_running == 0; }

private:
    // A timer of its own per try: a step may open a modal loop, in which a repeating timer
    // would not fire again.
    void Next()
    {
        // With this object as the context, a pending try is dropped when the operator is
        // destroyed. The chain ends by itself once a try finds the list empty.
        QTimer::singleShot(5, this, [this] {
            if (m_steps.isEmpty())
                return;
            // Taken first and scheduled on: a step that opens a modal loop returns late.
            const Step step = m_steps.takeFirst();
            // A counter and not a flag, because tries nest: a step waiting in a modal loop is
            // still running while the loop starts the next one.
            ++m_running;
            Next();
            // A step that did not match goes back to the front, so later steps cannot overtake it.
            if (!step())
                m_steps.prepend(step);
            --m_running;
        });
    }

    QList<Step> m_steps;
    int m_running = 0;
};

// Bounds a flow that runs in nested modal loops: past its deadline it closes whatever menu or
// modal dialog is open, so that a step that never matches fails the test instead of hanging it.
class CModalGuard : public QObject
{
public:
    explicit CModalGuard(int deadlineMs)
    {
        m_clock.start();
        // Ticks every 200 ms and closes at most one widget per tick, so nested loops unwind from
        // the innermost outwards. The timer keeps firing inside modal loops because its handler
        // opens none itself.
        m_timer.setInterval(200);
        connect(&m_timer, &QTimer::timeout, this, [this, deadlineMs] {
            if (m_clock.elapsed() < deadlineMs)
                return;
            // A popup is looked for first: an open menu lies above the dialog it belongs to and
            // has to go before it.
            QWidget* open = QApplication::activePopupWidget();
            if (!open)
                open = QApplication::activeModalWidget();
            if (open) {
                // Set when something had to be closed, not merely when time is up. A slow flow
                // that leaves no menu or dialog open at the tick does not count as expired.
                m_bExpired = true;
                open->close();
            }
        });
        m_timer.start();
    }
    bool Expired() const { return m_bExpired; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_bExpired = false;
};

// Opens the entry of the open menu: a submenu by hovering it and the right arrow key, a
// command by a click.
COperator::Step MenuEntry(const QString& text)
{
    return [text] {
        // The active popup is the innermost open menu, so once a submenu is up the next step
        // searches that one. Until a menu with the wanted text is open, the step returns false and
        // is tried again.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        for (QAction* action : menu->actions()) {
            if (action->text() != text)
                continue;
            const QPoint centre = menu->actionGeometry(action).center();
            if (action->menu()) {
                QTest::mouseMove(menu, centre);
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Right);
                // Reports whether the submenu really opened; if not, the operator hovers and
                // presses the key again on its next try.
                return action->menu()->isVisible();
            }
            QTest::mouseClick(menu, Qt::LeftButton, {}, centre);
            return true;
        }
        return false;
    };
}

// Clicks the button of that caption on the open message box, keeping its text.
COperator::Step Answer(const QString& caption, QString* text = nullptr)
{
    // The text pointer is kept in the step, so the string it points to has to outlive the
    // operator.
    return [caption, text] {
        auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return false;
        if (text) {
            // With several labels the last non-empty one wins. The text is stored even when the
            // button is not found yet, and the next try overwrites it.
            for (auto* label : box->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    *text = label->text();
            }
        }
        for (auto* button : box->findChildren<QAbstractButton*>()) {
            // A hidden button with the same caption is passed over, so the click goes to one the
            // operator could see.
            if (button->text() == caption && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        }
        return false;
    };
}

// Clicks the close button of the wait dialog as soon as the dialog's loop next looks at its
// events after showing it, that is once the first device has been sent its request.
class CWaitDialogCloser : public QObject
{
public:
    CWaitDialogCloser() { qApp->installEventFilter(this); }
    ~CWaitDialogCloser() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* wait = qobject_cast<QLoaddingDlg*>(watched);
        if (wait && event->type() == QEvent::Show) {
            // The dialog may be gone again before the queued call runs; QPointer then reads as
            // null and the click is left out.
            QPointer<QLoaddingDlg> shown(wait);
            // Queued, because at the Show event the dialog has not finished showing. The click has
            // to reach it from its own loop.
            QMetaObject::invokeMethod(
                this,
                [shown] {
                    if (shown && shown->CloseButton())
                        QTest::mouseClick(shown->CloseButton(), Qt::LeftButton);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

// Runs an action once a wait dialog is shown, from the loop that showed it.
class COnWaitDialog : public QObject
{
public:
    explicit COnWaitDialog(std::function<void()> action) : m_action(std::move(action))
    {
        qApp->installEventFilter(this);
    }
    ~COnWaitDialog() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The exchange empties m_action as it hands it over, so the action runs once even if more
        // wait dialogs are shown. The test of m_action comes first in the condition for the same
        // reason.
        if (m_action && qobject_cast<QLoaddingDlg*>(watched) && event->type() == QEvent::Show)
            QMetaObject::invokeMethod(this, std::exchange(m_action, nullptr), Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

// The context menu of the table at the row, as a right click opens it.
void OpenRowMenu(QDeviceTblView* table, int row)
{
    // The event is built by hand because a simulated mouse click brings no context menu event. Its
    // position is in viewport coordinates, with the global one beside it for placing the menu.
    const QPoint point = table->visualRect(table->model()->index(row, 2)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, table->viewport()->mapToGlobal(point));
    // sendEvent returns after the table has handled the event, and a menu run modally keeps it
    // waiting. Operator steps must be set up before this helper is called.
    QApplication::sendEvent(table->viewport(), &event);
}

} // namespace

// Stands in for the devices page: owns the discovery library, forwards its reports queued
// to the dialog and receives the dialog's registrations.
class CTestDevicePage : public QObject
{
    Q_OBJECT

public:
    // The library gets a pointer to m_forwarder, which has to exist by then. That holds because
    // m_forwarder is declared before m_pDiscovery and members are built in that order.
    CTestDevicePage() : m_pDiscovery(Scoutra::createNew(nullptr, &m_forwarder)) {}
    ~CTestDevicePage() override
    {
        // The dialog goes first, since it was handed the library; the forwarder, a member, goes
        // last, after the library that reports to it. A dialog that has already deleted itself
        // leaves a null here, which delete accepts.
        delete m_pDialog.data();
        delete m_pDiscovery;
    }

    QDiscoveryDlg* SearchDevice(const QStringList& registeredMacs)
    {
        m_pDialog = new QDiscoveryDlg(nullptr, {});
        // Registered MACs, library and connections are all set before the dialog is shown, because
        // a search goes out on opening without a button being pressed.
        if (!registeredMacs.isEmpty())
            m_pDialog->SetRegisterDeviceList(registeredMacs);
        m_pDialog->setDiscovery(m_pDiscovery);
        connect(m_pDialog, &QDiscoveryDlg::signalDeviceRegister, this, &CTestDevicePage::slotDeviceRegister);
        // Queued, so that a report is handled from the event loop and not inside the library's
        // call. This needs the argument types registered, as initTestCase does.
        connect(&m_forwarder, &QDiscoveryForwarder::signalDiscovery, m_pDialog, &QDiscoveryDlg::slotDiscovery,
                Qt::QueuedConnection);
        m_pDialog->show();
        return m_pDialog;
    }

    // Registrations in the order they arrived, each with its result; tests expect 0 for a
    // registered device. Several tests rely on this order.
    QList<QPair<TySpDeviceInfo, int>> registered;

public slots:
    void slotDeviceRegister(TySpDeviceInfo device, int result) { registered << qMakePair(device, result); }

private:
    QDiscoveryForwarder m_forwarder;
    Scoutra* m_pDiscovery;
    // Tracks a dialog that deletes itself when closed, so that the destructor does not delete it a
    // second time.
    QPointer<QDiscoveryDlg> m_pDialog;
};

// The search device, the ONVIF network and the discovery settings are shared by the whole run; the
// page and its dialog are made anew in a test. init forgets received datagrams and announcements,
// and cleanup drops the web devices.
class tst_DiscoveryDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void searchListsDevicesWithRegisteredMarks();
    void rangeFilter_data();
    void rangeFilter();
    void maintenance_data();
    void maintenance();
    void addDeviceRegistersAndLogsInTheRest();
    void closingTheWaitDialogStopsTheRegistration();
    void buttonsWaitWhileRegistering();
    void onvifSearchAsksTheLoginOnce();
    void onvifQuestionCancelledStartsNoSearch();
    void onvifDeviceRegistersAtItsServiceAddress();
    void searchThatCannotLeaveSaysSo_data();
    void searchThatCannotLeaveSaysSo();
    void assignIp_data();
    void assignIp();
    void assignIpDialogSingleAndMulti();
    void loginQuestion_data();
    void loginQuestion();
    void addDeviceLoginOutcomes_data();
    void addDeviceLoginOutcomes();
    void addDeviceWalksItsList();

private:
    // A found record at that address whose web server answers on its link-local address
    // 127.0.0.1 at that port; an ONVIF record names the camera at 127.0.0.1 and the port.
    static DEVICE_INFO_T WebRecord(const QByteArray& mac, quint16 port, bool onvif = false,
                                   const QByteArray& address = "10.0.7.20");
    // Shows the dialog with these found devices, all selected by clicks.
    QDiscoveryDlg* ListAndSelect(CTestDevicePage& page, const QList<QByteArray>& replies);
    // The same with that many plain devices.
    QDiscoveryDlg* ListAndSelect(CTestDevicePage& page, int devices);
    QList<QByteArray> Sent(quint32 command, const QString& field = QStringLiteral("mac")) const;
    // Starts a web device of that kind with that login.
    EasyInstallTestDevice& WebDevice(const QByteArray& mac, const QByteArray& user, const QByteArray& password,
                                     int channels = 0);
    // Switches the search kind to ONVIF by a key on the box.
    static void ChooseOnvif(QDiscoveryDlg* dialog);
    // Searches for ONVIF cameras, answering the login question with the test camera's login
    // (its grab saved under the name given), until the one announced camera is listed.
    static void SearchOnvif(QDiscoveryDlg* dialog, const QString& questionShot = QString());

    // Waits for a search datagram, then lets the devices answer it.
    bool AnswerSearch(const QList<QByteArray>& replies);
    QStringList ListedMacs(QDiscoveryDlg* dialog) const;

    CDialogTestHub m_hub;
    ArdovaTestDevice m_device;
    // Where the library waits for search answers. It goes into the discovery settings, and
    // AnswerSearch sends to the same port.
    quint16 m_replyPort = 0;
    OnvifTestNetwork m_onvif;
    // The TLS device's certificate, trusted by this process as a machine trusts a device's.
    QSslCertificate m_certificate;
    QSslKey m_key;
    // Handed by pointer to each web device. Declared before m_webDevices, it is destroyed after
    // them.
    EasyInstallTestDevice::InFlight m_inFlight;
    // Held through pointers so that the references WebDevice gives out stay valid while the vector
    // grows. They end with cleanup.
    std::vector<std::unique_ptr<EasyInstallTestDevice>> m_webDevices;
};

void tst_DiscoveryDialog::initTestCase()
{
    QVERIFY(m_hub.Start());
    // Queued signals carry their arguments as meta types; without registration the discovery
    // reports and registered devices could not be delivered that way.
    RegisterSetupMetaTypes();
    RegisterDiscoveryMetaTypes();
    SvSetupContainer* setup = SvSetupContainer::Get();
    setup->mainContainer = CKitTestEnvironment::Container();
    setup->skinEntry = CKitTestEnvironment::Skin();
    setup->setupConfig = QGlobalConfig::GetInstance();
    QVERIFY(setup->skinEntry);
    // Started before its port is read into the settings further down.
    QVERIFY(m_device.start());
    // The one interface the library is told of: a loopback address with prefix 8, so searches stay
    // on this host whatever its real interfaces are.
    QNetworkAddressEntry loopback;
    loopback.setIp(ArdovaTestDevice::kDirect);
    loopback.setPrefixLength(8);
    loopback.setBroadcast(ArdovaTestDevice::kSubnetBroadcast);
    m_replyPort = ArdovaTestDevice::freePort();
    CDiscoverySettings::Values values;
    values.devicePort = m_device.port();
    values.replyPort = m_replyPort;
    // Searches go straight to the test device's loopback address.
    values.searchTarget = ArdovaTestDevice::kDirect;
    values.interfaces = QList<QNetworkAddressEntry>{loopback};
    CDiscoverySettings::Set(values);
    QVERIFY(m_onvif.start());
    QVERIFY(OnvifFixture::OnvifTestCertificate::generate(&m_certificate, &m_key));
    // Takes the current default, adds the certificate and sets it back, so connections made later
    // in this process accept the TLS device. Replacing the whole configuration would lose the
    // existing authorities.
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    trusted.addCaCertificate(m_certificate);
    QSslConfiguration::setDefaultConfiguration(trusted);
}

void tst_DiscoveryDialog::init()
{
    // Tests count and compare received datagrams, so those of an earlier test must not be left
    // over.
    m_device.clearReceived();
    m_onvif.clearAnnouncements();
}

void tst_DiscoveryDialog::cleanup()
{
    m_webDevices.clear();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_DiscoveryDialog::cleanupTestCase()
{
    // Puts default-made settings back, since the values set in initTestCase apply to the whole
    // process.
    CDiscoverySettings::Set(CDiscoverySettings::Values());
    m_hub.Stop();
}

// Returns false when no search came within five seconds, in which case nothing is sent. The
// replies go out in list order.
bool tst_DiscoveryDialog::AnswerSearch(const QList<QByteArray>& replies)
{
    // Looks through all datagrams since the last clearReceived. A test that wants to answer a
    // second search has to clear first, or the earlier search satisfies this at once.
    auto searched = [this]() {
        for (const ArdovaTestDevice::Received& datagram : m_device.received()) {
            if (ArdovaTestDevice::command(datagram.bytes) == kSearchCommand)
                return true;
        }
        return false;
    };
    if (!QTest::qWaitFor(searched, 5000))
        return false;
    for (const QByteArray& reply : replies)
        m_device.send(reply, m_replyPort);
    return true;
}

// Reads the MACs as shown, in row order, which need not be the order of the replies.
QStringList tst_DiscoveryDialog::ListedMacs(QDiscoveryDlg* dialog) const
{
    QStringList macs;
    const QAbstractItemModel* model = dialog->Table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        macs << model->index(row, kMacColumn).data().toString();
    return macs;
}

void tst_DiscoveryDialog::searchListsDevicesWithRegisteredMarks()
{
    CTestDevicePage page;
    // Registered in other letter case than the device reports.
    QDiscoveryDlg* dialog = page.SearchDevice({QStringLiteral("00aa00000002")});
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(AnswerSearch({Reply("00AA00000001", "10.0.5.1"), Reply("00AA00000002", "10.0.5.2"),
                          Reply("00AA00000003", "10.0.5.3")}));
    QTRY_COMPARE(dialog->Table()->getRowCount(), 3);
    QCOMPARE(dialog->CountLabel()->text(), QStringLiteral("3 items found."));
    const QAbstractItemModel* model = dialog->Table()->model();
    for (int row = 0; row < 3; ++row) {
        const bool registered = model->index(row, kMacColumn).data().toString() == QLatin1String("00AA00000002");
        QCOMPARE(model->index(row, kStatusColumn).data().toString(),
                 registered ? QStringLiteral("Registered") : QStringLiteral("Not Registered"));
        // The status cell of a registered device is disabled and that of the others enabled, so
        // the mark is checked both as text and as a flag.
        QCOMPARE(bool(model->index(row, kStatusColumn).flags() & Qt::ItemIsEnabled), !registered);
    }
    QVERIFY(DialogScreenshot::Save(dialog, QStringLiteral("device_search_rows.png")));
    // Close ends the dialog, which deletes itself.
    QPointer<QDiscoveryDlg> alive(dialog);
    QTest::mouseClick(dialog->Button(QDiscoveryDlg::CloseButton), Qt::LeftButton);
    // Retried, because the dialog deletes itself from the event loop some time after the click.
    QTRY_VERIFY(alive.isNull());
}

void tst_DiscoveryDialog::rangeFilter_data()
{
    // Addresses typed in order: the first edit named, then the other one.
    QTest::addColumn<bool>("endFirst");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("shownEnd");
    QTest::addColumn<QByteArray>("ip");
    QTest::addColumn<QByteArray>("zeroConf");
    QTest::addColumn<bool>("listed");

    QTest::newRow("inside") << false << "10.0.5.10" << "10.0.5.20" << "10.0.5.20" << QByteArray("10.0.5.15")
                            << QByteArray() << true;
    QTest::newRow("at the end") << false << "10.0.5.10" << "10.0.5.20" << "10.0.5.20" << QByteArray("10.0.5.20")
                                << QByteArray() << true;
    // An ONVIF service address carries its port.
    QTest::newRow("at the end, with a port") << false << "10.0.5.10" << "10.0.5.20" << "10.0.5.20"
                                             << QByteArray("10.0.5.20:8080") << QByteArray() << true;
    QTest::newRow("past the end, with a port") << false << "10.0.5.10" << "10.0.5.20" << "10.0.5.20"
                                               << QByteArray("10.0.5.21:8080") << QByteArray() << false;
    QTest::newRow("outside") << false << "10.0.5.10" << "10.0.5.20" << "10.0.5.20" << QByteArray("10.0.5.30")
                             << QByteArray() << false;
    // The device's own address lies outside at .30, but its link-local address .12 is inside, and
    // one match is enough to list it.
    QTest::newRow("link-local inside") << false << "10.0.5.10" << "10.0.5.20" << "10.0.5.20"
                                       << QByteArray("10.0.5.30") << QByteArray("10.0.5.12") << true;
    QTest::newRow("end raised to .255") << true << "10.0.0.50" << "10.0.0.20" << "10.0.0.255"
                                        << QByteArray("10.0.0.200") << QByteArray() << true;
    QTest::newRow("end raised to 10.0.5.9") << true << "10.0.5.1" << "10.0.3.9" << "10.0.5.9"
                                            << QByteArray("10.0.5.10") << QByteArray() << false;
    QTest::newRow("end 0 lists all") << false << "10.0.5.10" << "0.0.0.0" << "0.0.0.0"
                                     << QByteArray("192.168.1.1") << QByteArray() << true;
    QTest::newRow("end below start lists all") << false << "10.0.5.20" << "10.0.5.10" << "10.0.5.10"
                                               << QByteArray("192.168.1.1") << QByteArray() << true;
}

void tst_DiscoveryDialog::rangeFilter()
{
    QFETCH(bool, endFirst);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, shownEnd);
    QFETCH(QByteArray, ip);
    QFETCH(QByteArray, zeroConf);
    QFETCH(bool, listed);

    CTestDevicePage page;
    QDiscoveryDlg* dialog = page.SearchDevice({});
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The edits are locked until the range box is ticked, so the tick has to come before any
    // typing.
    QVERIFY(!dialog->RangeStartEdit()->isEnabled());
    QTest::mouseClick(dialog->RangeCheckBox(), Qt::LeftButton);
    QVERIFY(dialog->RangeStartEdit()->isEnabled());
    // The order matters: the end is adjusted when the start is entered, and the two "raised" rows
    // test just that.
    if (endFirst)
        TypeAddress(dialog->RangeEndEdit(), end);
    TypeAddress(dialog->RangeStartEdit(), start);
    if (!endFirst)
        TypeAddress(dialog->RangeEndEdit(), end);
    QCOMPARE(Compact(dialog->RangeEndEdit()->text()), shownEnd);

    // The dialog has already searched on opening. Without this, AnswerSearch would find that
    // datagram and reply before the range search has gone out.
    m_device.clearReceived();
    QTest::mouseClick(dialog->Button(QDiscoveryDlg::RangeSearchButton), Qt::LeftButton);
    // The device under test, then one at the range's start, which every case lists.
    QVERIFY(AnswerSearch({Reply("00AA00000010", ip, zeroConf), Reply("00AA00000011", start.toLatin1())}));
    // The device at the start is sent last. Once it is listed, the one before it has had its turn,
    // so its absence can be checked without a fixed wait.
    QTRY_VERIFY(ListedMacs(dialog).contains(QStringLiteral("00AA00000011")));
    QCOMPARE(ListedMacs(dialog).contains(QStringLiteral("00AA00000010")), listed);
}

// Gives null when the window, the search, the rows or the selection do not turn out as wanted, so
// callers check the result before use. At least one reply is needed, as row 0 is clicked.
QDiscoveryDlg* tst_DiscoveryDialog::ListAndSelect(CTestDevicePage& page, const QList<QByteArray>& replies)
{
    QDiscoveryDlg* dialog = page.SearchDevice({});
    if (!QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    const int devices = replies.size();
    if (!AnswerSearch(replies) || !QTest::qWaitFor([&] { return dialog->Table()->getRowCount() == devices; }, 5000))
        return nullptr;
    QDeviceTblView* table = dialog->Table();
    // A plain click on the first row and a Shift click on the last select all rows between; column
    // 2 serves as the place to click.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 2)).center());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      table->visualRect(table->model()->index(devices - 1, 2)).center());
    return table->selectedRowsToUser().size() == devices ? dialog : nullptr;
}

QDiscoveryDlg* tst_DiscoveryDialog::ListAndSelect(CTestDevicePage& page, int devices)
{
    QList<QByteArray> replies;
    for (int device = 1; device <= devices; ++device)
        replies << Reply(QByteArray("00AA000000") + QByteArray::number(20 + device), "10.0.6." + QByteArray::number(device));
    return ListAndSelect(page, replies);
}

// One field of each received datagram with that command, in order of arrival, counted since the
// last clearReceived. An empty list means that the command was not received.
QList<QByteArray> tst_DiscoveryDialog::Sent(quint32 command, const QString& field) const
{
    QList<QByteArray> values;
    for (const ArdovaTestDevice::Received& datagram : m_device.received()) {
        if (ArdovaTestDevice::command(datagram.bytes) == command)
            values << ArdovaTestDevice::text(datagram.bytes, field);
    }
    return values;
}

// The device is returned before it is started, so a caller can still add TLS; Start then gives the
// port for the reply. With channels left at 0 the registered device has no children.
EasyInstallTestDevice& tst_DiscoveryDialog::WebDevice(const QByteArray& mac, const QByteArray& user,
                                                      const QByteArray& password, int channels)
{
    m_webDevices.push_back(std::make_unique<EasyInstallTestDevice>(Kind::Accept, mac, &m_inFlight));
    EasyInstallTestDevice& device = *m_webDevices.back();
    device.SetLogin(user, password);
    device.SetRecorder(channels);
    return device;
}

void tst_DiscoveryDialog::ChooseOnvif(QDiscoveryDlg* dialog)
{
    UI::QColorComboBox* box = dialog->SearchKindBox();
    box->setFocus();
    // Down moves to the next entry from the current one, so this expects a fresh dialog that still
    // shows its first search kind.
    QTest::keyClick(box, Qt::Key_Down);
}

void tst_DiscoveryDialog::SearchOnvif(QDiscoveryDlg* dialog, const QString& questionShot)
{
    ChooseOnvif(dialog);
    // Set up before the click below, because the login question holds that click until it is
    // answered. The login typed must match the one the test gave its camera.
    COperator answer({[questionShot] {
        auto* question = ActiveModal<QLoginQuestionDlg>();
        if (!question)
            return false;
        TypeText(question->LoginIdEdit(), QStringLiteral("onvifop"));
        TypeText(question->PasswordEdit(), QStringLiteral("pw9"));
        if (!questionShot.isEmpty())
            DialogScreenshot::Save(question, questionShot);
        QTest::mouseClick(question->OkButton(), Qt::LeftButton);
        return true;
    }});
    QTest::mouseClick(dialog->Button(QDiscoveryDlg::RangeSearchButton), Qt::LeftButton);
    QTRY_VERIFY(answer.Finished());
    // Waits longer than the usual retry time, because the camera has to be found and listed over
    // the network first.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->Table()->getRowCount(), 1, 20000);
}

// The last column counts the devices that must receive the command: all five selected, none after
// "No", and just the first when the wait dialog is closed at once.
void tst_DiscoveryDialog::maintenance_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closeWait");
    QTest::addColumn<quint32>("command");
    QTest::addColumn<int>("sent");

    QTest::newRow("reset") << "Reset" << "Yes" << false << 1010u << 5;
    QTest::newRow("restart") << "Restart" << "Yes" << false << 1006u << 5;
    QTest::newRow("default") << "Default" << "Yes" << false << 1012u << 5;
    QTest::newRow("restart refused") << "Restart" << "No" << false << 1006u << 0;
    QTest::newRow("reset, wait dialog closed") << "Reset" << "Yes" << true << 1010u << 1;
}

void tst_DiscoveryDialog::maintenance()
{
    QFETCH(QString, entry);
    QFETCH(QString, answer);
    QFETCH(bool, closeWait);
    QFETCH(quint32, command);
    QFETCH(int, sent);

    CTestDevicePage page;
    QDiscoveryDlg* dialog = ListAndSelect(page, 5);
    QVERIFY(dialog);
    // Drops the search datagram, so that what follows is the maintenance alone.
    m_device.clearReceived();
    // Created for the one row that closes the wait dialog; a null pointer otherwise leaves the
    // dialog alone.
    std::unique_ptr<CWaitDialogCloser> closer(closeWait ? new CWaitDialogCloser : nullptr);
    COperator operatorSteps({MenuEntry(QStringLiteral("Maintenance")), MenuEntry(entry), Answer(answer)});
    // The menu is opened on one row, but the command must reach all selected devices.
    OpenRowMenu(dialog->Table(), 1);
    QTRY_VERIFY(operatorSteps.Finished());
    // Gives surplus datagrams time to arrive. Comparing straight away could pass before a command
    // too many has come in.
    QTest::qWait(300);
    QList<QByteArray> expected;
    for (int device = 1; device <= sent; ++device)
        expected << QByteArray("00AA000000") + QByteArray::number(20 + device);
    // Compares number, order and addressees at once: with sent 1 it is 00AA00000021 alone, with 5
    // it runs up to 00AA00000025.
    QCOMPARE(Sent(command), expected);
}

// Five devices, three of which take the default login (31, 32 and the TLS device 35). These
// register without a question; 33 and 34 are then asked for in a single "Add device" dialog.
void tst_DiscoveryDialog::addDeviceRegistersAndLogsInTheRest()
{
    const QByteArray login = CDefaultDeviceLogin::GetLoginID().toUtf8();
    const QByteArray password = CDefaultDeviceLogin::GetPassword().toUtf8();
    QList<QByteArray> replies;
    replies << WebReply("00AA00000031", "10.0.7.1", WebDevice("00AA00000031", login, password).Start());
    replies << WebReply("00AA00000032", "10.0.7.2", WebDevice("00AA00000032", login, password, 16).Start(),
                        Web::Recorder);
    const quint16 otherPort =
        WebDevice("00AA00000033", EasyInstallTestDevice::kUser, EasyInstallTestDevice::kPassword).Start();
    replies << WebReply("00AA00000033", "10.0.7.3", otherPort);
    replies << WebReply("00AA00000034", "10.0.7.4", WebDevice("00AA00000034", "viewer", "pw4").Start());
    EasyInstallTestDevice& tls = WebDevice("00AA00000035", login, password);
    // TLS is set before Start, which opens the port.
    tls.SetTls(m_certificate, m_key);
    const quint16 tlsPort = tls.Start();
    replies << WebReply("00AA00000035", "10.0.7.5", tlsPort, Web::Tls);
    CTestDevicePage page;
    QDiscoveryDlg* dialog = ListAndSelect(page, replies);
    QVERIFY(dialog);
    CShownCounter<QAddDeviceDlg> addShown;

    // The operator at "Add device": a wrong password, the right one, then the last device.
    QStringList titles;
    QString refusal;
    int receivedAfterRefusal = -1;
    QPointer<QAddDeviceDlg> addDialog;
    // Steps run one after the other even when one waits in an event loop.
    int stage = 0;
    // Gives the dialog when it is this step's turn and no login attempt is under way. A click on
    // OK can run an event loop in which the operator already tries the next step, so the stage is
    // raised after a step has taken its values.
    auto idle = [&stage](int step) {
        QAddDeviceDlg* add = ActiveModal<QAddDeviceDlg>();
        return stage == step && add && !add->isRunning() ? add : nullptr;
    };
    COperator steps({[&] {
                         QAddDeviceDlg* add = idle(0);
                         if (!add)
                             return false;
                         addDialog = add;
                         titles << add->TitleLine()->text();
                         TypeText(add->LoginIdEdit(), QString::fromLatin1(EasyInstallTestDevice::kUser));
                         TypeText(add->PasswordEdit(), QStringLiteral("wrong"));
                         DialogScreenshot::Save(add, QStringLiteral("add_device.png"));
                         QTest::mouseClick(add->Button(QAddDeviceDlg::OkButton), Qt::LeftButton);
                         // Can be read right after the click, because the click returns once the
                         // login attempt has ended.
                         refusal = add->MessageLine()->text();
                         receivedAfterRefusal = page.registered.size();
                         stage = 1;
                         return true;
                     },
                     [&] {
                         QAddDeviceDlg* add = idle(1);
                         if (!add)
                             return false;
                         // The password alone is typed again; the user name is still in its edit
                         // after the refusal.
                         TypeText(add->PasswordEdit(), QString::fromLatin1(EasyInstallTestDevice::kPassword));
                         QTest::mouseClick(add->Button(QAddDeviceDlg::OkButton), Qt::LeftButton);
                         // The successful login has moved the dialog on, so this is already the
                         // title of device 34.
                         titles << add->TitleLine()->text();
                         stage = 2;
                         return true;
                     },
                     [&] {
                         QAddDeviceDlg* add = idle(2);
                         if (!add)
                             return false;
                         TypeText(add->LoginIdEdit(), QStringLiteral("viewer"));
                         TypeText(add->PasswordEdit(), QStringLiteral("pw4"));
                         QTest::mouseClick(add->Button(QAddDeviceDlg::OkButton), Qt::LeftButton);
                         return true;
                     }});
    CModalGuard guard(60000);
    // The wait dialog and "Add device" both run inside this click, so it returns when the whole
    // registration is over. Steps and guard have to exist before it.
    QTest::mouseClick(dialog->Button(QDiscoveryDlg::AddDeviceButton), Qt::LeftButton);
    QVERIFY(!guard.Expired());
    QTRY_VERIFY(steps.Finished());
    QTRY_VERIFY(addDialog.isNull());

    // One dialog served both remaining devices and both tries at the first.
    QCOMPARE(addShown.Count(), 1);
    QCOMPARE(titles, QStringList({"Cam 00AA00000033 - 10.0.7.3, 127.0.0.1", "Cam 00AA00000034 - 10.0.7.4, 127.0.0.1"}));
    QCOMPARE(refusal, QStringLiteral("Invalid User ID or Password"));
    // Devices 31, 32 and 35 had been registered before the operator was asked; the wrong password
    // added nothing.
    QCOMPARE(receivedAfterRefusal, 3);
    QStringList received;
    for (const auto& entry : page.registered) {
        QCOMPARE(entry.second, 0);
        // Records write the MAC with colons, so it is brought back to the form of the search
        // replies before comparing.
        received << entry.first->GetMACAddress().remove(QLatin1Char(':')).toUpper();
        // The registered address is the link-local one, where the web server answered, and not the
        // 10.0.7.x address of the search.
        QCOMPARE(entry.first->GetAddress(), QString::fromLatin1(kLinkLocal));
    }
    // Default-login devices come first in list order, then those asked for. The TLS device 35
    // therefore stands at index 2 and the recorder 32 at index 1, as used below.
    QCOMPARE(received, QStringList({"00AA00000031", "00AA00000032", "00AA00000035", "00AA00000033", "00AA00000034"}));
    const TySpDeviceInfo secure = page.registered.at(2).first;
    QVERIFY(secure->GetEnableSSL());
    QCOMPARE(secure->GetHTTPSPort(), tlsPort);
    // One request shows that the TLS device was logged in to directly, with no repeated attempt.
    QCOMPARE(tls.LoginRequests(), 1);
    QStringList channels;
    for (const TySpDeviceInfo& child : page.registered.at(1).first->GetChildDevices())
        channels << child->GetDeviceName();
    QCOMPARE(channels.size(), 16);
    QCOMPARE(channels.first(), QStringLiteral("Cam 01"));
    QCOMPARE(channels.last(), QStringLiteral("Cam 16"));
    QVERIFY(page.registered.at(0).first->GetChildDevices().isEmpty());
    const QAbstractItemModel* model = dialog->Table()->model();
    for (int row = 0; row < 5; ++row)
        QCOMPARE(model->index(row, kStatusColumn).data().toString(), QStringLiteral("Registered"));
}

// Three devices: the first takes the default login, the second would need a question, the third
// would register. Closing the wait dialog during the first lets that one finish and leaves the
// other two alone.
void tst_DiscoveryDialog::closingTheWaitDialogStopsTheRegistration()
{
    const QByteArray login = CDefaultDeviceLogin::GetLoginID().toUtf8();
    const QByteArray password = CDefaultDeviceLogin::GetPassword().toUtf8();
    // Kept as a reference, because its request count is the proof that the loop did not go on to
    // the third device.
    EasyInstallTestDevice& last = WebDevice("00AA00000043", login, password);
    QList<QByteArray> replies;
    replies << WebReply("00AA00000041", "10.0.7.11", WebDevice("00AA00000041", login, password).Start());
    replies << WebReply("00AA00000042", "10.0.7.12", WebDevice("00AA00000042", "viewer", "pw4").Start());
    replies << WebReply("00AA00000043", "10.0.7.13", last.Start());
    CTestDevicePage page;
    QDiscoveryDlg* dialog = ListAndSelect(page, replies);
    QVERIFY(dialog);
    CShownCounter<QAddDeviceDlg> addShown;
    {
        CWaitDialogCloser closer;
        CModalGuard guard(30000);
        QTest::mouseClick(dialog->Button(QDiscoveryDlg::AddDeviceButton), Qt::LeftButton);
        QVERIFY(!guard.Expired());
    }
    QTest::qWait(300);
    QCOMPARE(page.registered.size(), 1);
    // Device 42 does not take the default login, yet nobody is asked for it after the operator has
    // stopped the run.
    QCOMPARE(addShown.Count(), 0);
    QCOMPARE(last.LoginRequests(), 0);
}

void tst_DiscoveryDialog::onvifSearchAsksTheLoginOnce()
{
    // The camera's login is the one SearchOnvif types into the question.
    OnvifFixture::OnvifTestDevice& camera = m_onvif.device(QStringLiteral("onvifop"), QStringLiteral("pw9"));
    m_onvif.announce(QStringLiteral("urn:uuid:search-cam"), QStringLiteral("Search cam"), {camera.deviceUrl()});
    CTestDevicePage page;
    QDiscoveryDlg* dialog = page.SearchDevice({});
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Counts from before the search to the end of the test: search, two maintenance commands and
    // the registration must share one question.
    CShownCounter<QLoginQuestionDlg> asked;
    CModalGuard guard(90000);
    SearchOnvif(dialog, QStringLiteral("onvif_discovery.png"));
    QCOMPARE(dialog->SearchKindBox()->currentData().toInt(), 1);
    QCOMPARE(dialog->GetSelectVendor(), 1);

    // Maintenance reaches the camera with the search's login, unasked.
    QDeviceTblView* table = dialog->Table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 2)).center());
    // "Restart" must arrive as SystemReboot and "Default" as SetSystemFactoryDefault, one request
    // each.
    for (const QString& entry : {QStringLiteral("Restart"), QStringLiteral("Default")}) {
        COperator steps({MenuEntry(QStringLiteral("Maintenance")), MenuEntry(entry), Answer(QStringLiteral("Yes"))});
        OpenRowMenu(table, 0);
        QTRY_VERIFY(steps.Finished());
    }
    QVERIFY(!guard.Expired());
    for (const QString& operation : {QStringLiteral("SystemReboot"), QStringLiteral("SetSystemFactoryDefault")}) {
        // Retried, because the request may reach the camera after the menu steps have finished.
        QTRY_COMPARE(camera.requests(operation).size(), 1);
        // The user name in the message shows that the search's login went along with the command.
        QVERIFY(camera.requests(operation).first().envelope().contains("onvifop"));
    }

    QTest::mouseClick(dialog->Button(QDiscoveryDlg::AddDeviceButton), Qt::LeftButton);
    QVERIFY(!guard.Expired());
    QTRY_COMPARE(page.registered.size(), 1);
    QCOMPARE(page.registered.first().second, 0);
    const TySpDeviceInfo device = page.registered.first().first;
    QCOMPARE(device->GetLoginID(), QStringLiteral("onvifop"));
    QVERIFY(IsOnvifCamera(device->GetDeviceType()));
    QCOMPARE(table->model()->index(0, kStatusColumn).data().toString(), QStringLiteral("Registered"));
    QCOMPARE(asked.Count(), 1);
}

void tst_DiscoveryDialog::onvifQuestionCancelledStartsNoSearch()
{
    OnvifFixture::OnvifTestDevice& camera = m_onvif.device(QStringLiteral("onvifop"), QStringLiteral("pw9"));
    m_onvif.announce(QStringLiteral("urn:uuid:unasked-cam"), QStringLiteral("Unasked cam"), {camera.deviceUrl()});
    CTestDevicePage page;
    QDiscoveryDlg* dialog = page.SearchDevice({});
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    ChooseOnvif(dialog);
    COperator cancel({[] {
        auto* question = ActiveModal<QLoginQuestionDlg>();
        if (!question)
            return false;
        // A login is typed before Cancel, so the test shows that cancelling discards it and not
        // merely that an empty login starts nothing.
        TypeText(question->LoginIdEdit(), QStringLiteral("onvifop"));
        QTest::mouseClick(question->CancelButton(), Qt::LeftButton);
        return true;
    }});
    CModalGuard guard(30000);
    QTest::mouseClick(dialog->Button(QDiscoveryDlg::RangeSearchButton), Qt::LeftButton);
    QVERIFY(!guard.Expired());
    QTRY_VERIFY(cancel.Finished());
    // Waits three seconds for a probe that must not come. Together with the vendor still at 0 and
    // no request at the camera, this shows that the search never began.
    QVERIFY(!m_onvif.waitForProbes(1, 3000));
    QCOMPARE(dialog->GetSelectVendor(), 0);
    QVERIFY(camera.requests().isEmpty());
}

// A camera that reports another address of itself and no ports is registered at the
// service address it was found at, with its port.
void tst_DiscoveryDialog::onvifDeviceRegistersAtItsServiceAddress()
{
    OnvifFixture::OnvifTestDevice& camera = m_onvif.device(QStringLiteral("onvifop"), QStringLiteral("pw9"));
    OnvifFixture::TestDeviceInfo info;
    // An address from a range reserved for documentation, so registration at it could not reach
    // the camera.
    info.ipv4 = QStringLiteral("192.0.2.10");
    camera.setDeviceInfo(info);
    // Without this operation the camera names no ports, which leaves the port of its service
    // address as the source.
    camera.setUnsupported({QStringLiteral("GetNetworkProtocols")});
    m_onvif.announce(QStringLiteral("urn:uuid:elsewhere-cam"), QStringLiteral("Elsewhere cam"), {camera.deviceUrl()});
    CTestDevicePage page;
    QDiscoveryDlg* dialog = page.SearchDevice({});
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    CModalGuard guard(90000);
    SearchOnvif(dialog);
    // Counting begins after the search, because adding the camera must need no further login: the
    // one given for the search is used.
    CShownCounter<QAddDeviceDlg> addShown;
    QDeviceTblView* table = dialog->Table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 2)).center());
    QTest::mouseClick(dialog->Button(QDiscoveryDlg::AddDeviceButton), Qt::LeftButton);
    QTRY_COMPARE(page.registered.size(), 1);
    QVERIFY(!guard.Expired());
    QCOMPARE(addShown.Count(), 0);
    const TySpDeviceInfo device = page.registered.first().first;
    QCOMPARE(page.registered.first().second, 0);
    QCOMPARE(device->GetAddress(), QStringLiteral("127.0.0.1"));
    QCOMPARE(device->GetHTTPPort(), unsigned(camera.port()));
    QCOMPARE(device->GetWebServerPort(), unsigned(camera.port()));
    QCOMPARE(device->GetOnvifServiceUri(), camera.deviceUrl());
    // The camera was found at its service address, so there is no second, link-local address to
    // record.
    QVERIFY(device->GetZeroConfAddress().isEmpty());
}

void tst_DiscoveryDialog::searchThatCannotLeaveSaysSo_data()
{
    QTest::addColumn<bool>("interfaces");
    QTest::newRow("no interface") << false;
    // Every send refused, as a host without a route to the search's address refuses them.
    QTest::newRow("interfaces that cannot send") << true;
}

// A host whose interfaces cannot send the search says so instead of "0 items found.".
void tst_DiscoveryDialog::searchThatCannotLeaveSaysSo()
{
    QFETCH(bool, interfaces);
    // A copy of the working settings, from which the unusable set is derived and which is put back
    // further down.
    const CDiscoverySettings::Values kept = CDiscoverySettings::Get();
    CDiscoverySettings::Values none = kept;
    // One case keeps the interfaces but aims at port 0, to which no datagram can be sent; the
    // other has no interface to send from.
    if (interfaces)
        none.devicePort = 0;
    else
        none.interfaces = QList<QNetworkAddressEntry>{};
    CDiscoverySettings::Set(none);
    CTestDevicePage page;
    QDiscoveryDlg* dialog = page.SearchDevice({});
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Put back as soon as the opening search has run, because the settings hold for the whole
    // process and the next search in this test needs them.
    CDiscoverySettings::Set(kept);
    QCOMPARE(dialog->CountLabel()->text(), QStringLiteral("No network interface could send the search."));
    QVERIFY(DialogScreenshot::Save(dialog, QStringLiteral("device_search_no_interface.png")));
    // With its interfaces back, the next search lists again.
    QTest::mouseClick(dialog->Button(QDiscoveryDlg::RangeSearchButton), Qt::LeftButton);
    // No clearReceived is needed here: the failed search left no datagram, so the one found
    // belongs to the button.
    QVERIFY(AnswerSearch({Reply("00AA00000030", "10.0.5.30")}));
    QTRY_COMPARE(dialog->CountLabel()->text(), QStringLiteral("1 items found."));
}

void tst_DiscoveryDialog::assignIp_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("warning");

    const QString mask = QStringLiteral("255.255.255.0");
    const QString gateway = QStringLiteral("10.0.8.1");
    const QStringList none;
    // Addresses are given out in list order, the last number rising by one per device: .100, .101,
    // .102 for three devices.
    QTest::newRow("three from .100") << "10.0.8.100" << mask << gateway << false << false
                                     << QStringList({"10.0.8.100", "10.0.8.101", "10.0.8.102"}) << "";
    // The highest allowed last number is 254, and 252 + 2 just reaches it.
    QTest::newRow("three up to .254") << "10.0.8.252" << mask << gateway << false << false
                                      << QStringList({"10.0.8.252", "10.0.8.253", "10.0.8.254"}) << "";
    // The third device would need 253 + 2 = 255. The whole request is refused in advance, so not
    // even the first two devices are sent anything.
    QTest::newRow("three from .253") << "10.0.8.253" << mask << gateway << false << false << none
                                     << "The last number of the IP address would pass 254 for the last device.";
    QTest::newRow("blank gateway") << "10.0.8.100" << mask << "" << false << false << none
                                   << "Please enter a complete IP address and gateway.";
    // The ones of a mask have to stand together; here they start again after the zero byte.
    QTest::newRow("mask 255.0.255.0") << "10.0.8.100" << "255.0.255.0" << gateway << false << false << none
                                      << "The subnet mask is not valid.";
    QTest::newRow("DHCP") << "10.0.8.100" << mask << gateway << true << false << none
                          << "DHCP cannot be requested from the device search; nothing was sent.";
    QTest::newRow("cancel") << "10.0.8.100" << mask << gateway << false << true << none << "";
}

void tst_DiscoveryDialog::assignIp()
{
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(bool, dhcp);
    QFETCH(bool, cancel);
    QFETCH(QStringList, sent);
    QFETCH(QString, warning);

    CTestDevicePage page;
    QDiscoveryDlg* dialog = ListAndSelect(page, 3);
    QVERIFY(dialog);
    m_device.clearReceived();
    QString shown;
    // The step works on this function's locals by reference, so the operator must not outlive
    // them; it is declared after them and destroyed first.
    QList<COperator::Step> steps{MenuEntry(QStringLiteral("Assign New IP")), [&] {
                                     auto* assign = ActiveModal<QAssignIpDlg>();
                                     if (!assign)
                                         return false;
                                     TypeAddress(assign->AddressEdit(), address);
                                     TypeAddress(assign->MaskEdit(), mask);
                                     TypeAddress(assign->GatewayEdit(), gateway);
                                     if (dhcp)
                                         QTest::mouseClick(assign->DhcpCheckBox(), Qt::LeftButton);
                                     QTest::mouseClick(cancel ? assign->CancelButton() : assign->OkButton(),
                                                       Qt::LeftButton);
                                     return true;
                                 }};
    // Added just for rows that expect a warning. If a box appears in another row, no step answers
    // it, and the guard closes it and fails the test.
    if (!warning.isEmpty())
        steps << Answer(QStringLiteral("Done"), &shown);
    COperator operatorSteps(steps);
    CModalGuard guard(20000);
    OpenRowMenu(dialog->Table(), 0);
    QVERIFY(!guard.Expired());
    QTRY_VERIFY(operatorSteps.Finished());
    QTest::qWait(300);
    QCOMPARE(shown, warning);
    QList<QByteArray> expected;
    for (const QString& text : sent)
        expected << text.toLatin1();
    QCOMPARE(Sent(kAssignIpCommand, QStringLiteral("newIp")), expected);
    if (sent.isEmpty())
        return;
    QCOMPARE(Sent(kAssignIpCommand), QList<QByteArray>({"00AA00000021", "00AA00000022", "00AA00000023"}));
    QCOMPARE(Sent(kAssignIpCommand, QStringLiteral("ip")), QList<QByteArray>({"10.0.6.1", "10.0.6.2", "10.0.6.3"}));
    const QByteArray maskBytes = mask.toLatin1();
    const QByteArray gatewayBytes = gateway.toLatin1();
    QCOMPARE(Sent(kAssignIpCommand, QStringLiteral("mask")), QList<QByteArray>({maskBytes, maskBytes, maskBytes}));
    QCOMPARE(Sent(kAssignIpCommand, QStringLiteral("gateway")),
             QList<QByteArray>({gatewayBytes, gatewayBytes, gatewayBytes}));
}

void tst_DiscoveryDialog::assignIpDialogSingleAndMulti()
{
    // Zeroed first, so fields not filled below, such as the mask, are empty strings.
    DEVICE_INFO_T device{};
    qstrncpy(device.szModel, "CAM-1", sizeof(device.szModel));
    qstrncpy(device.szDeviceName, "Door", sizeof(device.szDeviceName));
    qstrncpy(device.szIPAddress, "10.0.9.7", sizeof(device.szIPAddress));
    qstrncpy(device.szMacAddress, "00AA00000051", sizeof(device.szMacAddress));
    qstrncpy(device.szGateway, "10.0.9.1", sizeof(device.szGateway));

    QAssignIpDlg single(nullptr, {}, &device, 0);
    single.setMultiSelect(false);
    single.show();
    QVERIFY(QTest::qWaitForWindowExposed(&single));
    QVERIFY(single.DeviceSection()->isVisible());
    QVERIFY(!single.NoteSection()->isVisible());
    QStringList values;
    // The labels follow a fixed order: model, name, address, MAC.
    for (int index = 0; index < 4; ++index)
        values << single.ValueLabel(index)->text();
    QCOMPARE(values, QStringList({"CAM-1", "Door", "10.0.9.7", "00AA00000051"}));
    QCOMPARE(single.AddressEdit()->text().remove(QLatin1Char(' ')), QStringLiteral("10.0.9.7"));
    // The record has no mask, so the edit shows nothing but its dots once the blanks are removed.
    QCOMPARE(single.MaskEdit()->text().remove(QLatin1Char(' ')), QStringLiteral("..."));
    QVERIFY(DialogScreenshot::Save(&single, QStringLiteral("assign_ip_single.png")));
    // Cancel answers nothing, whatever was typed.
    TypeAddress(single.MaskEdit(), QStringLiteral("255.255.255.0"));
    QTest::mouseClick(single.CancelButton(), Qt::LeftButton);
    QVERIFY(single.strIPAddress.isEmpty() && single.strSubnetMask.isEmpty() && single.strGateway.isEmpty());
    QVERIFY(!single.bUseDhcp);

    QAssignIpDlg multi(nullptr, {}, &device, 0);
    multi.setMultiSelect(true);
    multi.show();
    QVERIFY(QTest::qWaitForWindowExposed(&multi));
    QVERIFY(!multi.DeviceSection()->isVisible());
    QVERIFY(multi.NoteSection()->isVisible());
    // The note takes less room than the device section it replaces, and the dialog shrinks by 85
    // to match.
    QCOMPARE(multi.height(), single.height() - 85);
    QVERIFY(DialogScreenshot::Save(&multi, QStringLiteral("assign_ip_multi.png")));
    // With DHCP ticked the edits are disabled and OK answers it.
    QTest::mouseClick(multi.DhcpCheckBox(), Qt::LeftButton);
    QVERIFY(!multi.AddressEdit()->isEnabled());
    QTest::mouseClick(multi.OkButton(), Qt::LeftButton);
    QVERIFY(multi.bUseDhcp);
    // The address is still answered along with DHCP, so callers have to look at bUseDhcp before
    // using it.
    QCOMPARE(multi.strIPAddress.remove(QLatin1Char(' ')), QStringLiteral("10.0.9.7"));
}

void tst_DiscoveryDialog::loginQuestion_data()
{
    // Typed texts, then the buttons clicked in order ("ok", "cancel").
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("answerLogin");
    QTest::addColumn<QString>("answerPassword");
    QTest::addColumn<QString>("message");

    QTest::newRow("login and password") << "onvifop" << "pw9" << QStringList{"ok"} << true << "onvifop" << "pw9" << "";
    // An empty password is a valid answer, while an empty login is refused.
    QTest::newRow("empty password") << "onvifop" << "" << QStringList{"ok"} << true << "onvifop" << "" << "";
    // OK stores the texts before it refuses the empty login, and Cancel does not clear them, so
    // the password remains in the answer. In the row below OK was never clicked and both stay
    // empty.
    QTest::newRow("empty login refused, then cancel")
        << "" << "pw9" << QStringList{"ok", "cancel"} << false << "" << "pw9" << "Please enter your Login ID";
    QTest::newRow("typed, then cancel") << "onvifop" << "pw9" << QStringList{"cancel"} << false << "" << "" << "";
}

void tst_DiscoveryDialog::loginQuestion()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QStringList, clicks);
    QFETCH(bool, accepted);
    QFETCH(QString, answerLogin);
    QFETCH(QString, answerPassword);
    QFETCH(QString, message);

    QLoginQuestionDlg question(nullptr, {});
    // Shown without a loop of its own, so the test can click the buttons itself without an
    // operator.
    question.show();
    QVERIFY(QTest::qWaitForWindowExposed(&question));
    QVERIFY(question.LoginIdEdit()->text().isEmpty());
    TypeText(question.LoginIdEdit(), login);
    TypeText(question.PasswordEdit(), password);
    for (const QString& click : clicks) {
        // Checked before each click: a refused OK must leave the dialog open for the Cancel that
        // follows.
        QVERIFY(question.isVisible());
        QTest::mouseClick(click == QLatin1String("ok") ? question.OkButton() : question.CancelButton(), Qt::LeftButton);
        if (click == QLatin1String("ok") && login.isEmpty())
            QCOMPARE(question.MessageLabel()->text(), message);
    }
    QVERIFY(!question.isVisible());
    QCOMPARE(question.result() == QDialog::Accepted, accepted);
    QCOMPARE(question.m_strLoginID, answerLogin);
    QCOMPARE(question.m_strPassword, answerPassword);
}

// Makes the kind of record a search would list, for tests that give "Add device" its list
// directly.
DEVICE_INFO_T tst_DiscoveryDialog::WebRecord(const QByteArray& mac, quint16 port, bool onvif,
                                             const QByteArray& address)
{
    DEVICE_INFO_T record{};
    qstrncpy(record.szMacAddress, mac.constData(), sizeof(record.szMacAddress));
    qstrncpy(record.szDeviceName, ("Cam " + mac).constData(), sizeof(record.szDeviceName));
    const QByteArray ip = onvif ? kLinkLocal + ':' + QByteArray::number(port) : address;
    qstrncpy(record.szIPAddress, ip.constData(), sizeof(record.szIPAddress));
    if (!onvif)
        qstrncpy(record.szZeroConfAddress, kLinkLocal.constData(), sizeof(record.szZeroConfAddress));
    record.usHttpPort = onvif ? 0 : port;
    record.bFound = 1;
    record.bOnvif = onvif ? 1 : 0;
    return record;
}

// An empty message stands for success: one registration and a closed dialog. With a message the
// dialog stays open and nothing is registered.
void tst_DiscoveryDialog::addDeviceLoginOutcomes_data()
{
    QTest::addColumn<int>("kind");  // an EasyInstallTestDevice kind, or -1 for a closed port
    QTest::addColumn<bool>("onvif");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");

    const int accept = int(Kind::Accept);
    QTest::newRow("right login") << accept << false << "viewer" << "pw4" << "";
    QTest::newRow("wrong password") << accept << false << "viewer" << "wrong" << "Invalid User ID or Password";
    QTest::newRow("login page missing") << int(Kind::NotFound) << false << "viewer" << "pw4" << "Internal Error.";
    QTest::newRow("closed port") << -1 << false << "viewer" << "pw4" << "Connect Failed.";
    // An empty field is refused with its own message, unlike the wrong password above, which the
    // device has to refuse.
    QTest::newRow("empty password") << accept << false << "viewer" << ""
                                    << "Please enter your Login ID and Password.";
    QTest::newRow("empty login") << accept << false << "" << "pw4" << "Please enter your Login ID and Password.";
    // ONVIF allows an empty password, so the attempt goes on to the connection and ends there,
    // since the port is closed.
    QTest::newRow("ONVIF, empty password asked for nothing") << -1 << true << "viewer" << "" << "Connect Failed.";
}

void tst_DiscoveryDialog::addDeviceLoginOutcomes()
{
    QFETCH(int, kind);
    QFETCH(bool, onvif);
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, message);

    quint16 port = 0;
    if (kind >= 0) {
        m_webDevices.push_back(std::make_unique<EasyInstallTestDevice>(Kind(kind), "00AA00000061", &m_inFlight));
        m_webDevices.back()->SetLogin("viewer", "pw4");
        port = m_webDevices.back()->Start();
    } else {
        // Listens just long enough to be given a free port. The server goes out of scope with the
        // block, so connections to that port are refused afterwards.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        port = closed.serverPort();
    }
    QDiscoveryForwarder forwarder;
    // Declared after the forwarder and before the dialog, so it is destroyed between them, and
    // each object outlives the one that uses it.
    std::unique_ptr<Scoutra> discovery(Scoutra::createNew(nullptr, &forwarder));
    QAddDeviceDlg add(nullptr, {});
    add.setDiscovery(discovery.get());
    // A closed port is not tried again at an address nobody answers.
    add.setDeviceList({WebRecord("00AA00000061", port, onvif, kind < 0 ? kLinkLocal : QByteArray("10.0.7.20"))});
    QSignalSpy registered(&add, &QAddDeviceDlg::signalDeviceRegister);
    add.show();
    QVERIFY(QTest::qWaitForWindowExposed(&add));
    // With a single device in the list there is nowhere to go on to, so the button is hidden.
    QVERIFY(!add.Button(QAddDeviceDlg::NextButton)->isVisible());
    TypeText(add.LoginIdEdit(), login);
    TypeText(add.PasswordEdit(), password);
    QTest::mouseClick(add.Button(QAddDeviceDlg::OkButton), Qt::LeftButton);
    QCOMPARE(add.MessageLine()->text(), message);
    QCOMPARE(registered.count(), message.isEmpty() ? 1 : 0);
    QCOMPARE(add.isVisible(), !message.isEmpty());
    // This dialog's signal carries the result as its third argument.
    if (message.isEmpty())
        QCOMPARE(registered.first().at(2).toInt(), 0);
}

void tst_DiscoveryDialog::addDeviceWalksItsList()
{
    QList<DEVICE_INFO_T> records;
    for (const QByteArray mac : {"00AA00000071", "00AA00000072", "00AA00000073"})
        records << WebRecord(mac, WebDevice(mac, "viewer", "pw4").Start(), false, kLinkLocal);
    QDiscoveryForwarder forwarder;
    std::unique_ptr<Scoutra> discovery(Scoutra::createNew(nullptr, &forwarder));
    QAddDeviceDlg add(nullptr, {});
    add.setDiscovery(discovery.get());
    add.setDeviceList(records);
    QSignalSpy registered(&add, &QAddDeviceDlg::signalDeviceRegister);
    add.show();
    QVERIFY(QTest::qWaitForWindowExposed(&add));
    auto title = [&add] { return add.TitleLine()->text(); };
    QCOMPARE(title(), QStringLiteral("Cam 00AA00000071 - 127.0.0.1"));
    // Previous on the first device changes nothing; the list does not wrap round.
    QTest::mouseClick(add.Button(QAddDeviceDlg::PreviousButton), Qt::LeftButton);
    QCOMPARE(title(), QStringLiteral("Cam 00AA00000071 - 127.0.0.1"));
    // Three clicks on a list of three: the second device, the third, and then no further move.
    QTest::mouseClick(add.Button(QAddDeviceDlg::NextButton), Qt::LeftButton);
    QTest::mouseClick(add.Button(QAddDeviceDlg::NextButton), Qt::LeftButton);
    QTest::mouseClick(add.Button(QAddDeviceDlg::NextButton), Qt::LeftButton);
    QCOMPARE(title(), QStringLiteral("Cam 00AA00000073 - 127.0.0.1"));
    // The last registered, the new last becomes current; then the rest, the dialog closing.
    TypeText(add.LoginIdEdit(), QStringLiteral("viewer"));
    TypeText(add.PasswordEdit(), QStringLiteral("pw4"));
    // Registering 73 leaves 71 and 72, with 72 current; registering that leaves 71.
    const QStringList expected{"Cam 00AA00000072 - 127.0.0.1", "Cam 00AA00000071 - 127.0.0.1"};
    // The login is typed once before the loop: the edits keep it from device to device.
    for (const QString& next : expected) {
        QTest::mouseClick(add.Button(QAddDeviceDlg::OkButton), Qt::LeftButton);
        QCOMPARE(title(), next);
    }
    // The third registration empties the list, which closes the dialog.
    QTest::mouseClick(add.Button(QAddDeviceDlg::OkButton), Qt::LeftButton);
    QVERIFY(!add.isVisible());
    QCOMPARE(registered.count(), 3);
}

void tst_DiscoveryDialog::buttonsWaitWhileRegistering()
{
    const QByteArray login = CDefaultDeviceLogin::GetLoginID().toUtf8();
    const QByteArray password = CDefaultDeviceLogin::GetPassword().toUtf8();
    EasyInstallTestDevice& first = WebDevice("00AA00000081", login, password);
    EasyInstallTestDevice& second = WebDevice("00AA00000082", login, password);
    const QList<QByteArray> replies{WebReply("00AA00000081", "10.0.7.21", first.Start()),
                                    WebReply("00AA00000082", "10.0.7.22", second.Start())};
    CTestDevicePage page;
    QDiscoveryDlg* dialog = ListAndSelect(page, replies);
    QVERIFY(dialog);
    // Forgets the opening search, so that the later check for search datagrams covers the button
    // pressed during registration.
    m_device.clearReceived();
    // While the loop runs: the search button, Add Device again, the title bar's close.
    COnWaitDialog pressAgain([dialog] {
        QTest::mouseClick(dialog->Button(QDiscoveryDlg::RangeSearchButton), Qt::LeftButton);
        QTest::mouseClick(dialog->Button(QDiscoveryDlg::AddDeviceButton), Qt::LeftButton);
        dialog->closeWindow();
    });
    QPointer<QDiscoveryDlg> alive(dialog);
    CModalGuard guard(30000);
    QTest::mouseClick(dialog->Button(QDiscoveryDlg::AddDeviceButton), Qt::LeftButton);
    QVERIFY(!guard.Expired());
    QTest::qWait(300);
    QVERIFY(alive);
    // Two registrations and one login request each show that the second press of Add Device
    // started no second run.
    QCOMPARE(page.registered.size(), 2);
    QCOMPARE(first.LoginRequests(), 1);
    QCOMPARE(second.LoginRequests(), 1);
    // The search button sent nothing, and the row count below shows that it did not clear the list
    // either.
    QVERIFY(Sent(kSearchCommand).isEmpty());
    QCOMPARE(dialog->Table()->getRowCount(), 2);
}

// The dialogs need the QApplication that this macro creates when built with Qt Widgets.
QTEST_MAIN(tst_DiscoveryDialog)
#include "tst_DiscoveryDialog.moc"
