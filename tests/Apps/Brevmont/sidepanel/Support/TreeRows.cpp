/*
 * Turns an item model into one comparable line of text by recursion over column 0, and finds a row
 * by exact text at any depth. Both work on the model they are given, so a proxy's filter and order
 * show in the result.
 */
#include "TreeRows.h"

#include <QAbstractItemView>
#include <QStringList>

namespace TreeRows {

QString Shown(const QAbstractItemModel* model, const QModelIndex& parent)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QString children = Shown(model, index);
        rows << index.data().toString() + (children.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(children));
    }
    return rows.join(QStringLiteral(", "));
}

QModelIndex RowOf(const QAbstractItemView* tree, const QString& text)
{
    const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                       Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

} // namespace TreeRows
