#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QStyledItemDelegate>

class QTreeView;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

// The base of the setup tree delegates: the cell background from the skin (normal, child
// row, selected; in column 0 also left of the cell) and the grid line under it. The cell
// content is the subclass's.
class QCmnSetupTreeStyledItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    QCmnSetupTreeStyledItemDelegate(QTreeView* view, bool contentBySubclass, SvContainer* container);

    bool initialize();
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // The option filled from the index, and the style's text rectangle of the cell; in the
    // header's first visual column the rectangle is pulled left by pull and becomes the
    // option's rectangle.
    QRect PrepareCell(QStyleOptionViewItem* option, const QModelIndex& index, int pull) const;
    QSize RowSize(const QStyleOptionViewItem& option, const QModelIndex& index, int height) const;

    QTreeView* m_pTreeView;
    bool m_bContentBySubclass;
    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    double m_dOpacity = 1.0;
    QColor m_clrNormal;
    QColor m_clrChild;
    QColor m_clrSelected;
    QColor m_clrText;
    QColor m_clrSelectedText;
    QFont m_font;
    QPen m_penGrid;
};
