#include "QJvToolBoxItem.h"

#include <QApplication>
#include <QFocusEvent>
#include <QVBoxLayout>

namespace UI {

QJvToolBoxItem::QJvToolBoxItem(QWidget* header, QWidget* contents, QWidget* parent)
    : PixmapWidget(parent, QString()), m_pHeader(header), m_pContents(contents), m_pLayout(new QVBoxLayout)
{
    setContentsMargins(0, 0, 0, 0);
    m_pContents->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pContents->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLayout->addWidget(m_pHeader);
    m_pLayout->addWidget(m_pContents);
    setLayout(m_pLayout);
    adjustSize();
    connect(m_pHeader, SIGNAL(clicked()), this, SLOT(slotHeaderClicked()));
}

void QJvToolBoxItem::setContentsVisible(bool visible)
{
    m_pContents->setVisible(visible);
    // The section's minimum height follows at once, before the box shares the space out.
    m_pLayout->activate();
}

bool QJvToolBoxItem::getContentsVisible() const
{
    return !m_pContents->isHidden();
}

QSize QJvToolBoxItem::sizeHint() const
{
    return QWidget::sizeHint();
}

void QJvToolBoxItem::slotHeaderClicked()
{
    setContentsVisible(!getContentsVisible());
    emit signalToggleContents();
}

void QJvToolBoxItem::ShareEvent(QEvent* event)
{
    QApplication::sendEvent(m_pHeader, event);
    QApplication::sendEvent(m_pContents, event);
}

void QJvToolBoxItem::focusInEvent(QFocusEvent* event)
{
    ShareEvent(event);
    PixmapWidget::focusInEvent(event);
}

void QJvToolBoxItem::focusOutEvent(QFocusEvent* event)
{
    ShareEvent(event);
    PixmapWidget::focusOutEvent(event);
}

void QJvToolBoxItem::enterEvent(QEvent* event)
{
    ShareEvent(event);
    PixmapWidget::enterEvent(event);
}

void QJvToolBoxItem::leaveEvent(QEvent* event)
{
    ShareEvent(event);
    PixmapWidget::leaveEvent(event);
}

} // namespace UI
