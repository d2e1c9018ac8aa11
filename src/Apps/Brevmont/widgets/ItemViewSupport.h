#pragma once

#include <QModelIndex>
#include <QtGlobal>

#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QHeaderView;
class QWidget;
class QSortFilterProxyModel;
class QTableView;
class QPainter;
class QPen;
class QColor;
class QFont;
template <typename T> class QList;
class QString;

namespace GUI_SKIN {
class CSkinEntry;
}

namespace UI {

class QJvScrollBar;

// Whether accepts keeps a child row of parent; stops at the first that it keeps.
bool AnyChildRowAccepted(const QAbstractItemModel* model, const QModelIndex& parent,
                         const std::function<bool(int row, const QModelIndex& parent)>& accepts);

// Filters the proxy by the typed text taken literally, ignoring case.
void SetLiteralFilter(QSortFilterProxyModel* proxy, const QString& text);

// Gives the first count sections the width widgetWidth in their present proportions
// (each truncated); nothing when there is no section or they have no width.
void ResizeSectionsInProportion(QHeaderView* header, int count, int widgetWidth);

// Shares available among the visible columns of the table by weight (integer, truncating):
// a weight of 0 sizes its column to its contents and takes that width less 1 from the
// rest; hidden columns and columns beyond the weights keep their width.
void DistributeColumnWidths(QTableView* table, const QList<int>& weights, int available);

// The skinned headers' title font: a bold copy of font (the header's own without one), and
// a height of 1.25 line heights, at least 30 px.
void SetBoldHeaderFont(QHeaderView* header, const QFont* font);

// Lines of pen across the viewport at the bottom of each of the first rules rows.
void PaintRowRules(QPainter* painter, const QWidget* viewport, int rowHeight, int rules, const QPen& pen);
// A line of colour along the viewport's leading edge, over the cells' own left border: at
// the left, or in right-to-left layout at the right (one pixel further in, and shorter,
// over an empty table).
void PaintLeadingEdge(QPainter* painter, const QWidget* viewport, bool rightToLeft, bool emptyTable,
                      const QColor& colour);

// A line-edit editor of the skinned views draws on dark grey; other editors stay as they are.
void DarkenLineEditor(QWidget* editor);

// Makes the standard item behind a view index (through the view's proxies) read-only, so
// that each edit needs the item made editable anew.
void EndOneShotEdit(const QAbstractItemView* view, const QModelIndex& index);
// Dresses a scroll bar of a skinned view: the arrows of the skin's button images addLine and
// subLine, background 34 (its first picture for every state), slider 35, slider margin of
// coordinate size 26. Nothing for a null bar.
void SkinScrollBar(QJvScrollBar* bar, GUI_SKIN::CSkinEntry* skin, quint32 addLine, quint32 subLine);

} // namespace UI
