// The manual registration dialog on the real skin under Xvfb, opened as the devices page opens
// it: the type table through the device-type list, the form-to-record mapping, and Test
// Connection, Load and OK against real peers on 127.0.0.1.

#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "CEventLoopGaps.h"
#include "CHostileDocuments.h"
#include "CHostilePeer.h"
#include "CKitTestEnvironment.h"
#include "CLoginProbe.h"
#include "CRecorderSimulator.h"
#include "CYVOManage.h"
#include "LoopbackDeviceWeb.h"
#include "LoopbackHttpServer.h"
#include "OnvifTestDevice.h"
#include "QColorCheckBox.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QGlobalConfig.h"
#include "QLoaddingDlg.h"
#include "QManualRegisterDlg.h"
#include "QMenuDialog.h"
#include "QTextColorButton.h"
#include "CSilentNameServer.h"
#include "SetupBoxes.h"
#include "SvSetupContainer.h"
#include "Titlebar.h"

#include <Scoutra/Scoutra.h>

#include <QAbstractItemView>
#include <QMutex>
#include <QPointer>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

namespace {

// This login is typed by FillForm, stored in the records that Record builds and set on the
// loopback cameras, so a row tests a refused login merely by passing another password.
const QByteArray kUser = "admin";
const QByteArray kPassword = "secret";
// Every answer of a slow ONVIF camera comes this late, within each request's 3-s time-out.
constexpr int kSlowAnswerMs = 2500;
// A description that comes after the 5 s the dialog waits, within the library's own 10 s.
constexpr int kLateDescriptionMs = 7000;
// The longest the GUI thread may have been held while a device is asked (the aim is 100 ms).
constexpr qint64 kGuiGapBoundMs = 1000;
// Compared as a whole with the text of the box the dialog shows, so the two must agree character
// for character.
const QString kLoadFailure = QStringLiteral("Failed to obtain device information. Please check the connection information.");

// Which name of a row never resolves: none, the device's, or the name service's.
enum class Unresolved { Nothing, Device, NameService };

// A setup page that opens the dialog and keeps what it hands back.
class CRegisterTestPage : public QMenuDialog
{
    Q_OBJECT

public:
    // The page has no parent and is a window of its own, so that init can wait for it to be
    // exposed. It only borrows the discovery library: the test class owns it and destroys it after
    // the last page is gone.
    explicit CRegisterTestPage(Scoutra* discovery) : QMenuDialog(nullptr, Qt::Window), m_pDiscovery(discovery)
    {
        resize(900, 800);
    }

    // Builds the dialog as a child of the page, wires it and returns while it is still open. Add
    // mode passes no record, Modify passes the registered one. The dialog deletes itself once it
    // closes, which is why callers keep the result in a QPointer and wait for it to turn null; one
    // that a failed test leaves open goes with the page.
    QManualRegisterDlg* Open(unsigned char mode, TySpDeviceInfo record = {})
    {
        auto* dialog = new QManualRegisterDlg(this, Qt::WindowFlags(), mode);
        dialog->setParentDlg(nullptr);
        dialog->SetRegisterDeviceList({});
        dialog->SetDiscovery(m_pDiscovery);
        dialog->LoadToDlgItems(record);
        // Connected before the dialog is shown, so that no handover can be missed. A test reads
        // the outcome from the two lists of the page rather than from a return value.
        connect(dialog, &QManualRegisterDlg::signalDeviceRegister, this, &CRegisterTestPage::slotDeviceRegister);
        connect(dialog, &QManualRegisterDlg::signalDeviceModify, this, &CRegisterTestPage::slotDeviceModify);
        // Modal through setModal and show, not exec: exec would block here until the dialog
        // closed, and the test could not go on to operate it.
        dialog->setModal(true);
        dialog->show();
        // Puts the middle of the dialog on the middle of the page. With the page at 0,0 and 900 by
        // 800 its centre is 449,399; a dialog of 400 by 500 has its own at 199,249, so its corner
        // lands on 250,150.
        dialog->move(geometry().center() - dialog->rect().center());
        return dialog;
    }

    // Handovers in the order they came, each with the code that went with it: 0 for a camera that
    // answered, 102 for a device that could not be reached. init builds a new page for each test
    // row, so both lists start empty and an empty list at the end proves that nothing was handed
    // over.
    QList<QPair<TySpDeviceInfo, int>> registered;
    QList<QPair<TySpDeviceInfo, int>> modified;

public slots:
    void slotDeviceRegister(TySpDeviceInfo device, int code) { registered << qMakePair(device, code); }
    void slotDeviceModify(TySpDeviceInfo device, int code) { modified << qMakePair(device, code); }

private:
    Scoutra* m_pDiscovery;
};

// Finds a widget by object name at any depth below the dialog. The result is null when the name is
// unknown or belongs to another class, and callers use it unchecked, so renaming a widget of the
// dialog means changing the names here too.
template <typename T>
T* Child(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

QColorLineEdit* Edit(QWidget* dialog, const char* name)
{
    return Child<QColorLineEdit>(dialog, name);
}

UI::QColorComboBox* List(QWidget* dialog, const char* name)
{
    return Child<UI::QColorComboBox>(dialog, name);
}

// Texts in list order. An empty list gives an empty QStringList, which is what the recorder row of
// load_data expects of the stream list.
QStringList Items(const QComboBox* list)
{
    QStringList texts;
    for (int index = 0; index < list->count(); ++index)
        texts << list->itemText(index);
    return texts;
}

// Picks the entry from the list's popup with the mouse.
void Choose(QComboBox* list, const QString& text)
{
    // Going through the popup makes the list react as it does to an operator, also when the entry
    // is the current one already; addDefaultsAndSameType relies on that. The check macros return
    // from this helper only, so after a failure here the test is marked as failed but its body
    // runs on.
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    const int row = list->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    // visualRect gives viewport coordinates, so the click has to go to the viewport, and the
    // rectangle is right only once the popup is on the screen.
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    // While the popup is open it takes the mouse and key input, so the next step of a test must
    // wait until it has closed.
    QTRY_VERIFY(!view->isVisible());
}

// Matches on the caption, so the texts in the tests are the captions of the skin. Hidden buttons
// are found as well: modifyShapes needs this to check that Load exists but is not visible. Null
// means that no button has that caption.
UI::QTextColorButton* Button(QWidget* dialog, const QString& text)
{
    for (auto* button : dialog->findChildren<UI::QTextColorButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The click is delivered before this returns, and whatever the button starts runs inside it,
// message boxes and waits included. A CBoxAnswerer must therefore exist before the call when a box
// is expected.
void Click(QWidget* dialog, const QString& text)
{
    UI::QTextColorButton* button = Button(dialog, text);
    QVERIFY2(button, qPrintable(text));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clearing is done by the program, but the text arrives as single key strokes, so the validator of
// the field sees each of them and may refuse some. A disabled field takes no keys and stays empty;
// saveChecks sets the text directly for that reason.
void Type(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Fills the form as the operator types it, with the test login.
void FillForm(QWidget* dialog, const QString& type, const QString& name, const QString& address, quint16 port,
              const QString& password)
{
    // The type has to be chosen first: changing it puts the port fields back to the defaults of
    // the new type, which would wipe out a port typed earlier. The video port is left at that
    // default, and a test that needs another one types it afterwards.
    Choose(List(dialog, "deviceType"), type);
    Type(Edit(dialog, "name"), name);
    Type(Edit(dialog, "address"), address);
    Type(Edit(dialog, "setupPort"), QString::number(port));
    Type(Edit(dialog, "loginId"), QString::fromLatin1(kUser));
    Type(Edit(dialog, "password"), password);
}

// isVisible is also false when a parent is hidden, so a row counts as hidden when its whole
// section is. A name that is not found gives false as well.
bool Shown(QWidget* dialog, const char* name)
{
    QWidget* widget = dialog->findChild<QWidget*>(QLatin1String(name));
    return widget && widget->isVisible();
}

// Each call makes a new GUID, so two records never share one by accident. Ports, streams and model
// type stay as DEVICE_INFO sets them; tests that depend on them set them on the result.
TySpDeviceInfo Record(JV_DEVICE_TYPE type, const QString& name, const QString& address)
{
    TySpDeviceInfo record(new DEVICE_INFO);
    record->SetGuid(QUuid::createUuid().toString());
    record->SetDeviceType(type);
    record->SetDeviceName(name);
    record->SetAddress(address);
    record->SetLoginID(QString::fromLatin1(kUser));
    record->SetLoginPassword(QString::fromLatin1(kPassword));
    return record;
}

// Builds a recorder with its channel records attached. With 4 channels the children are named CH1
// to CH4, each with a GUID of its own and the address of the recorder, which
// modifyTypeFourRecorder later changes.
TySpDeviceInfo Recorder(JV_DEVICE_TYPE type, int channels)
{
    TySpDeviceInfo recorder = Record(type, QStringLiteral("Recorder %1").arg(int(type)), QStringLiteral("127.0.0.1"));
    // The type-4 recorder has another model type than the other recorders.
    // registerRecorderWithChannels and modifyTypeFourRecorder expect the same two texts from the
    // dialog.
    recorder->SetModelType(type == JV_DEVICE_TYPE_ARDOVA_NVR ? QStringLiteral("SNModel") : QStringLiteral("SNModel2"));
    recorder->SetDeviceMaxChannel(unsigned(channels));
    for (int channel = 0; channel < channels; ++channel) {
        TySpDeviceInfo child = Record(JV_DEVICE_TYPE_CHILD_CAMERA, QStringLiteral("CH%1").arg(channel + 1),
                                      QStringLiteral("127.0.0.1"));
        // The link runs both ways: the child names its parent by GUID and the parent holds the
        // child in its list. Both sides must agree, so the recorder's GUID may not change after
        // this loop.
        child->SetParentGuid(recorder->GetGuid());
        recorder->GetChildDevices() << child;
    }
    return recorder;
}

} // namespace

// QtTest carries column values in a QVariant, which needs the enum declared as a metatype. The
// macro has to stand at global scope, outside the unnamed namespace, and before the first
// addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(Unresolved)

class ManualRegisterTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds these slots by name and runs the tests in the order they are declared.
    // initTestCase and cleanupTestCase run once; init and cleanup run around each row, not just
    // around each function.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // A slot ending in _data fills the table for the test of the same name, which then runs once
    // for each row. Renaming one without the other cuts that link without a compiler error.
    void typeTable_data();
    void typeTable();
    void addDefaultsAndSameType();
    void modifyShapes_data();
    void modifyShapes();
    void addressAndPorts();
    void dragByTitleBar();
    void testConnection_data();
    void testConnection();
    void testConnectionKeepsTheWaitTurning();
    void load_data();
    void load();
    void loadOfWhatIsNoDescription_data();
    void loadOfWhatIsNoDescription();
    void devicesThatKeepTheDialogWaiting_data();
    void devicesThatKeepTheDialogWaiting();
    void loadOnvifCamera_data();
    void loadOnvifCamera();
    void loadByNameService();
    void loadInModifyOfOtherType();
    void saveChecks_data();
    void saveChecks();
    void registerUnreachableCamera();
    void registerRecorderWithChannels();
    void registerUnsupportedOnvifModel();
    void registerOnvifCameraWithoutLoad_data();
    void registerOnvifCameraWithoutLoad();
    void modifyKeepsTheStreams();
    void modifyTypeFourRecorder();

private:
    void ServeDescription(const QByteArray& text);
    void StartRelay();

    CDialogTestHub m_hub;
    // Each page and dialog holds a plain pointer to this object, so it must outlive them. cleanup
    // destroys the page after each row, and cleanupTestCase releases this one later.
    std::unique_ptr<Scoutra> m_discovery;
    std::unique_ptr<CRegisterTestPage> m_page;
    std::unique_ptr<LoopbackHttpServer> m_description;
    std::unique_ptr<CRecorderSimulator> m_relay;
    // Guards m_descriptionText, which the test writes through ServeDescription while the handler
    // of m_description reads it for an answer.
    QMutex m_mutex;
    QByteArray m_descriptionText;
    quint16 m_descriptionPort = 0;
};

// Sets up what all tests share: the hub, the warning guard, the skin, the discovery library and
// two servers on the loopback address. A failed check here makes QtTest skip all test functions
// instead of running them against half a setup.
void ManualRegisterTest::initTestCase()
{
    QVERIFY(m_hub.Start());
    CConnectionWarningGuard::Install();
    // The setup container is shared by the whole process, so its main container, skin and
    // configuration are put in place before the first page or dialog is built.
    SvSetupContainer* context = SvSetupContainer::Get();
    context->mainContainer = CKitTestEnvironment::Container();
    context->skinEntry = CKitTestEnvironment::Skin();
    context->setupConfig = QGlobalConfig::GetInstance();
    QVERIFY(context->skinEntry);
    m_discovery.reset(Scoutra::createNew(nullptr, nullptr));
    // Answers each request, whatever its path, with status 200 and the text set last. The text is
    // read anew for each request, so a test changes the description without restarting the server,
    // and the port stays the same for the whole run.
    m_description = std::make_unique<LoopbackHttpServer>([this](const LoopbackHttpServer::Request&) {
        QMutexLocker lock(&m_mutex);
        LoopbackHttpServer::Answer answer = LoopbackHttpServer::Reply(200, m_descriptionText);
        // Closes the connection after the answer, so that no connection is carried over from one
        // test to the next.
        answer.close = true;
        return answer;
    });
    m_descriptionPort = m_description->Start();
    QVERIFY(m_descriptionPort != 0);
    StartRelay();
}

void ManualRegisterTest::StartRelay()
{
    CRecorderScenario scenario;
    scenario.relay.append({QByteArray("rec1"), QByteArray(), 0, QByteArray("\x7f\x00\x00\x01", 4)});
    m_relay = std::make_unique<CRecorderSimulator>(scenario);
    QVERIFY(m_relay->Start());
    // The port is known only after Start, so the server address is set last. The setting holds for
    // the process; a test that changes it must put it back, as devicesThatKeepTheDialogWaiting
    // does.
    CYVOManage::SetDdnsServer(QStringLiteral("127.0.0.1:%1").arg(m_relay->GetPorts().relay));
}

void ManualRegisterTest::init()
{
    // A new page for each row, so no handover or open dialog of an earlier row can influence this
    // one. Waiting for exposure makes sure the page is on the screen before a dialog is placed
    // over it.
    m_page = std::make_unique<CRegisterTestPage>(m_discovery.get());
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void ManualRegisterTest::cleanup()
{
    // Runs after failed rows too. The page goes first and takes any dialog still open with it, so
    // the check that follows also covers what happens while they are torn down.
    m_page.reset();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void ManualRegisterTest::cleanupTestCase()
{
    // Roughly the reverse of initTestCase: the servers go before the discovery library, and the
    // hub, started first, stops last. The pages are gone by now through cleanup.
    m_relay.reset();
    m_description.reset();
    m_discovery.reset();
    m_hub.Stop();
}

void ManualRegisterTest::ServeDescription(const QByteArray& text)
{
    // The text stays in force until the next call, across tests as well, so each test that loads
    // from m_description has to set its own first.
    QMutexLocker lock(&m_mutex);
    m_descriptionText = text;
}

void ManualRegisterTest::typeTable_data()
{
    // The names in the two lists are object names of widgets, and the last column is the file of
    // the reference picture. A widget in neither list is not checked for that type.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("setupPort");
    QTest::addColumn<QString>("videoPort");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<bool>("protocolLocked");
    QTest::addColumn<QString>("screenshot");

    QTest::newRow("IP Camera") << "IP Camera" << QStringList{"protocol", "highStream", "address", "loginId"}
                               << QStringList{"channel", "onvifUri", "kelpoUse", "kelpoId", "searchPort"} << "80"
                               << "554" << "HTTP" << false << "manual_register_add_ip_camera.png";
    QTest::newRow("Onvif Camera") << "Onvif Camera" << QStringList{"protocol", "onvifUri", "address"}
                                  << QStringList{"channel", "kelpoUse", "kelpoId", "searchPort"} << "80" << "554"
                                  << "HTTP" << false << "manual_register_add_onvif_camera.png";
    // The protocol row is hidden for a recorder, yet its list still has to hold TCP and be locked,
    // because the record takes its value from there. Hidden and unset are different things in this
    // form.
    QTest::newRow("Recorder") << "Recorder" << QStringList{"channel", "kelpoUse", "kelpoId", "address", "loginId"}
                              << QStringList{"protocol", "highStream", "onvifUri", "searchPort"} << "80" << "9350"
                              << "TCP" << true << "manual_register_add_recorder.png";
}

// Each entry of the list applies its row: sections, rows, port defaults and the protocol.
void ManualRegisterTest::typeTable()
{
    QFETCH(QString, type);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    // In Add mode the list has just these three entries, in this order. The entries "KUV" and "NVR
    // Camera" appear only when such a device is opened for modification, see modifyShapes.
    QCOMPARE(Items(List(dialog, "deviceType")), (QStringList{"IP Camera", "Onvif Camera", "Recorder"}));
    // From another type first, so that the ports are the type's own.
    Choose(List(dialog, "deviceType"), type == QLatin1String("Recorder") ? "IP Camera" : "Recorder");
    Choose(List(dialog, "deviceType"), type);
    for (const QString& name : shown)
        QVERIFY2(Shown(dialog, qPrintable(name)), qPrintable(name));
    for (const QString& name : hidden)
        QVERIFY2(!Shown(dialog, qPrintable(name)), qPrintable(name));
    // QTEST compares with the column of that name in the current row, so the expected value needs
    // no QFETCH of its own.
    QTEST(Edit(dialog, "setupPort")->text(), "setupPort");
    QTEST(Edit(dialog, "videoPort")->text(), "videoPort");
    QTEST(List(dialog, "protocol")->currentText(), "protocol");
    QTEST(!List(dialog, "protocol")->isEnabled(), "protocolLocked");
    if (type == QLatin1String("Recorder")) {
        QCOMPARE(Items(List(dialog, "channel")), (QStringList{"4", "8", "16", "32", "64"}));
        // With the name service switched on, the address comes from the service, so the field is
        // locked against typing.
        QTest::mouseClick(Child<UI::QColorCheckBox>(dialog, "kelpoUse"), Qt::LeftButton);
        QVERIFY(!Edit(dialog, "address")->isEnabled());
    } else {
        QCOMPARE(Items(List(dialog, "highStream")), (QStringList{"Stream1", "Stream2", "Stream3"}));
    }
    QFETCH(QString, screenshot);
    // The type change re-lays the sections out through posted layout requests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(dialog->grab().toImage(), screenshot));
    // Closing deletes the dialog in a later turn of the event loop, hence the wait for the null
    // pointer instead of a direct check.
    Click(dialog, QStringLiteral("Cancel"));
    QTRY_VERIFY(dialog.isNull());
}

void ManualRegisterTest::addDefaultsAndSameType()
{
    // Checks the form as it first opens, then what happens to typed ports when the type is chosen
    // again.
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    QCOMPARE(List(dialog, "deviceType")->currentText(), QStringLiteral("IP Camera"));
    QCOMPARE(List(dialog, "highStream")->currentText(), QStringLiteral("Stream1"));
    // The low stream starts at the third stream, index 2, whatever the camera really has.
    // registerOnvifCameraWithoutLoad shows the other side of this: with a two-stream camera the
    // record ends up with index 1.
    QCOMPARE(List(dialog, "lowStream")->currentText(), QStringLiteral("Stream3"));
    QCOMPARE(Edit(dialog, "searchPort")->text(), QStringLiteral("0"));
    for (const char* empty : {"name", "address", "loginId", "password"})
        QVERIFY2(Edit(dialog, empty)->text().isEmpty(), empty);
    Type(Edit(dialog, "setupPort"), QStringLiteral("8080"));
    Type(Edit(dialog, "videoPort"), QStringLiteral("8554"));
    // Choosing the entry that is already current is no change of type, so the typed 8080 and 8554
    // stay.
    Choose(List(dialog, "deviceType"), QStringLiteral("IP Camera"));
    QCOMPARE(Edit(dialog, "setupPort")->text(), QStringLiteral("8080"));
    QCOMPARE(Edit(dialog, "videoPort")->text(), QStringLiteral("8554"));
    // Going to Recorder and back is a real change, twice over, so the typed ports are lost and the
    // camera's own 80 and 554 return.
    Choose(List(dialog, "deviceType"), QStringLiteral("Recorder"));
    Choose(List(dialog, "deviceType"), QStringLiteral("IP Camera"));
    QCOMPARE(Edit(dialog, "setupPort")->text(), QStringLiteral("80"));
    QCOMPARE(Edit(dialog, "videoPort")->text(), QStringLiteral("554"));
    dialog->close();
}

void ManualRegisterTest::modifyShapes_data()
{
    // The device type travels as an int and is cast back in the test, so the enum needs no
    // metatype declaration.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    QTest::newRow("camera") << int(JV_DEVICE_TYPE_ARDOVA_CAMERA) << "IP Camera"
                            << QStringList{"name", "address", "loginId", "highStream"} << QStringList{"channel"};
    QTest::newRow("recorder") << int(JV_DEVICE_TYPE_NVR) << "Recorder" << QStringList{"channel", "kelpoUse"}
                              << QStringList{"highStream"};
    // The type-4 recorder has its own entry and, unlike the other recorder, offers no name
    // service.
    QTest::newRow("type-4 recorder") << int(JV_DEVICE_TYPE_ARDOVA_NVR) << "KUV" << QStringList{"channel"}
                                     << QStringList{"highStream", "kelpoUse", "searchPort"};
    QTest::newRow("channel") << int(JV_DEVICE_TYPE_CHILD_CAMERA) << "NVR Camera" << QStringList{"name"}
                             << QStringList{"address", "setupPort", "videoPort", "ssl", "loginId", "password",
                                            "channel", "highStream"};
}

// A registered device opens in its own entry, locked, with only that entry's rows.
void ManualRegisterTest::modifyShapes()
{
    QFETCH(int, type);
    // Recorder types get eight channel records, the others a single one. The channel row uses a
    // plain record without a parent, which is enough for checking which rows are shown.
    TySpDeviceInfo record = IsNVRDevice(JV_DEVICE_TYPE(type)) ? Recorder(JV_DEVICE_TYPE(type), 8)
                                                              : Record(JV_DEVICE_TYPE(type), "Lobby", "10.0.0.9");
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Modify, record);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    QTEST(List(dialog, "deviceType")->currentText(), "item");
    QVERIFY(!List(dialog, "deviceType")->isEnabled());
    QVERIFY(!Button(dialog, QStringLiteral("Load"))->isVisible());
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    for (const QString& name : shown)
        QVERIFY2(Shown(dialog, qPrintable(name)), qPrintable(name));
    for (const QString& name : hidden)
        QVERIFY2(!Shown(dialog, qPrintable(name)), qPrintable(name));
    // Compared with the record instead of a fixed text, because Recorder makes its name from the
    // type number while the others are called Lobby.
    QCOMPARE(Edit(dialog, "name")->text(), record->GetDeviceName(true));
    QVERIFY(Button(dialog, QStringLiteral("OK"))->isVisible());
    if (type == JV_DEVICE_TYPE_CHILD_CAMERA)
        QVERIFY(CKitTestEnvironment::SaveScreenshot(dialog->grab().toImage(), "manual_register_modify_channel.png"));
    dialog->close();
}

// A full URL is stored as its host, blanks go, and the port fields take 1 to 65535 only.
void ManualRegisterTest::addressAndPorts()
{
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    const QList<QPair<QString, QString>> addresses{{"http://10.1.2.3:8080/index.html", "10.1.2.3"},
                                                   {"10.0. 0.7 ", "10.0.0.7"},
                                                   {"https://cam.example:443", "cam.example"},
                                                   {"192.168.1.20", "192.168.1.20"}};
    for (const auto& [typed, stored] : addresses) {
        Type(Edit(dialog, "address"), typed);
        // Calls the step from form to record directly, so the mapping is tested without the device
        // probe that OK would start.
        dialog->setDeviceInfoFromUi();
        QCOMPARE(dialog->DeviceInfo()->GetAddress(), stored);
    }
    // The validator works key by key: 8 is taken, a is refused and 0 is appended, which leaves 80.
    Type(Edit(dialog, "setupPort"), QStringLiteral("8a0"));
    QCOMPARE(Edit(dialog, "setupPort")->text(), QStringLiteral("80"));
    // 7, 70, 700 and 7000 are accepted, but the fifth digit would make 70000, above 65535, so that
    // key is refused and 7000 stays. The 65535 typed next is the highest value that passes.
    Type(Edit(dialog, "videoPort"), QStringLiteral("70000"));
    QCOMPARE(Edit(dialog, "videoPort")->text(), QStringLiteral("7000"));
    Type(Edit(dialog, "videoPort"), QStringLiteral("65535"));
    dialog->setDeviceInfoFromUi();
    // The one video port field feeds two values of the record, the RTSP port and the stream port,
    // while the setup port ends up as the HTTP port.
    QCOMPARE(dialog->DeviceInfo()->GetRTSPPort(), 65535u);
    QCOMPARE(dialog->DeviceInfo()->GetStreamPort(), 65535u);
    QCOMPARE(dialog->DeviceInfo()->GetHTTPPort(), 80u);
    dialog->close();
}

void ManualRegisterTest::dragByTitleBar()
{
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    auto* title = dialog->findChild<UI::Titlebar*>();
    QVERIFY(title);
    // A spot of the bar itself, not of its caption or buttons.
    QPoint grip(title->width() / 2, title->height() / 2);
    // Starts in the middle of the bar and steps ten pixels to the right for as long as a child
    // widget lies under the point, since a press on a child would not reach the bar.
    while (title->childAt(grip) && grip.x() < title->width())
        grip.rx() += 10;
    QVERIFY(!title->childAt(grip));
    const QPoint before = dialog->pos();
    // Through the window, so that the move carries the held button.
    QWindow* window = dialog->windowHandle();
    // The dialog is its own window, so dialog coordinates are also those the window events need.
    const QPoint start = title->mapTo(dialog, grip);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    // Positions are relative to the window. A grip at 200,15 moves the pointer to 260,45; once the
    // window has followed by 60,30 the same screen point is 200,15 again, which is why the release
    // uses the start point.
    QTest::mouseMove(window, start + QPoint(60, 30));
    // The window has followed the pointer: the pointer is over the grip again.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start);
    // The window system carries out the move on its own time, so the new position is waited for.
    QTRY_COMPARE(dialog->pos(), before + QPoint(60, 30));
    dialog->close();
}

void ManualRegisterTest::testConnection_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("kelpoId");
    QTest::addColumn<QString>("message");

    QTest::newRow("accepting") << "IP Camera" << true << "secret" << "" << "Successfully Connected";
    QTest::newRow("wrong password") << "IP Camera" << true << "wrong" << "" << "Invalid User ID or Password.";
    // The port belongs to nobody, so the connection is refused at once and the row does not depend
    // on a time-out.
    QTest::newRow("silent") << "IP Camera" << false << "secret" << "" << "The connection failed.";
    // The device listens and the password is right, so only the name service can fail here. The
    // suffix of the message tells this failure from that of an unreachable device.
    QTest::newRow("name service fails") << "Recorder" << true << "secret" << "unknown"
                                        << "The connection failed.(KELPO)";
}

void ManualRegisterTest::testConnection()
{
    QFETCH(QString, type);
    QFETCH(bool, listening);
    QFETCH(QString, kelpoId);
    const bool recorder = type == QLatin1String("Recorder");
    // The page the login is tried on depends on the type, so the device offers the recorder's path
    // or the camera's. A dialog that asked for the wrong one would not get the accepting answer.
    LoopbackDeviceWeb device(LoopbackDeviceWeb::Kind::Login,
                             recorder ? "/setup.cgi?setup_code=1040100" : "/system/network.php", kUser, kPassword);
    const quint16 port = listening ? device.Start() : LoopbackHttpServer::UnusedPort();
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    QFETCH(QString, password);
    FillForm(dialog, type, QStringLiteral("Gate"), QStringLiteral("127.0.0.1"), port, password);
    if (!kelpoId.isEmpty()) {
        // Switched on only after FillForm, because from then on the address field is locked and
        // typing into it would have no effect.
        QTest::mouseClick(Child<UI::QColorCheckBox>(dialog, "kelpoUse"), Qt::LeftButton);
        Type(Edit(dialog, "kelpoId"), kelpoId);
    }
    // Has to exist before the click: the box is modal and runs inside it, so nothing after the
    // click could answer it. Seen lists the texts of the boxes in the order they appeared.
    CBoxAnswerer answerer;
    Click(dialog, QStringLiteral("Test Connection"));
    QTRY_COMPARE(answerer.Seen().size(), 1);
    QTEST(answerer.Seen().first(), "message");
    // Testing a connection only reports; whatever the result, the form stays open and no device is
    // handed over.
    QVERIFY(!dialog.isNull());
    QVERIFY(m_page->registered.isEmpty());
    dialog->close();
}

// An ONVIF camera that floods its answer holds the probe for its whole time-out; the wait
// dialog shows and its animation turns meanwhile, and the window repaints.
void ManualRegisterTest::testConnectionKeepsTheWaitTurning()
{
    CHostilePeer peer(CHostilePeer::Kind::EndlessInterim);
    const quint16 port = peer.Start();
    QVERIFY(port != 0);
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    FillForm(dialog, QStringLiteral("Onvif Camera"), QStringLiteral("Gate"), QStringLiteral("127.0.0.1"), port,
             QString::fromLatin1(kPassword));
    // Holds distinct frame numbers, so a wait dialog that shows but stands still adds one entry
    // only. Three entries prove that the animation has moved on.
    QSet<int> frames;
    QImage grab;
    QTimer watch;
    // The click below does not return until the probe ends, so only a timer can look at the wait
    // dialog in between. It searches the top-level windows because the test has no pointer to it.
    // The watch is declared after the set and the image it writes to and is therefore destroyed
    // before them.
    connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* wait = qobject_cast<QLoaddingDlg*>(window);
            if (!wait || !wait->isVisible())
                continue;
            frames << wait->GetFrameIndex();
            // The picture is taken from the third distinct frame until the fourth appears, when
            // the dialog is certainly drawn and turning. If that point is never reached the image
            // stays empty and saving it fails below.
            if (frames.size() == 3)
                grab = wait->grab().toImage();
        }
    });
    watch.start(20);
    CBoxAnswerer answerer;
    Click(dialog, QStringLiteral("Test Connection"));
    QTRY_COMPARE(answerer.Seen(), QStringList{"The connection failed."});
    QVERIFY2(frames.size() >= 3, qPrintable(QString::number(frames.size())));
    // Beside the build when the variable is set, otherwise below the current directory. mkpath
    // does nothing when the folder is there already.
    const QString folder = qEnvironmentVariable("BREVMONT_BINARY_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(folder);
    QVERIFY(grab.save(folder + "/registration-test-connection-wait.png"));
    dialog->close();
}

void ManualRegisterTest::load_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QString>("videoPort");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("streams");
    QTest::addColumn<QString>("channels");
    QTest::addColumn<int>("storedVideoPort");

    // Five streams are announced, but the expected list ends at Stream4: the form offers four at
    // most. The RTSP port of 554 is what the rows below compare their typed video port with.
    const QByteArray camera = "model_type=X\ndevice_name=Yard\nrtsp_port=554\ntotal_ch=1\ntotal_strm=5\n"
                              "ch1_strm1_codec=H264\nch1_strm2_codec=H264\nch1_strm3_codec=H264\n"
                              "ch1_strm4_codec=H264\nch1_strm5_codec=H264\n";
    QTest::newRow("camera, ports agree") << "IP Camera" << camera << "554" << "" << "Successfully Loaded"
                                         << "IP Camera" << QStringList{"Stream1", "Stream2", "Stream3", "Stream4"}
                                         << "1" << 554;
    // Typed 8554 against the camera's 554 raises the question. Yes takes the 554 of the camera,
    // while the next row answers No and keeps 8554.
    QTest::newRow("ports differ, Yes") << "IP Camera" << camera << "8554" << "Yes" << "Successfully Loaded"
                                       << "IP Camera" << QStringList{"Stream1", "Stream2", "Stream3", "Stream4"}
                                       << "1" << 554;
    QTest::newRow("ports differ, No") << "IP Camera" << camera << "8554" << "No" << "Successfully Loaded"
                                      << "IP Camera" << QStringList{"Stream1", "Stream2", "Stream3", "Stream4"}
                                      << "1" << 8554;
    // The video port of a recorder comes from tcp_stream_port. It has no stream entries of its
    // own, so the stream list is empty, and total_ch selects 16 in the channel list.
    QTest::newRow("recorder") << "Recorder" << QByteArray("model_type=PNVR\ndevice_name=Store\ntotal_ch=16\n"
                                                          "tcp_stream_port=9350\n")
                              << "9350" << "" << "Successfully Loaded" << "Recorder" << QStringList{} << "16"
                              << 9350;
}

// The device's description fills form and record; the type list is locked afterwards.
void ManualRegisterTest::load()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, description);
    // The port is known only at run time, so it is appended here and not in the table. It equals
    // the setup port typed below, so only the video port can differ and cause the question.
    ServeDescription(description + "http_port=" + QByteArray::number(m_descriptionPort) + "\n");
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    Choose(List(dialog, "deviceType"), type);
    Type(Edit(dialog, "address"), QStringLiteral("127.0.0.1"));
    Type(Edit(dialog, "setupPort"), QString::number(m_descriptionPort));
    QFETCH(QString, videoPort);
    Type(Edit(dialog, "videoPort"), videoPort);
    Type(Edit(dialog, "name"), QStringLiteral("Typed"));
    // Remembered because loading a recorder must leave both stream choices of the record alone;
    // they are compared again at the end.
    const unsigned int highBefore = dialog->DeviceInfo()->GetHighStream();
    const unsigned int lowBefore = dialog->DeviceInfo()->GetLowStream();
    QFETCH(QString, answer);
    CBoxAnswerer answerer(answer);
    Click(dialog, QStringLiteral("Load"));
    QFETCH(QString, message);
    QTRY_VERIFY(answerer.Seen().contains(message));
    // One box for the result, and before it the question about the ports when the row expects one.
    // An extra box would make the count wrong.
    QCOMPARE(answerer.Seen().size(), answer.isEmpty() ? 1 : 2);
    if (!answer.isEmpty())
        QVERIFY(answerer.Seen().first().startsWith("Different input port and the device port. Do you want to change?("));
    TySpDeviceInfo record = dialog->DeviceInfo();
    QTEST(List(dialog, "deviceType")->currentText(), "item");
    QVERIFY(!List(dialog, "deviceType")->isEnabled());
    // The device's name replaces the typed one.
    QCOMPARE(Edit(dialog, "name")->text(), type == QLatin1String("Recorder") ? "Store" : "Yard");
    QCOMPARE(record->GetDeviceName(true), Edit(dialog, "name")->text());
    QTEST(Items(List(dialog, "highStream")), "streams");
    QTEST(List(dialog, "channel")->currentText(), "channels");
    QTEST(int(record->GetStreamPort()), "storedVideoPort");
    if (type == QLatin1String("Recorder")) {
        QCOMPARE(record->GetDeviceMaxChannel(), 16u);
        QCOMPARE(record->GetHighStream(), highBefore);
        QCOMPARE(record->GetLowStream(), lowBefore);
    } else {
        // Even with four streams to choose from, the low stream stays the third, stored as index 2
        // because streams count from zero.
        QCOMPARE(List(dialog, "lowStream")->currentText(), QStringLiteral("Stream3"));
        QCOMPARE(record->GetLowStream(), 2u);
    }
    dialog->close();
}

void ManualRegisterTest::loadOfWhatIsNoDescription_data()
{
    QTest::addColumn<QByteArray>("body");
    // The rows come from a shared collection, so a document added there is tested here without a
    // change to this file.
    for (const CHostileDocuments::Document& document : CHostileDocuments::All())
        QTest::newRow(document.name) << document.body;
}

// A complete 200 reply that holds no description the reader accepts fails the load: the form
// and the record stay as typed.
void ManualRegisterTest::loadOfWhatIsNoDescription()
{
    QFETCH(QByteArray, body);
    ServeDescription(body);
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    Type(Edit(dialog, "name"), QStringLiteral("Gate"));
    Type(Edit(dialog, "address"), QStringLiteral("127.0.0.1"));
    Type(Edit(dialog, "setupPort"), QString::number(m_descriptionPort));
    // The server counts requests over the whole run, so the number before the click is needed.
    // Exactly one more shows that a refused description is not asked for a second time.
    const int asked = m_description->Requests().size();
    CBoxAnswerer answerer(QStringLiteral("No"));
    Click(dialog, QStringLiteral("Load"));
    // The whole list is compared, so a question about ports, which would mean that part of the
    // text had been accepted, fails the test as well.
    QTRY_COMPARE(answerer.Seen(), QStringList{kLoadFailure});
    QCOMPARE(m_description->Requests().size(), asked + 1);
    QVERIFY(List(dialog, "deviceType")->isEnabled());
    QCOMPARE(Edit(dialog, "name")->text(), QStringLiteral("Gate"));
    // An empty model type shows that nothing of the reply reached the record, not even the fields
    // read before the refusal.
    QCOMPARE(dialog->DeviceInfo()->GetModelType(), QString());
    dialog->close();
}

void ManualRegisterTest::devicesThatKeepTheDialogWaiting_data()
{
    // The time-out column is the limit for the operation as a whole: 5000 ms for Load and OK, 3000
    // ms for Test Connection. A limit for single requests would not do: two slow answers of 2500
    // ms each pass a 3-second limit, yet together take 5000 ms.
    QTest::addColumn<QString>("type");
    QTest::addColumn<Unresolved>("unresolved");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QString>("message");
    const QString onvif = QStringLiteral("Onvif Camera");
    const QString ip = QStringLiteral("IP Camera");
    const Unresolved none = Unresolved::Nothing;
    const Unresolved device = Unresolved::Device;
    QTest::newRow("Load, slow ONVIF camera") << onvif << none << "Load" << 5000 << "Connect Failed.";
    QTest::newRow("OK, slow ONVIF camera") << onvif << none << "OK" << 5000 << "Connect Failed.";
    QTest::newRow("Test Connection, slow ONVIF camera") << onvif << none << "Test Connection" << 3000
                                                        << "The connection failed.";
    QTest::newRow("Load, late description") << ip << none << "Load" << 5000 << "Connect Failed.";
    QTest::newRow("Load, ONVIF camera, name never resolved") << onvif << device << "Load" << 5000 << "Connect Failed.";
    QTest::newRow("OK, ONVIF camera, name never resolved") << onvif << device << "OK" << 5000 << "Connect Failed.";
    QTest::newRow("Test Connection, ONVIF camera, name never resolved")
        << onvif << device << "Test Connection" << 3000 << "The connection failed.";
    QTest::newRow("Test Connection, IP camera, name never resolved")
        << ip << device << "Test Connection" << 3000 << "The connection failed.";
    QTest::newRow("Load, IP camera, name never resolved") << ip << device << "Load" << 5000 << "Connect Failed.";
    QTest::newRow("Load, recorder by name service, name never resolved")
        << "Recorder" << Unresolved::NameService << "Load" << 5000 << "Connect Failed.";
}

// A device that answers every request just within its time-out, or whose name or name
// service's name never resolves: the operation as a whole ends within the time-out the dialog
// asks for, and the GUI thread goes on handling its events meanwhile.
void ManualRegisterTest::devicesThatKeepTheDialogWaiting()
{
    QFETCH(QString, type);
    QFETCH(Unresolved, unresolved);
    QFETCH(QString, button);
    QFETCH(int, timeoutMs);
    QFETCH(QString, message);
    const bool onvifCamera = type == QLatin1String("Onvif Camera");
    // Each row builds all three peers but starts only the one it needs. They live until the end of
    // the function, longer than the operation that talks to them.
    CSilentNameServer names;
    OnvifFixture::OnvifTestDevice onvif;
    LoopbackHttpServer late([](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Answer answer;
        answer.parts = {QByteArray(), LoopbackHttpServer::Response(200, "model_type=X\ndevice_name=Yard\n")};
        answer.delayMs = kLateDescriptionMs;
        return answer;
    });
    const QString service = CYVOManage::GetDdnsServer();
    // Puts the name service back on every way out, including a skip or a failed check. Later tests
    // need the relay of initTestCase, since the setting holds for the process.
    const auto serviceBack = qScopeGuard([&service] { CYVOManage::SetDdnsServer(service); });
    QString address = QStringLiteral("127.0.0.1");
    // Used as it stands only in the rows with an unresolved name, where no device is started at
    // all.
    quint16 port = 8080;
    if (unresolved != Unresolved::Nothing) {
        // Only the rows that need the resolver are skipped; those with a slow peer run without it.
        if (!names.Start())
            QSKIP("needs the silent resolver: run through with-silent-resolver");
        if (unresolved == Unresolved::Device)
            address = CSilentNameServer::FreshName();
        else
            CYVOManage::SetDdnsServer(CSilentNameServer::FreshName());
    } else if (onvifCamera) {
        onvif.setCredentials(QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
        onvif.setAnswerDelayMs(kSlowAnswerMs);
        QVERIFY(onvif.start());
        port = onvif.port();
    } else {
        port = late.Start();
        QVERIFY(port != 0);
    }
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    FillForm(dialog, type, QStringLiteral("Gate"), address, port, QString::fromLatin1(kPassword));
    if (unresolved == Unresolved::NameService) {
        // Switched on after FillForm, which still needs the address field open. The id is one the
        // relay would know, so only the service's own name stands in the way.
        QTest::mouseClick(Child<UI::QColorCheckBox>(dialog, "kelpoUse"), Qt::LeftButton);
        Type(Edit(dialog, "kelpoId"), QStringLiteral("rec1"));
    }

    CBoxAnswerer answerer(QStringLiteral("No"));
    CEventLoopGaps gaps;
    QElapsedTimer clock;
    // Stays at -1 until the first box is seen. The timer then notes the time once, so what follows
    // the box is not counted as part of the operation.
    qint64 took = -1;
    QTimer stamp;
    // With a period of 5 ms the stamp is at most a little late, provided the event loop turns, and
    // a loop that stands still shows up in the gaps.
    stamp.setTimerType(Qt::PreciseTimer);
    connect(&stamp, &QTimer::timeout, [&] {
        if (took < 0 && !answerer.Seen().isEmpty())
            took = clock.elapsed();
    });
    stamp.start(5);
    // Gap measurement and clock start right before the click, so that filling in the form does not
    // count.
    gaps.Start();
    clock.start();
    // The action runs to its end inside the click; without a box it ends there.
    Click(dialog, button);
    if (took < 0)
        took = clock.elapsed();
    const qint64 longest = gaps.Stop();
    qInfo("%s: %lld ms for a %d-ms time-out, longest GUI gap %lld ms", QTest::currentDataTag(), took, timeoutMs,
          longest);
    QCOMPARE(answerer.Seen(), QStringList{message});
    // The limit is the time-out of the dialog plus a fixed allowance for a busy machine. A 5000-ms
    // row that waited for the full 7000-ms description, or for a chain of slow answers, is meant
    // to fail here.
    QVERIFY2(took < timeoutMs + CHostilePeer::kLateMs, qPrintable(QString::number(took)));
    QVERIFY2(longest < kGuiGapBoundMs, qPrintable(QString::number(longest)));
    QVERIFY(m_page->registered.isEmpty());
    // Proves that the name really went to the silent server. Without this a row could pass because
    // the lookup failed quickly by some other way.
    if (unresolved != Unresolved::Nothing)
        QVERIFY(names.Questions() > 0);
    QVERIFY(!dialog.isNull());
    dialog->close();
}

void ManualRegisterTest::loadOnvifCamera_data()
{
    QTest::addColumn<bool>("portsReported");
    QTest::addColumn<QString>("typedName");
    QTest::newRow("ports reported, name typed") << true << "Gate";
    QTest::newRow("no ports reported, no name typed") << false << "";
}

// An ONVIF camera is described by the ONVIF worker of the discovery library: its service
// keeps its port, the port question shows the ports the camera has, and the name is the one
// the camera gives (none: the record's display name), a typed one included.
void ManualRegisterTest::loadOnvifCamera()
{
    QFETCH(bool, portsReported);
    QFETCH(QString, typedName);
    OnvifFixture::OnvifTestDevice onvif;
    onvif.setCredentials(QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
    // Without this answer the camera names no ports, so the RTSP port has to be taken from its
    // stream addresses. Both ways lead to 554, so both rows share the checks below.
    if (!portsReported)
        onvif.setUnsupported({QStringLiteral("GetNetworkProtocols")});
    QVERIFY(onvif.start());
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    FillForm(dialog, QStringLiteral("Onvif Camera"), typedName, QStringLiteral("127.0.0.1"), onvif.port(),
             QString::fromLatin1(kPassword));
    // Differs from the camera's 554 on purpose, so that the port question appears; Yes then
    // replaces it with 554.
    Type(Edit(dialog, "videoPort"), QStringLiteral("8554"));
    CBoxAnswerer answerer(QStringLiteral("Yes"));
    Click(dialog, QStringLiteral("Load"));
    QTRY_VERIFY(answerer.Seen().contains("Successfully Loaded"));
    // Shows that the camera was asked by ONVIF and not through a description page.
    QVERIFY(!onvif.requests(QStringLiteral("GetDeviceInformation")).isEmpty());
    // The camera's RTSP port (its own, else that of its stream addresses) and its web port.
    QCOMPARE(answerer.Seen().first(), QStringLiteral("Different input port and the device port. Do you want to "
                                                     "change?(554, %1)").arg(onvif.port()));
    const TySpDeviceInfo record = dialog->DeviceInfo();
    QCOMPARE(List(dialog, "deviceType")->currentText(), QStringLiteral("Onvif Camera"));
    QVERIFY(!List(dialog, "deviceType")->isEnabled());
    QCOMPARE(record->GetDeviceType(), JV_DEVICE_TYPE_ONVIF_CAMERA);
    QCOMPARE(record->GetHTTPPort(), unsigned(onvif.port()));
    QCOMPARE(Edit(dialog, "setupPort")->text(), QString::number(onvif.port()));
    QCOMPARE(Edit(dialog, "videoPort")->text(), QStringLiteral("554"));
    QCOMPARE(Edit(dialog, "onvifUri")->text(), onvif.deviceUrl());
    QCOMPARE(record->GetOnvifServiceUri(), onvif.deviceUrl());
    QCOMPARE(Edit(dialog, "name")->text(), record->GetDeviceName(true));
    // Covers both rows: with "Gate" typed it proves that the name was replaced, with nothing typed
    // that the field has been filled.
    QVERIFY(Edit(dialog, "name")->text() != typedName);
    // The PTZ service the camera announces.
    QVERIFY(record->IsSupportPtz());
    QCOMPARE(record->GetOnvifPtzUri(), QStringLiteral("http://127.0.0.1:%1/onvif/ptz_service").arg(onvif.port()));
    QVERIFY(List(dialog, "highStream")->count() > 0);
    dialog->close();
}

void ManualRegisterTest::loadByNameService()
{
    ServeDescription("model_type=PNVR\ntotal_ch=4\nhttp_port=" + QByteArray::number(m_descriptionPort) + "\n");
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    {
        // The inner scopes end each answerer before the next begins, so each Seen holds only the
        // boxes of its own click.
        CBoxAnswerer answerer;
        Click(dialog, QStringLiteral("Load"));
        QTRY_COMPARE(answerer.Seen(), QStringList{"Please enter the address"});
    }
    Choose(List(dialog, "deviceType"), QStringLiteral("Recorder"));
    QTest::mouseClick(Child<UI::QColorCheckBox>(dialog, "kelpoUse"), Qt::LeftButton);
    Type(Edit(dialog, "kelpoId"), QStringLiteral("unknown"));
    Type(Edit(dialog, "setupPort"), QString::number(m_descriptionPort));
    // Taken before the failing attempt. The count must not move, because without an address from
    // the name service there is no device to ask.
    const int asked = m_description->Requests().size();
    {
        CBoxAnswerer answerer(QStringLiteral("No"));
        Click(dialog, QStringLiteral("Load"));
        QTRY_COMPARE(answerer.Seen(), QStringList{"Connect Failed."});
    }
    QCOMPARE(m_description->Requests().size(), asked);
    Type(Edit(dialog, "kelpoId"), QStringLiteral("rec1"));
    CBoxAnswerer answerer(QStringLiteral("No"));
    Click(dialog, QStringLiteral("Load"));
    // The description gives no video port, and a port question may come first and be answered No,
    // so only the presence of the success box is checked.
    QTRY_VERIFY(answerer.Seen().contains("Successfully Loaded"));
    // The address was never typed: it is what the relay returns for rec1, written to the locked
    // field and to the record alike.
    QCOMPARE(Edit(dialog, "address")->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(dialog->DeviceInfo()->GetAddress(), QStringLiteral("127.0.0.1"));
    dialog->close();
}

void ManualRegisterTest::loadInModifyOfOtherType()
{
    ServeDescription("model_type=PNVR\ntotal_ch=4\nhttp_port=" + QByteArray::number(m_descriptionPort) + "\n");
    TySpDeviceInfo camera = Record(JV_DEVICE_TYPE_ARDOVA_CAMERA, "Door", "127.0.0.1");
    // Both ports lead to the description server, so the load itself succeeds and returns a
    // recorder. Only the comparison of types can then refuse it.
    camera->SetHTTPPort(m_descriptionPort);
    camera->SetSetupPort(m_descriptionPort);
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Modify, camera);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    // Load is hidden in modify mode; the flow itself still guards the type.
    CBoxAnswerer answerer;
    // Queued, so that the load and its box run from the event loop that QTRY_COMPARE turns. Giving
    // the dialog as context drops the call if the dialog is gone by then.
    QTimer::singleShot(0, dialog, [&] { dialog->LoadDevice(); });
    QTRY_COMPARE(answerer.Seen(),
                 QStringList{"Because unlike the current equipment and loaded type of equipment, do not change."});
    QCOMPARE(Edit(dialog, "name")->text(), QStringLiteral("Door"));
    QCOMPARE(dialog->DeviceInfo()->GetDeviceType(), JV_DEVICE_TYPE_ARDOVA_CAMERA);
    dialog->close();
}

void ManualRegisterTest::saveChecks_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("kelpo");
    QTest::addColumn<QString>("kelpoId");
    QTest::addColumn<QString>("message");

    // With both fields empty only the name is reported, so the name is checked first and just one
    // box appears.
    QTest::newRow("no name, no address") << "IP Camera" << "" << "" << false << "" << "Please enter Device name.";
    QTest::newRow("no address") << "IP Camera" << "Gate" << "" << false << "" << "Please enter IP address name.";
    QTest::newRow("name service, no id") << "Recorder" << "Store" << "" << true << ""
                                         << "Please enter KELPO User ID.";
    // An address does not replace the id: once the name service is switched on, the id is
    // required.
    QTest::newRow("address, name service, no id") << "Recorder" << "Store" << "10.0.0.1" << true << ""
                                                  << "Please enter KELPO User ID.";
}

void ManualRegisterTest::saveChecks()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(bool, kelpo);
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    Choose(List(dialog, "deviceType"), type);
    Type(Edit(dialog, "name"), name);
    if (kelpo)
        QTest::mouseClick(Child<UI::QColorCheckBox>(dialog, "kelpoUse"), Qt::LeftButton);
    else
        Type(Edit(dialog, "address"), address);
    if (kelpo && !address.isEmpty())
        Edit(dialog, "address")->setText(address);
    CBoxAnswerer answerer;
    Click(dialog, QStringLiteral("OK"));
    QTRY_COMPARE(answerer.Seen().size(), 1);
    QTEST(answerer.Seen().first(), "message");
    QVERIFY(!dialog.isNull());
    QVERIFY(m_page->registered.isEmpty());
    dialog->close();
}

// Every OK probes the device: an unreachable camera is still handed over, with 102 and a GUID
// of its own each time.
void ManualRegisterTest::registerUnreachableCamera()
{
    // Collects the GUID of each round, since the point is that two registrations from the same
    // input get different ones.
    QStringList guids;
    for (int round = 0; round < 2; ++round) {
        QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        Type(Edit(dialog, "name"), QStringLiteral("Gate"));
        Type(Edit(dialog, "address"), QStringLiteral("127.0.0.1"));
        // Nothing listens on this port, so the probe fails quickly. No box is expected on this
        // path, hence no answerer.
        Type(Edit(dialog, "setupPort"), QString::number(LoopbackHttpServer::UnusedPort()));
        Click(dialog, QStringLiteral("OK"));
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(m_page->registered.size(), round + 1);
        // The names refer to the entry inside the list, which is not changed again before this
        // round ends.
        const auto& [record, code] = m_page->registered.last();
        QCOMPARE(code, 102);
        QCOMPARE(record->GetDeviceType(), JV_DEVICE_TYPE_ARDOVA_CAMERA);
        // These values do not come from the device, which never answered: model type and the three
        // streams are what the dialog gives a camera it could not ask.
        QCOMPARE(record->GetModelType(), QStringLiteral("SModel3"));
        QCOMPARE(record->GetStreamInfoCount(), 3);
        QVERIFY(!QUuid(record->GetGuid()).isNull());
        guids << record->GetGuid();
    }
    QVERIFY(guids.first() != guids.last());
}

void ManualRegisterTest::registerRecorderWithChannels()
{
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    Choose(List(dialog, "deviceType"), QStringLiteral("Recorder"));
    Choose(List(dialog, "channel"), QStringLiteral("8"));
    Type(Edit(dialog, "name"), QStringLiteral("Store"));
    Type(Edit(dialog, "address"), QStringLiteral("127.0.0.1"));
    Type(Edit(dialog, "setupPort"), QString::number(LoopbackHttpServer::UnusedPort()));
    Click(dialog, QStringLiteral("OK"));
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(m_page->registered.size(), 1);
    const TySpDeviceInfo record = m_page->registered.first().first;
    QCOMPARE(record->GetDeviceType(), JV_DEVICE_TYPE_NVR);
    QCOMPARE(record->GetModelType(), QStringLiteral("SNModel2"));
    QCOMPARE(record->GetProtocolType(), 2u);
    // One channel record for each channel chosen in the form, although the recorder was not
    // reachable. Each must carry the GUID the recorder is handed over with, or the channels would
    // belong to no device.
    QCOMPARE(record->GetChildDeviceCount(), 8);
    for (const TySpDeviceInfo& channel : record->GetChildDevices())
        QCOMPARE(channel->GetParentGuid(), record->GetGuid());
}

void ManualRegisterTest::registerUnsupportedOnvifModel()
{
    OnvifFixture::OnvifTestDevice onvif;
    onvif.setCredentials(QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
    // The device answers but not as an ONVIF camera, which must be told apart from a device that
    // does not answer.
    onvif.setBehaviour(OnvifFixture::Behaviour::NotOnvif);
    QVERIFY(onvif.start());
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    FillForm(dialog, QStringLiteral("Onvif Camera"), QStringLiteral("Hall"), QStringLiteral("127.0.0.1"), onvif.port(),
             QString::fromLatin1(kPassword));
    CBoxAnswerer answerer;
    Click(dialog, QStringLiteral("OK"));
    QTRY_COMPARE(answerer.Seen(), QStringList{"The model does not support."});
    // Closing and handing over could still follow in a later turn of the event loop, so the checks
    // after it wait a moment before they conclude that neither happened.
    QTest::qWait(100);
    QVERIFY(!dialog.isNull());
    QVERIFY(m_page->registered.isEmpty());
    dialog->close();
}

void ManualRegisterTest::registerOnvifCameraWithoutLoad_data()
{
    // An empty refusal marks the row that succeeds; the test branches on it.
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("camera answers") << true << QString::fromLatin1(kPassword) << "";
    QTest::newRow("nothing answers") << false << QString::fromLatin1(kPassword) << "Connect Failed.";
    QTest::newRow("login refused") << true << "wrong" << "Invalid User ID or Password.";
}

// OK on an ONVIF camera that was not loaded asks the camera for its streams first: a camera
// that does not give them is not registered, and the operator is told why.
void ManualRegisterTest::registerOnvifCameraWithoutLoad()
{
    QFETCH(bool, listening);
    QFETCH(QString, password);
    QFETCH(QString, refusal);
    OnvifFixture::OnvifTestDevice onvif;
    onvif.setCredentials(QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
    QVERIFY(onvif.start());
    const quint16 port = listening ? onvif.port() : LoopbackHttpServer::UnusedPort();
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Add);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    FillForm(dialog, QStringLiteral("Onvif Camera"), QStringLiteral("Hall"), QStringLiteral("127.0.0.1"), port, password);
    CBoxAnswerer answerer;
    Click(dialog, QStringLiteral("OK"));
    // A refused camera leaves the form open for correction. This differs from
    // registerUnreachableCamera, where an IP camera that does not answer is handed over with 102.
    if (!refusal.isEmpty()) {
        QTRY_COMPARE(answerer.Seen(), QStringList{refusal});
        QTest::qWait(100);
        QVERIFY(!dialog.isNull());
        QVERIFY(m_page->registered.isEmpty());
        dialog->close();
        return;
    }
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(answerer.Seen().isEmpty());
    QCOMPARE(m_page->registered.size(), 1);
    const auto& [record, code] = m_page->registered.first();
    // The camera was reached, hence 0. The typed name stays here because only Load replaces it
    // with the camera's own.
    QCOMPARE(code, 0);
    QCOMPARE(record->GetDeviceName(), QStringLiteral("Hall"));
    // The catalogue's ONVIF camera, which the camera plug-in serves.
    QCOMPARE(record->GetYVOModelID(), 9);
    QCOMPARE(record->GetYVOProtocolID(), 4);
    QStringList uris;
    // The name of a stream holds its RTSP address. The order matters as well, because the high and
    // low stream are stored as indexes into this list.
    for (int index = 0; index < record->GetStreamInfoCount(); ++index) {
        _DEVICE_STREAM_INFO stream;
        QVERIFY(record->GetStreamInfo(index, stream));
        uris << stream.strName;
    }
    QCOMPARE(uris, (QStringList{"rtsp://127.0.0.1:554/main", "rtsp://127.0.0.1:554/sub"}));
    // The form's third stream is not the camera's: its low stream is its last one.
    QCOMPARE(record->GetLowStream(), 1u);
    QCOMPARE(record->GetOnvifServiceUri(), onvif.deviceUrl());
    QVERIFY(record->GetStreamUrlXml().contains(QLatin1String("rtsp://127.0.0.1:554/sub")));
    QVERIFY(record->IsSupportPtz());
    QCOMPARE(record->GetOnvifPtzUri(), QStringLiteral("http://127.0.0.1:%1/onvif/ptz_service").arg(onvif.port()));
}

// Modify hands back what the operator did not change, the streams of the camera included.
void ManualRegisterTest::modifyKeepsTheStreams()
{
    // Opens the same camera twice, once with its stream list in memory and once as the database
    // returns it, and expects the same result from both.
    TySpDeviceInfo camera = Record(JV_DEVICE_TYPE_ONVIF_CAMERA, "Porch", "127.0.0.1");
    camera->SetModelType(QStringLiteral("ONVIF"));
    for (const char* uri : {"rtsp://127.0.0.1:8554/main", "rtsp://127.0.0.1:8554/sub"}) {
        _DEVICE_STREAM_INFO stream;
        stream.strName = QLatin1String(uri);
        stream.nCodecID = 3;
        camera->AddStreamInfo(stream, false);
    }
    camera->SetLowStream(1);
    // The text is made from the stream list, so it must come after the streams have been added.
    camera->SetStreamUrlXml(DEVICE_INFO::StreamDataToXml(*camera));
    // A record read back from the database holds its streams as their text only.
    TySpDeviceInfo stored = Record(JV_DEVICE_TYPE_ONVIF_CAMERA, "Porch", "127.0.0.1");
    // The source comes first and the target second.
    DEVICE_INFO::CopyEssentialData(*camera, *stored);
    for (const TySpDeviceInfo& record : {camera, stored}) {
        QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Modify, record);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        QCOMPARE(Items(List(dialog, "highStream")), (QStringList{"Stream1", "Stream2"}));
        QCOMPARE(List(dialog, "lowStream")->currentText(), QStringLiteral("Stream2"));
        Type(Edit(dialog, "name"), QStringLiteral("Back porch"));
        // Both rounds share one page, so the handover of the first must not be counted in the
        // second.
        m_page->modified.clear();
        Click(dialog, QStringLiteral("OK"));
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(m_page->modified.size(), 1);
        const TySpDeviceInfo changed = m_page->modified.first().first;
        QCOMPARE(changed->GetDeviceName(), QStringLiteral("Back porch"));
        QCOMPARE(changed->GetStreamInfoCount(), 2);
        _DEVICE_STREAM_INFO second;
        QVERIFY(changed->GetStreamInfo(1, second));
        QCOMPARE(second.strName, QStringLiteral("rtsp://127.0.0.1:8554/sub"));
        QCOMPARE(changed->GetLowStream(), 1u);
        // Compared with the text made at the start, so renaming the camera may not rewrite or
        // reorder its streams.
        QCOMPARE(changed->GetStreamUrlXml(), camera->GetStreamUrlXml());
    }
}

// A type-4 recorder stays of type 4 and its channel records take the new address in place.
void ManualRegisterTest::modifyTypeFourRecorder()
{
    // Checks that a change of address reaches the channels, while identity, type and channel count
    // stay.
    TySpDeviceInfo recorder = Recorder(JV_DEVICE_TYPE_ARDOVA_NVR, 4);
    recorder->SetYVOModelID(7);
    // A copy of the list, but of pointers to the same records. The loop at the end can therefore
    // see whether the dialog changed those records themselves, and the last comparison fails if it
    // replaced them with new ones.
    const QList<TySpDeviceInfo> channels = recorder->GetChildDevices();
    QPointer<QManualRegisterDlg> dialog = m_page->Open(QManualRegisterDlg::Modify, recorder);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    QCOMPARE(List(dialog, "channel")->currentText(), QStringLiteral("4"));
    // Another address of the loopback network, so the change is visible while the probe of the
    // unused port stays on this machine and fails quickly.
    Type(Edit(dialog, "address"), QStringLiteral("127.0.0.2"));
    Type(Edit(dialog, "setupPort"), QString::number(LoopbackHttpServer::UnusedPort()));
    Click(dialog, QStringLiteral("OK"));
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(m_page->modified.size(), 1);
    const auto& [record, code] = m_page->modified.first();
    QCOMPARE(code, 102);
    QCOMPARE(record->GetDeviceType(), JV_DEVICE_TYPE_ARDOVA_NVR);
    QCOMPARE(record->GetModelType(), QStringLiteral("SNModel"));
    // Modify keeps the GUID, where Add makes a new one; the channels refer to their recorder by
    // it.
    QCOMPARE(record->GetGuid(), recorder->GetGuid());
    QCOMPARE(record->GetDeviceMaxChannel(), 4u);
    for (const TySpDeviceInfo& channel : channels) {
        QCOMPARE(channel->GetAddress(), QStringLiteral("127.0.0.2"));
        QCOMPARE(channel->GetParentGuid(), recorder->GetGuid());
    }
    QCOMPARE(record->GetChildDevices(), channels);
}

// Creates the QApplication and runs the slots. The moc output is included after it because the
// classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(ManualRegisterTest)
#include "tst_ManualRegister.moc"
