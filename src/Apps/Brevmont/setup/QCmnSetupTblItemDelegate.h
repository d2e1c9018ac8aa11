#pragma once

#include "QCmnSetupTableStyledItemDelegate.h"

class QTableView;

// The painter of the common setup table: the name in column 0, behind a check box when
// the table has them. A release on the drawn box flips the row's check state.
class QCmnSetupTblItemDelegate : public QCmnSetupTableStyledItemDelegate
{
    Q_OBJECT

public:
    QCmnSetupTblItemDelegate(QTableView* view, SvContainer* container);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Whether column 0 shows check boxes; set by the view.
    bool m_bCheckBox = false;

signals:
    // The user flipped the box of the row as the view shows it.
    void signalCheckClicked(int selectRow, bool bCheck);

private:
    // The cell with the box's hover look on selected rows only.
    Cell BoxCell(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    QTableView* m_pTableView;
};
