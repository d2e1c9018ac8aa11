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
#include "QDeviceListModel.h"
#include "QDeviceTblView.h"
#include "QDiscoveryDlg.h"
#include "QDiscoveryForwarder.h"
#include "QGlobalConfig.h"
#include "QTextColorButton.h"
#include "SetupMetaTypes.h"
#include "SvSetupContainer.h"

#include <Scoutra/Scoutra.h>

#include <QLabel>
#include <QPointer>
#include <QtTest>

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

private:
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

QTEST_MAIN(tst_DiscoveryDialog)
#include "tst_DiscoveryDialog.moc"
