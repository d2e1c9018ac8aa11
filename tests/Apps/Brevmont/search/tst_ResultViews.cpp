/*
 * Drives the search, export and event-type tables through real mouse events and direct calls, then
 * checks emitted signals, model roles and cell texts. A test builds a view on a shown host window,
 * fills it with made-up rows, and clicks at points computed from cell or button geometry, so a
 * view must be shown and filled before a point is taken. Tests with a _data twin run once for each
 * row of that table. The skin comes from the shared test environment, except in the last test,
 * which makes its own. After each run, cleanup checks that no signal connection warning was
 * raised.
 */
#include "CConnectionWarningGuard.h"
#include "CBlankSkin.h"
#include "CKitTestEnvironment.h"
#include "QCommonTblHeaderView.h"
#include "QCommonTblListModel.h"
#include "QEventTypeTblView.h"
#include "QExportTblDelegate.h"
#include "QExportTblView.h"
#include "QProgressItem.h"
#include "QSearchTblView.h"
#include "ResultProbes.h"
#include "ResultTblRoles.h"
#include "ResultTestRows.h"

#include <Basis/Common/CSkinEntry.h>

#include <QTranslator>
#include <QtTest>

#include <map>
#include <memory>

using namespace ResultTestRows;

namespace {

// Where the mouse goes down or up in the play button test. Nowhere is used for the press alone and
// means that no press is sent.
enum class Spot { Button, OtherCell, BelowRows, Nowhere };

// Header labels in a small test language.
class CTestTranslator : public QTranslator
{
public:
    // Goes by context and source text alone. A null string means "not translated", so Qt falls
    // back to the source: with this translator installed, EVENT stays EVENT while TIME becomes
    // ZEIT.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "QCommonTblHeaderView") != 0)
            return QString();
        if (qstrcmp(source, "TIME") == 0)
            return QStringLiteral("ZEIT");
        if (qstrcmp(source, "DevInfo") == 0)
            return QStringLiteral("Geräteinfo");
        return QString();
    }
    // The base class reports itself empty when no translation file is loaded, and Qt then sends no
    // language change event on installation. Returning false makes the installation count and sets
    // the event off.
    bool isEmpty() const override { return false; }
};

// The tables under test stand on one shown window.
class CHost
{
public:
    // The window is shown before any view exists. Qt does not show children added to a visible
    // parent by itself, which is why Show() calls show() on each view.
    CHost()
    {
        m_window.resize(1100, 800);
        m_window.show();
    }

    // Views created with this widget as parent are deleted along with the host, so the tests free
    // none of them unless they want one gone earlier.
    QWidget* Window() { return &m_window; }

    // Returns the view under its own type, so creation and display fit in one expression. With the
    // default geometry a view is 1000 pixels wide, which the column width test relies on through
    // view->width().
    template <typename View>
    View* Show(View* view, const QRect& geometry = QRect(10, 10, 1000, 400))
    {
        view->setGeometry(geometry);
        view->show();
        // Lets pending show, resize and layout events run now. Cell rectangles read before that
        // could still belong to the old size, and clicks would land in the wrong place.
        QCoreApplication::processEvents();
        return view;
    }

private:
    QWidget m_window;
};

GUI_SKIN::CSkinEntry* Skin()
{
    return CKitTestEnvironment::Skin();
}

// The date and time formats are set on the view before changeViewMode() attaches the model,
// because that call hands them on to the model. The mode goes to the view, to changeViewMode() and
// to the model, and must be the same in all of them.
QSearchTblView* NewSearchView(QWidget* parent, int mode, int columns)
{
    auto* view = new QSearchTblView(parent, Skin(), false, mode);
    view->setDatetimeAppStringFormat(DATE_FORMAT_YMD, TIME_FORMAT_24H);
    view->changeViewMode(mode, new QCommonTblListModel(view, columns, mode, Skin()));
    return view;
}

// Fills a search view of the mode with three rows of its kind.
void FillRows(QSearchTblView* view, int mode)
{
    // Row n carries the values of number n, so a test can work out what it expects: a seek from
    // row 1 must give HitTime(1). Modes without a branch of their own, such as 3 and 11, get event
    // rows.
    for (int n = 0; n < 3; ++n) {
        if (mode == 2)
            view->InsertItem(-1, Bookmark(n));
        else if (mode == 4)
            view->InsertItem(-1, TextInput(n));
        else if (mode == 9) {
            ActiveTblLogData log;
            log.dtTime = HitTime(n);
            log.nSeq = n;
            view->InsertItem(-1, log);
        } else if (mode >= 6 && mode <= 8)
            view->InsertItem(-1, Entry({QString::number(n + 1), QStringLiteral("Preset"), QStringLiteral("10")}, n + 1));
        else
            view->InsertItem(-1, Event(n));
    }
}

// Gives the point in viewport coordinates, as QTest needs when the viewport is the target. The
// indicator starts 18 pixels right of the cell's left edge, and half the picture width leads to
// its middle. If the drawn position moves, this sum has to move with it, or the clicks miss.
QPoint IndicatorCentre(const QAbstractItemView* view, int row, int column = 0)
{
    const QSize size = Skin()->get_button_image(78)->img_normal->size();
    const QRect cell = view->visualRect(view->model()->index(row, column));
    return QPoint(cell.left() + 1 + 17 + size.width() / 2, cell.center().y());
}

// An absent state turns into 0 through toInt(), so this cannot tell "no state" from a state whose
// value is 0. Where that matters, the test asks the QVariant for isValid() itself.
int CheckState(const QAbstractItemView* view, int row, int column = 0)
{
    return view->model()->index(row, column).data(ROLE_CHECK_STATE).toInt();
}

} // namespace

// Lets Spot travel in a QVariant, which addColumn and QFETCH need. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace, and ahead of the
// first use.
Q_DECLARE_METATYPE(Spot)

class ResultViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playButton_data();
    void playButton();
    void doubleClick_data();
    void doubleClick();
    void insertRules_data();
    void insertRules();
    void viewWithoutModel();
    void formatsFollowTheModel();
    void headerCheckAll();
    void channelChecks();
    void channelMask_data();
    void channelMask();
    void taskListClicks();
    void sharedTaskModel();
    void eventTypeRule();
    void headerLanguageChange();
    void blankSkin();
    void cleanup();
};

void ResultViewsTest::initTestCase()
{
    // Installed before any test body runs, so that cleanup() can report warnings from every one of
    // them.
    CConnectionWarningGuard::Install();
    // A failure in initTestCase() makes QtTest skip all the tests, which is better than each of
    // them using a null skin.
    QVERIFY2(Skin(), "the skin library did not load");
    // Keeps text that follows the default locale the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// QtTest calls this after every test function and after every data row, so a bad connection is
// reported against the case that made it.
void ResultViewsTest::cleanup()
{
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// A seek needs both the press and the release on the button, in a mode that has one. Each of the
// other rows breaks one of these conditions and expects 0.
void ResultViewsTest::playButton_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Spot>("press");
    QTest::addColumn<Spot>("release");
    QTest::addColumn<int>("seeks");
    QTest::newRow("event: press and release on the button") << 3 << Spot::Button << Spot::Button << 1;
    QTest::newRow("bookmark: press and release on the button") << 2 << Spot::Button << Spot::Button << 1;
    QTest::newRow("text input: press and release on the button") << 4 << Spot::Button << Spot::Button << 1;
    QTest::newRow("event: released on another cell") << 3 << Spot::Button << Spot::OtherCell << 0;
    QTest::newRow("event: released below the rows") << 3 << Spot::Button << Spot::BelowRows << 0;
    QTest::newRow("event: released without a press") << 3 << Spot::Nowhere << Spot::Button << 0;
    QTest::newRow("preset list: no button") << 6 << Spot::Button << Spot::Button << 0;
    QTest::newRow("tour list: no button") << 7 << Spot::Button << Spot::Button << 0;
}

void ResultViewsTest::playButton()
{
    QFETCH(int, mode);
    QFETCH(Spot, press);
    QFETCH(Spot, release);
    QFETCH(int, seeks);
    CHost host;
    QSearchTblView* view = host.Show(NewSearchView(host.Window(), mode, 3));
    FillRows(view, mode);
    QSignalSpy seek(view, &QSearchTblView::signalSearchTimeSet);
    const int row = 1;
    // Computed only after the view is shown and filled, since the rectangle depends on the row's
    // place and on the font.
    const QRect button = ResultProbes::PlayButtonRect(view, row, *Skin()->get_font(19));
    auto pointOf = [&](Spot spot) {
        switch (spot) {
        case Spot::Button:
            return button.center();
        case Spot::OtherCell:
            return view->visualRect(view->m_pModel->index(row, 2)).center();
        default:
            // Five pixels above the bottom edge of the viewport, far below the three short rows,
            // so no cell lies under the point. The x stays that of the button, leaving the height
            // as the only difference.
            return QPoint(button.center().x(), view->viewport()->height() - 5);
        }
    };
    const QModelIndex first = view->m_pModel->index(row, 0);
    if (press != Spot::Nowhere) {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, pointOf(press));
        // Modes 6 and 7 have no play button, so a press at the same place must leave the role
        // alone. In the other modes the role reads 1 while the button is held.
        const bool pressedLook = mode != 6 && mode != 7;
        QCOMPARE(first.data(ROLE_PLAY_BUTTON).toInt() == 1, pressedLook);
    }
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, pointOf(release));
    QCOMPARE(seek.count(), seeks);
    if (seeks)
        QCOMPARE(seek.first().first().toDateTime(), HitTime(row));
    // Wherever the release happens, the pressed look must go. The check is "not 1" because the
    // modes without a button need not hold any value here.
    QVERIFY(first.data(ROLE_PLAY_BUTTON).toInt() != 1);
    // The press that went nowhere is over: a later release on the button alone seeks not.
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, button.center());
    QCOMPARE(seek.count(), seeks);
}

// A double-click seeks in the modes whose rows stand for a moment in the recording. The activity
// log has times too but must not seek, so having a time is not enough.
void ResultViewsTest::doubleClick_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("onRow");
    QTest::addColumn<bool>("seeks");
    QTest::newRow("bookmarks") << 2 << true << true;
    QTest::newRow("events") << 3 << true << true;
    QTest::newRow("text input") << 4 << true << true;
    QTest::newRow("video-analytics events") << 11 << true << true;
    QTest::newRow("presets") << 6 << true << false;
    QTest::newRow("tours") << 7 << true << false;
    QTest::newRow("presets with durations") << 8 << true << false;
    QTest::newRow("activity log") << 9 << true << false;
    QTest::newRow("events, below the last row") << 3 << false << false;
}

void ResultViewsTest::doubleClick()
{
    QFETCH(int, mode);
    QFETCH(bool, onRow);
    QFETCH(bool, seeks);
    CHost host;
    // The activity log is built with five columns, the other modes with three.
    QSearchTblView* view = host.Show(NewSearchView(host.Window(), mode, mode == 9 ? 5 : 3));
    FillRows(view, mode);
    QSignalSpy seek(view, &QSearchTblView::signalSearchTimeSet);
    // On a row, the click goes to column 1 of the last row, away from the first column with its
    // play button. The other point, (300, 250), lies below the three rows but still inside the
    // viewport.
    const QPoint at = onRow ? view->visualRect(view->m_pModel->index(2, 1)).center() : QPoint(300, 250);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(seek.count(), seeks ? 1 : 0);
    if (seeks)
        QCOMPARE(seek.first().first().toDateTime(), HitTime(2));
}

// afterTen is the row count after ten different inserts, afterTwice the count after the same
// record is inserted twice. The page limit and the duplicate rule vary separately: events have the
// limit but keep duplicates, while the activity log has no limit but drops them.
void ResultViewsTest::insertRules_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("afterTen");
    QTest::addColumn<int>("afterTwice");
    QTest::newRow("bookmarks: a page, no duplicates") << 2 << 9 << 1;
    QTest::newRow("events: a page, duplicates kept") << 3 << 9 << 2;
    QTest::newRow("text input: a page, no duplicates") << 4 << 9 << 1;
    QTest::newRow("activity log: no page limit") << 9 << 10 << 1;
    QTest::newRow("presets: no page limit") << 6 << 10 << 1;
}

void ResultViewsTest::insertRules()
{
    QFETCH(int, mode);
    QFETCH(int, afterTen);
    QFETCH(int, afterTwice);
    CHost host;
    // Picks the InsertItem overload by the type of record that the mode takes. Equal n gives an
    // equal record, which the duplicate check below builds on.
    auto insert = [mode](QSearchTblView* view, int row, int n) {
        switch (mode) {
        case 2:
            return view->InsertItem(row, Bookmark(n));
        case 4:
            return view->InsertItem(row, TextInput(n));
        case 6:
            return view->InsertItem(row, Entry({QString::number(n + 1), QStringLiteral("Preset")}, n + 1));
        // The braces give log its own scope. Without them the jump to default would cross its
        // initialisation, which C++ does not allow.
        case 9: {
            ActiveTblLogData log;
            log.dtTime = HitTime(n);
            log.nSeq = n;
            return view->InsertItem(row, log);
        }
        default:
            return view->InsertItem(row, Event(n));
        }
    };
    QSearchTblView* page = host.Show(NewSearchView(host.Window(), mode, 5));
    for (int n = 0; n < 10; ++n)
        insert(page, -1, n);
    // With a page of nine the tenth record is refused and does not push out the oldest: the loop
    // below still finds record 0 in row 0 and record 8 in row 8.
    QCOMPARE(page->getRowCount(), afterTen);
    // Row -1 appends: the rows stand in the order of insertion; row 0 puts a row first.
    auto firstCell = [mode](int n) {
        return mode == 6 ? QString::number(n + 1) : QStringLiteral("2016-03-05  %1").arg(HitTime(n).toString("hh:mm:ss"));
    };
    for (int row = 0; row < afterTen; ++row)
        QCOMPARE(page->m_pModel->index(row, 0).data().toString(), firstCell(row));
    // Inserting at the top follows the same limit. A full page stays at 9 rows with record 0
    // first; a list without a limit goes from 10 to 11 and record 42 takes row 0, shown as "43" in
    // mode 6.
    insert(page, 0, 42);
    const bool pageFull = afterTen == 9;
    QCOMPARE(page->getRowCount(), pageFull ? 9 : afterTen + 1);
    QCOMPARE(page->m_pModel->index(0, 0).data().toString(), firstCell(pageFull ? 0 : 42));

    // A fresh view, so that the page limit cannot hide the result of the duplicate rule.
    QSearchTblView* twice = host.Show(NewSearchView(host.Window(), mode, 5));
    insert(twice, -1, 5);
    insert(twice, -1, 5);
    QCOMPARE(twice->getRowCount(), afterTwice);
    twice->clearList();
    QCOMPARE(twice->getRowCount(), 0);
}

// The constructor is given mode 3, but changeViewMode() is never called, so the view has no model.
// Inserting, removing, clearing, counting and double-clicking must all cope with that: they leave
// the count at 0 and emit no seek.
void ResultViewsTest::viewWithoutModel()
{
    CHost host;
    auto* view = host.Show(new QSearchTblView(host.Window(), Skin(), false, 3));
    view->InsertItem(-1, Event(0));
    view->InsertItem(-1, Bookmark(0));
    view->InsertItem(-1, Entry({QStringLiteral("1")}, 1));
    view->RemoveItem(Event(0));
    view->clearList();
    QCOMPARE(view->getRowCount(), 0);
    QSignalSpy seek(view, &QSearchTblView::signalSearchTimeSet);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(100, 20));
    QCOMPARE(seek.count(), 0);
}

// The view starts in mode 2 and gets its formats before there is a model. Changing to mode 3 must
// pass those formats to the new model and put that mode's labels in both the header and the model.
void ResultViewsTest::formatsFollowTheModel()
{
    CHost host;
    auto* view = host.Show(new QSearchTblView(host.Window(), Skin(), false, 2));
    view->setDatetimeAppStringFormat(DATE_FORMAT_MDY, TIME_FORMAT_12H);
    auto* model = new QCommonTblListModel(view, 3, 3, Skin());
    view->changeViewMode(3, model);
    QCOMPARE(model->DateStringFormat(), QStringLiteral("MM-dd-yyyy "));
    QCOMPARE(model->TimeStringFormat(), QStringLiteral("AP hh:mm:ss"));
    QCOMPARE(view->Header()->HeaderStringList(), (QStringList{"TIME", "EVENT", "DEVICE"}));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("EVENT"));
    view->InsertItem(-1, Event(0));
    // The date format ends in a blank and the cell text adds another before the time, hence two
    // blanks. The hour 14 becomes "PM 02" under the 12-hour format.
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("03-05-2016  PM 02:07:09"));

    // Weights shorter than the columns change nothing.
    const int before = view->columnWidth(0);
    view->columnWidthResize(QList<int>{50, 50});
    QCOMPARE(view->columnWidth(0), before);
    // One weight for each of the three columns. The first holds 50 of a total of 100, so it gets
    // half the view: 500 of 1000 pixels.
    view->columnWidthResize(QList<int>{50, 25, 25});
    QCOMPARE(view->columnWidth(0), view->width() / 2);
}

void ResultViewsTest::headerCheckAll()
{
    CHost host;
    auto* view = host.Show(new QExportTblView(host.Window(), Skin(), true, QExportTblView::ModeCheckList));
    for (int channel = 0; channel < 3; ++channel)
        view->InsertItem(-1, Camera(QStringLiteral("CH%1").arg(channel), channel));
    // Takes the place of the view's own header. QTableView owns the header it is given, so nothing
    // here deletes it.
    auto* header = new QCommonTblHeaderView(view, Skin(), true, -1);
    header->SetHeaderStringList({QStringLiteral("NAME")});
    view->setHorizontalHeader(header);
    header->show();
    // Queued, so the rows change only when the event loop runs and not during the mouse press. The
    // checks below depend on this delay.
    connect(header, &QCommonTblHeaderView::signalSelectAllCheckBox, view, &QCommonTblView::slotSelectAllCheckBox,
            Qt::QueuedConnection);
    // Paints at once instead of waiting for the event loop, so the header has been drawn by the
    // time its check box rectangle is read.
    header->viewport()->repaint();
    QVERIFY(!header->CheckBoxRect().isEmpty());
    QSignalSpy selectAll(header, &QCommonTblHeaderView::signalSelectAllCheckBox);

    // Four pixels right of the box is still on the header but must not count as a click on the
    // box. The signal comes on the press, so no release is sent.
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, header->CheckBoxRect().bottomRight() + QPoint(4, 0));
    QCOMPARE(selectAll.count(), 0);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, header->CheckBoxRect().center());
    QCOMPARE(selectAll.count(), 1);
    QCOMPARE(selectAll.first().first().toBool(), true);
    // The signal is out, but its queued call has not run yet, so row 0 is still unchecked.
    // QTRY_COMPARE below runs the event loop until the change arrives.
    QCOMPARE(CheckState(view, 0), int(CHECK_STATE_OFF));
    QTRY_COMPARE(CheckState(view, 2), int(CHECK_STATE_ON));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(CheckState(view, row), int(CHECK_STATE_ON));
    // Channels 0, 1 and 2 set bits 0, 1 and 2, which makes 7.
    QCOMPARE(view->getCheckListToDevice(), quint64(0b111));
}

void ResultViewsTest::channelChecks()
{
    CHost host;
    auto* view = host.Show(new QExportTblView(host.Window(), Skin(), true, QExportTblView::ModeCheckList),
                           QRect(10, 10, 347, 195));
    // Row 0 becomes the recorder, and rows 1 to 3 its channels 0, 2 and 5. Row numbers and channel
    // numbers differ, so the masks below show that the bits follow the channel.
    const TySpDeviceInfo recorder = Recorder(QStringLiteral("Recorder"), {0, 2, 5});
    view->InsertItem(-1, recorder);
    for (const TySpDeviceInfo& channel : recorder->GetChildDevices())
        view->InsertItem(-1, channel);
    // A second insert of the same recorder is ignored, so the count stays at 4.
    view->InsertItem(-1, recorder);
    QCOMPARE(view->getRowCount(), 4);
    QSignalSpy checks(qobject_cast<QExportTblDelegate*>(view->itemDelegate()), &QExportTblDelegate::signalCheckClicked);

    // Only the indicator takes the click in the channel list.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
    QCOMPARE(CheckState(view, 1), int(CHECK_STATE_OFF));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, IndicatorCentre(view, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, IndicatorCentre(view, 3));
    QCOMPARE(checks.count(), 2);
    // Checking some of the channels does not touch the recorder row. Channels 0 and 5 give 1 + 32
    // = 33.
    QCOMPARE(CheckState(view, 0), int(CHECK_STATE_OFF));
    QCOMPARE(view->getCheckListToDevice(), quint64(33));
    // A click on the recorder row checks its channels too: 1 + 4 + 32 = 37, with no bit for the
    // recorder itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, IndicatorCentre(view, 0));
    for (int row = 0; row < 4; ++row)
        QCOMPARE(CheckState(view, row), int(CHECK_STATE_ON));
    QCOMPARE(view->getCheckListToDevice(), quint64(37));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, IndicatorCentre(view, 2));
    // Unchecking one channel leaves the recorder checked. The link runs from recorder to channels
    // and not back, so the recorder's state does not prove that all channels are on. Losing
    // channel 2 takes 4 off the mask: 37 - 4 = 33.
    QCOMPARE(CheckState(view, 0), int(CHECK_STATE_ON));
    QCOMPARE(view->getCheckListToDevice(), quint64(33));

    // A partly checked row is checked by the first click.
    view->model()->setData(view->model()->index(2, 0), CHECK_STATE_PARTIAL, ROLE_CHECK_STATE);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, IndicatorCentre(view, 2));
    QCOMPARE(CheckState(view, 2), int(CHECK_STATE_ON));
    QCOMPARE(view->getSelectIndexInfo(view->model()->index(2, 0))->GetDeviceChannel(), 2);
}

// The mask has 64 bits, one each for channels 0 to 63. Higher channels can be checked but have no
// bit: 3, 64 and 70 together give 1 << 3 = 8. The row for channel 63 shifts a quint64, because an
// int is too narrow for it.
void ResultViewsTest::channelMask_data()
{
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<quint64>("mask");
    QTest::newRow("0 and 5 of 0, 2, 5") << QList<int>{0, 2, 5} << QList<int>{0, 5} << quint64(33);
    QTest::newRow("all of 0, 2, 5") << QList<int>{0, 2, 5} << QList<int>{0, 2, 5} << quint64(37);
    QTest::newRow("channel 63") << QList<int>{63} << QList<int>{63} << (quint64(1) << 63);
    QTest::newRow("channels 64 and 70 set no bit") << QList<int>{3, 64, 70} << QList<int>{3, 64, 70} << quint64(8);
    QTest::newRow("nothing checked") << QList<int>{0, 1} << QList<int>{} << quint64(0);
}

void ResultViewsTest::channelMask()
{
    QFETCH(QList<int>, channels);
    QFETCH(QList<int>, checked);
    QFETCH(quint64, mask);
    CHost host;
    auto* view = host.Show(new QExportTblView(host.Window(), Skin(), true, QExportTblView::ModeCheckList));
    const TySpDeviceInfo recorder = Recorder(QStringLiteral("Recorder"), channels);
    // The recorder is checked in every case, even in "nothing checked", where the mask must still
    // be 0. This shows that its row adds no bit.
    view->InsertItem(-1, recorder, true);
    for (const TySpDeviceInfo& channel : recorder->GetChildDevices())
        view->InsertItem(-1, channel, checked.contains(channel->GetDeviceChannel()));
    QCOMPARE(view->getCheckListToDevice(), mask);
}

void ResultViewsTest::taskListClicks()
{
    CHost host;
    auto* view = host.Show(new QExportTblView(host.Window(), Skin(), true, QExportTblView::ModeTaskList),
                           QRect(10, 10, 993, 351));
    const QList<ExportTaskInfo> tasks{Task(1, 45, ExportTaskInfo::StateRunning),
                                      Task(2, 100, ExportTaskInfo::StateCompleted),
                                      Task(3, 100, ExportTaskInfo::StateFailed)};
    for (const ExportTaskInfo& task : tasks)
        view->InsertItem(-1, task);
    // The signal is found by its text at run time, so a wrong name or signature still compiles.
    // The isValid() check turns such a mismatch into a failure right here.
    QSignalSpy changes(view, SIGNAL(signalExportStatusUserChange(EXPORT_TASK_INFO)));
    QVERIFY(changes.isValid());
    for (int row = 0; row < tasks.size(); ++row) {
        // Column 3 holds the action text, and its middle is the spot that reports the task. The
        // signal must carry the clicked row's record unaltered, whether the task is running,
        // completed or failed.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 3)).center());
        QCOMPARE(changes.count(), row + 1);
        const auto task = changes.last().first().value<ExportTaskInfo>();
        QCOMPARE(task.ullTaskID, tasks[row].ullTaskID);
        QCOMPARE(task.nState, tasks[row].nState);
        QCOMPARE(task.strFileName, tasks[row].strFileName);
    }
    // Beside the action text the release reaches the check test, whatever the column.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, IndicatorCentre(view, 0, 3));
    QCOMPARE(changes.count(), tasks.size());
    // The check lands on the clicked column 3, while column 0 has no state at all, as the last
    // line verifies. The device mask and the row's device info look for channels, so for a task
    // list they stay 0 and null.
    QCOMPARE(CheckState(view, 0, 3), int(CHECK_STATE_ON));
    QCOMPARE(view->getCheckListToDevice(), quint64(0));
    QVERIFY(!view->getSelectIndexInfo(view->model()->index(0, 0)));
    QVERIFY(!view->model()->index(0, 0).data(ROLE_CHECK_STATE).isValid());
}

// The first view finds a null pointer, creates the model and writes it back through &model; the
// second finds it set and uses the same one. The model has no parent, so it outlives both views
// and the test has to delete it.
void ResultViewsTest::sharedTaskModel()
{
    CHost host;
    QCommonTblListModel* model = nullptr;
    auto* first = host.Show(new QExportTblView(&model, host.Window(), Skin(), true, QExportTblView::ModeTaskList));
    QVERIFY(model);
    QVERIFY(!model->parent());
    // Tasks 2 and 4 stand at 100 percent, the rest at 30, and all are marked as running. The extra
    // insert of task 3 is dropped as a duplicate, leaving five rows.
    for (quint64 id = 1; id <= 5; ++id)
        first->InsertItem(-1, Task(id, id % 2 == 0 ? 100 : 30, ExportTaskInfo::StateRunning));
    first->InsertItem(-1, Task(3, 30, ExportTaskInfo::StateRunning));
    auto* second = host.Show(new QExportTblView(&model, host.Window(), Skin(), true, QExportTblView::ModeTaskList),
                             QRect(10, 420, 1000, 300));
    QCOMPARE(second->model(), first->model());
    QCOMPARE(second->getRowCount(), 5);
    // Asked of the second view, seen through the first. Tasks 2 and 4 go although their state says
    // running, so the percentage alone is enough to count as complete.
    second->RefreshCompleteItem();
    QList<quint64> left;
    for (int row = 0; row < first->getRowCount(); ++row)
        left << model->index(row, 0).data(ROLE_ROW_RECORD).value<ExportTaskInfo>().ullTaskID;
    QCOMPARE(left, (QList<quint64>{1, 3, 5}));
    second->UpdateItem(Task(5, 60, ExportTaskInfo::StateRunning));
    // After the removal, row 2 holds task 5. The update finds the row by the task's id, and its
    // progress item moves from 30 to 60.
    QCOMPARE(model->index(2, 2).data().value<QProgressItem*>()->percent(), 60);
    // Both views go before the model they use. The three rows left afterwards show that neither
    // view cleared or deleted it.
    delete first;
    delete second;
    QCOMPARE(model->rowCount(), 3);
    delete model;
}

// The "All Event" row and the ordinary rows keep each other in step: it is on exactly when all the
// others are. Rows start checked, and the second Tamper is dropped because its code 9 is already
// there.
void ResultViewsTest::eventTypeRule()
{
    CHost host;
    auto* view = host.Show(new QEventTypeTblView(host.Window(), Skin(), true, 5), QRect(10, 10, 203, 165));
    view->InsertItem(-1, Entry({QStringLiteral("All Event")}, QEventTypeTblView::kAllEventCode));
    view->InsertItem(-1, Entry({QStringLiteral("Motion")}, 2));
    view->InsertItem(-1, Entry({QStringLiteral("Alarm")}, 6));
    view->InsertItem(-1, Entry({QStringLiteral("Tamper")}, 9));
    view->InsertItem(-1, Entry({QStringLiteral("Tamper")}, 9));
    QCOMPARE(view->getRowCount(), 4);
    QVERIFY(view->IsItemCheckAll());
    QSignalSpy texts(view, &QEventTypeTblView::selectEventString);
    auto click = [view](int row) {
        // Anywhere on the row: here near its right end.
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 20, cell.center().y()));
    };
    // Writes the check marks as one string, a character for each row from the top, so "--xx" means
    // that rows 2 and 3 are checked.
    auto states = [view] {
        QString marks;
        for (int row = 0; row < view->getRowCount(); ++row)
            marks += CheckState(view, row) == CHECK_STATE_ON ? QLatin1Char('x') : QLatin1Char('-');
        return marks;
    };
    // Each step starts from the state the one before it left, so the order matters. Clicking
    // Motion in a full list turns off rows 0 and 1 and reports "Alarm,Tamper"; clicking it again
    // completes the set, so row 0 comes back on and the text shrinks to "All Event".
    const struct
    {
        int row;
        const char* text;
        const char* states;
    } steps[] = {
        {1, "Alarm,Tamper", "--xx"},
        {1, "All Event", "xxxx"},
        {0, "", "----"},
        {0, "All Event", "xxxx"},
        {1, "Alarm,Tamper", "--xx"},
        {3, "Alarm", "--x-"},
        {2, "", "----"},
    };
    for (const auto& step : steps) {
        click(step.row);
        // One click gives one signal, however many rows change. takeFirst() empties the spy, so
        // the count starts at 0 in the next step.
        QCOMPARE(texts.count(), 1);
        QCOMPARE(texts.takeFirst().first().toString(), QString::fromUtf8(step.text));
        QCOMPARE(states(), QString::fromLatin1(step.states));
    }
    // With nothing checked the list holds one empty string and is not itself empty, so a caller
    // cannot use isEmpty() to detect this.
    QCOMPARE(view->getCheckStringList(), QStringList{QString()});
    click(2);
    texts.clear();
    std::vector<int> events;
    view->getCheckEvents(events);
    // The call appends and does not clear the vector first: with only Alarm checked, two calls
    // give 6 twice. Callers who reuse a vector must empty it themselves.
    view->getCheckEvents(events);
    QCOMPARE(events, (std::vector<int>{6, 6}));

    auto* lonely = host.Show(new QEventTypeTblView(host.Window(), Skin(), true, 5), QRect(300, 10, 203, 165));
    lonely->InsertItem(-1, Entry({QStringLiteral("All Event")}, QEventTypeTblView::kAllEventCode));
    // With no ordinary row there is nothing that could be checked, so the answer is false even
    // though the "All Event" row exists.
    QVERIFY(!lonely->IsItemCheckAll());
}

// Watches two headers at once: the search view's own, and a separate one with a model whose first
// label was set beforehand.
void ResultViewsTest::headerLanguageChange()
{
    CHost host;
    QSearchTblView* view = host.Show(NewSearchView(host.Window(), 3, 3));
    auto* model = new QCommonTblListModel(view, 2, 3, Skin());
    model->setHeaderData(0, Qt::Horizontal, QStringLiteral("Device information"));
    auto* header = new QCommonTblHeaderView(view, Skin(), false, 3);
    header->SetHeaderStringList({QStringLiteral("DevInfo"), QStringLiteral("TIME")});
    // Attaching the model fills in only labels that are still missing: column 0 keeps "Device
    // information", while column 1 takes "TIME" from the header's list.
    header->setModel(model);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Device information"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("TIME"));

    CTestTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QTRY_COMPARE(view->m_pModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("ZEIT"));
    QCOMPARE(view->m_pModel->headerData(1, Qt::Horizontal).toString(), QStringLiteral("EVENT"));
    // A language change is stricter than attaching: it writes every label anew from the header's
    // source strings, so the text set beforehand is lost. The labels may change only once events
    // have run, hence the repeated tries.
    QTRY_COMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Geräteinfo"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("ZEIT"));
    // Removal sends a language change as well. The label returns to TIME, which shows that the
    // header keeps the source strings and not the translated ones.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(view->m_pModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("TIME"));
}

// Empty pictures draw nothing and leave every view whole; without line styles the views
// stop before their skinned parts and still answer and paint.
void ResultViewsTest::blankSkin()
{
    for (CBlankSkin::Blank blank : {CBlankSkin::Pictures, CBlankSkin::Lines}) {
        // Declared before the host, so it is destroyed after it. The views keep working with this
        // skin and must be gone first.
        CBlankSkin skin(blank);
        CHost host;
        auto* search = new QSearchTblView(host.Window(), &skin, false, 3);
        search->changeViewMode(3, new QCommonTblListModel(search, 3, 3, &skin));
        search->InsertItem(-1, Event(0));
        auto* channels = new QExportTblView(host.Window(), &skin, true, QExportTblView::ModeCheckList);
        channels->InsertItem(-1, Recorder(QStringLiteral("Recorder"), {0, 1}), true);
        auto* tasks = new QExportTblView(host.Window(), &skin, false, QExportTblView::ModeTaskList);
        tasks->InsertItem(-1, Task(1, 100, ExportTaskInfo::StateCompleted));
        tasks->InsertItem(-1, Task(2, 40, ExportTaskInfo::StateRunning));
        auto* types = new QEventTypeTblView(host.Window(), &skin, true, 5);
        types->InsertItem(-1, Entry({QStringLiteral("All Event")}, QEventTypeTblView::kAllEventCode));

        // True when only the pictures are empty: the views then get their header and flat style as
        // usual. Without line styles they have neither.
        const bool whole = blank == CBlankSkin::Pictures;
        // The list type is spelled out because the views have different classes and only share
        // this base.
        for (QCommonTblView* view : std::initializer_list<QCommonTblView*>{search, channels, tasks, types}) {
            host.Show(view, QRect(10, 10, 500, 200));
            QVERIFY(!view->grab().isNull());
            QCOMPARE(view->Header() != nullptr, whole);
            QCOMPARE(view->style()->inherits("QFlatStyle"), whole);
        }
        // The search view keeps its row in both cases because the test handed it a model. The
        // export and event-type views are given none, and without line styles they end up with no
        // rows.
        QCOMPARE(search->getRowCount(), 1);
        QCOMPARE(channels->getRowCount(), whole ? 1 : 0);
        QCOMPARE(tasks->getRowCount(), whole ? 2 : 0);
        QCOMPARE(types->getRowCount(), whole ? 1 : 0);
        QCOMPARE(channels->getCheckListToDevice(), quint64(0));
        QCOMPARE(types->getCheckStringList(), QStringList{QString()});
    }
}

QTEST_MAIN(ResultViewsTest)
#include "tst_ResultViews.moc"
