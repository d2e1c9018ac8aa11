// The "Move Time" dialog run modally as the live panel runs it: Apply hands back the wall
// clock it showed in the opener's kind of time, a date picked in the calendar comes back,
// Cancel and the close button keep the opening value. Run under UTC and Europe/Berlin.
#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "DialogScreenshot.h"
#include "DialogButtons.h"
#include "ModalDriver.h"
#include "PsButton.h"
#include "QJOVDateTimePickWidget.h"
#include "QPirelButton.h"
#include "QTimeJumpDialog.h"
#include "SvCalendar.h"

#include <QDateEdit>
#include <QTest>
#include <QTimeEdit>
#include <QTimeZone>

#include <functional>

namespace {

// Runs the dialog as its opener does; the action works the shown dialog.
int Run(UI::QTimeJumpDialog& dialog, const std::function<void(UI::QTimeJumpDialog*)>& action)
{
    // Both settings must come before exec(): setWindowFlags() hides a widget that is already
    // shown. WA_DeleteOnClose is turned off because the dialog lives on the caller's stack and its
    // m_dateTime is read after it has closed.
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // The action is registered first because exec() blocks until the dialog closes; it then runs
    // inside exec()'s own event loop and has to end by closing the dialog.
    ModalDriver::WhenModal<UI::QTimeJumpDialog>(action);
    return dialog.exec();
}

void Apply(UI::QTimeJumpDialog* dialog)
{
    DialogButtons::Click(dialog, QStringLiteral("Apply"));
}

} // namespace

class tst_TimeJumpDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void applyUntouchedHandsBackTheShownWallClock_data();
    void applyUntouchedHandsBackTheShownWallClock();
    void dateFromTheCalendarComesBack();
    void cancelAndCloseKeepTheOpeningValue_data();
    void cancelAndCloseKeepTheOpeningValue();

private:
    CDialogTestHub m_hub;
};

void tst_TimeJumpDialog::initTestCase()
{
    QVERIFY(m_hub.Start());
}

void tst_TimeJumpDialog::cleanupTestCase()
{
    m_hub.Stop();
}

void tst_TimeJumpDialog::cleanup()
{
    // Qt Test calls this after every data row, so a connection warning is tied to the row that
    // caused it.
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_TimeJumpDialog::applyUntouchedHandsBackTheShownWallClock_data()
{
    QTest::addColumn<QDateTime>("opening");
    QTest::addColumn<QDateTime>("expected");
    const QDate summer(2024, 7, 1);
    const QDateTime local(QDate(2024, 3, 31), QTime(1, 30, 15), Qt::LocalTime);
    // In Berlin the clock jumps from 02:00 to 03:00 on this date, so 01:30:15 lies in the last
    // half hour before the gap.
    QTest::newRow("local, before the spring change") << local << local;
    const QDateTime autumn(QDate(2024, 10, 27), QTime(2, 30), Qt::LocalTime);
    // In Berlin 02:30 occurs twice on this date, once in summer time and once in standard time;
    // under UTC it is an ordinary time.
    QTest::newRow("local, in the repeated autumn hour") << autumn << autumn;
    const QDateTime utc(summer, QTime(23, 59, 59), Qt::UTC);
    // One second before midnight: a slip into Berlin time would give 01:59:59 on 2 July and change
    // the date as well as the hour.
    QTest::newRow("utc, late evening") << utc << utc;
    const QDateTime offset(summer, QTime(0, 0, 1), Qt::OffsetFromUTC, 5 * 3600);
    // At five hours ahead this is 19:00:01 UTC on 30 June, so a conversion on the way through the
    // dialog would show up in the date.
    QTest::newRow("offset from utc") << offset << offset;
    const QDateTime zone(summer, QTime(12, 0), QTimeZone("America/New_York"));
    QTest::newRow("other zone") << zone << zone;
    QTest::newRow("milliseconds are not shown")
        << QDateTime(summer, QTime(8, 9, 10, 789), Qt::LocalTime) << QDateTime(summer, QTime(8, 9, 10), Qt::LocalTime);
}

void tst_TimeJumpDialog::applyUntouchedHandsBackTheShownWallClock()
{
    QFETCH(QDateTime, opening);
    QFETCH(QDateTime, expected);
    UI::QTimeJumpDialog dialog(nullptr, opening);
    QDate shownDate;
    QTime shownTime;
    // The lambda may capture by reference because it runs while exec() is still on the stack, with
    // the locals alive.
    const int result = Run(dialog, [&](UI::QTimeJumpDialog* shown) {
        shownDate = shown->GetPicker()->dateField()->date();
        shownTime = shown->GetPicker()->timeField()->time();
        QVERIFY(DialogScreenshot::Save(shown, QStringLiteral("live_time_jump.png")));
        Apply(shown);
    });
    QCOMPARE(result, 1);
    QCOMPARE(shownDate, opening.date());
    // Compared as text down to the second, because one row opens with 789 milliseconds that its
    // expected result lacks.
    QCOMPARE(shownTime.toString(QStringLiteral("hh:mm:ss")), opening.time().toString(QStringLiteral("hh:mm:ss")));
    QCOMPARE(dialog.m_dateTime.date(), expected.date());
    QCOMPARE(dialog.m_dateTime.time(), expected.time());
    QCOMPARE(dialog.m_dateTime.timeSpec(), expected.timeSpec());
    // QDateTime equality compares instants: 12:00 in New York equals 16:00 UTC in July. The date,
    // time and timeSpec checks before it are what pin down the wall clock and the kind of time.
    QCOMPARE(dialog.m_dateTime, expected);
}

void tst_TimeJumpDialog::dateFromTheCalendarComesBack()
{
    const QDateTime opening(QDate(2024, 9, 18), QTime(6, 7, 8), Qt::LocalTime);
    UI::QTimeJumpDialog dialog(nullptr, opening);
    const int result = Run(dialog, [](UI::QTimeJumpDialog* shown) {
        QJOVDateTimePickWidget* picker = shown->GetPicker();
        QTest::mouseClick(picker->calendarButton(), Qt::LeftButton);
        SvCalendar* calendar = picker->calendar();
        // The macro keeps the event loop turning while it waits, which the popup needs in order to
        // appear.
        QTRY_VERIFY(calendar->isVisible());
        // The cell is looked up by its date, so the test doesn't depend on the weekday the grid
        // starts with. The target is in the opening month, so no paging is needed.
        for (int row = 0; row < SvCalendar::kRows; ++row) {
            for (int column = 0; column < SvCalendar::kColumns; ++column) {
                if (calendar->cellDate(row, column) == QDate(2024, 9, 5))
                    calendar->clickDayCell(row, column);
            }
        }
        QTRY_VERIFY(!calendar->isVisible());
        Apply(shown);
    });
    QCOMPARE(result, 1);
    // Only the day moves from 18 to 5; the opening time 06:07:08 has to survive the pick.
    QCOMPARE(dialog.m_dateTime, QDateTime(QDate(2024, 9, 5), QTime(6, 7, 8), Qt::LocalTime));
}

void tst_TimeJumpDialog::cancelAndCloseKeepTheOpeningValue_data()
{
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("cancel") << false;
    QTest::newRow("title close button") << true;
}

void tst_TimeJumpDialog::cancelAndCloseKeepTheOpeningValue()
{
    QFETCH(bool, closeButton);
    const QDateTime opening(QDate(2024, 3, 31), QTime(3, 15), Qt::LocalTime);
    UI::QTimeJumpDialog dialog(nullptr, opening);
    const int result = Run(dialog, [closeButton](UI::QTimeJumpDialog* shown) {
        // The time is edited before leaving, so a dialog that wrote its fields back on Cancel or
        // close would return 22:00 instead of 03:15.
        shown->GetPicker()->timeField()->setTime(QTime(22, 0));
        QPirelButton* button = closeButton ? DialogButtons::Close(shown) : DialogButtons::ByText(shown, QStringLiteral("Cancel"));
        QTest::mouseClick(button, Qt::LeftButton);
    });
    QCOMPARE(result, 0);
    QCOMPARE(dialog.m_dateTime, opening);
    QCOMPARE(dialog.m_dateTime.timeSpec(), Qt::LocalTime);
}

QTEST_MAIN(tst_TimeJumpDialog)
#include "tst_TimeJumpDialog.moc"
