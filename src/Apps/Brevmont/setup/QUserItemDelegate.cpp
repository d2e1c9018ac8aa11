/*
 * Paints a table cell between BeginCell and EndCell and draws text in columns 0 and 1 alone, with
 * an inset of 10 that follows the application's layout direction.
 */
#include "QUserItemDelegate.h"

#include <QApplication>

QUserItemDelegate::QUserItemDelegate(QAbstractItemView* view, SvContainer* container)
    : QCmnSetupTableStyledItemDelegate(view, true, container)
{
}

void QUserItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Cell cell = BeginCell(painter, option, index);
    if (index.column() <= 1)
        DrawCellText(painter, cell, cell.option.text, cell.textRect,
                     InsetLeading(cell.textRect, kTextInset, QApplication::layoutDirection()));
    EndCell(painter);
}
