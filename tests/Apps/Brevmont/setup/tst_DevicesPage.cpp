// The Devices tab of the setup window in the started program, logged in as the built-in
// account, over its real SQLite configuration: a recorder of 8 channels, cameras with two
// streams, two groups (one nested) and an e-map placement of a channel. Registration from
// both dialogs against peers on 127.0.0.1, the login check, removal, the groups through
// the add-group dialog, the save counts and what closing the window leaves in the database.
#include "Brevmont.h"
#include "CConnectionWarningGuard.h"
#include "CDeviceTyping.h"
#include "CEngineFixture.h"
#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "CKitTestEnvironment.h"
#include "CLoggedInProgram.h"
#include "CProgramRig.h"
#include "DevicesPageDriving.h"
#include "DialogScreenshot.h"
#include "LoopbackDeviceWeb.h"
#include "LoopbackHttpServer.h"
#include "MainPanel.h"
#include "OnvifTestDevice.h"
#include "PsButton.h"
#include "QAddGroupDlg.h"
#include "QCmnSetupTblView.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QColorMessageBox.h"
#include "QDeviceDlg.h"
#include "QDeviceRegisterGroupDlg.h"
#include "QDeviceTblView.h"
#include "QDiscoveryDlg.h"
#include "QGlobalConfig.h"
#include "QGroupTreeView.h"
#include "QLoaddingDlg.h"
#include "QManualRegisterDlg.h"
#include "QSetupDeviceTreeListModel.h"
#include "QSetupDeviceTreeView.h"
#include "QSetupTab.h"
#include "QTextColorButton.h"
#include "QuickViewDisplyaWidget.h"
#include "QuickViewDlg.h"
#include "RtspTestServer.h"
#include "ScreenProbe.h"
#include "SetupBoxes.h"
#include "SetupGrab.h"
#include "SetupMenus.h"
#include "SetupRoles.h"
#include "SetupTestRecords.h"
#include "SqlFile.h"
#include "StatusTabRows.h"
#include "SvSetupContainer.h"
#include "SvSetupDlg.h"
#include "WhenShown.h"

#include <Scoutra/QDeviceInfo.h>
#include <Scoutra/Scoutra.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QUuid>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>
#include <thread>

using DevicesPageDriving::ClickRow;
using DevicesPageDriving::FindRow;

namespace {

// Used for the waits on the manual registration and on the login check. The quick view at the end
// uses a longer limit of its own.
constexpr int kTimeoutMs = 10000;
// The stored recorder gets this many channels, and the page tests expect the same number of rows
// below it, so one value serves both.
constexpr int kChannels = 8;

// Reads one column of the direct children of parent and does not descend. With the default,
// invalid parent it lists the top level, so a nested group such as Stairs appears only when the
// index of Lobby is passed.
QStringList TopTexts(const QAbstractItemModel* model, int column, const QModelIndex& parent = {})
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(parent); ++row)
        texts << model->index(row, column, parent).data().toString();
    return texts;
}

// Looks through every column of the top-level rows and needs the whole cell text to match, not a
// part of it.
bool HasText(const QAbstractItemModel* model, const QString& text)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            if (model->index(row, column).data().toString() == text)
                return true;
        }
    }
    return false;
}

// Runs act while answering every message box; the texts of the boxes seen.
QStringList Answering(const QString& answer, const std::function<void()>& act)
{
    // Must exist before act runs, because a modal box holds act up until something answers it. It
    // stays in place until the function returns.
    CBoxAnswerer answerer(answer);
    act();
    // Lets pending events run for a moment before the list is read, so a box that comes up just
    // after act is still seen.
    QTest::qWait(50);
    return answerer.Seen();
}

// Builds an unregistered recorder on the loopback address. Its web port is one nobody listens on,
// so no titles can be fetched and the channels keep names such as "Cam 01". A test that wants
// titles replaces the port before registering.
TySpDeviceInfo NewRecorder(const QString& name, int channels)
{
    TySpDeviceInfo recorder(new DEVICE_INFO);
    recorder->SetDeviceType(JV_DEVICE_TYPE_NVR);
    recorder->SetModelName(name);
    recorder->SetDeviceName(name);
    recorder->SetAddress(QStringLiteral("127.0.0.1"));
    recorder->SetWebServerPort(LoopbackHttpServer::UnusedPort());
    // The count is set before AddChildDevice, which is handed nothing but the recorder and so has
    // to find the number of channels there.
    recorder->SetDeviceMaxChannel(channels);
    CDeviceTyping::AddChildDevice(recorder);
    return recorder;
}

// A text snapshot of devices, groups and placements for comparing the database before and after an
// action. Each query is ordered, so equal contents give equal strings. Only the selected columns
// are covered: a changed address, for example, would not show.
QString DumpTables(const QString& path)
{
    SqlFile db(path);
    QStringList rows;
    rows << db.Column(QStringLiteral("SELECT device_index || '|' || parent_device_index || '|' || device_name "
                                     "FROM tbl_devices ORDER BY device_index"));
    rows << db.Column(QStringLiteral("SELECT device_group_index || '|' || parent_device_group_index || '|' || "
                                     "device_group_name || '|' || device_list FROM tbl_device_groups "
                                     "ORDER BY device_group_index"));
    rows << db.Column(QStringLiteral("SELECT map_dev_guid FROM tbl_map_device ORDER BY map_dev_guid"));
    return rows.join(QLatin1Char('\n'));
}

// Where the table's row changes with its check state: its drawn box.
QRect BoxOf(QAbstractItemView* table, const QModelIndex& index)
{
    // Finds the check box by drawing the row unchecked and then checked and taking the area that
    // differs. No position is written down here, so a change of the column layout does not break
    // the clicks.
    QAbstractItemModel* model = table->model();
    // The two writes below change the real check state, so it is remembered here and put back
    // before the caller clicks. Otherwise the click would toggle from the wrong state.
    const QVariant before = index.data(SETUP_ROLE_CHECK);
    auto grab = [table] {
        // repaint draws at once instead of waiting for the event loop, so the grab shows the state
        // that was just written.
        table->viewport()->repaint();
        return table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    model->setData(index, SETUP_UNCHECKED, SETUP_ROLE_CHECK);
    const QImage off = grab();
    model->setData(index, SETUP_CHECKED, SETUP_ROLE_CHECK);
    const QImage on = grab();
    model->setData(index, before, SETUP_ROLE_CHECK);
    const QRect cell = table->visualRect(index);
    // The comparison covers the full width of the viewport but only the height of this row. The
    // box may therefore sit in another column than the index, while changes in other rows do not
    // count.
    return SetupGrab::Changed(off, on, QRect(0, cell.top(), table->viewport()->width(), cell.height()));
}

// Whether the first view of the display shows the test clip's red bar.
bool ShowsTestPattern(SELVANTAV2::LivePanel* panel)
{
    // GetRect fills the rectangle of view 0 and its failure counts as not showing yet, which lets
    // the caller poll this function.
    QRect rect;
    if (!panel->GetVistrel()->GetRect(0, rect))
        return false;
    // The pixels are taken from a grab of the screen, so the view's rectangle is moved from
    // surface to global coordinates first.
    const QRect onScreen(panel->GetVistrel()->GetSurface()->mapToGlobal(rect.topLeft()), rect.size());
    // More than one pixel in twenty has to be red. For a view of 320 by 240, which is 76800
    // pixels, that means more than 3840. An empty rectangle is refused first, because its limit
    // would be zero.
    return onScreen.isValid()
        && ScreenProbe::RedPixels(ScreenProbe::GrabScreen(), onScreen) > rect.width() * rect.height() / 20;
}

} // namespace

// One started program and one database serve all tests, and Qt Test runs the slots in the order
// they are declared. The order matters near the end: closeWithYesStoresDevicesAndGroups leaves the
// recorder Vault and the group Cellar behind, and the tests after it use them. Each test gets a
// fresh setup window from init, and cleanup closes it with "No", so only tests that store
// something on purpose affect the later ones.
class tst_DevicesPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pageShowsTheConfiguration();
    void registrationTakesTemporaryIndexes();
    void foundDeviceWithoutMacIsKnownByAddress_data();
    void foundDeviceWithoutMacIsKnownByAddress();
    void addAndModifyTakeOnePick();
    void channelTitles_data();
    void channelTitles();
    void checkDeviceSetsTheStatus_data();
    void checkDeviceSetsTheStatus();
    void closingTheProgressBoxStopsTheCheck();
    void deleteAsksAndKeepsToTheGroup();
    void groupsThroughTheDialog();
    void channelWarning_data();
    void channelWarning();
    void saveCountsRealChanges();
    void closeWithYesStoresDevicesAndGroups();
    void closeWithNoChangesNoTable();
    void closeWithYesDeletesGroups();
    void quickViewOnCamerasOnly();

private:
    // The panel's GetSetupConfig is the copy the setup window edits. QGlobalConfig::GetInstance is
    // the configuration of the running program, so the tests can tell a change in the copy from a
    // stored one.
    SELVANTAV2::MainPanel* Panel() const { return m_program.Window()->GetMainPanel(0); }
    // The tests open this file themselves, so what they read there does not depend on what the
    // program holds in memory.
    QString DatabasePath() const { return m_rig.WorkFolder() + QStringLiteral("/configDatabase.db3"); }
    void Open();
    void Close(const QString& answer);
    QModelIndex GroupRow(const QString& name) const;
    void SelectGroup(const QString& name);
    // The shown row of the device in the list on screen.
    QModelIndex DeviceRow(const TySpDeviceInfo& device) const;
    TySpDeviceInfo CopyDevice(const QString& name) const;
    QStringList ShownNames() const;
    QAddGroupDlg* RunGroupDialog(QDeviceRegisterGroupDlg::MenuButton button, const std::function<void(QAddGroupDlg*)>& fill);
    void Tick(QAddGroupDlg* dialog, const TySpDeviceInfo& device, bool on);

    CProgramRig m_rig;
    CLoggedInProgram m_program;
    // Becomes null when the window is destroyed, which is how cleanup knows whether there is still
    // something to close.
    QPointer<SvSetupDlg> m_window;
    // Valid only between Open and Close. Every Open gives another page, so a page, tree or model
    // index fetched before must not be used after it.
    QDeviceRegisterGroupDlg* m_page = nullptr;
    // The id of the e-map placement made in initTestCase. Later tests look it up in the copy and
    // in the database.
    QString m_placement;
};

// Fills the configuration through the running program's own hub, so every record is stored before
// the first setup window opens. The order follows the references: devices before the groups that
// list them, Lobby before Stairs, and map, item group and placement in that order.
void tst_DevicesPage::initTestCase()
{
    QVERIFY(m_program.Start(m_rig));
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    for (const char* name : {"Door", "Yard"}) {
        TySpDeviceInfo camera = StatusTabRows::NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QLatin1String(name), 1);
        camera->SetModelName(QStringLiteral("CAM-%1").arg(QLatin1String(name)));
        // The two streams become the two rows that the page shows below each camera: 1920x1080
        // first, then 640x360.
        for (int stream = 0; stream < 2; ++stream) {
            _DEVICE_STREAM_INFO info;
            info.nCodecID = 3;
            info.strResolution = stream ? QStringLiteral("640x360") : QStringLiteral("1920x1080");
            camera->AddStreamInfo(info, true);
        }
        // The streams are also written into the record as XML before it is stored, because the
        // setup copy reads them back from the database.
        camera->SetStreamUrlXml(DEVICE_INFO::StreamDataToXml(*camera));
        QVERIFY(StatusTabRows::Store(camera));
    }
    const TySpDeviceInfo recorder = StatusTabRows::StoreRecorder(QStringLiteral("NVR"), kChannels, 1);
    QVERIFY(recorder);
    TySpDeviceInfo door;
    // Door is looked up again in the hub, since the group below needs the device index under which
    // it is known there.
    for (const TySpDeviceInfo& device : hub->GetAllDevice(true)) {
        if (device->GetDeviceName() == QLatin1String("Door"))
            door = device;
    }
    QVERIFY(door);

    TySpDeviceGroupInfo lobby(new _DEVICE_GROUP_INFO);
    lobby->device_group_name = QStringLiteral("Lobby");
    // The member list is text made of device indexes, so for a single device it is just that
    // number.
    lobby->device_list = QString::number(door->GetDeviceIndex());
    QVERIFY(hub->CreateDeviceGroup(lobby, true));
    TySpDeviceGroupInfo stairs(new _DEVICE_GROUP_INFO);
    stairs->device_group_name = QStringLiteral("Stairs");
    // Lobby's index is read only after CreateDeviceGroup has succeeded for it. Creating Stairs
    // first would leave it without a usable parent.
    stairs->parent_device_group_index = lobby->device_group_index;
    stairs->device_list = QString::number(recorder->GetDeviceIndex());
    QVERIFY(hub->CreateDeviceGroup(stairs, true));

    TySpMap map(new stMap());
    map->map_guid = map->reg_name = QStringLiteral("floor");
    QVERIFY(hub->CreateMap(QStringLiteral("root"), map, true));
    TySpMapDeviceGroup items(new stMapDeviceGroup());
    items->group_guid = QStringLiteral("floor-items");
    items->map_guid = map->map_guid;
    QVERIFY(hub->CreateMapDeviceGroup(map->map_guid, items, true));
    TySpMapDevice placed(new stMapdevice());
    placed->map_dev_guid = m_placement = QStringLiteral("channel-3");
    placed->map_guid = map->map_guid;
    // Position 2 counted from zero is the third channel, hence the id "channel-3". The placement
    // points to the channel by its unique key and not to the recorder, so deleting the recorder
    // has to find it through the channels.
    placed->dev_guid = recorder->GetChildDevices().at(2)->GetUniqueKey();
    QVERIFY(hub->CreateMapDevice(items->group_guid, placed, true));
}

void tst_DevicesPage::cleanupTestCase()
{
    m_program.Stop();
}

// Runs before every test function and every data row. A failed check inside Open returns from Open
// only, but Qt Test has recorded the failure by then and does not run the test function.
void tst_DevicesPage::init()
{
    Open();
}

void tst_DevicesPage::cleanup()
{
    // A test may have closed the window itself without opening another. Answering "No" drops what
    // the test left unsaved, so the next one starts from the stored configuration.
    if (m_window)
        Close(QStringLiteral("No"));
    // Checked after the window has gone, so that warnings raised while it closes are included.
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// Fills m_window and m_page together. Nothing else in the class assigns m_window, so every test
// gets its window through here.
void tst_DevicesPage::Open()
{
    m_page = DevicesPageDriving::Open(Panel(), m_window);
    QVERIFY(m_page);
}

// The answer goes to the question about saving that the window asks on closing: "Yes" stores the
// copy, "No" discards it. The page pointer is cleared because the page goes with its window.
void tst_DevicesPage::Close(const QString& answer)
{
    QVERIFY(DevicesPageDriving::Close(Panel(), m_window, answer));
    m_page = nullptr;
}

// Finds nested groups too, such as Stairs below Lobby. An unknown name gives an invalid index,
// which SelectGroup checks before it clicks.
QModelIndex tst_DevicesPage::GroupRow(const QString& name) const
{
    return FindRow(m_page->GroupTree()->model(), name);
}

// Clicks the row as an operator would and then checks that the tree really made it current. From
// then on the device list on screen, and so ShownNames and DeviceRow, belong to this group.
void tst_DevicesPage::SelectGroup(const QString& name)
{
    const QModelIndex row = GroupRow(name);
    QVERIFY2(row.isValid(), qPrintable(name));
    ClickRow(m_page->GroupTree(), row);
    QCOMPARE(m_page->GroupTree()->getSelectIndexInfo()->device_group_name, name);
}

QModelIndex tst_DevicesPage::DeviceRow(const TySpDeviceInfo& device) const
{
    return DevicesPageDriving::Row(m_page, device);
}

// Returns the page's own device object and not a duplicate. Tests that set an address or a login
// on it change what the page works with, without going through a dialog.
TySpDeviceInfo tst_DevicesPage::CopyDevice(const QString& name) const
{
    return DevicesPageDriving::Device(m_page, name);
}

// The names (column 1) of the top-level rows of the list on screen.
QStringList tst_DevicesPage::ShownNames() const
{
    return TopTexts(m_page->DeviceTree()->model(), 1);
}

void tst_DevicesPage::pageShowsTheConfiguration()
{
    QGroupTreeView* groups = m_page->GroupTree();
    QSetupDeviceTreeView* devices = m_page->DeviceTree();
    QCOMPARE(groups->getSelectIndexInfo()->device_group_name, QStringLiteral("All Group"));
    // "All Group" is built in, so neither Modify nor Delete is offered while it is selected. Both
    // become available further down, once Stairs is picked.
    QVERIFY(!m_page->Button(QDeviceRegisterGroupDlg::ModifyGroupButton)->isEnabled());
    QVERIFY(!m_page->Button(QDeviceRegisterGroupDlg::DeleteGroupButton)->isEnabled());
    QCOMPARE(TopTexts(groups->model(), 0), (QStringList{"All Group", "Lobby"}));
    QCOMPARE(TopTexts(groups->model(), 0, GroupRow(QStringLiteral("Lobby"))), QStringList{"Stairs"});

    QCOMPARE(ShownNames(), (QStringList{"Door", "Yard", "NVR"}));
    const QModelIndex recorder = DeviceRow(CopyDevice(QStringLiteral("NVR")));
    const QModelIndex door = DeviceRow(CopyDevice(QStringLiteral("Door")));
    // The rows below a recorder are its channels and those below a camera are its streams, so the
    // same tree gives 8 and 2 here.
    QCOMPARE(devices->model()->rowCount(recorder), kChannels);
    QCOMPARE(devices->model()->rowCount(door), 2);
    devices->expand(recorder);
    devices->expand(door);

    // Three group buttons and the search field at the left, the four device buttons ending at the right.
    auto x = [this](QDeviceRegisterGroupDlg::MenuButton b) { return m_page->Button(b)->geometry().x(); };
    QVERIFY(x(QDeviceRegisterGroupDlg::AddGroupButton) < x(QDeviceRegisterGroupDlg::ModifyGroupButton));
    QVERIFY(x(QDeviceRegisterGroupDlg::DeleteGroupButton) < m_page->SearchEdit()->geometry().x());
    QVERIFY(m_page->SearchEdit()->geometry().right() < x(QDeviceRegisterGroupDlg::SearchButton));
    // QRect::right is x plus width minus 1, so a button flush with the page's edge ends at width
    // minus 1.
    QCOMPARE(m_page->Button(QDeviceRegisterGroupDlg::DeleteButton)->geometry().right(), m_page->width() - 1);
    QCOMPARE(m_page->Button(QDeviceRegisterGroupDlg::SearchButton)->size(), QSize(118, 34));
    QCOMPARE(groups->width(), 304);
    // The tree's right() is its last pixel, the 1 steps past it and the 8 is the gap. A tree of
    // 304 pixels starting at x 0 ends at 303, and the list then begins at 312.
    QCOMPARE(devices->geometry().left(), groups->geometry().right() + 1 + 8);
    QVERIFY(DialogScreenshot::Save(m_window, QStringLiteral("setup_devices_page.png")));

    // Typing alone filters the list, without a click on the button, and emptying the field brings
    // all three devices back.
    QTest::keyClicks(m_page->SearchEdit(), QStringLiteral("Yard"));
    QCOMPARE(ShownNames(), QStringList{"Yard"});
    m_page->SearchEdit()->clear();
    QCOMPARE(ShownNames().size(), 3);

    SelectGroup(QStringLiteral("Stairs"));
    QVERIFY(m_page->Button(QDeviceRegisterGroupDlg::ModifyGroupButton)->isEnabled());
    QCOMPARE(ShownNames(), QStringList{"NVR"});
    QCOMPARE(devices->model()->rowCount(DeviceRow(CopyDevice(QStringLiteral("NVR")))), kChannels);
}

// The last row has the MAC and the address disagree: the address is registered but the MAC is not,
// and the MAC wins. The address is consulted only when the MAC is empty.
void tst_DevicesPage::foundDeviceWithoutMacIsKnownByAddress_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<bool>("atRegisteredAddress");
    QTest::addColumn<QString>("mark");
    QTest::newRow("no MAC, a registered address") << QString() << true << "Registered";
    QTest::newRow("no MAC, another address") << QString() << false << "Not Registered";
    QTest::newRow("an unknown MAC decides") << "00:1C:27:00:00:42" << true << "Not Registered";
}

// The search dialog opened from the page marks a found device without a MAC by the
// addresses of the page's devices.
void tst_DevicesPage::foundDeviceWithoutMacIsKnownByAddress()
{
    QFETCH(QString, mac);
    QFETCH(bool, atRegisteredAddress);
    QFETCH(QString, mark);
    // One of the page's devices at a known address.
    const QList<TySpDeviceInfo> devices = Panel()->GetSetupConfig()->GetAllDevice(true);
    QVERIFY(!devices.isEmpty());
    // The list holds shared pointers, so this changes the device inside the setup copy itself. The
    // next check confirms that the page reports the new address, since the marks depend on it.
    devices.first()->SetAddress(QStringLiteral("127.0.0.5"));
    QVERIFY(m_page->GetRegisterIPList(QString()).contains(QStringLiteral("127.0.0.5")));
    const QString address = atRegisteredAddress ? QStringLiteral("127.0.0.5") : QStringLiteral("127.0.0.77");
    QString shown;
    // Has to be set up before the click. The click returns only when the dialog has closed, so
    // everything done with the open dialog happens in this function and the result is compared
    // afterwards.
    WhenShown<QDiscoveryDlg>([&](QDiscoveryDlg* dialog) {
        _DEVICE_INFO_T found = SetupTestRecords::Record({mac, address, QStringLiteral("NoMac")});
        found.bOnvif = 0; // an answer of the dialog's own search, MAC field empty
        m_page->onDiscovery(&found);
        QAbstractItemModel* rows = dialog->Table()->model();
        // The found device arrives through the event loop and not during the call, so the row has
        // to be waited for.
        if (QTest::qWaitFor([rows] { return rows->rowCount() > 0; })) {
            for (int column = 0; column < rows->columnCount(); ++column) {
                const QString text = rows->index(0, column).data().toString();
                // Both marks end in "Registered", so this finds the mark in whichever column it
                // stands and keeps its full text.
                if (text.endsWith(QLatin1String("Registered")))
                    shown = text;
            }
        }
        // The dialog is closed even when no row came. The mark then stays empty and the comparison
        // fails, instead of the click never returning.
        dialog->close();
    });
    QTest::mouseClick(m_page->Button(QDeviceRegisterGroupDlg::SearchButton), Qt::LeftButton);
    QCOMPARE(shown, mark);
}

// Devices that are not saved yet take indexes counting down from the container's counter, one for
// each device and one for each channel. From a start of B the camera gets B-1, the recorder Store
// B-2, its four channels B-3 to B-6, Hall B-7, and after a new window Next gets B-8 and its
// channel B-9.
void tst_DevicesPage::registrationTakesTemporaryIndexes()
{
    OnvifFixture::OnvifTestDevice onvif;
    onvif.setCredentials(QStringLiteral("admin"), QStringLiteral("secret"));
    QVERIFY(onvif.start());
    // Offers two titles for a recorder of four channels, so the last two have to fall back to
    // their numbered names. Any other path gets a 404.
    LoopbackHttpServer titles([](const LoopbackHttpServer::Request& request) {
        return request.Line().contains("/cgi-bin/av_camera_name.cgi")
            ? LoopbackHttpServer::Reply(200, "Front\nBack\n")
            : LoopbackHttpServer::Reply(404, QByteArray());
    });
    const quint16 port = titles.Start();
    QVERIFY(port);
    // All expectations are relative to this value, because the counter belongs to the run of the
    // program and not to the window.
    const qint64 base = SvSetupContainer::Get()->m_nTempDeviceIndex;

    // A camera handed over by the search dialog, as the ONVIF worker describes it.
    _CONNECTION_INFO_T connection;
    connection.strAddress = QStringLiteral("127.0.0.1");
    connection.nPort = onvif.port();
    connection.strLoginID = QStringLiteral("admin");
    connection.strPassword = QStringLiteral("secret");
    _RT_DEVICEINFO result;
    // The caller owns the returned description. The unique_ptr frees it after the conversion,
    // which gets only the plain pointer.
    std::unique_ptr<QDeviceInfo> description(m_page->Discovery()->GetDeviceInfo(&connection, 1, 3000, result));
    QVERIFY(description);
    CDeviceTyping typing;
    const TySpDeviceInfo camera = typing.ConvertDeviceInfo(description.get());
    QVERIFY(camera);
    // A found device reported on a library thread reaches the open dialog queued, as a copy.
    int rowsAtOnce = -1;
    bool shownLater = false;
    WhenShown<QDiscoveryDlg>([&](QDiscoveryDlg* dialog) {
        _DEVICE_INFO_T found = SetupTestRecords::Record(
            {QStringLiteral("00:1C:27:00:00:09"), QStringLiteral("127.0.0.9"), QStringLiteral("Porch")});
        // The report comes from another thread while this one waits in join and runs no events. A
        // queued delivery therefore cannot have added a row yet, and the count taken below must be
        // 0.
        std::thread library([this, &found] { m_page->onDiscovery(&found); });
        library.join();
        // Wipes the record after the call has returned. The address can still turn up in the table
        // only if the page took a copy of it.
        std::memset(&found, 0, sizeof(found));
        rowsAtOnce = dialog->Table()->model()->rowCount();
        shownLater = QTest::qWaitFor([dialog] { return HasText(dialog->Table()->model(), QStringLiteral("127.0.0.9")); });
        // Emits the dialog's own signal in place of an operator picking a row. It carries the
        // camera that was described above, not the Porch record.
        emit dialog->signalDeviceRegister(camera, 0);
        dialog->close();
    });
    QTest::mouseClick(m_page->Button(QDeviceRegisterGroupDlg::SearchButton), Qt::LeftButton);
    QCOMPARE(rowsAtOnce, 0);
    QVERIFY(shownLater);
    QCOMPARE(camera->GetDeviceIndex(), base - 1);
    QVERIFY(camera->IsTempDevice());
    QCOMPARE(camera->GetDeviceName(), camera->GetModelName());

    // A recorder of 4 channels entered by address; its titles come from its web server.
    QTest::mouseClick(m_page->Button(QDeviceRegisterGroupDlg::AddDeviceButton), Qt::LeftButton);
    QManualRegisterDlg* manual = m_page->findChild<QManualRegisterDlg*>();
    QVERIFY(manual && manual->isVisible());
    auto* type = manual->findChild<UI::QColorComboBox*>(QStringLiteral("deviceType"));
    type->setCurrentIndex(type->findText(QStringLiteral("Recorder")));
    // setCurrentIndex does not emit activated, which a combo box sends only for a choice by the
    // user, so it is sent by hand to let the dialog react to the type.
    emit type->activated(type->currentIndex());
    auto* channels = manual->findChild<UI::QColorComboBox*>(QStringLiteral("channel"));
    channels->setCurrentIndex(channels->findText(QStringLiteral("4")));
    for (const auto& [field, text] : {std::make_pair("name", QStringLiteral("Store")),
                                      std::make_pair("address", QStringLiteral("127.0.0.1")),
                                      std::make_pair("setupPort", QString::number(port))}) {
        QColorLineEdit* edit = manual->findChild<QColorLineEdit*>(QLatin1String(field));
        // The field may come with a text of its own, and typed keys would be added to it.
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // Tells whether the dialog accepted the entries: it then closes and deletes itself. If it
    // refuses, it stays open and the wait below runs out.
    QPointer<QManualRegisterDlg> guard(manual);
    for (auto* button : manual->findChildren<UI::QTextColorButton*>()) {
        if (button->text() == QLatin1String("OK"))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), kTimeoutMs);
    const TySpDeviceInfo store = CopyDevice(QStringLiteral("Store"));
    QVERIFY(store);
    // Looking up by GUID gives the very object the page shows, so page and copy share it.
    QCOMPARE(Panel()->GetSetupConfig()->GetDevice(store->GetGuid()), store);
    QCOMPARE(store->GetDeviceIndex(), base - 2);
    QStringList names;
    QList<qint64> indexes;
    for (const TySpDeviceInfo& channel : store->GetChildDevices()) {
        names << channel->GetDeviceName();
        indexes << channel->GetDeviceIndex();
        QCOMPARE(channel->GetParentDeviceIndex(), base - 2);
        QCOMPARE(channel->GetParentGuid(), store->GetGuid());
        QVERIFY(channel->IsTempDevice());
    }
    QCOMPARE(names, (QStringList{"Front", "Back", "Cam 03", "Cam 04"}));
    // The channels continue the count directly after their recorder, in channel order.
    QCOMPARE(indexes, (QList<qint64>{base - 3, base - 4, base - 5, base - 6}));
    QCOMPARE(m_page->DeviceTree()->model()->rowCount(DeviceRow(store)), 4);
    // Registered, not yet saved: the copy does not list them.
    QVERIFY(!Panel()->GetSetupConfig()->GetAllDevice(true).contains(store));

    // With a group selected the device lands in that group's list as well.
    SelectGroup(QStringLiteral("Lobby"));
    const TySpDeviceInfo hall = NewRecorder(QStringLiteral("Hall"), 0);
    // Hands the recorder to the page directly, without a dialog. It has no channels, so it uses up
    // just one index.
    m_page->slotDeviceMenualRegister(hall, 0);
    QCOMPARE(hall->GetDeviceIndex(), base - 7);
    QCOMPARE(ShownNames(), (QStringList{"Door", "Hall"}));
    // A recorder that reports no channel has no rows below it.
    QCOMPARE(m_page->DeviceTree()->model()->rowCount(DeviceRow(hall)), 0);

    // A later setup window of the same run goes on counting.
    Close(QStringLiteral("No"));
    Open();
    const TySpDeviceInfo next = NewRecorder(QStringLiteral("Next"), 1);
    m_page->slotDeviceMenualRegister(next, 0);
    // Answering "No" discarded the earlier devices but did not give their numbers back, so the
    // count goes on from Hall at B-7.
    QCOMPARE(next->GetDeviceIndex(), base - 8);
    QCOMPARE(next->GetChildDevices().first()->GetDeviceIndex(), base - 9);
}

void tst_DevicesPage::addAndModifyTakeOnePick()
{
    QSetupDeviceTreeView* devices = m_page->DeviceTree();
    const TySpDeviceInfo door = CopyDevice(QStringLiteral("Door"));
    ClickRow(devices, DeviceRow(door));
    // The Ctrl key adds Yard to the selection, so two devices are picked when the buttons are
    // tried.
    ClickRow(devices, DeviceRow(CopyDevice(QStringLiteral("Yard"))), Qt::ControlModifier);
    for (auto button : {QDeviceRegisterGroupDlg::AddDeviceButton, QDeviceRegisterGroupDlg::ModifyDeviceButton}) {
        QTest::mouseClick(m_page->Button(button), Qt::LeftButton);
        QVERIFY(!m_page->findChild<QManualRegisterDlg*>());
    }
    // One row picked: the dialog changes a copy of that device and hands it back.
    ClickRow(devices, DeviceRow(door));
    QTest::mouseClick(m_page->Button(QDeviceRegisterGroupDlg::ModifyDeviceButton), Qt::LeftButton);
    QPointer<QManualRegisterDlg> dialog = m_page->findChild<QManualRegisterDlg*>();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->DeviceInfo()->GetGuid(), door->GetGuid());
    // Same GUID but another object: edits in the dialog do not reach the page's device unless they
    // are handed back.
    QVERIFY(dialog->DeviceInfo() != door);
    dialog->close();
    // The dialog is not destroyed inside close, so its end is waited for.
    QTRY_VERIFY(dialog.isNull());
}

// A title line that is missing gives the numbered name for that channel only. With status 404 the
// body is ignored, although it holds three good titles.
void tst_DevicesPage::channelTitles_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("all titles") << 200 << QByteArray("A\nB\nC\n") << QStringList{"A", "B", "C"};
    QTest::newRow("fewer lines") << 200 << QByteArray("A\n") << QStringList{"A", "Cam 02", "Cam 03"};
    QTest::newRow("not found") << 404 << QByteArray("A\nB\nC\n") << QStringList{"Cam 01", "Cam 02", "Cam 03"};
}

void tst_DevicesPage::channelTitles()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, names);
    // Status and body are captured by copy, so the handler does not depend on the locals of this
    // function.
    LoopbackHttpServer web([=](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply(status, body); });
    const quint16 port = web.Start();
    QVERIFY(port);
    const TySpDeviceInfo recorder = NewRecorder(QStringLiteral("Titled"), 3);
    // Replaces the unused port from NewRecorder. It has to be set before registration, because the
    // titles are fetched during that call and read right after it.
    recorder->SetWebServerPort(port);
    m_page->slotDeviceMenualRegister(recorder, 0);
    QStringList got;
    for (const TySpDeviceInfo& channel : recorder->GetChildDevices())
        got << channel->GetDeviceName();
    QCOMPARE(got, names);
}

// The device accepts the password "secret" only. The expected value is 0 when the login succeeds,
// 2 when the device refuses it and 1 when the device does not answer.
void tst_DevicesPage::checkDeviceSetsTheStatus_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");
    QTest::newRow("accepting") << int(OnvifFixture::Behaviour::Normal) << "secret" << 0;
    QTest::newRow("refusing") << int(OnvifFixture::Behaviour::Normal) << "wrong" << 2;
    QTest::newRow("silent") << int(OnvifFixture::Behaviour::Silent) << "secret" << 1;
}

void tst_DevicesPage::checkDeviceSetsTheStatus()
{
    QFETCH(int, behaviour);
    QFETCH(QString, password);
    QFETCH(int, status);
    OnvifFixture::OnvifTestDevice onvif;
    onvif.setCredentials(QStringLiteral("admin"), QStringLiteral("secret"));
    onvif.setBehaviour(OnvifFixture::Behaviour(behaviour));
    QVERIFY(onvif.start());
    // The page's own object is pointed at the test device here, so the check uses this address and
    // login without any dialog.
    const TySpDeviceInfo yard = CopyDevice(QStringLiteral("Yard"));
    yard->SetModelType(QStringLiteral("ONVIF"));
    yard->SetAddress(QStringLiteral("127.0.0.1"));
    yard->SetHTTPPort(onvif.port());
    yard->SetLoginID(QStringLiteral("admin"));
    yard->SetLoginPassword(password);
    const QModelIndex row = DeviceRow(yard);
    ClickRow(m_page->DeviceTree(), row);
    bool triggered = false;
    // The menu is served by a function given in advance, because it is handled while it is open.
    // It is asked for at the middle of the camera's row, so that it belongs to that camera.
    SetupMenus::OnMenu(m_page->DeviceTree()->viewport(), m_page->DeviceTree()->visualRect(row).center(),
                       [&](QMenu* menu) {
                           for (QAction* action : menu->actions()) {
                               if (action->text() == QLatin1String("Check Device")) {
                                   // Without this flag a missing menu entry could go unnoticed: an
                                   // unset status also reads as 0, which is the value expected for
                                   // an accepted login.
                                   triggered = true;
                                   action->trigger();
                               }
                           }
                           menu->close();
                       });
    QVERIFY(triggered);
    // The progress box is there as long as the check runs, so its disappearance marks the point
    // where the status can be read.
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->LoadingDlg(), kTimeoutMs);
    QCOMPARE(m_page->DeviceTree()->GetSelectModel()->findItem(yard)->index().sibling(DeviceRow(yard).row(), 0).data(
                 SETUP_ROLE_STATUS).toInt(),
             status);
}

// Two slow devices are checked and the progress box is closed while the first of them is still
// pending. The number of requests at each server shows whether the check went on to the next
// device.
void tst_DevicesPage::closingTheProgressBoxStopsTheCheck()
{
    LoopbackDeviceWeb first(LoopbackDeviceWeb::Kind::Slow, "/system/network.php", "admin", "secret");
    LoopbackDeviceWeb second(LoopbackDeviceWeb::Kind::Slow, "/system/network.php", "admin", "secret");
    const QList<QPair<QString, quint16>> devices{{QStringLiteral("Door"), first.Start()},
                                                 {QStringLiteral("Yard"), second.Start()}};
    for (const auto& [name, port] : devices) {
        const TySpDeviceInfo camera = CopyDevice(name);
        camera->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_CAMERA);
        camera->SetModelType(QStringLiteral("SModel3"));
        camera->SetAddress(QStringLiteral("127.0.0.1"));
        camera->SetHTTPPort(port);
        // Ticks the camera's check box, so that the check covers both cameras and not just one
        // selected row.
        m_page->DeviceTree()->UpdateDeviceListCheck(camera, true);
    }
    WhenShown<QLoaddingDlg>([](QLoaddingDlg* box) {
        // The delay gives the first request time to reach its server before the box is closed. The
        // box is also the timer's context, so the click is dropped if the box has already gone.
        QTimer::singleShot(300, box, [box] { QTest::mouseClick(box->CloseButton(), Qt::LeftButton); });
    });
    // Returns only when the check has ended, so the box must be gone on the next line without
    // waiting.
    m_page->slotPopupMenu(QDeviceRegisterGroupDlg::CheckEntry);
    QVERIFY(!m_page->LoadingDlg());
    // The rows are visited from the last: Yard is checked, Door never asked.
    QCOMPARE(second.Requests().size(), 1);
    QCOMPARE(first.Requests().size(), 0);
}

void tst_DevicesPage::deleteAsksAndKeepsToTheGroup()
{
    QSetupDeviceTreeView* devices = m_page->DeviceTree();
    QGlobalConfig* copy = Panel()->GetSetupConfig();
    const TySpDeviceInfo door = CopyDevice(QStringLiteral("Door"));
    const TySpDeviceInfo recorder = CopyDevice(QStringLiteral("NVR"));

    // Only channels picked: nothing asked, nothing removed.
    const QModelIndex recorderRow = DeviceRow(recorder);
    devices->expand(recorderRow);
    // Picks the first channel below the recorder. A channel cannot be deleted on its own, so the
    // delete request has to end without a question and without a change.
    ClickRow(devices, devices->model()->index(0, 0, recorderRow));
    QCOMPARE(Answering(QStringLiteral("OK"), [&] { m_page->slotClickedMenuButton(QDeviceRegisterGroupDlg::DeleteButton); }),
             QStringList());
    QCOMPARE(ShownNames().size(), 3);

    // From a group: that row only, after the question; Cancel keeps it.
    SelectGroup(QStringLiteral("Lobby"));
    ClickRow(devices, DeviceRow(door));
    QCOMPARE(Answering(QStringLiteral("Cancel"),
                       [&] { QTest::mouseClick(m_page->Button(QDeviceRegisterGroupDlg::DeleteButton), Qt::LeftButton); }),
             QStringList{"Are you sure to delete the selected devices."});
    QCOMPARE(ShownNames(), QStringList{"Door"});
    Answering(QStringLiteral("OK"),
              [&] { QTest::mouseClick(m_page->Button(QDeviceRegisterGroupDlg::DeleteButton), Qt::LeftButton); });
    // Lobby contained Door alone, so its list is empty now. The device itself is not deleted, as
    // the switch to "All Group" shows.
    QVERIFY(ShownNames().isEmpty());
    SelectGroup(QStringLiteral("All Group"));
    QVERIFY(ShownNames().contains(QStringLiteral("Door")));

    // From "All Group": every row, and the placements in the copy only.
    ClickRow(devices, DeviceRow(recorder));
    Answering(QStringLiteral("OK"),
              [&] { QTest::mouseClick(m_page->Button(QDeviceRegisterGroupDlg::DeleteButton), Qt::LeftButton); });
    QCOMPARE(ShownNames(), (QStringList{"Door", "Yard"}));
    // The recorder was deleted from "All Group", so it must have left the group Stairs too,
    // although that list was not on screen.
    SelectGroup(QStringLiteral("Stairs"));
    QVERIFY(ShownNames().isEmpty());
    QVERIFY(!copy->GetMapDevice(m_placement));
    SqlFile db(DatabasePath());
    // The placement is gone from the setup copy but its row is still in the database, because
    // nothing has been saved. cleanup then answers "No", which keeps the recorder for later tests.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_map_device WHERE map_dev_guid = '%1'").arg(m_placement))
                 .toInt(),
             1);
}

// Opens the add-group dialog with the given button and passes it to fill. The click returns only
// after the dialog has closed, so fill must end it with OK or Cancel, and the caller can read the
// outcome straight afterwards.
QAddGroupDlg* tst_DevicesPage::RunGroupDialog(QDeviceRegisterGroupDlg::MenuButton button,
                                              const std::function<void(QAddGroupDlg*)>& fill)
{
    QAddGroupDlg* seen = nullptr;
    WhenShown<QAddGroupDlg>([&seen, fill](QAddGroupDlg* dialog) {
        // The dialog has closed by the time this pointer is returned, so it tells only that a
        // dialog appeared and must not be used to reach it.
        seen = dialog;
        fill(dialog);
    });
    QTest::mouseClick(m_page->Button(button), Qt::LeftButton);
    return seen;
}

// Clicks the drawn check box of the device's row when it is not in the state wanted.
void tst_DevicesPage::Tick(QAddGroupDlg* dialog, const TySpDeviceInfo& device, bool on)
{
    QCmnSetupTblView* table = dialog->AllTable();
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        if (table->getSelectIndexInfoEx(row) != device)
            continue;
        const QModelIndex index = table->model()->index(row, 0);
        // A row already in the wanted state is left alone, since a click would switch it the other
        // way.
        if ((index.data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED) == on)
            return;
        // The click goes to a position in the viewport, so a row further down has to be scrolled
        // into view before its box is located.
        table->scrollTo(index);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, BoxOf(table, index).center());
        QCOMPARE(index.data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED, on);
        return;
    }
    // Reached only when no row of the table holds this device. Returning quietly would let a test
    // go on with a selection it did not make.
    QFAIL("device not offered");
}

void tst_DevicesPage::groupsThroughTheDialog()
{
    const TySpDeviceInfo door = CopyDevice(QStringLiteral("Door"));
    const TySpDeviceInfo yard = CopyDevice(QStringLiteral("Yard"));
    const TySpDeviceInfo recorder = CopyDevice(QStringLiteral("NVR"));

    // Under "All Group" the Root Group is the parent; an empty name is refused first.
    QStringList seen;
    QString parentShown;
    RunGroupDialog(QDeviceRegisterGroupDlg::AddGroupButton, [&](QAddGroupDlg* dialog) {
        parentShown = dialog->ParentBox()->currentText();
        CBoxAnswerer answerer;
        // The name is still empty here, so OK has to bring up the warning and leave the dialog
        // open.
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        QTest::qWait(100);
        seen = answerer.Seen();
        QVERIFY(dialog->isVisible());
        QTest::keyClicks(dialog->NameEdit(), QStringLiteral("Gate"));
        for (const TySpDeviceInfo& device : {door, yard, recorder})
            Tick(dialog, device, true);
        // Members keep the order in which they were ticked. After Door, Yard and NVR, unticking
        // Door leaves Yard and NVR, and ticking it again puts it last, so the group lists Yard,
        // NVR, Door.
        Tick(dialog, door, false);
        Tick(dialog, door, true);
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    QCOMPARE(parentShown, QStringLiteral("Root Group"));
    QCOMPARE(seen, QStringList{"Please enter the group name."});
    QCOMPARE(TopTexts(m_page->GroupTree()->model(), 0), (QStringList{"All Group", "Lobby", "Gate"}));
    // A new group becomes the current one at once, so the list compared next is already that of
    // Gate.
    QCOMPARE(m_page->GroupTree()->getSelectIndexInfo()->device_group_name, QStringLiteral("Gate"));
    QCOMPARE(ShownNames(), (QStringList{"Yard", "NVR", "Door"}));

    // Under a sub-group: its last child, expanded and current.
    SelectGroup(QStringLiteral("Stairs"));
    RunGroupDialog(QDeviceRegisterGroupDlg::AddGroupButton, [&](QAddGroupDlg* dialog) {
        QCOMPARE(dialog->ParentBox()->currentText(), QStringLiteral("Stairs"));
        QTest::keyClicks(dialog->NameEdit(), QStringLiteral("Landing"));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    // Looked up only after the dialog is done, because adding a group changes the tree and an
    // index from before may no longer fit.
    const QModelIndex stairs = GroupRow(QStringLiteral("Stairs"));
    QCOMPARE(TopTexts(m_page->GroupTree()->model(), 0, stairs), QStringList{"Landing"});
    QVERIFY(m_page->GroupTree()->isExpanded(stairs));
    QCOMPARE(m_page->GroupTree()->getSelectIndexInfo()->device_group_name, QStringLiteral("Landing"));

    // Modify keeps the row's place and its sub-groups; the parent cannot change.
    SelectGroup(QStringLiteral("Lobby"));
    RunGroupDialog(QDeviceRegisterGroupDlg::ModifyGroupButton, [&](QAddGroupDlg* dialog) {
        QVERIFY(!dialog->ParentBox()->isEnabled());
        QCOMPARE(dialog->NameEdit()->text(), QStringLiteral("Lobby"));
        // The dialog opens with the group's present members already ticked, so adding Yard below
        // extends the list and does not replace it.
        QCOMPARE(dialog->SelectedDevices(), QList<TySpDeviceInfo>{door});
        dialog->NameEdit()->selectAll();
        QTest::keyClicks(dialog->NameEdit(), QStringLiteral("Hall"));
        Tick(dialog, yard, true);
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    QCOMPARE(TopTexts(m_page->GroupTree()->model(), 0), (QStringList{"All Group", "Hall", "Gate"}));
    QCOMPARE(TopTexts(m_page->GroupTree()->model(), 0, GroupRow(QStringLiteral("Hall"))), QStringList{"Stairs"});
    QCOMPARE(ShownNames(), (QStringList{"Door", "Yard"}));

    // Delete takes the sub-groups' lists too; every device stays in "All Group".
    SelectGroup(QStringLiteral("Hall"));
    // Taken before the deletion, because afterwards the groups can no longer be reached through
    // the selection. The three are Hall, Stairs and Landing.
    const QList<TySpDeviceGroupInfo> subtree = m_page->GroupTree()->getGroupList(m_page->GroupTree()->getSelectIndexInfo());
    QCOMPARE(subtree.size(), 3);
    Answering(QStringLiteral("OK"),
              [&] { QTest::mouseClick(m_page->Button(QDeviceRegisterGroupDlg::DeleteGroupButton), Qt::LeftButton); });
    QCOMPARE(TopTexts(m_page->GroupTree()->model(), 0), (QStringList{"All Group", "Gate"}));
    // Each group has a device list of its own, kept under its GUID, and all three have to be
    // dropped together with the groups.
    for (const TySpDeviceGroupInfo& group : subtree)
        QVERIFY(!m_page->DeviceTree()->GetModel(group->device_group_guid));
    SelectGroup(QStringLiteral("All Group"));
    QCOMPARE(ShownNames(), (QStringList{"Door", "Yard", "NVR"}));

    // A group the operator names "All Group" is a group like any other.
    RunGroupDialog(QDeviceRegisterGroupDlg::AddGroupButton, [&](QAddGroupDlg* dialog) {
        QTest::keyClicks(dialog->NameEdit(), QStringLiteral("All Group"));
        Tick(dialog, yard, true);
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    // The built-in entry has these buttons disabled, so finding them enabled shows that it is not
    // recognised by its name.
    QVERIFY(m_page->Button(QDeviceRegisterGroupDlg::ModifyGroupButton)->isEnabled());
    QVERIFY(m_page->Button(QDeviceRegisterGroupDlg::DeleteGroupButton)->isEnabled());
    QCOMPARE(ShownNames(), QStringList{"Yard"});
    RunGroupDialog(QDeviceRegisterGroupDlg::AddGroupButton, [&](QAddGroupDlg* dialog) {
        parentShown = dialog->ParentBox()->currentText();
        // The selected group holds Yard alone, but the dialog still offers all three devices. It
        // does not mistake the group for the built-in one, and the parent shown is the group
        // itself instead of "Root Group".
        QCOMPARE(dialog->AllTable()->getRowCount(), 3);
        dialog->slotCancelButton();
    });
    QCOMPARE(parentShown, QStringLiteral("All Group"));
}

// The limit is 64 channels over all ticked recorders. 60 and 8 make 68 and bring the warning, and
// the further 4 make 72 without a second one. 60 and 4 reach exactly 64, which is still allowed.
void tst_DevicesPage::channelWarning_data()
{
    QTest::addColumn<QList<int>>("recorders");
    QTest::addColumn<int>("warnings");
    QTest::newRow("60 then 8 then 4") << QList<int>{60, 8, 4} << 1;
    QTest::newRow("exactly 64") << QList<int>{60, 4} << 0;
    QTest::newRow("no channels count nothing") << QList<int>{0, 0, 0} << 0;
}

void tst_DevicesPage::channelWarning()
{
    QFETCH(QList<int>, recorders);
    QFETCH(int, warnings);
    QList<TySpDeviceInfo> picked;
    for (int channels : qAsConst(recorders)) {
        // The position is part of the name, because three recorders without channels would
        // otherwise all be called the same.
        const TySpDeviceInfo recorder = NewRecorder(QStringLiteral("R%1-%2").arg(channels).arg(picked.size()), channels);
        m_page->slotDeviceMenualRegister(recorder, 0);
        picked << recorder;
    }
    // Every box is pictured, then answered.
    QStringList seen;
    // The box opens inside the click that ticks a recorder, so code after that click cannot answer
    // it. A timer can, as it also fires in the box's own event loop.
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
        // A box can still be visible at the next tick of the timer. The property marks it as
        // handled, so it is counted and clicked once.
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        seen << SetupBoxes::Text(box);
        CKitTestEnvironment::SaveScreenshot(box->grab().toImage(), QStringLiteral("setup_group_max_channels.png"));
        SetupBoxes::Click(box, QStringLiteral("Done"));
    });
    answer.start(10);
    RunGroupDialog(QDeviceRegisterGroupDlg::AddGroupButton, [&](QAddGroupDlg* dialog) {
        for (const TySpDeviceInfo& recorder : qAsConst(picked))
            Tick(dialog, recorder, true);
        // The warning does not undo the tick: all recorders remain selected, in the order they
        // were ticked.
        QCOMPARE(dialog->SelectedDevices(), picked);
        dialog->slotCancelButton();
    });
    QCOMPARE(seen.count(QStringLiteral("Panel MAX.CH Over")), warnings);
    // Comparing the total as well as the count of the known text rules out any other box.
    QCOMPARE(seen.size(), warnings);
}

// SaveToDlgItems returns the number of real changes it carried into the copy, so a second call
// right after a first one has to give 0.
void tst_DevicesPage::saveCountsRealChanges()
{
    QGlobalConfig* copy = Panel()->GetSetupConfig();
    QCOMPARE(m_page->SaveToDlgItems(copy, true), 0);
    const TySpDeviceInfo recorder = NewRecorder(QStringLiteral("Four"), 4);
    m_page->slotDeviceMenualRegister(recorder, 0);
    const TySpDeviceInfo dropped = NewRecorder(QStringLiteral("Dropped"), 2);
    m_page->slotDeviceMenualRegister(dropped, 0);
    // Removed again before any save, so the recorder was only ever temporary and has to leave no
    // trace, its channels included.
    m_page->DeviceTree()->removeDeviceAllItem({dropped});
    // The recorder and its 4 channels made permanent; the dropped one leaves uncounted.
    QCOMPARE(m_page->SaveToDlgItems(copy, true), 5);
    QVERIFY(!copy->GetDevice(dropped->GetGuid()));
    QVERIFY(!copy->GetDevice(dropped->GetChildDevices().first()->GetGuid()));
    QCOMPARE(m_page->SaveToDlgItems(copy, true), 0);

    // A name changed in the dialog counts once; a group's member change counts once.
    TySpDeviceInfo renamed(new DEVICE_INFO);
    DEVICE_INFO::CopyDeviceData(*CopyDevice(QStringLiteral("Yard")), *renamed);
    // The GUID ties the edited object to the existing device. It is what the page can recognise
    // Yard by once the name has changed.
    renamed->SetGuid(CopyDevice(QStringLiteral("Yard"))->GetGuid());
    renamed->SetDeviceName(QStringLiteral("Garden"));
    m_page->slotDeviceModify(renamed, 0);
    SelectGroup(QStringLiteral("Lobby"));
    m_page->DeviceRegisterNotCameraName(renamed, 0);
    // One change is the new name and the other is Lobby's member list, into which the line above
    // put the renamed camera.
    QCOMPARE(m_page->SaveToDlgItems(copy, true), 2);
    // The copy now holds the object that was handed in, not the old one with altered fields.
    QCOMPARE(copy->GetDevice(renamed->GetGuid()), renamed);
    QCOMPARE(m_page->SaveToDlgItems(copy, true), 0);

    // Leaving the Devices tab commits a new device and sets bit 1.
    m_page->slotDeviceMenualRegister(NewRecorder(QStringLiteral("Late"), 0), 0);
    // Clears the flags after the registration, so the bit tested below can only come from leaving
    // the tab.
    copy->SetChangeConfig(0);
    QTabBar* tabs = m_window->TabWidget()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(tabs->currentIndex() + 1).center());
    QVERIFY(copy->m_nChangeConfig & QGlobalConfig::ChangeDevices);
    QVERIFY(CopyDevice(QStringLiteral("Late")));
}

// Makes one change of each kind, a new recorder, a new sub-group and a deleted recorder, then
// closes with "Yes" and reads the tables directly. The recorder is put into the group while it has
// a temporary index, so saving has to write its permanent index into the group's list.
void tst_DevicesPage::closeWithYesStoresDevicesAndGroups()
{
    const TySpDeviceInfo recorder = NewRecorder(QStringLiteral("Vault"), 3);
    m_page->slotDeviceMenualRegister(recorder, 0);
    SelectGroup(QStringLiteral("Stairs"));
    RunGroupDialog(QDeviceRegisterGroupDlg::AddGroupButton, [&](QAddGroupDlg* dialog) {
        QTest::keyClicks(dialog->NameEdit(), QStringLiteral("Cellar"));
        Tick(dialog, recorder, true);
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    // Deletion from within a group would take the recorder out of that group only. From "All
    // Group" it removes the device itself.
    SelectGroup(QStringLiteral("All Group"));
    ClickRow(m_page->DeviceTree(), DeviceRow(CopyDevice(QStringLiteral("NVR"))));
    Answering(QStringLiteral("OK"), [&] { m_page->RemoveDevice(); });
    Close(QStringLiteral("Yes"));

    SqlFile db(DatabasePath());
    const QString vault = db.Scalar(QStringLiteral("SELECT device_index FROM tbl_devices WHERE device_name = 'Vault'"))
                              .toString();
    // A stored device has a positive index. The check also fails when the row is missing, because
    // an empty text converts to 0.
    QVERIFY(vault.toInt() > 0);
    QCOMPARE(db.Column(QStringLiteral("SELECT device_name FROM tbl_devices WHERE parent_device_index = %1 "
                                      "ORDER BY device_index").arg(vault)),
             (QStringList{"Cam 01", "Cam 02", "Cam 03"}));
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_devices WHERE device_name LIKE 'NVR%'")).toInt(), 0);
    const QString stairs = db.Scalar(QStringLiteral("SELECT device_group_index FROM tbl_device_groups "
                                                    "WHERE device_group_name = 'Stairs'")).toString();
    // Stairs contained only the deleted recorder, so its stored list has to be empty now.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT device_list FROM tbl_device_groups WHERE device_group_name = 'Stairs'"))
                 .toString(),
             QString());
    // Parent and member list are compared in one string. If Stairs had index 2 and Vault index 30,
    // the result would be "2:30".
    QCOMPARE(db.Scalar(QStringLiteral("SELECT parent_device_group_index || ':' || device_list FROM tbl_device_groups "
                                      "WHERE device_group_name = 'Cellar'")).toString(),
             stairs + QLatin1Char(':') + vault);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_map_device WHERE map_dev_guid = '%1'").arg(m_placement))
                 .toInt(),
             0);

    // A new setup window reads the same tree back.
    Open();
    QCOMPARE(TopTexts(m_page->GroupTree()->model(), 0, GroupRow(QStringLiteral("Stairs"))), QStringList{"Cellar"});
    SelectGroup(QStringLiteral("Cellar"));
    QCOMPARE(ShownNames(), QStringList{"Vault"});
    QCOMPARE(m_page->DeviceTree()->model()->rowCount(DeviceRow(CopyDevice(QStringLiteral("Vault")))), 3);
}

// Adds a device, deletes a stored one and deletes a stored group, so "No" has something of each
// kind to discard. Vault and Cellar come from the test before.
void tst_DevicesPage::closeWithNoChangesNoTable()
{
    const QString before = DumpTables(DatabasePath());
    m_page->slotDeviceMenualRegister(NewRecorder(QStringLiteral("Never"), 2), 0);
    ClickRow(m_page->DeviceTree(), DeviceRow(CopyDevice(QStringLiteral("Vault"))));
    Answering(QStringLiteral("OK"), [&] { m_page->RemoveDevice(); });
    SelectGroup(QStringLiteral("Cellar"));
    Answering(QStringLiteral("OK"), [&] { m_page->DeleteGroup(); });
    Close(QStringLiteral("No"));
    QCOMPARE(DumpTables(DatabasePath()), before);
}

void tst_DevicesPage::closeWithYesDeletesGroups()
{
    SelectGroup(QStringLiteral("Lobby"));
    // Lobby is the only group at the top, with Stairs and Cellar below it, so deleting it empties
    // the whole tree.
    Answering(QStringLiteral("OK"), [&] { m_page->DeleteGroup(); });
    QCOMPARE(TopTexts(m_page->GroupTree()->model(), 0), QStringList{"All Group"});
    Close(QStringLiteral("Yes"));
    SqlFile db(DatabasePath());
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_device_groups")).toInt(), 0);
    // Deleting groups must not delete their members. Garden is the name that saveCountsRealChanges
    // gives to Yard.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_devices WHERE device_name IN ('Door', 'Garden', 'Vault')"))
                 .toInt(),
             3);
    // Looks at the running program's configuration as well, since the saved change has to arrive
    // there and not just in the file.
    QVERIFY(QGlobalConfig::GetInstance()->GetAllDeviceGroup(true).isEmpty());
    // Shows that a setup window also opens when there is no group at all. cleanup closes it.
    Open();
}

void tst_DevicesPage::quickViewOnCamerasOnly()
{
    // Vault is a recorder, and for a recorder the quick view has to stay closed.
    ClickRow(m_page->DeviceTree(), DeviceRow(CopyDevice(QStringLiteral("Vault"))));
    m_page->LaunchQuickView();
    QVERIFY(!m_page->findChild<QuickViewDlg*>());

    // A camera of the RTSP test server plays in the quick view opened from the device menu.
    const char user[] = "viewer";
    const char password[] = "Qu1ck-view";
    OnvifFixture::OnvifTestDevice onvif;
    onvif.setCredentials(QLatin1String(user), QLatin1String(password));
    QVERIFY(onvif.start());
    RtspTestServer server;
    // The stream server asks for the same user and password as the ONVIF device, so the one login
    // in the camera's record serves both.
    QVERIFY(server.Start(RtspTestServer::Clip("h264"), RtspTestServer::Digest, user, password));
    // The window is closed before the camera is created and opened again afterwards, because its
    // copy of the configuration would not know a device stored in the meantime.
    Close(QStringLiteral("No"));
    TySpDeviceInfo camera = CEngineFixture::OnvifCameraRecord(6, QStringLiteral("Porch"), server.Port(), onvif.port(),
                                                              QLatin1String(user), QLatin1String(password));
    // Stored, so that the setup copy reads its streams from the database.
    camera->SetStreamUrlXml(DEVICE_INFO::StreamDataToXml(*camera));
    QVERIFY(QGlobalConfig::GetInstance()->CreateDevice(camera, true, false));
    Open();
    const QModelIndex row = DeviceRow(CopyDevice(QStringLiteral("Porch")));
    ClickRow(m_page->DeviceTree(), row);
    SetupMenus::OnMenu(m_page->DeviceTree()->viewport(), m_page->DeviceTree()->visualRect(row).center(),
                       [](QMenu* menu) {
                           for (QAction* action : menu->actions()) {
                               if (action->text() == QLatin1String("Quick View"))
                                   action->trigger();
                           }
                           menu->close();
                       });
    QPointer<QuickViewDlg> view = m_page->findChild<QuickViewDlg*>();
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view.data()));
    SELVANTAV2::QuickViewDisplyaWidget* display = view->GetDisplay();
    // Waits for the picture itself and not just for the window, so the limit has to cover
    // connecting, logging in and decoding the first frames.
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTestPattern(display), 30000);
    ScreenProbe::GrabScreen().save(ScreenProbe::ScreenshotPath(QStringLiteral("setup_devices_quick_view.png")));
    view->closeWindow();
    // The quick view deletes itself after closing, and not within the call, so its end is waited
    // for.
    QTRY_VERIFY(view.isNull());
}

// Provides main with a QApplication. The generated moc code is included below because the test
// class is declared in this source file and not in a header.
QTEST_MAIN(tst_DevicesPage)
#include "tst_DevicesPage.moc"
