/*
 * Paints the time ruler and the recording bar for one view window, and converts between seconds
 * and x positions in it. The setters store the window and schedule a repaint; paint then works out
 * how many seconds eight pixels cover and picks either an evenly stepped ruler or one that walks
 * calendar days. The recording bar is drawn last from the manager's answers for fixed-size cells
 * of time. The tick table belongs to the manager and the fonts and bar picture come from the skin
 * as plain pointers, so both have to outlive the item.
 */
#include "TimeLineBKGraphicsItem.h"

#include <Basis/Common/CSkinEntry.h>
#include "JOVPlayBackCtrlManager.h"
#include "TimelineSeconds.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

namespace {

constexpr quint64 kDay = 86400;
// Above this many seconds per eight pixels the calendar ruler takes over. On a view 1000 pixels
// wide, which has 125 such steps, that is a window of about 62.5 days.
constexpr quint64 kRegularLimit = 43200;
constexpr int kRulerBottom = 60;
constexpr int kBarHeight = 21;
constexpr int kBarTopWithThumbnails = 141;
enum TickKind { kShort, kMinor, kMajor };

QPen TimelinePen(const QColor& color)
{
    return QPen(QBrush(color), 1, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
}

const QPen& LabelPen()
{
    static const QPen pen = TimelinePen(QColor(91, 120, 143));
    return pen;
}

const QPen& MinorLabelPen()
{
    static const QPen pen = TimelinePen(QColor(42, 70, 92));
    return pen;
}

const QPen& TickPen()
{
    static const QPen pen = TimelinePen(QColor(17, 33, 48));
    return pen;
}

QDateTime Wall(quint64 time)
{
    // The time is narrowed to 32 bits, so it has to be below 2^32 seconds.
    return TimelineSeconds::ToDateTime(quint32(time));
}

quint64 Seconds(const QDate& day)
{
    return TimelineSeconds::FromDateTime(QDateTime(day, QTime(0, 0), Qt::UTC));
}

// The date in the system locale's short form.
QString DateText(quint64 time)
{
    return QLocale::system().toString(Wall(time).date(), QLocale::ShortFormat);
}

QString TwoDigits(const QString& pattern, int value)
{
    // Pads with a zero: 7 with the pattern "%1h" becomes "07h".
    return pattern.arg(value, 2, 10, QLatin1Char('0'));
}

QFont FontOrDefault(const QFont* font)
{
    return font ? *font : QFont();
}

// The calendar day of the first irregular tick: strictly after the start's day.
QDate FirstCalendarTick(const QDate& start)
{
    const int day = start.day();
    // From day 25 the next multiple of five would be 30, which February lacks, so the first tick
    // moves to the first of the next month.
    if (day >= 25)
        return QDate(start.year(), start.month(), 1).addMonths(1);
    // Day 12 gives 15, and day 10 also gives 15, since the result has to lie after the start's
    // day.
    return QDate(start.year(), start.month(), (day / 5 + 1) * 5);
}

} // namespace

TimeLineBKGraphicsItem::TimeLineBKGraphicsItem(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin,
                                               quint64 start, quint64 end)
    : m_pDisplayForms(&manager->displayForms())
    , m_nStart(start)
    , m_nEnd(end)
    , m_nSpan(end - start)
    , m_pManager(manager)
    , m_pSkin(skin)
{
    // Without a skin the pointers stay null: text falls back to the default font and drawRun draws
    // nothing.
    if (skin) {
        m_pDateFont = skin->get_font(12);
        m_pMajorFont = skin->get_font(13);
        m_pMinorFont = skin->get_font(14);
        const GUI_SKIN::PIXIMG* image = skin->get_pixmap_image(7);
        m_pRecPixmap = image ? image->pixmap : nullptr;
    }
    setObjectName("TimeLineBKGraphicsItem");
}

void TimeLineBKGraphicsItem::updateRect(const QRectF& rect)
{
    prepareGeometryChange();
    m_rect = rect;
    update();
}

void TimeLineBKGraphicsItem::updateTimeRange(const quint64& start, const quint64& end)
{
    m_nStart = start;
    m_nEnd = end;
    // The span is kept separately because setTime slides the window by it. The three fields have
    // to change together.
    m_nSpan = end - start;
    update();
}

void TimeLineBKGraphicsItem::setTime(const quint64& time)
{
    m_nStart = time;
    m_nEnd = time + m_nSpan;
    update();
}

bool TimeLineBKGraphicsItem::CanMap() const
{
    // Guards the divisions in both mappings and also rejects a window whose end is not after its
    // start.
    return m_rect.width() > 0 && m_nEnd > m_nStart;
}

double TimeLineBKGraphicsItem::timeToPos(const quint64& time) const
{
    // Times up to the start map to 0, but times after the end map beyond the right edge. The label
    // spacing tests need that, because they may measure a gap that ends outside the window.
    if (!CanMap() || time <= m_nStart)
        return 0;
    return double(time - m_nStart) * (m_rect.width() / double(m_nEnd - m_nStart));
}

quint64 TimeLineBKGraphicsItem::posToTime(const double& x) const
{
    if (!CanMap())
        return m_nStart;
    // With x clamped to the item, the result stays within the window.
    const double clamped = std::max(std::min(x, m_rect.width()), 0.0);
    return quint64(double(m_nStart) + clamped / (m_rect.width() / double(m_nEnd - m_nStart)));
}

QString TimeLineBKGraphicsItem::displayFormText(const quint64& time, const int& step) const
{
    const QDateTime wall = Wall(time);
    const int hour = wall.time().hour();
    const int minute = wall.time().minute();
    const int day = wall.date().day();
    // The tick step decides which field of the time is worth showing. At step 300, 14:35 gives
    // "35m", 14:00 gives "14h" and midnight on the 9th gives "09"; from step 600 up to 21600
    // minutes are left out.
    switch (step) {
    case 60:
        return minute ? TwoDigits("%1m", minute) : TwoDigits("%1h", hour);
    case 300:
        if (!hour && !minute)
            return TwoDigits("%1", day);
        return minute ? TwoDigits("%1m", minute) : TwoDigits("%1h", hour);
    case 600:
    case 1800:
    case 3600:
    case 7200:
    case 14400:
    case 21600:
        return hour ? TwoDigits("%1h", hour) : TwoDigits("%1", day);
    case 43200:
    case 86400:
        // At half-day and day steps just midnight gets a label, so noon yields an empty string.
        return hour ? QString() : TwoDigits("%1", day);
    default:
        return QString();
    }
}

void TimeLineBKGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!CanMap())
        return;
    // A day across 1000 pixels gives 86400 / 125, truncated to 691 seconds.
    const quint64 perEightPixels = quint64(double(m_nEnd - m_nStart) / (m_rect.width() * 0.125));
    if (perEightPixels > kRegularLimit) {
        m_nTickStep = kDay;
        irregularPaint(painter);
    } else {
        regularPaint(painter);
    }
    drawRecInfo(painter);
}

void TimeLineBKGraphicsItem::regularPaint(QPainter* painter)
{
    const quint64 perEightPixels = quint64(double(m_nEnd - m_nStart) / (m_rect.width() * 0.125));
    // Picks the first row whose key is at least the current density. Beyond the last row no ruler
    // is drawn and the tick step keeps its former value.
    const auto row = m_pDisplayForms->lower_bound(perEightPixels);
    if (row == m_pDisplayForms->end())
        return;
    const quint64 tick = row->second.nTick;
    const int label = int(row->second.nLabel);
    const int major = int(row->second.nMajor);
    m_nTickStep = tick;
    // Rounds the start up to a multiple of the tick: start 1000 with tick 600 gives 1200, while
    // 1200 stays 1200.
    const quint64 first = (m_nStart + tick - 1) / tick * tick;
    // While major ticks are less than a day apart a new date is written at each change of day,
    // otherwise at each change of month.
    const bool byDay = major < int(kDay);
    const QDate firstDay = Wall(first).date();
    const QDate boundary = byDay ? firstDay.addDays(1) : QDate(firstDay.year(), firstDay.month(), 1).addMonths(1);
    DrawLeadingDate(painter, first, Seconds(boundary));
    // Compares the distance between two labelled ticks with the width of two digits plus 20
    // pixels. The answer holds for the whole ruler because the spacing is even.
    const bool labelFits = timeToPos(first + label) - timeToPos(first)
        > QFontMetrics(FontOrDefault(m_pDateFont)).horizontalAdvance("00") + 20;
    // Starts at the first tick's own day or month, so the loop does not write the date that
    // DrawLeadingDate has already dealt with.
    int shownDay = byDay ? firstDay.day() : firstDay.month();
    for (quint64 time = first; time <= m_nEnd; time += tick) {
        const double x = timeToPos(time);
        const QDate day = Wall(time).date();
        const int field = byDay ? day.day() : day.month();
        if (field != shownDay) {
            DrawDate(painter, x, time);
            shownDay = field;
        }
        // Multiples of the major step are also expected to be multiples of the label step. With
        // label 600 and major 3600, 4500 is short, 4200 is minor and 7200 is major.
        const int kind = time % label ? kShort : time % major ? kMinor : kMajor;
        DrawTick(painter, x, time, int(tick), kind, labelFits);
    }
}

// Months differ in length, so this ruler steps one day at a time and lets the calendar day decide
// whether a tick is drawn.
void TimeLineBKGraphicsItem::irregularPaint(QPainter* painter)
{
    const QDate firstDay = FirstCalendarTick(Wall(m_nStart).date());
    const quint64 first = Seconds(firstDay);
    DrawLeadingDate(painter, first, Seconds(QDate(firstDay.year(), firstDay.month(), 1).addMonths(1)));
    const bool labelFits = timeToPos(first + 5 * kDay) - timeToPos(first)
        > QFontMetrics(FontOrDefault(m_pDateFont)).horizontalAdvance("00") + 20;
    int shownMonth = firstDay.month();
    for (quint64 time = first; time <= m_nEnd; time += kDay) {
        const double x = timeToPos(time);
        const QDate day = Wall(time).date();
        if (day.month() != shownMonth) {
            DrawDate(painter, x, time);
            shownMonth = day.month();
        }
        // Days 1, 10 and 20 get major ticks, other multiples of five get minor ones, and the
        // remaining days get none.
        if (day.day() == 1 || day.day() == 10 || day.day() == 20)
            DrawTick(painter, x, time, int(kDay), kMajor, labelFits);
        else if (day.day() % 5 == 0)
            DrawTick(painter, x, time, int(kDay), kMinor, labelFits);
    }
}

void TimeLineBKGraphicsItem::DrawLeadingDate(QPainter* painter, quint64 first, quint64 boundary)
{
    const QString text = DateText(first);
    const QFont font = FontOrDefault(m_pDateFont);
    // A boundary after the window draws no date of its own, so it cannot collide. Otherwise the
    // text needs its width plus 30 pixels before the boundary.
    if (boundary > m_nEnd || timeToPos(boundary) > QFontMetrics(font).horizontalAdvance(text) + 30)
        DrawDate(painter, 0, first);
}

void TimeLineBKGraphicsItem::DrawDate(QPainter* painter, double x, quint64 time)
{
    painter->setFont(FontOrDefault(m_pDateFont));
    painter->setPen(LabelPen());
    painter->drawText(QPointF(int(x), 10), DateText(time));
}

void TimeLineBKGraphicsItem::DrawTick(QPainter* painter, double x, quint64 time, int step, int kind, bool labelFits)
{
    // Ticks end at y 60 and differ in where they begin: short ones at 50, minor ones at 42, major
    // ones at 33. When labels do not fit, minor ticks lose their text but keep their line; major
    // ticks keep both.
    int top = 50;
    if (kind == kMajor) {
        painter->setFont(FontOrDefault(m_pMajorFont));
        painter->setPen(LabelPen());
        painter->drawText(QPointF(int(x), 26), displayFormText(time, step));
        top = 33;
    } else if (kind == kMinor) {
        if (labelFits) {
            painter->setFont(FontOrDefault(m_pMinorFont));
            painter->setPen(MinorLabelPen());
            painter->drawText(QPointF(int(x), 37), displayFormText(time, step));
        }
        top = 42;
    }
    painter->setPen(TickPen());
    painter->drawLine(QPointF(x, top), QPointF(x, kRulerBottom));
}

bool TimeLineBKGraphicsItem::Recorded(quint64 cell, quint64 size) const
{
    // The cell size selects the manager's query, so it has to be one of the sizes drawRecInfo
    // chooses, and the cell has to start on a multiple of it.
    if (size == 60) {
        bool flag = false;
        return m_pManager->getDevice1MinRecInfo(-1, cell, &flag) != 0;
    }
    if (size == 1800)
        return m_pManager->getDevice30MinRecInfo(-1, cell);
    return m_pManager->getDevice1DayRecInfo(-1, cell) != 0;
}

void TimeLineBKGraphicsItem::drawRecInfo(QPainter* painter)
{
    // Longer windows use coarser cells, which limits the number of queries per repaint.
    const quint64 size = m_nSpan <= JOVPlayBackCtrlManager::kMinuteMapMaxRange      ? 60
                         : m_nSpan <= JOVPlayBackCtrlManager::kHalfHourMapMaxRange ? 1800
                                                                                   : kDay;
    const int top = m_pManager->isShowThumbnail() ? kBarTopWithThumbnails : kRulerBottom;
    auto drawRun = [&](double from, double to) {
        // A run narrower than one pixel after truncation is skipped, since there is no width to
        // scale the picture to.
        if (m_pRecPixmap && !m_pRecPixmap->isNull() && int(to - from) > 0)
            painter->drawPixmap(int(from), top,
                                m_pRecPixmap->scaled(int(to - from), kBarHeight, Qt::IgnoreAspectRatio,
                                                     Qt::FastTransformation));
    };
    bool open = false;
    double runStart = 0;
    // Begins with the cell that contains the window's start: start 1000 with size 60 begins at
    // 960, which timeToPos maps to the left edge.
    for (quint64 cell = m_nStart / size * size; cell < m_nEnd; cell += size) {
        // Neighbouring recorded cells are merged into one run, so the picture is scaled and drawn
        // once per run and not once per cell.
        const bool recorded = Recorded(cell, size);
        if (recorded && !open)
            runStart = timeToPos(cell);
        else if (!recorded && open)
            drawRun(runStart, timeToPos(cell));
        open = recorded;
    }
    // A run still open after the last cell has no closing gap, so it extends to the right edge.
    if (open)
        drawRun(runStart, m_rect.width());
}
