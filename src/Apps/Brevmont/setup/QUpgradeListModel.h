#pragma once

#include "UpgradeInfo.h"

#include <QFont>
#include <QStandardItemModel>

class SvContainer;

// The rows of the firmware upgrade table: name, address (with the record in role 257) and
// the progress cell, which owns its progress item. A device GUID has at most one row.
class QUpgradeListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    QUpgradeListModel(QObject* parent, int columns, SvContainer* container);

    // The row whose record has the GUID of the given one.
    bool findUpdateItem(_UPGRADE_INFO_T& record, QModelIndex& index);
    bool isExistUpdateItem(_UPGRADE_INFO_T record);
    // Refreshes the texts and the progress of the record's row; false without one.
    bool UpdateUpgradeItem(_UPGRADE_INFO_T record);
    void insertUpgradeItem(int row, _UPGRADE_INFO_T record);
    void insertRow(int row, const QList<QStandardItem*>& items);

private:
    QStandardItem* TextItem(const QString& text) const;

    SvContainer* m_pContainer;
    QFont m_font;
};
