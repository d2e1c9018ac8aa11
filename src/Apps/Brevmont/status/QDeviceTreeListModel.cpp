/*
 * Builds and refreshes the rows of the device list from device records and the live status kept by
 * QDeviceEventManager. An insert turns both into texts with RowTexts, wraps them in cells with
 * NewRow and appends the row; an update finds the row by GUID, replaces the stored record and
 * rewrites state and texts. Rows are identified by the record in the RecordColumn cell, so
 * lookups, removals and updates depend on that cell being filled. Channel rows hang below the
 * first cell of their recorder's row, which is why the code fetches column 0 before it walks
 * children.
 */
#include "QDeviceTreeListModel.h"

#include "DeviceFailureReason.h"
#include "DeviceTreeRoles.h"
#include "DeviceType.h"
#include "QDeviceEventManager.h"
#include "QTreeStatusImageItem.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

namespace {

constexpr int kColumns = 10;
constexpr quint32 kCollapsedIcon = 36;
constexpr quint32 kExpandedIcon = 39;
const QString kNone = QStringLiteral("-");
const QString kNoModel = QStringLiteral("   -");

// The order is the one in which RowTexts appends its texts, so a column number is also the index
// of its text. insertItem also relies on Bps to Record being neighbours.
enum Column { Model = 0, Name, Address, Mac, Bps, Fps, Resolution, Codec, Record, Ver };

QString OrNone(const QString& text)
{
    return text.isEmpty() ? kNone : text;
}

QString PositiveOrNone(const QSharedPointer<_DEVSTATUS>& status, int value)
{
    // Zero counts as no value and shows the dash, as does a missing status record.
    return status && value != 0 ? QString::number(value) : kNone;
}

void AddPictures(QIcon& icon, GUI_SKIN::BUTTONIMG* images, QIcon::State state)
{
    // A missing picture set or a missing single picture is skipped, so the icon may end up with
    // fewer pictures or none.
    if (!images)
        return;
    if (images->img_normal)
        icon.addPixmap(*images->img_normal, QIcon::Normal, state);
    if (images->img_selected)
        icon.addPixmap(*images->img_selected, QIcon::Selected, state);
}

} // namespace

QDeviceTreeListModel::QDeviceTreeListModel(QObject* parent, int columns, unsigned char, QString name,
                                           SvContainer* container)
    : QStandardItemModel(0, columns, parent)
    , m_pContainer(container)
    , m_strName(std::move(name))
{
    // The static makes the registration run once, however many models are created. Qt needs the
    // registered names to carry these types as arguments of queued signals.
    static const int registered = qRegisterMetaType<TySpDeviceInfo>("TySpDeviceInfo") +
                                  qRegisterMetaType<_DEVICE_STREAM_INFO>("DEVICE_STREAM_INFO");
    Q_UNUSED(registered);
    initialize();
}

bool QDeviceTreeListModel::initialize()
{
    // Without a container or skin the branch icon stays empty; the rows still work, since NewRow
    // stores whatever icon there is.
    if (!m_pContainer)
        return false;
    m_pSkin = m_pContainer->GetSkinEntry();
    if (!m_pSkin)
        return false;
    // One icon carries both pictures: Off is the collapsed branch, On the expanded one.
    AddPictures(m_branchIcon, m_pSkin->get_button_image(kCollapsedIcon), QIcon::Off);
    AddPictures(m_branchIcon, m_pSkin->get_button_image(kExpandedIcon), QIcon::On);
    return true;
}

int QDeviceTreeListModel::StateOf(int connectionStatus, bool channelInsert)
{
    // Folds the connection statuses into a few cell states. For example 9 gives 1 and 7 gives 4; 3
    // stays 3 when a channel is inserted but gives 0 otherwise, and an unlisted value such as 8
    // gives 0.
    switch (connectionStatus) {
    case 1:
    case 6:
    case 9:
    case 10:
        return 1;
    case 4:
    case 5:
    case 7:
        return 4;
    case 2:
    case 3:
        return channelInsert ? connectionStatus : 0;
    default:
        return 0;
    }
}

QSharedPointer<_DEVSTATUS> QDeviceTreeListModel::StatusOf(const TySpDeviceInfo& device)
{
    QSharedPointer<_DEVSTATUS> status;
    // The reset makes sure that a failed lookup gives null, which the callers take as "no live
    // values".
    if (!QDeviceEventManager::GetInstance()->GetDeviceStatus(device->GetGuid(), status))
        status.reset();
    return status;
}

int QDeviceTreeListModel::RefreshedState(const TySpDeviceInfo& device, const QSharedPointer<_DEVSTATUS>& status)
{
    // Passing false means that statuses 2 and 3 become 0 on a refresh, even for a channel that
    // showed them after its insert.
    const int state = StateOf(device->GetDeviceStatus(), false);
    return state == 1 && status && status->IsRecording() ? 4 : state;
}

void QDeviceTreeListModel::SetState(QStandardItem* statusCell, int state, const QSharedPointer<_DEVSTATUS>& status)
{
    if (!statusCell)
        return;
    statusCell->setData(state, DeviceTreeRoles::StatusState);
    // Without a status record the reason is looked up for code 0. The text goes both into the role
    // and the tooltip, so the two stay the same.
    const QString reason = DeviceFailureReason::Text(status ? status->GetFailureReason() : 0);
    statusCell->setData(reason, DeviceTreeRoles::Reason);
    statusCell->setToolTip(reason);
}

QString QDeviceTreeListModel::GetResolution(QString text)
{
    // Each pair holds a size and its short name, and either one leads to the size: "1080P" and
    // "1920X1080" both give "1920X1080". The comparison is case-sensitive, and a text not in the
    // table comes back unchanged.
    static const QList<QPair<QString, QString>> kNames = {
        {QStringLiteral("2592X1944"), QStringLiteral("1944P")}, {QStringLiteral("2048X1536"), QStringLiteral("QXGA")},
        {QStringLiteral("1920X1080"), QStringLiteral("1080P")}, {QStringLiteral("1600X1200"), QStringLiteral("UXGA")},
        {QStringLiteral("1280X1024"), QStringLiteral("SXGA")},  {QStringLiteral("1280X960"), QStringLiteral("QUADVGA")},
        {QStringLiteral("1280X720"), QStringLiteral("720P")},   {QStringLiteral("1024X768"), QStringLiteral("XGA")},
        {QStringLiteral("704X576"), QStringLiteral("576P")},    {QStringLiteral("704X480"), QStringLiteral("480P")},
        {QStringLiteral("640X480"), QStringLiteral("VGA")},     {QStringLiteral("640X360"), QStringLiteral("VGAWIDE")},
        {QStringLiteral("352X288"), QStringLiteral("CIFP")},    {QStringLiteral("352X240"), QStringLiteral("CIFN")},
        {QStringLiteral("320X240"), QStringLiteral("QVGA")},
    };
    for (const auto& line : kNames) {
        if (text == line.first || text == line.second)
            return line.first;
    }
    return text;
}

QStringList QDeviceTreeListModel::RowTexts(const TySpDeviceInfo& device, const QSharedPointer<_DEVSTATUS>& status,
                                           RowKind kind)
{
    const bool channel = kind == RowKind::ChannelInsert || kind == RowKind::ChannelRefresh;
    const bool refresh = kind == RowKind::DeviceRefresh || kind == RowKind::ChannelRefresh;
    QStringList texts;
    const QString name = device->GetDeviceName(true);
    // A channel shows its own name in the first column; a device shows its model name, or the
    // indented dash when it has none.
    texts << (channel ? name : device->GetModelName().isEmpty() ? kNoModel : device->GetModelName());
    texts << name;
    // Each case must append exactly two texts, address and MAC, or the later texts would land in
    // the wrong columns. A channel refresh blanks both cells.
    switch (kind) {
    case RowKind::DeviceInsert:
        texts << device->GetAddress() << OrNone(device->GetMACAddress());
        break;
    case RowKind::DeviceRefresh:
        texts << OrNone(device->GetAddress()) << OrNone(device->GetMACAddress());
        break;
    case RowKind::ChannelInsert:
        texts << device->GetAddress() << device->GetMACAddress();
        break;
    case RowKind::ChannelRefresh:
        texts << QString() << QString();
        break;
    }
    texts << PositiveOrNone(status, status ? status->GetBPSMon() : 0);
    texts << PositiveOrNone(status, status ? status->GetFPSMon() : 0);
    texts << (status && !status->GetResolutionStr().isEmpty() ? GetResolution(status->GetResolutionStr()) : kNone);
    texts << (status && !status->GetVideoCodec().isEmpty() ? status->GetVideoCodec() : kNone);
    // Recording is answered with Yes or No only on a refresh; a fresh insert shows the dash until
    // the first update arrives.
    if (refresh)
        texts << (status && status->IsRecording() ? tr("Yes") : tr("No"));
    else
        texts << kNone;
    if (!channel)
        texts << OrNone(device->GetFirmwareVersion());
    else
        texts << (refresh ? QString() : kNone);
    return texts;
}

QList<QStandardItem*> QDeviceTreeListModel::NewRow(const QStringList& texts, const TySpDeviceInfo& device,
                                                   const QString& cellText, unsigned char kind, int state) const
{
    // The cells are allocated here without an owner; the caller must hand the row to appendRow,
    // which takes ownership.
    QList<QStandardItem*> row;
    for (int column = 0; column < columnCount(); ++column) {
        auto* cell = new QStandardItem(column < texts.size() ? texts.at(column) : QString());
        // Setting the flags as a whole leaves out the editable flag that a QStandardItem has by
        // default.
        cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
        const Qt::Alignment horizontal = column <= Name ? Qt::AlignLeft : Qt::AlignHCenter;
        cell->setData(static_cast<int>(horizontal | Qt::AlignVCenter), Qt::TextAlignmentRole);
        row << cell;
    }
    // The column count comes from the constructor's caller, so a narrower model may lack these
    // cells.
    if (row.size() > Model) {
        row[Model]->setData(QVariant::fromValue(QTreeStatusImageItem(m_pContainer, cellText, kind)),
                            DeviceTreeRoles::StatusImage);
        row[Model]->setData(state, DeviceTreeRoles::StatusState);
        row[Model]->setData(m_branchIcon, Qt::DecorationRole);
    }
    // This cell identifies the row: a row without a record is not found by findItem and is kept by
    // RetainItems.
    if (row.size() > DeviceTreeRoles::RecordColumn)
        row[DeviceTreeRoles::RecordColumn]->setData(QVariant::fromValue(device), DeviceTreeRoles::Record);
    return row;
}

TySpDeviceInfo QDeviceTreeListModel::RecordOf(const QStandardItem* recordCell)
{
    if (!recordCell)
        return {};
    return recordCell->data(DeviceTreeRoles::Record).value<TySpDeviceInfo>();
}

QStandardItem* QDeviceTreeListModel::RecordCellOfRow(QStandardItem* parent, int row) const
{
    return parent->child(row, DeviceTreeRoles::RecordColumn);
}

QStandardItem* QDeviceTreeListModel::ParentOf(const QStandardItem* cell) const
{
    // QStandardItem::parent() returns null for a top-level cell, although the invisible root holds
    // it.
    return cell->parent() ? cell->parent() : invisibleRootItem();
}

void QDeviceTreeListModel::SetRowTexts(QStandardItem* parent, int row, const QStringList& texts, int fromColumn)
{
    // Stops at the shorter of the model's columns and the texts, and leaves cells before
    // fromColumn as they are.
    for (int column = fromColumn; column < columnCount() && column < texts.size(); ++column) {
        if (QStandardItem* cell = parent->child(row, column))
            cell->setText(texts.at(column));
    }
}

void QDeviceTreeListModel::insertItem(TySpDeviceInfo device, int)
{
    // The check covers channel rows too, so a device whose GUID is already listed below a recorder
    // is not added again. The second parameter is not used; the state comes from the device
    // itself.
    if (isExistItem(device))
        return;
    const QSharedPointer<_DEVSTATUS> status = StatusOf(device);
    const QStringList texts = RowTexts(device, status, RowKind::DeviceInsert);
    const JV_DEVICE_TYPE type = device->GetDeviceType();
    const unsigned char kind = type == JV_DEVICE_TYPE_ARDOVA_NVR || type == JV_DEVICE_TYPE_NVR ? 1 : 0;
    appendRow(NewRow(texts, device, texts.value(Model), kind, StateOf(device->GetDeviceStatus(), false)));
}

void QDeviceTreeListModel::insertItem(TySpDeviceInfo parent, TySpDeviceInfo child)
{
    // A channel that is already listed is refreshed when a parent is given and otherwise left
    // alone. It is not moved to another parent.
    if (isExistItem(child)) {
        if (parent)
            UpdateItem(parent, child);
        return;
    }
    QStandardItem* place = parent ? findItem(parent) : nullptr;
    const bool underRecorder = place != nullptr;
    // A channel whose recorder is missing or not listed becomes a top-level row.
    if (!place)
        place = invisibleRootItem();
    const QSharedPointer<_DEVSTATUS> status = StatusOf(child);
    // Channel numbers start at 0 in the record and at 1 on screen: channel 0 is shown as " - CH
    // #1".
    const QString cellText = QStringLiteral(" - CH #%1").arg(child->GetDeviceChannel() + 1);
    QList<QStandardItem*> row = NewRow(RowTexts(child, status, RowKind::ChannelInsert), child, cellText, 0,
                                       StateOf(child->GetDeviceStatus(), true));
    for (int column = 0; column < row.size(); ++column) {
        // Below a recorder all cells are marked. In a top-level row only columns 4 to 8, Bps to
        // Record, are marked, while 0 to 3 and 9 are not.
        const bool live = column >= Bps && column <= Record;
        row[column]->setData(live || underRecorder, DeviceTreeRoles::Marked);
    }
    place->appendRow(row);
}

void QDeviceTreeListModel::insertItem(TySpDeviceInfo, _DEVICE_STREAM_INFO) {}

QStandardItem* QDeviceTreeListModel::findItem(TySpDeviceInfo device)
{
    // The column of the result depends on the level: a top-level match returns the first cell,
    // whose children are the channel rows, while a channel match returns its record cell. Callers
    // that need the record cell in both cases use findItemEx. A top-level row without a record is
    // skipped together with its children.
    const QString guid = device->GetGuid();
    QStandardItem* root = invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        const TySpDeviceInfo record = RecordOf(RecordCellOfRow(root, row));
        if (!record)
            continue;
        if (record->GetGuid() == guid)
            return root->child(row, Model);
        QStandardItem* first = root->child(row, Model);
        for (int childRow = 0; first && childRow < first->rowCount(); ++childRow) {
            QStandardItem* cell = RecordCellOfRow(first, childRow);
            const TySpDeviceInfo childRecord = RecordOf(cell);
            if (childRecord && childRecord->GetGuid() == guid)
                return cell;
        }
    }
    return nullptr;
}

QStandardItem* QDeviceTreeListModel::findItemEx(TySpDeviceInfo device)
{
    QStandardItem* found = findItem(device);
    if (!found || found->column() == DeviceTreeRoles::RecordColumn)
        return found;
    // A top-level match arrives as the first cell, so the record cell is fetched from the same
    // row.
    return ParentOf(found)->child(found->row(), DeviceTreeRoles::RecordColumn);
}

bool QDeviceTreeListModel::isExistItem(TySpDeviceInfo device)
{
    return findItem(device) != nullptr;
}

int QDeviceTreeListModel::getExistItemCount(TySpDeviceInfo device)
{
    // Counts top-level rows only, so a device listed just as a channel gives 0 although
    // isExistItem finds it.
    const QString guid = device->GetGuid();
    int count = 0;
    QStandardItem* root = invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        const TySpDeviceInfo record = RecordOf(RecordCellOfRow(root, row));
        if (record && record->GetGuid() == guid)
            ++count;
    }
    return count;
}

bool QDeviceTreeListModel::isExistItem(TySpDeviceInfo device, _DEVICE_STREAM_INFO stream)
{
    QStandardItem* cell = findItem(device);
    if (!cell)
        return false;
    for (int row = 0; row < cell->rowCount(); ++row) {
        QStandardItem* recordCell = cell->child(row, DeviceTreeRoles::RecordColumn);
        if (!recordCell)
            continue;
        const _DEVICE_STREAM_INFO listed = recordCell->data(DeviceTreeRoles::Record).value<_DEVICE_STREAM_INFO>();
        if (listed.ucChannelID == stream.ucChannelID && listed.ucStreamID == stream.ucStreamID)
            return true;
    }
    return false;
}

bool QDeviceTreeListModel::UpdateItem(TySpDeviceInfo device)
{
    QStandardItem* cell = findItemEx(device);
    if (!cell)
        return false;
    // The stored record is replaced first, so that later lookups and selections read the new one.
    // The rest works for top-level and channel rows alike, because ParentOf supplies the item that
    // holds the row.
    cell->setData(QVariant::fromValue(device), DeviceTreeRoles::Record);
    QStandardItem* parent = ParentOf(cell);
    const int row = cell->row();
    const QSharedPointer<_DEVSTATUS> status = StatusOf(device);
    SetState(parent->child(row, Model), RefreshedState(device, status), status);
    // Starting at Name keeps the first column's text from the insert.
    SetRowTexts(parent, row, RowTexts(device, status, RowKind::DeviceRefresh), Name);
    return true;
}

bool QDeviceTreeListModel::UpdateItem(TySpDeviceInfo parent, TySpDeviceInfo child)
{
    QStandardItem* cell = findItemEx(child);
    if (!cell)
        return false;
    // The record is replaced wherever the channel is listed; texts and state follow only when it
    // lies below the given parent. The result is true as soon as the channel is found, even if the
    // parent is not.
    cell->setData(QVariant::fromValue(child), DeviceTreeRoles::Record);
    if (!parent)
        return true;
    QStandardItem* root = invisibleRootItem();
    QStandardItem* recorder = nullptr;
    for (int row = 0; row < root->rowCount() && !recorder; ++row) {
        const TySpDeviceInfo record = RecordOf(RecordCellOfRow(root, row));
        if (record && record->GetGuid() == parent->GetGuid())
            recorder = root->child(row, Model);
    }
    if (!recorder)
        return true;
    const QSharedPointer<_DEVSTATUS> status = StatusOf(child);
    const QStringList texts = RowTexts(child, status, RowKind::ChannelRefresh);
    // The loop does not stop at a match, so repeated rows of the same channel below this recorder
    // are all refreshed.
    for (int row = 0; row < recorder->rowCount(); ++row) {
        QStandardItem* recordCell = RecordCellOfRow(recorder, row);
        const TySpDeviceInfo record = RecordOf(recordCell);
        if (!record || record->GetGuid() != child->GetGuid())
            continue;
        SetState(recorder->child(row, Model), RefreshedState(child, status), status);
        SetRowTexts(recorder, row, texts, Model);
        recordCell->setData(QVariant::fromValue(child), DeviceTreeRoles::Record);
    }
    return true;
}

bool QDeviceTreeListModel::UpdateItem(TySpDeviceInfo device, unsigned char status)
{
    QStandardItem* cell = findItem(device);
    if (!cell)
        return false;
    QStandardItem* parent = ParentOf(cell);
    const int row = cell->row();
    // The state follows the status passed in, not the one in the device. The stored record,
    // failure reason and tooltip keep their values.
    if (QStandardItem* first = parent->child(row, Model))
        first->setData(StateOf(status, false), DeviceTreeRoles::StatusState);
    SetRowTexts(parent, row, RowTexts(device, StatusOf(device), RowKind::DeviceRefresh), Name);
    return true;
}

void QDeviceTreeListModel::clear()
{
    // Hides QStandardItemModel::clear, which would also drop the columns and header items; here
    // only the rows go.
    if (rowCount() > 0)
        removeRows(0, rowCount());
}

void QDeviceTreeListModel::removeItem(const QModelIndex& index)
{
    // The index must belong to this model. One from the proxy has to be mapped first, because its
    // row number can differ after filtering or sorting.
    removeRows(index.row(), 1, index.parent());
}

void QDeviceTreeListModel::removeItem(TySpDeviceInfo device)
{
    QStandardItem* cell = findItem(device);
    if (!cell)
        return;
    // Removing a recorder's row takes its channel rows with it.
    ParentOf(cell)->removeRow(cell->row());
}

void QDeviceTreeListModel::RetainItems(const QSet<QString>& keptGuids)
{
    const auto dropUnkept = [&](QStandardItem* parent) {
        // Runs from the last row up, since a removal shifts the rows below it and a forward loop
        // would skip one.
        for (int row = parent->rowCount() - 1; row >= 0; --row) {
            const TySpDeviceInfo record = RecordOf(RecordCellOfRow(parent, row));
            if (record && !keptGuids.contains(record->GetGuid()))
                parent->removeRow(row);
        }
    };
    QStandardItem* root = invisibleRootItem();
    // Top-level rows go first, so channels of a dropped recorder need no check of their own. In
    // the remaining rows a channel stays only if its own GUID is in the set; the recorder's GUID
    // does not cover it.
    dropUnkept(root);
    for (int row = 0; row < root->rowCount(); ++row) {
        if (QStandardItem* first = root->child(row, Model))
            dropUnkept(first);
    }
}
