#pragma once

#include "QCustomTreeStyledItemDelegate.h"

#include <QMap>

// Paints the device list by column type: text for types 1 to 9; for type 0 the expand icon
// of rows with children, then the status image cell or the text. Rows are 33 pixels high;
// presses on the first column's hot spot and double-clicks elsewhere expand and collapse.
class QDeviceTreeItemDelegate : public QCustomTreeStyledItemDelegate
{
    Q_OBJECT

public:
    QDeviceTreeItemDelegate(QTreeView* view, SvContainer* container);

    unsigned char getColumeToType(int column);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where a press toggles the row: the style's check-box indicator of the cell.
    QRect HotSpot(const QStyleOptionViewItem& option) const;

signals:
    void signalCheckClicked(int selectRow, bool bCheck);

private:
    void setColumeMapper(unsigned char);
    unsigned char ColumnType(int column) const { return m_columnTypes.value(static_cast<unsigned char>(column), 0); }
    const QStyle* ItemStyle() const;
    void ToggleExpanded(const QModelIndex& index) const;
    void PaintFirstColumn(QPainter* painter, const QStyleOptionViewItem& option, const QStyleOptionViewItem& copy,
                          QRect textRect, int alignment, QIcon::Mode mode) const;
    void PaintText(QPainter* painter, const QStyleOptionViewItem& copy, QRect textRect, int alignment) const;

    QTreeView* m_pView;
    QMap<unsigned char, unsigned char> m_columnTypes;
};
