#pragma once

#include "QCmnSetupTreeStyledItemDelegate.h"

#include <QMap>
#include <QStyleOptionButton>

class QSetupDeviceTreeListModel;

// Paints and clicks the rows of the setup device tree: in the device column a check box,
// the expand arrow and the state image with the row's text, elided texts elsewhere. A
// release on the box flips the row's check; in the pick list (mode 2) a recorder and its
// channels are kept in step. Presses on the arrow and double clicks beside the box expand
// or collapse.
class QSetupDeviceTreeItemDelegate : public QCmnSetupTreeStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 33;

    QSetupDeviceTreeItemDelegate(QTreeView* view, SvContainer* container);

    void setColumeMapper(unsigned char mode);
    void setCheckBox(bool on) { m_bCheckBox = on; }
    bool checkBox() const { return m_bCheckBox; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void signalCheckClicked(int selectRow, bool bCheck);

private:
    // Where the device column draws its box, its arrow and its image and text.
    struct DeviceCell
    {
        QStyleOptionButton box;
        QRect boxRect;
        QRect arrow;
        QRect content;
    };

    int CellType(int column) const { return m_columnMapper.value(static_cast<unsigned char>(column), 0); }
    QRect PrepareDeviceCell(QStyleOptionViewItem* option, const QModelIndex& index) const;
    DeviceCell LayOut(const QStyleOptionViewItem& option, QRect rect) const;
    // A box is drawn in the device column of rows that have children or are checkable.
    bool ShowsBox(const QModelIndex& index) const;
    void PaintDeviceCell(QPainter* painter, QStyleOptionViewItem& option, DeviceCell cell, const QModelIndex& index,
                         QIcon::Mode iconMode, int alignment) const;
    void ToggleExpansion(const QModelIndex& index) const;
    // Mode 2: a recorder's box carries its channels, the channels together carry the recorder.
    void KeepInStep(QSetupDeviceTreeListModel* source, const QModelIndex& index, bool checked) const;

    QTreeView* m_pView;
    QMap<unsigned char, unsigned char> m_columnMapper;
    bool m_bCheckBox = false;
};
