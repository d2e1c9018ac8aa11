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

// Paints a tree cell from the skin: the normal, marked or selected background (across the
// indentation in column 0), a separator under the row and, unless a subclass draws it, the
// elided text with an optional small icon.
class QCustomTreeStyledItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    QCustomTreeStyledItemDelegate(QTreeView* view, bool textLeftToSubclass, SvContainer* container);

    void SetBackgroundColors(QColor normal, QColor marked, QColor selected);
    void SetFontEx(QFont* font, QColor* text1, QColor* text2, QColor* text3);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    QTreeView* View() const { return m_pView; }
    const QFont& Font() const { return m_font; }
    const QColor& TextColour() const { return m_clrText1; }
    const QColor& SelectedTextColour() const { return m_clrText3; }

private:
    bool initialize();
    // The cell's rectangle, widened to x = 0 in column 0.
    static QRect BackgroundRect(const QStyleOptionViewItem& option, const QModelIndex& index);
    bool DrawsSeparator(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void DrawText(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const;

    QTreeView* m_pView;
    bool m_bTextLeftToSubclass;
    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    double m_dOpacity = 1.0;
    QColor m_clrNormal;
    QColor m_clrMarked;
    QColor m_clrSelected;
    QColor m_clrText1;
    QColor m_clrText2;
    QColor m_clrText3;
    QFont m_font;
    QPen m_penLine;
};
