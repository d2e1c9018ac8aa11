#include "QSetupDeviceTreeListModel.h"

#include "DeviceType.h"
#include "QSetupDeviceTreeImageItem.h"
#include "SetupMetaTypes.h"
#include "SetupRoles.h"
#include "SetupSkin.h"

namespace {

constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;      // 129
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter; // 132
constexpr int kColumns = 5;
const Qt::ItemFlags kRowFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable |
                                Qt::ItemIsEnabled;
const QString kDash = QStringLiteral("-");
const QString kNoModel = QStringLiteral("   -");

// What a cell shows for an empty text; the record keeps its empty field.
QString Shown(const QString& text, const QString& placeholder)
{
    return text.isEmpty() ? placeholder : text;
}

QString CodecName(int codecId)
{
    switch (codecId) {
    case 1:
        return QStringLiteral("MJPEG");
    case 2:
        return QStringLiteral("MPEG4");
    case 3:
        return QStringLiteral("H264");
    default:
        return QString();
    }
}

void SetAddress(QStandardItem* cell, const QString& address)
{
    cell->setText(Shown(address, kDash));
    if (address.isEmpty())
        cell->setData(kCentred, Qt::TextAlignmentRole);
}

void SetFirmware(QStandardItem* cell, const QString& firmware)
{
    const bool none = firmware.isEmpty() || firmware == kDash;
    cell->setText(Shown(firmware, kDash));
    cell->setData(none ? kCentred : kLeft, Qt::TextAlignmentRole);
}

bool SetCheck(QStandardItem* cell, bool checked)
{
    if (!cell)
        return false;
    cell->setData(checked ? SETUP_CHECKED : SETUP_UNCHECKED, SETUP_ROLE_CHECK);
    return true;
}

} // namespace

QSetupDeviceTreeListModel::QSetupDeviceTreeListModel(QObject* parent, int columns, unsigned char mode, QString key,
                                                     SvContainer* container)
    : QStandardItemModel(0, columns, parent)
    , m_pContainer(container)
    , m_strKey(key)
    , m_ucMode(mode)
    , m_rows(
          this, SETUP_ROLE_RECORD, [this](QStandardItem* cell, QString& guid) { return GuidOf(cell, guid); },
          [this](const std::function<void(QStandardItem*)>& visit) { WalkRows(visit); }, &DEVICE_INFO::GuidChanges)
{
    RegisterSetupMetaTypes();
    initialize();
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &QSetupDeviceTreeListModel::ForgetRows);
}

bool QSetupDeviceTreeListModel::initialize()
{
    if (!m_pContainer)
        return false;
    m_pSkin = SetupSkin::Of(m_pContainer);
    m_expandIcon = SetupSkin::ExpandIcon(m_pSkin);
    return true;
}

QStandardItem* QSetupDeviceTreeListModel::NewCell(const QString& text, int alignment) const
{
    auto* cell = new QStandardItem(text);
    cell->setData(alignment, Qt::TextAlignmentRole);
    cell->setFlags(kRowFlags);
    return cell;
}

QList<QStandardItem*> QSetupDeviceTreeListModel::RowOfMode(const QList<QStandardItem*>& cells) const
{
    if (m_ucMode == 0)
        return cells;
    qDeleteAll(cells.mid(1));
    return {cells.first()};
}

void QSetupDeviceTreeListModel::insertItem(TySpDeviceInfo device, int status)
{
    if (!device || isExistItem(device))
        return;
    const QString model = Shown(device->GetModelName(), kNoModel);
    const QVariant record = QVariant::fromValue(device);
    QList<QStandardItem*> cells{NewCell(m_ucMode == 0 ? model : device->GetDeviceName(true), kLeft),
                                NewCell(device->GetDeviceName(true), kLeft), NewCell(QString(), kLeft),
                                NewCell(Shown(device->GetMACAddress(), kDash), kCentred), NewCell(QString(), kLeft)};
    SetAddress(cells[2], device->GetAddress());
    SetFirmware(cells[4], device->GetFirmwareVersion());
    QStandardItem* first = cells[0];
    first->setData(record, SETUP_ROLE_RECORD);
    first->setIcon(m_expandIcon);
    cells[3]->setData(record, SETUP_ROLE_RECORD);
    if (m_ucMode == 0) {
        first->setData(SETUP_UNCHECKED, SETUP_ROLE_CHECK);
        const QSetupDeviceTreeImageItem image(m_pContainer, model, IsNVRDevice(device->GetDeviceType()));
        first->setData(QVariant::fromValue(image), SETUP_ROLE_IMAGE);
        first->setData(status, SETUP_ROLE_STATUS);
    }
    if (m_ucMode == 0 || m_ucMode == 2)
        first->setData(true, SETUP_ROLE_CHECKABLE);
    AppendRow(nullptr, RowOfMode(cells));
    m_rows.Add(first);
}

void QSetupDeviceTreeListModel::insertItem(TySpDeviceInfo parent, TySpDeviceInfo child)
{
    if (!child || isExistItem(child))
        return;
    QStandardItem* parentCell = parent ? findItem(parent) : nullptr;
    const bool below = parentCell != nullptr;
    const QVariant record = QVariant::fromValue(child);
    QList<QStandardItem*> cells{NewCell(child->GetDeviceName(true), kLeft), NewCell(child->GetDeviceName(true), kLeft),
                                NewCell(QStringLiteral("H264 / MPEG4 / MJPEG"), kLeft), NewCell(QString(), kCentred),
                                NewCell(QString(), kLeft)};
    for (QStandardItem* cell : cells)
        cell->setData(below, SETUP_ROLE_CHILD);
    QStandardItem* first = cells[0];
    first->setData(record, SETUP_ROLE_RECORD);
    first->setIcon(m_expandIcon);
    cells[3]->setData(record, SETUP_ROLE_RECORD);
    if (m_ucMode == 0) {
        first->setData(SETUP_CHECKED, SETUP_ROLE_CHECK);
        const QString text = QStringLiteral("- CH #%1").arg(child->GetDeviceChannel() + 1);
        first->setData(QVariant::fromValue(QSetupDeviceTreeImageItem(m_pContainer, text, 0)), SETUP_ROLE_IMAGE);
        first->setData(0, SETUP_ROLE_STATUS);
    } else if (m_ucMode == 2) {
        first->setData(true, SETUP_ROLE_CHECKABLE);
    }
    const QList<QStandardItem*> row = RowOfMode(cells);
    AppendRow(parentCell, row);
    // Only the top level and the rows right below it are looked up.
    if (!parentCell)
        m_rows.Add(first);
    else if (!parentCell->parent())
        m_rows.Add(row.at(recordColumn()));
}

void QSetupDeviceTreeListModel::insertItem(TySpDeviceInfo device, _DEVICE_STREAM_INFO stream)
{
    QStandardItem* deviceCell = device ? findItem(device) : nullptr;
    if (!deviceCell)
        return;
    const int number = stream.ucStreamID + 1;
    QString format;
    if (!stream.strResolution.isEmpty() || stream.ucFrameRate != 0)
        format = QStringLiteral("%1 @ %2 fps").arg(stream.strResolution).arg(stream.ucFrameRate);
    QList<QStandardItem*> cells{NewCell(QString(), kLeft), NewCell(QStringLiteral("Stream%1").arg(number), kLeft),
                                NewCell(CodecName(stream.nCodecID), kLeft), NewCell(format, kCentred),
                                NewCell(QString(), kCentred)};
    for (QStandardItem* cell : cells)
        cell->setData(true, SETUP_ROLE_CHILD);
    QStandardItem* first = cells[0];
    first->setData(SETUP_CHECKED, SETUP_ROLE_CHECK);
    const QString text = QStringLiteral("Ch #%1 - Strm #%2").arg(stream.ucChannelID).arg(number);
    first->setData(QVariant::fromValue(QSetupDeviceTreeImageItem(m_pContainer, text, 0)), SETUP_ROLE_IMAGE);
    first->setData(0, SETUP_ROLE_STATUS);
    first->setIcon(m_expandIcon);
    cells[3]->setData(QVariant::fromValue(stream), SETUP_ROLE_RECORD);
    AppendRow(deviceCell, cells);
}

void QSetupDeviceTreeListModel::AppendRow(QStandardItem* parent, const QList<QStandardItem*>& row)
{
    m_rows.Keeping([&] {
        if (parent)
            parent->appendRow(row);
        else
            appendRow(row);
    });
}

TySpDeviceInfo QSetupDeviceTreeListModel::RecordOf(const QStandardItem* cell)
{
    if (!cell)
        return {};
    const QVariant value = cell->data(SETUP_ROLE_RECORD);
    return value.userType() == qMetaTypeId<TySpDeviceInfo>() ? value.value<TySpDeviceInfo>() : TySpDeviceInfo();
}

QStandardItem* QSetupDeviceTreeListModel::RecordCell(QStandardItem* parent, int row) const
{
    return parent->child(row, recordColumn());
}

QStandardItem* QSetupDeviceTreeListModel::ParentOf(QStandardItem* cell)
{
    return cell->parent() ? cell->parent() : cell->model()->invisibleRootItem();
}

QStandardItem* QSetupDeviceTreeListModel::Find(const TySpDeviceInfo& device, Found which)
{
    if (!device)
        return nullptr;
    QStandardItem* cell = m_rows.Find(device->GetGuid());
    if (!cell || cell->parent() || which == Found::FirstCell)
        return cell;
    return RecordCell(invisibleRootItem(), cell->row());
}

QStandardItem* QSetupDeviceTreeListModel::IndexedRecordCell(QStandardItem* cell) const
{
    return cell->parent() ? cell : RecordCell(invisibleRootItem(), cell->row());
}

bool QSetupDeviceTreeListModel::GuidOf(QStandardItem* cell, QString& guid) const
{
    const TySpDeviceInfo record = RecordOf(IndexedRecordCell(cell));
    if (record)
        guid = record->GetGuid();
    return bool(record);
}

void QSetupDeviceTreeListModel::WalkRows(const std::function<void(QStandardItem*)>& visit) const
{
    QStandardItem* root = invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        QStandardItem* first = root->child(row, 0);
        if (!first || !RecordOf(RecordCell(root, row)))
            continue;
        visit(first);
        for (int child = 0; child < first->rowCount(); ++child) {
            if (QStandardItem* childCell = RecordCell(first, child))
                visit(childCell);
        }
    }
}

void QSetupDeviceTreeListModel::ForgetRows(const QModelIndex& parent, int first, int last)
{
    QStandardItem* parentCell = itemFromIndex(parent);
    for (int row = first; row <= last; ++row) {
        if (!parent.isValid()) {
            QStandardItem* firstCell = item(row, 0);
            if (!firstCell)
                continue;
            m_rows.Forget(firstCell);
            for (int child = 0; child < firstCell->rowCount(); ++child) {
                if (QStandardItem* childCell = RecordCell(firstCell, child))
                    m_rows.Forget(childCell);
            }
        } else if (parentCell && !parentCell->parent() && parent.column() == 0) {
            if (QStandardItem* childCell = RecordCell(parentCell, row))
                m_rows.Forget(childCell);
        }
    }
}

QStandardItem* QSetupDeviceTreeListModel::findItem(TySpDeviceInfo device)
{
    return Find(device, Found::FirstCell);
}

QStandardItem* QSetupDeviceTreeListModel::findItemEx(TySpDeviceInfo device)
{
    return Find(device, Found::RecordCell);
}

bool QSetupDeviceTreeListModel::isExistItem(TySpDeviceInfo device)
{
    return findItem(device) != nullptr;
}

bool QSetupDeviceTreeListModel::isExistItem(TySpDeviceInfo device, _DEVICE_STREAM_INFO stream)
{
    QStandardItem* cell = findItem(device);
    for (int row = 0; cell && row < cell->rowCount(); ++row) {
        const QStandardItem* streamCell = cell->child(row, 3);
        const QVariant value = streamCell ? streamCell->data(SETUP_ROLE_RECORD) : QVariant();
        if (value.userType() != qMetaTypeId<_DEVICE_STREAM_INFO>())
            continue;
        const _DEVICE_STREAM_INFO listed = value.value<_DEVICE_STREAM_INFO>();
        if (listed.ucChannelID == stream.ucChannelID && listed.ucStreamID == stream.ucStreamID)
            return true;
    }
    return false;
}

int QSetupDeviceTreeListModel::getExistItemCount(TySpDeviceInfo device)
{
    // A GUID is listed once: a second insert of it adds nothing.
    const QStandardItem* cell = findItem(device);
    return cell && !cell->parent() ? 1 : 0;
}

QList<QModelIndex> QSetupDeviceTreeListModel::selectedRowsToUser(bool withChildren)
{
    QList<QModelIndex> rows;
    QStandardItem* root = invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        QStandardItem* first = root->child(row, 0);
        if (first->data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED)
            rows << first->index();
        for (int child = 0; withChildren && child < first->rowCount(); ++child) {
            QStandardItem* childFirst = first->child(child, 0);
            if (childFirst && childFirst->data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED)
                rows << childFirst->index();
        }
    }
    return rows;
}

bool QSetupDeviceTreeListModel::UpdateItem(TySpDeviceInfo device)
{
    QStandardItem* cell = findItemEx(device);
    if (!cell)
        return false;
    // The record keeps its row's GUID, so the index stays as it is.
    m_rows.Keeping([&] { cell->setData(QVariant::fromValue(device), SETUP_ROLE_RECORD); });
    if (columnCount() < kColumns)
        return true;
    // A channel's row lies below its recorder's cell, so its own parent is the recorder's.
    QStandardItem* parent = ParentOf(cell);
    const int row = cell->row();
    QStandardItem* name = parent->child(row, 1);
    if (name)
        name->setText(device->GetDeviceName(true));
    if (IsNVRCamera(device->GetDeviceType()))
        return true;
    if (QStandardItem* address = parent->child(row, 2))
        SetAddress(address, device->GetAddress());
    if (QStandardItem* mac = parent->child(row, 3))
        mac->setText(Shown(device->GetMACAddress(), kDash));
    if (QStandardItem* firmware = parent->child(row, 4))
        SetFirmware(firmware, device->GetFirmwareVersion());
    return true;
}

bool QSetupDeviceTreeListModel::UpdateItem(TySpDeviceInfo device, unsigned char status)
{
    QStandardItem* cell = findItem(device);
    if (!cell)
        return false;
    cell->setData(int(status), SETUP_ROLE_STATUS);
    return true;
}

bool QSetupDeviceTreeListModel::UpdateCheckItem(TySpDeviceInfo device, bool checked)
{
    return SetCheck(findItem(device), checked);
}

bool QSetupDeviceTreeListModel::UpdateCheckAllItem(QModelIndex index, bool checked)
{
    return SetCheck(itemFromIndex(index), checked);
}

void QSetupDeviceTreeListModel::removeItem(TySpDeviceInfo device)
{
    if (QStandardItem* cell = findItem(device))
        ParentOf(cell)->removeRow(cell->row());
}

void QSetupDeviceTreeListModel::removeItems(const QSet<QString>& guids)
{
    QStandardItem* root = invisibleRootItem();
    QList<int> rows;
    for (int row = 0; row < root->rowCount(); ++row) {
        const TySpDeviceInfo device = RecordOf(RecordCell(root, row));
        if (!device)
            continue;
        if (guids.contains(device->GetGuid())
            || (IsNVRCamera(device->GetDeviceType()) && guids.contains(device->GetParentGuid()))) {
            rows << row;
            continue;
        }
        QStandardItem* first = root->child(row, 0);
        for (int child = first->rowCount() - 1; child >= 0; --child) {
            const TySpDeviceInfo below = RecordOf(RecordCell(first, child));
            if (below && guids.contains(below->GetGuid()))
                first->removeRow(child);
        }
    }
    // From the last run to the first, so that the rows before a run keep their numbers.
    for (int end = rows.size(); end > 0;) {
        int begin = end - 1;
        while (begin > 0 && rows.at(begin - 1) == rows.at(begin) - 1)
            --begin;
        removeRows(rows.at(begin), end - begin);
        end = begin;
    }
}

void QSetupDeviceTreeListModel::clear()
{
    if (rowCount() > 0)
        removeRows(0, rowCount());
}
