#pragma once

#include <QModelIndex>
#include <QString>

class QAbstractItemModel;
class QAbstractItemView;

// What a tree shows, read the way a test compares it.
namespace TreeRows {

// The rows of a tree as shown: "text" per row, children in brackets after their parent.
QString Shown(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex());
// The first row anywhere in the view whose text is text; invalid when none.
QModelIndex RowOf(const QAbstractItemView* tree, const QString& text);

} // namespace TreeRows
