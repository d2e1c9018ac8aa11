/*
 * Keeps users as rows of two cells and finds them again by scanning from row 0. Both cells carry
 * the same shared record under SETUP_ROLE_RECORD, and the lookups read it from column 0. The cell
 * texts are copies, so a change inside a record shows up only after updateItem rewrites the row.
 */
#include "QUserListModel.h"

#include "SetupMetaTypes.h"
#include "SetupRoles.h"
#include "SetupSkin.h"

namespace {

// Without the editable and drop flags, cells can not be edited in place and accept no drops.
constexpr Qt::ItemFlags kRowFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;

QStandardItem* Cell(const QString& text, const TySpUserInfo& user)
{
    auto* item = new QStandardItem(text);
    item->setData(QVariant::fromValue(user), SETUP_ROLE_RECORD);
    item->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
    return item;
}

} // namespace

QUserListModel::QUserListModel(QObject* parent, int columns, SvContainer* container)
    : QStandardItemModel(0, columns, parent)
    , m_pContainer(container)
{
    RegisterSetupMetaTypes();
    initialize();
}

bool QUserListModel::initialize()
{
    m_pSkin = SetupSkin::Of(m_pContainer);
    return m_pContainer != nullptr;
}

TySpUserInfo QUserListModel::RecordOf(const QModelIndex& index)
{
    const QVariant value = index.data(SETUP_ROLE_RECORD);
    // The type is checked first, so an invalid index or a foreign value gives a null record.
    return value.userType() == qMetaTypeId<TySpUserInfo>() ? value.value<TySpUserInfo>() : TySpUserInfo();
}

void QUserListModel::clear()
{
    // QStandardItemModel::clear would drop the captions and columns too. It is not virtual, so a
    // call through a base pointer does not come here.
    removeRows(0, rowCount());
}

void QUserListModel::removeItem(const QModelIndex& index)
{
    removeRow(index.row());
}

bool QUserListModel::isExistItem(TySpUserInfo user) const
{
    QModelIndex found;
    return findItem(user, found);
}

int QUserListModel::getExistItemCount(TySpUserInfo user) const
{
    int count = 0;
    for (int row = 0; user && row < rowCount(); ++row) {
        const TySpUserInfo held = RecordAt(row);
        count += held && held->id == user->id;
    }
    return count;
}

TySpUserInfo QUserListModel::findItem(QString guid) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const TySpUserInfo held = RecordAt(row);
        if (held && held->user_guid == guid)
            return held;
    }
    return {};
}

bool QUserListModel::findItem(TySpUserInfo user, QModelIndex& index) const
{
    for (int row = 0; user && row < rowCount(); ++row) {
        const TySpUserInfo held = RecordAt(row);
        if (held && held->id == user->id) {
            index = this->index(row, 0);
            return true;
        }
    }
    return false;
}

bool QUserListModel::updateItem(TySpUserInfo user)
{
    QModelIndex found;
    // The lookup goes by login ID; an ID that no row holds leaves the model unchanged.
    if (!findItem(user, found))
        return false;
    const QString texts[] = {user->id, user->user_name};
    for (int column = 0; column < 2; ++column) {
        QStandardItem* cell = item(found.row(), column);
        cell->setText(texts[column]);
        cell->setData(QVariant::fromValue(user), SETUP_ROLE_RECORD);
    }
    return true;
}

void QUserListModel::insertItem(int row, TySpUserInfo user)
{
    insertRow(row, {Cell(user->id, user), Cell(user->user_name, user)});
}

void QUserListModel::insertRow(int row, const QList<QStandardItem*>& items)
{
    for (QStandardItem* cell : items)
        cell->setFlags(kRowFlags);
    QStandardItemModel::insertRow(row, items);
}
