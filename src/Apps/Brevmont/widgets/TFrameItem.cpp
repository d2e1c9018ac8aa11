#include "TFrameItem.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace UI {

TFrameItem::TFrameItem(QPixmap* picture, int size, QMenu* menu)
    : m_bounds(0, 0, int(1.5 * size), size),
      m_pictureRect(7, 7, m_bounds.width() - 14, size - 14),
      m_cardRect(5, 5, m_bounds.width() - 10, size - 10),
      m_pPicture(picture),
      m_pMenu(menu),
      m_shadowPen(QBrush(QColor(10, 10, 10, 0)), -1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin),
      m_cardPen(QBrush(QColor(250, 250, 250, 250)), 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
{
    setAcceptHoverEvents(true);
}

QRectF TFrameItem::boundingRect() const
{
    return m_bounds;
}

void TFrameItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (isObscured())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(m_shadowPen);
    const qreal w = m_bounds.width();
    const qreal h = m_bounds.height();
    for (int i = m_nShadowDepth; i >= 0; --i) {
        painter->setBrush(QColor(50, 50, 50, 15 * i + 10));
        painter->drawRoundedRect(QRectF(i, i, int(w - 2 * i), int(h - 2 * i)), 15, 15);
    }
    painter->setPen(m_cardPen);
    painter->setBrush(m_clrCard);
    painter->drawRect(m_cardRect);
    if (m_pPicture && !m_pPicture->isNull()) {
        const QPixmap scaled = m_pPicture->scaledToWidth(int(m_pictureRect.width()), Qt::FastTransformation);
        painter->drawPixmap(m_pictureRect.topLeft(), scaled);
    }
    if (m_bHovered) {
        painter->setBrush(m_clrHover);
        painter->drawRect(m_cardRect);
    }
    if (m_bSelected) {
        painter->setBrush(m_clrSelection);
        painter->drawRect(m_cardRect);
    }
}

void TFrameItem::select()
{
    if (!m_bSelected) {
        update();
        emit onSelectItem(*this);
    }
    m_bSelected = true;
}

void TFrameItem::deSelect()
{
    m_bSelected = false;
    update();
}

void TFrameItem::slotSave()
{
    emit onSave(*this);
}

void TFrameItem::SetHovered(bool hovered)
{
    m_bHovered = hovered;
    setScale(hovered ? 1.1 : 1.0);
    setOpacity(hovered ? 0.5 : 1.0);
    update();
}

void TFrameItem::hoverMoveEvent(QGraphicsSceneHoverEvent*)
{
    SetHovered(true);
}

void TFrameItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    SetHovered(false);
}

void TFrameItem::mousePressEvent(QGraphicsSceneMouseEvent*)
{
    select();
}

void TFrameItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (m_pMenu)
        m_pMenu->exec(event->screenPos());
}

} // namespace UI
