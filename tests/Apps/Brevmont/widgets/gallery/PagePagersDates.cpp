/*
 * Shows two page navigators and four date-time pickers, then opens the calendar of the last picker
 * and checks its dates and the colours of its days. Build changes the program's shared preferences
 * for a while, because a picker takes its formats from them when it is created, and puts them back
 * at the end. Arrange opens the calendar as a window of its own, so Probe has to map its cells
 * into the canvas before it reads the grab. TearDown hides it and makes the main window active
 * again.
 */
#include "CGalleryPage.h"
#include "CKitTestEnvironment.h"
#include "KitRealPointer.h"
#include "PageNumWidget.h"
#include "QGlobalConfig.h"
#include "QJOVDateTimePickWidget.h"
#include "QPirelPageNavi.h"
#include "SelectableTextBrowser.h"
#include "SvCalendar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QDateEdit>
#include <QTextTable>
#include <QTimeEdit>
#include <QtTest>

namespace {

// Panel colour given to the pickers. The limits in ProbeCalendar are worked out from this colour
// and kNeighbourDay, so they have to change together.
const QColor kPanel(17, 33, 48);
const QRgb kNeighbourDay = qRgb(19, 52, 81);

// Both page navigators, date-time pickers in each date and time format, and the
// calendar of the last open on September 2024, a month that starts on a Sunday.
class PagePagersDates : public CGalleryPage
{
public:
    QString Name() const override { return QStringLiteral("pagers_dates"); }

    void Build(QWidget* canvas, SvContainer* container) override
    {
        m_skin = CKitTestEnvironment::Skin();
        m_canvas = canvas;
        SetCanvasColour(canvas, *m_skin->get_skin_color(1));
        auto* navigator = new QPirelPageNavi(canvas);
        navigator->move(20, 20);
        navigator->SetViewLayout(9);
        navigator->SetCurrentPage(2);
        navigator->show();
        auto* display = new UI::PageNumWidget(canvas, container, QStringLiteral("pages"));
        display->move(180, 20);
        display->SetViewLayout(4);
        display->show();

        // Each picker reads the formats when it is built.
        QGlobalConfig* config = QGlobalConfig::GetInstance();
        // A copy by value, not a reference, so it still holds the old formats after the loop has
        // overwritten the shared ones.
        const _PREFERENCE_DATA kept = config->m_stPreference;
        // Day 18 cannot be taken for a month, and hour 15 reads 03 on a 12-hour clock, so the
        // texts tell the formats apart.
        const QDateTime value(QDate(2024, 9, 18), QTime(15, 4, 5), Qt::UTC);
        // Pairs of date and time format. As Probe confirms, date format 1 puts the day first and
        // time format 0 writes PM before a 12-hour time.
        const int formats[4][2] = {{0, 0}, {1, 1}, {2, 0}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            config->m_stPreference.date_format = SYSTEM_DATE_FORMAT(formats[i][0]);
            config->m_stPreference.time_format = SYSTEM_TIME_FORMAT(formats[i][1]);
            auto* picker = new QJOVDateTimePickWidget(m_skin, false, canvas, kPanel);
            picker->setGeometry(20, 80 + i * 50, 240, 34);
            picker->setDateTime(value);
            picker->show();
            m_pickers[i] = picker;
        }
        // Nothing in the loop returns early, so the old formats are back before another page
        // builds its controls.
        config->m_stPreference = kept;
    }

    void Arrange() override
    {
        m_pickers[3]->showCalendar();
        // Without the wait the grab could be taken before the calendar is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_pickers[3]->calendar()));
    }

    void Probe(const QImage& grab) override
    {
        QCOMPARE(m_pickers[1]->dateField()->text(), QStringLiteral("18/09/2024"));
        QCOMPARE(m_pickers[0]->timeField()->text(), QStringLiteral("PM 03:04:05"));
        ProbeCalendar(grab);
    }

    void TearDown() override
    {
        m_pickers[3]->calendar()->hide();
        // The next page starts on an active window.
        QVERIFY(KitRealPointer::ActivateAfterPopup(m_canvas->window()));
    }

private:
    // 42 cells from Monday 26 August; the neighbouring months' days in their colour, the
    // month's own in white.
    void ProbeCalendar(const QImage& grab)
    {
        SvCalendar* calendar = m_pickers[3]->calendar();
        // 1 September 2024 is a Sunday, so a first row that starts on Monday holds six days of
        // August. 42 cells from 26 August end on 6 October.
        QCOMPARE(calendar->cellDate(0, 0), QDate(2024, 8, 26));
        QCOMPARE(calendar->cellDate(0, 0).dayOfWeek(), 1);
        SelectableTextBrowser* grid = calendar->dayGrid();
        QTextCursor cursor(grid->document());
        // The cursor starts in the block ahead of the table; one block further it stands in the
        // first cell, where currentTable finds the table. Outside a table it would be null.
        cursor.movePosition(QTextCursor::NextBlock);
        QTextTable* table = cursor.currentTable();
        QVERIFY(table);
        QCOMPARE(table->rows() * table->columns(), 42);
        bool exact = false;
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 7; ++column) {
                const QRect text = grid->cursorRect(table->cellAt(row, column).firstCursorPosition());
                // cursorRect is relative to the viewport of another window, so the point goes
                // through screen coordinates to the canvas.
                const QPoint origin = m_canvas->mapFromGlobal(grid->viewport()->mapToGlobal(text.topLeft()));
                const QRect cell(origin.x() - 1, origin.y(), 24, text.height());
                const bool neighbour = calendar->cellDate(row, column).month() != 9;
                const QString what = QStringLiteral("cell %1, %2").arg(row).arg(column);
                // Text edges blend with the background (17, 33, 48); white reaches red 255.
                const QRgb brightest = Brightest(grab, cell);
                if (neighbour) {
                    // Blending 19, 52, 81 into 17, 33, 48 keeps red between 17 and 19 and blue
                    // between 48 and 81. Blue of at least 70 thus means nearly full text colour,
                    // and red above 19 means some other colour.
                    QVERIFY2(qBlue(brightest) >= 70 && qRed(brightest) <= 19, qPrintable(what));
                    // Thin strokes may be blended throughout a cell, so one neighbouring day in
                    // the whole grid with the exact colour is enough.
                    exact = exact || brightest == kNeighbourDay;
                } else {
                    QVERIFY2(qRed(brightest) >= 200, qPrintable(what));
                }
            }
        }
        QVERIFY2(exact, "no neighbouring day shows its colour unblended");
    }

    // The pixel of the area with the most blue, and of those the most red.
    static QRgb Brightest(const QImage& grab, const QRect& area)
    {
        QRgb best = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = grab.pixel(x, y);
                // Pairs compare by blue first and by red when blue is equal: 19, 52, 81 wins over
                // the panel's 17, 33, 48 because 81 is more than 48.
                if (qMakePair(qBlue(pixel), qRed(pixel)) > qMakePair(qBlue(best), qRed(best)))
                    best = pixel;
            }
        }
        return best;
    }

    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    QWidget* m_canvas = nullptr;
    QJOVDateTimePickWidget* m_pickers[4] = {};
};

const CGalleryPageRegistration<PagePagersDates> registration;

} // namespace
