#pragma once

#include "QJvFixedRowDelegate.h"

class QPixmap;
class QTreeView;

namespace UI {

// Paints the rows of the side-panel trees: a branch arrow from four pictures (by expanded
// and selected state) on rows with children, an optional check box, the icon and the
// text at fixed margins, with a fixed row height. A row that carries an animation (role
// 259) shows it in a label instead. A rename editor, once filled, leaves its row
// read-only again.
class QJvTreeViewStyledItemDelegate : public QJvFixedRowDelegate
{
    Q_OBJECT

public:
    // The view is the tree the delegate paints for.
    explicit QJvTreeViewStyledItemDelegate(QObject* view);

    // The pictures stay the caller's (the skin's).
    void setArrowICon(QPixmap* collapsed, QPixmap* collapsedSelected, QPixmap* expanded, QPixmap* expandedSelected);
    void setArrowLeftAddMargin(int margin) { m_nArrowLeftAddMargin = margin; }
    void setIConTextLMargin(int icon, int text);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void drawAnimate(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void drawTree(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QPixmap* ArrowFor(const QModelIndex& index) const;
    // Each returns the right edge of what it drew.
    int DrawArrow(QPainter* painter, const QStyleOptionViewItem& opt, const QModelIndex& index, const QPixmap* arrow) const;
    int DrawCheck(QPainter* painter, const QStyleOptionViewItem& opt, int left, const QRect& checkRect) const;
    int DrawIcon(QPainter* painter, const QStyleOptionViewItem& opt, int left, const QRect& decorationRect) const;
    void DrawText(QPainter* painter, const QStyleOptionViewItem& opt, int left, const QRect& textRect) const;

    QTreeView* m_pView;
    QPixmap* m_pArrows[4] = {};
    int m_nArrowLeftAddMargin = 20;
    int m_nIconLeftMargin = 4;
    int m_nTextLeftMargin = 8;
    int m_nCheckSpacing = 2;
};

} // namespace UI
