/*
 * Runs Qt Test cases against two paging widgets, a navigator bar and a page display, and against a
 * date and time picker with its popup calendar. Pages are counted from 0 in the widgets' functions
 * but shown and typed from 1, and many expected values below rest on that difference. Date and
 * time formats come from one global configuration object, which init sets back before each test.
 * Clicks go through a real pointer to a shown window, while keys are sent to the fields directly.
 * Cleanup destroys the window and then checks that no connection warnings were raised.
 */
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "KitRealPointer.h"
#include "PageNumWidget.h"
#include "PsButton.h"
#include "QGlobalConfig.h"
#include "QJOVDateTimePickWidget.h"
#include "QPirelButton.h"
#include "QPirelLineEdit.h"
#include "QPirelPageNavi.h"
#include "SearchLineEdit.h"
#include "SelectableTextBrowser.h"
#include "SvCalendar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QDateEdit>
#include <QSignalSpy>
#include <QTextTable>
#include <QTimeEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The owner of a page display: it is told of every typed page.
class PageOwner : public QWidget
{
    Q_OBJECT

public:
    // Counts the notifications, so a test can tell one from none or several.
    int updates = 0;

public slots:
    // No test connects anything to this slot, so a count above zero means that the child widget
    // reached its parent by itself.
    void slotUpdateCurrentPage() { ++updates; }
};

// Writing the two fields notifies nobody, so the change signal is emitted by hand for widgets that
// already exist. The casts let a test pass numbers outside the known formats. The object is shared
// by all tests and keeps the values until the next call.
void SetPreferences(int dateFormat, int timeFormat)
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    config->m_stPreference.date_format = SYSTEM_DATE_FORMAT(dateFormat);
    config->m_stPreference.time_format = SYSTEM_TIME_FORMAT(timeFormat);
    emit config->signalPreferenceChange();
}

// Expected values are built in UTC, so they do not depend on the time zone of the machine running
// the test.
QDateTime Utc(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::UTC);
}

// The centre of a day cell of the calendar's grid, in the grid's viewport.
QPoint CellCentre(SvCalendar* calendar, int row, int column)
{
    SelectableTextBrowser* grid = calendar->dayGrid();
    // A new cursor stands in the block before the table. One block further on it is in the first
    // cell, where currentTable() finds the table.
    QTextCursor cursor(grid->document());
    cursor.movePosition(QTextCursor::NextBlock);
    QTextTable* table = cursor.currentTable();
    const QRect place = grid->cursorRect(table->cellAt(row, column).firstCursorPosition());
    // The rectangle is that of the text cursor in front of the first digit, so 4 pixels to the
    // right lands on the day's number.
    return QPoint(place.center().x() + 4, place.center().y());
}

// Takes the base class, so it serves the fields of both paging widgets.
QString ShownText(QLineEdit* field)
{
    return field->text();
}

// Whether the field is wide enough for its whole text in the skin's page font, inside the
// line edit's own margin of 2 pixels a side.
bool ShowsWholeText(QLineEdit* field)
{
    // Measures with the skin's font if there is one, else with the font of the field.
    const QFont* font = CKitTestEnvironment::Skin()->get_font(37);
    return QFontMetrics(font ? *font : field->font()).horizontalAdvance(field->text()) + 4 <= field->width();
}

} // namespace

// Qt Test calls init and cleanup around every data row, so each row has its own window and freshly
// set formats.
class KitPagersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void viewLayouts_data();
    void viewLayouts();
    void navigatorButtonsWrap();
    void typedPages_data();
    void typedPages();
    void countChangesKeepPageInside();
    void pageDisplayTellsParent();
    void manyPagesShowEveryDigit_data();
    void manyPagesShowEveryDigit();

    void pickerRange();
    void pickerFormats_data();
    void pickerFormats();
    void calendarGrid_data();
    void calendarGrid();
    void calendarClicks();
    void calendarClosesOnPressOutside();
    void withoutSkinPictures();

private:
    // Parent of the widgets made with a plain new, which are deleted along with it.
    std::unique_ptr<PageOwner> m_window;
};

void KitPagersTest::initTestCase()
{
    // Precedes the creation of any widget, since cleanup examines the connection warnings.
    CConnectionWarningGuard::Install();
    QVERIFY2(CKitTestEnvironment::Skin(), "the skin library did not load");
    // Without the skin or the display, the failure here makes Qt Test skip all the tests.
    QVERIFY2(KitRealPointer::Available(), "no X display with XTest");
}

void KitPagersTest::init()
{
    m_window = std::make_unique<PageOwner>();
    m_window->setGeometry(100, 100, 500, 200);
    // Year first and a 24-hour clock. Needed before every test, as an earlier one may have left
    // other formats in the shared configuration.
    SetPreferences(0, 1);
}

void KitPagersTest::cleanup()
{
    // Destroyed before the check, so that warnings from the widgets' destruction count as well.
    m_window.reset();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void KitPagersTest::viewLayouts_data()
{
    QTest::addColumn<int>("perPage");
    QTest::addColumn<QString>("total");
    const QList<QPair<int, const char*>> rows{{1, "64"}, {4, "16"}, {9, " 8"}, {16, " 4"},
                                              {25, " 3"}, {36, " 2"}, {64, " 1"}, {0, "64"}};
    for (const auto& row : rows)
        QTest::newRow(qPrintable(QString::number(row.first))) << row.first << QString::fromLatin1(row.second);
}

void KitPagersTest::viewLayouts()
{
    QFETCH(int, perPage);
    QFETCH(QString, total);
    QPirelPageNavi navigator;
    QCOMPARE(ShownText(navigator.currentField()), QStringLiteral(" 1"));
    navigator.SetViewLayout(perPage);
    QCOMPARE(ShownText(navigator.totalField()), total);
    // The size is the same for every layout, so a change of layout does not move anything beside
    // the navigator.
    QCOMPARE(navigator.size(), QSize(122, 28));
}

void KitPagersTest::navigatorButtonsWrap()
{
    auto* navigator = new QPirelPageNavi(m_window.get());
    navigator->move(10, 10);
    // 16 to a page gives four pages, 0 to 3.
    navigator->SetViewLayout(16);
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    QList<int> seen;
    // The page is read inside the receiver. Had the signal been emitted before the step, the list
    // would hold the old pages.
    connect(navigator, &QPirelPageNavi::sigClickedNextBtn, this, [&] { seen.append(navigator->CurrentPage()); });
    connect(navigator, &QPirelPageNavi::sigClickedPrevBtn, this, [&] { seen.append(navigator->CurrentPage()); });
    QPirelButton* previous = navigator->GetPrevButton();
    QPirelButton* next = navigator->GetNextButton();
    KitRealPointer::Click(previous, previous->rect().center());
    // Stepping back from page 0 wraps round to the last page, and the next step forward wraps to 0
    // again.
    QTRY_COMPARE(navigator->CurrentPage(), 3);
    QCOMPARE(ShownText(navigator->currentField()), QStringLiteral(" 4"));
    KitRealPointer::Click(next, next->rect().center());
    QTRY_COMPARE(navigator->CurrentPage(), 0);
    KitRealPointer::Click(next, next->rect().center());
    QTRY_COMPARE(navigator->CurrentPage(), 1);
    // Receivers of the button signals read the page already moved.
    QCOMPARE(seen, (QList<int>{3, 0, 1}));
}

// The typed number counts from 1, the expected page from 0. Zero, nothing and a number above the
// four pages all leave the navigator on page 1, where the test starts.
void KitPagersTest::typedPages_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    QTest::newRow("last page") << QStringLiteral("4") << 3;
    QTest::newRow("zero") << QStringLiteral("0") << 1;
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("above the count") << QStringLiteral("9") << 1;
}

void KitPagersTest::typedPages()
{
    QFETCH(QString, typed);
    QFETCH(int, page);
    auto* navigator = new QPirelPageNavi(m_window.get());
    navigator->move(10, 10);
    navigator->SetViewLayout(16);
    // Starting on page 1 and not on 0 tells a refused entry apart from a jump to the first page.
    navigator->SetCurrentPage(1);
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    QSignalSpy updates(navigator, &QPirelPageNavi::sigCurPageUpdate);
    QPirelLineEdit* field = navigator->currentField();
    KitRealPointer::DoubleClick(field, field->rect().center());
    QTRY_VERIFY(!field->isReadOnly());
    // The double click opens the field for editing and selects its whole text, so a single
    // Backspace empties it. For the empty row no key follows and Return meets an empty field.
    QTRY_COMPARE(field->selectedText(), field->text());
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    // Return reports exactly one update even when the number is refused.
    QCOMPARE(updates.count(), 1);
    QCOMPARE(navigator->CurrentPage(), page);
    // Whatever was typed, the field goes back to the padded number of the page in force, then
    // closes for editing and drops its selection.
    QCOMPARE(ShownText(field), QStringLiteral("%1").arg(page + 1, 2));
    QVERIFY(field->isReadOnly() && !field->hasSelectedText());
}

void KitPagersTest::countChangesKeepPageInside()
{
    QPirelPageNavi navigator;
    navigator.SetViewLayout(16);
    // Four pages end at 3, so 4 is the first page out of range and the navigator remains on 0.
    navigator.SetCurrentPage(4);
    QCOMPARE(navigator.CurrentPage(), 0);
    navigator.SetCurrentPage(3);
    // With two pages left, page 3 no longer exists and the current page moves to the new last one,
    // 1.
    navigator.SetMaxPage(2);
    QCOMPARE(navigator.CurrentPage(), 1);
    QCOMPARE(ShownText(navigator.currentField()) + "/" + ShownText(navigator.totalField()), QStringLiteral(" 2/ 2"));
    navigator.SetNextPage();
    QCOMPARE(navigator.CurrentPage(), 0);
    navigator.SetViewLayout(1);
    navigator.SetCurrentPage(40);
    // Page 40 was valid among 64 pages. At 25 to a page three remain, so the current page becomes
    // 2.
    navigator.SetViewLayout(25);
    QCOMPARE(navigator.CurrentPage(), 2);
    navigator.SetPrevPage();
    QCOMPARE(navigator.CurrentPage(), 1);
}

void KitPagersTest::pageDisplayTellsParent()
{
    auto* display = new UI::PageNumWidget(m_window.get(), CKitTestEnvironment::Container(), QStringLiteral("pages"));
    GUI_SKIN::CSkinEntry* skin = CKitTestEnvironment::Skin();
    QCOMPARE(display->size(), QSize(skin->get_coordinate_size(6), skin->get_coordinate_size(7)));
    display->SetViewLayout(9);
    // Nine to a page makes eight pages, so a step back from page 0 wraps to 7.
    display->setPrevPage();
    QCOMPARE(display->currentPage(), 7);
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    UI::SearchLineEdit* field = display->currentField();
    KitRealPointer::DoubleClick(field, field->rect().center());
    QTRY_VERIFY(!field->isReadOnly());
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("3"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(display->currentPage(), 2);
    // Only the typed page is reported to the parent; the step made by setPrevPage above did not
    // count.
    QCOMPARE(m_window->updates, 1);
    QCOMPARE(ShownText(display->totalField()), QStringLiteral(" 8"));
}

void KitPagersTest::manyPagesShowEveryDigit_data()
{
    QTest::addColumn<bool>("navigator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    // 12,000 hits, nine to a page.
    QTest::newRow("navigator, three digits") << true << "123" << 122;
    QTest::newRow("navigator, the last page") << true << "1334" << 1333;
    QTest::newRow("navigator, above the count") << true << "1335" << 0;
    QTest::newRow("page display") << false << "999" << 998;
}

// Page counts past 64: every digit of the page and the count shows, and every page up to the
// count can be typed.
void KitPagersTest::manyPagesShowEveryDigit()
{
    QFETCH(bool, navigator);
    QFETCH(QString, typed);
    QFETCH(int, page);
    QLineEdit* current = nullptr;
    QLineEdit* total = nullptr;
    // The two widgets name their page functions differently, so the shared part of the test calls
    // them through these wrappers.
    std::function<int()> currentPage;
    std::function<void(int)> setPage;
    if (navigator) {
        auto* widget = new QPirelPageNavi(m_window.get());
        // The page count is set directly, because the view layouts give at most 64 pages.
        widget->SetMaxPage(1334);
        current = widget->currentField();
        total = widget->totalField();
        currentPage = [widget] { return widget->CurrentPage(); };
        setPage = [widget](int value) { widget->SetCurrentPage(value); };
    } else {
        auto* widget = new UI::PageNumWidget(m_window.get(), CKitTestEnvironment::Container(), QStringLiteral("pages"));
        widget->setMaxPage(1334);
        current = widget->currentField();
        total = widget->totalField();
        currentPage = [widget] { return widget->currentPage(); };
        setPage = [widget](int value) { widget->setCurrentPage(value); };
    }
    current->parentWidget()->move(10, 10);
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    // The first and the last page are the shortest and the longest text: " 1/1334" and
    // "1334/1334".
    for (const int shown : {0, 1333}) {
        setPage(shown);
        // Lets pending layout work finish before the widths of the fields are measured.
        QCoreApplication::processEvents();
        QCOMPARE(ShownText(current) + "/" + ShownText(total), QStringLiteral("%1/1334").arg(shown + 1, 2));
        QVERIFY2(ShowsWholeText(current), qPrintable(QString("%1 px for %2").arg(current->width()).arg(current->text())));
        QVERIFY2(ShowsWholeText(total), qPrintable(QString("%1 px for %2").arg(total->width()).arg(total->text())));
    }
    QVERIFY(CKitTestEnvironment::SaveScreenshot(m_window->grab().toImage(),
                                                QString("page-navigator-%1.png").arg(navigator ? "bar" : "display")));
    setPage(0);
    KitRealPointer::DoubleClick(current, current->rect().center());
    QTRY_VERIFY(!current->isReadOnly());
    current->setFocus();
    // Selects the text explicitly, so that Backspace clears the field whether or not the double
    // click's selection is there yet.
    current->selectAll();
    QTest::keyClick(current, Qt::Key_Backspace);
    QTest::keyClicks(current, typed);
    // Checked before Return, because a length limit in the field would already have cut the digits
    // here.
    QCOMPARE(current->text(), typed);
    QTest::keyClick(current, Qt::Key_Return);
    QCOMPARE(currentPage(), page);
}

void KitPagersTest::pickerRange()
{
    QJOVDateTimePickWidget picker(CKitTestEnvironment::Skin(), false, nullptr, QColor(17, 33, 48));
    const QDateTime t = Utc(QDate(2024, 3, 31), QTime(1, 30, 0));
    // With equal ends the start moves back by one second, to 01:29:59, so the range is never
    // empty.
    picker.setDateRange(t, t);
    QCOMPARE(picker.rangeStart(), t.addSecs(-1));
    QCOMPARE(picker.rangeEnd(), t);

    const QDateTime start = Utc(QDate(2024, 3, 1), QTime(8, 0, 0));
    // In Central European local time 02:30 does not exist on this day, as clocks jump from 02:00
    // to 03:00. Treated as UTC it is an ordinary time and has to come back unchanged.
    const QDateTime end = Utc(QDate(2024, 3, 31), QTime(2, 30, 0));
    picker.setDateRange(start, end);
    QSignalSpy changes(&picker, &QJOVDateTimePickWidget::changeDateTime);
    picker.setDateTime(end.addDays(20));
    QCOMPARE(picker.dateTime(), end);
    // The signal carries the limited value, not the one that was asked for.
    QCOMPARE(changes.last().at(0).toDateTime(), end);
    picker.setDateTime(start.addSecs(-60));
    QCOMPARE(picker.dateTime(), start);
    QCOMPARE(changes.last().at(0).toDateTime(), start);
    // A date typed past the end is pulled back as well.
    picker.dateField()->setDate(end.date());
    // The picker stood at 08:00 on 1 March, so changing only the date gives 31 March 08:00. That
    // is past the end at 02:30, so the time has to be pulled back too.
    QCOMPARE(picker.dateTime(), end);
    QCOMPARE(picker.dateTime().timeSpec(), Qt::UTC);
}

void KitPagersTest::pickerFormats_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("year first, 12 hours") << 0 << 0 << QStringLiteral("2024/03/09") << QStringLiteral("PM 03:04:05");
    QTest::newRow("day first") << 1 << 1 << QStringLiteral("09/03/2024") << QStringLiteral("15:04:05");
    QTest::newRow("month first") << 2 << 1 << QStringLiteral("03/09/2024") << QStringLiteral("15:04:05");
    // Numbers outside the known formats fall back to year first and a 24-hour clock.
    QTest::newRow("unknown values") << 7 << 5 << QStringLiteral("2024/03/09") << QStringLiteral("15:04:05");
}

void KitPagersTest::pickerFormats()
{
    QFETCH(int, dateFormat);
    QFETCH(int, timeFormat);
    QFETCH(QString, date);
    QFETCH(QString, time);
    // A local object with a parent: it is destroyed at the end of the function and leaves the
    // window's children then, so cleanup does not delete it a second time.
    QJOVDateTimePickWidget picker(CKitTestEnvironment::Skin(), false, m_window.get(), QColor(17, 33, 48));
    const QDateTime value = Utc(QDate(2024, 3, 9), QTime(15, 4, 5));
    picker.setDateTime(value);
    m_window->show();
    // The formats change after the picker is filled and shown, so it has to follow the signal. The
    // last check makes sure that only the text changes and not the value.
    SetPreferences(dateFormat, timeFormat);
    QTRY_COMPARE(picker.dateField()->text(), date);
    QTRY_COMPARE(picker.timeField()->text(), time);
    QCOMPARE(picker.dateTime(), value);
}

// Weeks start on Monday, so the first cell is the Monday on or before the 1st. September 2024
// starts on a Sunday and is therefore preceded by six days of August, from the 26th.
void KitPagersTest::calendarGrid_data()
{
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QDate>("firstCell");
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<QString>("title");
    QTest::newRow("starts on a Sunday") << QDate(2024, 9, 15) << QDate(2024, 8, 26) << 0
                                        << QStringLiteral("2024 September");
    QTest::newRow("starts on a Monday") << QDate(2024, 4, 2) << QDate(2024, 4, 1) << 1 << QStringLiteral("April 2024");
    QTest::newRow("February of 28 days") << QDate(2021, 2, 10) << QDate(2021, 2, 1) << 2
                                         << QStringLiteral("February 2021");
    QTest::newRow("year's turn") << QDate(2025, 1, 31) << QDate(2024, 12, 30) << 0 << QStringLiteral("2025 January");
}

void KitPagersTest::calendarGrid()
{
    QFETCH(QDate, month);
    QFETCH(QDate, firstCell);
    QFETCH(int, dateFormat);
    QFETCH(QString, title);
    // Set without the signal, since the calendar is created afterwards. The format also decides
    // whether the title puts the year or the month first.
    QGlobalConfig::GetInstance()->m_stPreference.date_format = SYSTEM_DATE_FORMAT(dateFormat);
    SvCalendar calendar(CKitTestEnvironment::Skin());
    calendar.setDate(month);
    QCOMPARE(calendar.titleText(), title);
    QTextCursor cursor(calendar.dayGrid()->document());
    cursor.movePosition(QTextCursor::NextBlock);
    QTextTable* table = cursor.currentTable();
    QVERIFY(table);
    // The grid has six rows, 42 cells, for every month, even for a February that would fill
    // exactly four.
    QCOMPARE(table->rows(), 6);
    QCOMPARE(table->columns(), 7);
    int inMonth = 0;
    for (int i = 0; i < 42; ++i) {
        const int row = i / 7;
        const int column = i % 7;
        // Cells run row by row, so index 7 is the first cell of the second row, one week after
        // firstCell.
        const QDate day = firstCell.addDays(i);
        QCOMPARE(calendar.cellDate(row, column), day);
        const QTextTableCell cell = table->cellAt(row, column);
        QTextCursor text = cell.firstCursorPosition();
        text.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QCOMPARE(text.selectedText(), QString::number(day.day()));
        const bool shown = day.month() == month.month();
        inMonth += shown ? 1 : 0;
        // charFormat() describes the character before the cursor, so position 1 in the cell gives
        // the colour of its first digit.
        text.setPosition(cell.firstCursorPosition().position() + 1);
        QCOMPARE(text.charFormat().foreground().color(), shown ? QColor(Qt::white) : QColor(19, 52, 81));
    }
    // Every day of the month has to be in the grid, whatever weekday the month starts on.
    QCOMPARE(inMonth, month.daysInMonth());

    // The grid is built on changes only, never by a repaint.
    int rebuilt = 0;
    // Connected after the month was set, so only changes caused by showing and repainting are
    // counted.
    connect(calendar.dayGrid()->document(), &QTextDocument::contentsChanged, this, [&] { ++rebuilt; });
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    calendar.repaint();
    QCOMPARE(rebuilt, 0);
    calendar.hide();
}

void KitPagersTest::calendarClicks()
{
    auto* picker = new QJOVDateTimePickWidget(CKitTestEnvironment::Skin(), false, m_window.get(), QColor(17, 33, 48));
    picker->move(10, 10);
    picker->setDateTime(Utc(QDate(2024, 9, 18), QTime(6, 7, 8)));
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    SvCalendar* calendar = picker->calendar();
    UI::PsButton* button = picker->calendarButton();
    KitRealPointer::Click(button, button->rect().center());
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(calendar->pos(), picker->mapToGlobal(QPoint(20, 34)));
    QCOMPARE(calendar->currentDate(), QDate(2024, 9, 18));
    QVERIFY(calendar->isModal());

    QSignalSpy chosen(calendar, &SvCalendar::selectDate);
    // A grey day of the previous month turns the page back by a month.
    KitRealPointer::Click(calendar->dayGrid()->viewport(), CellCentre(calendar, 0, 0));
    // The click was on 26 August, yet the date becomes the 18th: the month turns while the day of
    // the month is kept. No date is chosen and the calendar stays open.
    QTRY_COMPARE(calendar->currentDate(), QDate(2024, 8, 18));
    QCOMPARE(chosen.count(), 0);
    QVERIFY(calendar->isVisible());
    // 12 August 2024 is a Monday in the third row of August.
    QCOMPARE(calendar->cellDate(2, 0), QDate(2024, 8, 12));
    KitRealPointer::Click(calendar->dayGrid()->viewport(), CellCentre(calendar, 2, 0));
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(chosen.count(), 1);
    // Choosing a day replaces only the date; the time of day remains 06:07:08.
    QCOMPARE(picker->dateTime(), Utc(QDate(2024, 8, 12), QTime(6, 7, 8)));
}

void KitPagersTest::calendarClosesOnPressOutside()
{
    auto* picker = new QJOVDateTimePickWidget(CKitTestEnvironment::Skin(), false, m_window.get(), QColor(17, 33, 48));
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    picker->showCalendar();
    QVERIFY(QTest::qWaitForWindowExposed(picker->calendar()));
    // A point near the lower right corner of the 500 by 200 window, away from the picker.
    KitRealPointer::Click(m_window.get(), QPoint(480, 180));
    QTRY_VERIFY(!picker->calendar()->isVisible());
    // Again with a press on the calendar button: it closes and stays closed.
    QVERIFY(KitRealPointer::ActivateAfterPopup(m_window.get()));
    picker->showCalendar();
    QVERIFY(QTest::qWaitForWindowExposed(picker->calendar()));
    KitRealPointer::Click(picker->calendarButton(), picker->calendarButton()->rect().center());
    QTRY_VERIFY(!picker->calendar()->isVisible());
    // A calendar reopened by the same press would appear only a little later, so the test waits
    // before it looks again.
    QTest::qWait(200);
    QVERIFY(!picker->calendar()->isVisible());
}

// Without the skin's fonts and pictures the widgets keep Qt's defaults and still work.
void KitPagersTest::withoutSkinPictures()
{
    auto* picker = new QJOVDateTimePickWidget(nullptr, false, m_window.get(), QColor(17, 33, 48));
    QVERIFY(KitRealPointer::ShowActive(m_window.get()));
    // A leap day. February 2024 starts on a Thursday, so the grid begins on Monday, 29 January.
    picker->setDateTime(Utc(QDate(2024, 2, 29), QTime(23, 59, 59)));
    QCOMPARE(picker->dateField()->text(), QStringLiteral("2024/02/29"));
    picker->showCalendar();
    QVERIFY(QTest::qWaitForWindowExposed(picker->calendar()));
    QCOMPARE(picker->calendar()->cellDate(0, 0), QDate(2024, 1, 29));
    // Forces a paint at once, so that drawing without a skin is exercised too.
    picker->calendar()->repaint();
    picker->calendar()->hide();
}

// Both PageOwner and the test class have Q_OBJECT in this source file, so their moc code is
// included after them.
QTEST_MAIN(KitPagersTest)
#include "KitPagersTest.moc"
