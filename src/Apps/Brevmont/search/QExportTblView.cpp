#include "QExportTblView.h"

#include "QCommonTblListModel.h"
#include "QExportTblDelegate.h"
#include "ResultTblRoles.h"

namespace {

constexpr int kRowHeight = 34;
constexpr int kMaskBits = 64;

} // namespace

QExportTblView::QExportTblView(QWidget* parent, GUI_SKIN::CSkinEntry* skin, bool checkBox, int mode)
    : QCommonTblView(parent, skin, mode, kRowHeight, Ruling::Rows)
{
    Build(nullptr, checkBox);
}

QExportTblView::QExportTblView(QCommonTblListModel** model, QWidget* parent, GUI_SKIN::CSkinEntry* skin,
                               bool checkBox, int mode)
    : QCommonTblView(parent, skin, mode, kRowHeight, Ruling::Rows)
{
    Build(model, checkBox);
}

QStringList QExportTblView::HeaderTexts(int mode)
{
    switch (mode) {
    case ModeCheckList:
        return {tr("NAME")};
    case ModeTaskList:
        return {tr("NAME"), tr("SIZE"), tr("PROGRESSION"), tr("VIEW")};
    default:
        return {};
    }
}

QList<int> QExportTblView::ModeWeights() const
{
    switch (m_nMode) {
    case ModeCheckList:
        return {100};
    case ModeTaskList:
        return {30, 20, 40, 10};
    default:
        return {};
    }
}

void QExportTblView::Build(QCommonTblListModel** model, bool checkBox)
{
    // The task list never shows check boxes.
    if (m_nMode == ModeTaskList)
        checkBox = false;
    if (!HasGridPen())
        return;
    const QStringList texts = HeaderTexts(m_nMode);
    InstallHeader(texts, -1);
    auto* delegate = new QExportTblDelegate(this, m_nMode, m_pSkin);
    InstallDelegate(delegate, checkBox);
    connect(delegate, &QExportTblDelegate::signalTextClicked, this, &QExportTblView::slotTextClicked);
    SetRowHeightAndBackground(m_nMode == ModeCheckList);
    if (model && *model) {
        m_pModel = *model;
    } else {
        m_pModel = new QCommonTblListModel(model ? nullptr : this, texts.size(), m_nMode, m_pSkin);
        m_pModel->SetCheckBox(checkBox);
        if (model)
            *model = m_pModel;
    }
    setModel(m_pModel);
    InstallFlatStyle(checkBox, true);
}

template <typename Record, typename... Flag>
void QExportTblView::InsertRecord(int row, const Record& record, Flag... checked)
{
    if (!m_pModel || m_pModel->IsExistItem(record))
        return;
    m_pModel->InsertItem(row == -1 ? m_pModel->rowCount() : row, record, checked...);
    columnWidthResize();
}

void QExportTblView::InsertItem(int row, QSharedPointer<DEVICE_INFO> device)
{
    InsertRecord(row, device);
}

void QExportTblView::InsertItem(int row, QSharedPointer<DEVICE_INFO> device, bool checked)
{
    InsertRecord(row, device, checked);
}

void QExportTblView::InsertItem(int row, ExportTaskInfo task)
{
    InsertRecord(row, task);
}

void QExportTblView::UpdateItem(QSharedPointer<DEVICE_INFO> device)
{
    if (m_pModel)
        m_pModel->UpdateItem(device);
}

void QExportTblView::UpdateItem(QSharedPointer<DEVICE_INFO> device, bool checked)
{
    if (device && m_pModel)
        m_pModel->UpdateItem(device, checked);
}

void QExportTblView::UpdateItem(ExportTaskInfo task)
{
    if (m_pModel)
        m_pModel->UpdateItem(task);
}

void QExportTblView::RemoveItem(QModelIndex index)
{
    if (m_pModel)
        m_pModel->RemoveItem(index);
}

void QExportTblView::RemoveItem(QSharedPointer<DEVICE_INFO> device)
{
    if (m_pModel)
        m_pModel->RemoveItem(device);
}

void QExportTblView::RemoveItem(ExportTaskInfo task)
{
    if (m_pModel)
        m_pModel->RemoveItem(task);
}

void QExportTblView::RefreshCompleteItem()
{
    if (!m_pModel)
        return;
    for (const QModelIndex& index : m_pModel->FindCompleteItem())
        m_pModel->RemoveItem(index);
}

QSharedPointer<DEVICE_INFO> QExportTblView::getSelectIndexInfo(QModelIndex index) const
{
    if (m_nMode != ModeCheckList || !index.isValid())
        return {};
    return index.sibling(index.row(), 0).data(ROLE_ROW_RECORD).value<TySpDeviceInfo>();
}

quint64 QExportTblView::getCheckListToDevice() const
{
    quint64 mask = 0;
    for (const TySpDeviceInfo& device : getCheckedDevices()) {
        const int channel = device->GetDeviceChannel();
        if (channel >= 0 && channel < kMaskBits)
            mask |= quint64(1) << channel;
    }
    return mask;
}

QList<TySpDeviceInfo> QExportTblView::getCheckedDevices() const
{
    QList<TySpDeviceInfo> checked;
    if (m_nMode != ModeCheckList || !m_pModel)
        return checked;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex first = FirstColumn(row);
        const TySpDeviceInfo device = first.data(ROLE_ROW_RECORD).value<TySpDeviceInfo>();
        if (device && device->GetChildDeviceCount() < 1 && first.data(ROLE_CHECK_STATE).toInt() == CHECK_STATE_ON)
            checked << device;
    }
    return checked;
}

void QExportTblView::slotTextClicked(const QModelIndex& index, QString&)
{
    if (!m_pModel)
        return;
    if (QStandardItem* first = m_pModel->item(index.row(), 0))
        emit signalExportStatusUserChange(first->data(ROLE_ROW_RECORD).value<ExportTaskInfo>());
}
