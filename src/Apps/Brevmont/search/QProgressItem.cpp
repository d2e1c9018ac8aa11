#include "QProgressItem.h"

#include "ExportTaskInfo.h"

#include <Basis/Common/CSkinEntry.h>

#include <QObject>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace {

constexpr int kSideInset = 30;
constexpr int kGrooveInset = 11;
constexpr int kTextGap = 6;
const QColor kGrooveColour(6, 15, 22);
const QColor kFillColour(24, 113, 188);

int ClampPercent(int percent)
{
    return std::clamp(percent, 0, 100);
}

bool Drawable(const QPixmap* picture)
{
    return picture && !picture->isNull();
}

} // namespace

QProgressItem::QProgressItem(GUI_SKIN::CSkinEntry* skin)
    : m_pSkin(skin)
{
    if (!skin)
        return;
    GUI_SKIN::PIXIMG* completed = skin->get_pixmap_image(20);
    GUI_SKIN::PIXIMG* failed = skin->get_pixmap_image(21);
    if (QFont* font = skin->get_font(19))
        m_font = *font;
    if (!completed || !failed)
        return;
    if (completed->pixmap && failed->pixmap) {
        m_pCompleted = completed->pixmap;
        m_pFailed = failed->pixmap;
    }
    m_clrCompletedText = *skin->get_skin_text_color(29);
    m_clrFailedText = *skin->get_skin_text_color(30);
    m_clrGroove = kGrooveColour;
    m_clrFill = kFillColour;
}

bool QProgressItem::LoadImageEx(QPixmap* completed, QPixmap* failed)
{
    if (!completed || !failed)
        return false;
    m_pCompleted = completed;
    m_pFailed = failed;
    return true;
}

bool QProgressItem::SetColors(QColor completedText, QColor failedText, QColor groove, QColor fill)
{
    m_clrCompletedText = completedText;
    m_clrFailedText = failedText;
    m_clrGroove = groove;
    m_clrFill = fill;
    return true;
}

void QProgressItem::setPercent(int percent, bool flag)
{
    m_nPercent = ClampPercent(percent);
    m_bPercentFlag = flag;
}

void QProgressItem::setStatus(int percent, int status)
{
    m_nPercent = ClampPercent(percent);
    m_nStatus = status;
}

void QProgressItem::paintProgress(QPainter* painter, const QStyleOptionViewItem& option) const
{
    painter->save();
    painter->setFont(m_font);
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (m_nPercent < 100)
        PaintBar(painter, option.rect);
    else
        PaintResult(painter, option.rect);
    painter->restore();
}

void QProgressItem::PaintBar(QPainter* painter, const QRect& rect) const
{
    const QRect groove = rect.adjusted(kSideInset, kGrooveInset, -kSideInset, -kGrooveInset);
    painter->fillRect(groove, m_clrGroove);
    const QRect inner = groove.adjusted(1, 1, -1, -1);
    const double fill = std::min<double>(inner.width(), m_nPercent / 100.0 * inner.width());
    if (fill >= 0.1)
        painter->fillRect(QRect(inner.left(), inner.top(), int(fill), inner.height()), m_clrFill);
}

void QProgressItem::PaintResult(QPainter* painter, const QRect& rect) const
{
    QRect textRect = rect.adjusted(kSideInset, 0, -kSideInset, 0);
    const int offset = Drawable(m_pFailed) ? (rect.height() - m_pFailed->height()) / 2 : 0;
    const bool completed = m_nStatus == ExportTaskInfo::StateCompleted;
    const QPixmap* picture = completed ? m_pCompleted : m_pFailed;
    painter->setPen(completed ? m_clrCompletedText : m_clrFailedText);
    if (Drawable(picture))
        painter->drawPixmap(textRect.left(), rect.top() + offset, *picture);
    const int pictureWidth = Drawable(m_pCompleted) ? m_pCompleted->width() : 0;
    textRect.setLeft(textRect.left() + pictureWidth + kTextGap);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(resultText(), Qt::ElideRight, textRect.width()));
}

QString QProgressItem::resultText() const
{
    if (m_nStatus == ExportTaskInfo::StateCompleted)
        return QObject::tr("Completed");
    return m_strReason.isEmpty() ? QObject::tr("Failed") : QObject::tr("Failed: %1").arg(m_strReason);
}
