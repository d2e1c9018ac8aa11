#pragma once

#include "QCmnSetupTableStyledItemDelegate.h"

#include <QMap>

class QDeviceTblView;

// The painter of the device table: a check box, the model-name cell (text or image item),
// text columns and the status column, by the column's type. A release on an enabled row's
// drawn box flips its check state.
class QDeviceItemDelegate : public QCmnSetupTableStyledItemDelegate
{
    Q_OBJECT

public:
    QDeviceItemDelegate(QDeviceTblView* view, SvContainer* container);

    void setColumeMapper(unsigned char mode);
    // A column without a type gets type 0.
    unsigned char getColumeToType(int column);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void PaintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void PaintText(QPainter* painter, const QStyleOptionViewItem& option, const QRect& textRect, int alignment,
                   int elideLess) const;
    void PaintStatus(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                     const QRect& textRect, int alignment) const;

    QWidget* m_pTableView;
    QMap<unsigned char, unsigned char> m_mapColumnType;
};
