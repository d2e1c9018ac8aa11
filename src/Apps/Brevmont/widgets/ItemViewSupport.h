#pragma once

#include <QModelIndex>

#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QHeaderView;
class QWidget;
class QSortFilterProxyModel;
class QString;

namespace UI {

// Whether accepts keeps a child row of parent; stops at the first that it keeps.
bool AnyChildRowAccepted(const QAbstractItemModel* model, const QModelIndex& parent,
                         const std::function<bool(int row, const QModelIndex& parent)>& accepts);

// Filters the proxy by the typed text taken literally, ignoring case.
void SetLiteralFilter(QSortFilterProxyModel* proxy, const QString& text);

// Gives the first count sections the width widgetWidth in their present proportions
// (each truncated); nothing when there is no section or they have no width.
void ResizeSectionsInProportion(QHeaderView* header, int count, int widgetWidth);

// A line-edit editor of the skinned views draws on dark grey; other editors stay as they are.
void DarkenLineEditor(QWidget* editor);

// Makes the standard item behind a view index (through the view's proxies) read-only, so
// that each edit needs the item made editable anew.
void EndOneShotEdit(const QAbstractItemView* view, const QModelIndex& index);

} // namespace UI
