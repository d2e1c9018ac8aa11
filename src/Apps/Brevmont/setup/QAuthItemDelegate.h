#pragma once

#include "QCmnSetupTableStyledItemDelegate.h"

#include <QStyleOptionButton>

class QAuthTblView;

// The cells of the authority table: the check box in column 0, name and description after
// it; disabled rows in the skin's disabled text colour. A release on an enabled row's box
// flips it.
class QAuthItemDelegate : public QCmnSetupTableStyledItemDelegate
{
    Q_OBJECT

public:
    QAuthItemDelegate(QAuthTblView* view, SvContainer* container);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    // The box of a cell as drawn; its indicator is where a click counts.
    static QStyleOptionButton BoxOption(const QStyleOptionViewItem& cellOption, const QModelIndex& index);
};
