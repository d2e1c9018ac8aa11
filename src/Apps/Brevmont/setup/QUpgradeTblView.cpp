#include "QUpgradeTblView.h"

#include "QCmnHeaderView.h"
#include "QUpgradeItemDelegate.h"
#include "QUpgradeListModel.h"
#include "ResultFlatStyle.h"

#include <QHeaderView>

namespace {

const QList<int> kWeights{27, 28, 45};
const char* const kNameTitle = QT_TRANSLATE_NOOP("QCmnHeaderView", "NAME");
const char* const kAddressTitle = QT_TRANSLATE_NOOP("QCmnHeaderView", "ADDRESS");
const char* const kProgressTitle = QT_TRANSLATE_NOOP("QCmnHeaderView", "PROGRESSION");

} // namespace

QUpgradeTblView::QUpgradeTblView(QWidget* parent, SvContainer* container)
    : QSetupTblViewBase(parent, container, kWeights, "QUpgradeTblView")
{
    if (!HasGridPen())
        return;
    verticalHeader()->hide();
    m_pHeader = new QCmnHeaderView(this, container, false);
    m_pHeader->SetHeaderStringList({QString::fromLatin1(kNameTitle), QString::fromLatin1(kAddressTitle),
                                    QString::fromLatin1(kProgressTitle)});
    setHorizontalHeader(m_pHeader);
    m_pDelegate = new QUpgradeItemDelegate(this, container);
    setItemDelegate(m_pDelegate);
    SetRowHeightAndBackground();
    m_pModel = new QUpgradeListModel(this, int(kWeights.size()), container);
    setModel(m_pModel);
    if (QStyle* style = ResultFlatStyle::Create(m_pSkin, false, this))
        setStyle(style);
    ConnectSliderRepaints();
}

void QUpgradeTblView::insertUpgradeItem(int row, const _UPGRADE_INFO_T& record)
{
    if (!m_pModel || m_pModel->isExistUpdateItem(record))
        return;
    m_pModel->insertUpgradeItem(row == -1 ? m_pModel->rowCount() : row, record);
    columnWidthResize();
}

void QUpgradeTblView::updateUpgradeItem(const _UPGRADE_INFO_T& record)
{
    if (m_pModel)
        m_pModel->UpdateUpgradeItem(record);
}

int QUpgradeTblView::ListRowCount() const
{
    return m_pModel ? m_pModel->rowCount() : 0;
}
