// The "Device Search" dialog on the real skin under Xvfb, fed by the discovery library's
// broadcast search against loopback devices: rows, registered marks and the address range.

#include "ArdovaTestDevice.h"
#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "CDiscoverySettings.h"
#include "CKitTestEnvironment.h"
#include "DialogScreenshot.h"
#include "QColorCheckBox.h"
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
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <memory>

using ScoutraLib::CDiscoverySettings;

namespace {

constexpr quint32 kSearchCommand = 1000;
constexpr int kStatusColumn = 6;
constexpr int kMacColumn = 4;

QByteArray Reply(const QByteArray& mac, const QByteArray& ip, const QByteArray& zeroConf = QByteArray())
{
    return ArdovaTestDevice::reply(mac, "1.0", {{QStringLiteral("ip"), ip}, {QStringLiteral("zeroConf"), zeroConf}});
}

QString Compact(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Types an address into an address edit as the operator does: click, clear, keys.
void TypeAddress(QColorIpEdit* edit, const QString& address)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, address);
}

// What the operator does next while a menu, a question or a wait dialog holds the event loop:
// steps tried every few milliseconds, each done once it returns true.
class COperator : public QObject
{
public:
    using Step = std::function<bool()>;

    explicit COperator(QList<Step> steps) : m_steps(std::move(steps)) { Next(); }
    bool Finished() const { return m_steps.isEmpty() && m_running == 0; }

private:
    // A timer of its own per try: a step may open a modal loop, in which a repeating timer
    // would not fire again.
    void Next()
    {
        QTimer::singleShot(5, this, [this] {
            if (m_steps.isEmpty())
                return;
            // Taken first and scheduled on: a step that opens a modal loop returns late.
            const Step step = m_steps.takeFirst();
            ++m_running;
            Next();
            if (!step())
                m_steps.prepend(step);
            --m_running;
        });
    }

    QList<Step> m_steps;
    int m_running = 0;
};

// Opens the entry of the open menu: a submenu by hovering it and the right arrow key, a
// command by a click.
COperator::Step MenuEntry(const QString& text)
{
    return [text] {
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
                return action->menu()->isVisible();
            }
            QTest::mouseClick(menu, Qt::LeftButton, {}, centre);
            return true;
        }
        return false;
    };
}

// Clicks the button of that caption on the open question.
COperator::Step Answer(const QString& caption)
{
    return [caption] {
        auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return false;
        for (auto* button : box->findChildren<QAbstractButton*>()) {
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
            QPointer<QLoaddingDlg> shown(wait);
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

// The context menu of the table at the row, as a right click opens it.
void OpenRowMenu(QDeviceTblView* table, int row)
{
    const QPoint point = table->visualRect(table->model()->index(row, 2)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, table->viewport()->mapToGlobal(point));
    QApplication::sendEvent(table->viewport(), &event);
}

} // namespace

// Stands in for the devices page: owns the discovery library, forwards its reports queued
// to the dialog and receives the dialog's registrations.
class CTestDevicePage : public QObject
{
    Q_OBJECT

public:
    CTestDevicePage() : m_pDiscovery(Scoutra::createNew(nullptr, &m_forwarder)) {}
    ~CTestDevicePage() override
    {
        delete m_pDialog.data();
        delete m_pDiscovery;
    }

    QDiscoveryDlg* SearchDevice(const QStringList& registeredMacs)
    {
        m_pDialog = new QDiscoveryDlg(nullptr, {});
        if (!registeredMacs.isEmpty())
            m_pDialog->SetRegisterDeviceList(registeredMacs);
        m_pDialog->setDiscovery(m_pDiscovery);
        connect(m_pDialog, &QDiscoveryDlg::signalDeviceRegister, this, &CTestDevicePage::slotDeviceRegister);
        connect(&m_forwarder, &QDiscoveryForwarder::signalDiscovery, m_pDialog, &QDiscoveryDlg::slotDiscovery,
                Qt::QueuedConnection);
        m_pDialog->show();
        return m_pDialog;
    }

    QList<QPair<TySpDeviceInfo, int>> registered;

public slots:
    void slotDeviceRegister(TySpDeviceInfo device, int result) { registered << qMakePair(device, result); }

private:
    QDiscoveryForwarder m_forwarder;
    Scoutra* m_pDiscovery;
    QPointer<QDiscoveryDlg> m_pDialog;
};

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

private:
    // Shows the dialog with that many found devices, all selected by clicks.
    QDiscoveryDlg* ListAndSelect(CTestDevicePage& page, int devices);
    QList<QByteArray> Sent(quint32 command) const;

    // Waits for a search datagram, then lets the devices answer it.
    bool AnswerSearch(const QList<QByteArray>& replies);
    QStringList ListedMacs(QDiscoveryDlg* dialog) const;

    CDialogTestHub m_hub;
    ArdovaTestDevice m_device;
    quint16 m_replyPort = 0;
};

void tst_DiscoveryDialog::initTestCase()
{
    QVERIFY(m_hub.Start());
    RegisterSetupMetaTypes();
    RegisterDiscoveryMetaTypes();
    SvSetupContainer* setup = SvSetupContainer::Get();
    setup->mainContainer = CKitTestEnvironment::Container();
    setup->skinEntry = CKitTestEnvironment::Skin();
    setup->setupConfig = QGlobalConfig::GetInstance();
    QVERIFY(setup->skinEntry);
    QVERIFY(m_device.start());
    QNetworkAddressEntry loopback;
    loopback.setIp(ArdovaTestDevice::kDirect);
    loopback.setPrefixLength(8);
    loopback.setBroadcast(ArdovaTestDevice::kSubnetBroadcast);
    m_replyPort = ArdovaTestDevice::freePort();
    CDiscoverySettings::Values values;
    values.devicePort = m_device.port();
    values.replyPort = m_replyPort;
    values.searchTarget = ArdovaTestDevice::kDirect;
    values.interfaces = QList<QNetworkAddressEntry>{loopback};
    CDiscoverySettings::Set(values);
}

void tst_DiscoveryDialog::init()
{
    m_device.clearReceived();
}

void tst_DiscoveryDialog::cleanup()
{
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_DiscoveryDialog::cleanupTestCase()
{
    CDiscoverySettings::Set(CDiscoverySettings::Values());
    m_hub.Stop();
}

bool tst_DiscoveryDialog::AnswerSearch(const QList<QByteArray>& replies)
{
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
        QCOMPARE(bool(model->index(row, kStatusColumn).flags() & Qt::ItemIsEnabled), !registered);
    }
    QVERIFY(DialogScreenshot::Save(dialog, QStringLiteral("device_search_rows.png")));
    // Close ends the dialog, which deletes itself.
    QPointer<QDiscoveryDlg> alive(dialog);
    QTest::mouseClick(dialog->Button(QDiscoveryDlg::CloseButton), Qt::LeftButton);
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
    QTest::newRow("outside") << false << "10.0.5.10" << "10.0.5.20" << "10.0.5.20" << QByteArray("10.0.5.30")
                             << QByteArray() << false;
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
    QVERIFY(!dialog->RangeStartEdit()->isEnabled());
    QTest::mouseClick(dialog->RangeCheckBox(), Qt::LeftButton);
    QVERIFY(dialog->RangeStartEdit()->isEnabled());
    if (endFirst)
        TypeAddress(dialog->RangeEndEdit(), end);
    TypeAddress(dialog->RangeStartEdit(), start);
    if (!endFirst)
        TypeAddress(dialog->RangeEndEdit(), end);
    QCOMPARE(Compact(dialog->RangeEndEdit()->text()), shownEnd);

    m_device.clearReceived();
    QTest::mouseClick(dialog->Button(QDiscoveryDlg::RangeSearchButton), Qt::LeftButton);
    // The device under test, then one at the range's start, which every case lists.
    QVERIFY(AnswerSearch({Reply("00AA00000010", ip, zeroConf), Reply("00AA00000011", start.toLatin1())}));
    QTRY_VERIFY(ListedMacs(dialog).contains(QStringLiteral("00AA00000011")));
    QCOMPARE(ListedMacs(dialog).contains(QStringLiteral("00AA00000010")), listed);
}

QDiscoveryDlg* tst_DiscoveryDialog::ListAndSelect(CTestDevicePage& page, int devices)
{
    QDiscoveryDlg* dialog = page.SearchDevice({});
    if (!QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    QList<QByteArray> replies;
    for (int device = 1; device <= devices; ++device)
        replies << Reply(QByteArray("00AA000000") + QByteArray::number(20 + device), "10.0.6." + QByteArray::number(device));
    if (!AnswerSearch(replies) || !QTest::qWaitFor([&] { return dialog->Table()->getRowCount() == devices; }, 5000))
        return nullptr;
    QDeviceTblView* table = dialog->Table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 2)).center());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      table->visualRect(table->model()->index(devices - 1, 2)).center());
    return table->selectedRowsToUser().size() == devices ? dialog : nullptr;
}

QList<QByteArray> tst_DiscoveryDialog::Sent(quint32 command) const
{
    QList<QByteArray> macs;
    for (const ArdovaTestDevice::Received& datagram : m_device.received()) {
        if (ArdovaTestDevice::command(datagram.bytes) == command)
            macs << ArdovaTestDevice::text(datagram.bytes, QStringLiteral("mac"));
    }
    return macs;
}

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
    m_device.clearReceived();
    std::unique_ptr<CWaitDialogCloser> closer(closeWait ? new CWaitDialogCloser : nullptr);
    COperator operatorSteps({MenuEntry(QStringLiteral("Maintenance")), MenuEntry(entry), Answer(answer)});
    OpenRowMenu(dialog->Table(), 1);
    QTRY_VERIFY(operatorSteps.Finished());
    QTest::qWait(300);
    QList<QByteArray> expected;
    for (int device = 1; device <= sent; ++device)
        expected << QByteArray("00AA000000") + QByteArray::number(20 + device);
    QCOMPARE(Sent(command), expected);
}

QTEST_MAIN(tst_DiscoveryDialog)
#include "tst_DiscoveryDialog.moc"
