#include "QEventTypeTblView.h"

#include "QCommonTblListModel.h"
#include "QEventTypeTblDelegate.h"
#include "ResultTblRoles.h"
#include "TBL_TYPE.h"

namespace {

constexpr int kRowHeight = 34;

bool UsesFourColumnWeights(int mode)
{
    return mode == 1 || mode == TBL_TYPE_BOOKMARK || mode == TBL_TYPE_EVENT || mode == TBL_TYPE_POS
        || mode == TBL_TYPE_VA_EVENT;
}

} // namespace

QEventTypeTblView::QEventTypeTblView(QWidget* parent, GUI_SKIN::CSkinEntry* skin, bool checkBox, int mode)
    : QCommonTblView(parent, skin, mode, kRowHeight, Ruling::RowsAndFrame)
{
    if (!HasGridPen())
        return;
    QStringList texts;
    if (mode == TBL_TYPE_EVENT_TYPE)
        texts << tr("NAME");
    InstallHeader(texts, -1);
    InstallDelegate(new QEventTypeTblDelegate(this, mode, skin), checkBox);
    SetRowHeightAndBackground(mode == TBL_TYPE_EVENT_TYPE);
    m_pModel = new QCommonTblListModel(this, texts.size(), mode, skin);
    m_pModel->SetCheckBox(checkBox);
    setModel(m_pModel);
    InstallFlatStyle(checkBox, true);
}

QList<int> QEventTypeTblView::ModeWeights() const
{
    if (UsesFourColumnWeights(m_nMode))
        return {30, 20, 40, 10};
    return {100};
}

void QEventTypeTblView::InsertItem(int row, commonIndexData item)
{
    if (!m_pModel || m_pModel->IsExistItem(item))
        return;
    m_pModel->InsertItem(row == -1 ? m_pModel->rowCount() : row, item, true);
    columnWidthResize();
}

void QEventTypeTblView::RemoveItem(QModelIndex index)
{
    if (m_pModel)
        m_pModel->RemoveItem(index);
}

void QEventTypeTblView::RemoveItem(commonIndexData item)
{
    if (m_pModel)
        m_pModel->RemoveItem(item);
}

qint64 QEventTypeTblView::CodeOf(int row) const
{
    return FirstColumn(row).data(ROLE_ROW_RECORD).value<commonIndexData>().nNumber;
}

bool QEventTypeTblView::IsChecked(int row) const
{
    return FirstColumn(row).data(ROLE_CHECK_STATE).toInt() == CHECK_STATE_ON;
}

bool QEventTypeTblView::IsItemCheckAll() const
{
    if (!m_pModel)
        return false;
    bool anyType = false;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (CodeOf(row) == kAllEventCode)
            continue;
        if (!IsChecked(row))
            return false;
        anyType = true;
    }
    return anyType;
}

void QEventTypeTblView::getCheckEvents(std::vector<int>& events) const
{
    if (!m_pModel)
        return;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const qint64 code = CodeOf(row);
        if (code != kAllEventCode && IsChecked(row))
            events.push_back(int(code));
    }
}

QStringList QEventTypeTblView::getCheckStringList() const
{
    QStringList names;
    if (m_pModel) {
        for (int row = 0; row < m_pModel->rowCount(); ++row) {
            if (CodeOf(row) != kAllEventCode && IsChecked(row))
                names.append(FirstColumn(row).data(Qt::DisplayRole).toString());
        }
    }
    if (names.isEmpty())
        names.append(QString());
    return names;
}

void QEventTypeTblView::slotCheckClicked(int nRow, bool bCheck)
{
    if (!m_pModel)
        return;
    const qint64 code = CodeOf(nRow);
    if (nRow != 0 && !bCheck)
        m_pModel->UpdateItem(FirstColumn(0), false);
    const bool all = IsItemCheckAll();
    if (all)
        m_pModel->UpdateItem(FirstColumn(0), bCheck);
    if (code == kAllEventCode) {
        slotSelectAllCheckBox(bCheck);
        emit selectEventString(bCheck ? tr("All Event") : QString());
    } else if (all) {
        emit selectEventString(tr("All Event"));
    } else {
        emit selectEventString(getCheckStringList().join(QLatin1Char(',')));
    }
}
