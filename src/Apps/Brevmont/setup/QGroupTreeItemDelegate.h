#pragma once

#include "QCmnSetupTreeStyledItemDelegate.h"

#include <QStyleOptionButton>

// Paints the rows of the group trees (an optional check box, the expand arrow on groups
// with child groups, the elided name) and turns a release on the box into a check toggle
// and signalCheckClicked.
class QGroupTreeItemDelegate : public QCmnSetupTreeStyledItemDelegate
{
    Q_OBJECT

public:
    QGroupTreeItemDelegate(QTreeView* view, SvContainer* container, int rowHeight);

    void setCheckBox(bool on) { m_bCheckBox = on; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void signalCheckClicked(QModelIndex selectIndex, bool bCheck);

private:
    QRect PrepareGroupCell(QStyleOptionViewItem* option, const QModelIndex& index) const;
    static QStyleOptionButton BoxOption(const QRect& textRect);

    QTreeView* m_pView;
    bool m_bCheckBox = false;
    int m_nRowHeight;
};
