/*
 * Shows a square of colours in which two channels vary and the checked one stays fixed, and turns
 * mouse positions into a colour. The state is kept as hue, saturation and value from 0 to 1;
 * ColourAt maps a position to a colour, Render uses it for each pixel, and Pick does the reverse
 * for the mouse. Setters only store and ask for a repaint, and paintEvent renders the image anew.
 */
#include "QMapColorSquare.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

double Clamp(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

} // namespace

QMapColorSquare::QMapColorSquare(QWidget* parent) : QFrame(parent)
{
    setCursor(Qt::CrossCursor);
    setStyleSheet(QStringLiteral("border:1px; border-style:solid;border-color:black;"));
}

QColor QMapColorSquare::color() const
{
    return QColor::fromHsvF(m_dHue, m_dSaturation, m_dValue, 1.0);
}

void QMapColorSquare::setColor(QColor colour)
{
    // Qt reports hue -1 for greys; it is stored as 0 so that the hue stays within 0 to 1.
    m_dHue = std::max(0.0, colour.hsvHueF());
    m_dSaturation = colour.hsvSaturationF();
    m_dValue = colour.valueF();
    update();
    emit colorChanged(color());
}

// Unlike setColor, this and the next two setters emit nothing.
void QMapColorSquare::setHue(double hue)
{
    m_dHue = Clamp(hue);
    update();
}

void QMapColorSquare::setSaturation(double saturation)
{
    m_dSaturation = Clamp(saturation);
    update();
}

void QMapColorSquare::setValue(double value)
{
    m_dValue = Clamp(value);
    update();
}

// The side is a divisor in Pick and the image size in Render, so it must be above zero.
void QMapColorSquare::setSquareWidth(int width)
{
    m_nSide = width;
    update();
}

void QMapColorSquare::setCheckedColor(char channel)
{
    m_cChannel = channel;
    update();
}

// Takes x and y from 0 to 1, with y growing downwards: for 'H' the top row has value 0 and is
// black. An unknown channel behaves like 'H'.
QColor QMapColorSquare::ColourAt(double x, double y) const
{
    const QColor current = color();
    switch (m_cChannel) {
    case 'S':
        return QColor::fromHsvF(x, current.hsvSaturationF(), y);
    case 'V':
        return QColor::fromHsvF(x, y, current.valueF());
    case 'R':
        return QColor::fromRgbF(current.redF(), x, y);
    case 'G':
        return QColor::fromRgbF(x, current.greenF(), y);
    case 'B':
        return QColor::fromRgbF(x, y, current.blueF());
    default:
        return QColor::fromHsvF(m_dHue, x, y);
    }
}

void QMapColorSquare::Render()
{
    m_image = QImage(m_nSide, m_nSide, QImage::Format_RGB32);
    for (int y = 0; y < m_nSide; ++y) {
        for (int x = 0; x < m_nSide; ++x)
            m_image.setPixel(x, y, ColourAt(double(x) / m_nSide, double(y) / m_nSide).rgb());
    }
}

void QMapColorSquare::paintEvent(QPaintEvent* event)
{
    Render();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QRectF(1, 1, m_nSide, m_nSide + 3.5), m_image);
    painter.setPen(QPen(m_dValue > 0.5 ? Qt::black : Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(m_dPx * m_nSide, m_dPy * m_nSide), 6, 6);
    // Ended by hand because the base class opens its own painter on this widget; its frame then
    // lies over the image.
    painter.end();
    QFrame::paintEvent(event);
}

void QMapColorSquare::Pick(const QPoint& at)
{
    // Measured from the widget's centre: at width 260 and side 258, x = 130 gives 0.5, x = 1 gives
    // 0 and x = 259 gives 1. Clamping covers drags that leave the widget.
    m_dPx = Clamp(double(at.x() - width() / 2) / m_nSide + 0.5);
    m_dPy = Clamp(double(at.y() - height() / 2) / m_nSide + 0.5);
    switch (m_cChannel) {
    // Stored directly, without a round trip through QColor, so the hue survives a pick at zero
    // saturation or value, where QColor would report none.
    case 'H':
        m_dSaturation = m_dPx;
        m_dValue = m_dPy;
        break;
    case 'S':
        m_dHue = m_dPx;
        m_dValue = m_dPy;
        break;
    case 'V':
        m_dHue = m_dPx;
        m_dSaturation = m_dPy;
        break;
    default: {
        const QColor picked = ColourAt(m_dPx, m_dPy);
        m_dHue = std::max(0.0, picked.hsvHueF());
        m_dSaturation = picked.hsvSaturationF();
        m_dValue = picked.valueF();
    }
    }
    update();
    emit colorSelected(color());
    emit colorChanged(color());
}

void QMapColorSquare::mousePressEvent(QMouseEvent*) {}

void QMapColorSquare::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        Pick(event->pos());
}

void QMapColorSquare::mouseReleaseEvent(QMouseEvent* event)
{
    Pick(event->pos());
}
