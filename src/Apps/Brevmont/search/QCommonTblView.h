#pragma once

#include <QColor>
#include <QPen>
#include <QTableView>

class QCommonTblHeaderView;
class QCommonTblListModel;

namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QJvScrollBar;
}

// What the search, export and event-type tables share: the skinned construction, scroll
// bars, column widths by weight, ruled painting of empty rows, mouse and wheel handling
// and the two check-box slots. GUI thread only.
class QCommonTblView : public QTableView
{
    Q_OBJECT

public:
    // The model shown; the owner may assign it and then hand it to the view.
    QCommonTblListModel* m_pModel = nullptr;

    int getRowCount() const;
    // Shares the available width among the columns by the mode's weights.
    void columnWidthResize();
    // The same with the caller's weights, always recomputed; nothing when too few.
    void columnWidthResize(QList<int> weights);
    void autoResize() { columnWidthResize(); }
    void setScrollbarImage();
    void SetBackgroundColor(QColor colour) { m_clrBackground = colour; }

    int Mode() const { return m_nMode; }
    int RowHeight() const { return m_nRowHeight; }
    QColor BackgroundColor() const { return m_clrBackground; }
    QCommonTblHeaderView* Header() const { return m_pHeader; }

signals:
    void selectionHasChanged(bool isEmpty);

public slots:
    // Every row takes the check state.
    void slotSelectAllCheckBox(bool bCheck);
    // A checked or unchecked row with child devices carries every row with it.
    virtual void slotCheckClicked(int nRow, bool bCheck);

protected:
    enum class Ruling { Rows, RowsAndFrame };

    QCommonTblView(QWidget* parent, GUI_SKIN::CSkinEntry* skin, int mode, int rowHeight, Ruling ruling);

    // The weights of the current mode, one per column.
    virtual QList<int> ModeWeights() const = 0;

    // False when the skin has no grid line: the view then stays without its skinned parts.
    bool HasGridPen() const { return m_bGridPen; }
    void InstallHeader(const QStringList& texts, int headerMode);
    template <typename Delegate>
    void InstallDelegate(Delegate* delegate, bool checkBox)
    {
        delegate->m_bCheckBox = checkBox;
        setItemDelegate(delegate);
        connect(delegate, &Delegate::signalCheckClicked, this, &QCommonTblView::slotCheckClicked);
    }
    void SetRowHeightAndBackground(bool hideHeader);
    // The flat style with the check-box pictures, the scroll-bar repaint links and the
    // header's select-all link; nothing when the check-box pictures are missing.
    void InstallFlatStyle(bool checkBox, bool repaintOnSlider);
    // The first-column index of the row, invalid without a model.
    QModelIndex FirstColumn(int row) const;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    GUI_SKIN::CSkinEntry* m_pSkin;
    int m_nMode;

private:
    void DistributeWidths(const QList<int>& weights, int available);
    void PaintRules(QPainter* painter) const;
    void PaintEdge(QPainter* painter, bool emptyTable) const;
    void PaintFrame(QPainter* painter) const;

    UI::QJvScrollBar* m_pVerticalBar = nullptr;
    UI::QJvScrollBar* m_pHorizontalBar = nullptr;
    QCommonTblHeaderView* m_pHeader = nullptr;
    int m_nCachedWidth = 0;
    QColor m_clrBackground;
    int m_nRowHeight;
    QPen m_penGrid;
    bool m_bGridPen = false;
    Ruling m_ruling;
};
