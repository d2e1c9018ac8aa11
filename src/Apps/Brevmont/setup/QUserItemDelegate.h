#pragma once

#include "QCmnSetupTableStyledItemDelegate.h"

// The cells of the user table: login ID and name, elided and set in from the leading edge.
class QUserItemDelegate : public QCmnSetupTableStyledItemDelegate
{
    Q_OBJECT

public:
    QUserItemDelegate(QAbstractItemView* view, SvContainer* container);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The leading inset of the cells' texts.
    static constexpr int kTextInset = 10;
};
