// The side panel of the running program over its own SQLite configuration: what the trees
// list and how they follow logins, searches, device states and renames, the drags that
// reorder and group, and what a restart on the same files shows again.
#include "CBoxLook.h"
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "CProgramRig.h"
#include "CSidePanelRig.h"
#include "CTreeDrag.h"
#include "CUrlCatcher.h"
#include "TreeRows.h"
#include "YVODefine.h"
#include "Brevmont.h"
#include "JvDeviceTreeView.h"
#include "JvFavoriteTreeView.h"
#include "JvGroupTreeView.h"
#include "MainPanel.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "QJvSidePanel.h"
#include "QJvSidePanelSearch.h"
#include "QPirelButton.h"
#include "QJvToolBoxHeader.h"
#include "QJvToolBoxItem.h"
#include "QJvTreeItemModel.h"

#include <Basis/Common/CSkinEntry.h>

#include "CTestHttpServer.h"
#include "DevStatus.h"
#include "QDeviceEventManager.h"
#include "DispPanel.h"
#include "SnapshotFetch.h"
#include "QColorMessageBox.h"
#include "QDeviceStatusManager.h"
#include "QAddFavoriteDialog.h"
#include "QRenameDialog.h"

#include <Basis/Common/DragKey.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QDir>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QToolTip>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QTreeView>
#include <QVector>

#include <functional>
#include <memory>

namespace {

using TreeRows::RowOf;
using TreeRows::Shown;

QString ShownRows(const QAbstractItemView* tree)
{
    return Shown(tree->model());
}

// The model row behind a view row.
QStandardItem* ItemOf(const UI::JvSideTreeView* tree, const QModelIndex& row)
{
    // The view hands out indexes of its proxy, while the items live in the source model.
    // QStandardItemModel gives null for an index of another model, so the mapping cannot be left
    // out.
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(tree->model());
    return tree->GetModel()->itemFromIndex(proxy->mapToSource(row));
}

// Runs handle once on the next modal window of the class, when it shows.
template <class Window>
void OnNextModal(std::function<void(Window*)> handle)
{
    // A modal window holds its caller in an event loop of its own, so the handler is armed before
    // the action and runs from a timer inside that loop. Modal windows of another class are passed
    // over, which lets two handlers wait side by side, one for a dialog and one for the message
    // box that follows it.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, handle] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window)
            return;
        // The timer stops before the handler runs, because the handler may open a further modal
        // window whose loop would fire the timer again. It is deleted later, since it is still
        // emitting its signal here.
        timer->stop();
        timer->deleteLater();
        handle(window);
    });
    timer->start(20);
}

// The text of a message box, and closes it with its Done button.
void CloseMessage(QString* text, int* look = nullptr)
{
    // Returns at once; the text and the look are written when the box shows, so both targets must
    // live until then. With several labels the last one that has text wins. The look is read
    // before the click closes the box.
    OnNextModal<QColorMessageBox>([text, look](QColorMessageBox* box) {
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                *text = label->text();
        }
        if (look)
            *look = CBoxLook::Picture(box);
        box->slotClickedMenuButton(4);
    });
}

// The entries of the context menu that a right click at the point opens; none when no menu opens.
QStringList MenuAt(QAbstractItemView* tree, const QPoint& point)
{
    QStringList entries;
    // A menu that runs its own loop keeps sendEvent from returning, so the reader is queued first
    // and works inside that loop. Closing the menu lets the event finish.
    QTimer::singleShot(200, [&entries] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, tree->viewport()->mapToGlobal(point));
    QApplication::sendEvent(tree->viewport(), &event);
    // The timer writes into the local list, so the function has to outlast its 200 ms. When no
    // menu held up sendEvent, this wait does that.
    QTest::qWait(300);
    return entries;
}

QString ToolTipAt(UI::JvSideTreeView* tree, const QModelIndex& row)
{
    // The help event makes the view renew the item's tip, and the text is then read from the item.
    // No tip window needs to show for that; an empty result means that the row offers no tip. The
    // row must be visible, since the event goes to a point in the viewport.
    const QPoint point = CTreeDrag::Middle(tree, row);
    QHelpEvent event(QEvent::ToolTip, point, tree->viewport()->mapToGlobal(point));
    QApplication::sendEvent(tree->viewport(), &event);
    return ItemOf(tree, row)->toolTip();
}

QByteArray JpegPicture()
{
    // Encodes a small one-coloured picture in memory, so that the test's HTTP server can answer
    // with a real JPEG and no file is needed.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// A point of a drop: on the row named ("top", "bottom" or "middle" of it), or without a
// name in the empty area below the last row.
QPoint PointAt(const QTreeView* tree, const QString& row, const QString& place)
{
    if (row.isEmpty()) {
        // indexBelow follows the rows as shown, so opened children count. With R [R-1, R-2] open
        // at the end, the walk goes from R to R-2, and 8 pixels below that is empty. Stopping at R
        // would put the point on a channel.
        QModelIndex last = tree->model()->index(tree->model()->rowCount() - 1, 0);
        for (QModelIndex below = tree->indexBelow(last); below.isValid(); below = tree->indexBelow(below))
            last = below;
        return CTreeDrag::Bottom(tree, last) + QPoint(0, 8);
    }
    const QModelIndex index = RowOf(tree, row);
    if (place == QLatin1String("top"))
        return CTreeDrag::Top(tree, index);
    if (place == QLatin1String("bottom"))
        return CTreeDrag::Bottom(tree, index);
    return CTreeDrag::Middle(tree, index);
}

// Closes every message box that opens while it lives, keeping its text.
class CMessageCatcher
{
public:
    // Unlike CloseMessage, which serves one box, this keeps polling as long as the object lives. A
    // box that nobody expected is closed as well and shows up as an extra entry in texts.
    CMessageCatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
            // A box may stay the active modal window for a moment after its button was clicked;
            // remembering it keeps its text from being taken twice. The QPointer turns null when
            // the box is deleted, so a later box at the same address still counts as new.
            if (!box || box == m_pLast)
                return;
            m_pLast = box;
            QString text;
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    text = label->text();
            }
            texts << text;
            box->slotClickedMenuButton(4);
        });
        m_timer.start(20);
    }

    QStringList texts;

private:
    QTimer m_timer;
    QPointer<QColorMessageBox> m_pLast;
};

QString CountOf(UI::JvSideTreeView* tree)
{
    // A missing label gives a marker of its own, because an empty text is a valid answer: it is
    // what the header shows after a logout.
    UI::QJvLabel* label = tree->getToolBoxHeader()->getLabelWidget(QStringLiteral("volumeLabel"));
    return label ? label->text() : QStringLiteral("<no label>");
}

} // namespace

// The tests share one running program. init clears its configuration before each test and cleanup
// restores what a test may have changed in the session. A typical test adds records through m_rig,
// reloads, opens the sections, sets the devices online and only then acts on rows. What was stored
// is read back from the database with m_rig.Column or through a second process that Restarted
// starts.
class tst_SidePanelTrees : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void cleanup();

    void listsWhatTheUserMayUse();
    void searchOpensGroupsButNoRecorder();
    void logoutEmptiesAndCollapses();
    void itemsFollowTheirState_data();
    void itemsFollowTheirState();
    void disabledRowsSendNothing();
    void toolTipsShowTheSnapshot();
    void failedRowNamesItsReason();
    void renameIsStoredAndAnnounced();
    void webPageOpensOnlyAHost_data();
    void webPageOpensOnlyAHost();
    void rowOfARemovedDeviceDoesNothing();
    void reorderedDevicesStayAfterRestart();
    void deviceDrags_data();
    void deviceDrags();
    void dragCarriesThePressedRow_data();
    void dragCarriesThePressedRow();
    void reorderNeedsEditModeAndLevelZero_data();
    void reorderNeedsEditModeAndLevelZero();
    void devicesDroppedOnGroups();
    void groupsMovedIntoGroups();
    void hiddenMembersAndParentsSurviveAReorder();
    void favoritesRunMarkDeleteAndReorder();
    void favoritesRenamedSavedAndAdded();
    void foreignDragsLandNothing_data();
    void foreignDragsLandNothing();

private:
    UI::JvDeviceTreeView* Devices() const { return m_rig.SidePanel()->getDeviceTreePtr(); }
    UI::JvGroupTreeView* Groups() const { return m_rig.SidePanel()->getGroupTreePtr(); }
    UI::JvFavoriteTreeView* Favorites() const { return m_rig.SidePanel()->getFavoriteTreePtr(); }
    // Logs out and in again: every tree reloads.
    void Reload();
    // A configuration of cameras, a recorder with channels, nested groups and favorites.
    void BuildSite();
    // The edit button of the search box, pressed when its state differs.
    void SetEditMode(bool on);
    // Every device as connected, so that its rows may be used and dragged; the status
    // manager pauses until the test ends.
    void AllOnline();
    // A second start of the program on the same files: the trees it shows, one line each.
    QStringList Restarted();
    // Opens the Devices, Group and Favorite sections.
    void OpenSections();

    // Holds the environment that names the program's files. Restarted hands the same one to the
    // second process, which therefore finds the configuration that this process wrote.
    CProgramRig m_user;
    CSidePanelRig m_rig;
    // BuildSite fills these seven handles. init clears the configuration but not them, so a test
    // that does not call BuildSite must not use them.
    TySpDeviceInfo m_front;
    TySpDeviceInfo m_back;
    TySpDeviceInfo m_spare;
    TySpDeviceInfo m_recorder;
    TySpDeviceGroupInfo m_site;
    TySpDeviceGroupInfo m_hall;
    TySpDeviceGroupInfo m_yard;
};

void tst_SidePanelTrees::initTestCase()
{
    // Environment and warning guard come before the start, so that the program opens the test
    // user's files and warnings of the startup are caught too.
    m_user.ApplyToThisProcess();
    CConnectionWarningGuard::Install();
    QVERIFY(m_rig.Start());
    QVERIFY(m_rig.SidePanel());
}

void tst_SidePanelTrees::cleanupTestCase()
{
    // Warnings are checked after the stop, so those raised while the program shuts down count as
    // well.
    m_rig.Stop();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_SidePanelTrees::init()
{
    // Removes the records of the test before. The check that follows therefore covers that test
    // and the clearing; a failure here points backwards, not at the test about to run.
    m_rig.Clear();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_SidePanelTrees::cleanup()
{
    // Qt Test runs this after a failed test too, so it takes back whatever may have been left half
    // way: edit mode, the paused status manager, the login and a search text.
    SetEditMode(false);
    QDeviceStatusManager::GetInstance()->Resume();
    // A test may end logged in as a user of its own, or logged out; the next one needs the
    // built-in user.
    if (m_rig.Hub()->Get_LoginUser() != QLatin1String(CSidePanelRig::kBuiltInId))
        QVERIFY(m_rig.LogIn());
    for (UI::JvSideTreeView* tree : std::initializer_list<UI::JvSideTreeView*>{Devices(), Groups(), Favorites()})
        tree->slotKeyboardSearch(QString());
}

void tst_SidePanelTrees::SetEditMode(bool on)
{
    QPirelButton* edit = m_rig.SidePanel()->getSearchBox()->GetEditButton();
    // A click toggles the button, so it is sent only when the state differs, and repeating a call
    // changes nothing. The check below then asks the device tree, not the button. A check that
    // fails inside a helper returns from the helper only; the calling test runs on, although
    // marked as failed.
    if (edit->IsSelected() != on)
        QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(Devices()->isEditMode(), on);
}

void tst_SidePanelTrees::AllOnline()
{
    // The status manager's own checks would take the rows down again.
    QDeviceStatusManager::GetInstance()->Pause();
    for (const TySpDeviceInfo& device : m_rig.Hub()->GetAllDevice(true))
        CSidePanelRig::SetOnline(device, true);
    // Gives the event loop time to carry the new states to the rows before the caller reads their
    // flags or presses them.
    QTest::qWait(50);
}

QStringList tst_SidePanelTrees::Restarted()
{
    // Starts this same executable with SIDE_PANEL_PROBE set, which makes main print the trees
    // instead of running the tests. The lines come back in a fixed order that callers index by: 0
    // devices, 1 groups, 2 favorites, 3 default.
    QProcess restart;
    QProcessEnvironment environment = m_user.Environment();
    environment.insert(QStringLiteral("SIDE_PANEL_PROBE"), QStringLiteral("1"));
    restart.setProcessEnvironment(environment);
    restart.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!restart.waitForFinished(120000) || restart.exitCode() != 0) {
        const QString failure = QStringLiteral("restart failed (exit %1): ").arg(restart.exitCode())
            + QString::fromUtf8(restart.readAllStandardError().right(2000));
        qWarning().noquote() << failure;
        return {failure};
    }
    QStringList lines;
    for (const QString& line : QString::fromUtf8(restart.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // Whatever else the program writes to standard output lacks the prefix and is dropped.
        // Five characters are cut off, so "tree default: Night" becomes "default: Night".
        if (line.startsWith(QLatin1String("tree ")))
            lines << line.mid(5);
    }
    return lines;
}

void tst_SidePanelTrees::OpenSections()
{
    UI::QJvSidePanel* panel = m_rig.SidePanel();
    for (UI::QJvToolBoxItem* section : {panel->getDeviceToolBoxItem(), panel->getGroupToolBoxItem(),
                                        panel->getFavoriteToolBoxItem()}) {
        // A click toggles a section, so open ones are left alone. Logging out closes the sections,
        // so this has to follow Reload and not precede it; rows in a closed section cannot be
        // pressed.
        if (!section->getContentsVisible())
            QTest::mouseClick(section->findChild<UI::QJvToolBoxHeader*>(), Qt::LeftButton);
    }
    QTest::qWait(50);
}

void tst_SidePanelTrees::Reload()
{
    // The logout empties the trees and the login fills them from the configuration, so records
    // added since then become rows. Indexes and items taken before the call are invalid
    // afterwards.
    m_rig.LogOut();
    QVERIFY(m_rig.LogIn());
}

void tst_SidePanelTrees::BuildSite()
{
    // The cameras and the recorder are created in another order than their sequence numbers (2,
    // -1, 0, 1), so the order in the tree cannot come from the creation. The recorder's first
    // channel gets 5 and its second 3, which turns the two round in the device tree.
    m_front = m_rig.AddCamera(QStringLiteral("Front"), 2);
    m_spare = m_rig.AddCamera(QStringLiteral("Spare"), -1);
    m_recorder = m_rig.AddRecorder(QStringLiteral("Recorder"), 0, {5, 3});
    m_back = m_rig.AddCamera(QStringLiteral("Back"), 1, JV_DEVICE_TYPE_ARDOVA_CAMERA);
    QVERIFY(m_front && m_spare && m_recorder && m_back);
    // Site is made before Hall because Hall takes it as its parent, and before Yard although it
    // sorts after it. Front and the recorder are members of Hall only, Spare of Site.
    m_site = m_rig.AddGroup(QStringLiteral("Site"), 2, {}, {m_spare});
    m_hall = m_rig.AddGroup(QStringLiteral("Hall"), 1, m_site, {m_front, m_recorder});
    m_yard = m_rig.AddGroup(QStringLiteral("Yard"), 1, {}, {m_back});
    QVERIFY(m_site && m_hall && m_yard);
    QVERIFY(m_rig.AddFavorite(QStringLiteral("Night"), 2));
    QVERIFY(m_rig.AddFavorite(QStringLiteral("Day"), 1));
    Reload();
}

void tst_SidePanelTrees::listsWhatTheUserMayUse()
{
    BuildSite();
    // Sequence 0, 1, 2 gives Recorder, Back, Front, and Spare with -1 goes to the end. The
    // channels sort by their own numbers, 3 before 5.
    QCOMPARE(Shown(Devices()->model()), QStringLiteral("Recorder [Recorder-2, Recorder-1], Back, Front, Spare"));
    // Groups sort by sequence as well, Yard 1 before Site 2. Inside a group the sub-groups come
    // before the devices, and here the channels stand in channel order, not in the order of the
    // device tree.
    QCOMPARE(Shown(Groups()->model()),
             QStringLiteral("Yard [Back], Site [Hall [Front, Recorder [Recorder-1, Recorder-2]], Spare]"));
    QCOMPARE(Shown(Favorites()->model()), QStringLiteral("Day, Night"));
    // The headers count top-level rows: four devices without the two channels, and two groups
    // without the nested Hall. The labels may follow the load a little later, hence the waiting
    // comparison.
    QTRY_COMPARE(CountOf(Devices()), QStringLiteral("4"));
    QTRY_COMPARE(CountOf(Groups()), QStringLiteral("2"));
    QTRY_COMPARE(CountOf(Favorites()), QStringLiteral("2"));

    // Open the sections and the rows for a picture of the skin's icons, arrows and rows.
    UI::QJvSidePanel* panel = m_rig.SidePanel();
    for (UI::QJvToolBoxItem* section : {panel->getDeviceToolBoxItem(), panel->getGroupToolBoxItem(),
                                        panel->getFavoriteToolBoxItem()}) {
        if (!section->getContentsVisible())
            QTest::mouseClick(section->findChild<UI::QJvToolBoxHeader*>(), Qt::LeftButton);
    }
    Devices()->expandAll();
    Groups()->expandAll();
    // Spare is left out, so the picture has a disabled row beside the live ones.
    for (const TySpDeviceInfo& device : {m_front, m_back, m_recorder})
        CSidePanelRig::SetOnline(device, true);
    // Row 1 is Back, one of the three just set online.
    QTRY_VERIFY(Devices()->model()->index(1, 0).flags() & Qt::ItemIsEnabled);
    QTest::qWait(100);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(panel->grab().toImage(), QStringLiteral("side_panel_trees.png")));
    const int rowHeight = m_rig.Window()->GetSkinEntry()->get_coordinate_size(20);
    QCOMPARE(Devices()->visualRect(Devices()->model()->index(0, 0)).height(), rowHeight);
}

void tst_SidePanelTrees::searchOpensGroupsButNoRecorder()
{
    BuildSite();
    Devices()->collapseAll();
    Groups()->collapseAll();
    // The lower-case text has to find "Recorder-2", so the search ignores case. A hit keeps its
    // ancestors in view, and everything else is filtered out.
    Devices()->slotKeyboardSearch(QStringLiteral("recorder-2"));
    Groups()->slotKeyboardSearch(QStringLiteral("recorder-2"));
    QCOMPARE(Shown(Devices()->model()), QStringLiteral("Recorder [Recorder-2]"));
    QCOMPARE(Shown(Groups()->model()), QStringLiteral("Site [Hall [Recorder [Recorder-2]]]"));
    // The search opens the groups above the hit, Site and Hall, but not the recorder that holds
    // it. The opening may come after the call returns, so it is waited for.
    QTRY_VERIFY(Groups()->isExpanded(RowOf(Groups(), QStringLiteral("Hall"))));
    QVERIFY(Groups()->isExpanded(RowOf(Groups(), QStringLiteral("Site"))));
    // An unwanted opening could come as late as the wanted one, so the two negative checks wait
    // first.
    QTest::qWait(50);
    QVERIFY(!Groups()->isExpanded(RowOf(Groups(), QStringLiteral("Recorder"))));
    QVERIFY(!Devices()->isExpanded(RowOf(Devices(), QStringLiteral("Recorder"))));
    Devices()->slotKeyboardSearch(QString());
    Groups()->slotKeyboardSearch(QString());
    QCOMPARE(Devices()->model()->rowCount(), 4);
}

void tst_SidePanelTrees::logoutEmptiesAndCollapses()
{
    BuildSite();
    UI::QJvSidePanel* panel = m_rig.SidePanel();
    // The logout is to meet both states: Group and Favorite are open, Devices and Map closed. A
    // logout that merely toggled the sections would open the last two.
    panel->getMapToolBoxItem()->setContentsVisible(false);
    for (UI::QJvToolBoxItem* section : {panel->getGroupToolBoxItem(), panel->getFavoriteToolBoxItem()}) {
        if (!section->getContentsVisible())
            QTest::mouseClick(section->findChild<UI::QJvToolBoxHeader*>(), Qt::LeftButton);
    }
    if (panel->getDeviceToolBoxItem()->getContentsVisible())
        QTest::mouseClick(panel->getDeviceToolBoxItem()->findChild<UI::QJvToolBoxHeader*>(), Qt::LeftButton);
    m_rig.LogOut();
    for (UI::JvSideTreeView* tree : std::initializer_list<UI::JvSideTreeView*>{Devices(), Groups(), Favorites()}) {
        QCOMPARE(tree->model()->rowCount(), 0);
        // Logged out, the header shows no number at all, not a zero.
        QTRY_COMPARE(CountOf(tree), QString());
    }
    for (UI::QJvToolBoxItem* section : {panel->getDeviceToolBoxItem(), panel->getGroupToolBoxItem(),
                                        panel->getFavoriteToolBoxItem(), panel->getMapToolBoxItem()})
        QVERIFY(!section->getContentsVisible());
    QVERIFY(m_rig.LogIn());
}

void tst_SidePanelTrees::itemsFollowTheirState_data()
{
    // The device the row stands for, its live status entry (none, or connected, recording),
    // the tree status without an entry, a recorder's recording channel or a channel's
    // connected recorder; then the row's enabled state and icon, the icon and state of a
    // recorder's channel rows and of a channel's recorder row (-1: not asked).
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("entry");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<int>("tree");
    QTest::addColumn<bool>("other");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("relativeIcon");
    QTest::addColumn<bool>("relativeEnabled");
    // With a live entry, the entry decides: connected enables the row with icon 6, and recording
    // changes the icon to 45.
    QTest::newRow("camera connected") << "camera" << true << true << false << 0 << false << true << 6 << -1 << false;
    QTest::newRow("camera recording") << "camera" << true << true << true << 0 << false << true << 45 << -1 << false;
    // Tree status 1 alone would enable the row, as the case without an entry shows further down.
    // The entry says not connected and wins.
    QTest::newRow("camera gone") << "camera" << true << false << false << 1 << false << false << 6 << -1 << false;
    QTest::newRow("recorder connected") << "recorder" << true << true << false << 0 << false << true << 24 << -1 << false;
    QTest::newRow("recorder recording") << "recorder" << true << true << true << 0 << false << true << 44 << -1 << false;
    // The recorder's own entry does not record, but its first channel does (the column "other"),
    // and that alone gives the recorder icon 44 instead of 24.
    QTest::newRow("recorder with a recording channel")
        << "recorder" << true << true << false << 0 << true << true << 44 << -1 << false;
    // The first channel's entry is set to connected in this case, yet its row must be disabled: a
    // channel is usable only through its recorder.
    QTest::newRow("recorder gone") << "recorder" << true << false << false << 0 << false << false << 24 << 6 << false;
    // The counterpart: the channel's own entry is not connected, but its recorder is, and that
    // enables the channel's row.
    QTest::newRow("channel of a connected recorder")
        << "channel" << true << false << false << 0 << true << true << 6 << -1 << false;
    QTest::newRow("channel of a gone recorder")
        << "channel" << true << false << false << 0 << false << false << 6 << -1 << false;
    // Both ends of the relation are checked: the channel's row shows 45, and the recorder's row
    // above it turns to 44 and is enabled.
    QTest::newRow("recording channel marks its recorder")
        << "channel" << true << true << true << 0 << true << true << 45 << 44 << true;
    // Without an entry the row falls back on the tree status: 1 enables it, 0 and 2 do not, and 2
    // changes the icon from 6 to 12 as well.
    QTest::newRow("no entry, tree connected") << "camera" << false << false << false << 1 << false << true << 6 << -1 << false;
    QTest::newRow("no entry, tree disconnected")
        << "camera" << false << false << false << 0 << false << false << 6 << -1 << false;
    QTest::newRow("no entry, login refused") << "camera" << false << false << false << 2 << false << false << 12 << -1 << false;
    QTest::newRow("recorder, no entry, connected")
        << "recorder" << false << false << false << 1 << false << true << 24 << 6 << true;
    // A recorder's tree status reaches its channels: status 3 gives the recorder icon 30, and both
    // channel rows become disabled with icon 12.
    QTest::newRow("recorder, no entry, connection failed")
        << "recorder" << false << false << false << 3 << false << false << 30 << 12 << false;
}

void tst_SidePanelTrees::itemsFollowTheirState()
{
    QFETCH(QString, device);
    QFETCH(bool, entry);
    QFETCH(bool, connected);
    QFETCH(bool, recording);
    QFETCH(int, tree);
    QFETCH(bool, other);
    QFETCH(bool, enabled);
    QFETCH(int, icon);
    QFETCH(int, relativeIcon);
    QFETCH(bool, relativeEnabled);
    const TySpDeviceInfo recorder = device == QLatin1String("camera") ? TySpDeviceInfo()
                                                                      : m_rig.AddRecorder(QStringLiteral("R"), 0, {1, 2});
    // For a channel the target is the first child of R, so recorder remains at hand as the
    // relative whose state is set and checked below. A camera has no relative.
    const TySpDeviceInfo target = device == QLatin1String("camera")     ? m_rig.AddCamera(QStringLiteral("C"), 0)
                                  : device == QLatin1String("recorder") ? recorder
                                                                        : recorder->GetChildDevices().first();
    QVERIFY(target);
    Reload();
    // The status manager's own checks would overwrite the states set here.
    QDeviceStatusManager::GetInstance()->Pause();
    QDeviceEventManager* events = QDeviceEventManager::GetInstance();
    QSharedPointer<_DEVSTATUS> status;
    // Removing the entry is what makes the row fall back on the tree status set further down.
    if (!entry)
        events->RemoveDeviceStatus(target->GetGuid());
    else if (events->GetDeviceStatus(target->GetGuid(), status)) {
        status->SetConnected(connected);
        status->SetRecordVideo(recording);
    }
    target->SetDeviceStatus(TREE_CAMERA_STATUS(tree));
    QSharedPointer<_DEVSTATUS> relative;
    if (device == QLatin1String("recorder") && events->GetDeviceStatus(target->GetChildDevices().first()->GetGuid(), relative)) {
        relative->SetConnected(true);
        relative->SetRecordVideo(other);
    }
    if (device == QLatin1String("channel") && events->GetDeviceStatus(recorder->GetGuid(), relative))
        relative->SetConnected(other);
    // The entries were changed directly, so the row has to be told to look again. The signal is
    // sent for the target alone, also in the cases where the row of its recorder or of its
    // channels is checked afterwards.
    emit target->signalUpdate();

    GUI_SKIN::CSkinEntry* skin = m_rig.Window()->GetSkinEntry();
    // Flag and icon have to fit at the same moment, since an update may change one after the
    // other. Equal cache keys mean the same icon of the skin.
    const auto shows = [skin](const QModelIndex& row, int id, bool on) {
        const QIcon shown = row.data(Qt::DecorationRole).value<QIcon>();
        return bool(row.flags() & Qt::ItemIsEnabled) == on && shown.cacheKey() == skin->get_icon_image(quint16(id))->icon->cacheKey();
    };
    const QModelIndex row = RowOf(Devices(), target->GetDeviceName(true));
    QTRY_VERIFY2(shows(row, icon, enabled), qPrintable(QString::number(row.flags())));
    if (relativeIcon < 0)
        return;
    if (device == QLatin1String("recorder")) {
        // AddRecorder was given two sequence numbers, so R has two channels. Both rows must
        // follow, although only the first channel's entry was touched.
        for (int channel = 0; channel < 2; ++channel)
            QVERIFY(shows(Devices()->model()->index(channel, 0, row), relativeIcon, relativeEnabled));
    } else {
        QVERIFY(shows(row.parent(), relativeIcon, relativeEnabled));
    }
}

void tst_SidePanelTrees::disabledRowsSendNothing()
{
    const TySpDeviceInfo idle = m_rig.AddCamera(QStringLiteral("Idle"), 1);
    const TySpDeviceInfo live = m_rig.AddCamera(QStringLiteral("Live"), 2);
    const TySpDeviceInfo recorder = m_rig.AddRecorder(QStringLiteral("Recorder"), 3, {1});
    Reload();
    // With the manager paused, Idle stays offline for the whole test while the other two are set
    // online by hand.
    QDeviceStatusManager::GetInstance()->Pause();
    CSidePanelRig::SetOnline(live, true);
    CSidePanelRig::SetOnline(recorder, true);
    QTRY_VERIFY(RowOf(Devices(), QStringLiteral("Live")).flags() & Qt::ItemIsEnabled);
    QSignalSpy sent(Devices(), &UI::JvDeviceTreeView::signalDeviceItemConnect);
    QWidget* viewport = Devices()->viewport();

    // A disabled row must swallow both ways in: the double click sends no signal and the right
    // click opens no menu.
    const QModelIndex idleRow = RowOf(Devices(), QStringLiteral("Idle"));
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, CTreeDrag::Middle(Devices(), idleRow));
    QVERIFY(MenuAt(Devices(), CTreeDrag::Middle(Devices(), idleRow)).isEmpty());
    QCOMPARE(sent.count(), 0);

    const QModelIndex liveRow = RowOf(Devices(), QStringLiteral("Live"));
    QCOMPARE(MenuAt(Devices(), CTreeDrag::Middle(Devices(), liveRow)),
             QStringList({"Device Connect", "Device Disconnect", "-", "Open device web page", "-", "Rename"}));
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, CTreeDrag::Middle(Devices(), liveRow));
    QCOMPARE(sent.count(), 1);
    // A device row sends itself in the device list; the group list stays empty and the third
    // argument is -1.
    QCOMPARE(sent.at(0).at(1).value<QList<TySpDeviceInfo>>(), QList<TySpDeviceInfo>{live});
    QVERIFY(sent.at(0).at(0).value<QList<TySpDeviceGroupInfo>>().isEmpty());
    QCOMPARE(sent.at(0).at(2).toInt(), -1);

    // A recorder opens or closes; "Device Connect" sends the recorder itself.
    const QModelIndex recorderRow = RowOf(Devices(), QStringLiteral("Recorder"));
    // Whether the recorder starts open or closed does not matter; the double click has to flip it
    // and must send nothing, so the count stays at 1.
    const bool open = Devices()->isExpanded(recorderRow);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, CTreeDrag::Middle(Devices(), recorderRow));
    QCOMPARE(Devices()->isExpanded(recorderRow), !open);
    QCOMPARE(sent.count(), 1);
    // The slots work on the current row, so it is selected before the call.
    Devices()->setCurrentIndex(recorderRow);
    Devices()->slotActDeviceConnect();
    QCOMPARE(sent.count(), 2);
    QCOMPARE(sent.at(1).at(1).value<QList<TySpDeviceInfo>>(), QList<TySpDeviceInfo>{recorder});
}

void tst_SidePanelTrees::toolTipsShowTheSnapshot()
{
    CTestHttpServer camera;
    QVERIFY(camera.Start());
    camera.SetReply(200, JpegPicture());
    // The name holds angle brackets and an ampersand and is longer than the tip allows. The tip
    // shows the first 12 of its 14 characters and three dots. The cut counts plain characters and
    // the escaping comes after it; the other way round an escape could be cut in two.
    const TySpDeviceInfo own = m_rig.AddCamera(QStringLiteral("<b>Gate&Co</b>"), 1, JV_DEVICE_TYPE_ARDOVA_CAMERA);
    const TySpDeviceInfo other = m_rig.AddCamera(QStringLiteral("Onvif"), 2, JV_DEVICE_TYPE_ONVIF_CAMERA, "10.0.0.7");
    own->SetWebServerPort(camera.serverPort());
    // The test server picks its port when it starts, so the port is written into the device and
    // stored before the reload.
    QVERIFY(m_rig.Hub()->UpdateDevice(const_cast<TySpDeviceInfo&>(own), true));
    Reload();
    const QModelIndex ownRow = RowOf(Devices(), own->GetDeviceName(true));
    const QModelIndex otherRow = RowOf(Devices(), QStringLiteral("Onvif"));
    // Nothing is online yet, and an offline row without a failure reason has no tip.
    QCOMPARE(ToolTipAt(Devices(), ownRow), QString());
    AllOnline();
    QTRY_VERIFY(ownRow.flags() & Qt::ItemIsEnabled);
    const QString texts = QStringLiteral("<font color=#aabece>&lt;b&gt;Gate&amp;Co&lt;/...<br>127.0.0.1<br></font>");
    const QString file = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                         + QStringLiteral("/images/snapshot/127.0.0.1-0.jpg");
    // A picture left by an earlier run would be shown at once, and the placeholder below would
    // never appear.
    QFile::remove(file);
    QCOMPARE(ToolTipAt(Devices(), ownRow),
             QStringLiteral("<img src='qrc:/SelvantaV2/images/thumbnail_connecting_image.png' width=108 height=86><br>")
                 + texts);
    // The camera of the other type gets its name and address without a picture part.
    QCOMPARE(ToolTipAt(Devices(), otherRow), QStringLiteral("<font color=#aabece>Onvif<br>10.0.0.7<br></font>"));

    // The deleter stops the downloader also when a failing check leaves the test early. It is
    // declared after the server, so it goes first and never fetches from a server that is gone.
    const std::unique_ptr<FileDownloader, void (*)(FileDownloader*)> downloader(StartSnapshotFetch(own),
                                                                             &StopSnapshotFetch);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 10000);
    // The file may exist before the tip knows of it, so the tip is asked again until it names the
    // file in place of the placeholder.
    QTRY_COMPARE(ToolTipAt(Devices(), ownRow),
                 QStringLiteral("<img src='%1' width=108 height=86><br>").arg(file) + texts);
    QVERIFY(camera.paths.contains(QStringLiteral("http://127.0.0.1/snapshot/1/snapshot.jpg")));
}

void tst_SidePanelTrees::failedRowNamesItsReason()
{
    const TySpDeviceInfo gate = m_rig.AddCamera(QStringLiteral("Gate"), 1);
    Reload();
    OpenSections();
    QDeviceStatusManager::GetInstance()->Pause();
    QSharedPointer<_DEVSTATUS> status;
    // The entry is shared with the event manager, so the changes below are seen by the row and
    // need no writing back.
    QVERIFY(QDeviceEventManager::GetInstance()->GetDeviceStatus(gate->GetGuid(), status));
    status->SetConnected(false);
    status->SetFailureReason(YVO_FAILURE_LOGIN_REFUSED);
    emit gate->signalUpdate();
    const QModelIndex row = RowOf(Devices(), QStringLiteral("Gate"));
    QTRY_VERIFY(!(row.flags() & Qt::ItemIsEnabled));
    const QString tip = ToolTipAt(Devices(), row);
    QVERIFY2(tip.contains(QStringLiteral("Login refused")), qPrintable(tip));
    const QPoint at = Devices()->viewport()->mapToGlobal(CTreeDrag::Middle(Devices(), row));
    QToolTip::hideText();
    // Shown by hand at the row, with a tip that may still be open hidden first, so that the window
    // in the picture holds this text.
    QToolTip::showText(at, tip, Devices()->viewport());
    QTRY_VERIFY(QToolTip::isVisible() && QToolTip::text() == tip);
    QTest::qWait(200);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                                                QStringLiteral("side_panel_failure_tooltip.png")));
    // In the skin's look: the message box's background inside the frame.
    QWidget* label = nullptr;
    // The tip window is a class private to Qt without a public header, so it is found by its class
    // name among the top-level windows.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible())
            label = window;
    }
    QVERIFY(label);
    const QImage shown = label->grab().toImage();
    QCOMPARE(QColor(shown.pixel(2, 2)), *m_rig.Hub()->GetSkinLibrary()->get_skin_color(16));
    QToolTip::hideText();

    // Working again: an offline row without a reason shows nothing.
    status->SetFailureReason(YVO_FAILURE_NONE);
    QCOMPARE(ToolTipAt(Devices(), row), QString());
}

void tst_SidePanelTrees::renameIsStoredAndAnnounced()
{
    const TySpDeviceInfo lobby = m_rig.AddCamera(QStringLiteral("Lobby"), 1);
    const TySpDeviceInfo recorder = m_rig.AddRecorder(QStringLiteral("Recorder"), 2, {1});
    Reload();
    AllOnline();
    // A popup main panel beside the main window's.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
    // Setting the pointer is a request to the window system, so its arrival is awaited before the
    // second panel opens.
    QTRY_VERIFY(QCursor::pos() == QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
    auto* display = new SELVANTAV2::DispPanel();
    display->setClassification(PRIMARY_LIVE_2);
    // COMMAND takes the panel as an integer; going through quintptr keeps the whole pointer. The
    // window then has two main panels, the new one last in the list.
    m_rig.Window()->COMMAND(0, 0, static_cast<long long>(reinterpret_cast<quintptr>(display)));
    const QList<SELVANTAV2::MainPanel*> panels = m_rig.Window()->GetMainPanel();
    QCOMPARE(panels.size(), 2);
    // A QSignalSpy cannot be copied into a list, so the list holds shared pointers, one spy for
    // each panel.
    QList<std::shared_ptr<QSignalSpy>> renamed;
    for (SELVANTAV2::MainPanel* panel : panels)
        renamed << std::make_shared<QSignalSpy>(panel, &SELVANTAV2::MainPanel::signalDeviceRename);

    // Both handlers are armed before the slot, which returns only when its windows are closed. The
    // dialog takes the name and Return, the message box that follows is read and closed, and so
    // message is complete when the slot comes back.
    const auto rename = [this](const QString& row, const QString& name) {
        Devices()->setCurrentIndex(RowOf(Devices(), row));
        OnNextModal<UI::QRenameDialog>([name](UI::QRenameDialog* dialog) {
            QLineEdit* field = dialog->findChild<QLineEdit*>();
            QTest::keyClicks(field, name);
            QTest::keyClick(field, Qt::Key_Return);
        });
        QString message;
        CloseMessage(&message);
        Devices()->slotActDeviceRename();
        return message;
    };
    QCOMPARE(rename(QStringLiteral("Lobby"), QStringLiteral("Lobby East")), QStringLiteral("Rename Success."));
    QCOMPARE(m_rig.Column("SELECT device_name FROM tbl_devices WHERE device_index = ?", {lobby->GetDeviceIndex()}),
             QVariantList{QStringLiteral("Lobby East")});
    QTRY_VERIFY(RowOf(Devices(), QStringLiteral("Lobby East")).isValid());
    // Each main panel, the popup one included, has to report the rename once and with the same
    // device object.
    for (const auto& spy : renamed) {
        QCOMPARE(spy->count(), 1);
        QCOMPARE(spy->at(0).at(0).value<TySpDeviceInfo>(), lobby);
    }

    // A store the file refuses keeps the old name everywhere.
    QVERIFY(m_rig.RefuseUpdates(QStringLiteral("tbl_devices"), true));
    QCOMPARE(rename(QStringLiteral("Lobby East"), QStringLiteral("Lobby West")), QStringLiteral("Rename failed."));
    QVERIFY(m_rig.RefuseUpdates(QStringLiteral("tbl_devices"), false));
    QCOMPARE(lobby->GetDeviceName(), QStringLiteral("Lobby East"));
    QCOMPARE(m_rig.Column("SELECT device_name FROM tbl_devices WHERE device_index = ?", {lobby->GetDeviceIndex()}),
             QVariantList{QStringLiteral("Lobby East")});
    // A recorder that cannot take a channel's title keeps it too.
    QCOMPARE(rename(QStringLiteral("Recorder-1"), QStringLiteral("Dock")), QStringLiteral("Rename failed."));
    QCOMPARE(recorder->GetChildDevices().first()->GetDeviceName(), QStringLiteral("Recorder-1"));
    // The count is still 1 from the successful rename; neither of the two failed ones was
    // announced.
    for (const auto& spy : renamed)
        QCOMPARE(spy->count(), 1);
    // An empty name is refused in the skin's message box and the dialog stays.
    Devices()->setCurrentIndex(RowOf(Devices(), QStringLiteral("Lobby East")));
    QString refusal;
    int look = 0;
    bool stayed = false;
    // Return opens the message box inside this handler, and keyClick comes back only after the box
    // is closed. CloseMessage therefore has to be armed before the key is sent.
    OnNextModal<UI::QRenameDialog>([&refusal, &look, &stayed](UI::QRenameDialog* dialog) {
        CloseMessage(&refusal, &look);
        QTest::keyClick(dialog->findChild<QLineEdit*>(), Qt::Key_Return);
        // Asked from the event loop, after Return has been dealt with completely. The dialog is
        // the timer's context, so if it had been destroyed the lambda would not run and stayed
        // would remain false. The reject then ends the slot, since the refusal itself leaves the
        // dialog open.
        QTimer::singleShot(0, dialog, [dialog, &stayed] {
            stayed = dialog->isVisible();
            dialog->reject();
        });
    });
    Devices()->slotActDeviceRename();
    QCOMPARE(refusal, QStringLiteral("insert device name"));
    QCOMPARE(look, CBoxLook::kWarning);
    QVERIFY(stayed);
    QCOMPARE(lobby->GetDeviceName(), QStringLiteral("Lobby East"));
    // The popup panel is closed here, so that the next test finds a program with one main panel
    // again.
    panels.last()->closeWindow();
    QTRY_COMPARE(m_rig.Window()->GetMainPanel().size(), 1);
}

void tst_SidePanelTrees::webPageOpensOnlyAHost_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    // The setup port that the test gives the device is appended to the host. An empty second
    // column means that nothing may be opened.
    QTest::newRow("address") << "127.0.0.1" << "http://127.0.0.1:8081";
    QTest::newRow("name") << "cam.example" << "http://cam.example:8081";
    // Only a bare host is taken. An address with its own port would end up with two of them, and a
    // blank or a path would make the rest of the text part of something other than the host name.
    QTest::newRow("address with a port") << "127.0.0.1:9000" << QString();
    QTest::newRow("blank in the name") << "bad host" << QString();
    QTest::newRow("path") << "cam/../x" << QString();
    QTest::newRow("none") << "" << QString();
}

void tst_SidePanelTrees::webPageOpensOnlyAHost()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    const TySpDeviceInfo camera = m_rig.AddCamera(QStringLiteral("Web"), 1, JV_DEVICE_TYPE_ONVIF_CAMERA, address);
    camera->SetSetupPort(8081);
    Reload();
    AllOnline();
    // Must exist before the slot runs, so that the opened address lands in its list.
    CUrlCatcher catcher;
    Devices()->setCurrentIndex(RowOf(Devices(), QStringLiteral("Web")));
    Devices()->slotActDeviceSetup();
    QCOMPARE(catcher.urls, opened.isEmpty() ? QStringList() : QStringList{opened});
}

void tst_SidePanelTrees::rowOfARemovedDeviceDoesNothing()
{
    TySpDeviceInfo camera = m_rig.AddCamera(QStringLiteral("Gone"), 1, JV_DEVICE_TYPE_ARDOVA_CAMERA);
    Reload();
    AllOnline();
    const QModelIndex row = RowOf(Devices(), QStringLiteral("Gone"));
    QTRY_VERIFY(row.flags() & Qt::ItemIsEnabled);
    // The tree is not reloaded, so its row stays while the device behind it is gone.
    QVERIFY(m_rig.Hub()->DeleteDevice(camera, true));
    // The test gives up its own handle too; otherwise the device would live on here and the row
    // would have something to reach.
    camera.reset();
    QSignalSpy sent(Devices(), &UI::JvDeviceTreeView::signalDeviceItemConnect);
    // Double click, menu slot and tip are tried in turn; each has to notice for itself that the
    // device no longer exists.
    QTest::mouseDClick(Devices()->viewport(), Qt::LeftButton, Qt::NoModifier, CTreeDrag::Middle(Devices(), row));
    Devices()->setCurrentIndex(row);
    Devices()->slotActDeviceConnect();
    QCOMPARE(sent.count(), 0);
    QCOMPARE(ToolTipAt(Devices(), row), QString());
}

void tst_SidePanelTrees::reorderedDevicesStayAfterRestart()
{
    for (int camera = 1; camera <= 4; ++camera)
        QVERIFY(m_rig.AddCamera(QStringLiteral("Cam%1").arg(camera), camera));
    QVERIFY(m_rig.AddRecorder(QStringLiteral("Rec"), 5, {2, 1}));
    Reload();
    // A drag needs the whole sequence: the section open so that the rows can be pressed, the
    // devices online because a disabled row starts no drag, and edit mode because the tree
    // otherwise refuses the drop.
    OpenSections();
    AllOnline();
    Devices()->expandAll();
    SetEditMode(true);
    // The third row to the top, then the recorder with its channels above it.
    const CTreeDrag::Result third = CTreeDrag::Run(Devices(), {RowOf(Devices(), QStringLiteral("Cam3"))}, Devices(),
                                                   CTreeDrag::Top(Devices(), RowOf(Devices(), QStringLiteral("Cam1"))));
    // The order is now Cam3, Cam1, Cam2, Cam4, Rec, which is why the next drag aims at the top of
    // Cam3.
    QVERIFY(third.dropped);
    const CTreeDrag::Result recorder = CTreeDrag::Run(Devices(), {RowOf(Devices(), QStringLiteral("Rec"))}, Devices(),
                                                      CTreeDrag::Top(Devices(), RowOf(Devices(), QStringLiteral("Cam3"))));
    QVERIFY(recorder.dropped);
    const QString order = QStringLiteral("Rec [Rec-2, Rec-1], Cam3, Cam1, Cam2, Cam4");
    QCOMPARE(ShownRows(Devices()), order);
    // The stored numbers run through the whole tree from 1, and channels count right behind their
    // recorder: Rec takes 1, its channels 2 and 3, so Cam3 gets 4. Rec-2 stands before Rec-1
    // because of their sequence numbers 2 and 1.
    QTRY_COMPARE(m_rig.Column(QStringLiteral("SELECT device_name || '=' || sequence FROM tbl_devices ORDER BY sequence")),
                 QVariantList({"Rec=1", "Rec-2=2", "Rec-1=3", "Cam3=4", "Cam1=5", "Cam2=6", "Cam4=7"}));
    // The trees above could be right in memory only; a second process has nothing but the files.
    QCOMPARE(Restarted().value(0), QStringLiteral("devices: ") + order);
}

void tst_SidePanelTrees::deviceDrags_data()
{
    // The rows dragged within the device tree, the row under the drop (none: the empty
    // area below the rows) and the place on it; whether the tree took the drop, and the rows after.
    QTest::addColumn<QStringList>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");
    const QString before = QStringLiteral("A, B, C, R [R-1, R-2]");
    // The middle of a device row means below it: without A the list is B, C, R, and A goes in
    // behind B.
    QTest::newRow("onto a device lands below it") << QStringList{"A"} << "B" << "middle" << true
                                                  << "B, A, C, R [R-1, R-2]";
    QTest::newRow("above the first row") << QStringList{"C"} << "A" << "top" << true << "C, A, B, R [R-1, R-2]";
    // R is expanded, so the drop point lies below its last channel, and that still means the end
    // of the top level. The two rows keep their order.
    QTest::newRow("two rows below the last row") << QStringList{"A", "B"} << "" << "" << true << "C, R [R-1, R-2], A, B";
    QTest::newRow("onto itself") << QStringList{"B"} << "B" << "middle" << false << before;
    // A channel belongs to its recorder and cannot be taken to another place. In the next case one
    // channel in the selection is enough to refuse the whole drag, the camera A included.
    QTest::newRow("a channel") << QStringList{"R-1"} << "A" << "top" << false << before;
    QTest::newRow("a selection with a channel") << QStringList{"A", "R-2"} << "C" << "bottom" << false << before;
    // The top of R-2 is the gap between the channels R-1 and R-2, so the camera would land inside
    // the recorder.
    QTest::newRow("between two channels") << QStringList{"A"} << "R-2" << "top" << false << before;
}

void tst_SidePanelTrees::deviceDrags()
{
    QFETCH(QStringList, dragged);
    QFETCH(QString, target);
    QFETCH(QString, place);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    // The sequence comes from the letter: A is 1, B is 2, C is 3, and the recorder follows with 4.
    for (const QString& name : {"A", "B", "C"})
        QVERIFY(m_rig.AddCamera(name, int(name.at(0).unicode() - 'A' + 1)));
    QVERIFY(m_rig.AddRecorder(QStringLiteral("R"), 4, {1, 2}));
    Reload();
    OpenSections();
    AllOnline();
    Devices()->expandAll();
    SetEditMode(true);
    QList<QModelIndex> rows;
    for (const QString& name : dragged)
        rows << RowOf(Devices(), name);
    // Rows and drop point are worked out after the expanding and the switch to edit mode, so that
    // they fit what is on screen when the drag begins.
    const CTreeDrag::Result result = CTreeDrag::Run(Devices(), rows, Devices(), PointAt(Devices(), target, place));
    // Refused drags have to start as well; that places the refusal at the target and not at the
    // source.
    QVERIFY(result.started);
    QCOMPARE(result.accepted, accepted);
    QCOMPARE(result.dropped, accepted);
    QCOMPARE(ShownRows(Devices()), shown);
}

void tst_SidePanelTrees::dragCarriesThePressedRow_data()
{
    // Rows selected before the press, the rows of the drag (the first pressed, the others
    // added with Ctrl); the rows the drag carries (none: no drag starts). "Grey" is
    // offline, its row disabled.
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("carried");
    QTest::newRow("a grey row") << QStringList{"A"} << QStringList{"Grey"} << QStringList();
    // Pressing a row outside the selection replaces it, so A stays behind.
    QTest::newRow("a row outside the selection") << QStringList{"A"} << QStringList{"B"} << QStringList{"B"};
    // B is the pressed row and A is added with Ctrl. The test sorts what was carried, hence A
    // before B here.
    QTest::newRow("a selection") << QStringList() << QStringList{"B", "A"} << QStringList{"A", "B"};
}

void tst_SidePanelTrees::dragCarriesThePressedRow()
{
    QFETCH(QStringList, selected);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, carried);
    const TySpDeviceInfo a = m_rig.AddCamera(QStringLiteral("A"), 1);
    const TySpDeviceInfo b = m_rig.AddCamera(QStringLiteral("B"), 2);
    QVERIFY(m_rig.AddCamera(QStringLiteral("Grey"), 3));
    Reload();
    OpenSections();
    // AllOnline is not used here because Grey has to stay offline.
    QDeviceStatusManager::GetInstance()->Pause();
    CSidePanelRig::SetOnline(a, true);
    CSidePanelRig::SetOnline(b, true);
    QTRY_VERIFY(RowOf(Devices(), QStringLiteral("B")).flags() & Qt::ItemIsEnabled);
    QVERIFY(!(RowOf(Devices(), QStringLiteral("Grey")).flags() & Qt::ItemIsEnabled));
    QList<QModelIndex> before;
    for (const QString& name : selected)
        before << RowOf(Devices(), name);
    QList<QModelIndex> dragged;
    for (const QString& name : rows)
        dragged << RowOf(Devices(), name);
    // There are no groups in this test; the group tree only gives the pointer somewhere to go.
    // What counts is whether a drag started and what it carried.
    CTreeDrag::Result result = CTreeDrag::Run(Devices(), dragged, Groups(), QPoint(5, 5), before);
    QCOMPARE(result.started, !carried.isEmpty());
    // The order of the rows in the drag data is not part of this test, so it is evened out before
    // comparing.
    result.dragged.sort();
    QCOMPARE(result.dragged, carried);
}

void tst_SidePanelTrees::reorderNeedsEditModeAndLevelZero_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("level");
    // Each case lacks exactly one of the two conditions: level 0 without edit mode, then edit mode
    // at level 1.
    QTest::newRow("edit mode off") << false << 0;
    QTest::newRow("level 1") << true << 1;
}

void tst_SidePanelTrees::reorderNeedsEditModeAndLevelZero()
{
    QFETCH(bool, edit);
    QFETCH(int, level);
    BuildSite();
    const QString user = QStringLiteral("level%1").arg(level);
    QVERIFY(m_rig.AddUser(user, level));
    // Logs in as the new user; cleanup sees the other name and goes back to the built-in one.
    QVERIFY(m_rig.LogIn(user, QStringLiteral("pw")));
    OpenSections();
    AllOnline();
    SetEditMode(edit);
    for (UI::JvSideTreeView* tree : std::initializer_list<UI::JvSideTreeView*>{Devices(), Groups(), Favorites()}) {
        const QString before = ShownRows(tree);
        const QModelIndex first = tree->model()->index(0, 0);
        // Moving the first row below the last would change the order in all three trees, as each
        // has at least two top-level rows. An unchanged text therefore means that nothing moved.
        const CTreeDrag::Result result = CTreeDrag::Run(tree, {first}, tree, PointAt(tree, QString(), QString()));
        QVERIFY2(result.started && !result.accepted && !result.dropped, tree->metaObject()->className());
        QCOMPARE(ShownRows(tree), before);
    }
    // A camera never reaches a group either.
    const QString groups = ShownRows(Groups());
    const CTreeDrag::Result added = CTreeDrag::Run(Devices(), {RowOf(Devices(), QStringLiteral("Front"))}, Groups(),
                                                   CTreeDrag::Middle(Groups(), RowOf(Groups(), QStringLiteral("Yard"))));
    QVERIFY(!added.accepted && !added.dropped);
    QCOMPARE(ShownRows(Groups()), groups);
}

void tst_SidePanelTrees::devicesDroppedOnGroups()
{
    // A group of one recorder with 62 channels: two cameras fill it to 64, the next recorder passes.
    const TySpDeviceInfo big = m_rig.AddRecorder(QStringLiteral("Big"), 1, QVector<int>(62, 0).toList());
    const TySpDeviceInfo a = m_rig.AddCamera(QStringLiteral("A"), 2);
    const TySpDeviceInfo b = m_rig.AddCamera(QStringLiteral("B"), 3);
    const TySpDeviceInfo small = m_rig.AddRecorder(QStringLiteral("Small"), 4, {1, 2});
    const TySpDeviceInfo c = m_rig.AddCamera(QStringLiteral("C"), 5);
    TySpDeviceGroupInfo group = m_rig.AddGroup(QStringLiteral("Lot"), 1, {}, {big});
    QVERIFY(group);
    Reload();
    OpenSections();
    AllOnline();
    // The channel Small-1 is dragged below, and its row can be pressed only while the recorder is
    // open.
    Devices()->expand(RowOf(Devices(), QStringLiteral("Small")));
    SetEditMode(true);
    // Stays until the end of the test: it closes the expected message, which would otherwise block
    // the drop, and would record an unexpected one in the later steps.
    CMessageCatcher messages;
    // Looked up anew at each use, because a drop may change the rows of the group tree and an
    // index kept from before could be stale.
    const auto lot = [this] { return RowOf(Groups(), QStringLiteral("Lot")); };
    // The stored membership is a text of device indexes joined with commas, in list order.
    const auto members = [this] {
        return m_rig.Column(QStringLiteral("SELECT device_list FROM tbl_device_groups WHERE device_group_name = 'Lot'"))
            .value(0)
            .toString();
    };
    const auto index = [](const TySpDeviceInfo& device) { return QString::number(device->GetDeviceIndex()); };

    // The top five pixel rows of a group row, and a recorder channel, take nothing.
    const CTreeDrag::Result edge = CTreeDrag::Run(Devices(), {RowOf(Devices(), QStringLiteral("A"))}, Groups(),
                                                  CTreeDrag::Top(Groups(), lot()) + QPoint(0, 2));
    // Two pixels below the top is the third pixel row, inside the strip that takes nothing.
    QVERIFY(edge.started && !edge.accepted && !edge.dropped);
    const CTreeDrag::Result channel = CTreeDrag::Run(Devices(), {RowOf(Devices(), QStringLiteral("Small-1"))}, Groups(),
                                                     CTreeDrag::Middle(Groups(), lot()));
    QVERIFY(channel.started && !channel.accepted && !channel.dropped);
    QCOMPARE(members(), index(big));

    QList<QModelIndex> rows;
    for (const QString& name : {"A", "B", "Small", "C"})
        rows << RowOf(Devices(), name);
    const CTreeDrag::Result added = CTreeDrag::Run(Devices(), rows, Groups(), CTreeDrag::Middle(Groups(), lot()));
    QVERIFY(added.accepted && added.dropped);
    // A copy: the devices join the group and stay in the device tree, which still has its five
    // rows at the end of this step.
    QCOMPARE(added.action, Qt::CopyAction);
    // The limit warns but does not refuse. The group goes from 62 to 64 with A and B, to 66 with
    // Small's two channels and to 67 with C. All four are stored nevertheless, and the one drop
    // gives one message.
    QCOMPARE(messages.texts, QStringList{QStringLiteral("Panel MAX.CH Over")});
    // The dropped devices go behind the member that was there, in the order of their rows.
    const QStringList listed{index(big), index(a), index(b), index(small), index(c)};
    QCOMPARE(members(), listed.join(QLatin1Char(',')));
    QStringList shown;
    for (int row = 0; row < Groups()->model()->rowCount(lot()); ++row)
        shown << Groups()->model()->index(row, 0, lot()).data().toString();
    QCOMPARE(shown, QStringList({"Big", "A", "B", "Small", "C"}));
    QCOMPARE(Devices()->model()->rowCount(), 5);

    // A camera that the group lists already is not listed twice.
    const CTreeDrag::Result again = CTreeDrag::Run(Devices(), {RowOf(Devices(), QStringLiteral("A"))}, Groups(),
                                                   CTreeDrag::Middle(Groups(), lot()));
    QVERIFY(again.started);
    QCOMPARE(members(), listed.join(QLatin1Char(',')));
    QCOMPARE(Groups()->model()->rowCount(lot()), 5);
    // The group is still above the limit, but a drop that adds nothing brings no second message.
    QCOMPARE(messages.texts.size(), 1);

    // The channels of an added recorder are linked to the group, and unlinked with it.
    const TySpDeviceInfo channel0 = small->GetChildDevices().first();
    // Only the recorder is named in the stored list, yet its channels know the group too.
    QCOMPARE(channel0->GetAllGroup().size(), 1);
    // Deleting the group has to take back the links of the channels as well as those of the listed
    // members.
    QVERIFY(m_rig.Hub()->DeleteDeviceGroup(group, true));
    QVERIFY(channel0->GetAllGroup().isEmpty());
}

void tst_SidePanelTrees::groupsMovedIntoGroups()
{
    const TySpDeviceInfo front = m_rig.AddCamera(QStringLiteral("Front"), 1);
    const TySpDeviceInfo spare = m_rig.AddCamera(QStringLiteral("Spare"), 2);
    const TySpDeviceInfo back = m_rig.AddCamera(QStringLiteral("Back"), 3);
    const TySpDeviceGroupInfo yard = m_rig.AddGroup(QStringLiteral("Yard"), 1, {}, {back});
    // Front is put into Site and into Hall, so that a later step can move it onto a group that
    // lists it already.
    const TySpDeviceGroupInfo site = m_rig.AddGroup(QStringLiteral("Site"), 2, {}, {spare, front});
    const TySpDeviceGroupInfo hall = m_rig.AddGroup(QStringLiteral("Hall"), 1, site, {front});
    QVERIFY(yard && site && hall);
    Reload();
    OpenSections();
    AllOnline();
    Groups()->expandAll();
    SetEditMode(true);
    QCOMPARE(ShownRows(Groups()), QStringLiteral("Yard [Back], Site [Hall [Front], Spare, Front]"));
    // An empty target name aims at the free area below the rows. The answer is whether the drop
    // was accepted; callers look at rows and tables themselves.
    const auto move = [this](const QString& row, const QString& target) {
        const CTreeDrag::Result result = CTreeDrag::Run(Groups(), {RowOf(Groups(), row)}, Groups(),
                                                        PointAt(Groups(), target, QStringLiteral("middle")));
        QTest::qWait(50);
        // A moved group may come back closed, and the next drag needs its children on screen.
        Groups()->expandAll();
        return result.dropped;
    };
    const auto stored = [this](const QString& column, const QString& group) {
        return m_rig.Column(QStringLiteral("SELECT %1 FROM tbl_device_groups WHERE device_group_name = ?").arg(column),
                            {group}).value(0).toString();
    };
    const auto index = [](const TySpDeviceInfo& device) { return QString::number(device->GetDeviceIndex()); };

    // A group never goes into itself or its own sub-group.
    QVERIFY(!move(QStringLiteral("Site"), QStringLiteral("Hall")));
    QVERIFY(!move(QStringLiteral("Site"), QStringLiteral("Site")));
    // Yard was at the top level and goes into Hall ahead of the device Front, as sub-groups stand
    // before devices.
    QVERIFY(move(QStringLiteral("Yard"), QStringLiteral("Hall")));
    QCOMPARE(ShownRows(Groups()), QStringLiteral("Site [Hall [Yard [Back], Front], Spare, Front]"));
    // Group numbers run depth first from 1 over all levels: Site, then Hall inside it, then Yard
    // inside Hall.
    QTRY_COMPARE(m_rig.Column(QStringLiteral("SELECT device_group_name || '=' || sequence FROM tbl_device_groups "
                                             "ORDER BY sequence")),
                 QVariantList({"Site=1", "Hall=2", "Yard=3"}));
    QCOMPARE(stored(QStringLiteral("parent_device_group_index"), QStringLiteral("Yard")),
             QString::number(hall->device_group_index));

    // A device moved onto a group that lists it already is listed once.
    Groups()->setCurrentIndex(QModelIndex());
    // Two rows are called Front, so this one is addressed through Hall: row 0 there is Yard by now
    // and row 1 is Front.
    const QModelIndex hallFront = Groups()->model()->index(1, 0, RowOf(Groups(), QStringLiteral("Hall")));
    QCOMPARE(hallFront.data().toString(), QStringLiteral("Front"));
    const CTreeDrag::Result device = CTreeDrag::Run(Groups(), {hallFront}, Groups(),
                                                    PointAt(Groups(), QStringLiteral("Site"), QStringLiteral("middle")));
    QVERIFY(device.dropped);
    // The row leaves Hall, and Site keeps its single Front in the old place behind Spare.
    QTRY_COMPARE(ShownRows(Groups()), QStringLiteral("Site [Hall [Yard [Back]], Spare, Front]"));
    QTRY_COMPARE(stored(QStringLiteral("device_list"), QStringLiteral("Site")), index(spare) + "," + index(front));
    // With its only device gone the stored list is empty; the sub-group Yard is not part of it,
    // since groups are linked through their parent index.
    QCOMPARE(stored(QStringLiteral("device_list"), QStringLiteral("Hall")), QString());

    // Onto the empty area below the rows: a top-level group.
    QVERIFY(move(QStringLiteral("Hall"), QString()));
    // Hall becomes the last top-level row and takes Yard along.
    const QString shown = QStringLiteral("Site [Spare, Front], Hall [Yard [Back]]");
    QCOMPARE(ShownRows(Groups()), shown);
    // A parent index of 0 stands for the top level.
    QTRY_COMPARE(stored(QStringLiteral("parent_device_group_index"), QStringLiteral("Hall")), QStringLiteral("0"));
    SetEditMode(false);
    QCOMPARE(Restarted().value(1), QStringLiteral("groups: ") + shown);
}

void tst_SidePanelTrees::hiddenMembersAndParentsSurviveAReorder()
{
    const TySpDeviceInfo front = m_rig.AddCamera(QStringLiteral("Front"), 1);
    const TySpDeviceInfo spare = m_rig.AddCamera(QStringLiteral("Spare"), 2);
    const TySpDeviceInfo back = m_rig.AddCamera(QStringLiteral("Back"), 3);
    const TySpDeviceInfo recorder = m_rig.AddRecorder(QStringLiteral("Recorder"), 4, {1});
    const TySpDeviceGroupInfo site = m_rig.AddGroup(QStringLiteral("Site"), 1, {}, {spare});
    const TySpDeviceGroupInfo hall = m_rig.AddGroup(QStringLiteral("Hall"), 1, site, {front, recorder});
    const TySpDeviceGroupInfo yard = m_rig.AddGroup(QStringLiteral("Yard"), 2, {}, {back});
    QVERIFY(site && hall && yard);
    // A level-0 user who sees Hall without its parent and without the recorder.
    QVERIFY(m_rig.AddUser(QStringLiteral("part"), 0, {front, back}, {hall, yard}));
    // This user may see Front, Back, Hall and Yard. Site, Spare and the recorder exist in the
    // tables but not in the trees of this session.
    QVERIFY(m_rig.LogIn(QStringLiteral("part"), QStringLiteral("pw")));
    OpenSections();
    AllOnline();
    Groups()->expandAll();
    // Hall moves up to the top level because its parent is not visible, and it lacks the recorder
    // for the same kind of reason.
    QCOMPARE(ShownRows(Groups()), QStringLiteral("Hall [Front], Yard [Back]"));
    SetEditMode(true);
    const CTreeDrag::Result moved = CTreeDrag::Run(Groups(), {RowOf(Groups(), QStringLiteral("Yard"))}, Groups(),
                                                   PointAt(Groups(), QStringLiteral("Hall"), QStringLiteral("middle")));
    QVERIFY(moved.dropped);
    QCOMPARE(ShownRows(Groups()), QStringLiteral("Hall [Yard [Back], Front]"));
    const auto stored = [this](const QString& column, const QString& group) {
        return m_rig.Column(QStringLiteral("SELECT %1 FROM tbl_device_groups WHERE device_group_name = ?").arg(column),
                            {group}).value(0).toString();
    };
    QTRY_COMPARE(stored(QStringLiteral("parent_device_group_index"), QStringLiteral("Yard")),
                 QString::number(hall->device_group_index));
    // On screen Hall had no parent when the order was stored. Writing what the tree shows would
    // put 0 here and take Hall out of Site for everyone.
    QCOMPARE(stored(QStringLiteral("parent_device_group_index"), QStringLiteral("Hall")),
             QString::number(site->device_group_index));
    // The same for members: the list has to keep the recorder, which this user never saw, behind
    // Front.
    QCOMPARE(stored(QStringLiteral("device_list"), QStringLiteral("Hall")),
             QStringLiteral("%1,%2").arg(front->GetDeviceIndex()).arg(recorder->GetDeviceIndex()));
    SetEditMode(false);
    // The second start shows the complete site: Yard sits in Hall where the limited user dropped
    // it, and the rows hidden from that user are all in place.
    QCOMPARE(Restarted().value(1),
             QStringLiteral("groups: Site [Hall [Yard [Back], Front, Recorder [Recorder-1]], Spare]"));
}

void tst_SidePanelTrees::favoritesRunMarkDeleteAndReorder()
{
    const TySpFavoriteInfo day = m_rig.AddFavorite(QStringLiteral("Day"), 1);
    const TySpFavoriteInfo night = m_rig.AddFavorite(QStringLiteral("Night"), 2);
    QVERIFY(day && night && m_rig.AddFavorite(QStringLiteral("Dawn"), 3));
    Reload();
    OpenSections();
    QSignalSpy applied(Favorites(), &UI::JvFavoriteTreeView::signalApplyFavorite);
    const auto row = [this](const QString& name) { return RowOf(Favorites(), name); };

    // Double-click and "Execution" run the favorite: its key goes out.
    QTest::mouseDClick(Favorites()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       CTreeDrag::Middle(Favorites(), row(QStringLiteral("Night"))));
    QCOMPARE(MenuAt(Favorites(), CTreeDrag::Middle(Favorites(), row(QStringLiteral("Day")))),
             QStringList({"'Day' Execution", "-", "Default Execution Setting", "Rename", "Save", "Delete"}));
    Favorites()->setCurrentIndex(row(QStringLiteral("Day")));
    Favorites()->slotActRun();
    // The double click on Night was the first signal and the slot on Day the second. Opening and
    // closing the menu in between sent none.
    QCOMPARE(applied.count(), 2);
    QCOMPARE(applied.at(0).at(0).toString(), night->favorite_guid);
    QCOMPARE(applied.at(1).at(0).toString(), day->favorite_guid);

    // One default at a time; the mark moves.
    Favorites()->slotActSetRunAsDefault();
    // Day is still the current row from the step above and was marked first; now Night takes the
    // mark over, and Day has to lose it.
    Favorites()->setCurrentIndex(row(QStringLiteral("Night")));
    Favorites()->slotActSetRunAsDefault();
    QVERIFY(night->default_flag && !day->default_flag);

    // Delete removes the row and the stored favorite at once.
    Favorites()->setCurrentIndex(row(QStringLiteral("Dawn")));
    // No handler for a modal window is armed here, so the deletion has to go through without a
    // question; a box would hold up the slot.
    Favorites()->slotActDelete();
    QCOMPARE(ShownRows(Favorites()), QStringLiteral("Day, Night"));
    QTRY_COMPARE(CountOf(Favorites()), QStringLiteral("2"));
    QCOMPARE(m_rig.Column(QStringLiteral("SELECT favorite_name FROM tbl_favorites WHERE favorite_name = 'Dawn'")),
             QVariantList());

    // Reorder in edit mode.
    SetEditMode(true);
    // The drop at the top of Day puts Night before it. The table is then read by sequence, which
    // has to follow the rows.
    const CTreeDrag::Result moved = CTreeDrag::Run(Favorites(), {row(QStringLiteral("Night"))}, Favorites(),
                                                   CTreeDrag::Top(Favorites(), row(QStringLiteral("Day"))));
    QVERIFY(moved.dropped);
    QCOMPARE(ShownRows(Favorites()), QStringLiteral("Night, Day"));
    QTRY_COMPARE(m_rig.Column(QStringLiteral("SELECT favorite_name FROM tbl_favorites ORDER BY sequence")),
                 QVariantList({"Night", "Day"}));
    SetEditMode(false);
    // One restart serves both checks, the order of the favorites and the default mark.
    const QStringList restarted = Restarted();
    QCOMPARE(restarted.value(2), QStringLiteral("favorites: Night, Day"));
    QCOMPARE(restarted.value(3), QStringLiteral("default: Night"));
}

void tst_SidePanelTrees::favoritesRenamedSavedAndAdded()
{
    const TySpFavoriteInfo day = m_rig.AddFavorite(QStringLiteral("Day"), 1);
    QVERIFY(day);
    Reload();
    OpenSections();
    // Ordered by index and not by sequence, so the values come in the order of creation.
    const auto stored = [this](const QString& column) {
        return m_rig.Column(QStringLiteral("SELECT %1 FROM tbl_favorites ORDER BY favorite_index").arg(column));
    };
    // Has to be called before the action that opens the dialog. The field is selected first, so
    // that the typed name replaces what it holds instead of adding to it.
    const auto typeName = [](const QString& name) {
        OnNextModal<UI::QAddFavoriteDialog>([name](UI::QAddFavoriteDialog* dialog) {
            QLineEdit* field = dialog->findChild<QLineEdit*>();
            field->selectAll();
            QTest::keyClicks(field, name);
            QTest::keyClick(field, Qt::Key_Return);
        });
    };

    // Rename through the dialog: the row and the stored favorite take the name.
    Favorites()->setCurrentIndex(RowOf(Favorites(), QStringLiteral("Day")));
    typeName(QStringLiteral("Morning"));
    Favorites()->slotActRename();
    QCOMPARE(ShownRows(Favorites()), QStringLiteral("Morning"));
    QCOMPARE(stored(QStringLiteral("favorite_name")), QVariantList{QStringLiteral("Morning")});

    // Save captures the windows into it again, then says so.
    const QVariantList before = stored(QStringLiteral("favorite_xml"));
    QString message;
    // The box opens inside the slot below and would block it, so its reader is armed first.
    CloseMessage(&message);
    Favorites()->slotActModify();
    QCOMPARE(message, QStringLiteral("Your favorite saving is completed. - 'Morning'"));
    // Only the stored windows may change: the captured text differs from the one before, while the
    // name stays.
    QVERIFY(stored(QStringLiteral("favorite_xml")) != before);
    QCOMPARE(stored(QStringLiteral("favorite_name")), QVariantList{QStringLiteral("Morning")});

    // The section's "Add" button: a new favorite, listed last at once.
    typeName(QStringLiteral("Evening"));
    // The header is searched inside the favorite section, since the other sections have headers of
    // the same class.
    UI::QJvToolBoxHeader* header = m_rig.SidePanel()->getFavoriteToolBoxItem()->findChild<UI::QJvToolBoxHeader*>();
    QTest::mouseClick(header->getPirelBtnWidget(QStringLiteral("Add")), Qt::LeftButton);
    // The new row shows behind the present one without a reload.
    QTRY_COMPARE(ShownRows(Favorites()), QStringLiteral("Morning, Evening"));
    QTRY_COMPARE(CountOf(Favorites()), QStringLiteral("2"));
    QCOMPARE(stored(QStringLiteral("favorite_name")), QVariantList({"Morning", "Evening"}));
}

void tst_SidePanelTrees::foreignDragsLandNothing_data()
{
    // Where the drag comes from (a tree and its row, or another program) and where it ends
    // (a tree and its row; none: the empty area); whether the target shows that it would take it.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("targetRow");
    QTest::addColumn<bool>("hover");
    // Hovering and dropping are judged separately: the move over a group is accepted here, and yet
    // the drop must leave nothing behind.
    QTest::newRow("other program onto a group") << "other" << "Back" << "groups" << "Yard" << true;
    QTest::newRow("other program below the devices") << "other" << "Back" << "devices" << "" << true;
    // The same data that may hover over the empty area below the devices is refused on a device
    // row, so the place decides too.
    QTest::newRow("other program onto a device") << "other" << "Back" << "devices" << "Front" << false;
    // The favorites take moves only: the copy of another program is refused on entering.
    QTest::newRow("other program below the favorites") << "other" << "Back" << "favorites" << "" << false;
    QTest::newRow("favorite onto a device") << "favorites" << "Day" << "devices" << "Front" << false;
    // Another tree of this panel can hover over a group as well; the refusal comes with the drop.
    QTest::newRow("favorite onto a group") << "favorites" << "Day" << "groups" << "Yard" << true;
    QTest::newRow("group onto a device") << "groups" << "Yard" << "devices" << "Front" << false;
    QTest::newRow("device onto a favorite") << "devices" << "Front" << "favorites" << "Day" << false;
}

void tst_SidePanelTrees::foreignDragsLandNothing()
{
    QFETCH(QString, source);
    QFETCH(QString, row);
    QFETCH(QString, target);
    QFETCH(QString, targetRow);
    QFETCH(bool, hover);
    BuildSite();
    OpenSections();
    AllOnline();
    SetEditMode(true);
    const QMap<QString, UI::JvSideTreeView*> trees{
        {QStringLiteral("devices"), Devices()}, {QStringLiteral("groups"), Groups()}, {QStringLiteral("favorites"), Favorites()}};
    // The three trees as text, followed by the stored device list of the group with the lowest
    // index, so a change on screen and one in that record both show.
    const auto everything = [this] {
        return QStringList{ShownRows(Devices()), ShownRows(Groups()), ShownRows(Favorites())}
               + m_rig.Column(QStringLiteral("SELECT device_list FROM tbl_device_groups ORDER BY device_group_index"))
                     .value(0)
                     .toStringList();
    };
    const QStringList before = everything();
    UI::JvSideTreeView* into = trees.value(target);
    const QPoint point = PointAt(into, targetRow, QStringLiteral("middle"));
    CTreeDrag::Result result;
    if (source == QLatin1String("other")) {
        // The handle of a live row of this process, in data that no widget of it dragged.
        QStandardItem* item = ItemOf(Devices(), RowOf(Devices(), row));
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // The data holds a one and then the raw bytes of an item pointer. The item is alive and
        // the key is the trees' own, so the refusal cannot come from unreadable data; it has to
        // come from the missing source widget.
        stream << qint32(1);
        stream.writeRawData(reinterpret_cast<const char*>(&item), sizeof(item));
        // Lives on the stack, because Foreign only sends events with it. A real QDrag would take
        // ownership and delete it.
        QMimeData data;
        data.setData(QLatin1String(DRAG_KEY_TREE_ITEM), bytes);
        result = CTreeDrag::Foreign(&data, into, point);
    } else {
        UI::JvSideTreeView* from = trees.value(source);
        result = CTreeDrag::Run(from, {RowOf(from, row)}, into, point);
        QVERIFY(result.started);
    }
    QCOMPARE(result.accepted, hover);
    QVERIFY(!result.dropped);
    // A change that was only queued by the drop would come now, before the comparison.
    QTest::qWait(50);
    QCOMPARE(everything(), before);
}

// A second start of the program on the test's files prints what its trees show.
int ProbeTrees()
{
    // Runs in the second process. Its rig starts the program on the files that the inherited
    // environment names; the output format is fixed by Restarted, which filters by the prefix, and
    // by its callers, who pick lines by position.
    CSidePanelRig rig;
    // An exit code other than 0 makes Restarted report a failure instead of reading lines.
    if (!rig.Start())
        return 2;
    QTest::qWait(100);
    UI::QJvSidePanel* panel = rig.SidePanel();
    QTextStream out(stdout);
    out << "tree devices: " << Shown(panel->getDeviceTreePtr()->model()) << '\n';
    out << "tree groups: " << Shown(panel->getGroupTreePtr()->model()) << '\n';
    out << "tree favorites: " << Shown(panel->getFavoriteTreePtr()->model()) << '\n';
    QStringList defaults;
    // Collects every favorite with the mark, so a second default would show as an extra name and
    // break the comparison.
    for (const TySpFavoriteInfo& favorite : rig.Hub()->GetAllFavorite(true)) {
        if (favorite->default_flag)
            defaults << favorite->favorite_name;
    }
    out << "tree default: " << defaults.join(QLatin1Char(',')) << '\n';
    // The lines leave the process before the shutdown begins.
    out.flush();
    rig.Stop();
    return 0;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A fixed 96 dpi keeps font sizes independent of the screen, so pictures and rows come out
    // alike on different machines.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The executable plays both parts. The probe needs the QApplication as well, so the branch
    // comes after it, and it has to come before the tests: a second process that ran them would
    // start further processes in turn.
    if (qEnvironmentVariableIsSet("SIDE_PANEL_PROBE"))
        return ProbeTrees();
    tst_SidePanelTrees test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_SidePanelTrees.moc"
