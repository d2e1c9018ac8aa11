/*
 * Shows the device groups in a skinned tree and passes edits on to a QGroupTreeListModel,
 * optionally seen through a filter proxy. init builds header, delegate and model in turn and may
 * stop early, so the methods test m_pModel before they use it. Edits and list walks work on the
 * source model and therefore include rows the filter hides, while selection queries start from
 * view indexes. The records are shared, so the renumbering walks change the very objects the items
 * hold.
 */
#include "QGroupTreeView.h"

#include "ItemViewSupport.h"
#include "QCmnSetupTreeHeaderView.h"
#include "QGroupTreeItemDelegate.h"
#include "QGroupTreeItemProxyModel.h"
#include "QGroupTreeListModel.h"
#include "SetupRoles.h"
#include "SetupSkin.h"

#include <Basis/Common/CSkinEntry.h>

namespace {

constexpr int kIndentation = 10;
constexpr quint32 kCheckBoxOff = 78;
constexpr quint32 kCheckBoxOn = 79;

// Reads the role through the index's own model, so proxy and source indexes both work without
// mapping. Going to column 0 first makes a click in another column give the same record.
TySpDeviceGroupInfo RecordAt(const QModelIndex& index)
{
    if (!index.isValid())
        return {};
    const QVariant value = index.sibling(index.row(), 0).data(SETUP_ROLE_RECORD);
    return value.userType() == qMetaTypeId<TySpDeviceGroupInfo>() ? value.value<TySpDeviceGroupInfo>()
                                                                    : TySpDeviceGroupInfo();
}

} // namespace

QGroupTreeView::QGroupTreeView(QWidget* parent, SvContainer* container, int rowHeight, bool checkBox, bool filter)
    : QSetupTreeViewBase(parent, container, rowHeight, "QGroupTreeView")
    , m_bCheckBox(checkBox)
    , m_bFilter(filter)
{
    init(parent);
}

void QGroupTreeView::init(QWidget* parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIndentation(kIndentation);
    const QStringList captions{tr("GROUP LIST")};
    // Stopping here leaves the view with no header, delegate or model; inserts then do nothing and
    // queries answer empty, null, false or 0.
    if (!HasGridPen())
        return;
    m_pHeader = new QCmnSetupTreeHeaderView(this, m_pContainer, false);
    m_pHeader->SetHeaderStringList(captions);
    m_pHeader->setDefaultSectionSize(RowHeight());
    setHeader(m_pHeader);
    InstallScrollBars();

    m_pDelegate = new QGroupTreeItemDelegate(this, m_pContainer, RowHeight());
    m_pDelegate->setCheckBox(m_bCheckBox);
    setItemDelegate(m_pDelegate);
    // The signal is connected by name at run time, so the parent is first asked whether it has the
    // slot; a parent without it is simply left unconnected. The signature must stay in the
    // normalized form, with no blanks, for indexOfSlot to find it.
    if (parent && parent->metaObject()->indexOfSlot("slotCheckClicked(QModelIndex,bool)") >= 0)
        connect(m_pDelegate, SIGNAL(signalCheckClicked(QModelIndex, bool)), parent,
                SLOT(slotCheckClicked(QModelIndex, bool)));
    TakeBackground();

    m_pModel = new QGroupTreeListModel(this, captions.size(), m_pContainer);
    // Has to precede the first insert, because the model gives an item its check state when the
    // item is made.
    m_pModel->setCheckBox(m_bCheckBox);
    // With the filter on, the view's indexes belong to the proxy, so they must go through ItemOf
    // before they can be used on m_pModel.
    if (m_bFilter) {
        m_pProxy = new QGroupTreeItemProxyModel(this);
        m_pProxy->setSourceModel(m_pModel);
        setModel(m_pProxy);
    } else {
        setModel(m_pModel);
    }
    // Both images are needed for the check box style. The model is already set at this point, so
    // the tree still works when the function ends here, but without that style and the slider
    // repaints.
    if (!m_pSkin->get_button_image(kCheckBoxOff) || !m_pSkin->get_button_image(kCheckBoxOn))
        return;
    setStyle(SetupSkin::CheckBoxStyle(m_pSkin, "QGroupTreeView::init", this));
    ConnectSliderRepaints();
}

void QGroupTreeView::insertItem(TySpDeviceGroupInfo parent, TySpDeviceGroupInfo group)
{
    if (!m_pModel || !group)
        return;
    m_pModel->insertItem(parent, group);
    columnWidthResize();
}

// A group with an empty id is refused, since the model's GUID search could not find it again for
// an update or a removal.
void QGroupTreeView::insertItem(_DEVICE_GROUP_INFO_EX parent, _DEVICE_GROUP_INFO_EX group)
{
    if (!m_pModel || group.strGroupId.isEmpty())
        return;
    m_pModel->insertItem(parent, group);
    columnWidthResize();
}

void QGroupTreeView::updateItem(TySpDeviceGroupInfo oldGroup, TySpDeviceGroupInfo newGroup)
{
    if (m_pModel)
        m_pModel->UpdateItem(oldGroup, newGroup);
}

void QGroupTreeView::updateItem(TySpDeviceGroupInfo group)
{
    if (m_pModel)
        m_pModel->UpdateItem(group);
}

void QGroupTreeView::updateItem(TySpDeviceGroupInfo group, bool checked)
{
    if (m_pModel)
        m_pModel->UpdateItem(group, checked);
}

void QGroupTreeView::updateItem(_DEVICE_GROUP_INFO_EX oldGroup, _DEVICE_GROUP_INFO_EX newGroup)
{
    if (m_pModel)
        m_pModel->UpdateItem(oldGroup, newGroup);
}

// Empties the subtree from the bottom up. Rows go from last to first because removing a row shifts
// those after it: with three children the order is 2, 1, 0, and the rows still to be visited keep
// their numbers. removeRow deletes the items, so pointers into the subtree are dead afterwards.
void QGroupTreeView::RemoveBelow(QStandardItem* item)
{
    for (int row = item->rowCount() - 1; row >= 0; --row) {
        if (QStandardItem* child = item->child(row, 0))
            RemoveBelow(child);
        item->removeRow(row);
    }
}

bool QGroupTreeView::removeChildItem(QStandardItem* item)
{
    if (!m_pModel || !item)
        return false;
    RemoveBelow(item);
    // parent() is null for a top-level item, whose rows belong to the invisible root.
    QStandardItem* parent = item->parent() ? item->parent() : m_pModel->invisibleRootItem();
    parent->removeRow(item->row());
    return true;
}

// A null or unknown group finds no item, and removeChildItem then answers false.
bool QGroupTreeView::removeItem(TySpDeviceGroupInfo group)
{
    return m_pModel && removeChildItem(m_pModel->findItem(group));
}

QString QGroupTreeView::removeItem()
{
    QStandardItem* item = ItemOf(currentIndex());
    if (!item)
        return QString();
    // Parent and row are taken before the removal, because the item is deleted by it. The next
    // sibling then moves up: removing row 1 of three leaves the old row 2 at row 1, and its GUID
    // is returned. After removing the last row there is no child at that place and the answer is
    // empty.
    QStandardItem* parent = item->parent() ? item->parent() : m_pModel->invisibleRootItem();
    const int row = item->row();
    removeChildItem(item);
    const TySpDeviceGroupInfo next = QGroupTreeListModel::RecordOf(parent->child(row, 0));
    return next ? next->device_group_guid : QString();
}

QStandardItem* QGroupTreeView::ItemOf(const QModelIndex& index) const
{
    if (!m_pModel || !index.isValid())
        return nullptr;
    // A valid index has a non-null model, so the comparison can't succeed by accident when there
    // is no proxy.
    const QModelIndex source = index.model() == m_pProxy ? m_pProxy->mapToSource(index) : index;
    return m_pModel->itemFromIndex(source.sibling(source.row(), 0));
}

bool QGroupTreeView::isCheckitem(TySpDeviceGroupInfo group) const
{
    return m_pModel && m_pModel->isCheckItem(group);
}

bool QGroupTreeView::isExistItem(TySpDeviceGroupInfo group) const
{
    return m_pModel && m_pModel->isExistItem(group);
}

TySpDeviceGroupInfo QGroupTreeView::findItem(QString guid) const
{
    return m_pModel ? m_pModel->findItem(guid) : TySpDeviceGroupInfo();
}

TySpDeviceGroupInfo QGroupTreeView::findChildItem(QString guid, QStandardItem* below) const
{
    return m_pModel ? m_pModel->findChildItem(guid, below) : TySpDeviceGroupInfo();
}

TySpDeviceGroupInfo QGroupTreeView::getSelectIndexInfo(QModelIndex index) const
{
    return RecordAt(index);
}

TySpDeviceGroupInfo QGroupTreeView::getSelectIndexInfo() const
{
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows(0) : QModelIndexList();
    return rows.isEmpty() ? TySpDeviceGroupInfo() : RecordAt(rows.first());
}

// Counts top-level rows of the model the view shows, so with a filter active row 0 is the first
// row that passed it.
TySpDeviceGroupInfo QGroupTreeView::getSelectIndexInfo(int row) const
{
    return model() ? RecordAt(model()->index(row, 0)) : TySpDeviceGroupInfo();
}

// A selected top-level group has an invalid parent index, which gives null, the same answer as for
// no selection.
TySpDeviceGroupInfo QGroupTreeView::getSelectParentIndexInfo(TySpDeviceGroupInfo&) const
{
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows(0) : QModelIndexList();
    return rows.isEmpty() ? TySpDeviceGroupInfo() : RecordAt(rows.first().parent());
}

// The list starts with the group itself, followed by its descendants in tree order; it is empty if
// the group isn't in the tree.
QList<TySpDeviceGroupInfo> QGroupTreeView::getGroupList(TySpDeviceGroupInfo group) const
{
    QList<TySpDeviceGroupInfo> list;
    if (QStandardItem* item = m_pModel ? m_pModel->findItem(group) : nullptr)
        getGroupChildList(list, item);
    return list;
}

// Results gather in the list argument; the returned list has the same content, and the recursion
// ignores it. A null item adds nothing.
QList<TySpDeviceGroupInfo> QGroupTreeView::getGroupChildList(QList<TySpDeviceGroupInfo>& list,
                                                             QStandardItem* item) const
{
    if (const TySpDeviceGroupInfo group = QGroupTreeListModel::RecordOf(item))
        list << group;
    for (int row = 0; item && row < item->rowCount(); ++row)
        getGroupChildList(list, item->child(row, 0));
    return list;
}

// Writes to the shared records despite being const. The item's own group must already have its
// final index, since the children copy it as their parent index. The counter is passed by
// reference so that numbering runs on across siblings and levels.
QList<TySpDeviceGroupInfo> QGroupTreeView::getGroupChildList(QList<TySpDeviceGroupInfo>& list, QStandardItem* item,
                                                             int& counter) const
{
    const TySpDeviceGroupInfo group = QGroupTreeListModel::RecordOf(item);
    // Also covers a null item, which would otherwise be dereferenced in the loop below.
    if (!group)
        return list;
    if (!list.contains(group))
        list << group;
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem* childItem = item->child(row, 0);
        const TySpDeviceGroupInfo child = QGroupTreeListModel::RecordOf(childItem);
        if (!child)
            continue;
        // The child gets its number before the recursion, so its own children see the new value.
        // With A holding B and D, and B holding C, and A already 1, the walk gives B 2, C 3 and D
        // 4; the parent indexes are 1, 2 and 1.
        child->parent_device_group_index = group->device_group_index;
        child->device_group_index = counter++;
        if (!group->child_groups.contains(child))
            group->child_groups << child;
        getGroupChildList(list, childItem, counter);
    }
    return list;
}

// Top-level groups get parent index 0, which no group has as its own number because counting
// starts at 1. With rows A and B, B holding C, skipFirst gives B 1 and C 2, and A keeps its old
// numbers.
QList<TySpDeviceGroupInfo> QGroupTreeView::getGroupAllList(bool skipFirst) const
{
    QList<TySpDeviceGroupInfo> list;
    if (!m_pModel)
        return list;
    int counter = 1;
    QStandardItem* root = m_pModel->invisibleRootItem();
    for (int row = skipFirst ? 1 : 0; row < root->rowCount(); ++row) {
        QStandardItem* item = root->child(row, 0);
        const TySpDeviceGroupInfo group = QGroupTreeListModel::RecordOf(item);
        if (!group)
            continue;
        group->parent_device_group_index = 0;
        group->device_group_index = counter++;
        getGroupChildList(list, item, counter);
    }
    return list;
}

// Reads the source model directly, so top-level groups hidden by the filter are listed too.
QList<TySpDeviceGroupInfo> QGroupTreeView::getRootGroupList() const
{
    QList<TySpDeviceGroupInfo> list;
    for (int row = 0; m_pModel && row < m_pModel->rowCount(); ++row) {
        if (const TySpDeviceGroupInfo group = QGroupTreeListModel::RecordOf(m_pModel->item(row, 0)))
            list << group;
    }
    return list;
}

int QGroupTreeView::getRowCount() const
{
    return m_pModel ? m_pModel->rowCount() : 0;
}

// Counts the ancestors: a top-level row has depth 0, its child 1. An invalid index also gives 0.
int QGroupTreeView::GetModelDepth(QAbstractItemModel*, const QModelIndex& index)
{
    int depth = 0;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        ++depth;
    return depth;
}

void QGroupTreeView::setCurrentItem(TySpDeviceGroupInfo group)
{
    QModelIndex index;
    if (m_pModel && m_pModel->findIitemModel(group, index) && index != currentIndex())
        setCurrentIndex(index);
}

void QGroupTreeView::setExpanded(TySpDeviceGroupInfo group, bool expanded)
{
    QModelIndex index;
    if (m_pModel && m_pModel->findIitemModel(group, index))
        QTreeView::setExpanded(index, expanded);
}

// Nothing is emitted when the current index is invalid or its item holds no shared record, so
// listeners aren't told that the current row was cleared.
void QGroupTreeView::currentChanged(const QModelIndex& current, const QModelIndex&)
{
    if (const TySpDeviceGroupInfo group = RecordAt(current))
        emit signalCurrentChanged(group->device_group_guid);
}

// Has no effect on a view built without the filter, as there is no proxy to narrow.
void QGroupTreeView::slotKeyboardSearch(const QString& search)
{
    if (m_pProxy)
        UI::SetLiteralFilter(m_pProxy, search);
}

bool QGroupTreeView::HasRows() const
{
    return m_pModel && m_pModel->rowCount() > 0;
}
