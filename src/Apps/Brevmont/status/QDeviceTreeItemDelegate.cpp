/*
 * Draws the rows of the device list over the base delegate's background and lets the mouse expand
 * or collapse them. paint() works out the text rectangle, has the base class fill the cell, then
 * branches on the column type: type 0 gets the decoration and status cell, the others get shifted
 * text. editorEvent() tests the mouse against HotSpot() and passes hits in the first column, or
 * double clicks elsewhere, to ToggleExpanded().
 */
#include "QDeviceTreeItemDelegate.h"

#include "DeviceTreeRoles.h"
#include "KitMouse.h"
#include "QTreeStatusImageItem.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeView>

namespace {

constexpr int kColumns = 10;
constexpr int kTextShift = 10;
constexpr int kFirstColumnShift = 12;
constexpr int kIconGap = 4;
constexpr int kDecorationPullBack = 20;
constexpr int kTextMargin = 5;

// Moves the leading edge of the rectangle by delta (the right edge in a right-to-left layout).
void ShiftLeading(QRect& rect, Qt::LayoutDirection direction, int delta)
{
    // A positive delta narrows the rectangle in both layouts: 10 to 99 shifted by 10 becomes 20 to
    // 99 left-to-right and 10 to 89 right-to-left.
    if (direction == Qt::RightToLeft)
        rect.setRight(rect.right() - delta);
    else
        rect.setLeft(rect.left() + delta);
}

} // namespace

// Passing true tells the base class to leave the text alone; paint() here draws it.
QDeviceTreeItemDelegate::QDeviceTreeItemDelegate(QTreeView* view, SvContainer* container)
    : QCustomTreeStyledItemDelegate(view, true, container)
    , m_pView(view)
{
    setColumeMapper(0);
}

// The argument has no effect: columns 0 to 9 map to their own numbers, so among them only column 0
// has type 0.
void QDeviceTreeItemDelegate::setColumeMapper(unsigned char)
{
    for (unsigned char column = 0; column < kColumns; ++column)
        m_columnTypes.insert(column, column);
}

unsigned char QDeviceTreeItemDelegate::getColumeToType(int column)
{
    const auto key = static_cast<unsigned char>(column);
    // Asking for an unmapped column also stores it as type 0: column 12 is added on the first call
    // and found on the next.
    if (!m_columnTypes.contains(key))
        m_columnTypes.insert(key, 0);
    return m_columnTypes.value(key);
}

QSize QDeviceTreeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(QCustomTreeStyledItemDelegate::sizeHint(option, index).width(), DeviceTreeRoles::RowHeight);
}

void QDeviceTreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QStyleOptionViewItem copy = option;
    // This fills in the text, icon and index that the drawing methods below read from the copy.
    initStyleOption(&copy, index);
    QRect textRect = ItemStyle()->subElementRect(QStyle::SE_ItemViewItemText, &copy, m_pView);
    // The visual index is tested, so the adjustment follows whichever column is shown first after
    // a reordering.
    const bool shownFirst = m_pView && m_pView->header()->visualIndex(index.column()) == 0;
    if (shownFirst && copy.decorationSize.width() > 0)
        textRect.setLeft(textRect.left() - kDecorationPullBack);

    painter->save();
    painter->setFont(Font());
    const bool selected = copy.state & QStyle::State_Selected;
    const QIcon::Mode mode = selected ? QIcon::Selected : QIcon::Normal;
    painter->setPen(selected ? SelectedTextColour() : TextColour());
    // The background has to go down before the text. The base class restores the painter after its
    // own changes, so the font and pen set above still hold for the drawing below.
    QCustomTreeStyledItemDelegate::paint(painter, option, index);

    const int alignment = index.data(Qt::TextAlignmentRole).toInt();
    if (ColumnType(index.column()) == 0)
        PaintFirstColumn(painter, option, copy, textRect, alignment, mode);
    else
        PaintText(painter, copy, textRect, alignment);
    painter->restore();
}

void QDeviceTreeItemDelegate::PaintText(QPainter* painter, const QStyleOptionViewItem& copy, QRect textRect,
                                        int alignment) const
{
    const QString elided =
        QFontMetrics(painter->font()).elidedText(copy.text, copy.textElideMode, textRect.width() - kTextMargin);
    ShiftLeading(textRect, copy.direction, kTextShift);
    // With NoRole the style draws in the painter's current pen, which is the skin colour chosen in
    // paint().
    ItemStyle()->drawItemText(painter, textRect, alignment, copy.palette, true, elided, QPalette::NoRole);
}

void QDeviceTreeItemDelegate::PaintFirstColumn(QPainter* painter, const QStyleOptionViewItem& option,
                                               const QStyleOptionViewItem& copy, QRect textRect, int alignment,
                                               QIcon::Mode mode) const
{
    // Left-to-right with the left edge at 100 and a 16 pixel decoration, the edge moves to 112,
    // then 116 for the icon, then 136 for the text. Without a decoration the text starts at 112.
    ShiftLeading(textRect, copy.direction, kFirstColumnShift);
    const QIcon decoration = copy.icon;
    const QSize decorationSize = option.decorationSize;
    if (!decoration.isNull()) {
        ShiftLeading(textRect, copy.direction, kIconGap);
        const QModelIndex& index = copy.index;
        // Only rows with children show the decoration, in its On state when expanded.
        if (m_pView && m_pView->model() && m_pView->model()->hasChildren(index)) {
            const QIcon::State state = m_pView->isExpanded(index) ? QIcon::On : QIcon::Off;
            ItemStyle()->drawItemPixmap(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter,
                                             decoration.pixmap(decorationSize, mode, state));
        }
        // The space is taken even when no icon was drawn, so the names of rows with and without
        // children line up.
        ShiftLeading(textRect, copy.direction, decorationSize.width() + kIconGap);
    }
    const QString elided = QFontMetrics(painter->font())
                               .elidedText(copy.text, copy.textElideMode,
                                           textRect.width() - decorationSize.width() - kTextShift);
    const QVariant cell = copy.index.data(DeviceTreeRoles::StatusImage);
    // A cell without a status image is drawn as plain text.
    if (!cell.canConvert<QTreeStatusImageItem>()) {
        ItemStyle()->drawItemText(painter, textRect, alignment, copy.palette, true, elided, QPalette::NoRole);
        return;
    }
    QStyleOptionViewItem cellOption = copy;
    cellOption.rect = textRect;
    QTreeStatusImageItem item = cell.value<QTreeStatusImageItem>();
    const QString reason = copy.index.data(DeviceTreeRoles::Reason).toString();
    // A text "Cam" with the reason "offline" becomes "Cam (offline)".
    if (!reason.isEmpty())
        item.setText(tr("%1 (%2)").arg(item.text(), reason));
    item.paintState(painter, cellOption, 0, 0, copy.index.data(DeviceTreeRoles::StatusState).toInt(), alignment,
                    painter->font());
}

// The spot is where the style would put a check box, in a cell whose left edge is moved in by
// kTextShift.
QRect QDeviceTreeItemDelegate::HotSpot(const QStyleOptionViewItem& option) const
{
    QStyleOptionViewItem copy = option;
    copy.text = QStringLiteral("empty");
    copy.rect.setLeft(copy.rect.left() + kTextShift);
    return ItemStyle()->subElementRect(QStyle::SE_CheckBoxIndicator, &copy, m_pView);
}

const QStyle* QDeviceTreeItemDelegate::ItemStyle() const
{
    return m_pView ? m_pView->style() : QApplication::style();
}

void QDeviceTreeItemDelegate::ToggleExpanded(const QModelIndex& index) const
{
    if (!m_pView)
        return;
    // QTreeView keeps the expanded state on column 0, while the click may come from another column
    // of the row.
    const QModelIndex first = index.sibling(index.row(), 0);
    m_pView->setExpanded(first, !m_pView->isExpanded(first));
}

bool QDeviceTreeItemDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                          const QModelIndex& index)
{
    if (!(index.flags() & Qt::ItemIsEnabled))
        return false;
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    const bool onHotSpot = HotSpot(option).contains(KitMouse::RoundedCopy(*mouse).pos());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Returning false after the toggle leaves the press to the view's normal handling.
        if (mouse->button() == Qt::LeftButton && ColumnType(index.column()) == 0 && onHotSpot)
            ToggleExpanded(index);
        return false;
    case QEvent::MouseButtonDblClick:
        // In the first column the press that starts a double click has already toggled the row, so
        // a second toggle here would undo it.
        if (onHotSpot)
            return false;
        ToggleExpanded(index);
        return true;
    case QEvent::MouseButtonRelease:
        // A release on the spot is reported as handled.
        return onHotSpot;
    default:
        return false;
    }
}
