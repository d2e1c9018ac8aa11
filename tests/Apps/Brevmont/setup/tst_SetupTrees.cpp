// The setup trees on the real skin under Xvfb, on setup pages over the configuration hub
// (SQLite on a work folder of its own): the device tree in its three modes with rows,
// icons, clicks on the drawn boxes and arrows, the check-all box, the device menu, the
// models per group and calls from another thread; the group tree with its renumbering,
// removal and the checkable, filtered variant.

#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "CKitTestEnvironment.h"
#include "DialogScreenshot.h"
#include "QCmnSetupTreeHeaderView.h"
#include "QGlobalConfig.h"
#include "QGroupTreeListModel.h"
#include "QGroupTreeView.h"
#include "QJvContextMenu.h"
#include "QMenuDialog.h"
#include "QSetupDeviceTreeImageItem.h"
#include "QSetupDeviceTreeListModel.h"
#include "QSetupDeviceTreeView.h"
#include "SetupGrab.h"
#include "SetupMenus.h"
#include "SetupMetaTypes.h"
#include "SetupRoles.h"
#include "SqlFile.h"
#include "StatusTabRows.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAbstractProxyModel>
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QPointer>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

#include <atomic>
#include <memory>
#include <algorithm>
#include <thread>

namespace {

// Recorder channels in the shared fixture. The expected row counts are derived from it, e.g. 4 + 8
// = 12 listed devices in statusFromAnotherThread.
constexpr int kChannels = 8;

GUI_SKIN::CSkinEntry* Skin()
{
    return CKitTestEnvironment::Skin();
}

// Dereferences what the skin returns for the id, so only ids that the loaded skin defines may be
// passed.
QColor SkinColour(quint16 id)
{
    return *Skin()->get_skin_color(id);
}

// A setup page with the device tree of a mode beside the group tree.
class CTreePage : public QMenuDialog
{
    Q_OBJECT

public:
    // Both trees get the page as their first argument and live as long as it does;
    // closedViewGivesItsListsBack deletes the page to close its views. The members are initialised
    // in the order of their declaration, devices before groups. The mode reaches only the device
    // tree, the last three arguments only the group tree.
    explicit CTreePage(unsigned char mode, int groupRow = 33, bool groupChecks = false, bool groupFilter = false)
        : QMenuDialog(nullptr, Qt::Window)
        , devices(new QSetupDeviceTreeView(this, mode, CKitTestEnvironment::Container()))
        , groups(new QGroupTreeView(this, CKitTestEnvironment::Container(), groupRow, groupChecks, groupFilter))
    {
        resize(1060, 460);
        devices->setGeometry(10, 10, 700, 440);
        groups->setGeometry(740, 10, 304, 440);
    }

public slots:
    // Keeps the text and the check value instead of the index, so the entries stay readable when
    // filtering or removal later makes the index stale.
    void slotCheckClicked(QModelIndex selectIndex, bool bCheck) { groupClicks << qMakePair(selectIndex.data().toString(), bCheck); }

public:
    QSetupDeviceTreeView* devices;
    QGroupTreeView* groups;
    QList<QPair<QString, bool>> groupClicks;
};

// repaint() paints at once instead of waiting for the event loop, so the grab shows the state just
// set. The fixed RGB32 format makes two grabs comparable pixel by pixel.
QImage GrabViewport(QAbstractItemView* view)
{
    view->viewport()->repaint();
    return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// visualRect() covers only the cell of the index's column, so the rectangle is widened to the
// whole viewport. For a row inside a collapsed parent the cell is empty and so is the result,
// which makes a search in it find nothing.
QRect RowRect(QTreeView* view, const QModelIndex& index)
{
    const QRect cell = view->visualRect(index);
    return QRect(0, cell.top(), view->viewport()->width(), cell.height());
}

// Where a grab of the row changes between two states of the view; the state is restored.
QRect ChangedInRow(QTreeView* view, const QModelIndex& index, const std::function<void(bool)>& state, bool now)
{
    // The order matters: both states are grabbed before the view goes back to the one the caller
    // had, and the row is measured last, in that restored state. Changes outside the row, such as
    // rows moved down by an expansion, are left out by the row rectangle.
    state(false);
    const QImage off = GrabViewport(view);
    state(true);
    const QImage on = GrabViewport(view);
    state(now);
    return SetupGrab::Changed(off, on, RowRect(view, index));
}

// The drawn check box of a row: where the row changes with its check value.
QRect BoxOf(QTreeView* view, const QModelIndex& index)
{
    QAbstractItemModel* model = view->model();
    const int before = index.data(SETUP_ROLE_CHECK).toInt();
    // A row found checked is drawn with 0 for the off state and then set back to checked; with any
    // other value, that value serves as the off state and is written back at the end. Either way
    // the row leaves with the value it came with, but the model has been written to three times.
    return ChangedInRow(
        view, index, [&](bool on) { model->setData(index, on ? SETUP_CHECKED : before == 2 ? 0 : before, SETUP_ROLE_CHECK); },
        before == SETUP_CHECKED);
}

// The drawn expand arrow of a row: where the row changes when it expands.
QRect ArrowOf(QTreeView* view, const QModelIndex& index)
{
    // isExpanded() is evaluated before the first grab, while the row is still untouched, and that
    // value restores the row afterwards.
    return ChangedInRow(view, index, [&](bool on) { view->setExpanded(index, on); }, view->isExpanded(index));
}

// An invalid index or a row without the role gives an empty QVariant, which reads as 0.
int CheckOf(const QModelIndex& index)
{
    return index.data(SETUP_ROLE_CHECK).toInt();
}

// Where the row shows the picture over the background; (-1, -1) when nowhere.
QPoint FindPicture(const QImage& grab, const QRect& row, const QPixmap& picture, const QColor& background)
{
    // Tries each top left corner from the top down and returns the first hit. The picture must fit
    // in the row: with a row from 33 to 65 and a picture 20 high, y runs from 33 to 46, as 46 + 20
    // = 66. A picture taller than the row is never tried. Only corners in the first 300 pixels of
    // the row count.
    for (int y = row.top(); y + picture.height() <= row.bottom() + 1; ++y) {
        for (int x = row.left(); x < row.left() + 300; ++x) {
            if (SetupGrab::Shows(grab, QPoint(x, y), picture, background))
                return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

QPixmap StateIcon(quint16 id, QIcon::Mode mode)
{
    // The size is that of icon 6 whatever id is asked for, so the pictures of different states are
    // requested at one size. With QIcon::Disabled the greyed variant comes from QIcon itself.
    GUI_SKIN::ICONIMG* image = Skin()->get_icon_image(id);
    return image->icon->pixmap(Skin()->get_icon_image(6)->size, mode, QIcon::Off);
}

// The fresh GUID keeps two groups of the same name apart. The index fields are not filled in here;
// the tests read them only after getGroupAllList() has numbered the groups. The tree and the test
// share the record through the pointer, so a later change to it reaches both.
TySpDeviceGroupInfo Group(const QString& name)
{
    TySpDeviceGroupInfo group(new _DEVICE_GROUP_INFO);
    group->device_group_guid = QUuid::createUuid().toString();
    group->device_group_name = name;
    return group;
}

// The number counts from 0 while the rows show it from 1: number 0 on channel 1 appears as
// "Stream1" and "Ch #1 - Strm #1". Number and frame rate are narrowed to unsigned char, so values
// above 255 would wrap.
_DEVICE_STREAM_INFO Stream(int number, int codec, const QString& resolution, int fps)
{
    _DEVICE_STREAM_INFO stream;
    stream.ucStreamID = static_cast<unsigned char>(number);
    stream.ucChannelID = 1;
    stream.nCodecID = codec;
    stream.strResolution = resolution;
    stream.ucFrameRate = static_cast<unsigned char>(fps);
    return stream;
}

} // namespace

using SetupMenus::OnMenu;

// Qt Test runs the private slots in the order of their declaration, with initTestCase() and
// cleanupTestCase() once around them and cleanup() after each test and data row. The device
// records made at the start are shared by the tests, so a test that changes one has to put it
// back, while pages and trees are built anew in each test.
class tst_SetupTrees : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void modelRowsAndLookups();
    void devicesAndGroupsPictured();
    void clicksOnTheDrawnRow();
    void pickListKeepsRecorderAndChannelsInStep();
    void singlePickHasNoBoxes();
    void headerBoxChecksRows_data();
    void headerBoxChecksRows();
    void contextMenuPicks_data();
    void contextMenuPicks();
    void modelsPerGroup_data();
    void modelsPerGroup();
    void changeModelClearsTheHeaderBox();
    void closedViewGivesItsListsBack();
    void statusFromAnotherThread();
    void columnWeights_data();
    void columnWeights();
    void savedDeviceKeepsEmptyFields();
    void groupsRenumbered();
    void renamedGroupFoundByGuid();
    void userGroupTreeChecksAndFilters();

private:
    // An unknown name gives a null pointer, not a failure; initTestCase() therefore checks the
    // recorder before it uses it.
    TySpDeviceInfo Device(const QString& name) const { return m_devices.value(name); }
    // The camera with two streams, two more cameras of status 1 and 2, and the recorder
    // with its channels, in the current model of the tree.
    void Fill(QSetupDeviceTreeView* tree);
    // Column 0 of the device's row as an index of the view's model, or an invalid index when the
    // current model has no such row.
    QModelIndex Shown(QSetupDeviceTreeView* tree, const QString& name) const;
    void AddGroups(QGroupTreeView* tree);

    CDialogTestHub m_hub;
    // Records by device name, the recorder's channels among them, e.g. "NVR CH2".
    // contextMenuPicks() adds "Vodo", which is never stored and stays in the map for the tests
    // after it.
    QMap<QString, TySpDeviceInfo> m_devices;
    TySpDeviceInfo m_recorder;
};

void tst_SetupTrees::initTestCase()
{
    // The hub has to run before anything is stored or read through the configuration.
    QVERIFY(m_hub.Start());
    RegisterSetupMetaTypes();
    for (const char* name : {"Door", "Yard", "Gate"})
        QVERIFY(StatusTabRows::Store(StatusTabRows::NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, name, 1)));
    QVERIFY(StatusTabRows::StoreRecorder(QStringLiteral("NVR"), kChannels, 1));
    // The records are read back from the configuration after the storing, so the tests work on the
    // objects it hands out and not on those passed to Store().
    for (const TySpDeviceInfo& device : QGlobalConfig::GetInstance()->GetAllDevice(true))
        m_devices.insert(device->GetDeviceName(true), device);
    m_recorder = Device(QStringLiteral("NVR"));
    QVERIFY(m_recorder);
    QCOMPARE(m_recorder->GetChildDevices().size(), kChannels);
    // Set on the record after it was stored, with no new store. The address column of
    // devicesAndGroupsPictured() relies on it.
    Device(QStringLiteral("Door"))->SetAddress(QStringLiteral("10.0.0.5"));
}

void tst_SetupTrees::cleanup()
{
    // Runs after each data row too, so a connection warning is reported against the row that
    // caused it.
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_SetupTrees::cleanupTestCase()
{
    // The rows are removed while the hub still runs, as stopping it first would take the
    // configuration away from under the removal.
    StatusTabRows::RemoveAll();
    m_hub.Stop();
}

// Parents go in before their children: a channel without a row for its recorder would land at the
// top level. The result is 4 top-level rows, 2 stream rows under Door and 8 channels under NVR, 14
// rows when all is expanded.
void tst_SetupTrees::Fill(QSetupDeviceTreeView* tree)
{
    const TySpDeviceInfo door = Device(QStringLiteral("Door"));
    tree->insertItem(door, 0);
    tree->insertItem(door, Stream(0, 3, QStringLiteral("1920x1080"), 30));
    // A stream with neither resolution nor frame rate, for the case in which the format text stays
    // empty.
    tree->insertItem(door, Stream(1, 1, QString(), 0));
    tree->insertItem(Device(QStringLiteral("Yard")), 1);
    tree->insertItem(Device(QStringLiteral("Gate")), 2);
    tree->insertItem(m_recorder, 2);
    for (const TySpDeviceInfo& channel : m_recorder->GetChildDevices())
        tree->insertItem(m_recorder, channel);
}

// The lookup runs on the source model, while the view shows a proxy, so the index has to be
// mapped. Take it again after a change of model or filter, as a plain QModelIndex does not survive
// these.
QModelIndex tst_SetupTrees::Shown(QSetupDeviceTreeView* tree, const QString& name) const
{
    QStandardItem* cell = tree->GetSelectModel()->findItem(Device(name));
    if (!cell)
        return {};
    // findItem() may return a cell of another column, but the check value, status and picture are
    // read from column 0. sibling() keeps the parent, so this also works for channel rows.
    const QModelIndex first = cell->index().sibling(cell->index().row(), 0);
    return static_cast<QAbstractProxyModel*>(tree->model())->mapFromSource(first);
}

// A null parent puts a group at the top level. The rows become Lobby with Stairs below it, then
// Parking as top-level row 1, which userGroupTreeChecksAndFilters() addresses by that number.
void tst_SetupTrees::AddGroups(QGroupTreeView* tree)
{
    const TySpDeviceGroupInfo lobby = Group(QStringLiteral("Lobby"));
    tree->insertItem(TySpDeviceGroupInfo(), lobby);
    tree->insertItem(lobby, Group(QStringLiteral("Stairs")));
    tree->insertItem(TySpDeviceGroupInfo(), Group(QStringLiteral("Parking")));
}

void tst_SetupTrees::modelRowsAndLookups()
{
    SvContainer* container = CKitTestEnvironment::Container();
    QSetupDeviceTreeListModel devices(nullptr, 5, 0, QStringLiteral("g"), container);
    const TySpDeviceInfo door = Device(QStringLiteral("Door"));
    const TySpDeviceInfo channel = m_recorder->GetChildDevices().at(1);
    // A channel whose recorder has no row stands at the top level, not as a child row.
    devices.insertItem(m_recorder, channel);
    QCOMPARE(devices.rowCount(), 1);
    QCOMPARE(devices.item(0, 0)->data(SETUP_ROLE_CHILD).toBool(), false);
    // Removed again so that the insertion below can place the same channel under its recorder.
    devices.removeItem(channel);
    QCOMPARE(devices.rowCount(), 0);

    devices.insertItem(door, 0);
    // A second insertion of the same device adds nothing: after Door twice and the recorder once,
    // the row count below is 2.
    devices.insertItem(door, 0);
    devices.insertItem(m_recorder, 1);
    devices.insertItem(m_recorder, channel);
    devices.insertItem(door, Stream(0, 3, QStringLiteral("640x480"), 15));
    QCOMPARE(devices.rowCount(), 2);
    // The count covers top-level rows only, so the nested channel gives 0 although isExistItem()
    // finds it in the next check.
    QCOMPARE(devices.getExistItemCount(door), 1);
    QCOMPARE(devices.getExistItemCount(channel), 0);
    QVERIFY(devices.isExistItem(channel));
    // A stream is recognised without regard to codec, resolution and frame rate, which all differ
    // here from the inserted one. Stream number 1 is not found, so the number does matter.
    QVERIFY(devices.isExistItem(door, Stream(0, 1, QString(), 0)));
    QVERIFY(!devices.isExistItem(door, Stream(1, 3, QString(), 0)));
    QCOMPARE(devices.findItem(channel)->data(SETUP_ROLE_CHILD).toBool(), true);

    // A refresh shows the record's present texts; the record keeps its empty fields.
    const QString address = door->GetAddress();
    door->SetAddress(QString());
    door->SetFirmwareVersion(QStringLiteral("2.1"));
    QVERIFY(devices.UpdateItem(door));
    // The dash stands in the cell only and is centred, while a real text such as the firmware
    // version is aligned left.
    QCOMPARE(devices.item(0, 2)->text(), QStringLiteral("-"));
    QCOMPARE(devices.item(0, 2)->data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    QCOMPARE(devices.item(0, 4)->text(), QStringLiteral("2.1"));
    QCOMPARE(devices.item(0, 4)->data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QVERIFY(door->GetMACAddress().isEmpty());
    // Door is shared with the tests that follow, which expect its address and an empty firmware
    // version.
    door->SetAddress(address);
    door->SetFirmwareVersion(QString());
    // UpdateItem() adds no row for a device the model does not hold, it returns false.
    QVERIFY(!devices.UpdateItem(Device(QStringLiteral("Gate"))));

    // In the pick list a checked channel counts only with the children.
    QSetupDeviceTreeListModel pick(nullptr, 1, 2, QStringLiteral("p"), container);
    pick.insertItem(m_recorder, 0);
    pick.insertItem(m_recorder, channel);
    QCOMPARE(pick.columnCount(), 1);
    QVERIFY(pick.UpdateCheckItem(channel, true));
    // The only channel row is checked and yet the recorder is not listed: UpdateCheckItem() on the
    // model does not carry the check up to the parent.
    QVERIFY(pick.selectedRowsToUser(false).isEmpty());
    QCOMPARE(pick.selectedRowsToUser(true), QList<QModelIndex>{pick.findItem(channel)->index()});
}

void tst_SetupTrees::devicesAndGroupsPictured()
{
    CTreePage page(0);
    // The picture search needs the rows on screen. 14 rows of 33 pixels take 462, more than the
    // usual tree height of 440, while 560 leaves room for the header as well.
    page.resize(1060, 580);
    page.devices->resize(700, 560);
    page.groups->resize(304, 560);
    QVERIFY(page.devices->AddModel(QStringLiteral("all"), true));
    Fill(page.devices);
    // AddModel() makes the new model the current one, so the Yard row below goes into "second" and
    // must not show up once "all" is back.
    QVERIFY(page.devices->AddModel(QStringLiteral("second"), false));
    page.devices->insertItem(Device(QStringLiteral("Yard")), 0);
    QVERIFY(page.devices->ChangeModel(QStringLiteral("all")));
    AddGroups(page.groups);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Taken after ChangeModel(), since indexes from before the switch would not belong to the rows
    // now shown.
    const QModelIndex door = Shown(page.devices, QStringLiteral("Door"));
    const QModelIndex recorder = Shown(page.devices, QStringLiteral("NVR"));
    page.devices->expand(door);
    page.devices->expand(recorder);
    page.groups->expandAll();

    // Texts of the rows: the empty model name and MAC and firmware as dashes.
    QAbstractItemModel* shown = page.devices->model();
    QCOMPARE(door.data().toString(), QStringLiteral("   -"));
    QCOMPARE(door.sibling(door.row(), 1).data().toString(), QStringLiteral("Door"));
    QCOMPARE(shown->index(door.row(), 2).data().toString(), QStringLiteral("10.0.0.5"));
    QCOMPARE(shown->index(door.row(), 3).data().toString(), QStringLiteral("-"));
    QCOMPARE(shown->index(door.row(), 4).data().toString(), QStringLiteral("-"));
    QCOMPARE(shown->rowCount(door), 2);
    QCOMPARE(shown->index(0, 1, door).data().toString(), QStringLiteral("Stream1"));
    QCOMPARE(shown->index(0, 2, door).data().toString(), QStringLiteral("H264"));
    QCOMPARE(shown->index(0, 3, door).data().toString(), QStringLiteral("1920x1080 @ 30 fps"));
    QCOMPARE(shown->index(1, 3, door).data().toString(), QString());
    // The caption of a child row comes from the image item in column 0, not from the cell's
    // display text.
    QCOMPARE(shown->index(0, 0, door).data(SETUP_ROLE_IMAGE).value<QSetupDeviceTreeImageItem>().text(),
             QStringLiteral("Ch #1 - Strm #1"));
    QCOMPARE(shown->rowCount(recorder), kChannels);
    for (int channel = 0; channel < kChannels; ++channel) {
        const QModelIndex row = shown->index(channel, 0, recorder);
        QCOMPARE(row.data(SETUP_ROLE_IMAGE).value<QSetupDeviceTreeImageItem>().text(),
                 QStringLiteral("- CH #%1").arg(channel + 1));
        // In mode 0 the channels start checked, whereas pickListKeepsRecorderAndChannelsInStep()
        // expects them unchecked in mode 2.
        QCOMPARE(CheckOf(row), SETUP_CHECKED);
    }

    // Status 0, 1 and 2: the camera icon, the same greyed, icon 12; a recorder's 2 is icon 30.
    const QImage grab = GrabViewport(page.devices);
    const QColor back = SkinColour(10);
    const struct
    {
        const char* name;
        quint16 icon;
        QIcon::Mode mode;
    } states[] = {{"Door", 6, QIcon::Normal}, {"Yard", 6, QIcon::Disabled}, {"Gate", 12, QIcon::Normal},
                  {"NVR", 30, QIcon::Normal}};
    int iconX = -1;
    for (const auto& state : states) {
        const QRect row = RowRect(page.devices, Shown(page.devices, QString::fromLatin1(state.name)));
        const QPoint at = FindPicture(grab, row, StateIcon(state.icon, state.mode), back);
        QVERIFY2(at.x() >= 0, state.name);
        // The first row sets the position and the rows after it must match it, so the icons stand
        // in one column whatever the status.
        if (iconX >= 0)
            QCOMPARE(at.x(), iconX);
        iconX = at.x();
    }
    // If the two pictures were equal, finding the greyed icon in the Yard row would prove nothing
    // about its status.
    QVERIFY(StateIcon(6, QIcon::Normal).toImage() != StateIcon(6, QIcon::Disabled).toImage());

    // Rows are 33 high in both trees, and the group tree is titled.
    QCOMPARE(page.devices->visualRect(door).height(), 33);
    QCOMPARE(page.groups->visualRect(page.groups->model()->index(0, 0)).height(), 33);
    QCOMPARE(page.groups->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("GROUP LIST"));
    QVERIFY(DialogScreenshot::Save(&page, QStringLiteral("setup_trees_devices_and_groups.png")));
}

void tst_SetupTrees::clicksOnTheDrawnRow()
{
    // No AddModel() call is needed here: a new tree already has a current model, and Fill() puts
    // its rows into that one.
    CTreePage page(0);
    Fill(page.devices);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QWidget* viewport = page.devices->viewport();
    const QModelIndex yard = Shown(page.devices, QStringLiteral("Yard"));
    // The click position comes from what is drawn, so the test follows the skin. BoxOf() puts the
    // check value back, so the first click starts from an unchecked row.
    const QRect box = BoxOf(page.devices, yard);
    QVERIFY(!box.isEmpty());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, box.center());
    QCOMPARE(CheckOf(yard), SETUP_CHECKED);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, box.center());
    QCOMPARE(CheckOf(yard), SETUP_UNCHECKED);

    // The arrow of the recorder: a press expands, another collapses.
    const QModelIndex recorder = Shown(page.devices, QStringLiteral("NVR"));
    const QRect arrow = ArrowOf(page.devices, recorder);
    QVERIFY(!arrow.isEmpty());
    QTest::mousePress(viewport, Qt::LeftButton, {}, arrow.center());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, arrow.center());
    QVERIFY(page.devices->isExpanded(recorder));
    QVERIFY(DialogScreenshot::Save(&page, QStringLiteral("setup_device_tree_expanded_by_arrow.png")));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, arrow.center());
    QVERIFY(!page.devices->isExpanded(recorder));

    // A double click elsewhere in the row toggles; the box keeps its value.
    const QPoint name = page.devices->visualRect(recorder.sibling(recorder.row(), 1)).center();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, name);
    QVERIFY(page.devices->isExpanded(recorder));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, name);
    QVERIFY(!page.devices->isExpanded(recorder));
    QCOMPARE(CheckOf(recorder), SETUP_UNCHECKED);
}

void tst_SetupTrees::pickListKeepsRecorderAndChannelsInStep()
{
    CTreePage page(2);
    Fill(page.devices);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QModelIndex recorder = Shown(page.devices, QStringLiteral("NVR"));
    page.devices->expand(recorder);
    QAbstractItemModel* shown = page.devices->model();
    QWidget* viewport = page.devices->viewport();
    // Builds the index anew at each call, so it holds no index across the clicks.
    const auto channel = [&](int number) { return shown->index(number, 0, recorder); };
    const auto channelChecks = [&] {
        QVector<int> checks;
        for (int number = 0; number < kChannels; ++number)
            checks << CheckOf(channel(number));
        return checks;
    };
    QCOMPARE(channelChecks(), QVector<int>(kChannels, SETUP_UNCHECKED));

    // A click on the recorder passes its check down to the 8 channels.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, BoxOf(page.devices, recorder).center());
    QCOMPARE(CheckOf(recorder), SETUP_CHECKED);
    QCOMPARE(channelChecks(), QVector<int>(kChannels, SETUP_CHECKED));

    // BoxOf() writes check values while it looks, so both points are found before the sequence of
    // clicks begins.
    const QPoint third = BoxOf(page.devices, channel(2)).center();
    const QPoint fifth = BoxOf(page.devices, channel(4)).center();
    // The recorder is checked only while all its channels are. Third off clears it; fifth off and
    // third on again leave one channel missing, so it stays clear; fifth on makes 8 of 8 and
    // checks it once more.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, third);
    QCOMPARE(CheckOf(channel(2)), SETUP_UNCHECKED);
    QCOMPARE(CheckOf(recorder), SETUP_UNCHECKED);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, fifth);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, third);
    QCOMPARE(CheckOf(recorder), SETUP_UNCHECKED);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, fifth);
    QCOMPARE(CheckOf(recorder), SETUP_CHECKED);
    // Without children only the recorder counts, as no other top-level row was clicked.
    QCOMPARE(page.devices->selectedRowsToUser(false, false).size(), 1);
    // The camera's stream rows start checked too.
    QCOMPARE(page.devices->selectedRowsToUser(true, false).size(), 1 + kChannels + 2);
    QVERIFY(DialogScreenshot::Save(&page, QStringLiteral("setup_device_tree_pick_list.png")));
}

void tst_SetupTrees::singlePickHasNoBoxes()
{
    // The page with boxes serves as the measure. Both pages have the same size and the same rows,
    // so a rectangle found in one also holds in the other.
    CTreePage withBoxes(2);
    CTreePage single(3);
    for (CTreePage* page : {&withBoxes, &single}) {
        Fill(page->devices);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
    }
    const QModelIndex yard = Shown(single.devices, QStringLiteral("Yard"));
    // Setting the check value changes no pixel of the row, which is how the absence of a box
    // shows.
    QVERIFY(BoxOf(single.devices, yard).isEmpty());
    const QRect boxed = BoxOf(withBoxes.devices, Shown(withBoxes.devices, QStringLiteral("Yard")));
    QVERIFY(!boxed.isEmpty());

    // The name starts after the room of a box, as where boxes are shown.
    const QRect row = RowRect(single.devices, yard);
    // Four pixels are cut off at the left, top and bottom, so that anything drawn along these
    // edges is not taken for the start of the text.
    const QRect singleText = SetupGrab::Drawn(GrabViewport(single.devices), row.adjusted(4, 4, 0, -4), SkinColour(10));
    QVERIFY(singleText.left() > boxed.right());

    // A click where a box would be changes nothing.
    QTest::mouseClick(single.devices->viewport(), Qt::LeftButton, {}, boxed.center());
    QCOMPARE(CheckOf(yard), SETUP_UNCHECKED);
    QVERIFY(DialogScreenshot::Save(&single, QStringLiteral("setup_device_tree_single_pick.png")));
}

void tst_SetupTrees::headerBoxChecksRows_data()
{
    QTest::addColumn<int>("mode");
    // The value expected of a channel row after the header click; the top-level rows are expected
    // checked in both modes.
    QTest::addColumn<int>("channelAfter");
    QTest::newRow("devices page: top-level rows only") << 0 << int(SETUP_UNCHECKED);
    QTest::newRow("pick list: channels too") << 2 << int(SETUP_CHECKED);
}

void tst_SetupTrees::headerBoxChecksRows()
{
    QFETCH(int, mode);
    QFETCH(int, channelAfter);
    CTreePage page(static_cast<unsigned char>(mode));
    Fill(page.devices);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QModelIndex recorder = Shown(page.devices, QStringLiteral("NVR"));
    const QModelIndex channel = page.devices->model()->index(0, 0, recorder);
    // Channels start checked in mode 0, so without this the test could not tell an untouched
    // channel from one the header had checked.
    page.devices->model()->setData(channel, SETUP_UNCHECKED, SETUP_ROLE_CHECK);

    QCmnSetupTreeHeaderView* header = page.devices->Header();
    header->viewport()->repaint();
    QVERIFY(!header->CheckBoxRect().isEmpty());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->CheckBoxRect().center());
    QVERIFY(header->IsChecked());
    // The header's own state changes at once, the rows only when the event loop runs. Nothing that
    // processes events may come between the click and this check; the QTRY_COMPARE below then lets
    // the queued call through.
    QCOMPARE(CheckOf(recorder), SETUP_UNCHECKED);  // queued
    QTRY_COMPARE(CheckOf(recorder), SETUP_CHECKED);
    QCOMPARE(CheckOf(Shown(page.devices, QStringLiteral("Door"))), SETUP_CHECKED);
    QCOMPARE(CheckOf(channel), channelAfter);
}

void tst_SetupTrees::contextMenuPicks_data()
{
    QTest::addColumn<QStringList>("rows");
    // Ids of the entries that must be disabled for the selection; the other ids in the menu must
    // be enabled. Their order does not matter, as the test only asks whether an id is contained.
    QTest::addColumn<QList<int>>("disabled");
    QTest::newRow("one camera") << QStringList{"Door"} << QList<int>{};
    QTest::newRow("one recorder") << QStringList{"NVR"} << QList<int>{6};
    QTest::newRow("one recorder of type 11") << QStringList{"Vodo"} << QList<int>{6, 7};
    // Of the nine ids this leaves only 6 enabled, which is why the test clicks 6 for this row and
    // 1 for the others.
    QTest::newRow("one channel") << QStringList{"NVR CH2"} << QList<int>{0, 1, 2, 11, 12, 13, 7, 9};
    QTest::newRow("two rows") << QStringList{"Door", "Yard"} << QList<int>{0, 6, 9};
}

void tst_SetupTrees::contextMenuPicks()
{
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, disabled);
    CTreePage page(0);
    Fill(page.devices);
    TySpDeviceInfo vodo = StatusTabRows::NewDevice(JV_DEVICE_TYPE_VODO, QStringLiteral("Vodo"), 0);
    // This device is not stored, so it gets its GUID here.
    vodo->SetGuid(QUuid::createUuid().toString());
    // Device() looks names up in this map, so the record must be in it before the rows are
    // clicked. The next data row replaces it with its own record.
    m_devices.insert(QStringLiteral("Vodo"), vodo);
    page.devices->insertItem(vodo, 0);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The channel row can be clicked only when its recorder is open.
    page.devices->expandAll();
    QWidget* viewport = page.devices->viewport();
    for (const QString& name : rows) {
        QStandardItem* cell = page.devices->GetSelectModel()->findItem(Device(name));
        QVERIFY(cell);
        // Column 1 rather than the column 0 that Shown() returns, so that the click selects the
        // row and hits neither box nor arrow.
        const QModelIndex source = cell->index().sibling(cell->index().row(), 1);
        const QModelIndex index = static_cast<QAbstractProxyModel*>(page.devices->model())->mapFromSource(source);
        // With Vodo there are 15 rows, 15 * 33 = 495 pixels, more than the 440 of the tree, so a
        // row may lie outside the view. Its position is read only after the scrolling.
        page.devices->scrollTo(index);
        // Control adds the row to the selection; a plain click would replace the rows picked
        // before.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, page.devices->visualRect(index).center());
    }
    // With the second argument true the selected rows count, not the checked ones, and a selected
    // channel is included although the first argument is false.
    QCOMPARE(page.devices->selectedRowsToUser(false, true).size(), rows.size());

    QSignalSpy popups(page.devices, &QSetupDeviceTreeView::signalPopupMenu);
    QMap<int, bool> enabled;
    // The row clicked last is the current one and in view, so the menu is opened on a row of the
    // selection.
    const QPoint point = page.devices->visualRect(page.devices->currentIndex()).center();
    OnMenu(viewport, point, [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu()) {
                for (QAction* command : action->menu()->actions())
                    enabled.insert(command->data().toInt(), action->isEnabled() && command->isEnabled());
            } else if (!action->isSeparator()) {
                enabled.insert(action->data().toInt(), action->isEnabled());
            }
        }
        // A click on an enabled entry reaches the page as its id.
        const int picked = disabled.contains(1) ? 6 : 1;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && !action->menu() && action->data().toInt() == picked)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        // When no entry took the click the menu is still open and is closed here; the check of the
        // signal count then reports the failure.
        if (menu->isVisible())
            menu->close();
    });
    // QMap returns its keys sorted, so the expected list is in ascending order and says nothing
    // about the order in the menu.
    QCOMPARE(enabled.keys(), (QList<int>{0, 1, 2, 6, 7, 9, 11, 12, 13}));
    for (int id : enabled.keys())
        QVERIFY2(enabled.value(id) == !disabled.contains(id), qPrintable(QString::number(id)));
    QCOMPARE(popups.size(), 1);
    QCOMPARE(popups.first().first().toInt(), disabled.contains(1) ? 6 : 1);
}

void tst_SetupTrees::modelsPerGroup_data()
{
    // Each step is a verb and a model key parted by one space. There must be as many results as
    // steps, and "current" is the key shown after the last one.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<bool>>("results");
    QTest::addColumn<QString>("current");
    QTest::newRow("add") << QStringList{"add p"} << QList<bool>{true} << "p";
    QTest::newRow("add twice keeps the first") << QStringList{"add p", "add p"} << QList<bool>{true, false} << "p";
    QTest::newRow("change") << QStringList{"add p", "add q", "change p"} << QList<bool>{true, true, true} << "p";
    QTest::newRow("change to the current") << QStringList{"add p", "change p"} << QList<bool>{true, false} << "p";
    QTest::newRow("change to none") << QStringList{"add p", "change x"} << QList<bool>{true, false} << "p";
    QTest::newRow("remove the shown: following key")
        << QStringList{"add p", "add q", "change p", "remove p"} << QList<bool>{true, true, true, true} << "q";
    // The keys in order are dummy_model, p, q. Nothing follows q, so the view falls back to p; in
    // the row above, p has q after it and moves there.
    QTest::newRow("remove the shown last key: preceding")
        << QStringList{"add p", "add q", "remove q"} << QList<bool>{true, true, true} << "p";
    QTest::newRow("remove another") << QStringList{"add p", "add q", "remove p"} << QList<bool>{true, true, true}
                                    << "q";
    QTest::newRow("remove none") << QStringList{"remove x"} << QList<bool>{false} << "dummy_model";
    // A tree is never left without a model: when p, the last one, is removed, a model with the key
    // dummy_model is there again.
    QTest::newRow("remove every model")
        << QStringList{"remove dummy_model", "add p", "remove p"} << QList<bool>{true, true, true} << "dummy_model";
}

void tst_SetupTrees::modelsPerGroup()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, results);
    QFETCH(QString, current);
    CTreePage page(0);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSetupDeviceTreeView* tree = page.devices;
    // The model the first step gave. It is compared at the end only in the row that adds p twice,
    // to show that the refused second add did not replace the model.
    QSetupDeviceTreeListModel* first = nullptr;
    for (int step = 0; step < steps.size(); ++step) {
        const QStringList words = steps[step].split(QLatin1Char(' '));
        const QString key = words[1];
        bool result = false;
        if (words[0] == QLatin1String("add")) {
            result = tree->AddModel(key, false);
            if (result)
                Fill(tree);  // each model gets rows, so a deleted one would be painted
            if (!first)
                first = tree->GetModel(key);
        } else if (words[0] == QLatin1String("change")) {
            result = tree->ChangeModel(key);
        } else {
            result = tree->RemoveModel(key);
            // The removed key must be gone at once. dummy_model is excepted, as the tree may have
            // to provide it again when no other model is left.
            QVERIFY(!tree->GetModel(key) || key == QLatin1String("dummy_model"));
        }
        QCOMPARE(result, results[step]);
        // Painting after each step makes the view read its model right away, so one still bound to
        // a removed model would show up at the step that caused it.
        GrabViewport(tree);
    }
    QVERIFY(tree->GetSelectModel());
    QCOMPARE(tree->GetSelectModel()->key(), current);
    QCOMPARE(tree->GetModel(current), tree->GetSelectModel());
    if (steps == QStringList{"add p", "add p"})
        QCOMPARE(tree->GetModel(QStringLiteral("p")), first);
    // Paint, scroll and pick on what is shown now.
    tree->expandAll();
    tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->maximum());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(300, 20));
    GrabViewport(tree);
    tree->Header()->viewport()->repaint();
    // The proxy the view shows has to follow the current model, and the two agree only when it has
    // been given the new source.
    QCOMPARE(tree->model()->rowCount(), tree->GetSelectModel()->rowCount());
}

// A view that goes leaves its lists to be freed after the work at hand: they are gone, with
// the records only they held, once the event loop has run, and say nothing on the way.
void tst_SetupTrees::closedViewGivesItsListsBack()
{
    // On the heap, so that the test decides when the view goes.
    auto* page = new CTreePage(0);
    QSetupDeviceTreeView* tree = page->devices;
    QList<QPointer<QSetupDeviceTreeListModel>> models;
    QList<QWeakPointer<DEVICE_INFO>> records;
    for (const QString& key : {QStringLiteral("north"), QStringLiteral("south")}) {
        QVERIFY(tree->AddModel(key, false));
        models << tree->GetModel(key);
        for (int i = 0; i < 300; ++i) {
            // New records instead of those in m_devices, because the map would keep those alive.
            // After each round only the model's rows hold the camera, and the weak pointer tells
            // when it is freed.
            TySpDeviceInfo camera(new DEVICE_INFO);
            camera->SetGuid(QUuid::createUuid().toString());
            camera->SetDeviceType(JV_DEVICE_TYPE_ONVIF_CAMERA);
            camera->SetDeviceName(QStringLiteral("%1 %2").arg(key).arg(i));
            tree->insertItem(camera, 0);
            tree->insertItem(camera, Stream(0, 3, QStringLiteral("1920x1080"), 30));
            records << camera.toWeakRef();
        }
    }
    // Watches the first list for row removals: it is to be destroyed as a whole, since announcing
    // 300 cameras one by one would make each listener follow along.
    QSignalSpy removals(models.first().data(), &QAbstractItemModel::rowsAboutToBeRemoved);
    delete page;
    // QTRY runs the event loop, which the deferred freeing needs. A QPointer turns null when its
    // object is destroyed.
    QTRY_VERIFY_WITH_TIMEOUT(std::none_of(models.cbegin(), models.cend(),
                                          [](const QPointer<QSetupDeviceTreeListModel>& model) { return model; }),
                             10000);
    // Checked without waiting: the records have to go together with the lists, not some time after
    // them.
    QVERIFY(std::all_of(records.cbegin(), records.cend(),
                        [](const QWeakPointer<DEVICE_INFO>& record) { return record.isNull(); }));
    QCOMPARE(removals.count(), 0);
}

void tst_SetupTrees::changeModelClearsTheHeaderBox()
{
    CTreePage page(0);
    QVERIFY(page.devices->AddModel(QStringLiteral("a"), false));
    Fill(page.devices);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCmnSetupTreeHeaderView* header = page.devices->Header();
    header->viewport()->repaint();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->CheckBoxRect().center());
    const QModelIndex door = Shown(page.devices, QStringLiteral("Door"));
    QTRY_COMPARE(CheckOf(door), SETUP_CHECKED);

    // Returns false because "a" is already shown, but still clears the header box, and the rows
    // follow through the event loop. The return value therefore does not tell whether the checks
    // were kept.
    QVERIFY(!page.devices->ChangeModel(QStringLiteral("a")));
    QVERIFY(!header->IsChecked());
    QTRY_COMPARE(CheckOf(door), SETUP_UNCHECKED);
}

void tst_SetupTrees::statusFromAnotherThread()
{
    CTreePage page(0);
    QVERIFY(page.devices->AddModel(QStringLiteral("all"), true));
    Fill(page.devices);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.devices->expandAll();

    // The last round is call 999 and sets (999 + 1) % 3 = 1, the same as kCalls % 3, which is the
    // status expected at the end.
    constexpr int kCalls = 1000;
    // Written by the poller and read by the GUI thread, hence atomic.
    std::atomic<bool> done{false};
    std::atomic<int> listed{0};
    QSetupDeviceTreeView* tree = page.devices;
    // Fetched before the thread starts, so the poller never touches the map of the test object.
    const TySpDeviceInfo gate = Device(QStringLiteral("Gate"));
    // The lambda uses locals by reference, so the thread must be joined before they go. No check
    // macro may stand between here and join(): on failure it would return with the thread still
    // joinable, and the destructor of std::thread then ends the process.
    std::thread poller([&] {
        for (int call = 0; call < kCalls; ++call) {
            QList<TySpDeviceInfo> devices;
            if (tree->DeviceAllModelList(devices))
                listed = devices.size();
            for (const TySpDeviceInfo& device : devices)
                tree->UpdateDeviceAllItem(device, static_cast<unsigned char>((call + 1) % 3));
            // The form without a status updates the row and must leave its status alone; Gate is
            // expected to end with the value set in the loop above.
            tree->UpdateDeviceAllItem(gate);
        }
        done = true;
    });
    // Reads the model by painting while the other thread updates it, and processes events so that
    // work queued to this thread is served during the run.
    while (!done) {
        tree->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    poller.join();
    // Delivers what the last calls may have queued after the loop above had already seen the end.
    QCoreApplication::processEvents();
    // Three cameras, the recorder and its channels.
    QCOMPARE(listed.load(), 4 + kChannels);
    const int last = kCalls % 3;
    QCOMPARE(Shown(tree, QStringLiteral("Gate")).data(SETUP_ROLE_STATUS).toInt(), last);
    QCOMPARE(Shown(tree, QStringLiteral("NVR")).data(SETUP_ROLE_STATUS).toInt(), last);
}

void tst_SetupTrees::columnWeights_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("rows");
    QTest::addColumn<QList<int>>("widths");
    // The weights are 26, 20, 18, 16 and 20 percent, rounded down. For 986 they give 256.36,
    // 197.2, 177.48, 157.76 and 197.2, so the columns add up to 984 and two pixels stay free. The
    // vertical bar takes 14 pixels of 1000, which leads to the same 986.
    QTest::newRow("1000") << 1000 << false << QList<int>{260, 200, 180, 160, 200};
    QTest::newRow("986") << 986 << false << QList<int>{256, 197, 177, 157, 197};
    QTest::newRow("1000 beside the vertical bar") << 1000 << true << QList<int>{256, 197, 177, 157, 197};
}

void tst_SetupTrees::columnWeights()
{
    QFETCH(int, width);
    QFETCH(bool, rows);
    QFETCH(QList<int>, widths);
    CTreePage page(0);
    page.resize(1100, 460);
    page.devices->resize(width, 300);
    if (rows)
        Fill(page.devices);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Expanded, the 14 rows need 462 pixels and exceed the height of 300, so the bar appears;
    // without rows it must stay hidden.
    page.devices->expandAll();
    QTRY_COMPARE(page.devices->verticalScrollBar()->isVisible(), rows);
    if (rows) {
        QCOMPARE(page.devices->verticalScrollBar()->width(), 14);
        // The bar has narrowed the viewport, so the widths are worked out again before they are
        // compared.
        page.devices->autoResize();
    }
    QList<int> shown;
    for (int column = 0; column < 5; ++column)
        shown << page.devices->columnWidth(column);
    QCOMPARE(shown, widths);
}

void tst_SetupTrees::savedDeviceKeepsEmptyFields()
{
    CTreePage page(0);
    TySpDeviceInfo device = StatusTabRows::NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("Bare"), 0);
    // Stored first, as the query below finds the row by the device's index in the table.
    QVERIFY(StatusTabRows::Store(device));
    page.devices->insertItem(device, 0);
    // Fills the cells with dashes once more. If these were written to the record as well, the
    // update below would save them to the database.
    page.devices->UpdateItem(device);
    const QModelIndex row = page.devices->model()->index(0, 0);
    QCOMPARE(row.data().toString(), QStringLiteral("   -"));
    QCOMPARE(page.devices->model()->index(0, 3).data().toString(), QStringLiteral("-"));
    QVERIFY(device->GetMACAddress().isEmpty());
    QVERIFY(device->GetModelName().isEmpty());
    QVERIFY(QGlobalConfig::GetInstance()->UpdateDevice(device, true));

    // Reads the table directly, so the check sees what was saved and not the record in memory.
    SqlFile db(m_hub.DatabasePath());
    const QString where = QStringLiteral(" FROM tbl_devices WHERE device_index = %1").arg(device->GetDeviceIndex());
    // Has to come first: a missing row would also read as an empty string and let the two checks
    // below pass.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*)") + where).toInt(), 1);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT mac_address") + where).toString(), QString());
    QCOMPARE(db.Scalar(QStringLiteral("SELECT model_name") + where).toString(), QString());
    QGlobalConfig::GetInstance()->DeleteDevice(device, true);
}

void tst_SetupTrees::groupsRenumbered()
{
    CTreePage page(0);
    QGroupTreeView* tree = page.groups;
    const TySpDeviceGroupInfo a = Group(QStringLiteral("A"));
    const TySpDeviceGroupInfo b = Group(QStringLiteral("B"));
    const TySpDeviceGroupInfo c = Group(QStringLiteral("C"));
    const TySpDeviceGroupInfo d = Group(QStringLiteral("D"));
    // The tree is A with B and C nested below it, then D beside A, so both depth and a second
    // top-level group take part.
    tree->insertItem(TySpDeviceGroupInfo(), a);
    tree->insertItem(a, b);
    tree->insertItem(b, c);
    tree->insertItem(TySpDeviceGroupInfo(), d);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    const auto numbers = [](const QList<TySpDeviceGroupInfo>& list) {
        QList<QPair<qint64, qint64>> pairs;
        for (const TySpDeviceGroupInfo& group : list)
            pairs << qMakePair(group->device_group_index, group->parent_device_group_index);
        return pairs;
    };
    // Pairs of own and parent index, numbered depth first from 1, with 0 as the parent of a
    // top-level group: A is 1, B is 2 under 1, C is 3 under 2, D is 4.
    const QList<QPair<qint64, qint64>> expected{{1, 0}, {2, 1}, {3, 2}, {4, 0}};
    // The second pass shows that numbering again starts from 1 and does not add the children to
    // child_groups twice.
    for (int pass = 0; pass < 2; ++pass) {
        const QList<TySpDeviceGroupInfo> all = tree->getGroupAllList(false);
        QCOMPARE(all, (QList<TySpDeviceGroupInfo>{a, b, c, d}));
        QCOMPARE(numbers(all), expected);
        QCOMPARE(a->child_groups, QList<TySpDeviceGroupInfo>{b});
        QCOMPARE(b->child_groups, QList<TySpDeviceGroupInfo>{c});
        QVERIFY(c->child_groups.isEmpty());
    }
    const QList<TySpDeviceGroupInfo> rest = tree->getGroupAllList(true);
    QCOMPARE(rest, QList<TySpDeviceGroupInfo>{d});
    // The numbers are written into the shared records, so D, which was 4 above, is now 1. An index
    // is valid only for the list fetched last.
    QCOMPARE(numbers(rest), (QList<QPair<qint64, qint64>>{{1, 0}}));
    // The group itself comes first, followed by what lies below it.
    QCOMPARE(tree->getGroupList(b), (QList<TySpDeviceGroupInfo>{b, c}));

    // Picking rows by click: the current group is announced, the parent found.
    QSignalSpy current(tree, &QGroupTreeView::signalCurrentChanged);
    tree->expandAll();
    const QModelIndex bRow = tree->model()->index(0, 0, tree->model()->index(0, 0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(bRow).center());
    QCOMPARE(current.size(), 1);
    QCOMPARE(current.first().first().toString(), b->device_group_guid);
    TySpDeviceGroupInfo unused;
    QCOMPARE(tree->getSelectIndexInfo(), b);
    QCOMPARE(tree->getSelectParentIndexInfo(unused), a);
}

void tst_SetupTrees::renamedGroupFoundByGuid()
{
    CTreePage page(0);
    QGroupTreeView* tree = page.groups;
    const TySpDeviceGroupInfo a = Group(QStringLiteral("A"));
    const TySpDeviceGroupInfo b = Group(QStringLiteral("B"));
    tree->insertItem(TySpDeviceGroupInfo(), a);
    tree->insertItem(a, b);
    // Changes the shared record behind the tree's back, without an update of the row, so the
    // lookups below cannot lean on the name.
    b->device_group_name = QStringLiteral("B renamed");
    const TySpDeviceGroupInfo e = Group(QStringLiteral("E"));
    tree->insertItem(b, e);
    QStandardItem* bItem = tree->ListModel()->findItemEx(b->device_group_guid);
    QVERIFY(bItem);
    QCOMPARE(bItem->rowCount(), 1);
    QCOMPARE(QGroupTreeListModel::RecordOf(bItem->child(0)), e);

    // Removing B takes its child E along, and A remains without children.
    QVERIFY(tree->removeItem(b));
    QVERIFY(!tree->isExistItem(b));
    QVERIFY(!tree->isExistItem(e));
    QVERIFY(tree->isExistItem(a));
    QCOMPARE(tree->ListModel()->item(0)->rowCount(), 0);
}

void tst_SetupTrees::userGroupTreeChecksAndFilters()
{
    // Rows 34 high with check boxes and the filter switched on, unlike the default group tree of
    // the other tests.
    CTreePage page(0, 34, true, true);
    QGroupTreeView* tree = page.groups;
    AddGroups(tree);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    tree->expandAll();
    const QModelIndex parking = tree->model()->index(1, 0);
    QCOMPARE(tree->visualRect(parking).height(), 34);
    const QRect box = BoxOf(tree, parking);
    QVERIFY(!box.isEmpty());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box.center());
    QCOMPARE(CheckOf(parking), SETUP_CHECKED);
    // The argument is the number of a top-level row as shown: Parking is row 1 here and row 0 once
    // the filter has hidden Lobby.
    QVERIFY(tree->isCheckitem(tree->getSelectIndexInfo(1)));
    // The page is told of the click exactly once, with the new check value.
    QCOMPARE(page.groupClicks, (QList<QPair<QString, bool>>{{"Parking", true}}));
    QVERIFY(DialogScreenshot::Save(&page, QStringLiteral("setup_user_group_tree.png")));

    // The filter tests top-level rows only: a child's name does not keep its parent.
    tree->slotKeyboardSearch(QStringLiteral("park"));
    QCOMPARE(tree->model()->rowCount(), 1);
    QCOMPARE(tree->getSelectIndexInfo(0)->device_group_name, QStringLiteral("Parking"));
    // Stairs exists only below Lobby, so not a single row is left.
    tree->slotKeyboardSearch(QStringLiteral("stairs"));
    QCOMPARE(tree->model()->rowCount(), 0);
    // An empty text lifts the filter and brings both top-level groups back.
    tree->slotKeyboardSearch(QString());
    QCOMPARE(tree->model()->rowCount(), 2);
}

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because the classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(tst_SetupTrees)
#include "tst_SetupTrees.moc"
