/*
 * Shows the event policies as rows and writes the user's changes straight into the policy objects.
 * Every cell of a row carries the policy, so a slot can start from whichever cell sent the signal.
 * A change in a selector sets the event-in or event-out type; an add-more click opens the dialog
 * that fits the column and the chosen type, and OK stores its values. The view works on a
 * filtering proxy while the model and its selector registry use source indexes, so indexes must be
 * mapped between the two. Registrations are removed before their rows.
 */
#include "QEventTblView.h"

#include "EventPolicyEdit.h"
#include "EventTblRoles.h"
#include "ItemViewSupport.h"
#include "QColorComboBox.h"
#include "QEventDeviceListDialog.h"
#include "QEventERecordDialog.h"
#include "QEventEventSpotDialog.h"
#include "QEventPTZPresetDialog.h"
#include "QEventPopupWindowSettingDialog.h"
#include "QEventSoundDialog.h"
#include "QEventTblDelegate.h"
#include "QEventTblHeaderView.h"
#include "QEventTblItem.h"
#include "QEventTblModel.h"
#include "QEventTblProxyModel.h"
#include "QEventTriggerDialog.h"
#include "QEventTriggerTargetDialog.h"
#include "QEventVALineDialog.h"
#include "QGlobalConfig.h"
#include "SvSetupContainer.h"

#include <Basis/Common/EventActionKeys.h>

#include <QCoreApplication>
#include <QDebug>
#include <QHeaderView>
#include <QSet>

#include <memory>

template <>
void EnumString<QEventTblView::eEventInIndex>::RegisterEnumerators()
{
    // The order is that of the index enumeration, since the loop takes the name at the
    // enumerator's own value. A new enumerator needs its name at the same place.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("QObject", "Alarm1"),   QT_TRANSLATE_NOOP("QObject", "Alarm2"),
        QT_TRANSLATE_NOOP("QObject", "Motion"),   QT_TRANSLATE_NOOP("QObject", "Trigger"),
        QT_TRANSLATE_NOOP("QObject", "VA Line"),  QT_TRANSLATE_NOOP("QObject", "VA Field"),
        QT_TRANSLATE_NOOP("QObject", "VA Absent"), QT_TRANSLATE_NOOP("QObject", "Audio Detection")};
    for (int i = 0; i < QEventTblView::EVENTIN_COUNT; ++i)
        RegisterEnumerator(QEventTblView::eEventInIndex(i), QCoreApplication::translate("QObject", names[i]));
}

template <>
void EnumString<QEventTblView::eEventOutIndex>::RegisterEnumerators()
{
    // Matched by position as well. The delegate fills the event-out selector in this order, so it
    // is also the order on screen.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("QObject", "PTZ"),     QT_TRANSLATE_NOOP("QObject", "Popup"),
        QT_TRANSLATE_NOOP("QObject", "Event Spot"), QT_TRANSLATE_NOOP("QObject", "Trigger"),
        QT_TRANSLATE_NOOP("QObject", "Sound"),   QT_TRANSLATE_NOOP("QObject", "Emergency Record")};
    for (int i = 0; i < QEventTblView::EVENTOUT_COUNT; ++i)
        RegisterEnumerator(QEventTblView::eEventOutIndex(i), QCoreApplication::translate("QObject", names[i]));
}

namespace {

// One weight for each column, 100 in total.
const QList<int> kWeights{4, 19, 30, 17, 30};
const char* const kTitles[] = {"", QT_TRANSLATE_NOOP("QEventTblHeaderView", "EVENT IN"),
                               QT_TRANSLATE_NOOP("QEventTblHeaderView", "DEVICE"),
                               QT_TRANSLATE_NOOP("QEventTblHeaderView", "EVENT OUT"),
                               QT_TRANSLATE_NOOP("QEventTblHeaderView", "TARGET")};
constexpr int kRowHeight = 34;
// The kinds a new row starts with. A selector gains the add-more bit later, when its event-in type
// has a value to edit.
constexpr int kCellKinds[EVENT_COL_COUNT] = {EVENT_CELL_CHECK, EVENT_CELL_COMBO,
                                             EVENT_CELL_TEXT | EVENT_CELL_ADD_MORE, EVENT_CELL_COMBO,
                                             EVENT_CELL_TEXT | EVENT_CELL_ADD_MORE};

// How much taller than the view the device list is.
constexpr int kDeviceListExtra = 115;

// A constructor has no address, so this gives each dialog a function of the same signature for the
// table below.
template <class Dialog>
UI::QEventTargetDialog* MakeTargetDialog(QWidget* parent)
{
    return new Dialog(parent);
}

// The dialog of each event-out kind that has a target device, and how much taller than
// the view it is.
const struct
{
    // Compared with the chosen type by EditTarget. Sound has no entry because it takes a file
    // instead of a device.
    int type;
    int extraHeight;
    UI::QEventTargetDialog* (*make)(QWidget*);
} kTargetDialogs[] = {
    {EVENT_OUT_PTZ, 125, &MakeTargetDialog<UI::QEventPTZPresetDialog>},
    {EVENT_OUT_POPUP, 105, &MakeTargetDialog<UI::QEventPopupWindowSettingDialog>},
    {EVENT_OUT_EVENT_SPOT, 105, &MakeTargetDialog<UI::QEventEventSpotDialog>},
    {EVENT_OUT_TRIGGER, 125, &MakeTargetDialog<UI::QEventTriggerTargetDialog>},
    {EVENT_OUT_EMERGENCY_RECORD, 110, &MakeTargetDialog<UI::QEventERecordDialog>},
};

// Makes the dialog, runs it and answers whether it ended with OK; the dialog is deleted.
template <class Dialog>
struct RunDialog
{
    explicit RunDialog(QWidget* parent)
        : dialog(new Dialog(parent))
    {
        // The unique_ptr owns the dialog. Deletion on close would leave it a dangling pointer, and
        // the values are still read after exec returns.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    // 1 is QDialog::Accepted.
    bool Exec() { return dialog->exec() == 1; }

    std::unique_ptr<Dialog> dialog;
};

} // namespace

QEventTblView::QEventTblView(QWidget* parent, SvContainer* container)
    : QSetupTblViewBase(parent, container, kWeights, "QEventTblView")
{
    setSortingEnabled(true);
    setAlternatingRowColors(true);
    setDropIndicatorShown(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Without a grid pen the set-up ends here with no model, which is why later methods test
    // m_pModel first.
    if (!HasGridPen())
        return;
    m_pHeader = new QEventTblHeaderView(this, container);
    QStringList titles;
    for (const char* title : kTitles)
        titles << QString::fromLatin1(title);
    m_pHeader->SetHeaderStringList(titles);
    setHorizontalHeader(m_pHeader);
    m_pDelegate = new QEventTblDelegate(this, container);
    setItemDelegate(m_pDelegate);
    SetRowHeightAndBackground();
    m_pModel = new QEventTblModel(this, EVENT_COL_COUNT, container);
    m_pProxy = new QEventTblProxyModel(this);
    // The delegate and the slots expect the view to show the proxy, never the model directly.
    m_pProxy->setSourceModel(m_pModel);
    setModel(m_pProxy);

    if (!ConnectCheckBoxRows("QEventTblView::QEventTblView"))
        return;
    connect(m_pHeader, &QCmnHeaderBase::signalSelectAllCheckBox, this, &QEventTblView::slotSelectAllCheckBox,
            Qt::QueuedConnection);
    // Queued, so the dialog's own event loop starts only after the mouse press that caused the
    // signal has been handled.
    connect(m_pModel, &QEventTblModel::signalClickedAddMoreButton, this, &QEventTblView::slotClickedAddMoreButton,
            Qt::QueuedConnection);
}

int QEventTblView::ListRowCount() const
{
    // Counts the source rows, those hidden by the filter included.
    return m_pModel ? m_pModel->rowCount() : 0;
}

eEventInType QEventTblView::GetEventInTypeFromIndex(eEventInIndex index)
{
    // Index and type share their numbers, so a range check and a cast are enough. Anything outside
    // becomes the first alarm.
    return index >= 0 && index < EVENTIN_COUNT ? eEventInType(index) : EVENT_IN_ALARM_1;
}

eEventOutType QEventTblView::GetEventOutTypeFromIndex(eEventOutIndex index)
{
    return index >= 0 && index < EVENTOUT_COUNT ? eEventOutType(index) : EVENT_OUT_PTZ;
}

QEventTblView::eEventInIndex QEventTblView::GetEventInIndexFromType(eEventInType type)
{
    // The way back has the same fallback, so an unknown type does not survive the round trip;
    // MakeSelector uses this to recognise one.
    return type >= 0 && int(type) < EVENTIN_COUNT ? eEventInIndex(type) : EVENTIN_ALARM1;
}

QEventTblView::eEventOutIndex QEventTblView::GetEventOutIndexFromType(eEventOutType type)
{
    return type >= 0 && int(type) < EVENTOUT_COUNT ? eEventOutIndex(type) : EVENTOUT_PTZ;
}

bool QEventTblView::HasEventInValues(int type)
{
    // These are the types EditEventInValue has a dialog for. A type added here needs a branch
    // there, or its button opens nothing.
    return type == EVENT_IN_TRIGGER || type == EVENT_IN_VA_LINE;
}

QModelIndexList QEventTblView::GetSelectedIndexes() const
{
    // These belong to the proxy and need mapToSource before use with the model.
    return selectedIndexes();
}

QString QEventTblView::CreateEventDeviceString(QList<TySpDeviceInfo> devices)
{
    return EventPolicyEdit::DeviceText(devices);
}

QString QEventTblView::CreateEventOutDeviceString(TySpEventPolicy policy)
{
    return EventPolicyEdit::TargetText(policy);
}

void QEventTblView::insertEventItem(int row, TySpEventPolicy policy)
{
    if (!m_pModel || !policy)
        return;
    QList<QStandardItem*> cells;
    for (int column = 0; column < EVENT_COL_COUNT; ++column) {
        auto* cell = new QEventTblItem(QString());
        cell->setData(int(Qt::AlignVCenter), Qt::TextAlignmentRole);
        cell->setData(kCellKinds[column], EVENT_ROLE_KIND);
        // The same policy goes into all cells, so the selector slots and the add-more slot need no
        // other column to find it.
        cell->setData(QVariant::fromValue(policy), EVENT_ROLE_POLICY);
        cells << cell;
    }
    cells[EVENT_COL_CHECK]->setData(0, EVENT_ROLE_CHECK);
    cells[EVENT_COL_DEVICE]->setText(CreateEventDeviceString(policy->eventin_devices));
    cells[EVENT_COL_TARGET]->setText(CreateEventOutDeviceString(policy));
    // Row -1 appends: with three rows the new one becomes row 3. Other values are passed on as
    // source rows.
    m_pModel->insertRow(row == -1 ? m_pModel->rowCount() : row, cells);
    columnWidthResize();
}

void QEventTblView::deleteEventItem()
{
    if (!m_pModel)
        return;
    QGlobalConfig* config = SvSetupContainer::Get()->setupConfig;
    // A selected row yields one index for each selected cell; the set reduces them to one source
    // row.
    QSet<int> rows;
    for (const QModelIndex& index : selectedIndexes())
        rows.insert(m_pProxy->mapToSource(index).row());
    for (const QModelIndex& index : m_pModel->GetCheckSelectedRows()) {
        // A ticked row the filter hides stays.
        if (m_pProxy->mapFromSource(index).isValid())
            rows.insert(index.row());
    }
    // From the bottom up, because a removal shifts the rows below it. With rows 1 and 3 marked,
    // removing 1 first would turn 3 into 2 and the wrong row would go.
    for (int row = m_pModel->rowCount() - 1; row >= 0; --row) {
        if (!rows.contains(row))
            continue;
        // While the row still exists its cells identify the selectors; afterwards their persistent
        // indexes are invalid.
        for (int column : {EVENT_COL_IN, EVENT_COL_OUT}) {
            QModelIndex cell = m_pModel->index(row, column);
            m_pModel->RemoveMapComboPtrToIndex(m_pModel->GetComboPtrFromIndex(cell));
        }
        // Read before the row and its items are deleted. Without a configuration the row still
        // disappears from the table.
        const TySpEventPolicy policy = PolicyAt(m_pModel->index(row, 0));
        if (config && policy)
            config->DeleteEventPolicy(policy->event_policy_guid, false);
        m_pModel->removeRow(row);
    }
    clearSelection();
}

void QEventTblView::clearEventItems()
{
    if (!m_pModel)
        return;
    // Unregisters the selectors and then drops the rows. The policies in the configuration are not
    // touched, unlike in deleteEventItem.
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        for (int column : {EVENT_COL_IN, EVENT_COL_OUT}) {
            QModelIndex cell = m_pModel->index(row, column);
            m_pModel->RemoveMapComboPtrToIndex(m_pModel->GetComboPtrFromIndex(cell));
        }
    }
    m_pModel->clear();
}

void QEventTblView::slotSelectAllCheckBox(bool checked)
{
    if (!m_pModel)
        return;
    // Only the rows the filter shows.
    for (int row = 0; row < m_pProxy->rowCount(); ++row)
        m_pModel->SetItemChecked(m_pProxy->mapToSource(m_pProxy->index(row, 0)).row(), EVENT_COL_CHECK, checked);
}

QModelIndex QEventTblView::SenderCell() const
{
    // sender() is set only while a slot runs for a signal, so this works from the selector slots
    // alone. The result is a source index, invalid for an unknown selector.
    auto* box = qobject_cast<UI::QColorComboBox*>(sender());
    return box && m_pModel ? m_pModel->GetModelIndexFromComboPtr(box) : QModelIndex();
}

TySpEventPolicy QEventTblView::PolicyAt(const QModelIndex& sourceCell) const
{
    // Null for an invalid cell, so callers can test the policy alone.
    return sourceCell.data(EVENT_ROLE_POLICY).value<TySpEventPolicy>();
}

void QEventTblView::slotEventComboClicked()
{
    // The selector covers its cell and takes the click, so the row is selected here. The registry
    // answers in source rows, selectRow wants proxy rows.
    const QModelIndex shown = m_pProxy ? m_pProxy->mapFromSource(SenderCell()) : QModelIndex();
    if (shown.isValid())
        selectRow(shown.row());
}

void QEventTblView::ShowAddMore(const QModelIndex& sourceCell, bool show)
{
    // The lookup takes a non-const reference, hence the copy. Button and kind role are changed
    // together to stay in step; a selector not made yet gets its button from MakeSelector.
    QModelIndex cell = sourceCell;
    if (UI::QColorComboBox* box = m_pModel->GetComboPtrFromIndex(cell)) {
        box->setDrawAddMoreButton(show);
        box->update();
    }
    m_pModel->setData(sourceCell, show ? EVENT_CELL_COMBO | EVENT_CELL_ADD_MORE : EVENT_CELL_COMBO, EVENT_ROLE_KIND);
}

void QEventTblView::slotEventInIndexChanged(int)
{
    const QModelIndex cell = SenderCell();
    const TySpEventPolicy policy = PolicyAt(cell);
    auto* box = qobject_cast<UI::QColorComboBox*>(sender());
    if (!policy || !box)
        return;
    // The signal's argument is the row in the list and is not used, because the list has gaps:
    // Audio Detection is its fifth entry, row 4, but stands at 7 in the name table. The entry's
    // data holds the real position.
    EventPolicyEdit::SetEventInType(*policy, GetEventInTypeFromIndex(eEventInIndex(box->currentData().toInt())));
    ShowAddMore(cell, HasEventInValues(policy->eventin_type));
}

void QEventTblView::slotEventOutIndexChanged(int position)
{
    const QModelIndex cell = SenderCell();
    const TySpEventPolicy policy = PolicyAt(cell);
    if (!policy)
        return;
    EventPolicyEdit::SetEventOutType(*policy, GetEventOutTypeFromIndex(eEventOutIndex(position)));
    // The old target text belonged to the former type, so it is emptied until a new target is
    // chosen.
    m_pModel->setData(m_pModel->index(cell.row(), EVENT_COL_TARGET), QString(), Qt::DisplayRole);
    // Event-out selectors have no value of their own; their details are edited in the target
    // column.
    ShowAddMore(cell, false);
}

int QEventTblView::SelectedType(int row, int column, const tagEventPolicyStruct& policy) const
{
    QModelIndex cell = m_pModel->index(row, column);
    const UI::QColorComboBox* box = m_pModel->GetComboPtrFromIndex(cell);
    if (column == EVENT_COL_IN) {
        // The selector's choice comes first, the stored type is the fallback. A VA Line policy has
        // no entry in the selector, so nothing is current there and the stored type still opens
        // its dialog.
        const int position = box && box->currentIndex() >= 0 ? box->currentData().toInt() : -1;
        return position >= 0 ? GetEventInTypeFromIndex(eEventInIndex(position)) : policy.eventin_type;
    }
    return box && box->currentIndex() >= 0 ? GetEventOutTypeFromIndex(eEventOutIndex(box->currentIndex()))
                                           : policy.eventout_type;
}

void QEventTblView::slotClickedAddMoreButton(const QModelIndex& index)
{
    if (!index.isValid() || !m_pModel)
        return;
    qDebug() << "slot Add more btn!!" << index.column() << index.row();
    // The index comes from the model's signal and is a source index, so it needs no mapping here.
    QStandardItem* cell = m_pModel->item(index.row(), index.column());
    const TySpEventPolicy policy = cell ? PolicyAt(cell->index()) : TySpEventPolicy();
    if (!policy)
        return;
    switch (index.column()) {
    case EVENT_COL_IN:
        EditEventInValue(*policy, SelectedType(index.row(), EVENT_COL_IN, *policy));
        break;
    case EVENT_COL_DEVICE:
        EditSourceDevices(*policy, cell);
        break;
    case EVENT_COL_TARGET:
        EditTarget(*policy, cell, SelectedType(index.row(), EVENT_COL_OUT, *policy));
        break;
    default:
        break;
    }
}

void QEventTblView::EditEventInValue(tagEventPolicyStruct& policy, int type)
{
    // A negative result means there is no usable stored value; the dialogs then start at 0. Cancel
    // leaves the policy as it was.
    const int stored = EventPolicyEdit::Value(policy.eventin_value_map,
                                              type == EVENT_IN_TRIGGER ? EventActionKey::Trigger : EventActionKey::Valine);
    if (type == EVENT_IN_TRIGGER) {
        RunDialog<UI::QEventTriggerDialog> run(this);
        run.dialog->SetSelectButton(qMax(stored, 0));
        if (run.Exec())
            EventPolicyEdit::SetEventInValue(policy, EventActionKey::Trigger, run.dialog->GetSelectButton());
    } else if (type == EVENT_IN_VA_LINE) {
        RunDialog<UI::QEventVALineDialog> run(this);
        run.dialog->SetSelectType(qMax(stored, 0));
        if (run.Exec())
            EventPolicyEdit::SetEventInValue(policy, EventActionKey::Valine, run.dialog->GetSelectType());
    }
}

void QEventTblView::EditSourceDevices(tagEventPolicyStruct& policy, QStandardItem* cell)
{
    RunDialog<UI::QEventDeviceListDialog> run(this);
    PlaceDialog(run.dialog.get(), kDeviceListExtra);
    run.dialog->SetPreCheckedItems(policy.eventin_devices);
    if (!run.Exec())
        return;
    EventPolicyEdit::SetSourceDevices(policy, run.dialog->GetCurrentCheckedItems());
    // The text is built from the policy after the change, so the cell shows what was stored.
    cell->setText(CreateEventDeviceString(policy.eventin_devices));
}

bool QEventTblView::RunTargetDialog(UI::QEventTargetDialog* dialog, tagEventPolicyStruct& policy, int extraHeight)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    PlaceDialog(dialog, extraHeight);
    // Only the first target device is preselected, as the dialog handles a single one.
    if (!policy.eventout_devices.isEmpty())
        dialog->SetSelectDevice(policy.eventout_devices.first());
    const QList<const char*> keys = dialog->ValueKeys();
    for (const char* key : keys) {
        const int stored = EventPolicyEdit::Value(policy.eventout_value_map, key);
        // A key without a stored value keeps the dialog's own preset.
        if (stored >= 0)
            dialog->SetValue(key, stored);
    }
    // Cancel counts as success: the caller then rebuilds the text from the unchanged policy. False
    // comes only from SetTarget.
    if (dialog->exec() != 1)
        return true;
    QList<QPair<const char*, int>> values;
    // Rows without a current entry are handed over as -1.
    for (const char* key : keys)
        values << qMakePair(key, dialog->GetValue(key));
    return EventPolicyEdit::SetTarget(policy, dialog->GetSelectDevice(), values);
}

void QEventTblView::EditTarget(tagEventPolicyStruct& policy, QStandardItem* cell, int type)
{
    // Sound matches no entry of the table, so the loop passes over it and the text below is
    // refreshed.
    if (type == EVENT_OUT_SOUND)
        EditSound(policy);
    for (const auto& kind : kTargetDialogs) {
        if (kind.type != type)
            continue;
        // Owned here, which is why RunTargetDialog turns off deletion on close.
        const std::unique_ptr<UI::QEventTargetDialog> dialog(kind.make(this));
        // OK with nothing chosen changes nothing, the text included.
        if (!RunTargetDialog(dialog.get(), policy, kind.extraHeight))
            return;
    }
    cell->setText(CreateEventOutDeviceString(PolicyAt(cell->index())));
}

void QEventTblView::EditSound(tagEventPolicyStruct& policy)
{
    RunDialog<UI::QEventSoundDialog> run(this);
    const auto path = policy.eventout_value_map.constFind(QLatin1String(EventActionKey::SoundPath));
    // Without a stored path the dialog opens as it was made.
    if (path != policy.eventout_value_map.constEnd())
        run.dialog->SetSoundFilePath(path.value());
    if (run.Exec())
        EventPolicyEdit::SetSound(policy, run.dialog->GetSoundFilePath());
}

void QEventTblView::PlaceDialog(QDialog* dialog, int extraHeight) const
{
    dialog->setFixedHeight(height() + extraHeight);
    // Dialogs are placed in screen coordinates, hence mapToGlobal. For a view 800 wide and a
    // dialog 300 wide the left edge lies 400 - 150 = 250 pixels into the view, and the top 100
    // pixels above it.
    dialog->move(mapToGlobal(QPoint(width() / 2 - dialog->width() / 2, -100)));
}
