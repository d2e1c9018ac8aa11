#pragma once

#include <QColor>
#include <QList>
#include <QPen>
#include <QTreeView>

class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QJvScrollBar;
}

// What the setup trees share: skinned scroll bars, rows ruled in the skin's grid line down
// to the bottom of the view over the background colour, column widths kept in proportion
// to the available width, moves seen only while the left button is held. GUI thread only.
class QSetupTreeViewBase : public QTreeView
{
    Q_OBJECT

public:
    void SetBackgroundColor(QColor colour) { m_clrBackground = colour; }
    void setScrollbarImage();
    // Lays the columns out again when the available width changed.
    void autoResize() { columnWidthResize(); }
    int RowHeight() const { return m_nRowHeight; }

protected:
    // className names the view in log lines.
    QSetupTreeViewBase(QWidget* parent, SvContainer* container, int rowHeight, const char* className);

    bool HasGridPen() const { return m_bGridPen; }
    void SetWeights(const QList<int>& weights) { m_weights = weights; }
    // The background colour of the skin.
    void TakeBackground();
    // Installs the bars; slider moves repaint the viewport, horizontal ones the header too.
    void InstallScrollBars();
    void ConnectSliderRepaints();
    void columnWidthResize();
    // Whether the shown model has top-level rows; without them only the rules are painted.
    virtual bool HasRows() const = 0;

    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin;
    UI::QJvScrollBar* m_pVerticalBar;
    UI::QJvScrollBar* m_pHorizontalBar;
    QColor m_clrBackground;
    QPen m_penGrid;

private:
    QList<int> m_weights{100};
    int m_nLaidOutWidth = 0;
    int m_nRowHeight;
    bool m_bGridPen = false;
};
