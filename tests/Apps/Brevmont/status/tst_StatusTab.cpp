// The Status tab on the real skin over devices stored in the hub's SQLite file and status
// records of the device event manager: the list model's texts, states and roles, the
// view's widths, header, filter and mouse handling, the painted rows, the counters
// refreshed by the status manager's signal, the CSV export, the login rules and the full-screen
// request of a tab moved to another main panel.
#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "CKitTestEnvironment.h"
#include "DeviceTreeRoles.h"
#include "MainFrame_callback.h"
#include "MessageCapture.h"
#include "QColorMessageBox.h"
#include "QCommonTreeHeaderView.h"
#include "QDeviceEventManager.h"
#include "QDeviceStatusManager.h"
#include "QDeviceTreeItemDelegate.h"
#include "QDeviceTreeItemProxyModel.h"
#include "QDeviceTreeListModel.h"
#include "QDeviceTreeView.h"
#include "QGlobalConfig.h"
#include "QPirelButton.h"
#include "QTreeStatusImageItem.h"
#include "PsButton.h"
#include "StatusPanel.h"
#include "StatusTabRows.h"
#include "TabWidget.h"
#include "UserInfo.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <thread>

using namespace StatusTabRows;

// Lets a test data column hold a Live, and QFETCH take it out again.
Q_DECLARE_METATYPE(StatusTabRows::Live)

namespace {

// Counts full-screen requests.
class CFullScreenCallback : public MainFrame_callback
{
public:
    // Keeps the requests in order with their values, so a test can tell how many came and whether
    // each was on or off.
    void callFullScreen(bool on) override { requests << on; }
    UI::QJvSidePanel* getSidePanelWidget() override { return nullptr; }
    QList<bool> requests;
};

// The id must exist in the skin, because the returned pointer is read without a check.
QColor SkinColour(quint16 id)
{
    return *CKitTestEnvironment::Skin()->get_skin_color(id);
}

// The rows of a CSV file as Python's csv module reads them.
QList<QStringList> ReadCsv(const QString& path)
{
    // A separate CSV parser checks the quoting independently of the code that wrote it. JSON
    // brings cells with commas, quotes or line breaks back in one piece, newline='' leaves line
    // breaks inside cells to the csv module, and utf-8-sig drops the byte order mark.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv,json,sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f))))\n"),
                  path});
    python.waitForFinished(20000);
    QList<QStringList> rows;
    // Output that is not a JSON array, such as none at all, gives an empty list, which the
    // caller's row count check then reports.
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

// Columns and cells are read under the row's own parent, so this works for top-level rows and for
// channels under a recorder.
QStringList RowTexts(QAbstractItemModel* model, const QModelIndex& first)
{
    QStringList texts;
    for (int column = 0; column < model->columnCount(first.parent()); ++column)
        texts << model->index(first.row(), column, first.parent()).data().toString();
    return texts;
}

// Whether the picture appears in the rectangle of the grab, at any place.
bool Contains(const QImage& grab, const QImage& picture, const QRect& area)
{
    // Tries each offset at which the whole picture fits. QRect::bottom() is the last row inside
    // the area, hence the + 1: in an area from 0 to 32, a picture 16 high is tried at y = 0 to 17.
    // A picture larger than the area is never found.
    for (int y = area.top(); y + picture.height() <= area.bottom() + 1; ++y) {
        for (int x = area.left(); x + picture.width() <= area.right() + 1; ++x) {
            // The first pixel that differs clears this and ends both inner loops, so most offsets
            // cost only a few comparisons.
            bool same = true;
            for (int py = 0; py < picture.height() && same; ++py) {
                for (int px = 0; px < picture.width() && same; ++px)
                    same = grab.pixel(x + px, y + py) == picture.pixel(px, py);
            }
            if (same)
                return true;
        }
    }
    return false;
}

} // namespace

// Each test builds its own devices and view or panel. They share the hub and its singletons, which
// cleanup returns to the test login with no devices and no status records.
class tst_StatusTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void deviceRowTexts_data();
    void deviceRowTexts();
    void channelRowsAndOrphans();
    void resolutionNames_data();
    void resolutionNames();
    void csvLinesOfAModelAlone();
    void allDevicesListNumbersCopies();
    void columnWidthsByWeight();
    void mouseExpandsAndFilterFinds();
    void sortMarkOnlyUnderTheMouse();
    void paintedRows();
    void panelCountsAndRefreshes();
    void csvExportThroughTheChooser();
    void loginRules();
    void fullScreenAsksTheCurrentOwner_data();
    void fullScreenAsksTheCurrentOwner();

private:
    std::unique_ptr<QDeviceTreeView> NewView();

    CDialogTestHub m_hub;
};

void tst_StatusTab::initTestCase()
{
    QVERIFY(m_hub.Start());
    QGlobalConfig::GetInstance()->m_stPreference.status_check = 1;
}

void tst_StatusTab::cleanup()
{
    // A test may end under another login, as loginRules does, so the test login is restored before
    // the devices are deleted.
    QVERIFY(CDialogTestHub::LogIn());
    RemoveAll();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_StatusTab::cleanupTestCase()
{
    m_hub.Stop();
}

std::unique_ptr<QDeviceTreeView> tst_StatusTab::NewView()
{
    return std::make_unique<QDeviceTreeView>(nullptr, 0, CKitTestEnvironment::Container());
}

// Each row gives a connection status and optional live values, then the ten cell texts and the
// state expected after the first insertItem and after the second. The columns are Model, Name,
// Address, Mac, Bps, Fps, Resolution, Codec, Record and Ver.
void tst_StatusTab::deviceRowTexts_data()
{
    QTest::addColumn<int>("connection");
    QTest::addColumn<bool>("withStatus");
    QTest::addColumn<Live>("live");
    QTest::addColumn<QStringList>("inserted");
    QTest::addColumn<int>("insertState");
    QTest::addColumn<QStringList>("refreshed");
    QTest::addColumn<int>("refreshState");

    Live recording{true, true, 2048, 25, QStringLiteral("1080P"), QStringLiteral("H264")};
    // The first insert leaves Address empty and Record at "-". The refresh fills in "-" and "Yes",
    // and the state rises from 1 to 4 because the device is connected and recording.
    QTest::newRow("connected and recording")
        << 1 << true << recording
        << QStringList{"   -", "cam", "", "-", "2048", "25", "1920X1080", "H264", "-", "-"} << 1
        << QStringList{"   -", "cam", "-", "-", "2048", "25", "1920X1080", "H264", "Yes", "-"} << 4;
    Live idle{true, false, 0, 25, QStringLiteral("1280x720"), QString()};
    // A bit rate of 0 is shown as "-", and connection status 6 gives state 1, as status 1 does.
    QTest::newRow("bit rate 0, lower-case x") << 6 << true << idle
        << QStringList{"   -", "cam", "", "-", "-", "25", "1280x720", "-", "-", "-"} << 1
        << QStringList{"   -", "cam", "-", "-", "-", "25", "1280x720", "-", "No", "-"} << 1;
    // Without a status record the live columns keep their placeholder, and after the refresh
    // Record reads "No".
    QTest::newRow("no status record") << 1 << false << Live{}
        << QStringList{"   -", "cam", "", "-", "-", "-", "-", "-", "-", "-"} << 1
        << QStringList{"   -", "cam", "-", "-", "-", "-", "-", "-", "No", "-"} << 1;
    QTest::newRow("login refused") << 2 << true << Live{} << QStringList{"   -", "cam", "", "-", "-", "-", "-", "-", "-", "-"}
                                   << 0 << QStringList{"   -", "cam", "-", "-", "-", "-", "-", "-", "No", "-"} << 0;
    // Connection status 5 gives state 4 by itself, even though the live values say that nothing is
    // being recorded and Record reads "No".
    QTest::newRow("recording status") << 5 << true << Live{true, false, 1, 1, "QUADVGA", "MJPEG"}
        << QStringList{"   -", "cam", "", "-", "1", "1", "1280X960", "MJPEG", "-", "-"} << 4
        << QStringList{"   -", "cam", "-", "-", "1", "1", "1280X960", "MJPEG", "No", "-"} << 4;
}

// Inserts the same camera twice: the first call adds a row, the second finds that row and
// refreshes it, so the row count stays 1 and the index taken after the first call remains usable.
void tst_StatusTab::deviceRowTexts()
{
    QFETCH(int, connection);
    QFETCH(bool, withStatus);
    QFETCH(Live, live);
    QFETCH(QStringList, inserted);
    QFETCH(int, insertState);
    QFETCH(QStringList, refreshed);
    QFETCH(int, refreshState);

    TySpDeviceInfo camera = NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("cam"), connection);
    QVERIFY(Store(camera));
    if (withStatus)
        SetLive(camera, live);
    std::unique_ptr<QDeviceTreeView> view = NewView();
    QDeviceTreeListModel* model = view->GetSelectModel();
    view->insertItem(camera, connection);
    QCOMPARE(model->rowCount(), 1);
    const QModelIndex row = model->index(0, 0);
    QCOMPARE(RowTexts(model, row), inserted);
    QCOMPARE(row.data(DeviceTreeRoles::StatusState).toInt(), insertState);
    QCOMPARE(row.data(DeviceTreeRoles::StatusImage).value<QTreeStatusImageItem>().kind(), 0);
    // The dash in the first column belongs to the row only; the record's model name stays empty.
    QVERIFY(camera->GetModelName().isEmpty());

    view->insertItem(camera, connection);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(RowTexts(model, row), refreshed);
    QCOMPARE(row.data(DeviceTreeRoles::StatusState).toInt(), refreshState);
    // The Record role gives back the very handle that was inserted, from other columns than the
    // first too.
    QCOMPARE(model->index(0, 3).data(DeviceTreeRoles::Record).value<TySpDeviceInfo>(), camera);
    // A top-level camera has no Marked value at all, unlike the channel rows in
    // channelRowsAndOrphans.
    QVERIFY(!row.data(DeviceTreeRoles::Marked).isValid());
}

void tst_StatusTab::channelRowsAndOrphans()
{
    TySpDeviceInfo recorder = StoreRecorder(QStringLiteral("rec"), 2, 1);
    QVERIFY(recorder);
    QCOMPARE(recorder->GetChildDeviceCount(), 2);
    // This is the recorder's own child record, so the changes made to it here show up in the rows
    // inserted below.
    TySpDeviceInfo first = recorder->GetChildDevices().at(0);
    first->SetDeviceStatus(TREE_CAMERA_LOGIN_REFUSED);
    first->SetAddress(QStringLiteral("10.0.0.7"));
    SetLive(first, Live{true, true, 0, 0, QString(), QString()});

    std::unique_ptr<QDeviceTreeView> view = NewView();
    QDeviceTreeListModel* model = view->GetSelectModel();
    // The recorder goes in before its channels, because a channel is placed under its recorder's
    // row only if that row exists.
    view->insertItem(recorder, 1);
    for (const TySpDeviceInfo& channel : recorder->GetChildDevices())
        view->insertItem(recorder, channel);
    QCOMPARE(model->rowCount(), 1);
    const QModelIndex recorderRow = model->index(0, 0);
    QCOMPARE(recorderRow.data(DeviceTreeRoles::StatusImage).value<QTreeStatusImageItem>().kind(), 1);
    QCOMPARE(model->rowCount(recorderRow), 2);
    const QModelIndex channelRow = model->index(0, 0, recorderRow);
    // On the first insert a channel shows its name in the first two columns and its address in the
    // third. Record is still "-", although the status record already says that it is recording.
    QCOMPARE(RowTexts(model, channelRow),
             (QStringList{"rec CH1", "rec CH1", "10.0.0.7", "", "-", "-", "-", "-", "-", "-"}));
    QCOMPARE(channelRow.data(DeviceTreeRoles::StatusImage).value<QTreeStatusImageItem>().text(),
             QStringLiteral(" - CH #1"));
    QCOMPARE(channelRow.data(DeviceTreeRoles::StatusState).toInt(), 2);
    for (int column = 0; column < 10; ++column)
        QVERIFY(model->index(0, column, recorderRow).data(DeviceTreeRoles::Marked).toBool());
    QVERIFY(model->isExistItem(first));
    // A channel under its recorder exists in the model but does not add to this count, while the
    // orphan at the end counts as 1.
    QCOMPARE(model->getExistItemCount(first), 0);

    // The second insert refreshes the row: the address cell empties and Record turns to "Yes". The
    // state falls to 0 because the login is still refused, whatever the live values say.
    view->insertItem(recorder, first);
    QCOMPARE(model->rowCount(recorderRow), 2);
    QCOMPARE(RowTexts(model, channelRow), (QStringList{"rec CH1", "rec CH1", "", "", "-", "-", "-", "-", "Yes", ""}));
    QCOMPARE(channelRow.data(DeviceTreeRoles::StatusState).toInt(), 0);
    // Once connected, the same live values that say it is recording give state 4.
    first->SetDeviceStatus(TREE_CAMERA_CONNECTED);
    view->insertItem(recorder, first);
    QCOMPARE(channelRow.data(DeviceTreeRoles::StatusState).toInt(), 4);

    // A channel whose recorder is not listed goes to the top level, marked only live.
    TySpDeviceInfo other = StoreRecorder(QStringLiteral("gone"), 1, 0);
    TySpDeviceInfo orphan = other->GetChildDevices().at(0);
    model->insertItem(other, orphan);
    QCOMPARE(model->rowCount(), 2);
    for (int column = 0; column < 10; ++column) {
        // Columns 4 to 8 are Bps, Fps, Resolution, Codec and Record.
        const bool live = column >= 4 && column <= 8;
        QCOMPARE(model->index(1, column).data(DeviceTreeRoles::Marked).toBool(), live);
    }
    QCOMPARE(model->getExistItemCount(orphan), 1);
}

// Known upper-case names turn into dimensions. Text that already is a dimension, lower-case text
// and the placeholder come back unchanged.
void tst_StatusTab::resolutionNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("name") << "1080P" << "1920X1080";
    QTest::newRow("quad vga") << "QUADVGA" << "1280X960";
    QTest::newRow("largest") << "1944P" << "2592X1944";
    QTest::newRow("smallest") << "QVGA" << "320X240";
    QTest::newRow("dimensions") << "1920X1080" << "1920X1080";
    QTest::newRow("lower-case x") << "1920x1080" << "1920x1080";
    QTest::newRow("lower-case name") << "vga" << "vga";
    QTest::newRow("placeholder") << "-" << "-";
}

void tst_StatusTab::resolutionNames()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(QDeviceTreeListModel::GetResolution(text), shown);
}

void tst_StatusTab::csvLinesOfAModelAlone()
{
    std::unique_ptr<QDeviceTreeView> view = NewView();
    // Each line ends with a comma before the line break, so a CSV reader sees an empty eleventh
    // cell. With no devices the title line still comes out.
    const QString titles = QStringLiteral("Model,Name,Address,Mac,Bps,Fps,Resolution,Codec,Record,Ver,\n");
    QCOMPARE(view->itemStringList(), QStringList{titles});

    TySpDeviceInfo recorder = StoreRecorder(QStringLiteral("a,b\"c"), 2, 0);
    view->insertItem(recorder, 0);
    for (const TySpDeviceInfo& channel : recorder->GetChildDevices())
        view->insertItem(recorder, channel);
    const QStringList lines = view->itemStringList();
    // The titles, the recorder and its two channels.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), titles);
    // A name with a comma or a quote is put in quotes and its inner quotes are doubled, so a,b"c
    // becomes "a,b""c". Address is empty because the row was inserted only once.
    QCOMPARE(lines.at(1), QStringLiteral("   -,\"a,b\"\"c\",,-,-,-,-,-,-,-,\n"));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("\"a,b\"\"c CH1\",")));
}

void tst_StatusTab::allDevicesListNumbersCopies()
{
    std::unique_ptr<QDeviceTreeView> view = NewView();
    // The default model exists from the start, so its key cannot be added again, and the list of
    // all devices is refused while that model is selected.
    QVERIFY(!view->AddModel(QLatin1String(QDeviceTreeView::kDefaultModel), true));
    QList<TySpDeviceInfo> list;
    QVERIFY(!view->DeviceAllModelList(list));
    // The new model is selected as well, so the inserts below go into it.
    QVERIFY(view->AddModel(QStringLiteral("all"), true));
    QCOMPARE(view->SelectModelKey(), QStringLiteral("all"));
    TySpDeviceInfo camera = NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("cam"), 1);
    QVERIFY(Store(camera));
    TySpDeviceInfo recorder = StoreRecorder(QStringLiteral("rec"), 2, 1);
    view->insertItem(camera, 1);
    view->insertItem(recorder, 1);
    for (const TySpDeviceInfo& channel : recorder->GetChildDevices())
        view->insertItem(recorder, channel);
    // Remembered so that the checks below can show that listing the devices leaves the stored
    // records as they were.
    const qint64 storedIndex = recorder->GetDeviceIndex();
    const QList<TySpDeviceInfo> storedChannels = recorder->GetChildDevices();

    QVERIFY(view->DeviceAllModelList(list));
    QCOMPARE(list.size(), 4);
    QList<qint64> indexes;
    QList<qint64> parents;
    for (const TySpDeviceInfo& device : list) {
        indexes << device->GetDeviceIndex();
        parents << device->GetParentDeviceIndex();
        // Compares handles, not contents: the list must hold new records and none of the stored
        // ones.
        QVERIFY(device != camera && device != recorder && !storedChannels.contains(device));
    }
    // The copies are numbered from 1 in row order: the camera is 1, the recorder 2 and its
    // channels 3 and 4. Top-level devices have parent 0 and both channels have parent 2.
    QCOMPARE(indexes, (QList<qint64>{1, 2, 3, 4}));
    QCOMPARE(parents, (QList<qint64>{0, 0, 2, 2}));
    // The copied recorder points to the copied channels, not to the stored ones.
    QCOMPARE(list.at(1)->GetChildDevices(), (QList<TySpDeviceInfo>{list.at(2), list.at(3)}));
    QCOMPARE(recorder->GetDeviceIndex(), storedIndex);
    QCOMPARE(recorder->GetChildDevices(), storedChannels);

    QList<TySpDeviceInfo> selected;
    // Unlike DeviceAllModelList, this returns the stored handles themselves, in row order.
    QVERIFY(view->SelectModelList(QStringLiteral("all"), selected));
    QCOMPARE(selected, (QList<TySpDeviceInfo>{camera, recorder, storedChannels.at(0), storedChannels.at(1)}));
    // Removing the selected model makes the default one current again, for which the list of all
    // devices is refused.
    QVERIFY(view->RemoveModel(QStringLiteral("all")));
    QCOMPARE(view->SelectModelKey(), QLatin1String(QDeviceTreeView::kDefaultModel));
    QVERIFY(!view->DeviceAllModelList(list));
}

void tst_StatusTab::columnWidthsByWeight()
{
    std::unique_ptr<QDeviceTreeView> view = NewView();
    // The ten expected widths add up to 605, so at this size each column is exactly as wide as its
    // weight.
    view->resize(605, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    const QList<int> expected{120, 100, 65, 75, 40, 25, 50, 45, 45, 40};
    QList<int> widths;
    for (int column = 0; column < 10; ++column)
        widths << view->columnWidth(column);
    QCOMPARE(widths, expected);

    QCommonTreeHeaderView* header = view->Header();
    QCOMPARE(header->height(), 44);
    QCOMPARE(header->ColumnMenu()->actions().size(), 10);
    // The menu has one action for each column in column order, so action 3 hides and shows column
    // 3, Mac.
    QAction* mac = header->ColumnMenu()->actions().at(3);
    QCOMPARE(mac->text(), QStringLiteral("Mac"));
    mac->trigger();
    QVERIFY(header->isSectionHidden(3));
    // One pixel more makes the view share out its width again, now without the hidden column.
    view->resize(606, 300);
    QTRY_COMPARE(view->columnWidth(0), 137);
    widths.clear();
    for (int column : {0, 1, 2, 4, 5, 6, 7, 8})
        widths << view->columnWidth(column);
    // Without Mac's 75 the weights add up to 530, so each is multiplied by 606 / 530 and rounded
    // down: 120 gives 137.2 and becomes 137, 40 gives 45.7 and becomes 45. Column 9 is left out of
    // the comparison.
    QCOMPARE(widths, (QList<int>{137, 114, 74, 45, 28, 57, 51, 51}));
    mac->trigger();
    QVERIFY(!header->isSectionHidden(3));

    // A right click on the header opens the column menu.
    QMenu* menu = header->ColumnMenu();
    // A simulated mouse click does not raise a context menu event, so the event is built by hand
    // and sent to the viewport.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10), header->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(header->viewport(), &click);
    QTRY_VERIFY(menu->isVisible());
    menu->close();
}

void tst_StatusTab::mouseExpandsAndFilterFinds()
{
    TySpDeviceInfo recorder = StoreRecorder(QStringLiteral("Recorder"), 4, 1);
    // The two cameras are not stored in the hub; the view lists them from their handles alone.
    TySpDeviceInfo cam1 = NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("Cam (1)"), 1);
    TySpDeviceInfo cam2 = NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("Cam (2)"), 1);
    std::unique_ptr<QDeviceTreeView> view = NewView();
    view->insertItem(recorder, 1);
    for (const TySpDeviceInfo& channel : recorder->GetChildDevices())
        view->insertItem(recorder, channel);
    view->insertItem(cam1, 1);
    view->insertItem(cam2, 1);
    view->resize(800, 400);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));

    const QModelIndex recorderRow = view->model()->index(0, 0);
    const QRect rect = view->visualRect(recorderRow);
    QCOMPARE(rect.height(), QDeviceTreeView::kRowHeight);
    // Gives the double clicks below a known starting state.
    view->collapse(recorderRow);
    // A point in the second column, away from the expand mark, where it takes a double click to
    // toggle the row.
    const QPoint away(view->visualRect(view->model()->index(0, 1)).center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, away);
    QTRY_VERIFY(view->isExpanded(recorderRow));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, away);
    QTRY_VERIFY(!view->isExpanded(recorderRow));

    // The delegate works out the place of the expand mark from the option's rectangle, so the
    // row's real rectangle is put in. A single click there is enough to toggle the row.
    QStyleOptionViewItem option;
    option.rect = rect;
    const QPoint hotSpot = view->Delegate()->HotSpot(option).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, hotSpot);
    QTRY_VERIFY(view->isExpanded(recorderRow));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, hotSpot);
    QTRY_VERIFY(!view->isExpanded(recorderRow));

    // The search ignores case and takes the brackets literally. Read as a regular expression, "cam
    // (2)" would look for "cam 2" and miss this camera.
    view->slotKeyboardSearch(QStringLiteral("cam (2)"));
    QCOMPARE(view->model()->rowCount(), 1);
    QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("Cam (2)"));
    // A channel's name finds nothing, although "Recorder CH3" is in the model, because only
    // top-level rows are matched. A recorder that matches keeps all its channels, as the last
    // check shows.
    view->slotKeyboardSearch(QStringLiteral("recorder ch3"));
    QCOMPARE(view->model()->rowCount(), 0);
    view->slotKeyboardSearch(QStringLiteral("RECORDER"));
    QCOMPARE(view->model()->rowCount(), 1);
    QCOMPARE(view->model()->rowCount(view->model()->index(0, 0)), 4);
}

void tst_StatusTab::sortMarkOnlyUnderTheMouse()
{
    std::unique_ptr<QDeviceTreeView> view = NewView();
    view->setGeometry(0, 0, 2400, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QCommonTreeHeaderView* header = view->Header();
    // A second call replaces the first, so column 0 loses its order and reports -1.
    header->setSortIndicator(0, Qt::AscendingOrder);
    header->setSortIndicator(2, Qt::DescendingOrder);
    QCOMPARE(header->SortColumn(), 2);
    QCOMPARE(header->SortOrderOf(0), -1);

    const auto sectionRect = [&](int section) {
        return QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->height());
    };
    // The header paints its sort mark by where the mouse is, so the real cursor is moved. The wait
    // lets the move arrive before the section is painted again and grabbed.
    const auto grabWithMouseAt = [&](int section) {
        QCursor::setPos(header->viewport()->mapToGlobal(sectionRect(section).center()));
        QTest::qWait(50);
        header->viewport()->repaint();
        return header->grab().toImage();
    };
    // Section 0 is neither the sorted one nor one of those compared, so this grab serves as the
    // picture without the mouse.
    const QImage away = grabWithMouseAt(0);
    const QImage overSorted = grabWithMouseAt(2);
    const QImage overOther = grabWithMouseAt(1);
    QVERIFY(away.copy(sectionRect(2)) != overSorted.copy(sectionRect(2)));
    // With the mouse over an unsorted section, neither that section nor the sorted one may change.
    QCOMPARE(away.copy(sectionRect(1)), overOther.copy(sectionRect(1)));
    QCOMPARE(away.copy(sectionRect(2)), overOther.copy(sectionRect(2)));
}

void tst_StatusTab::paintedRows()
{
    TySpDeviceInfo recorder = StoreRecorder(QStringLiteral("Recorder"), 1, 1);
    TySpDeviceInfo up = NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("up"), 1);
    TySpDeviceInfo down = NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("down"), 0);
    TySpDeviceInfo recording = NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("recording"), 1);
    for (const TySpDeviceInfo& device : {up, down, recording})
        QVERIFY(Store(device));
    SetLive(recording, Live{true, true, 10, 10, QString(), QString()});
    std::unique_ptr<QDeviceTreeView> view = NewView();
    // The first insert does not yet use the live values for the state, so it takes a second pass
    // to bring the recording camera to state 4.
    for (int pass = 0; pass < 2; ++pass) {
        for (const TySpDeviceInfo& device : {recorder, up, down, recording})
            view->insertItem(device, device->GetDeviceStatus());
        view->insertItem(recorder, recorder->GetChildDevices().at(0));
    }
    view->resize(900, 400);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QAbstractItemModel* shown = view->model();
    // With the channel folded away, rows 0 to 3 are the recorder, up, down and recording.
    view->collapse(shown->index(0, 0));

    GUI_SKIN::CSkinEntry* skin = CKitTestEnvironment::Skin();
    const QColor normal = SkinColour(10);
    const QSize iconSize = skin->get_icon_image(6)->size;
    // Draws the icon over the colour of an unselected row, so that half-transparent edges blend as
    // they do in the view. Only then can the pixels be compared exactly.
    const auto iconPicture = [&](quint16 id, QIcon::Mode mode) {
        const QPixmap pixmap = skin->get_icon_image(id)->icon->pixmap(iconSize, mode, QIcon::Off);
        QImage picture(pixmap.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(normal);
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, pixmap);
        painter.end();
        return picture.convertToFormat(QImage::Format_RGB32);
    };
    // Both pictures are converted to RGB32, so that alpha values cannot make equal colours differ.
    const QImage grab = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto firstCell = [&](int row) { return view->visualRect(shown->index(row, 0)); };
    // Kind 1 state 1 (icon 24), kind 0 states 1, 0 and 4 (icons 6, 6 greyed, 45).
    QVERIFY(Contains(grab, iconPicture(24, QIcon::Normal), firstCell(0)));
    QVERIFY(Contains(grab, iconPicture(6, QIcon::Normal), firstCell(1)));
    QVERIFY(Contains(grab, iconPicture(6, QIcon::Disabled), firstCell(2)));
    // The greyed icon must be there and the normal one must not, which shows that state 0 is
    // painted differently from state 1.
    QVERIFY(!Contains(grab, iconPicture(6, QIcon::Normal), firstCell(2)));
    QVERIFY(Contains(grab, iconPicture(45, QIcon::Normal), firstCell(3)));
    for (int row = 0; row < 4; ++row)
        QCOMPARE(firstCell(row).height(), 33);

    // A selection fills across the first column from x = 0; the selected last row has no
    // separator, a selected row above it keeps its own.
    const QColor selected = SkinColour(11);
    const QRgb line = skin->get_skin_line_info(1)->color.rgb();
    // Clears any earlier selection and takes the last row; the next call adds row 2, so that a
    // selected row with another row below it can be compared.
    view->selectionModel()->select(shown->index(3, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->selectionModel()->select(shown->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->viewport()->repaint();
    const QImage chosen = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect last = firstCell(3);
    // x = 2 is close to the left edge of the viewport, so the fill must start ahead of the cell's
    // contents.
    QCOMPARE(QColor(chosen.pixel(2, last.center().y())), QColor(selected.rgb()));
    QCOMPARE(QColor(chosen.pixel(last.center().x(), last.bottom())), QColor(selected.rgb()));
    // The separator is the lowest pixel line of a row. Row 2 shows it in the skin's line colour in
    // spite of the selection.
    QCOMPARE(QColor(chosen.pixel(firstCell(2).center().x(), firstCell(2).bottom())), QColor(line));
    QVERIFY(CKitTestEnvironment::SaveScreenshot(chosen, QStringLiteral("status_tree_rows.png")));
}

void tst_StatusTab::panelCountsAndRefreshes()
{
    TySpDeviceInfo up = NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("up"), 1);
    TySpDeviceInfo rec = NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("rec"), 1);
    TySpDeviceInfo down = NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("down"), 0);
    TySpDeviceInfo unknown = NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("unknown"), 0);
    for (const TySpDeviceInfo& device : {up, rec, down, unknown})
        QVERIFY(Store(device));
    TySpDeviceInfo recorder = StoreRecorder(QStringLiteral("Recorder"), 3, 3);
    SetLive(up, Live{true, false, 900, 25, QStringLiteral("320X240"), QStringLiteral("H264")});
    SetLive(rec, Live{true, true, 900, 25, QString(), QString()});
    // The default values say not connected, so down and the recorder count as disconnected. The
    // device named unknown gets no status record and counts as neither connected nor disconnected.
    SetLive(down, Live{});
    QSharedPointer<_DEVSTATUS> recorderStatus = SetLive(recorder, Live{});

    CFullScreenCallback callback;
    SELVANTAV2::StatusPanel panel(QGlobalConfig::GetInstance(), nullptr, CKitTestEnvironment::Container(), &callback,
                                  0);
    panel.resize(1280, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    using P = SELVANTAV2::StatusPanel;
    // Reads the four counters afresh at each call, which lets QTRY_COMPARE poll them.
    const auto counters = [&] {
        return QStringList{panel.CounterText(P::AllDevices), panel.CounterText(P::Disconnected),
                           panel.CounterText(P::Connected), panel.CounterText(P::Recording)};
    };
    // Five top-level devices, as the recorder's three channels do not count. Down and the recorder
    // are disconnected, up and rec are connected, and rec is recording.
    QCOMPARE(counters(), (QStringList{"5", "2", "2", "1"}));
    QDeviceTreeListModel* model = panel.StatusTree()->GetSelectModel();
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->rowCount(model->findItem(recorder)->index()), 3);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(panel.grab().toImage(), QStringLiteral("status_panel.png")));

    // The status manager's signal, sent from its own thread, refreshes the panel.
    recorderStatus->SetConnected(true);
    // Neither this nor the new connection state reaches the counters by itself; the signal below
    // brings both in.
    QGlobalConfig::GetInstance()->DeleteDevice(down, true);
    std::thread([] { emit QDeviceStatusManager::GetInstance()->signalNeedStatusUpdate(true); }).join();
    // The signal comes from another thread, so the panel handles it only when this thread's event
    // loop runs. Right after join the counters must still be the old ones.
    QCOMPARE(counters(), (QStringList{"5", "2", "2", "1"}));
    // Down is gone and the recorder is now connected, which leaves four devices, none
    // disconnected, three connected and one recording.
    QTRY_COMPARE(counters(), (QStringList{"4", "0", "3", "1"}));
    QCOMPARE(model->rowCount(), 4);
    QVERIFY(!model->isExistItem(down));

    // The click only passes a request to the callback. The button hides when setFullScreen(true)
    // is called on the panel and comes back with false.
    panel.FullScreenButton()->click();
    QCOMPARE(callback.requests, QList<bool>{true});
    panel.setFullScreen(true);
    QVERIFY(panel.FullScreenButton()->isHidden());
    panel.setFullScreen(false);
    QVERIFY(!panel.FullScreenButton()->isHidden());
}

void tst_StatusTab::csvExportThroughTheChooser()
{
    // The three names cover a comma with a quote, a line break inside a cell, and a text that a
    // spreadsheet would take for a formula.
    TySpDeviceInfo comma = NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("a,b\"c"), 1);
    TySpDeviceInfo lines = NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("two\nlines"), 1);
    TySpDeviceInfo formula = NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("=cmd|x"), 1);
    for (const TySpDeviceInfo& device : {comma, lines, formula})
        QVERIFY(Store(device));
    SELVANTAV2::StatusPanel panel(QGlobalConfig::GetInstance(), nullptr, CKitTestEnvironment::Container(), nullptr,
                                  0);
    QTemporaryDir folder;
    QString target = folder.filePath(QStringLiteral("first.csv"));
    QStringList offered;
    // The chooser stands in for the file dialog. It notes the place offered and returns target,
    // which it holds by reference, so a new value for target redirects the next export.
    SELVANTAV2::StatusPanel::SetFileChooser([&](QWidget*, const QString&, const QString& at, const QString&) {
        offered << at;
        return target;
    });
    panel.CsvButton()->click();
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts with the UTF-8 byte order mark and an empty line, followed by the titles.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF\nModel,Name,Address,Mac,Bps,Fps,Resolution,Codec,Record,Ver,\n"));
    const QList<QStringList> rows = ReadCsv(target);
    // The empty line, the titles and three devices. The empty line is read as a row without cells.
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.at(0), QStringList());
    QCOMPARE(rows.at(2).at(1), QStringLiteral("a,b\"c"));
    QCOMPARE(rows.at(3).at(1), QStringLiteral("two\nlines"));
    // An apostrophe goes in front of a leading "=", so that a spreadsheet takes the cell as text.
    QCOMPARE(rows.at(4).at(1), QStringLiteral("'=cmd|x"));
    QCOMPARE(rows.at(4).at(2), QStringLiteral(""));
    // Ten columns and the empty cell after the last comma.
    QCOMPARE(rows.at(4).size(), 11);

    QTemporaryDir second;
    target = second.filePath(QStringLiteral("second.csv"));
    panel.CsvButton()->click();
    QCOMPARE(offered.size(), 2);
    // The second export is offered the folder of the first.
    QCOMPARE(offered.at(1), folder.path());
    QVERIFY(QFile::exists(target));

    // The folder named missing does not exist, so the file cannot be created and the message has
    // to name it.
    target = second.filePath(QStringLiteral("missing/third.csv"));
    QString shown;
    // Set up before the click, as the modal message box has to be closed for the test to go on.
    CloseNextMessage(&shown);
    panel.CsvButton()->click();
    QVERIFY2(shown.contains(QStringLiteral("third.csv")), qPrintable(shown));
    // The chooser is set on the class, not on this panel, and refers to local variables of this
    // test, so it must not outlast them.
    SELVANTAV2::StatusPanel::SetFileChooser(nullptr);
}

void tst_StatusTab::loginRules()
{
    TySpDeviceInfo camera = NewDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("cam"), 1);
    QVERIFY(Store(camera));
    TySpUserInfo viewer(new _JV_USER_INFO());
    viewer->id = QStringLiteral("viewer");
    viewer->password = QStringLiteral("viewer");
    viewer->authority = 0x1 | 0x100;
    viewer->full_access = true;
    QVERIFY(QGlobalConfig::GetInstance()->CreateUser(viewer, true));

    CFullScreenCallback callback;
    TabWidget tabs(nullptr, CKitTestEnvironment::Container(), &callback, 1);
    tabs.resize(1280, 600);
    // The live tab is there to show that a login closes only the tabs its rights do not cover.
    QVERIFY(tabs.addDisplay(PRIMARY_LIVE_1));
    auto* status = qobject_cast<SELVANTAV2::StatusPanel*>(tabs.addDisplay(PRIMARY_STATUS));
    QVERIFY(status);
    QCOMPARE(tabs.count(), 2);
    QDeviceTreeListModel* model = status->StatusTree()->GetSelectModel();
    QCOMPARE(model->rowCount(), 1);

    // After this call the rows and the counter are gone at once, but both tabs stay open.
    QVERIFY(QGlobalConfig::GetInstance()->Set_LoginUser(QString(), QString(), true));
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(status->CounterText(SELVANTAV2::StatusPanel::AllDevices), QStringLiteral("0"));
    QVERIFY(CDialogTestHub::LogIn());
    QCOMPARE(tabs.count(), 2);

    // The login below deletes the panel. From then on status and model point to nothing valid, and
    // only this guarded pointer may be asked.
    QPointer<SELVANTAV2::StatusPanel> watched(status);
    QVERIFY(QGlobalConfig::GetInstance()->Set_LoginUser(QStringLiteral("viewer"), QStringLiteral("viewer"), true));
    // The deletion may come after the login call returns, so it is waited for before the tabs are
    // counted.
    QTRY_VERIFY(watched.isNull());
    QCOMPARE(tabs.count(), 1);
    QVERIFY(tabs.Display(0)->getClassification() == PRIMARY_LIVE_1);
    // The viewer is still logged in here; cleanup returns to the test login.
    QGlobalConfig::GetInstance()->DeleteUser(QStringLiteral("viewer"), true);
}

// The button is found by its object name, which differs between the panels: the status panel has
// its own, while log and event share one.
void tst_StatusTab::fullScreenAsksTheCurrentOwner_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("button");
    QTest::newRow("status") << int(PRIMARY_STATUS) << QStringLiteral("Push Button");
    QTest::newRow("log") << int(PRIMARY_LOG) << QStringLiteral("Main Close Button");
    QTest::newRow("event") << int(PRIMARY_EVENT) << QStringLiteral("Main Close Button");
}

// A tab moved to another main panel asks that panel for full screen, not the one it was opened in.
void tst_StatusTab::fullScreenAsksTheCurrentOwner()
{
    QFETCH(int, kind);
    QFETCH(QString, button);
    // Declared before the tab widgets, which hold pointers to them, so that the callbacks are
    // destroyed after the widgets.
    CFullScreenCallback first;
    CFullScreenCallback second;
    TabWidget opened(nullptr, CKitTestEnvironment::Container(), &first, 1);
    TabWidget moved(nullptr, CKitTestEnvironment::Container(), &second, 0);
    SELVANTAV2::DispPanel* panel = opened.addDisplay(EPrimaryClassification(kind));
    QVERIFY(panel);
    // The panel was built with the first callback at hand, so a pointer kept from that time would
    // send the click to the wrong place.
    QVERIFY(moved.AttachDisplay(panel));
    auto* fullScreen = panel->findChild<UI::PsButton*>(button);
    QVERIFY(fullScreen);
    fullScreen->click();
    QCOMPARE(second.requests, QList<bool>{true});
    QVERIFY(first.requests.isEmpty());
}

// Supplies this file's own main function. The moc output is included after it because the class
// with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_StatusTab)
#include "tst_StatusTab.moc"
