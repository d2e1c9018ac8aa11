/*
 * Paints one of two pixmaps in a frameless, translucent widget; a mode byte decides the picture,
 * the frame and the offset from the cursor. The pixmaps are kept as pointers and not deleted here,
 * so they must outlive their use. Because moveDragWidget centres by the current size and
 * exchangeMode changes that size, the mode has to be set before the move.
 */
#include "DragWidget.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace {

constexpr int kDetachedOffset = 10;

} // namespace

DragWidget::DragWidget(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    QPalette palette = this->palette();
    palette.setBrush(backgroundRole(), QBrush(Qt::NoBrush));
    setPalette(palette);
}

void DragWidget::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    update();
}

QPixmap* DragWidget::PictureOf(unsigned char mode) const
{
    return mode == 0 ? m_pDetached : mode == 1 ? m_pAttach : nullptr;
}

void DragWidget::setPixmap(QPixmap* detached, QPixmap* attach)
{
    m_pDetached = detached;
    m_pAttach = attach;
    if (m_pDetached)
        setFixedSize(m_pDetached->size());
    update();
}

void DragWidget::exchangeMode(unsigned char mode)
{
    if (mode == m_nMode)
        return;
    m_nMode = mode;
    if (const QPixmap* picture = PictureOf(mode))
        setFixedSize(picture->size());
    update();
}

void DragWidget::moveDragWidget(QPoint cursor)
{
    // With the cursor at (500, 300), mode 0 moves to (510, 310). In mode 1 a widget of 200 by 100
    // moves to (400, 250), which centres it. Other modes have no picture and sit on the cursor.
    if (m_nMode == 0)
        move(cursor + QPoint(kDetachedOffset, kDetachedOffset));
    else if (m_nMode == 1)
        move(cursor - QPoint(width() / 2, height() / 2));
    else
        move(cursor);
}

void DragWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_dOpacity);
    if (const QPixmap* picture = PictureOf(m_nMode))
        style()->drawItemPixmap(&painter, rect(), Qt::AlignCenter, *picture);
    if (m_nMode != 1)
        return;
    painter.setPen(m_frameColour);
    painter.drawRect(QRect(QPoint(m_nFrameWidth, m_nFrameWidth),
                           QPoint(width() - 1 - m_nFrameWidth, height() - 1 - m_nFrameWidth)));
}
