#pragma once

#include "QCmnSetupTableStyledItemDelegate.h"

class QUpgradeTblView;

// The cells of the firmware upgrade table: name and address as text, the progress cell
// as its bar or result.
class QUpgradeItemDelegate : public QCmnSetupTableStyledItemDelegate
{
    Q_OBJECT

public:
    QUpgradeItemDelegate(QUpgradeTblView* view, SvContainer* container);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
