#include "QJvTableView.h"

#include "ItemViewSupport.h"
#include "QJvTableViewItemProxyModel.h"

#include <QHeaderView>

namespace UI {

QJvTableView::QJvTableView(QWidget* parent) : QJvSkinnedView<QTableView>(parent)
{
    SetUpSkinnedView();
    setShowGrid(false);
    setMouseTracking(true);
}

void QJvTableView::setDrawOpacity(double opacity)
{
    m_dOpacity = opacity;
    setWindowOpacity(opacity);
}

void QJvTableView::setBackGroundColor(const QColor& normal, const QColor& hover, const QColor& active)
{
    m_background.SetColors(normal, hover, active);
}

QSize QJvTableView::getHorizontalHeaderSizeHint() const
{
    return horizontalHeader()->isVisible() ? horizontalHeader()->sizeHint() : QSize(0, 0);
}

void QJvTableView::columnWidthResize(const QSize& size)
{
    if (model())
        ResizeSectionsInProportion(horizontalHeader(), model()->columnCount(), size.width());
}

void QJvTableView::slotlEditBtnSelChange(bool bSelect)
{
    m_bEditMode = bSelect;
}

void QJvTableView::slotKeyboardSearch(const QString& search)
{
    if (auto* proxy = qobject_cast<QJvTableViewItemProxyModel*>(model()))
        SetLiteralFilter(proxy, search);
}

void QJvTableView::mousePressEvent(QMouseEvent* event)
{
    QJvSkinnedView::mousePressEvent(event);
    emit signalMousePressEvent();
}

void QJvTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    emit signalMouseDblClickEvent();
}

void QJvTableView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = ContextMenuIndex(event);
    if (index.isValid())
        emit signalShowContextMenu(event->globalPos(), index);
}

} // namespace UI
