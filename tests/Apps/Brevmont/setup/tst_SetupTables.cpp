// The setup tables on the real skin under Xvfb, on a setup page over the configuration hub
// (SQLite on a work folder of its own): the common check and plain tables with their boxes,
// filter and painting, the headers' check-all box, column menu, titles and sort arrow, and
// the device table in the search and registered modes.

#include "CBlankSkin.h"
#include "CDialogTestHub.h"
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "DialogScreenshot.h"
#include "DefaultDeviceLogin.h"
#include "FavoriteStruct.h"
#include "QCmnHeaderView.h"
#include "QCmnSetupTreeHeaderView.h"
#include "QCmnSetupListModel.h"
#include "QCmnSetupTblView.h"
#include "QDeviceListHeaderView.h"
#include "QDeviceListModel.h"
#include "QDeviceTblImageItem.h"
#include "QDeviceTblView.h"
#include "QGlobalConfig.h"
#include "QMenuDialog.h"
#include "SetupGrab.h"
#include "SetupMetaTypes.h"
#include "SetupRoles.h"
#include "SetupTestRecords.h"
#include "StatusTabRows.h"

#include <Basis/Common/CSkinEntry.h>
#include <Scoutra/QDeviceInfo.h>

#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

using namespace SetupTestRecords;

namespace {

// The order matters: the first five names are stored devices and the last two are favourites,
// which is how FillPage adds them. Tests use positions in this list as row numbers of the
// unfiltered check table, so a name added or moved here shifts rows 1 and 2 used below.
const QStringList kNames{"cam 0", "cam 01", "Lobby (east)", "NVR CH1", "NVR CH2", "Night.view", "Day view"};
const QString kMacA = QStringLiteral("00:1A:2B:3C:4D:5E");
// Relative widths of the seven search-mode columns. They add up to 99, and searchColumnWidths
// repeats that sum as a literal, so the two have to change together.
const QList<int> kSearchWeights{4, 17, 21, 17, 11, 18, 11};

GUI_SKIN::CSkinEntry* Skin()
{
    return CKitTestEnvironment::Skin();
}

// The skin hands out a pointer that is dereferenced at once, so the id has to be one that the test
// skin defines.
QColor SkinColour(quint16 id)
{
    return *Skin()->get_skin_color(id);
}

// The picture called pressed in the skin serves as the hover state here;
// filledTablesAndSelectedBox expects it on a selected row. The id must name a button image that
// the skin has.
QPixmap CheckPicture(quint32 id, bool hover)
{
    GUI_SKIN::BUTTONIMG* images = Skin()->get_button_image(id);
    return hover ? *images->img_pressed : *images->img_normal;
}

// A setup page with a search box over the group editor's pair of tables.
class CTestPage : public QMenuDialog
{
    Q_OBJECT

public:
    // The last argument of the tables decides whether rows have boxes. Only checkTable is
    // connected to the search box, so typing never filters plainTable.
    CTestPage()
        : QMenuDialog(nullptr, Qt::Window)
        , search(new QLineEdit(this))
        , checkTable(new QCmnSetupTblView(this, CKitTestEnvironment::Container(), true))
        , plainTable(new QCmnSetupTblView(this, CKitTestEnvironment::Container(), false))
    {
        resize(940, 420);
        search->setGeometry(10, 10, 300, 28);
        // Both tables share the same top and height, so a given y falls on the same shown row in
        // either of them. clickOnTheDrawnBox relies on this when it carries a box position over to
        // the plain table.
        checkTable->setGeometry(10, 50, 440, 360);
        plainTable->setGeometry(480, 50, 440, 360);
        connect(search, &QLineEdit::textChanged, checkTable, &QCmnSetupTblView::slotKeyboardSearch);
    }

    // Replaces the base class's handler with a recorder. The row comes first and the new state
    // second, in the order of the calls, so a test can check the number of clicks as well as their
    // content.
    void slotCheckClicked(int selectRow, bool bCheck) override { clicks << qMakePair(selectRow, bCheck); }

    QLineEdit* search;
    QCmnSetupTblView* checkTable;
    QCmnSetupTblView* plainTable;
    QList<QPair<int, bool>> clicks;
};

// Reads the view's own model, which under a filter holds just the matching rows. ListModel() is
// the unfiltered list, so the two can give different rows for the same number.
QStringList Shown(const QAbstractItemView* view)
{
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        names << view->model()->index(row, 0).data().toString();
    return names;
}

// Spans the full width of the viewport rather than one cell. The coordinates are those of the
// viewport, and so match the pixels of GrabViewport.
QRect RowRect(const QTableView* view, int row)
{
    return QRect(0, view->rowViewportPosition(row), view->viewport()->width(), view->rowHeight(row));
}

QRect CellRect(const QTableView* view, int row, int column)
{
    return view->visualRect(view->model()->index(row, column));
}

// Repaints at once instead of waiting for a pending update, so a model change made just before is
// in the picture. The fixed RGB32 format makes pixels from separate grabs comparable.
QImage GrabViewport(QAbstractItemView* view)
{
    view->viewport()->repaint();
    return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The box of a common-table row, found where a grab changes when the row is checked.
QRect BoxOf(QCmnSetupTblView* table, int shownRow)
{
    // The index is taken from the view's model, so shownRow counts the rows left by a filter. The
    // box is found by drawing the row with state 0 and then 2 and comparing the two pictures,
    // which needs no knowledge of the layout.
    const QModelIndex index = table->model()->index(shownRow, 0);
    const int before = index.data(SETUP_ROLE_CHECK).toInt();
    table->model()->setData(index, 0, SETUP_ROLE_CHECK);
    const QImage off = GrabViewport(table);
    table->model()->setData(index, 2, SETUP_ROLE_CHECK);
    const QImage on = GrabViewport(table);
    // The earlier state is put back, so measuring a box does not alter what the test checks
    // afterwards. The returned area covers the pixels that differ between the two states and may
    // be smaller than the whole box picture.
    table->model()->setData(index, before, SETUP_ROLE_CHECK);
    return SetupGrab::Changed(off, on, RowRect(table, shownRow));
}

// Runs inspect on the pop-up menu that the context-menu request on widget opens.
void OnMenu(QWidget* widget, const QPoint& point, const std::function<void(QMenu*)>& inspect)
{
    // The timer is started before the event is sent, because a menu that runs its own event loop
    // would hold up sendEvent until it closes. For such a menu inspect has to close it, or the
    // call does not return. With no pop-up open, inspect is not called at all.
    QTimer::singleShot(200, [inspect] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            inspect(menu);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &event);
    // Covers a menu that opens without blocking: the 200 ms timer then fires during this 300 ms
    // wait, so inspect has had its turn before the function returns and the caller's captured
    // locals are still alive.
    QTest::qWait(300);
}

QStringList Entries(const QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text();
    }
    return entries;
}

// Compares the complete text, with case and any mnemonic sign, and gives null when nothing
// matches. Callers use the result directly, so the text they pass must be in the menu.
QAction* Entry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

// Qt Test calls initTestCase once before the tests and cleanup after each of them. The hub and the
// records read from it are shared by the whole run, while the tests build their own pages and
// tables, so filters, checks and selections do not carry over.
class tst_SetupTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void emptyTableIsRuled();
    void filledTablesAndSelectedBox();
    void clickOnTheDrawnBox();
    void filterThroughTheSearchBox_data();
    void filterThroughTheSearchBox();
    void removeUnderAFilter();
    void headerBoxChecksEnabledRows();
    void columnMenuHidesAndShows();
    void titlesFollowTheLanguage();
    void sortArrowUnderThePointerOnly();
    void searchColumnWidths_data();
    void searchColumnWidths();
    void searchRows();
    void contextMenuCommands();
    void checkedRowsBeforeSelection();
    void registeredModeStreamRows();
    void treeHeaderBoxBesideItsTitle();
    void withoutTheGridLineTheTablesStayBare();

private:
    void FillPage(CTestPage* page);
    std::unique_ptr<QDeviceTblView> SearchTable(int rows);

    CDialogTestHub m_hub;
    // Keyed by the displayed device name, so the stored names have to differ: a second device with
    // the same name would replace the first.
    QMap<QString, TySpDeviceInfo> m_devices;
    // Held in the order Night.view, Day view, to agree with the end of kNames.
    QList<TySpFavoriteInfo> m_favorites;
};

void tst_SetupTables::initTestCase()
{
    // The hub has to run before anything is stored, since the devices and favourites below go into
    // its configuration.
    QVERIFY(m_hub.Start());
    RegisterSetupMetaTypes();
    for (const char* name : {"cam 0", "cam 01", "Lobby (east)"})
        QVERIFY(StatusTabRows::Store(StatusTabRows::NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, name, 1)));
    // The recorder is stored under the name NVR, but the tables are filled with NVR CH1 and NVR
    // CH2. Those are the names FillPage looks up in m_devices.
    QVERIFY(StatusTabRows::StoreRecorder(QStringLiteral("NVR"), 2, 1));
    for (const char* name : {"Night.view", "Day view"}) {
        TySpFavoriteInfo favorite(new tagFavoriteStruct);
        favorite->favorite_name = QString::fromLatin1(name);
        QVERIFY(QGlobalConfig::GetInstance()->CreateFavorite(favorite, true));
    }
    // Read back from the hub as a page reads its configuration.
    for (const TySpDeviceInfo& device : QGlobalConfig::GetInstance()->GetAllDevice(true))
        m_devices.insert(device->GetDeviceName(true), device);
    // The outer loop runs over the wanted names, so m_favorites gets a fixed order whatever order
    // the configuration returns. The size check after it catches a favourite that is missing or
    // found twice.
    for (const char* name : {"Night.view", "Day view"}) {
        for (const TySpFavoriteInfo& favorite : QGlobalConfig::GetInstance()->GetAllFavorite(true)) {
            if (favorite->favorite_name == QLatin1String(name))
                m_favorites << favorite;
        }
    }
    QCOMPARE(m_favorites.size(), 2);
}

// Runs after each test function and each data row, so a failure here belongs to the case that has
// just ended.
void tst_SetupTables::cleanup()
{
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_SetupTables::cleanupTestCase()
{
    // The stored records are removed while the hub is still running; stopping it comes last.
    StatusTabRows::RemoveAll();
    m_hub.Stop();
}

void tst_SetupTables::FillPage(CTestPage* page)
{
    // The index -1 appends, so the rows come out in the order of kNames: five devices and then the
    // two favourites. filledTablesAndSelectedBox compares the shown names with that list.
    for (const QString& name : kNames.mid(0, 5))
        page->checkTable->insertItem(-1, m_devices.value(name));
    for (const TySpFavoriteInfo& favorite : m_favorites)
        page->checkTable->insertItem(-1, favorite);
    page->plainTable->insertItem(-1, m_devices.value(QStringLiteral("cam 01")));
    page->plainTable->insertItem(-1, m_devices.value(QStringLiteral("NVR CH2")));
    page->plainTable->insertItem(-1, m_favorites.first());
    // A record that has a row is not added twice.
    page->plainTable->insertItem(-1, m_favorites.first());
    page->show();
    // A failing check inside this helper leaves only the helper. The failure is recorded, but the
    // calling test goes on with its next line.
    QVERIFY(QTest::qWaitForWindowExposed(page));
}

void tst_SetupTables::emptyTableIsRuled()
{
    CTestPage page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage grab = GrabViewport(page.checkTable);
    const QRgb line = Skin()->get_skin_line_info(1)->color.rgb();
    const int x = grab.width() / 2;
    // Rows are 34 pixels high, and an empty table is ruled at that pitch as if it had rows. At
    // least nine full rows, 306 pixels, must fit, so the loop below cannot pass by checking next
    // to nothing.
    const int rules = grab.height() / 34;
    QVERIFY(rules >= 9);
    for (int i = 1; i <= rules; ++i) {
        // The rule is the last pixel line of its row: for i = 1 the line is at y 33 and the
        // background at y 32. Testing the pixel above as well shows that the rule is one pixel
        // thick at its upper side.
        QCOMPARE(QColor(grab.pixel(x, 34 * i - 1)), QColor(line));
        QCOMPARE(QColor(grab.pixel(x, 34 * i - 2)), SkinColour(10));
    }
    QVERIFY(DialogScreenshot::Save(&page, QStringLiteral("setup_table_empty.png")));
}

void tst_SetupTables::filledTablesAndSelectedBox()
{
    CTestPage page;
    FillPage(&page);
    QCOMPARE(Shown(page.checkTable), kNames);
    QCOMPARE(Shown(page.plainTable), (QStringList{"cam 01", "NVR CH2", "Night.view"}));
    QVERIFY(DialogScreenshot::Save(&page, QStringLiteral("setup_tables_filled.png")));

    // Every row shows the unchecked picture where its box is.
    const QImage grab = GrabViewport(page.checkTable);
    const QRect box = BoxOf(page.checkTable, 1);
    QVERIFY(!box.isEmpty());
    const QPixmap off = CheckPicture(78, false);
    const QPixmap offHover = CheckPicture(78, true);
    // The changed area that BoxOf returns lies inside the box picture, so the picture's corner can
    // be at or up to one picture size above and left of it. The scan tries those positions and
    // returns the first match, or (-1, -1) when there is none.
    const auto findPicture = [](const QImage& image, const QRect& near, const QPixmap& picture, const QColor& back) {
        for (int y = near.top() - picture.height(); y <= near.top(); ++y) {
            for (int x = near.left() - picture.width(); x <= near.left(); ++x) {
                if (SetupGrab::Shows(image, QPoint(x, y), picture, back))
                    return QPoint(x, y);
            }
        }
        return QPoint(-1, -1);
    };
    const QPoint picture = findPicture(grab, box, off, SkinColour(10));
    QVERIFY(picture.x() >= 0);

    // A selected row draws its box in the hover picture on the selected background.
    QTest::mouseClick(page.checkTable->viewport(), Qt::LeftButton, {}, CellRect(page.checkTable, 1, 0).center() + QPoint(80, 0));
    QCOMPARE(page.checkTable->selectionModel()->selectedRows().size(), 1);
    const QImage selected = GrabViewport(page.checkTable);
    // The corner found before the click is used again, because selecting a row must change the
    // picture and the background but not move the box.
    QVERIFY(SetupGrab::Shows(selected, picture, offHover, SkinColour(11)));
    QVERIFY(CKitTestEnvironment::SaveScreenshot(page.checkTable->grab().toImage(), QStringLiteral("setup_table_selected_row.png")));
}

void tst_SetupTables::clickOnTheDrawnBox()
{
    CTestPage page;
    FillPage(&page);
    QCmnSetupListModel* list = page.checkTable->ListModel();
    const QRect box = BoxOf(page.checkTable, 2);
    QVERIFY(!box.isEmpty());

    QTest::mouseClick(page.checkTable->viewport(), Qt::LeftButton, {}, box.center());
    // The check role holds the numbers of Qt::CheckState: 2 is checked and 0 is unchecked. A
    // second click on the same spot has to bring back 0, and the page must have heard both
    // changes.
    QCOMPARE(list->index(2, 0).data(SETUP_ROLE_CHECK).toInt(), 2);
    QTest::mouseClick(page.checkTable->viewport(), Qt::LeftButton, {}, box.center());
    QCOMPARE(list->index(2, 0).data(SETUP_ROLE_CHECK).toInt(), 0);
    QCOMPARE(page.clicks, (QList<QPair<int, bool>>{{2, true}, {2, false}}));

    // Beside the box, and where a box would be in the plain table, nothing changes.
    const QPoint beside = box.center() + QPoint(box.width() + 40, 0);
    QTest::mouseClick(page.checkTable->viewport(), Qt::LeftButton, {}, beside);
    // Moving the point up by two rows of 34 pixels takes it from row 2 to row 0, which the plain
    // table has. That table gives no value at all for the check role, so the test asks for an
    // invalid variant rather than 0.
    QTest::mouseClick(page.plainTable->viewport(), Qt::LeftButton, {}, box.center() - QPoint(0, 34 * 2));
    QCOMPARE(list->index(2, 0).data(SETUP_ROLE_CHECK).toInt(), 0);
    QVERIFY(!page.plainTable->ListModel()->index(0, 0).data(SETUP_ROLE_CHECK).isValid());
    QCOMPARE(page.clicks.size(), 2);

    // Under a filter the page hears the row it sees.
    QTest::keyClicks(page.search, QStringLiteral("cam 0"));
    // The box is measured again after typing, because the filter leaves two rows and row 1 now
    // refers to the shown list.
    const QRect shownBox = BoxOf(page.checkTable, 1);
    QTest::mouseClick(page.checkTable->viewport(), Qt::LeftButton, {}, shownBox.center());
    QCOMPARE(page.clicks.last(), qMakePair(1, true));
    QCOMPARE(page.checkTable->getSelectIndexInfoEx(1)->GetDeviceName(true), QStringLiteral("cam 01"));
    // The filter keeps the first two names of kNames, so cam 01 has the number 1 in the filtered
    // and in the full list. The name check above confirms which record was hit.
    QCOMPARE(list->index(1, 0).data(SETUP_ROLE_CHECK).toInt(), 2);
}

void tst_SetupTables::filterThroughTheSearchBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");

    // The typed text is meant literally and without regard to case. As a pattern, a full stop
    // would match all the names and an asterisk could do so too, while an open bracket would be
    // invalid; here they give one row, no row and one row.
    QTest::newRow("nothing") << QString() << kNames;
    QTest::newRow("cam 0") << QStringLiteral("cam 0") << QStringList{"cam 0", "cam 01"};
    QTest::newRow("any case") << QStringLiteral("CAM 0") << QStringList{"cam 0", "cam 01"};
    QTest::newRow("bracket") << QStringLiteral("(") << QStringList{"Lobby (east)"};
    QTest::newRow("full stop") << QStringLiteral(".") << QStringList{"Night.view"};
    QTest::newRow("channels") << QStringLiteral("ch") << QStringList{"NVR CH1", "NVR CH2"};
    QTest::newRow("nothing matches") << QStringLiteral("*") << QStringList();
}

void tst_SetupTables::filterThroughTheSearchBox()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);

    CTestPage page;
    FillPage(&page);
    // For the empty row no key is sent, so that case shows the table as FillPage left it.
    QTest::keyClicks(page.search, typed);
    QCOMPARE(Shown(page.checkTable), shown);
    // getRowCount counts the full list: it stays at 7 even when the filter shows two rows or none.
    QCOMPARE(page.checkTable->getRowCount(), kNames.size());
    for (int row = 0; row < shown.size(); ++row) {
        // A shown row is either a device or a favourite. When the device is null the favourite has
        // to be set, and both lookups must translate the shown row into the right record.
        const TySpDeviceInfo device = page.checkTable->getSelectIndexInfoEx(row);
        const TySpFavoriteInfo favorite = page.checkTable->getFavoriteFromSelectIndex(row);
        QCOMPARE(device ? device->GetDeviceName(true) : favorite->favorite_name, shown[row]);
    }
}

void tst_SetupTables::removeUnderAFilter()
{
    CTestPage page;
    FillPage(&page);
    QTest::keyClicks(page.search, QStringLiteral("cam 0"));
    // The index belongs to the filtered model, where row 1 is cam 01. The table has to map it back
    // to the full list, whose count drops from 7 to 6 while cam 0 remains.
    page.checkTable->removeItem(page.checkTable->model()->index(1, 0));
    QCOMPARE(Shown(page.checkTable), QStringList{"cam 0"});
    QCOMPARE(page.checkTable->getRowCount(), kNames.size() - 1);
    QVERIFY(!page.checkTable->ListModel()->isExistItem(m_devices.value(QStringLiteral("cam 01"))));
    QVERIFY(page.checkTable->ListModel()->isExistItem(m_devices.value(QStringLiteral("cam 0"))));
}

// Builds a table in search mode with one special row of each kind: row 1 has no MAC or firmware
// but a uuid text, and row 2 is registered. Tests that need either must ask for enough rows; with
// 3 rows both are present.
std::unique_ptr<QDeviceTblView> tst_SetupTables::SearchTable(int rows)
{
    auto view = std::make_unique<QDeviceTblView>(nullptr, 1, CKitTestEnvironment::Container());
    for (int row = 0; row < rows; ++row) {
        // The last pair of the MAC is the row in hexadecimal with two digits, so row 10 ends in
        // 0a. This keeps the addresses distinct for the 40 rows of the width test.
        const QString mac = row == 1 ? QString() : QStringLiteral("00:1A:2B:3C:4D:%1").arg(row, 2, 16, QLatin1Char('0'));
        view->insertDiscovery(-1, Record({mac, QStringLiteral("192.0.2.%1").arg(row + 10),
                                          QStringLiteral("Device %1").arg(row),
                                          row == 1 ? QStringLiteral("urn:uuid:onvif") : QString(),
                                          row == 1 ? QString() : QStringLiteral("3.%1.0").arg(row), row == 2}));
    }
    view->resize(900, 400);
    view->show();
    // A function with a return value cannot use QVERIFY, so a window that does not appear is
    // reported as null and the callers check the pointer.
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    return view;
}

void tst_SetupTables::headerBoxChecksEnabledRows()
{
    std::unique_ptr<QDeviceTblView> view = SearchTable(4);
    QVERIFY(view);
    QDeviceListHeaderView* header = view->Header();
    const QRect section(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->height());
    header->viewport()->repaint();
    const QImage before = header->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The section is shrunk by one pixel on each side so that its border does not count as drawn.
    // What remains different from the header background, colour 13, is the box.
    const QRect box = SetupGrab::Drawn(before, section.adjusted(1, 1, -1, -1), SkinColour(13));
    QVERIFY(!box.isEmpty());

    QSignalSpy spy(header, &QDeviceListHeaderView::signalSelectAllCheckBox);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box.center());
    QCOMPARE(spy.size(), 1);
    // Lets pending events run, so a repaint that was only requested by the click is done before
    // the second grab.
    QCoreApplication::processEvents();
    const QImage after = header->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!SetupGrab::Changed(before, after, box).isEmpty());
    QDeviceListModel* model = view->DeviceModel();
    // Of the four rows, row 2 is registered and cannot be checked. The header's box therefore
    // yields three checked rows, 0, 1 and 3, and the next line makes sure that row 2 kept its 0.
    QCOMPARE(model->selectedRowsToUser(0).size(), 3);
    QCOMPARE(model->index(2, 0).data(SETUP_ROLE_CHECK).toInt(), 0);

    // A press beside the box does not toggle it.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(section.right() + 30, section.center().y()));
    QCOMPARE(spy.size(), 1);
}

void tst_SetupTables::columnMenuHidesAndShows()
{
    QTableView view;
    QStandardItemModel model(2, 4);
    auto* header = new QCmnHeaderView(&view, CKitTestEnvironment::Container(), false);
    // Three titles for four columns. The menu must list Title, disabled, and NAME, but neither
    // DevInfo nor the fourth column, which has no title.
    header->SetHeaderStringList({QStringLiteral("Title"), QStringLiteral("NAME"), QStringLiteral("DevInfo")});
    view.setHorizontalHeader(header);
    view.setModel(&model);
    view.resize(600, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The model's own numbers stay: no title for "DevInfo" nor for the column without one.
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("3"));
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("4"));

    const QPoint point(header->sectionViewportPosition(1) + 10, header->height() / 2);
    QStringList entries;
    // Starts with the value that would fail below, so the test also fails when no menu opens and
    // the lambda never runs. checkedWhileHidden is set up the same way.
    bool titleEnabled = true;
    OnMenu(header->viewport(), point, [&](QMenu* menu) {
        entries = Entries(menu);
        titleEnabled = Entry(menu, QStringLiteral("Title"))->isEnabled();
        QVERIFY(Entry(menu, QStringLiteral("NAME"))->isChecked());
        Entry(menu, QStringLiteral("NAME"))->trigger();
        menu->close();
    });
    QCOMPARE(entries, (QStringList{"Title", "NAME"}));
    QVERIFY(!titleEnabled);
    QVERIFY(header->isSectionHidden(1));

    bool checkedWhileHidden = true;
    // The point was worked out before column 1 was hidden and now lies over another column. The
    // menu must still offer NAME there, unchecked, as that is the way to bring the column back.
    OnMenu(header->viewport(), point, [&](QMenu* menu) {
        checkedWhileHidden = Entry(menu, QStringLiteral("NAME"))->isChecked();
        Entry(menu, QStringLiteral("NAME"))->trigger();
        menu->close();
    });
    QVERIFY(!checkedWhileHidden);
    QVERIFY(!header->isSectionHidden(1));
}

void tst_SetupTables::titlesFollowTheLanguage()
{
    CTestPage page;
    FillPage(&page);
    std::unique_ptr<QDeviceTblView> view = SearchTable(1);
    QVERIFY(view);
    QTranslator french;
    QVERIFY(french.load(QCoreApplication::applicationDirPath() + QStringLiteral("/translations/brevmont_fr.qm")));
    QVERIFY(QCoreApplication::installTranslator(&french));
    // Installing a translator makes the application post language-change events to its top-level
    // windows. They are delivered here, and without this the titles would still be the old ones.
    QCoreApplication::processEvents();
    QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("MODÈLE"));
    QCOMPARE(view->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("ÉTAT"));
    QCOMPARE(page.checkTable->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("NOM"));
    // Takes French out again and checks that the titles return to English, which also leaves the
    // later tests with the texts they compare against.
    QCoreApplication::removeTranslator(&french);
    QCoreApplication::processEvents();
    QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("MODEL"));
    QCOMPARE(page.checkTable->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("NAME"));
}

void tst_SetupTables::sortArrowUnderThePointerOnly()
{
    std::unique_ptr<QDeviceTblView> view = SearchTable(3);
    QVERIFY(view);
    QDeviceListHeaderView* header = view->Header();
    // A click 5 pixels inside section 2 makes it the sorted column; the three grabs below then
    // differ only in where the pointer is.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    const auto sectionRect = [&](int section) {
        return QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->height());
    };
    const auto grabWithPointerAt = [&](int section) {
        QCursor::setPos(header->viewport()->mapToGlobal(sectionRect(section).center()));
        // Moving the cursor reaches the header as events, so they need time to arrive before it is
        // painted.
        QTest::qWait(50);
        header->viewport()->repaint();
        return header->viewport()->grab().toImage();
    };
    const QImage overSorted = grabWithPointerAt(2);
    const QImage overOther = grabWithPointerAt(3);
    const QImage overFirst = grabWithPointerAt(0);
    // Three comparisons pin the rule down. The sorted section looks different with the pointer on
    // it, it looks the same with the pointer on section 3 or 0, and section 3, which is not
    // sorted, does not change under the pointer.
    QVERIFY(overSorted.copy(sectionRect(2)) != overOther.copy(sectionRect(2)));
    QCOMPARE(overOther.copy(sectionRect(2)), overFirst.copy(sectionRect(2)));
    QCOMPARE(overOther.copy(sectionRect(3)), overSorted.copy(sectionRect(3)));
    QVERIFY(CKitTestEnvironment::SaveScreenshot(overSorted, QStringLiteral("setup_device_header_sorted.png")));
}

void tst_SetupTables::searchColumnWidths_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("rowsLeft");
    QTest::addColumn<bool>("bar");

    // The columns are the view's width, the rows at the start, the rows left after removal, and
    // whether the scroll bar shows. In the third case 37 of 40 rows go, so the bar has to vanish
    // and the columns have to take up the freed width.
    QTest::newRow("few rows") << 900 << 3 << 3 << false;
    QTest::newRow("bar appears") << 900 << 40 << 40 << true;
    QTest::newRow("bar goes") << 900 << 40 << 3 << false;
    QTest::newRow("narrower with bar") << 760 << 40 << 40 << true;
}

void tst_SetupTables::searchColumnWidths()
{
    QFETCH(int, width);
    QFETCH(int, rows);
    QFETCH(int, rowsLeft);
    QFETCH(bool, bar);

    std::unique_ptr<QDeviceTblView> view = SearchTable(rows);
    QVERIFY(view);
    view->resize(width, 400);
    while (view->getRowCount() > rowsLeft)
        view->removeDiscovery(view->model()->index(view->getRowCount() - 1, 0));
    QTest::qWait(50);
    QCOMPARE(view->verticalScrollBar()->isVisible(), bar);
    const int available = view->viewport()->width();
    // The columns share the viewport, not the window: when the bar is visible its width is taken
    // off first.
    QCOMPARE(available, bar ? width - view->verticalScrollBar()->width() : width);
    const int sum = 99;
    for (int column = 0; column < 6; ++column) {
        const double share = double(view->columnWidth(column)) * sum / available;
        // The tolerance is about one pixel expressed in weight units. At 900 pixels, weight 17 is
        // ideally 154.5; a column of 154 gives 16.94, which is 0.06 off and within 99 / 900 + 0.01
        // = 0.12.
        QVERIFY2(qAbs(share - kSearchWeights[column]) < double(sum) / available + 0.01,
                 qPrintable(QStringLiteral("column %1 width %2 of %3").arg(column).arg(view->columnWidth(column)).arg(available)));
    }
    // The loop leaves out the last column. This check covers it: together the columns must fill
    // the viewport to within one pixel.
    QVERIFY(view->horizontalHeader()->length() >= available - 1);
}

void tst_SetupTables::searchRows()
{
    std::unique_ptr<QDeviceTblView> view = SearchTable(4);
    QVERIFY(view);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(view->grab().toImage(), QStringLiteral("setup_device_search.png")));
    QDeviceListModel* model = view->DeviceModel();

    // Empty MAC and firmware: a dash in the middle of the cell.
    const QImage grab = GrabViewport(view.get());
    for (int column : {4, 5}) {
        QCOMPARE(model->index(1, column).data().toString(), QStringLiteral("-"));
        const QRect cell = CellRect(view.get(), 1, column);
        // The lowest two pixel lines are cut off so that the grid line does not count as part of
        // the dash. The centres may differ by up to 6 pixels.
        const QRect dash = SetupGrab::Drawn(grab, cell.adjusted(0, 0, 0, -2), SkinColour(10));
        QVERIFY(!dash.isEmpty());
        QVERIFY2(qAbs(dash.center().x() - cell.center().x()) <= 6, qPrintable(QString::number(column)));
    }

    // A registered device: its status, disabled, and its box ignores a click.
    QCOMPARE(model->index(2, 6).data().toString(), QStringLiteral("Registered"));
    QCOMPARE(model->index(0, 6).data().toString(), QStringLiteral("Not Registered"));
    QVERIFY(!(model->flags(model->index(2, 0)) & Qt::ItemIsEnabled));
    // The grab was taken before any click and also serves to find the boxes of rows 2 and 3. The
    // registered row draws a box too, so the click really lands on something visible and must
    // still be ignored.
    const QRect registeredBox = SetupGrab::Drawn(grab, CellRect(view.get(), 2, 0).adjusted(0, 0, 0, -2), SkinColour(10));
    QVERIFY(!registeredBox.isEmpty());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, registeredBox.center());
    QCOMPARE(model->index(2, 0).data(SETUP_ROLE_CHECK).toInt(), 0);
    const QRect enabledBox = SetupGrab::Drawn(grab, CellRect(view.get(), 3, 0).adjusted(0, 0, 0, -2), SkinColour(10));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, enabledBox.center());
    QCOMPARE(model->index(3, 0).data(SETUP_ROLE_CHECK).toInt(), 2);
    // The left part of another cell is no box.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CellRect(view.get(), 0, 1).topLeft() + QPoint(8, 17));
    QCOMPARE(model->index(0, 0).data(SETUP_ROLE_CHECK).toInt(), 0);
    QCOMPARE(model->index(0, 1).data(SETUP_ROLE_CHECK).toInt(), 0);
}

void tst_SetupTables::contextMenuCommands()
{
    std::unique_ptr<QDeviceTblView> view = SearchTable(3);
    QVERIFY(view);
    QSignalSpy commands(view.get(), &QDeviceTblView::signalPopupMenu);
    QStringList entries;
    QStringList maintenance;
    OnMenu(view->viewport(), CellRect(view.get(), 1, 2).center(), [&](QMenu* menu) {
        entries = Entries(menu);
        QAction* sub = Entry(menu, QStringLiteral("Maintenance"));
        maintenance = Entries(sub->menu());
        // Opens the submenu as if the pointer were on it, so that its entries have a place on the
        // screen for the click that follows.
        menu->setActiveAction(sub);
        QTimer::singleShot(100, [sub, &menu] {
            QMenu* popup = sub->menu();
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(Entry(popup, QStringLiteral("Restart"))).center());
            // If a pop-up is still open after the click, the menu is closed by hand, since OnMenu
            // may be waiting inside its event loop.
            if (QApplication::activePopupWidget())
                menu->close();
        });
        // Keeps the lambda running until the 100 ms timer has fired. The timer's code refers to
        // the local menu pointer, so it has to run before this function ends.
        QTest::qWait(300);
    });
    QCOMPARE(entries, (QStringList{"Add Device", "Assign New IP", "Maintenance"}));
    QCOMPARE(maintenance, (QStringList{"Reset", "Restart", "Default"}));
    QCOMPARE(commands.size(), 1);
    // Restart has to send the number 12, exactly once.
    QCOMPARE(commands.first().first().toInt(), 12);

    bool opened = false;
    // The point is 40 pixels below the last row, where there is no device for the commands to act
    // on, so no menu may open.
    OnMenu(view->viewport(), QPoint(50, RowRect(view.get(), 2).bottom() + 40), [&](QMenu* menu) {
        opened = true;
        menu->close();
    });
    QVERIFY(!opened);
}

void tst_SetupTables::checkedRowsBeforeSelection()
{
    std::unique_ptr<QDeviceTblView> view = SearchTable(5);
    QVERIFY(view);
    // One grab made before the first click locates all the boxes. A later one would not do,
    // because a selected row has another background than colour 10 and would count as drawn over
    // its whole cell.
    const QImage grab = GrabViewport(view.get());
    const auto clickBox = [&](int row) {
        const QRect box = SetupGrab::Drawn(grab, CellRect(view.get(), row, 0).adjusted(0, 0, 0, -2), SkinColour(10));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
    };
    clickBox(0);
    clickBox(3);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CellRect(view.get(), 4, 2).center());
    QCOMPARE(view->selectionModel()->selectedRows(0), QList<QModelIndex>{view->model()->index(4, 0)});
    // Checked rows take precedence: with 0 and 3 checked and only 4 selected, the answer is 0 and
    // 3. Once both checks are removed, the same call falls back to the selected row 4.
    QCOMPARE(view->selectedRowsToUser(), (QList<QModelIndex>{view->model()->index(0, 0), view->model()->index(3, 0)}));
    clickBox(0);
    clickBox(3);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CellRect(view.get(), 4, 2).center());
    QCOMPARE(view->selectedRowsToUser(), QList<QModelIndex>{view->model()->index(4, 0)});
}

void tst_SetupTables::registeredModeStreamRows()
{
    QDeviceTblView view(nullptr, 0, CKitTestEnvironment::Container());
    std::unique_ptr<QDeviceInfo> camera(Description(kMacA, QStringLiteral("Lobby"), 0, 2));
    std::unique_ptr<QDeviceInfo> recorder(Description(QStringLiteral("00:1A:2B:3C:4D:70"), QStringLiteral("NVR"), 1, 2));
    view.insertRegisterInfo(-1, camera.get());
    view.insertRegisterInfo(-1, recorder.get());
    view.resize(900, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QDeviceListModel* model = view.DeviceModel();
    // The recorder is handled first, while it is still row 1. The camera's streams then go in
    // below row 0 and push the recorder to row 3.
    model->insertStreamInfo(model->index(1, 0), recorder.get());
    model->insertStreamInfo(model->index(0, 0), camera.get());

    // Two devices and the camera's two streams make four rows. The recorder was offered its
    // streams as well but gets neither rows nor an expander.
    QCOMPARE(view.getRowCount(), 4);
    QVERIFY(model->index(0, 1).data(SETUP_ROLE_EXPANDED).toBool());
    QVERIFY(!model->index(3, 1).data(SETUP_ROLE_EXPANDED).toBool());
    for (int row : {1, 2}) {
        const QDeviceTblImageItem item = model->index(row, 1).data().value<QDeviceTblImageItem>();
        QCOMPARE(item.Caption(), QStringLiteral("Ch #1 - Strm #%1").arg(row));
        QVERIFY(!item.ShowsExpander());
    }
    QVERIFY(model->index(0, 1).data().value<QDeviceTblImageItem>().ShowsExpander());
    QVERIFY(!model->index(3, 1).data().value<QDeviceTblImageItem>().ShowsExpander());

    const QImage grab = GrabViewport(&view);
    const QRect streamCell = CellRect(&view, 1, 5);
    // The pixel is taken 3 pixels in from the top right corner, clear of the text. Stream rows
    // have their own background, colour 12, while device rows use colour 10.
    QCOMPARE(QColor(grab.pixel(streamCell.right() - 3, streamCell.top() + 3)), SkinColour(12));
    const QRect cameraCell = CellRect(&view, 0, 5);
    QCOMPARE(QColor(grab.pixel(cameraCell.right() - 3, cameraCell.top() + 3)), SkinColour(10));
    // The expander stands at the left of the camera's model cell, nowhere in the recorder's.
    const QPixmap* expander = Skin()->get_button_image(36)->img_normal;
    // Covers the strip that starts 10 pixels inside the model cell and is as wide as the expander
    // picture. The height stops short of the grid line, which would otherwise count as drawn in
    // the recorder's row.
    const auto expanderArea = [&](int row) {
        const QRect cell = CellRect(&view, row, 1);
        return QRect(cell.left() + 10, cell.top() + 1, expander->width(), cell.height() - 3);
    };
    QVERIFY(!SetupGrab::Drawn(grab, expanderArea(0), SkinColour(10)).isEmpty());
    QVERIFY(SetupGrab::Drawn(grab, expanderArea(3), SkinColour(10)).isEmpty());
    QVERIFY(CKitTestEnvironment::SaveScreenshot(view.grab().toImage(), QStringLiteral("setup_device_streams.png")));
}

void tst_SetupTables::treeHeaderBoxBesideItsTitle()
{
    QTreeView tree;
    QStandardItemModel model(2, 2);
    auto* header = new QCmnSetupTreeHeaderView(&tree, CKitTestEnvironment::Container(), true);
    header->SetHeaderStringList({QStringLiteral("DEVICE"), QStringLiteral("STATUS")});
    tree.setHeader(header);
    tree.setModel(&model);
    tree.resize(600, 200);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QCOMPARE(header->sizeHint().height(), 44);

    header->viewport()->repaint();
    const QImage grab = header->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect section(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->height());
    const QPixmap off = CheckPicture(78, false);
    // The search is limited to the box width plus 20 pixels at the left of the section, so that
    // the whole section with its title is not taken for the box. The check below wants the box to
    // start no earlier than 12 pixels in.
    const QRect box = SetupGrab::Drawn(grab, QRect(section.left() + 1, 1, off.width() + 20, section.height() - 2),
                                       SkinColour(13));
    QVERIFY(!box.isEmpty());
    QVERIFY2(box.left() >= section.left() + 12 && box.right() < section.left() + 12 + off.width(),
             qPrintable(QStringLiteral("box at %1..%2").arg(box.left()).arg(box.right())));

    QSignalSpy spy(header, &QCmnSetupTreeHeaderView::signalSelectAllCheckBox);
    // Besides hiding the message, this demands it: the test fails if the click does not print
    // exactly this text. It says false although the signal of the same click carries true.
    QTest::ignoreMessage(QtDebugMsg, "check data : false");
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box.center());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toBool(), true);
    // Setting the state from code sends the signal as well, this time with false, so listeners
    // need no separate path for it.
    header->CheckAll(false);
    QCOMPARE(spy.last().first().toBool(), false);

    bool opened = false;
    OnMenu(header->viewport(), section.center(), [&](QMenu* menu) {
        opened = true;
        menu->close();
    });
    // Unlike the list header in columnMenuHidesAndShows, this one must not open a column menu.
    QVERIFY(!opened);
}

void tst_SetupTables::withoutTheGridLineTheTablesStayBare()
{
    // The skin and the container are declared before the tables, so they are destroyed after them
    // and remain valid for as long as the tables exist.
    CBlankSkin skin(CBlankSkin::Lines);
    CTestContainer container;
    container.SetSkinEntry(&skin);
    // Each expected warning has to be announced before the constructor that prints it, and the
    // test fails if it does not come.
    QTest::ignoreMessage(QtWarningMsg, "[QCmnSetupTblView::QCmnSetupTblView] ERROR - the skin has no line style 1");
    QCmnSetupTblView table(nullptr, &container, true);
    QTest::ignoreMessage(QtWarningMsg, "[QDeviceTblView::QDeviceTblView] ERROR - the skin has no line style 1");
    QDeviceTblView devices(nullptr, 1, &container);

    // Without the grid line the tables are not set up, yet the calls of a page must still be
    // harmless: adding and filtering leave the count at 0 and a lookup gives null.
    table.insertItem(-1, m_devices.value(QStringLiteral("cam 0")));
    table.slotKeyboardSearch(QStringLiteral("cam"));
    QCOMPARE(table.getRowCount(), 0);
    QVERIFY(!table.getSelectIndexInfoEx(0));
    devices.insertDiscovery(-1, Record({kMacA, QStringLiteral("192.0.2.10"), QStringLiteral("Cam"), QString(),
                                        QString(), false}));
    QCOMPARE(devices.getRowCount(), 0);
    // An invalid index yields a filled-in default record, not garbage: the login and password are
    // the defaults and the MAC is an empty string.
    const _DEVICE_INFO_T empty = devices.getSelectIndexInfo(QModelIndex());
    QCOMPARE(QString::fromUtf8(empty.szUserID), CDefaultDeviceLogin::GetLoginID());
    QCOMPARE(QString::fromUtf8(empty.szPassword), CDefaultDeviceLogin::GetPassword());
    QCOMPARE(empty.szMacAddress[0], '\0');
    table.resize(300, 200);
    // Showing the tables runs their resizing and painting in this bare state too.
    table.show();
    devices.show();
    QVERIFY(QTest::qWaitForWindowExposed(&devices));
}

// Supplies main() with a widget application. The moc file included after it is needed because the
// classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(tst_SetupTables)
#include "tst_SetupTables.moc"
