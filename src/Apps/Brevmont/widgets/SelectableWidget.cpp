#include "SelectableWidget.h"

#include <QMouseEvent>

SelectableWidget::SelectableWidget(QWidget* parent) : QWidget(parent) {}

void SelectableWidget::AnnounceSelected()
{
    emit selected();
    emit selected(this);
}

void SelectableWidget::select()
{
    if (m_bSelected)
        return;
    m_bSelected = true;
    AnnounceSelected();
    update();
}

void SelectableWidget::select(bool isSelected)
{
    if (m_bSelected == isSelected)
        return;
    m_bSelected = isSelected;
    if (m_bSelected)
        AnnounceSelected();
    update();
}

void SelectableWidget::unselect()
{
    if (!m_bSelected)
        return;
    m_bSelected = false;
    update();
}

void SelectableWidget::over(bool isOvered)
{
    if (m_bOvered == isOvered)
        return;
    m_bOvered = isOvered;
    if (m_bOvered)
        emit over(this);
    update();
}

void SelectableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_bSelected = !m_bSelected;
    if (m_bSelected)
        AnnounceSelected();
    update();
}

void SelectableWidget::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    over(true);
}

void SelectableWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (!m_bOvered)
        return;
    m_bOvered = false;
    update();
}
