#include "QJvTableViewHeader.h"

#include "KitPalette.h"
#include "KitMouse.h"

#include <QPainter>

namespace UI {

QJvTableViewHeader::QJvTableViewHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    for (QWidget* widget : {static_cast<QWidget*>(this), viewport()}) {
        widget->setAttribute(Qt::WA_TranslucentBackground);
        widget->setAttribute(Qt::WA_NoSystemBackground);
        KitPalette::SetBrush(widget, widget->backgroundRole(), QBrush(Qt::transparent));
    }
}

QSize QJvTableViewHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(m_nFixedHeight);
    if (m_nFixedWidth != -1)
        size.setWidth(m_nFixedWidth);
    return size;
}

void QJvTableViewHeader::setTextColor(const QColor& colour)
{
    KitPalette::SetColour(viewport(), QPalette::Text, colour);
}

void QJvTableViewHeader::setBackgroundPixmap(QPixmap* image)
{
    m_pBackground = image;
    viewport()->update();
}

void QJvTableViewHeader::setDrawSeparationLine(bool draw, QColor colour, int width)
{
    m_bDrawSeparationLine = draw;
    m_clrSeparationLine = colour;
    m_nSeparationLineWidth = width;
}

void QJvTableViewHeader::mousePressEvent(QMouseEvent* event)
{
    QMouseEvent copy = KitMouse::RoundedCopy(*event);
    QHeaderView::mousePressEvent(&copy);
    event->ignore();
}

void QJvTableViewHeader::mouseReleaseEvent(QMouseEvent* event)
{
    QMouseEvent copy = KitMouse::RoundedCopy(*event);
    QHeaderView::mouseReleaseEvent(&copy);
    event->ignore();
}

void QJvTableViewHeader::mouseMoveEvent(QMouseEvent* event)
{
    QMouseEvent copy = KitMouse::RoundedCopy(*event);
    QHeaderView::mouseMoveEvent(&copy);
    event->ignore();
}

void QJvTableViewHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(rect(), m_clrBackground.isValid() ? m_clrBackground : QColor(Qt::transparent));
    if (m_pBackground)
        painter.drawPixmap(rect(), *m_pBackground);
    for (int section = 0; section < count(); ++section) {
        const QRect sectionRect = SectionRect(section);
        PaintSectionText(&painter, section, sectionRect);
        if (m_bDrawSeparationLine && section > 0)
            PaintSeparationLine(&painter, sectionRect);
    }
}

QRect QJvTableViewHeader::SectionRect(int section) const
{
    // The viewport position already holds the scroll offset.
    const int position = sectionViewportPosition(section);
    if (orientation() == Qt::Horizontal)
        return QRect(position, 0, sectionSize(section), viewport()->height());
    return QRect(0, position, viewport()->width(), sectionSize(section));
}

void QJvTableViewHeader::PaintSectionText(QPainter* painter, int section, const QRect& rect) const
{
    painter->save();
    painter->setPen(viewport()->palette().color(QPalette::Text));
    const QVariant alignment = model() ? model()->headerData(section, orientation(), Qt::TextAlignmentRole) : QVariant();
    const int flags = alignment.isValid() ? alignment.toInt() : int(Qt::AlignCenter);
    const QString text = model() ? model()->headerData(section, orientation(), Qt::DisplayRole).toString() : QString();
    painter->drawText(rect.adjusted(m_nIndentation, 0, 0, 0), flags, text);
    painter->restore();
}

void QJvTableViewHeader::PaintSeparationLine(QPainter* painter, const QRect& rect) const
{
    painter->save();
    painter->setPen(QPen(m_clrSeparationLine, m_nSeparationLineWidth));
    if (orientation() == Qt::Horizontal)
        painter->drawLine(rect.left() - 1, rect.top(), rect.left() - 1, rect.bottom() + 1);
    else
        painter->drawLine(rect.left(), rect.top() - 1, rect.right(), rect.top() - 1);
    painter->restore();
}

} // namespace UI
