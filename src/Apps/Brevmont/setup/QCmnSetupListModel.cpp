/*
 * Keeps one row per record, with the record stored as a QVariant in column 0 beside its name and
 * optional check state. The overloads for the three record kinds pass into the same private
 * templates, which, except on insertion, first find a row and then act on its index. Found devices
 * and favourites are found by walking the rows, device records through m_devices. That index has
 * to follow the rows: InsertRecord adds a cell once it is in the model, and the
 * rowsAboutToBeRemoved handler drops it while the item still exists.
 */
#include "QCmnSetupListModel.h"

#include "SetupMetaTypes.h"
#include "SetupRoles.h"
#include "SetupSkin.h"

#include <Scoutra/QDeviceInfo.h>

#include <type_traits>

namespace {

constexpr int kAlignment = Qt::AlignLeft | Qt::AlignVCenter;
// Without ItemIsEditable the names can't be edited in place.
constexpr Qt::ItemFlags kRowFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// Yields an empty record when the cell holds another kind, so a search for a favourite passes over
// device rows without matching them.
template <class Record>
Record Stored(const QVariant& value)
{
    return value.userType() == qMetaTypeId<Record>() ? value.value<Record>() : Record();
}

QString NameOf(QDeviceInfo* device) { return device->m_strDeviceName; }
QString NameOf(const TySpDeviceInfo& device) { return device->GetDeviceName(true); }
QString NameOf(const TySpFavoriteInfo& favorite) { return favorite->favorite_name; }

// Found devices that share a default name are still two devices: the MAC tells them
// apart, the address when neither has one.
bool Same(QDeviceInfo* stored, QDeviceInfo* device)
{
    if (stored && stored == device)
        return true;
    if (!stored || !device)
        return false;
    // One MAC is enough to make it decide: a stored "AA:01" against an empty MAC is a different
    // device even at equal addresses, while "AA:01" and "aa:01" match.
    if (!stored->m_strMAC.isEmpty() || !device->m_strMAC.isEmpty())
        return stored->m_strMAC.compare(device->m_strMAC, Qt::CaseInsensitive) == 0;
    return stored->m_strAddress == device->m_strAddress;
}
bool Same(const TySpDeviceInfo& stored, const TySpDeviceInfo& device)
{
    return stored && device && stored->GetGuid() == device->GetGuid();
}
bool Same(const TySpFavoriteInfo& stored, const TySpFavoriteInfo& favorite)
{
    return stored && favorite && stored->favorite_guid == favorite->favorite_guid;
}

} // namespace

QCmnSetupListModel::QCmnSetupListModel(QObject* parent, int columns, SvContainer* container)
    : QStandardItemModel(0, columns, parent)
    , m_pContainer(container)
    , m_devices(
          this, SETUP_ROLE_RECORD,
          [](QStandardItem* cell, QString& guid) {
              // A cell without a device record reports false and leaves guid untouched, so rows of
              // the other kinds have no key.
              const TySpDeviceInfo device = Stored<TySpDeviceInfo>(cell->data(SETUP_ROLE_RECORD));
              if (device)
                  guid = device->GetGuid();
              return bool(device);
          },
          [this](const std::function<void(QStandardItem*)>& visit) {
              for (int row = 0; row < rowCount(); ++row)
                  visit(item(row, 0));
          },
          &DEVICE_INFO::GuidChanges)
{
    RegisterSetupMetaTypes();
    initialize();
    // Runs before the rows go, while item() can still return their cells. last is included, so
    // removing rows 2 to 4 forgets three cells. Child rows are passed over.
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex& parent, int first, int last) {
        for (int row = first; !parent.isValid() && row <= last; ++row)
            m_devices.Forget(item(row, 0));
    });
}

bool QCmnSetupListModel::initialize()
{
    if (!m_pContainer)
        return false;
    m_pSkin = SetupSkin::Of(m_pContainer);
    return true;
}

void QCmnSetupListModel::SetFontEx(QFont* font, QColor*, QColor*)
{
    // A null font keeps the current one, and rows already in the list keep the font they were
    // inserted with.
    if (font)
        m_font = *font;
}

void QCmnSetupListModel::insertRow(int row, const QList<QStandardItem*>& items)
{
    // Done while the items are still outside the model, so it raises no dataChanged.
    for (QStandardItem* item : items) {
        item->setFlags(kRowFlags);
        item->setData(m_font, Qt::FontRole);
    }
    QStandardItemModel::insertRow(row, items);
}

template <class Record>
void QCmnSetupListModel::InsertRecord(int row, const Record& record)
{
    // A row equal to rowCount() appends: with 3 rows, 3 is accepted and 4 is silently dropped.
    if (!record || row < 0 || row > rowCount())
        return;
    auto* item = new QStandardItem(NameOf(record));
    item->setData(kAlignment, Qt::TextAlignmentRole);
    if (m_bCheckable)
        item->setData(SETUP_UNCHECKED, SETUP_ROLE_CHECK);
    item->setData(QVariant::fromValue(record), SETUP_ROLE_RECORD);
    m_devices.Keeping([&] { insertRow(row, {item}); });
    if constexpr (std::is_same_v<Record, TySpDeviceInfo>)
        m_devices.Add(item);
}

bool QCmnSetupListModel::FindDevice(const TySpDeviceInfo& device, QModelIndex& index) const
{
    if (QStandardItem* cell = device ? m_devices.Find(device->GetGuid()) : nullptr) {
        index = cell->index();
        return true;
    }
    // As the walk leaves it: at the last row.
    if (rowCount() > 0)
        index = this->index(rowCount() - 1, 0);
    return false;
}

template <class Record>
bool QCmnSetupListModel::FindRecord(const Record& record, QModelIndex& index) const
{
    if constexpr (std::is_same_v<Record, TySpDeviceInfo>)
        return FindDevice(record, index);
    // index is overwritten at each step, so after a failed search it names the last row. Only the
    // return value tells a hit, and an empty list leaves index as it came.
    for (int row = 0; row < rowCount(); ++row) {
        index = this->index(row, 0);
        if (Same(Stored<Record>(index.data(SETUP_ROLE_RECORD)), record))
            return true;
    }
    return false;
}

template <class Record>
bool QCmnSetupListModel::UpdateRecord(const Record& record)
{
    QModelIndex index;
    if (!FindRecord(record, index))
        return false;
    // The record keeps its row's key.
    m_devices.Keeping([&] {
        setData(index, NameOf(record), Qt::DisplayRole);
        emit dataChanged(index, this->index(index.row(), columnCount() - 1));
        setData(index, QVariant::fromValue(record), SETUP_ROLE_RECORD);
    });
    return true;
}

template <class Record>
bool QCmnSetupListModel::UpdateRecordCheck(const Record& record, bool checked)
{
    QModelIndex index;
    // The order matters: a failed search can leave index on the last row, whose check state would
    // otherwise change.
    return FindRecord(record, index) && UpdateItem(index, checked);
}

template <class Record>
bool QCmnSetupListModel::RemoveRecord(const Record& record)
{
    QModelIndex index;
    // Here too a miss has to stop the call, or the last row would be removed.
    return FindRecord(record, index) && removeItem(index);
}

void QCmnSetupListModel::insertItem(int row, QDeviceInfo* device) { InsertRecord(row, device); }
void QCmnSetupListModel::insertItem(int row, TySpDeviceInfo device) { InsertRecord(row, device); }
void QCmnSetupListModel::insertItem(int row, TySpFavoriteInfo favorite) { InsertRecord(row, favorite); }

bool QCmnSetupListModel::findItem(QDeviceInfo* device, QModelIndex& index) const { return FindRecord(device, index); }
bool QCmnSetupListModel::findItem(TySpDeviceInfo device, QModelIndex& index) const { return FindRecord(device, index); }
bool QCmnSetupListModel::findItem(TySpFavoriteInfo favorite, QModelIndex& index) const
{
    return FindRecord(favorite, index);
}

bool QCmnSetupListModel::isExistItem(QDeviceInfo* device) const
{
    QModelIndex index;
    return FindRecord(device, index);
}
bool QCmnSetupListModel::isExistItem(TySpDeviceInfo device) const
{
    QModelIndex index;
    return FindRecord(device, index);
}
bool QCmnSetupListModel::isExistItem(TySpFavoriteInfo favorite) const
{
    QModelIndex index;
    return FindRecord(favorite, index);
}

bool QCmnSetupListModel::UpdateItem(QDeviceInfo* device) { return UpdateRecord(device); }
bool QCmnSetupListModel::UpdateItem(TySpDeviceInfo device) { return UpdateRecord(device); }
bool QCmnSetupListModel::UpdateItem(TySpFavoriteInfo favorite) { return UpdateRecord(favorite); }
bool QCmnSetupListModel::UpdateItem(QDeviceInfo* device, bool checked) { return UpdateRecordCheck(device, checked); }
bool QCmnSetupListModel::UpdateItem(TySpDeviceInfo device, bool checked) { return UpdateRecordCheck(device, checked); }
bool QCmnSetupListModel::UpdateItem(TySpFavoriteInfo favorite, bool checked)
{
    return UpdateRecordCheck(favorite, checked);
}

bool QCmnSetupListModel::UpdateItem(const QModelIndex& index, bool checked)
{
    return setData(index, checked ? SETUP_CHECKED : SETUP_UNCHECKED, SETUP_ROLE_CHECK);
}

bool QCmnSetupListModel::UpdateAllItem(bool checked)
{
    // Stops at the first row that refuses, and the rows before it keep the new state. An empty
    // list gives true.
    for (int row = 0; row < rowCount(); ++row) {
        if (!UpdateItem(index(row, 0), checked))
            return false;
    }
    return true;
}

bool QCmnSetupListModel::removeItem(QDeviceInfo* device) { return RemoveRecord(device); }
bool QCmnSetupListModel::removeItem(TySpDeviceInfo device) { return RemoveRecord(device); }
bool QCmnSetupListModel::removeItem(TySpFavoriteInfo favorite) { return RemoveRecord(favorite); }

bool QCmnSetupListModel::removeItem(const QModelIndex& index)
{
    // Going through removeRows makes rowsAboutToBeRemoved fire, so m_devices lets go of the row.
    return removeRows(index.row(), 1, index.parent());
}

void QCmnSetupListModel::clear()
{
    // QStandardItemModel::clear() would reset the model without rowsAboutToBeRemoved, and
    // m_devices would not be told that the cells are gone.
    if (rowCount() > 0)
        removeRows(0, rowCount());
}

QList<QModelIndex> QCmnSetupListModel::selectedRowsToUser(int column) const
{
    QList<QModelIndex> rows;
    for (int row = 0; row < rowCount(); ++row) {
        // These are indexes of this list, not of a proxy over it. A cell without a check state
        // gives an invalid QVariant, which reads as false.
        const QModelIndex cell = index(row, column);
        if (cell.data(SETUP_ROLE_CHECK).toBool())
            rows.append(cell);
    }
    return rows;
}
