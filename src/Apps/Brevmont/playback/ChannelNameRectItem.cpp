/*
 * Paints a bordered cell with a text label, using pens and a font built once in the constructor.
 * The label starts as the translated word for a camera and can be replaced from outside, followed
 * by an update of the item.
 */
#include "ChannelNameRectItem.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

QPen CellPen(const QColor& colour, int width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
}

} // namespace

ChannelNameRectItem::ChannelNameRectItem(QRectF rect)
    : QGraphicsRectItem(rect)
    , m_rect(rect)
    , m_strName(QCoreApplication::translate("QObject", "Camera"))
    , m_borderPen(CellPen(QColor(17, 33, 48), 1))
    , m_textPen(CellPen(QColor(170, 190, 206), 2))
    , m_font(QStringLiteral("NanumGothic"), 10, 60)
{
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
}

void ChannelNameRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(m_borderPen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_rect);
    painter->setPen(m_textPen);
    painter->setFont(m_font);
    // The point is the left end of the text baseline in item coordinates, not the top corner of
    // the text.
    painter->drawText(QPointF(24, 15), m_strName);
}
