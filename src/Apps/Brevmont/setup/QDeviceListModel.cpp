#include "QDeviceListModel.h"

#include "QDeviceTblImageItem.h"
#include "SetupMetaTypes.h"
#include "SetupRoles.h"
#include "SetupSkin.h"

#include <Basis/Common/CSkinEntry.h>
#include <Scoutra/QDeviceInfo.h>

namespace {

enum Column { kCheck = 0, kModel = 1, kName = 2, kAddress = 3, kMac = 4, kFirmware = 5, kStatus = 6, kColumns = 7 };

constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::ItemFlags kEnabledFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags kDisabledFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
constexpr quint16 kRowFont = 11;
constexpr unsigned char kImageMode = 0;
constexpr int kRecorder = 1;
const QString kDash = QStringLiteral("-");

template <size_t N>
QString Field(const char (&text)[N])
{
    return QString::fromUtf8(text, int(qstrnlen(text, N)));
}

QString Dashed(const QString& text)
{
    return text.isEmpty() ? kDash : text;
}

QString AddressText(const QString& address, const QString& second)
{
    return second.isEmpty() ? address : QStringLiteral("%1%2%3").arg(address, QStringLiteral(" , "), second);
}

QString StatusText(const _DEVICE_INFO_T& record)
{
    return record.bRegistered ? QDeviceListModel::tr("Registered") : QDeviceListModel::tr("Not Registered");
}

// The MAC decides when either side has one; without, the ONVIF identity, then the address.
bool SameDevice(const QString& mac, const QString& otherMac, const QString& identity, const QString& otherIdentity,
                const QString& address, const QString& otherAddress)
{
    if (!mac.isEmpty() || !otherMac.isEmpty())
        return mac.compare(otherMac, Qt::CaseInsensitive) == 0;
    if (!identity.isEmpty() || !otherIdentity.isEmpty())
        return identity.compare(otherIdentity, Qt::CaseInsensitive) == 0;
    return address == otherAddress;
}

QStandardItem* TextCell(const QString& text, int alignment)
{
    auto* item = new QStandardItem(text);
    if (alignment)
        item->setData(alignment, Qt::TextAlignmentRole);
    return item;
}

QStandardItem* CheckCell(bool streamRow)
{
    QStandardItem* item = TextCell(QString(), 0);
    item->setData(SETUP_UNCHECKED, SETUP_ROLE_CHECK);
    item->setData(streamRow, SETUP_ROLE_MARKED);
    return item;
}

bool StoredDiscovery(const QModelIndex& cell, _DEVICE_INFO_T* record)
{
    const QVariant value = cell.data(QDeviceListModel::RemoteMedia);
    if (value.userType() != qMetaTypeId<_DEVICE_INFO_T>())
        return false;
    *record = value.value<_DEVICE_INFO_T>();
    return true;
}

QDeviceInfo* StoredDescription(const QModelIndex& cell)
{
    const QVariant value = cell.data(QDeviceListModel::RemoteMedia);
    return value.userType() == qMetaTypeId<QDeviceInfo*>() ? value.value<QDeviceInfo*>() : nullptr;
}

} // namespace

QDeviceListModel::QDeviceListModel(QObject* parent, int columns, unsigned char mode, SvContainer* container)
    : QStandardItemModel(0, columns, parent)
    , m_pContainer(container)
    , m_ucMode(mode)
{
    RegisterSetupMetaTypes();
    initialize();
}

bool QDeviceListModel::initialize()
{
    if (!m_pContainer)
        return false;
    m_pSkin = SetupSkin::Of(m_pContainer);
    if (!m_pSkin)
        return false;
    SetFontEx(m_pSkin->get_font(kRowFont), m_pSkin->get_skin_text_color(0), m_pSkin->get_skin_text_color(1));
    return true;
}

void QDeviceListModel::SetFontEx(QFont* font, QColor* textColour, QColor* secondColour)
{
    if (font)
        m_font = *font;
    m_clrText[0] = textColour ? *textColour : QColor();
    m_clrText[1] = m_clrText[2] = secondColour ? *secondColour : QColor();
}

void QDeviceListModel::clear()
{
    if (rowCount() > 0)
        removeRows(0, rowCount());
}

void QDeviceListModel::insertRow(int row, const QList<QStandardItem*>& items, bool enabled)
{
    for (QStandardItem* item : items) {
        item->setFlags(enabled ? kEnabledFlags : kDisabledFlags);
        item->setData(m_font, Qt::FontRole);
    }
    QStandardItemModel::insertRow(row, items);
}

void QDeviceListModel::insertRow(int row, const QList<QStandardItem*>& items)
{
    insertRow(row, items, true);
}

void QDeviceListModel::insertDiscoveryInfo(int row, _DEVICE_INFO_T record)
{
    if (row < 0 || row > rowCount())
        return;
    QList<QStandardItem*> items;
    for (int column = 0; column < kColumns; ++column)
        items.append(column == kCheck ? CheckCell(false) : TextCell(QString(), kLeft));
    insertRow(row, items, !record.bRegistered);
    SetDiscoveryTexts(items.first()->row(), record);
    item(items.first()->row(), kStatus)->setText(StatusText(record));
}

void QDeviceListModel::SetDiscoveryTexts(int row, const _DEVICE_INFO_T& record)
{
    item(row, kModel)->setText(Field(record.szModel));
    item(row, kName)->setText(Field(record.szDeviceName));
    item(row, kAddress)->setText(AddressText(Field(record.szIPAddress), Field(record.szZeroConfAddress)));
    QStandardItem* mac = item(row, kMac);
    mac->setText(Dashed(Field(record.szMacAddress)));
    mac->setData(kCentre, Qt::TextAlignmentRole);
    mac->setData(QVariant::fromValue(record), RemoteMedia);
    const QString firmware = Dashed(Field(record.szFirmware));
    item(row, kFirmware)->setText(firmware);
    item(row, kFirmware)->setData(firmware == kDash ? kCentre : kLeft, Qt::TextAlignmentRole);
}

bool QDeviceListModel::findDiscoveryItem(_DEVICE_INFO_T record, QModelIndex& index) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex cell = this->index(row, kMac);
        _DEVICE_INFO_T stored;
        if (StoredDiscovery(cell, &stored)
            && SameDevice(Field(stored.szMacAddress), Field(record.szMacAddress), Field(stored.szMAC),
                          Field(record.szMAC), Field(stored.szIPAddress), Field(record.szIPAddress))) {
            index = cell;
            return true;
        }
    }
    return false;
}

bool QDeviceListModel::UpdateDiscoveryItem(_DEVICE_INFO_T record)
{
    QModelIndex index;
    if (!findDiscoveryItem(record, index))
        return false;
    SetDiscoveryTexts(index.row(), record);
    return UpdateDiscoveryStatus(record);
}

bool QDeviceListModel::UpdateDiscoveryStatus(_DEVICE_INFO_T record)
{
    QModelIndex index;
    if (!findDiscoveryItem(record, index))
        return false;
    const int row = index.row();
    for (int column = 0; column < kColumns && column < columnCount(); ++column) {
        if (QStandardItem* cell = item(row, column))
            cell->setFlags(record.bRegistered ? kDisabledFlags : kEnabledFlags);
    }
    item(row, kCheck)->setData(SETUP_UNCHECKED, SETUP_ROLE_CHECK);
    item(row, kStatus)->setText(StatusText(record));
    return true;
}

void QDeviceListModel::removeDiscoveryInfo(const QModelIndex& index)
{
    if (index.isValid())
        removeRow(index.row());
}

QStandardItem* QDeviceListModel::ModelCell(const QString& caption, bool registered, int deviceKind) const
{
    QStandardItem* cell = TextCell(caption, kLeft);
    if (m_ucMode != kImageMode)
        return cell;
    const QDeviceTblImageItem image(m_pContainer, caption, registered, static_cast<unsigned char>(deviceKind));
    cell->setData(QVariant::fromValue(image), Qt::DisplayRole);
    cell->setData(false, SETUP_ROLE_EXPANDED);
    return cell;
}

void QDeviceListModel::insertRegisterInfo(int row, QDeviceInfo* device)
{
    if (!device || row < 0 || row > rowCount())
        return;
    QList<QStandardItem*> items{CheckCell(false), ModelCell(device->m_strModel, true, device->m_nDeviceKind)};
    for (int column = kName; column <= kFirmware; ++column)
        items.append(TextCell(QString(), column == kMac ? kCentre : kLeft));
    insertRow(row, items);
    SetRegisterTexts(items.first()->row(), device);
}

void QDeviceListModel::SetRegisterTexts(int row, QDeviceInfo* device)
{
    item(row, kName)->setText(device->m_strDeviceName);
    item(row, kAddress)->setText(AddressText(device->m_strAddress, device->m_strZeroConfAddress));
    item(row, kMac)->setText(device->m_strMAC);
    item(row, kMac)->setData(QVariant::fromValue(device), RemoteMedia);
    item(row, kFirmware)->setText(Dashed(device->m_strFirmware));
}

bool QDeviceListModel::findRegisterItem(QDeviceInfo* device, QModelIndex& index) const
{
    if (!device)
        return false;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex cell = this->index(row, kMac);
        QDeviceInfo* stored = StoredDescription(cell);
        if (stored && !IsStreamRow(row)
            && SameDevice(stored->m_strMAC, device->m_strMAC, QString(), QString(), stored->m_strAddress,
                          device->m_strAddress)) {
            index = cell;
            return true;
        }
    }
    return false;
}

bool QDeviceListModel::UpdateRegisterItem(QDeviceInfo* device)
{
    QModelIndex index;
    if (!findRegisterItem(device, index))
        return false;
    item(index.row(), kModel)->setData(device->m_strModel, Qt::DisplayRole);
    SetRegisterTexts(index.row(), device);
    return true;
}

bool QDeviceListModel::IsStreamRow(int row) const
{
    return index(row, kCheck).data(SETUP_ROLE_MARKED).toBool();
}

void QDeviceListModel::insertStreamInfo(const QModelIndex& index, QDeviceInfo* device)
{
    if (!device || device->m_nDeviceKind == kRecorder || !index.isValid())
        return;
    const int parentRow = index.row();
    const int streams = device->m_mapStreamInfo.size();
    int inserted = 0;
    for (int i = 0; i < streams; ++i) {
        _STREAMINFO stream;
        if (!device->getStreamInfo(static_cast<unsigned short>(i), stream))
            continue;
        const QString caption = QStringLiteral("Ch #%1 - Strm #%2").arg(stream.ucChannel + 1).arg(stream.ucStreamIndex + 1);
        QStandardItem* model = ModelCell(caption, false, 0);
        if (m_ucMode == kImageMode)
            model->setData(true, SETUP_ROLE_MARKED);
        QList<QStandardItem*> items{CheckCell(true), model,
                                    TextCell(QStringLiteral("Stream%1").arg(stream.ucStreamIndex + 1), kLeft),
                                    TextCell(stream.strCodec, kLeft),
                                    TextCell(QStringLiteral("%1 @ %2 fps").arg(stream.strResolution).arg(stream.ucFrameRate), kCentre),
                                    TextCell(QStringLiteral("%1 Kbps").arg(stream.nBitrate), kLeft)};
        for (int column = kName; column <= kFirmware; ++column)
            items[column]->setData(true, SETUP_ROLE_MARKED);
        items[kMac]->setData(QVariant::fromValue(device), RemoteMedia);
        insertRow(parentRow + 1 + inserted, items);
        ++inserted;
    }
    updateExpand(parentRow, kModel, true);
}

void QDeviceListModel::removeStreamInfo(const QModelIndex& index, QDeviceInfo* device)
{
    if (!index.isValid())
        return;
    const int parentRow = index.row();
    const int streams = device ? device->m_mapStreamInfo.size() : 0;
    int cursor = parentRow;
    for (int i = 0; i < streams && cursor + 1 < rowCount(); ++i) {
        if (IsStreamRow(cursor + 1))
            removeRow(cursor + 1);
        else
            ++cursor;
    }
    updateExpand(parentRow, kModel, false);
}

void QDeviceListModel::removeRegisterInfo(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    QDeviceInfo* device = StoredDescription(this->index(index.row(), kMac));
    if (device && this->index(index.row(), kModel).data(SETUP_ROLE_EXPANDED).toBool())
        removeStreamInfo(index, device);
    removeRow(index.row());
}

void QDeviceListModel::updateExpand(int row, int column, bool expanded)
{
    if (QStandardItem* cell = item(row, column))
        cell->setData(expanded, SETUP_ROLE_EXPANDED);
}

void QDeviceListModel::updateDevice(int row, int column, bool checked)
{
    QStandardItem* cell = item(row, column);
    if (cell && (cell->flags() & Qt::ItemIsEnabled))
        cell->setData(checked ? SETUP_CHECKED : SETUP_UNCHECKED, SETUP_ROLE_CHECK);
}

QList<QModelIndex> QDeviceListModel::selectedRowsToUser(int column) const
{
    QList<QModelIndex> rows;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex cell = index(row, column);
        if (cell.data(RemoteMedia).toBool())
            rows.append(cell);
    }
    return rows;
}
