#pragma once

#include <QColor>
#include <QHeaderView>
#include <QIcon>
#include <QMap>
#include <QPen>
#include <QStringList>

class QAbstractItemView;
class QMenu;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

// The skin-painted header of the device list: centred, elided titles, separators, a sort
// mark on the sorted section while the mouse is over it, and a menu (opened by a right
// click) with one checkable action per column that hides or shows it.
class QCommonTreeHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    static constexpr int kHeight = 44;

    QCommonTreeHeaderView(QAbstractItemView* parent, SvContainer* container, bool checkable);

    bool initialize();
    QSize sizeHint() const override;
    void setHeight(int height) { m_nHeight = height; }
    void SetHeaderStringList(QStringList titles) { m_titles = std::move(titles); }
    void SetFontEx(QFont* font, QColor* color, QColor* color2);
    void SetBackgroundColors(QColor first, QColor second, QColor third);
    void SetOpacity(double opacity);
    void setModel(QAbstractItemModel* model) override;

    QMenu* ColumnMenu() const { return m_pColumnMenu; }
    int SortColumn() const { return m_nSortColumn; }
    int SortOrderOf(int section) const { return m_sortOrders.value(section, -1); }

signals:
    void signalSelectAllCheckBox(bool checked);

public slots:
    void sortIndicatorChanged(int localIndex, Qt::SortOrder order);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Writes the titles into the model's header (every title but "DevInfo").
    void WriteTitles();
    // The sort mark beside the hovered section's title; false when the title leaves no room.
    bool PaintSortMark(QPainter* painter, const QRect& rect, int section) const;

    QMenu* m_pColumnMenu;
    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    double m_dOpacity = 1.0;
    QColor m_clrBackground1;
    QColor m_clrBackground2;
    QColor m_clrBackground3;
    QColor m_clrText1;
    QColor m_clrText2;
    QColor m_clrText3;
    QPen m_penLine;
    QIcon m_sortIcon;
    QMap<int, int> m_sortOrders;
    int m_nSortColumn = -1;
    QStringList m_titles;
    int m_nHeight = kHeight;
    bool m_bCheckable;
    bool m_bChecked = false;
    QRect m_checkBoxRect;
};
