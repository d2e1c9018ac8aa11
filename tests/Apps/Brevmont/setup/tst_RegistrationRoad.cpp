// The operator's road from registration to a playing view in the started program, logged in
// as the built-in account: cameras registered on the Devices tab of the setup window (found
// by Device Search, or entered in "Add device" with the form's defaults), saved and closed,
// then dragged from the side panel onto a live view. Peers on 127.0.0.1: ONVIF test devices
// behind the WS-Discovery responder and GStreamer's RTSP server, which the devices name as
// their stream.
#include "Brevmont.h"
#include "CConnectionWarningGuard.h"
#include "CLoggedInProgram.h"
#include "CProgramRig.h"
#include "CTreeDrag.h"
#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "DevicesPageDriving.h"
#include "DialogScreenshot.h"
#include "JvDeviceTreeView.h"
#include "LivePanel.h"
#include "LoopbackHttpServer.h"
#include "MainPanel.h"
#include "OnvifTestNetwork.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QDeviceEventManager.h"
#include "QDeviceRegisterGroupDlg.h"
#include "QDeviceTblView.h"
#include "QDiscoveryDlg.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"
#include "QJvSidePanel.h"
#include "QJvToolBoxItem.h"
#include "QLoginQuestionDlg.h"
#include "QManualRegisterDlg.h"
#include "QSetupDeviceTreeView.h"
#include "QTextColorButton.h"
#include "RtspTestServer.h"
#include "ScreenProbe.h"
#include "SetupBoxes.h"
#include "SvSetupDlg.h"
#include "TabWidget.h"
#include "VistrelDefine.h"
#include "WhenShown.h"
#include "eTreeDataType.h"

#include <QPointer>
#include <QtTest>

namespace {

constexpr int kTimeoutMs = 30000;
constexpr int kStatusColumn = 6;

// Replaces the field's text through real key events. The click gives the field the focus, and
// selecting and deleting first matters because forms open with defaults that the typed text would
// otherwise be added to.
void Type(QLineEdit* edit, const QString& text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Finds a button by its exact visible text; hidden buttons with the same text are passed over.
// Returns null if there is none, and the callers click the result unchecked.
UI::QTextColorButton* ButtonOf(QWidget* dialog, const QString& text)
{
    for (auto* button : dialog->findChildren<UI::QTextColorButton*>()) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

} // namespace

class tst_RegistrationRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    // Qt Test runs these slots in the order they are declared, and they build on each other: the
    // cameras go to views 0, 1 and 2 and stay there, and the third test modifies the camera that
    // the second one added.
    void foundCameraOnItsOwnPortRegistersFromDeviceSearchAndPlays();
    void onvifCameraSavedWithoutLoadPlaysWithTheDefaultsAndMoves();
    void modifiedCameraKeepsPlaying();
    void cameraWithoutOnvifPlaysFromItsStreamServer();

private:
    // Looked up on each call, so it can be used only between m_program.Start and m_program.Stop.
    SELVANTAV2::MainPanel* Panel() const { return m_program.Window()->GetMainPanel(0); }
    UI::JvDeviceTreeView* Tree() const { return Panel()->getSidePanelWidget()->getDeviceTreePtr(); }
    SELVANTAV2::LivePanel* Live() const;
    QDeviceRegisterGroupDlg* OpenSetup();
    void SaveAndClose();
    // The page's "Add device" dialog filled as the operator types it, the rest as it opens.
    void AddDevice(const QString& type, const QString& name, quint16 setupPort, quint16 videoPort);
    QModelIndex TreeRow(const TySpDeviceInfo& device) const;
    void DragOnto(const TySpDeviceInfo& device, int view);
    // The view's rectangle on the screen.
    QRect ViewOnScreen(int view) const;
    bool ShowsTestPattern(int view) const;
    TySpDeviceInfo Running(const QString& name) const;
    OnvifFixture::OnvifTestDevice& Camera(const QString& mac, const QString& model, const QString& path);

    // Declared ahead of the program that is started with it, so it is destroyed after it.
    CProgramRig m_rig;
    CLoggedInProgram m_program;
    OnvifTestNetwork m_network;
    RtspTestServer m_server;
    // Turns null by itself when the window is deleted, which is how cleanup() tells whether a test
    // left it open.
    QPointer<SvSetupDlg> m_window;
    // Belongs to the setup window and is valid only while that is open: OpenSetup sets it,
    // SaveAndClose and cleanup() reset it.
    QDeviceRegisterGroupDlg* m_page = nullptr;
    // Set by the test that adds "Road door" and not owned here. For modifiedCameraKeepsPlaying it
    // is the sign that the earlier test got as far as making its device.
    OnvifFixture::OnvifTestDevice* m_door = nullptr;
};

// The peers are started before the program. The stream server takes the same user and password as
// the ONVIF devices, so the one login typed into a form serves both.
void tst_RegistrationRoad::initTestCase()
{
    CConnectionWarningGuard::Install();
    QVERIFY(m_network.start());
    QVERIFY(m_server.Start(RtspTestServer::Clip(QStringLiteral("h264")), RtspTestServer::Digest, OnvifTestNetwork::kUser, OnvifTestNetwork::kPassword));
    QVERIFY(m_program.Start(m_rig));
    // The drags start from the device tree, so its section of the side panel has to be open before
    // any test runs.
    UI::QJvToolBoxItem* devices = Panel()->getSidePanelWidget()->getDeviceToolBoxItem();
    devices->setContentsVisible(true);
    QTRY_VERIFY(Tree()->isVisible());
}

// Runs after every test, failed ones included. A window still open here comes from a test that
// stopped halfway; answering "No" drops its unsaved changes, so the next test starts from the
// saved devices.
void tst_RegistrationRoad::cleanup()
{
    if (m_window)
        QVERIFY(DevicesPageDriving::Close(Panel(), m_window, QStringLiteral("No")));
    m_page = nullptr;
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_RegistrationRoad::cleanupTestCase()
{
    m_program.Stop();
}

// Null if the first live tab does not exist or holds another kind of panel. The other helpers use
// the result without a check.
SELVANTAV2::LivePanel* tst_RegistrationRoad::Live() const
{
    TabWidget* tabs = Panel()->GetTabWidget();
    const int index = tabs->GetTabIndex(PRIMARY_LIVE_1);
    return index >= 0 ? qobject_cast<SELVANTAV2::LivePanel*>(tabs->Display(index)) : nullptr;
}

// Returns the page so that callers can wrap the call in QVERIFY; a null page then ends the test
// before anything is clicked.
QDeviceRegisterGroupDlg* tst_RegistrationRoad::OpenSetup()
{
    m_page = DevicesPageDriving::Open(Panel(), m_window);
    return m_page;
}

void tst_RegistrationRoad::SaveAndClose()
{
    QVERIFY(DevicesPageDriving::Close(Panel(), m_window, QStringLiteral("Yes")));
    m_page = nullptr;
}

OnvifFixture::OnvifTestDevice& tst_RegistrationRoad::Camera(const QString& mac, const QString& model,
                                                            const QString& path)
{
    OnvifFixture::OnvifTestDevice& camera = m_network.device();
    OnvifFixture::TestDeviceInfo info;
    info.model = model;
    info.mac = mac;
    info.rtspPort = m_server.Port();
    camera.setDeviceInfo(info);
    OnvifFixture::TestProfile profile;
    profile.token = QStringLiteral("main");
    profile.width = 320;
    profile.height = 240;
    profile.ptz = true;
    profile.streamUri = QStringLiteral("rtsp://127.0.0.1:%1%2").arg(m_server.Port()).arg(path);
    camera.setProfiles({profile});
    return camera;
}

// A failed QVERIFY or QCOMPARE in here returns from this helper only, so a caller has to ask
// QTest::currentTestFailed() before going on.
void tst_RegistrationRoad::AddDevice(const QString& type, const QString& name, quint16 setupPort, quint16 videoPort)
{
    QTest::mouseClick(m_page->Button(QDeviceRegisterGroupDlg::AddDeviceButton), Qt::LeftButton);
    // The dialog deletes itself when it closes; the QPointer lets the last line wait for that
    // without touching a dangling pointer.
    QPointer<QManualRegisterDlg> dialog = m_page->findChild<QManualRegisterDlg*>();
    QVERIFY(dialog && QTest::qWaitForWindowExposed(dialog.data()));
    auto* types = dialog->findChild<UI::QColorComboBox*>(QStringLiteral("deviceType"));
    types->setFocus();
    // Steps down from the entry the form opens with and stops at the last one. A type that is not
    // listed therefore ends the loop and fails the comparison below, instead of looping for ever.
    while (types->currentText() != type && types->currentIndex() < types->count() - 1)
        QTest::keyClick(types, Qt::Key_Down);
    QCOMPARE(types->currentText(), type);
    const QList<QPair<const char*, QString>> fields{{"name", name},
                                                    {"address", QStringLiteral("127.0.0.1")},
                                                    {"setupPort", QString::number(setupPort)},
                                                    {"videoPort", QString::number(videoPort)},
                                                    {"loginId", OnvifTestNetwork::kUser},
                                                    {"password", OnvifTestNetwork::kPassword}};
    for (const auto& [field, text] : fields)
        Type(dialog->findChild<QColorLineEdit*>(QLatin1String(field)), text);
    QTest::mouseClick(ButtonOf(dialog, QStringLiteral("OK")), Qt::LeftButton);
    // If the form refuses the input, the dialog stays open and the wait fails here.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), kTimeoutMs);
}

// Walks the tree breadth first, starting at the invisible root, and gives an invalid index if the
// device is not listed. Callers look the row up afresh each time, because a QModelIndex may not
// outlive a change of the model.
QModelIndex tst_RegistrationRoad::TreeRow(const TySpDeviceInfo& device) const
{
    const QAbstractItemModel* model = Tree()->model();
    QList<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            // Compares the record's address, not its name or GUID. The device passed in must be
            // the very object the tree holds, such as one from Running(); a copy with equal values
            // would not be found.
            if (index.data(UI::TREE_RECORD_ROLE).value<LPDEVICE_INFO>() == device.data())
                return index;
            pending << index;
        }
    }
    return {};
}

// GetRect answers in the surface's coordinates, which are mapped to the screen's here. An empty
// rectangle means there is no such view, and ShowsTestPattern takes that as no picture.
QRect tst_RegistrationRoad::ViewOnScreen(int view) const
{
    QRect rect;
    if (!Live()->GetVistrel()->GetRect(view, rect))
        return {};
    return QRect(Live()->GetVistrel()->GetSurface()->mapToGlobal(rect.topLeft()), rect.size());
}

// True when more than a twentieth of the view is red on the screen itself. A view of 400 by 300
// has 120000 pixels and needs more than 6000 red ones. Reading the screen shows what the operator
// would see, so a window covering the view makes this false.
bool tst_RegistrationRoad::ShowsTestPattern(int view) const
{
    const QRect onScreen = ViewOnScreen(view);
    return onScreen.isValid()
        && ScreenProbe::RedPixels(ScreenProbe::GrabScreen(), onScreen) > onScreen.width() * onScreen.height() / 20;
}

// Returns early on failure like AddDevice, so callers check currentTestFailed() if they have more
// to do.
void tst_RegistrationRoad::DragOnto(const TySpDeviceInfo& device, int view)
{
    // The tree lists the device enabled once it answers.
    QTRY_VERIFY_WITH_TIMEOUT(TreeRow(device).isValid(), kTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(TreeRow(device).flags() & Qt::ItemIsEnabled, kTimeoutMs);
    Tree()->scrollTo(TreeRow(device));
    // Kept in the surface's own coordinates, unlike ViewOnScreen, because the drop is aimed at the
    // surface widget.
    QRect target;
    QVERIFY(Live()->GetVistrel()->GetRect(view, target));
    QVERIFY(CTreeDrag::ToWindow(Tree(), TreeRow(device), Live()->GetVistrel()->GetSurface(), target.center()));
    // Proves only that the view took the camera. Whether it plays is for ShowsTestPattern to tell.
    QTRY_COMPARE_WITH_TIMEOUT(Live()->GetDeviceID(view), device->GetGuid(), kTimeoutMs);
}

// Searches the running program's device list, not the setup page's, so a device added or renamed
// in the window is looked up here after SaveAndClose. Gives the first device of that name, or
// null.
TySpDeviceInfo tst_RegistrationRoad::Running(const QString& name) const
{
    for (const TySpDeviceInfo& device : QGlobalConfig::GetInstance()->GetAllDevice(true)) {
        if (device->GetDeviceName() == name)
            return device;
    }
    return {};
}

// A camera that reports another address of itself and no ports, found at its service
// address on a port of its own, registers there from Device Search with the search's login
// and plays with the registration's own choice of RTSP over HTTP.
void tst_RegistrationRoad::foundCameraOnItsOwnPortRegistersFromDeviceSearchAndPlays()
{
    OnvifFixture::OnvifTestDevice& camera = Camera(QStringLiteral("00:cc:00:00:00:11"), QStringLiteral("ROAD-FOUND"),
                                                   QStringLiteral("/stream1"));
    // Read back and changed in one field, so that the model, MAC and RTSP port set by Camera()
    // stay.
    OnvifFixture::TestDeviceInfo info = camera.deviceInfo();
    // An address from the range reserved for documentation, where no device answers. Registration
    // can succeed only by using the address at which the camera was found.
    info.ipv4 = QStringLiteral("192.0.2.10");
    camera.setDeviceInfo(info);
    // Without this request the camera cannot tell its ports, so the one in its service address has
    // to be used.
    camera.setUnsupported({QStringLiteral("GetNetworkProtocols")});
    m_network.announce(QStringLiteral("urn:uuid:road-found"), QStringLiteral("road-found"), {camera.deviceUrl()});
    QVERIFY(OpenSetup());

    bool registered = false;
    // Both handlers are set up before the search button is clicked, because the click at the end
    // returns only once the dialog has been dealt with. The login question comes up while the
    // search dialog is being driven, so it needs a handler of its own.
    WhenShown<QLoginQuestionDlg>([](QLoginQuestionDlg* question) {
        Type(question->LoginIdEdit(), OnvifTestNetwork::kUser);
        Type(question->PasswordEdit(), OnvifTestNetwork::kPassword);
        QTest::mouseClick(question->OkButton(), Qt::LeftButton);
    });
    WhenShown<QDiscoveryDlg>([&registered](QDiscoveryDlg* dialog) {
        UI::QColorComboBox* kind = dialog->SearchKindBox();
        kind->setFocus();
        // Moves one entry down from the kind of search the dialog opens with.
        QTest::keyClick(kind, Qt::Key_Down);
        QTest::mouseClick(dialog->Button(QDiscoveryDlg::RangeSearchButton), Qt::LeftButton);
        QDeviceTblView* table = dialog->Table();
        // Waits for exactly one row; a second camera in the list would make the wait run out.
        if (QTest::qWaitFor([table] { return table->getRowCount() == 1; }, kTimeoutMs)) {
            // Selects the row for "Add device". visualRect is in viewport coordinates, so the
            // click has to go to the viewport and not to the table.
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualRect(table->model()->index(0, 2)).center());
            QTest::mouseClick(dialog->Button(QDiscoveryDlg::AddDeviceButton), Qt::LeftButton);
            // Stays false if either wait runs out, and the test then fails after the dialog has
            // gone.
            registered = QTest::qWaitFor([table] {
                return table->model()->index(0, kStatusColumn).data().toString() == QLatin1String("Registered");
            }, kTimeoutMs);
            DialogScreenshot::Save(dialog, QStringLiteral("device_search_registered.png"));
        }
        // Outside the condition on purpose: the dialog has to close even when nothing was found,
        // or the click that opened it would not return.
        QTest::mouseClick(dialog->Button(QDiscoveryDlg::CloseButton), Qt::LeftButton);
    });
    QTest::mouseClick(m_page->Button(QDeviceRegisterGroupDlg::SearchButton), Qt::LeftButton);
    QVERIFY(registered);
    // The camera was given no name by hand, so it is looked up under its model, which registration
    // used as the name.
    const TySpDeviceInfo found = DevicesPageDriving::Device(m_page, QStringLiteral("ROAD-FOUND"));
    QVERIFY(found);
    QCOMPARE(found->GetAddress(), QStringLiteral("127.0.0.1"));
    QCOMPARE(found->GetWebServerPort(), unsigned(camera.port()));
    SaveAndClose();

    const TySpDeviceInfo running = Running(QStringLiteral("ROAD-FOUND"));
    QVERIFY(running);
    QCOMPARE(running->GetProtocolType(), 3u);
    DragOnto(running, 0);
    // A failed check inside DragOnto does not end this test, so the wait for a picture would
    // otherwise run its full time for nothing.
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTestPattern(0), kTimeoutMs);
}

// "Add device" with "Onvif Camera", its address, port and login and nothing else, then OK:
// the camera is asked for its streams, plays over the form's default protocol, and its PTZ
// requests from the view's pad reach the device.
void tst_RegistrationRoad::onvifCameraSavedWithoutLoadPlaysWithTheDefaultsAndMoves()
{
    OnvifFixture::OnvifTestDevice& camera = Camera(QStringLiteral("00:cc:00:00:00:12"), QStringLiteral("ROAD-DOOR"),
                                                   QStringLiteral("/stream2"));
    m_door = &camera;
    QVERIFY(OpenSetup());
    // The video port typed here is 554, while the RTSP server listens on a port of its own. The
    // camera can play only if the stream address it names is used instead.
    AddDevice(QStringLiteral("Onvif Camera"), QStringLiteral("Road door"), camera.port(), 554);
    if (QTest::currentTestFailed())
        return;
    const TySpDeviceInfo added = DevicesPageDriving::Device(m_page, QStringLiteral("Road door"));
    QVERIFY(added);
    _DEVICE_STREAM_INFO stream;
    // The stream is already known before saving, though nobody pressed a button to load it: OK
    // alone made the program ask the camera.
    QVERIFY(added->GetStreamInfo(0, stream));
    QCOMPARE(stream.strName, QStringLiteral("rtsp://127.0.0.1:%1/stream2").arg(m_server.Port()));
    QCOMPARE(added->GetProtocolType(), 3u);
    SaveAndClose();

    const TySpDeviceInfo door = Running(QStringLiteral("Road door"));
    QVERIFY(door);
    QVERIFY(door->IsSupportPtz());
    // Once its channel status has been read, the camera that no view shows yet still counts
    // as reachable, so that it can be dragged.
    QSharedPointer<_DEVSTATUS> status;
    // The resolution comes from the profile set in Camera(), so its arrival shows that the status
    // has been read. GetDeviceStatus is asked first because status is still null until it
    // succeeds.
    QTRY_VERIFY_WITH_TIMEOUT(QDeviceEventManager::GetInstance()->GetDeviceStatus(door->GetGuid(), status)
                                 && status->GetResolutionStr() == QLatin1String("320x240"),
                             kTimeoutMs);
    QVERIFY(status->IsConnected());
    DragOnto(door, 1);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTestPattern(1), kTimeoutMs);

    // The pad: "PTZ Control" from the view's menu, then a drag to the right in the view.
    CVistrelSurface* surface = Live()->GetVistrel()->GetSurface();
    QRect rect;
    QVERIFY(Live()->GetVistrel()->GetRect(1, rect));
    // The PTZ command acts on the selected view, so view 1 has to be selected before the menu is
    // opened.
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, rect.center());
    QTRY_COMPARE(Live()->GetVistrel()->GetSelect(), 1);
    // Made by hand and given straight to the slot, which returns with the menu filled, so its
    // actions can be read next.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(rect.center()), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    Live()->slotContextMenu(&right);
    QAction* control = nullptr;
    for (QAction* action : Live()->GetMainMenu()->actions()) {
        if (action->text() == QLatin1String("PTZ Control"))
            control = action;
    }
    QVERIFY(control);
    // Triggering an action from code does not close an open menu, so it is put away first.
    Live()->GetMainMenu()->hide();
    control->trigger();
    // The zoom button has an area only while the pad is on, which makes it the sign that the pad
    // is ready for the drag.
    QTRY_VERIFY(!Live()->GetVistrel()->GetButtonRect(1, DISP_BTN_PTZ_ZOOM_IN).isEmpty());
    // Drops what the camera was asked so far, so that the move and the stop found below come from
    // this drag.
    camera.clearRequests();
    // Starts a little off the centre, 10 to the left and 5 below, and then moves only sideways. In
    // a view 300 wide the pointer goes from 10 left of the centre to 90 right of it at the same
    // height, so the pan must be positive and the tilt exactly 0, in spite of the 5.
    const QPoint press = rect.center() + QPoint(-10, 5);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(surface, press + QPoint(rect.width() / 3, 0));
    // Waits with the button still held, since the move has to be sent during the drag and not on
    // release.
    QTRY_VERIFY_WITH_TIMEOUT(!camera.requests(QStringLiteral("ContinuousMove")).isEmpty(), kTimeoutMs);
    const OnvifFixture::OnvifTestRequest move = camera.requests(QStringLiteral("ContinuousMove")).first();
    QVERIFY(move.value(QStringLiteral("Velocity/PanTilt@x")).toDouble() > 0);
    QCOMPARE(move.value(QStringLiteral("Velocity/PanTilt@y")).toDouble(), 0.0);
    // Letting go must send Stop, or the camera would go on turning.
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, press + QPoint(rect.width() / 3, 0));
    QTRY_VERIFY_WITH_TIMEOUT(!camera.requests(QStringLiteral("Stop")).isEmpty(), kTimeoutMs);
}

// "Device Modify" on the playing camera, a new name, OK, then Save and Close: the merge
// releases the camera's view and replaces its session; shown again, it plays its own stream
// without a restart.
void tst_RegistrationRoad::modifiedCameraKeepsPlaying()
{
    // Needs the camera from the test before; run alone, this test fails here.
    QVERIFY(m_door);
    QVERIFY(Running(QStringLiteral("Road door")));
    QVERIFY(OpenSetup());
    const TySpDeviceInfo door = DevicesPageDriving::Device(m_page, QStringLiteral("Road door"));
    QVERIFY(door);
    QSetupDeviceTreeView* devices = m_page->DeviceTree();
    const QModelIndex row = DevicesPageDriving::Row(m_page, door);
    // A row scrolled out of sight has its rectangle outside the viewport, and the click would miss
    // it.
    devices->scrollTo(row);
    QTest::mouseClick(devices->viewport(), Qt::LeftButton, {}, devices->visualRect(row).center());
    QTest::mouseClick(m_page->Button(QDeviceRegisterGroupDlg::ModifyDeviceButton), Qt::LeftButton);
    QPointer<QManualRegisterDlg> dialog = m_page->findChild<QManualRegisterDlg*>();
    QVERIFY(dialog && QTest::qWaitForWindowExposed(dialog.data()));
    // The camera has a single profile, so the form must offer one stream: neither an empty list
    // nor a double entry.
    QCOMPARE(dialog->findChild<UI::QColorComboBox*>(QStringLiteral("highStream"))->count(), 1);
    Type(dialog->findChild<QColorLineEdit*>(QStringLiteral("name")), QStringLiteral("Front door"));
    QTest::mouseClick(ButtonOf(dialog, QStringLiteral("OK")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), kTimeoutMs);
    SaveAndClose();

    const TySpDeviceInfo modified = Running(QStringLiteral("Front door"));
    QVERIFY(modified);
    _DEVICE_STREAM_INFO stream;
    QVERIFY(modified->GetStreamInfo(0, stream));
    // Only the name was changed, so the stream's address must come through the merge as it was.
    QCOMPARE(stream.strName, QStringLiteral("rtsp://127.0.0.1:%1/stream2").arg(m_server.Port()));
    // Has to be checked before the next drag. If the view still held the camera, DragOnto's wait
    // for its GUID could be met by the old session, and a drop that did nothing would go
    // unnoticed.
    QVERIFY(Live()->GetDeviceID(1).isEmpty());
    // The camera left alone plays on.
    if (Running(QStringLiteral("ROAD-FOUND"))) {
        // Checked only if the first test registered that camera, so a failure there is not
        // reported a second time here.
        QVERIFY(!Live()->GetDeviceID(0).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(ShowsTestPattern(0), kTimeoutMs);
    }
    DragOnto(modified, 1);
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTestPattern(1), kTimeoutMs);
    QVERIFY(ScreenProbe::GrabScreen().save(ScreenProbe::ScreenshotPath(QStringLiteral("modified_camera_playing.png"))));
}

// "IP Camera" with the RTSP server's port as its video port and no web server: the camera
// takes its state from its stream server, plays the default stream path, and its view
// refuses the PTZ pad.
void tst_RegistrationRoad::cameraWithoutOnvifPlaysFromItsStreamServer()
{
    QVERIFY(OpenSetup());
    // The setup port is one where nothing listens, so every sign of life has to come from the
    // stream server on the video port.
    AddDevice(QStringLiteral("IP Camera"), QStringLiteral("Road gate"), LoopbackHttpServer::UnusedPort(),
              m_server.Port());
    SaveAndClose();
    const TySpDeviceInfo gate = Running(QStringLiteral("Road gate"));
    QVERIFY(gate);
    DragOnto(gate, 2);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTestPattern(2), kTimeoutMs);

    // Selected directly, since the PTZ command takes its view from the selection.
    Live()->GetVistrel()->SetSelect(2);
    // Has to exist before the command runs, so that it is there to answer and record the message
    // box the command opens.
    CBoxAnswerer boxes;
    Live()->slotActPTZControl();
    QCOMPARE(boxes.Seen(), QStringList{QStringLiteral("This camera has no PTZ.")});
    // The same sign that shows the pad is on for the ONVIF camera; here it has to stay empty after
    // the refusal.
    QVERIFY(Live()->GetVistrel()->GetButtonRect(2, DISP_BTN_PTZ_ZOOM_IN).isEmpty());
}

QTEST_MAIN(tst_RegistrationRoad)
#include "tst_RegistrationRoad.moc"
