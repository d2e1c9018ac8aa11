/*
 * Draws a slider as a colour bar with triangular markers in place of the style's own groove and
 * handle. The colour setters edit one list, m_colors, and ask for a repaint; paintEvent then turns
 * that list into a brush through gradient() and places the markers from value() within the
 * slider's range.
 */
#include "QMapColorGradientSlider.h"

#include <QPainter>
#include <QPolygon>

QMapColorGradientSlider::QMapColorGradientSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void QMapColorGradientSlider::setBackground(QBrush background)
{
    m_background = background;
    update();
}

void QMapColorGradientSlider::setColors(QVector<QColor> colours)
{
    if (colours == m_colors)
        return;
    m_colors = colours;
    update();
}

QLinearGradient QMapColorGradientSlider::gradient() const
{
    QLinearGradient gradient(0, 0, orientation() == Qt::Horizontal ? 1 : 0, orientation() == Qt::Vertical ? 1 : 0);
    gradient.setCoordinateMode(QGradient::StretchToDeviceMode);
    const int n = m_colors.size();
    // Spreads the stops evenly: three colours land at 0, 0.5 and 1. A single colour goes to 0,
    // which avoids a division by zero.
    for (int i = 0; i < n; ++i)
        gradient.setColorAt(n > 1 ? double(i) / (n - 1) : 0, m_colors[i]);
    return gradient;
}

// Keeps the colours of the stops but not their positions: stops at 0, 0.2 and 1 come back from
// gradient() at 0, 0.5 and 1.
void QMapColorGradientSlider::setGradient(QLinearGradient gradient)
{
    m_colors.clear();
    for (const QGradientStop& stop : gradient.stops())
        m_colors << stop.second;
    update();
}

QColor QMapColorGradientSlider::firstColor() const
{
    return m_colors.isEmpty() ? QColor() : m_colors.first();
}

// Replaces the whole list, so it has to run before setLastColor, which appends.
void QMapColorGradientSlider::setFirstColor(QColor colour)
{
    m_colors = {colour};
    update();
}

QColor QMapColorGradientSlider::lastColor() const
{
    return m_colors.isEmpty() ? QColor() : m_colors.last();
}

void QMapColorGradientSlider::setLastColor(QColor colour)
{
    m_colors << colour;
    update();
}

void QMapColorGradientSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 0.5));
    const int span = maximum() - minimum();
    // An empty range (minimum equal to maximum) counts as 0 instead of dividing by zero.
    const double t = span > 0 ? double(value() - minimum()) / span : 0;
    if (orientation() == Qt::Vertical) {
        setFixedWidth(25);
        const int w = width() - 1;
        const int h = height() - 1;
        const QRect bar(QPoint(5, 5), QPoint(w - 6, h - 6));
        // The maximum is at the top: with h = 100, t = 1 gives m = 0 and t = 0 gives m = 91.
        const int m = int((1 - t) * (h - 9));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(QPolygon({QPoint(5, m + 5), QPoint(0, m), QPoint(0, m + 10)}));
        painter.fillRect(bar, m_background);
        painter.fillRect(bar, gradient());
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygon({QPoint(w - 5, m + 5), QPoint(w, m), QPoint(w, m + 10)}));
        return;
    }
    const int w = width() - 1;
    const int h = height() - 1;
    const QRect bar(QPoint(5, 0), QPoint(w - 5, h - (h - 4) / 2 - 5));
    painter.fillRect(bar, m_background);
    painter.fillRect(bar, gradient());
    // The tip is 5 pixels right of m: with w = 199 and t = 0.5, m is 95 and the tip is at x = 100.
    const int m = int(t * (w - 9));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon({QPoint(m + 5, bar.bottom() + 1), QPoint(m, h - 6), QPoint(m + 10, h - 6)}));
}
