/*
 * Colours a month grid from the manager's per-day recording marks and turns a picked date into a
 * one-day time range. Changing the month asks the manager for that month's marks and then lets the
 * base class switch; the grid is rebuilt when updateRecInfo arrives. Day boundaries are UTC
 * midnights in timeline seconds.
 */
#include "JOVSearchCalendar.h"

#include "JOVPlayBackCtrlManager.h"
#include "TimelineSeconds.h"

#include <QDebug>

namespace {

constexpr quint64 kDay = 86400;

quint64 DayStart(const QDate& date)
{
    return TimelineSeconds::FromDateTime(QDateTime(date, QTime(0, 0), Qt::UTC));
}

} // namespace

const QColor JOVSearchCalendar::kRecordedDay(24, 114, 188);
const QColor JOVSearchCalendar::kOtherMonthDay(19, 57, 90);

JOVSearchCalendar::JOVSearchCalendar(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin)
    : SvCalendar(skin), m_pManager(manager)
{
    setFixedSize(298, 278);
    m_selectConnection = connect(this, &SvCalendar::selectDate, this, &JOVSearchCalendar::setTimeRange);
    // New day marks rebuild the grid.
    m_recInfoConnection = connect(m_pManager, &JOVPlayBackCtrlManager::updateRecInfo, this,
                                  [this] { insertCalanderText(); });
    insertCalanderText();
}

JOVSearchCalendar::~JOVSearchCalendar()
{
    disconnect(m_selectConnection);
    disconnect(m_recInfoConnection);
}

void JOVSearchCalendar::insertCalanderText()
{
    const int shownMonth = currentDate().month();
    FillDayGrid([this, shownMonth](const QDate& day) {
        // Days of the neighbouring months get their colour without a lookup.
        if (day.month() != shownMonth)
            return kOtherMonthDay;
        return m_pManager->getDevice1DayRecInfo(-1, DayStart(day)) != 0 ? kRecordedDay : QColor(Qt::white);
    });
}

void JOVSearchCalendar::RequestMonth(const QDate& anyDay)
{
    // The span is 31 × 86400 seconds, enough for the longest month; for a shorter one it runs into
    // the next.
    m_pManager->requestDevice1DayRecInfo(DayStart(QDate(anyDay.year(), anyDay.month(), 1)), kMonthRequestSpan);
}

void JOVSearchCalendar::nextMonth()
{
    // currentDate() still lies in the old month here, hence the added month.
    RequestMonth(currentDate().addMonths(1));
    SvCalendar::nextMonth();
}

void JOVSearchCalendar::preMonth()
{
    RequestMonth(currentDate().addMonths(-1));
    SvCalendar::preMonth();
}

void JOVSearchCalendar::setTimeRange(const QDate& date)
{
    const quint64 start = DayStart(date);
    const quint64 end = start + kDay;
    qDebug() << "[JOVSearchCalendar::setTimeRange]" << start << end;
    emit selectTimeRange(start, end, true);
}
