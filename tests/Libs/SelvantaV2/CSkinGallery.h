#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>

namespace GUI_SKIN {
class CSkinEntry;
}

// Everything a skin serves on one page: the button sets in their five states,
// the icons in their four modes, the single pictures at their own size, a line
// in each font, colour swatches and the line styles. Each picture is drawn 1:1
// at the top left of its cell, on the cell's background.
class CSkinGallery : public QWidget
{
public:
    enum class Kind { Button, Icon, Pixmap, Font, DefineColour, SkinColour, TextColour, Line };

    struct Cell
    {
        Kind kind;
        int id;
        int state; // button state or icon mode index; 0 otherwise
        QRect rect;
        QColor background;
    };

    static constexpr int kWidth = 1500;

    explicit CSkinGallery(GUI_SKIN::CSkinEntry* skin, QWidget* parent = nullptr);

    const QList<Cell>& Cells() const { return m_cells; }
    // The cell of an item; null when the gallery has none.
    const Cell* Find(Kind kind, int id, int state = 0) const;
    // The text a font line shows.
    static QString FontSample(int id, const QFont& font);
    QColor Background() const { return m_background; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Starts a section under a heading.
    void Section(const QString& heading);
    // Places one labelled group of cells of the given sizes on the current row.
    void Group(const QString& label, const QList<Cell>& cells);
    void AddButtons();
    void AddIcons();
    void AddPixmaps();
    void AddFonts();
    void AddColours(Kind kind, const QString& heading);
    void AddLines();
    void Paint(QPainter& painter, const Cell& cell) const;
    // The picture a button, icon or single-picture cell shows; null for none.
    QPixmap Picture(const Cell& cell) const;

    GUI_SKIN::CSkinEntry* m_skin;
    QColor m_background;
    QColor m_textColour;
    QFont m_labelFont;
    QFont m_headingFont;
    QList<Cell> m_cells;
    QList<QPair<QPoint, QString>> m_texts;
    QList<QPair<QPoint, QString>> m_headings;
    QPoint m_cursor;
    int m_rowHeight = 0;
};
