/*
 * Shows the user groups as a one-column tree and turns the tree's shape back into numbered
 * records. The constructor builds header, delegate and model; the other methods work on the model,
 * where the column-0 item of a row gives access to the group's shared record. Selection and lookup
 * read those records back, and currentChanged sends the GUID of the new current group. The list
 * walks go depth first, and getGroupAllList also writes numbers, parent numbers and child lists
 * into the shared records, so a mere listing changes what other holders of them see.
 */
#include "QUserGroupTreeView.h"

#include "QCmnSetupTreeHeaderView.h"
#include "QGroupTreeItemDelegate.h"
#include "QUserGroupTreeModel.h"
#include "ResultFlatStyle.h"

namespace {

constexpr int kRowHeight = 33;
constexpr int kIndentation = 10;

} // namespace

QUserGroupTreeView::QUserGroupTreeView(QWidget* parent, SvContainer* container)
    : QSetupTreeViewBase(parent, container, kRowHeight, "QUserGroupTreeView")
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIndentation(kIndentation);
    // Without a grid pen the view stays unbuilt and m_pModel stays null, which is why the methods
    // below test m_pModel before they use it.
    if (!HasGridPen())
        return;
    const QStringList captions{tr("GROUP LIST")};
    m_pHeader = new QCmnSetupTreeHeaderView(this, container, false);
    m_pHeader->SetHeaderStringList(captions);
    m_pHeader->setDefaultSectionSize(kRowHeight);
    setHeader(m_pHeader);
    InstallScrollBars();
    m_pDelegate = new QGroupTreeItemDelegate(this, container, kRowHeight);
    m_pDelegate->setCheckBox(false);
    setItemDelegate(m_pDelegate);
    TakeBackground();
    // The column count comes from the caption list, so header and model agree.
    m_pModel = new QUserGroupTreeModel(this, captions.size(), container);
    m_pModel->m_bCheckBox = false;
    setModel(m_pModel);
    if (QStyle* style = ResultFlatStyle::Create(m_pSkin, false, this))
        setStyle(style);
    ConnectSliderRepaints();
    connect(this, &QTreeView::expanded, this, &QUserGroupTreeView::slotExpanded);
    connect(this, &QTreeView::collapsed, this, &QUserGroupTreeView::slotCollapsed);
}

void QUserGroupTreeView::insertItem(TySpUserGroupInfo parent, TySpUserGroupInfo group)
{
    if (!m_pModel || !group)
        return;
    m_pModel->insertItem(parent, group);
    columnWidthResize();
}

void QUserGroupTreeView::updateItem(TySpUserGroupInfo oldGroup, TySpUserGroupInfo group)
{
    if (m_pModel)
        m_pModel->UpdateItem(oldGroup, group);
}

QString QUserGroupTreeView::removeItem()
{
    // The record and the child rows belong to the column-0 item, so the current index is first
    // moved to column 0.
    QStandardItem* item = m_pModel ? m_pModel->itemFromIndex(currentIndex().sibling(currentIndex().row(), 0))
                                   : nullptr;
    if (!item)
        return QString();
    // QStandardItem::parent() is null for a top-level item, whose row belongs to the invisible
    // root.
    QStandardItem* parent = item->parent() ? item->parent() : m_pModel->invisibleRootItem();
    const int row = item->row();
    removeChildItem(item);
    parent->removeRow(row);
    // After the removal the next sibling has moved up into this row. With siblings A, B, C,
    // removing B (row 1) returns C's GUID; removing C (row 2) finds nothing there and returns an
    // empty string.
    const TySpUserGroupInfo next = QUserGroupTreeModel::RecordOf(parent->child(row, 0));
    return next ? next->user_group_guid : QString();
}

bool QUserGroupTreeView::removeItem(TySpUserGroupInfo group)
{
    return m_pModel && removeChildItem(m_pModel->findItem(group));
}

bool QUserGroupTreeView::removeChildItem(QStandardItem* item)
{
    if (!item)
        return false;
    // Goes from the last row to the first, so a removal does not shift rows still to be visited.
    // The result is false for a null item only; an item without children gives true.
    for (int row = item->rowCount() - 1; row >= 0; --row) {
        removeChildItem(item->child(row, 0));
        item->removeRow(row);
    }
    return true;
}

void QUserGroupTreeView::setCurrentItem(TySpUserGroupInfo group)
{
    QModelIndex index;
    if (m_pModel && m_pModel->findIitemModel(group, index) && index != currentIndex())
        setCurrentIndex(index);
}

TySpUserGroupInfo QUserGroupTreeView::getSelectIndexInfo() const
{
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows(0) : QModelIndexList();
    return rows.isEmpty() ? TySpUserGroupInfo() : getSelectIndexInfo(rows.first());
}

TySpUserGroupInfo QUserGroupTreeView::getSelectIndexInfo(QModelIndex index) const
{
    if (!m_pModel || !index.isValid())
        return {};
    return QUserGroupTreeModel::RecordOf(m_pModel->itemFromIndex(index.sibling(index.row(), 0)));
}

TySpUserGroupInfo QUserGroupTreeView::getSelectParentIndexInfo(TySpUserGroupInfo&) const
{
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows(0) : QModelIndexList();
    return rows.isEmpty() ? TySpUserGroupInfo() : getSelectIndexInfo(rows.first().parent());
}

QList<TySpUserGroupInfo> QUserGroupTreeView::getGroupList(TySpUserGroupInfo group) const
{
    QList<TySpUserGroupInfo> list;
    if (QStandardItem* item = m_pModel ? m_pModel->findItem(group) : nullptr)
        getGroupChildList(list, item);
    return list;
}

QList<TySpUserGroupInfo> QUserGroupTreeView::getGroupChildList(QList<TySpUserGroupInfo>& list,
                                                               QStandardItem* item) const
{
    // Adds the group before its descendants. A row without a record adds nothing, but its children
    // are still walked.
    if (const TySpUserGroupInfo group = QUserGroupTreeModel::RecordOf(item))
        list << group;
    for (int row = 0; item && row < item->rowCount(); ++row)
        getGroupChildList(list, item->child(row, 0));
    return list;
}

QList<TySpUserGroupInfo> QUserGroupTreeView::getGroupChildList(QList<TySpUserGroupInfo>& list, QStandardItem* item,
                                                               int& next) const
{
    const TySpUserGroupInfo group = QUserGroupTreeModel::RecordOf(item);
    if (!group)
        return list;
    // The group already has its number when it arrives here. Its child list is emptied and rebuilt
    // from the rows, and a child gets its number before its own subtree is walked.
    list << group;
    group->child_groups.clear();
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem* childItem = item->child(row, 0);
        const TySpUserGroupInfo child = QUserGroupTreeModel::RecordOf(childItem);
        if (!child)
            continue;
        child->parent_user_group_index = group->user_group_index;
        child->user_group_index = next++;
        group->child_groups << child;
        getGroupChildList(list, childItem, next);
    }
    return list;
}

QList<TySpUserGroupInfo> QUserGroupTreeView::getGroupAllList(bool skipFirst) const
{
    QList<TySpUserGroupInfo> list;
    // Numbers run depth first from 1. With top-level rows A (children B, C) and D: A=1, B=2, C=3,
    // D=4; B and C get parent 1, A and D parent 0. With skipFirst the count starts at D, which
    // becomes 1.
    int next = 1;
    for (int row = skipFirst ? 1 : 0; m_pModel && row < m_pModel->rowCount(); ++row) {
        QStandardItem* item = m_pModel->item(row, 0);
        const TySpUserGroupInfo group = QUserGroupTreeModel::RecordOf(item);
        if (!group)
            continue;
        group->parent_user_group_index = 0;
        group->user_group_index = next++;
        getGroupChildList(list, item, next);
    }
    return list;
}

QList<TySpUserGroupInfo> QUserGroupTreeView::getRootGroupList() const
{
    QList<TySpUserGroupInfo> list;
    for (int row = 0; m_pModel && row < m_pModel->rowCount(); ++row) {
        if (const TySpUserGroupInfo group = QUserGroupTreeModel::RecordOf(m_pModel->item(row, 0)))
            list << group;
    }
    return list;
}

int QUserGroupTreeView::getRowCount() const
{
    return m_pModel ? m_pModel->rowCount() : 0;
}

bool QUserGroupTreeView::HasRows() const
{
    return getRowCount() > 0;
}

void QUserGroupTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QSetupTreeViewBase::currentChanged(current, previous);
    if (const TySpUserGroupInfo group = getSelectIndexInfo(current))
        emit signalCurrentChanged(group->user_group_guid);
}
