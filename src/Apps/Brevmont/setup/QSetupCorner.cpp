#include "QSetupCorner.h"

#include <QPainter>

QSetupCorner::QSetupCorner(QWidget* parent, int, int)
    : QPushButton(QString(), parent)
{
    setMouseTracking(true);
    setAcceptDrops(false);
}

QSize QSetupCorner::sizeHint() const
{
    return QSize(20, 40);
}

void QSetupCorner::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    update();
}

void QSetupCorner::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    update();
}

void QSetupCorner::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    update();
}

void QSetupCorner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_dOpacity);
    painter.fillRect(rect(), Qt::red);
}
