#pragma once

#include "QJvTreeItemModel.h"
#include "QJvTreeView.h"
#include "eTreeDataType.h"

#include <QList>
#include <QPersistentModelIndex>
#include <functional>
#include <QPointer>

class QAction;
class QJvMenu;
class QStandardItem;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

namespace UI {

class QJvScrollBar;
class QJvScrollBarStyle;
class QJvToolBoxHeader;
class QJvTreeItemProxyModel;
class QJvTreeViewStyledItemDelegate;

// What the device, group and favorite trees share: the skin, a filter proxy of its own
// over the model that every tree of its kind in one container shows, the section
// header's count label, reloads at every login change, the offset press, the drag start,
// the reorder permission and the moves of rows within the tree.
class JvSideTreeView : public QJvTreeView
{
    Q_OBJECT

public:
    JvSideTreeView(QWidget* parent, SvContainer* container);

    QJvTreeItemModel* GetModel() const { return m_pModel; }
    SvContainer* GetContainer() const { return m_pContainer; }
    // Shows another source model.
    void SetModel(QJvTreeItemModel* model);
    QJvTreeViewStyledItemDelegate* GetStyledDelegate() const { return m_pDelegate; }
    void setToolBoxHeader(QJvToolBoxHeader* header) { m_pHeader = header; }
    QJvToolBoxHeader* getToolBoxHeader() const { return m_pHeader; }
    // The model's count; 0 without a model.
    int Count() const;
    // Rebuilds the rows of the shared model from the configuration.
    virtual void loadModelData() = 0;

signals:
    void signalReorderItems();

public slots:
    void slotExpandIndex(const QModelIndex& index, bool expand);
    virtual void slotHeaderButtonClicked(const QString& text);
    void showContextMenu(QPoint point, QModelIndex index);
    // The header's "volumeLabel" shows the count, or nothing for 0.
    void slotCountChange(int count);
    void slotChangeLoginStatus(bool bLogin);
    void slotChangeConfig(int nFlag);
    virtual void slotReorderItems() = 0;

protected:
    // Fills the cleared menu for the enabled row; false opens none.
    virtual bool FillMenu(QJvMenu* menu, QStandardItem* item) = 0;
    // Whether a drag that this tree started may land at the row (null over no row).
    virtual bool AcceptsOwnDrag(const QDropEvent* event, QStandardItem* target) const = 0;
    // Whether a drag from elsewhere may hover at the row; by default only over no row.
    virtual bool AcceptsForeignDrag(const QDropEvent* event, QStandardItem* target) const;
    // Lands a drop from elsewhere; by default nothing lands.
    virtual void DropForeign(QDropEvent* event, QStandardItem* target);
    // Whether rows dropped onto a row go below it rather than into it.
    virtual bool OnItemLandsBelow() const { return true; }

    // Builds the tree; a subclass calls it first, then makes its actions.
    void init();
    // Shows the container's model of the kind, made first (with its single column title)
    // when the container has none. The models live with the container.
    void initModelData(int kind, const std::function<QJvTreeItemModel*()>& make, const QString& title);
    // Removes every row and counts none.
    void ClearRows();

    // A left press right of the indentation lands one indentation further left, where
    // the tree's own branch area toggles rows with children.
    void mousePressEvent(QMouseEvent* event) override;
    // No drag while the window is moved or resized with a rubber band, nor from a row
    // that was not pressed or is disabled. The pressed row goes with the rest of the
    // selection only when it is part of it. Rows are never removed by the drag itself:
    // a move within the tree is done by its drop.
    void startDrag(Qt::DropActions supportedActions) override;
    // Both need the reorder permission. A drag of this tree is a move, any other a copy;
    // an accepted move is carried out by the tree, which then stores the new order.
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // An action of the tree whose text is also its tool tip.
    QAction* NewAction(const QString& text, const char* slot);
    // A reorder needs a logged-in user of permission level 0 and the edit mode.
    bool MayReorder() const;
    // The model row under a viewport position, through the proxy; null over none.
    QStandardItem* ItemAt(const QPoint& position) const;
    // The model row of the view's current index; null without one.
    QStandardItem* CurrentItem() const;
    // The dragged rows of this tree's own drag: only rows still in its model.
    QList<QStandardItem*> OwnDraggedItems(const QDropEvent* event) const;
    // Moves the rows to parent at row (after those still in front of it), in tree order.
    void MoveRows(QList<QStandardItem*> rows, QStandardItem* parent, int row);
    // Where a drop at the position puts rows: under the row for OnItem, beside it above
    // or below, at the end of the top level on the viewport.
    void DropPlace(const QPoint& position, bool onItemAsBelow, QStandardItem*& parent, int& row) const;
    // Ends a drop that the tree carried out itself, with the action.
    void FinishDrop(QDropEvent* event, Qt::DropAction action);
    static QPoint Rounded(const QPointF& point);

    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QPointer<QJvTreeItemModel> m_pModel;
    QJvTreeItemProxyModel* m_pProxy = nullptr;
    QJvTreeViewStyledItemDelegate* m_pDelegate = nullptr;
    QJvScrollBarStyle* m_pScrollBarStyle = nullptr;
    QJvScrollBar* m_pVScrollBar = nullptr;
    QJvScrollBar* m_pHScrollBar = nullptr;
    QJvMenu* m_pContextMenu = nullptr;
    QJvToolBoxHeader* m_pHeader = nullptr;

private:
    // The rows a drag carries: the pressed row, or the selection it is part of.
    QModelIndexList DragRows() const;
    void ApplySkin();
    void setScrollbarImage();

    // The row under the last left press; a drag starts only from it.
    QPersistentModelIndex m_pressedRow;
};

} // namespace UI
