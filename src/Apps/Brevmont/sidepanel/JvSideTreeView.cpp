/*
 * Gives the side-panel trees their common behaviour: skinned rows and scroll bars, a source model
 * behind a proxy, a count in the header, context menus, and dragging and dropping of rows.
 * Subclasses call init() first, then attach a model, and fill it in loadModelData(), which runs
 * again on login and configuration changes. View indexes belong to the proxy and are mapped to the
 * source model before an item is fetched. A drag starts from the row noted at the press; a
 * permitted drop within the tree moves the items directly in the source model and then emits a
 * queued reorder signal, so the subclass sees the finished order.
 */
#include "JvSideTreeView.h"

#include "ConnectChecked.h"
#include "JvFramelessHelper.h"
#include "KitSkin.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "QJvMenu.h"
#include "QJvScrollBar.h"
#include "QJvScrollBarStyle.h"
#include "QJvStandardItem.h"
#include "QJvToolBoxHeader.h"
#include "QJvTreeDragReader.h"
#include "QJvTreeItemModel.h"
#include "QJvTreeItemProxyModel.h"
#include "QJvTreeViewStyledItemDelegate.h"
#include "SideViewLook.h"
#include "SvContainer.h"
#include "UserInfo.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QMouseEvent>

#include <algorithm>

namespace UI {

namespace {

constexpr const char* kCountLabel = "volumeLabel";

QStandardItem* ParentOf(QStandardItem* item)
{
    // A top-level item has no parent item, so the model's invisible root stands in; the item must
    // be in a model.
    return item->parent() ? item->parent() : item->model()->invisibleRootItem();
}

// The row numbers from the top level down to the item.
QList<int> PathOf(const QStandardItem* item)
{
    // Paths compare number by number: the third child of the first top-level row is 0, 2 and sorts
    // before the second top-level row, 1.
    QList<int> path;
    for (; item; item = item->parent())
        path.prepend(item->row());
    return path;
}

bool HasAncestorIn(const QStandardItem* item, const QList<QStandardItem*>& rows)
{
    for (QStandardItem* up = item->parent(); up; up = up->parent()) {
        if (rows.contains(up))
            return true;
    }
    return false;
}

} // namespace

JvSideTreeView::JvSideTreeView(QWidget* parent, SvContainer* container)
    : QJvTreeView(parent), m_pContainer(container)
{
}

void JvSideTreeView::init()
{
    m_pSkin = m_pContainer ? m_pContainer->GetSkinEntry() : nullptr;
    // Parts that exist already are kept.
    if (!m_pDelegate)
        m_pDelegate = new QJvTreeViewStyledItemDelegate(this);
    if (!m_pProxy)
        m_pProxy = new QJvTreeItemProxyModel(this);
    if (!m_pVScrollBar)
        m_pVScrollBar = new QJvScrollBar(Qt::Vertical, this);
    if (!m_pHScrollBar)
        m_pHScrollBar = new QJvScrollBar(Qt::Horizontal, this);
    if (!m_pScrollBarStyle) {
        m_pScrollBarStyle = new QJvScrollBarStyle();
        m_pScrollBarStyle->setParent(this);
    }
    if (!m_pContextMenu)
        m_pContextMenu = new QJvMenu(this);
    // Needs the delegate and scroll bars created above, which it uses without checking them.
    ApplySkin();
    setItemDelegate(m_pDelegate);
    setModel(m_pProxy);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setMinimumSize(0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setDragDropMode(QAbstractItemView::DragDrop);

    // Queued, so the row is expanded after the code that reported it has returned to the event
    // loop.
    ConnectChecked(m_pProxy, SIGNAL(signalExpandIndex(const QModelIndex&, bool)), this,
                   SLOT(slotExpandIndex(const QModelIndex&, bool)), Qt::QueuedConnection);
    ConnectChecked(this, SIGNAL(signalShowContextMenu(QPoint, QModelIndex)), this,
                   SLOT(showContextMenu(QPoint, QModelIndex)));
    ConnectChecked(QGlobalConfig::GetInstance(), SIGNAL(ChangeLogginStatus(bool)), this,
                   SLOT(slotChangeLoginStatus(bool)));
    // Queued, so slotReorderItems() runs once the drop event is over and not in the middle of it.
    ConnectChecked(this, SIGNAL(signalReorderItems()), this, SLOT(slotReorderItems()), Qt::QueuedConnection);
}

void JvSideTreeView::ApplySkin()
{
    if (!m_pSkin)
        return;
    GUI_SKIN::CSkinEntry* skin = m_pSkin;
    if (const GUI_SKIN::_STATICIMG* background = skin->get_static_image(3)) {
        setBackImagePixmap(background->image_1, background->image_1, background->image_1);
        setBackImageDrawMargin(QMargins(), QMargins(), QMargins());
    }
    setIndentation(skin->get_coordinate_size(21));
    m_pDelegate->setArrowLeftAddMargin(skin->get_coordinate_size(22));
    m_pDelegate->setRowHeight(skin->get_coordinate_size(20));
    m_pDelegate->setIConTextLMargin(skin->get_coordinate_size(24), skin->get_coordinate_size(25));
    const GUI_SKIN::BUTTONIMG* collapsed = skin->get_button_image(36);
    const GUI_SKIN::BUTTONIMG* expanded = skin->get_button_image(39);
    // The arrows are set as a pair; if either image is missing, the delegate keeps the ones it
    // has.
    if (collapsed && expanded)
        m_pDelegate->setArrowICon(collapsed->img_normal, collapsed->img_selected, expanded->img_normal,
                                  expanded->img_selected);
    SideViewLook::ApplyRowLook(this, skin);
    setScrollbarImage();
}

void JvSideTreeView::setScrollbarImage()
{
    SideViewLook::InstallScrollBars(this, m_pSkin, m_pScrollBarStyle, m_pVScrollBar, m_pHScrollBar);
    // Hidden after the installation, so the horizontal bar starts out of sight.
    m_pHScrollBar->hide();
}

void JvSideTreeView::initModelData(int kind, const std::function<QJvTreeItemModel*()>& make, const QString& title)
{
    // The first tree of a kind makes the model and stores it in the container; later ones attach
    // to that model and leave its rows, count and title alone.
    const auto slot = SvContainer::TreeModelKind(kind);
    QJvTreeItemModel* model = m_pContainer ? m_pContainer->GetTreeModel(slot) : nullptr;
    if (!model) {
        QObject* owner = dynamic_cast<QObject*>(m_pContainer);
        model = make();
        // The model may serve several trees, so it must outlive this one: the container owns it if
        // it is a QObject, otherwise the application does.
        model->setParent(owner ? owner : QCoreApplication::instance());
        if (m_pContainer)
            m_pContainer->SetTreeModel(slot, model);
        model->SetCount(0);
        model->setHorizontalHeaderLabels({title});
    }
    SetModel(model);
}

void JvSideTreeView::ClearRows()
{
    // Needs a model to be set. Rows are removed rather than the model cleared, which keeps the
    // column title.
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pModel->SetCount(0);
}

void JvSideTreeView::SetModel(QJvTreeItemModel* model)
{
    // Cuts the old model off first, or its count changes would still reach this tree's header.
    if (m_pModel)
        disconnect(m_pModel, nullptr, this, nullptr);
    m_pModel = model;
    m_pProxy->setSourceModel(model);
    if (model)
        ConnectChecked(model, SIGNAL(signalCountChange(int)), this, SLOT(slotCountChange(int)), Qt::QueuedConnection);
}

int JvSideTreeView::Count() const
{
    return m_pModel ? m_pModel->GetCount() : 0;
}

void JvSideTreeView::slotCountChange(int count)
{
    // A count of zero shows as an empty label, not as "0".
    if (QJvLabel* label = m_pHeader ? m_pHeader->getLabelWidget(QLatin1String(kCountLabel)) : nullptr)
        label->setText(count ? QString::number(count) : QString());
}

void JvSideTreeView::slotChangeLoginStatus(bool bLogin)
{
    // Blanks the label at once, since count changes from the model arrive through a queued
    // connection.
    if (!bLogin)
        slotCountChange(0);
    loadModelData();
}

void JvSideTreeView::slotChangeConfig(int)
{
    slotCountChange(0);
    loadModelData();
}

void JvSideTreeView::slotHeaderButtonClicked(const QString&) {}

void JvSideTreeView::slotExpandIndex(const QModelIndex& index, bool expand)
{
    const QModelIndex viewIndex = m_pProxy->mapFromSource(index);
    // Rows the proxy does not show are skipped, and an open row is left as it is even when expand
    // is false.
    if (!viewIndex.isValid() || isExpanded(viewIndex))
        return;
    QStandardItem* item = m_pModel ? m_pModel->itemFromIndex(index) : nullptr;
    if (QJvStandardItem::KindOf(item) == TREE_DEVICE) {
        const TySpDeviceInfo device = QJvStandardItem::DeviceOf(item);
        // A recorder's row is not expanded here, so its channels stay folded; other device rows
        // follow the request.
        if (device && !IsNVRDevice(device->GetDeviceType()))
            setExpanded(viewIndex, expand);
        return;
    }
    setExpanded(viewIndex, expand);
}

void JvSideTreeView::showContextMenu(QPoint, QModelIndex index)
{
    // The index comes from the view, so it is mapped to the source model. The position argument is
    // not used: the menu opens at the cursor.
    QStandardItem* item = m_pModel ? m_pModel->itemFromIndex(m_pProxy->mapToSource(index)) : nullptr;
    if (!item || !item->isEnabled())
        return;
    m_pContextMenu->clear();
    // The subclass fills the emptied menu and decides by its result whether it opens.
    if (FillMenu(m_pContextMenu, item))
        m_pContextMenu->exec(QCursor::pos());
}

void JvSideTreeView::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = Rounded(event->localPos());
    // Noted from the true position, before the shift below, so that DragRows() knows which row was
    // really pressed. Another button clears it.
    m_pressedRow = event->button() == Qt::LeftButton ? indexAt(position) : QModelIndex();
    // Up to the indentation the event passes unchanged, since the shift would bring x to zero or
    // below.
    if (event->button() != Qt::LeftButton || !indexAt(position).isValid() || position.x() <= indentation()) {
        QJvTreeView::mousePressEvent(event);
        return;
    }
    // The base class gets the press moved left by one indentation: with a width of 20, x 50
    // becomes 30.
    QMouseEvent shifted(event->type(), QPointF(position.x() - indentation(), position.y()), event->windowPos(),
                        event->screenPos(), event->button(), event->buttons(), event->modifiers());
    QJvTreeView::mousePressEvent(&shifted);
    event->ignore();
}

void JvSideTreeView::startDrag(Qt::DropActions supportedActions)
{
    // No row drag begins while the frameless window helper reports a rubber band in progress.
    if (JvFramelessHelper* helper = m_pContainer ? m_pContainer->GetFramelessHelper() : nullptr) {
        if (helper->isCurrentRubberBandStatus())
            return;
    }
    const QModelIndexList indexes = DragRows();
    // The model may return no data even for valid rows; then no drag starts.
    QMimeData* data = indexes.isEmpty() ? nullptr : model()->mimeData(indexes);
    if (!data)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // The result is not used and no rows are removed here, because a drop within the tree has
    // already moved them in MoveRows().
    drag->exec(supportedActions, (supportedActions & Qt::CopyAction) ? Qt::CopyAction : Qt::MoveAction);
}

QModelIndexList JvSideTreeView::DragRows() const
{
    const auto draggable = [](const QModelIndex& index) {
        return index.isValid() && (index.flags() & Qt::ItemIsEnabled) && (index.flags() & Qt::ItemIsDragEnabled);
    };
    const QModelIndex pressed = m_pressedRow;
    // The pressed row decides: if it is disabled or not draggable, nothing is dragged, even when
    // other selected rows could be.
    if (!draggable(pressed))
        return {};
    // Pressing an unselected row drags that row alone; pressing a selected one takes the draggable
    // part of the selection.
    if (!selectionModel() || !selectionModel()->isSelected(pressed))
        return {pressed};
    QModelIndexList indexes;
    for (const QModelIndex& index : selectedIndexes()) {
        if (draggable(index))
            indexes << index;
    }
    return indexes;
}

// The slot must be written with SLOT(), as the connection is made by name.
QAction* JvSideTreeView::NewAction(const QString& text, const char* slot)
{
    auto* action = new QAction(text, this);
    action->setToolTip(text);
    ConnectChecked(action, SIGNAL(triggered()), this, slot);
    return action;
}

bool JvSideTreeView::MayReorder() const
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const TySpUserInfo user = hub->GetUser(hub->Get_LoginUser());
    // Both are needed: a logged-in user of level 0 and edit mode. With no such user record the
    // answer is no.
    return user && user->permission_level == 0 && isEditMode();
}

QStandardItem* JvSideTreeView::ItemAt(const QPoint& position) const
{
    const QModelIndex index = indexAt(position);
    return index.isValid() && m_pModel ? m_pModel->itemFromIndex(m_pProxy->mapToSource(index)) : nullptr;
}

QStandardItem* JvSideTreeView::CurrentItem() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() && m_pModel ? m_pModel->itemFromIndex(m_pProxy->mapToSource(index)) : nullptr;
}

QList<QStandardItem*> JvSideTreeView::OwnDraggedItems(const QDropEvent* event) const
{
    return QJvTreeDragReader::DropItems(event, {this});
}

void JvSideTreeView::MoveRows(QList<QStandardItem*> rows, QStandardItem* parent, int row)
{
    // A row whose ancestor is also dragged travels inside that ancestor; moved separately, it
    // would be torn out of it. The parent must lie outside the dragged rows, or it would leave the
    // model with them.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&rows](QStandardItem* item) { return HasAncestorIn(item, rows); }),
               rows.end());
    // Sorted by place in the tree, so the rows land in their shown order and not in the order of
    // selection.
    std::sort(rows.begin(), rows.end(),
              [](const QStandardItem* a, const QStandardItem* b) { return PathOf(a) < PathOf(b); });
    // The target is held as the next sibling that stays, because row numbers change as rows are
    // taken out. Moving A and C of A, B, C, D to row 3 finds D; once they are taken, D is at row
    // 1, and the result is B, A, C, D.
    QStandardItem* anchor = nullptr;
    for (int at = row; at < parent->rowCount() && !anchor; ++at) {
        if (!rows.contains(parent->child(at)))
            anchor = parent->child(at);
    }
    QList<QList<QStandardItem*>> taken;
    for (QStandardItem* item : rows)
        taken << ParentOf(item)->takeRow(item->row());
    // With no sibling left to stand before, the rows go to the end.
    int at = anchor ? anchor->row() : parent->rowCount();
    for (const QList<QStandardItem*>& cells : taken)
        parent->insertRow(at++, cells);
}

void JvSideTreeView::DropPlace(const QPoint& position, bool onItemAsBelow, QStandardItem*& parent, int& row) const
{
    QStandardItem* target = ItemAt(position);
    // The end of the top level is the answer when no row is under the pointer or the indicator is
    // on the viewport.
    parent = m_pModel->invisibleRootItem();
    row = parent->rowCount();
    if (!target)
        return;
    // Qt works the indicator out during drag moves, so this is meant for a drop that follows them.
    switch (dropIndicatorPosition()) {
    case QAbstractItemView::AboveItem:
        parent = ParentOf(target);
        row = target->row();
        break;
    case QAbstractItemView::BelowItem:
        parent = ParentOf(target);
        row = target->row() + 1;
        break;
    case QAbstractItemView::OnItem:
        // Dropping on row 2 gives row 3 among its siblings if onItemAsBelow is set; otherwise the
        // rows become its last children.
        parent = onItemAsBelow ? ParentOf(target) : target;
        row = onItemAsBelow ? target->row() + 1 : target->rowCount();
        break;
    case QAbstractItemView::OnViewport:
        break;
    }
}

bool JvSideTreeView::AcceptsForeignDrag(const QDropEvent*, QStandardItem* target) const
{
    // By default a foreign drag is accepted over empty space, yet DropForeign() ignores the drop
    // until a subclass overrides it.
    return !target;
}

void JvSideTreeView::DropForeign(QDropEvent* event, QStandardItem*)
{
    event->ignore();
}

void JvSideTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    // The base class runs first for its scrolling and drop indicator; the decision below then
    // replaces its verdict.
    QJvTreeView::dragMoveEvent(event);
    if (!MayReorder()) {
        event->ignore();
        return;
    }
    QStandardItem* target = ItemAt(event->pos());
    const bool own = event->source() == this;
    // Within the tree rows are moved; from elsewhere they are copied, leaving the source as it is.
    event->setDropAction(own ? Qt::MoveAction : Qt::CopyAction);
    event->setAccepted(own ? AcceptsOwnDrag(event, target) : AcceptsForeignDrag(event, target));
}

void JvSideTreeView::dropEvent(QDropEvent* event)
{
    const QPoint position = Rounded(event->posF());
    QStandardItem* target = ItemAt(position);
    // Checked again at the drop, as the user or edit mode may have changed during the drag.
    if (!MayReorder()) {
        event->ignore();
        return;
    }
    if (event->source() != this) {
        event->setDropAction(Qt::CopyAction);
        if (AcceptsForeignDrag(event, target))
            DropForeign(event, target);
        else
            event->ignore();
        return;
    }
    const QList<QStandardItem*> rows = OwnDraggedItems(event);
    // Rows that cannot be read back from the drag data, or a target the subclass refuses, leave
    // the tree unchanged.
    if (rows.isEmpty() || !AcceptsOwnDrag(event, target)) {
        event->ignore();
        return;
    }
    QStandardItem* parent = nullptr;
    int row = 0;
    DropPlace(position, OnItemLandsBelow(), parent, row);
    MoveRows(rows, parent, row);
    FinishDrop(event, Qt::MoveAction);
    // Sent after the rows are in place, as subclasses read the new order from them.
    emit signalReorderItems();
}

void JvSideTreeView::FinishDrop(QDropEvent* event, Qt::DropAction action)
{
    // The view's own drop handler is not called, so its closing steps are done here: without them
    // the view could go on scrolling or stay in its dragging state with the indicator drawn.
    event->setDropAction(action);
    event->accept();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

QPoint JvSideTreeView::Rounded(const QPointF& point)
{
    return point.toPoint();
}

} // namespace UI
