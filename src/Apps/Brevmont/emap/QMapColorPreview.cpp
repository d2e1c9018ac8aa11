/*
 * Paints two stacked colour fields over a tiled background at fixed pixel positions, and announces
 * changes of the upper one.
 */
#include "QMapColorPreview.h"

#include <QPainter>

// The resource lives in a static library: it is registered by hand.
static void InitPickerResources()
{
    Q_INIT_RESOURCE(MapColourPicker);
}

QMapColorPreview::QMapColorPreview(QWidget* parent) : QWidget(parent)
{
    // Has to run before the pixmap is loaded: the ":/" path resolves only once the resource is
    // registered.
    InitPickerResources();
    m_background = QBrush(QPixmap(QStringLiteral(":/images/alphaback.png")));
}

void QMapColorPreview::setColor(QColor colour)
{
    m_color = colour;
    update();
    emit colorChanged(colour);
}

void QMapColorPreview::setPreviousColor(QColor colour)
{
    m_previous = colour;
    update();
}

void QMapColorPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_background);
    painter.drawRect(QRect(1, 1, 62, 70));
    painter.setPen(Qt::NoPen);
    // The halves meet without a gap: rows 1 to 35, then 36 to 70.
    painter.fillRect(QRect(1, 1, 62, 35), m_color);
    painter.fillRect(QRect(1, 36, 62, 35), m_previous);
}
