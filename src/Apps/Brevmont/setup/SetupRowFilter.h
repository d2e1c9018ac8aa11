#pragma once

#include <QModelIndex>

class QSortFilterProxyModel;

// The row rule of the setup filter proxies.
namespace SetupRowFilter {

// The first cell of the source row whose display text contains the proxy's filter
// expression; invalid when none does or a cell of the row is missing. An empty filter
// matches the first cell.
QModelIndex MatchingCell(const QSortFilterProxyModel* proxy, int sourceRow, const QModelIndex& sourceParent);

} // namespace SetupRowFilter
