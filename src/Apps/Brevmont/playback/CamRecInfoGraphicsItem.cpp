/*
 * Draws recording bars by asking the manager what each time slot of a channel holds and stretching
 * one skin picture over each run of equal slots. A paint picks the slot length from the length of
 * the viewed span, then walks the channel rows. Both conversions between time and x use the same
 * view limits and bar width, so they agree. Nothing is drawn until updateRect has given a positive
 * width.
 */
#include "CamRecInfoGraphicsItem.h"

#include <Basis/Common/CSkinEntry.h>
#include "JOVPlayBackCtrlManager.h"

#include <QPainter>

#include <algorithm>

namespace {

QPixmap* SkinPixmap(GUI_SKIN::CSkinEntry* skin, quint32 id)
{
    const GUI_SKIN::PIXIMG* image = skin ? skin->get_pixmap_image(id) : nullptr;
    return image ? image->pixmap : nullptr;
}

// Longer views get coarser slots, which limits the lookups per row. KindAt chooses the manager's
// query by these same values, so the two must change together.
quint64 SlotSecondsOf(quint64 viewWidth)
{
    if (viewWidth <= JOVPlayBackCtrlManager::kMinuteMapMaxRange)
        return 60;
    if (viewWidth <= JOVPlayBackCtrlManager::kHalfHourMapMaxRange)
        return 1800;
    return 86400;
}

} // namespace

CamRecInfoGraphicsItem::CamRecInfoGraphicsItem(JOVPlayBackCtrlManager* manager, QPixmap*)
    : m_pManager(manager)
{
    GUI_SKIN::CSkinEntry* skin = manager->getSkin();
    m_pOtherKind = SkinPixmap(skin, 55);
    m_pKind21 = SkinPixmap(skin, 56);
    m_pKind20 = SkinPixmap(skin, 53);
    m_pKind19 = SkinPixmap(skin, 54);
}

void CamRecInfoGraphicsItem::updateRect(QRectF& rect)
{
    // Must come before m_rect changes, because boundingRect returns m_rect and the scene finds
    // items by it.
    prepareGeometryChange();
    m_rect = rect;
    update();
}

double CamRecInfoGraphicsItem::timeToPos(const quint64& t) const
{
    const quint64 s = m_pManager->viewStartTime();
    const quint64 e = m_pManager->viewEndTime();
    if (e <= s)
        return kNameWidth;
    // For a view of 1000 to 4600 and a width of 900, time 1900 gives 900 * 900 / 3600 + 186 = 411,
    // and posToTime turns 411 back into 1900. Clamping first also keeps the unsigned subtraction
    // from wrapping.
    const quint64 clamped = std::min(std::max(t, s), e);
    return double(clamped - s) * m_rect.width() / double(e - s) + kNameWidth;
}

quint64 CamRecInfoGraphicsItem::posToTime(const double& x) const
{
    const quint64 s = m_pManager->viewStartTime();
    const quint64 e = m_pManager->viewEndTime();
    const double width = m_rect.width();
    if (e <= s || width <= 0)
        return s;
    const double clamped = std::min(std::max(x - kNameWidth, 0.0), width);
    return quint64(clamped / (width / double(e - s))) + s;
}

int CamRecInfoGraphicsItem::KindAt(int channel, quint64 t, quint64 slotSeconds) const
{
    if (slotSeconds == 60) {
        bool flag = false;
        return m_pManager->getDevice1MinRecInfo(channel, t, &flag);
    }
    if (slotSeconds == 1800)
        return m_pManager->getDevice30MinRecInfo(channel, t) ? 1 : 0;
    return m_pManager->getDevice1DayRecInfo(channel, t);
}

QPixmap* CamRecInfoGraphicsItem::PixmapOf(int kind) const
{
    switch (kind) {
    case 19:
    case 23: return m_pKind19;
    case 20: return m_pKind20;
    case 21: return m_pKind21;
    default: return m_pOtherKind;
    }
}

void CamRecInfoGraphicsItem::PaintRow(QPainter* painter, int channel, quint64 slotSeconds) const
{
    const quint64 s = m_pManager->viewStartTime();
    const quint64 e = m_pManager->viewEndTime();
    auto draw = [&](int kind, double from, double to) {
        QPixmap* pixmap = PixmapOf(kind);
        const int width = int(to - from);
        if (pixmap && width > 0)
            painter->drawPixmap(int(from), channel * kRowHeight,
                                pixmap->scaled(width, kRowHeight, Qt::IgnoreAspectRatio));
    };
    int runKind = 0;
    double runStart = 0;
    // Starts on the slot boundary at or before the view start, e.g. 125 becomes 120 for minutes;
    // timeToPos clamps the early part to the left edge.
    for (quint64 t = s - s % slotSeconds; t < e; t += slotSeconds) {
        const int kind = KindAt(channel, t, slotSeconds);
        if (kind == runKind)
            continue;
        if (runKind != 0)
            draw(runKind, runStart, timeToPos(t));
        runKind = kind;
        runStart = timeToPos(t);
    }
    // No later change closes the last run, so it is drawn up to the view's end.
    if (runKind != 0)
        draw(runKind, runStart, timeToPos(e));
}

void CamRecInfoGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const quint64 s = m_pManager->viewStartTime();
    const quint64 e = m_pManager->viewEndTime();
    if (!m_pManager->getDeviceInfo() || e <= s || m_rect.width() <= 0)
        return;
    const quint64 slotSeconds = SlotSecondsOf(e - s);
    for (int channel = 0; channel < m_pManager->channelCount(); ++channel)
        PaintRow(painter, channel, slotSeconds);
}
