/*
 * Holds the rows of the different result tables in one standard item model. Each InsertItem
 * overload turns one kind of record into cells and stores the record, or for log rows its sequence
 * number, under ROLE_ROW_RECORD in column 0. FindItem, IsExistItem, RemoveItem and the record
 * forms of UpdateItem all go through FindRecord, which reads that role back and compares it using
 * the SameRow rule for the type. A cell that loses its stored record therefore can no longer be
 * found by it.
 */
#include "QCommonTblListModel.h"

#include "DeviceInfo.h"
#include "QGlobalConfig.h"
#include "QProgressCellItem.h"
#include "ResultMetaTypes.h"
#include "ResultTblRoles.h"

#include <QLocale>

#include <algorithm>

namespace {

constexpr int kAlignLeft = Qt::AlignLeft | Qt::AlignVCenter;      // 129
constexpr int kAlignCentre = Qt::AlignHCenter | Qt::AlignVCenter; // 132
constexpr quint64 kMebibyte = 1048576;
constexpr quint64 kGibibyte = 1073741824;
constexpr int kProgressColumn = 2;
constexpr int kSizeColumn = 1;
constexpr int kActionColumn = 3;

// The record stored in a row's first column, when it is one of the given kind.
template <typename Record>
bool ReadStored(const QVariant& stored, Record* record)
{
    // Requires the exact type, so a row holding another kind of record is passed over and *record
    // stays as it was.
    if (stored.userType() != qMetaTypeId<Record>())
        return false;
    *record = stored.value<Record>();
    return true;
}

// Activity-log rows keep only the sequence number; a value that is no number counts as 0.
template <>
bool ReadStored(const QVariant& stored, ActiveTblLogData* record)
{
    record->nSeq = stored.toInt();
    return true;
}

bool SameRow(const TySpDeviceInfo& stored, const TySpDeviceInfo& given)
{
    // A null pointer on either side never matches, not even another null.
    return stored && given && stored->GetGuid() == given->GetGuid();
}

bool SameRow(const ExportTaskInfo& stored, const ExportTaskInfo& given)
{
    // Only the ID counts, so a task is still found after its progress, state or name has changed.
    return stored.ullTaskID == given.ullTaskID;
}

bool SameRow(const BookmarkSearchData& stored, const BookmarkSearchData& given)
{
    return stored.nBookmarkIndex == given.nBookmarkIndex;
}

bool SameRow(const SearchHitData& stored, const SearchHitData& given)
{
    // Hits carry no ID of their own here, so channel, text and time together stand for one.
    return stored.nChannel == given.nChannel && stored.strText == given.strText && stored.dtTime == given.dtTime;
}

bool SameRow(const ActiveTblLogData& stored, const ActiveTblLogData& given)
{
    return stored.nSeq == given.nSeq;
}

// The stored names lead the given ones.
bool SameRow(const commonIndexData& stored, const commonIndexData& given)
{
    // Stored names A, B match given A, B, C but not A alone. An empty stored list is refused
    // because it would lead every given list.
    if (stored.listNames.isEmpty() || given.listNames.size() < stored.listNames.size())
        return false;
    return std::equal(stored.listNames.cbegin(), stored.listNames.cend(), given.listNames.cbegin());
}

} // namespace

QCommonTblListModel::QCommonTblListModel(QObject* parent, int columns, int tableType, GUI_SKIN::CSkinEntry* skin)
    : QStandardItemModel(0, columns, parent)
    , m_pSkin(skin)
    , m_nTableType(tableType)
{
    RegisterResultMetaTypes();
}

QCommonTblListModel::~QCommonTblListModel() = default;

QString QCommonTblListModel::dateTimeToAppFormatString(QDateTime& time) const
{
    return QLocale().toString(time, m_strDatePattern + QLatin1Char(' ') + m_strTimePattern);
}

void QCommonTblListModel::SetFontEx(QFont* font, QColor*, QColor*)
{
    if (font)
        m_font = *font;
}

QString QCommonTblListModel::SizeText(quint64 bytes)
{
    // Units are binary with one decimal: 1572864 bytes give 1.5MB and 1073741824 give 1.0GB, while
    // one byte less than that still reads 1024.0MB.
    if (bytes < kGibibyte)
        return QStringLiteral("%1MB").arg(double(bytes) / kMebibyte, 0, 'f', 1);
    return QStringLiteral("%1GB").arg(double(bytes) / kGibibyte, 0, 'f', 1);
}

void QCommonTblListModel::ShowProgress(QProgressCellItem& cell, const ExportTaskInfo& task)
{
    // Status and reason go in first because the tooltip set afterwards is read back from the same
    // progress object. Any state but failed clears the tooltip.
    cell.Progress()->setStatus(task.nProgress, task.nState);
    cell.Progress()->setReason(task.strReason);
    // The whole reason where the cell has no room for it.
    cell.setToolTip(task.nState == ExportTaskInfo::StateFailed ? cell.Progress()->resultText() : QString());
}

QString QCommonTblListModel::ActionText(int state)
{
    switch (state) {
    case ExportTaskInfo::StateWaiting:
    case ExportTaskInfo::StateRunning:
        return tr("Cancel");
    case ExportTaskInfo::StateCompleted:
        return tr("Open");
    case ExportTaskInfo::StateFailed:
        return tr("Retry");
    // An unknown state has no action; the empty text also makes
    // QCommonTblDelegate::ReleasedOnActionText report no hit.
    default:
        return QString();
    }
}

void QCommonTblListModel::Clear()
{
    // Removes rows only; QStandardItemModel::clear() would drop the columns and header labels too.
    if (rowCount() > 0)
        removeRows(0, rowCount());
}

QList<QModelIndex> QCommonTblListModel::Items() const
{
    QList<QModelIndex> items;
    // Listed from the last row up, so a caller that removes rows in this order does not shift
    // those still to come.
    for (int row = rowCount() - 1; row >= 0; --row)
        items.append(index(row, 0));
    return items;
}

QList<QModelIndex> QCommonTblListModel::FindCompleteItem() const
{
    QList<QModelIndex> complete;
    for (int row = rowCount() - 1; row >= 0; --row) {
        const QModelIndex first = index(row, 0);
        ExportTaskInfo task;
        // Goes by progress alone, whatever the task's state.
        if (ReadStored(first.data(ROLE_ROW_RECORD), &task) && task.nProgress >= 100)
            complete.append(first);
    }
    return complete;
}

QList<QModelIndex> QCommonTblListModel::selectedRowsToUser(int column) const
{
    QList<QModelIndex> selected;
    for (int row = 0; row < rowCount(); ++row) {
        // Goes by the check state in column 0, not by the view's selection, and a row without that
        // role counts as unchecked. The column argument only picks which cell of the row is
        // returned.
        if (index(row, 0).data(ROLE_CHECK_STATE).toBool())
            selected.append(index(row, column));
    }
    return selected;
}

bool QCommonTblListModel::RemoveItem(const QModelIndex& index)
{
    // An index of another model, such as a proxy, is refused because its row number may mean a
    // different row here.
    if (!index.isValid() || index.model() != this)
        return false;
    return removeRow(index.row(), index.parent());
}

void QCommonTblListModel::InsertRow(int row, const QList<QStandardItem*>& items)
{
    // The font from SetFontEx is applied to cells passed in here; the InsertItem overloads go
    // straight to InsertCells and do not set it.
    for (QStandardItem* item : items) {
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
        item->setData(m_font, Qt::FontRole);
    }
    InsertCells(row, items);
}

void QCommonTblListModel::InsertCells(int row, const QList<QStandardItem*>& cells)
{
    // Ownership of the cells ends here either way: insertRow hands them to the model, and a
    // refused call deletes them. With three rows, 0 to 3 are valid and 3 appends.
    if (row < 0 || row > rowCount() || cells.isEmpty()) {
        qDeleteAll(cells);
        return;
    }
    insertRow(row, cells);
}

QStandardItem* QCommonTblListModel::NewCell(const QString& text, int alignment) const
{
    auto* cell = new QStandardItem(text);
    cell->setData(alignment, Qt::TextAlignmentRole);
    return cell;
}

// Takes the time by value because the formatter wants a non-const reference. The cell keeps
// finished text, so a later pattern change does not reformat it.
QStandardItem* QCommonTblListModel::NewTimeCell(QDateTime time, int alignment) const
{
    return NewCell(dateTimeToAppFormatString(time), alignment);
}

void QCommonTblListModel::SetCheckState(QStandardItem* item, bool checked) const
{
    // Without check boxes the role stays unset, so selectedRowsToUser leaves the row out.
    if (m_bCheckBox)
        item->setData(checked ? CHECK_STATE_ON : CHECK_STATE_OFF, ROLE_CHECK_STATE);
}

void QCommonTblListModel::InsertItem(int row, QSharedPointer<DEVICE_INFO> device)
{
    InsertItem(row, device, false);
}

void QCommonTblListModel::InsertItem(int row, QSharedPointer<DEVICE_INFO> device, bool checked)
{
    if (!device)
        return;
    QStandardItem* first = NewCell(device->GetDeviceName(true), kAlignLeft);
    SetCheckState(first, checked);
    // Read by the delegate's check-list layout, which draws the label of such rows separately.
    first->setData(device->GetChildDeviceCount() == 0, ROLE_NO_CHILD_DEVICE);
    first->setData(QVariant::fromValue(device), ROLE_ROW_RECORD);
    InsertCells(row, {first});
}

void QCommonTblListModel::InsertItem(int row, ExportTaskInfo task)
{
    QStandardItem* first = NewCell(task.strFileName, kAlignLeft);
    first->setData(QVariant::fromValue(task), ROLE_ROW_RECORD);
    auto* progress = new QProgressCellItem(m_pSkin, kAlignLeft);
    ShowProgress(*progress, task);
    // The order must agree with kSizeColumn, kProgressColumn and kActionColumn, which UpdateItem
    // uses to reach these cells.
    InsertCells(row, {first, NewCell(SizeText(task.ullSize), kAlignLeft), progress,
                      NewCell(ActionText(task.nState), kAlignCentre)});
}

void QCommonTblListModel::InsertItem(int row, BookmarkSearchData bookmark)
{
    QStandardItem* first = NewTimeCell(bookmark.dtTime, kAlignCentre);
    first->setData(QVariant::fromValue(bookmark), ROLE_ROW_RECORD);
    const TySpDeviceInfo device = QGlobalConfig::GetInstance()->GetDevice(bookmark.nDeviceIndex);
    // A device that is not found leaves the name empty; the bookmark is still listed.
    InsertCells(row, {first, NewCell(bookmark.strName, kAlignCentre),
                      NewCell(device ? device->GetDeviceName(true) : QString(), kAlignLeft)});
}

void QCommonTblListModel::InsertItem(int row, EventSearchData event)
{
    QStandardItem* first = NewTimeCell(event.dtTime, kAlignCentre);
    first->setData(QVariant::fromValue(event), ROLE_ROW_RECORD);
    first->setData(0, ROLE_PLAY_BUTTON);
    InsertCells(row, {first, NewCell(event.strText, kAlignCentre), NewCell(event.strDeviceName, kAlignLeft)});
}

void QCommonTblListModel::InsertItem(int row, PosEventSearchtData pos)
{
    QStandardItem* first = NewTimeCell(pos.dtTime, kAlignCentre);
    first->setData(QVariant::fromValue(pos), ROLE_ROW_RECORD);
    // Device comes before text here, the reverse of the event rows above.
    InsertCells(row, {first, NewCell(pos.strDeviceName, kAlignCentre), NewCell(pos.strText, kAlignLeft)});
}

void QCommonTblListModel::InsertItem(int row, ActiveTblLogData log)
{
    QStandardItem* first = NewTimeCell(log.dtTime, kAlignCentre);
    // Only the number is stored, so the other log fields cannot be read back from this role.
    first->setData(log.nSeq, ROLE_ROW_RECORD);
    InsertCells(row, {first, NewCell(log.strName, kAlignCentre), NewCell(log.strUser, kAlignCentre),
                      NewCell(log.strLog, kAlignCentre), NewCell(log.strAbout, kAlignCentre)});
}

void QCommonTblListModel::InsertItem(int row, commonIndexData item, bool checked)
{
    // A record without names has no first column to carry it.
    if (item.listNames.isEmpty())
        return;
    QList<QStandardItem*> cells;
    for (int column = 0; column < item.listNames.size(); ++column) {
        auto* cell = new QStandardItem(item.listNames[column]);
        // The alignment list may be shorter: with three names and one alignment, the last two
        // cells keep the default.
        if (column < item.listAlignments.size())
            cell->setData(item.listAlignments[column], Qt::TextAlignmentRole);
        cells.append(cell);
    }
    SetCheckState(cells.first(), checked);
    cells.first()->setData(QVariant::fromValue(item), ROLE_ROW_RECORD);
    InsertCells(row, cells);
}

// Searches from the top and stops at the first match, so of several equal records only the
// uppermost is found. On a miss the found index is left unchanged.
template <typename Record>
bool QCommonTblListModel::FindRecord(const Record& record, QModelIndex& found) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex first = index(row, 0);
        Record stored;
        if (ReadStored(first.data(ROLE_ROW_RECORD), &stored) && SameRow(stored, record)) {
            found = first;
            return true;
        }
    }
    return false;
}

template <typename Record>
bool QCommonTblListModel::RemoveRecord(const Record& record)
{
    QModelIndex found;
    // The && keeps RemoveItem from running on a miss. One call removes one row, so duplicates
    // further down remain.
    return FindRecord(record, found) && RemoveItem(found);
}

// This and the overloads below differ only in the record type, which selects the matching
// ReadStored and SameRow.
bool QCommonTblListModel::FindItem(QSharedPointer<DEVICE_INFO> device, QModelIndex& index) const
{
    return FindRecord(device, index);
}

bool QCommonTblListModel::FindItem(ExportTaskInfo task, QModelIndex& index) const
{
    return FindRecord(task, index);
}

bool QCommonTblListModel::FindItem(BookmarkSearchData bookmark, QModelIndex& index) const
{
    return FindRecord(bookmark, index);
}

bool QCommonTblListModel::FindItem(EventSearchData event, QModelIndex& index) const
{
    return FindRecord(event, index);
}

bool QCommonTblListModel::FindItem(PosEventSearchtData pos, QModelIndex& index) const
{
    return FindRecord(pos, index);
}

bool QCommonTblListModel::FindItem(ActiveTblLogData log, QModelIndex& index) const
{
    return FindRecord(log, index);
}

bool QCommonTblListModel::FindItem(commonIndexData item, QModelIndex& index) const
{
    return FindRecord(item, index);
}

bool QCommonTblListModel::IsExistItem(QSharedPointer<DEVICE_INFO> device) const
{
    QModelIndex found;
    return FindRecord(device, found);
}

bool QCommonTblListModel::IsExistItem(ExportTaskInfo task) const
{
    QModelIndex found;
    return FindRecord(task, found);
}

bool QCommonTblListModel::IsExistItem(BookmarkSearchData bookmark) const
{
    QModelIndex found;
    return FindRecord(bookmark, found);
}

bool QCommonTblListModel::IsExistItem(EventSearchData event) const
{
    QModelIndex found;
    return FindRecord(event, found);
}

bool QCommonTblListModel::IsExistItem(PosEventSearchtData pos) const
{
    QModelIndex found;
    return FindRecord(pos, found);
}

bool QCommonTblListModel::IsExistItem(ActiveTblLogData log) const
{
    QModelIndex found;
    return FindRecord(log, found);
}

bool QCommonTblListModel::IsExistItem(commonIndexData item) const
{
    QModelIndex found;
    return FindRecord(item, found);
}

bool QCommonTblListModel::RemoveItem(QSharedPointer<DEVICE_INFO> device)
{
    return RemoveRecord(device);
}

bool QCommonTblListModel::RemoveItem(ExportTaskInfo task)
{
    return RemoveRecord(task);
}

bool QCommonTblListModel::RemoveItem(BookmarkSearchData bookmark)
{
    return RemoveRecord(bookmark);
}

bool QCommonTblListModel::RemoveItem(EventSearchData event)
{
    return RemoveRecord(event);
}

bool QCommonTblListModel::RemoveItem(PosEventSearchtData pos)
{
    return RemoveRecord(pos);
}

bool QCommonTblListModel::RemoveItem(ActiveTblLogData log)
{
    return RemoveRecord(log);
}

bool QCommonTblListModel::RemoveItem(commonIndexData item)
{
    return RemoveRecord(item);
}

void QCommonTblListModel::EmitRowChanged(int row)
{
    // Spans the whole row, so views also redraw the progress cell, whose progress object is
    // changed in place.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

bool QCommonTblListModel::UpdateItem(QSharedPointer<DEVICE_INFO> device)
{
    QModelIndex found;
    if (!FindRecord(device, found))
        return false;
    // The device cannot be null here, since SameRow matches no null pointer.
    item(found.row(), 0)->setText(device->GetDeviceName(true));
    EmitRowChanged(found.row());
    // Stored after the row signal, so listeners to that signal still read the former record;
    // setData then sends a signal of its own.
    item(found.row(), 0)->setData(QVariant::fromValue(device), ROLE_ROW_RECORD);
    return true;
}

bool QCommonTblListModel::UpdateItem(QSharedPointer<DEVICE_INFO> device, bool checked)
{
    QModelIndex found;
    return FindRecord(device, found) && UpdateItem(found, checked);
}

bool QCommonTblListModel::UpdateItem(const QModelIndex& index, bool checked)
{
    if (!index.isValid())
        return false;
    // Writes the role whether or not the model was set up with check boxes, unlike SetCheckState.
    return setData(index, checked ? CHECK_STATE_ON : CHECK_STATE_OFF, ROLE_CHECK_STATE);
}

bool QCommonTblListModel::UpdateItem(ExportTaskInfo task)
{
    QModelIndex found;
    if (!FindRecord(task, found))
        return false;
    const int row = found.row();
    item(row, 0)->setText(task.strFileName);
    // The new record replaces the old one so that FindCompleteItem sees the current progress. The
    // row itself stays, and with it its position and other roles.
    item(row, 0)->setData(QVariant::fromValue(task), ROLE_ROW_RECORD);
    if (QStandardItem* size = item(row, kSizeColumn))
        size->setText(SizeText(task.ullSize));
    // The cast yields null for a missing cell or a plain item, and the progress is then skipped
    // while the rest of the row is still updated.
    if (auto* progress = dynamic_cast<QProgressCellItem*>(item(row, kProgressColumn)))
        ShowProgress(*progress, task);
    if (QStandardItem* action = item(row, kActionColumn))
        action->setText(ActionText(task.nState));
    EmitRowChanged(row);
    return true;
}
