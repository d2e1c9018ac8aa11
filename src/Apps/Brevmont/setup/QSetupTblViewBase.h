#pragma once

#include <QColor>
#include <QList>
#include <QPen>
#include <QTableView>

class SvContainer;

namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QJvScrollBar;
}

// What the setup tables share: skinned scroll bars, rows (34 px high unless the table
// says otherwise) ruled in the skin's line down to the bottom of the view, the background
// colour and column widths kept in proportion to the available width. GUI thread only.
class QSetupTblViewBase : public QTableView
{
    Q_OBJECT

public:
    void SetBackgroundColor(QColor colour) { m_clrBackground = colour; }
    // Lays the columns out again when the available width changed.
    void autoResize() { columnWidthResize(); }
    void setScrollbarImage();

    int RowHeight() const { return m_nRowHeight; }

signals:
    void selectionHasChanged(bool isEmpty);

protected:
    // className names the view in log lines.
    QSetupTblViewBase(QWidget* parent, SvContainer* container, QList<int> weights, const char* className,
                      int rowHeight = 34);

    // Whether the skin had the grid line; without it the view is built no further.
    bool HasGridPen() const { return m_bGridPen; }
    // Row height and background colour of the skin.
    void SetRowHeightAndBackground();
    // Scroll-bar moves repaint the viewport, horizontal ones the header too.
    void ConnectSliderRepaints();
    // Takes the skin's check-box look (where names the caller in the log); then selection
    // changes repaint the rows and are announced, and scroll moves repaint. False, with
    // nothing connected, when the skin lacks the look. Needs the model set.
    bool ConnectCheckBoxRows(const char* where);
    void columnWidthResize();
    // Rows of the list behind the view, the filter ignored.
    virtual int ListRowCount() const = 0;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Moves reach the view only while the left button is held.
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin;
    UI::QJvScrollBar* m_pVerticalBar;
    UI::QJvScrollBar* m_pHorizontalBar;
    QColor m_clrBackground;
    QPen m_penGrid;

private:
    void PaintRules(QPainter* painter) const;

    QList<int> m_weights;
    int m_nLaidOutWidth = 0;
    int m_nRowHeight;
    bool m_bGridPen = false;
};
