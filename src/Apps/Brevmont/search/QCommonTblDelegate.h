#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace GUI_SKIN {
class CSkinEntry;
}

// The base delegate of the result tables: skinned background (normal, marked, selected),
// the grid line under every cell and, unless the derived delegate draws its own, the text.
// It also holds the cell layouts that several result delegates share.
class QCommonTblDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    QCommonTblDelegate(QAbstractItemView* view, bool ownText, GUI_SKIN::CSkinEntry* skin);

    bool initialize();
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void SetBackgroundColors(QColor normal, QColor marked, QColor selected, QColor spare);
    void SetFontEx(QFont* font, QColor* text0, QColor* text1, QColor* text2, QColor* text3);
    void SetFontExtention(QFont* font, QColor* text0, QColor* text1, QColor* text2, QColor* text3);

protected:
    // A cell being laid out by a derived delegate: the filled option, its text rectangle
    // and its alignment.
    struct Cell
    {
        QStyleOptionViewItem option;
        QRect textRect;
        int alignment = 0;
        bool IsSelected() const { return option.state & QStyle::State_Selected; }
    };

    // Fills the option and finds the text rectangle and alignment, as every layout starts.
    Cell LayoutCell(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // LayoutCell, then paints background and grid line and leaves the painter saved with
    // the delegate font and the row's text pen; EndCell restores it.
    Cell BeginCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    static void EndCell(QPainter* painter);
    // The text elided with the font to elideWidth - 5 (right - left - 4) of the cell's mode.
    static QString Elided(const Cell& cell, const QFont& font, const QString& text, int elideWidth);
    // Draws the text elided with the delegate font to the width of elideRect into drawRect.
    void DrawCellText(QPainter* painter, const Cell& cell, const QString& text, const QRect& elideRect,
                      const QRect& drawRect) const;
    // The rectangle moved in by inset pixels on its leading side.
    static QRect InsetLeading(const QRect& rect, int inset, Qt::LayoutDirection direction);

    // The check-list layout of column 0: a check box indented by indent when checkBox is set.
    void paintExportNormal(QPainter* painter, const Cell& cell, const QModelIndex& index, bool checkBox,
                           int indent) const;
    // The task-list layout: name, size, progress cell, action text.
    void paintExportStatus(QPainter* painter, const Cell& cell, const QModelIndex& index) const;

    // Whether a release lands on the action text of a task-list row, shown as elided.
    bool ReleasedOnActionText(int mode, QEvent* release, const QStyleOptionViewItem& option,
                              const QModelIndex& index, QString* elided) const;
    // The hot spot of a cell's check indicator.
    QRect CheckIndicatorRect(const QStyleOptionViewItem& option) const;
    // Flips the index's check state (anything but checked becomes checked); the new state.
    static bool ToggleCheck(QAbstractItemModel* model, const QModelIndex& index);
    // The indent of a check box in the check-list layout.
    static constexpr int kCheckIndent = 17;

    QStyle* ViewStyle() const;
    const QFont& CellFont() const { return m_font; }
    // Text colours 0 normal, 1 second, 2 selected, 3 disabled.
    const QColor& TextColour(int slot) const { return m_clrText[slot]; }
    QAbstractItemView* View() const { return m_pView; }

private:
    QColor BackgroundOf(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void PaintOwnText(QPainter* painter, const QStyleOptionViewItem& option) const;
    // The option of a click test: moved in by the check inset, with a text.
    static QStyleOptionViewItem HitOption(const QStyleOptionViewItem& option);

    QAbstractItemView* m_pView;
    bool m_bOwnText;
    GUI_SKIN::CSkinEntry* m_pSkin;
    double m_dOpacity = 1.0;
    QColor m_clrBackground[4];
    QColor m_clrText[4];
    QColor m_clrExtention[4];
    QFont m_font;
    QFont m_fontExtention;
    QPen m_penGrid;
};
