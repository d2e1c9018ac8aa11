/*
 * Paints the second colour over the first on each repaint.
 */
#include "SeparatorWidget.h"

#include <QPainter>

SeparatorWidget::SeparatorWidget(const QColor& first, const QColor& second, QWidget* parent)
    : QWidget(parent), m_first(first), m_second(second)
{
}

void SeparatorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_first);
    // Of an odd height of 3, this takes rows 1 and 2.
    painter.fillRect(QRect(0, height() / 2, width(), height() - height() / 2), m_second);
}
