#include "QJvToolBox.h"

#include "QJvToolBoxItem.h"
#include "QJvToolBoxSplitter.h"

#include <QSplitterHandle>

#include <algorithm>

namespace UI {

QJvToolBox::QJvToolBox(QWidget* parent)
    : QWidget(parent), m_pMainLayout(new QVBoxLayout), m_pSplitterLayout(new QVBoxLayout), m_pTopArea(new QWidget(this)),
      m_pFiller(new QWidget(this)), m_pSplitter(new QJvToolBoxSplitter(Qt::Vertical, m_pTopArea))
{
    m_pSplitter->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    slotItemContentsVisibleChanged();
    m_pSplitter->setChildrenCollapsible(false);
    m_pSplitter->setOpaqueResize(true);
    m_pSplitter->setContentsMargins(0, 0, 0, 0);
    m_pSplitter->setHandleWidth(1);

    m_pMainLayout->addWidget(m_pTopArea);
    m_pMainLayout->addWidget(m_pFiller);
    m_pSplitterLayout->addWidget(m_pSplitter);
    m_pTopArea->setLayout(m_pSplitterLayout);
    setLayout(m_pMainLayout);
    for (QBoxLayout* layout : {m_pMainLayout, m_pSplitterLayout}) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    setContentsMargins(0, 0, 0, 0);
    if (parentWidget())
        m_pSplitter->setMinimumHeight(parentWidget()->sizeHint().height());
    connect(m_pSplitter, &QSplitter::splitterMoved, this, &QJvToolBox::slotSplitterMoved);
}

void QJvToolBox::addToolBoxItem(QJvToolBoxItem* item)
{
    m_items << item;
    m_pSplitter->addWidget(item);
    m_pSplitter->setCollapsible(m_pSplitter->indexOf(item), false);
    connect(item, &QJvToolBoxItem::signalToggleContents, this, &QJvToolBox::slotItemContentsVisibleChanged);
}

void QJvToolBox::removeTollBoxItem(QJvToolBoxItem* item)
{
    if (!m_items.removeOne(item))
        return;
    disconnect(item, nullptr, this, nullptr);
    item->setParent(nullptr);
}

void QJvToolBox::setToolBoxDirection(QBoxLayout::Direction direction)
{
    m_pSplitterLayout->setDirection(direction);
}

int QJvToolBox::getVisibleItemCount() const
{
    int count = 0;
    for (const QJvToolBoxItem* item : m_items)
        count += item->getContentsVisible() ? 1 : 0;
    return count;
}

void QJvToolBox::adjustSplitterChildWidgetSize(int visibleCount)
{
    // The handles between the sections take their width of the height too.
    const int handles = std::max(0, int(m_items.size()) - 1) * m_pSplitter->handleWidth();
    const int extra = m_pTopArea->height() + m_pFiller->height() - m_pSplitter->sizeHint().height() - handles;
    const bool share = visibleCount != 0 && extra > 0;
    const int each = share ? extra / visibleCount : 0;
    const int rest = share ? extra % visibleCount : 0;

    QList<int> sizes = m_pSplitter->sizes();
    int open = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        QJvToolBoxItem* item = m_items.at(i);
        const int index = m_pSplitter->indexOf(item);
        if (index < 0 || index >= sizes.size())
            continue;
        sizes[index] = item->sizeHint().height();
        splitterHandleStatusChange(index);
        if (item->getContentsVisible()) {
            sizes[index] += each;
            if (++open == visibleCount)
                sizes[index] += rest;
        }
    }
    m_pSplitter->setSizes(sizes);
}

void QJvToolBox::splitterHandleStatusChange(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    const QJvToolBoxItem* item = m_items.at(index);
    if (index + 1 < m_items.size())
        m_pSplitter->handle(index + 1)->setEnabled(item->getContentsVisible());
    if (isOverIndexAllInvisible(index))
        m_pSplitter->handle(index)->setEnabled(false);
}

bool QJvToolBox::isOverIndexAllInvisible(int index) const
{
    if (index < 0 || index > m_items.size())
        return false;
    for (int i = index; i < m_items.size(); ++i) {
        if (m_items.at(i)->getContentsVisible())
            return false;
    }
    return true;
}

void QJvToolBox::slotItemContentsVisibleChanged()
{
    const int open = getVisibleItemCount();
    adjustSplitterChildWidgetSize(open);
    if (open > 0) {
        m_pTopArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        m_pFiller->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    } else {
        m_pTopArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        m_pFiller->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    }
}

void QJvToolBox::slotSplitterMoved(int pos, int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    const QJvToolBoxItem* item = m_items.at(index);
    if (!item->getContentsVisible() && index + 1 < m_items.size())
        m_pSplitter->moveSplitterEx(pos + item->sizeHint().height(), index + 1);
}

} // namespace UI
