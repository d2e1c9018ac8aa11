#include "QUpgradeItemDelegate.h"

#include "QUpgradeTblView.h"

QUpgradeItemDelegate::QUpgradeItemDelegate(QUpgradeTblView* view, SvContainer* container)
    : QCmnSetupTableStyledItemDelegate(view, true, container)
{
}

void QUpgradeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const Cell cell = BeginCell(painter, option, index);
    paintExportStatus(painter, cell, index);
    EndCell(painter);
}
