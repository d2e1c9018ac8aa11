#pragma once

#include "QSetupTblViewBase.h"
#include "UpgradeInfo.h"

class QCmnHeaderView;
class QUpgradeItemDelegate;
class QUpgradeListModel;

// The devices of a firmware upgrade under "NAME", "ADDRESS" and "PROGRESSION", one row per
// device GUID, rows 34 px high. GUI thread only.
class QUpgradeTblView : public QSetupTblViewBase
{
    Q_OBJECT

public:
    QUpgradeTblView(QWidget* parent, SvContainer* container);

    // Row -1 appends; nothing when the record's GUID has a row.
    void insertUpgradeItem(int row, const _UPGRADE_INFO_T& record);
    void updateUpgradeItem(const _UPGRADE_INFO_T& record);

    QUpgradeListModel* Model() const { return m_pModel; }

protected:
    int ListRowCount() const override;

private:
    QUpgradeListModel* m_pModel = nullptr;
    QCmnHeaderView* m_pHeader = nullptr;
    QUpgradeItemDelegate* m_pDelegate = nullptr;
};
