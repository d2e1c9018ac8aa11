#include "QJvTreeView.h"

#include "ItemViewSupport.h"
#include "QJvTreeItemProxyModel.h"

#include <QHeaderView>
#include <QScrollBar>

namespace UI {

QJvTreeView::QJvTreeView(QWidget* parent) : QJvSkinnedView<QTreeView>(parent)
{
    header()->hide();
    SetUpSkinnedView();
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    header()->setCascadingSectionResizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->hide();
    horizontalScrollBar()->resize(0, 0);
    connect(this, &QTreeView::expanded, this, &QJvTreeView::slotExpanded);
    connect(this, &QTreeView::collapsed, this, &QJvTreeView::slotCollapsed);
}

void QJvTreeView::setDrawOpacity(double opacity)
{
    m_dOpacity = opacity;
    setWindowOpacity(opacity);
    viewport()->setWindowOpacity(opacity);
    viewport()->update();
}

QModelIndexList QJvTreeView::selectedIndexes() const
{
    return QTreeView::selectedIndexes();
}

int QJvTreeView::GetModelDepth(QAbstractItemModel*, const QModelIndex& index)
{
    int depth = 0;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        ++depth;
    return depth;
}

QSize QJvTreeView::getHeaderSizeHint() const
{
    return header()->isVisible() ? header()->sizeHint() : QSize(0, 0);
}

void QJvTreeView::columnWidthResize(const QSize& size)
{
    if (model())
        ResizeSectionsInProportion(header(), model()->columnCount(), size.width());
}

void QJvTreeView::slotlEditBtnSelChange(bool bSelect)
{
    m_bEditMode = bSelect;
}

void QJvTreeView::slotKeyboardSearch(const QString& search)
{
    if (auto* proxy = qobject_cast<QJvTreeItemProxyModel*>(model()))
        SetLiteralFilter(proxy, search);
}

void QJvTreeView::slotExpanded(const QModelIndex&)
{
    clearSelection();
}

void QJvTreeView::slotCollapsed(const QModelIndex&)
{
    clearSelection();
}

void QJvTreeView::focusInEvent(QFocusEvent* event)
{
    QJvSkinnedView::focusInEvent(event);
    viewport()->update();
}

void QJvTreeView::focusOutEvent(QFocusEvent* event)
{
    QJvSkinnedView::focusOutEvent(event);
    viewport()->update();
}

void QJvTreeView::enterEvent(QEvent* event)
{
    QJvSkinnedView::enterEvent(event);
    viewport()->update();
}

void QJvTreeView::leaveEvent(QEvent* event)
{
    QJvSkinnedView::leaveEvent(event);
    viewport()->update();
}

void QJvTreeView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    columnWidthResize(event->size());
}

void QJvTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = ContextMenuIndex(event);
    if (index.isValid())
        emit signalShowContextMenu(event->globalPos(), index);
}

void QJvTreeView::drawBranches(QPainter*, const QRect&, const QModelIndex&) const {}

} // namespace UI
