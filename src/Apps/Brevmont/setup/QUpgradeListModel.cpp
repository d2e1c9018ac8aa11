#include "QUpgradeListModel.h"

#include "QProgressCellItem.h"
#include "QUpgradeProgressItem.h"

namespace {

constexpr int kRecordRole = Qt::UserRole + 1;
constexpr int kAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::ItemFlags kFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
enum Column { NameColumn = 0, AddressColumn = 1, ProgressColumn = 2 };

QUpgradeProgressItem* ProgressOf(QStandardItem* cell)
{
    return cell ? static_cast<QUpgradeProgressItem*>(static_cast<QProgressCellItem*>(cell)->Progress()) : nullptr;
}

} // namespace

QUpgradeListModel::QUpgradeListModel(QObject* parent, int columns, SvContainer* container)
    : QStandardItemModel(0, columns, parent)
    , m_pContainer(container)
{
    RegisterUpgradeMetaTypes();
}

bool QUpgradeListModel::findUpdateItem(_UPGRADE_INFO_T& record, QModelIndex& index)
{
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex address = this->index(row, AddressColumn);
        if (address.data(kRecordRole).value<_UPGRADE_INFO_T>().device_guid == record.device_guid) {
            index = address;
            return true;
        }
    }
    return false;
}

bool QUpgradeListModel::isExistUpdateItem(_UPGRADE_INFO_T record)
{
    QModelIndex index;
    return findUpdateItem(record, index);
}

bool QUpgradeListModel::UpdateUpgradeItem(_UPGRADE_INFO_T record)
{
    QModelIndex index;
    if (!findUpdateItem(record, index))
        return false;
    const int row = index.row();
    item(row, NameColumn)->setData(record.device_name, Qt::DisplayRole);
    item(row, AddressColumn)->setData(record.address, Qt::DisplayRole);
    QStandardItem* progress = item(row, ProgressColumn);
    ProgressOf(progress)->setPercent(record.progress, record.is_completed);
    emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
    return true;
}

void QUpgradeListModel::insertUpgradeItem(int row, _UPGRADE_INFO_T record)
{
    QStandardItem* address = TextItem(record.address);
    address->setData(QVariant::fromValue(record), kRecordRole);
    auto progress = std::make_unique<QUpgradeProgressItem>(m_pContainer);
    progress->setPercent(record.progress, record.is_completed);
    auto* cell = new QProgressCellItem(std::move(progress), kAlignment);
    cell->setFlags(kFlags);
    cell->setData(m_font, Qt::FontRole);
    insertRow(row, {TextItem(record.device_name), address, cell});
}

void QUpgradeListModel::insertRow(int row, const QList<QStandardItem*>& items)
{
    QStandardItemModel::insertRow(row, items);
}

QStandardItem* QUpgradeListModel::TextItem(const QString& text) const
{
    auto* item = new QStandardItem(text);
    item->setData(kAlignment, Qt::TextAlignmentRole);
    item->setFlags(kFlags);
    item->setData(m_font, Qt::FontRole);
    return item;
}
