#pragma once

#include <QColor>
#include <QHeaderView>
#include <QIcon>
#include <QMap>
#include <QPen>
#include <QStringList>

namespace GUI_SKIN {
class CSkinEntry;
}

// The horizontal header of every result table: bold skin font, centred labels elided to
// the section, separators, an optional check-all box in the first section and a sort
// indicator while the mouse is over the sorted section. Labels are translated from the
// owner's strings and follow a language change.
class QCommonTblHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    QCommonTblHeaderView(QAbstractItemView* view, GUI_SKIN::CSkinEntry* skin, bool checkBox, int mode);

    bool initialize();
    void SetFontEx(QFont* font, QColor* text, QColor* text2);
    void SetHeaderStringList(QStringList list);
    QStringList HeaderStringList() const { return m_listHeaderStrings; }
    void SetBackgroundColors(QColor background0, QColor background1, QColor background2);
    void SetOpacity(double opacity);
    bool IsChecked() const { return m_bChecked; }
    // Where the check-all indicator was last painted, in viewport coordinates.
    QRect CheckBoxRect() const { return m_rcCheckBox; }
    int TableMode() const { return m_nTableMode; }

    void setModel(QAbstractItemModel* model) override;

signals:
    void signalSelectAllCheckBox(bool bCheck);

public slots:
    void sortIndicatorChanged(int localIndex, Qt::SortOrder order);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Rewrites the model's label of every section from its stored string.
    void ApplyHeaderStrings(bool keepDevInfo);
    QRect SectionRect(int section) const;
    void PaintSection(QPainter* painter, int section, const QRect& rect);
    void PaintCheckBox(QPainter* painter, const QRect& rect);
    void PaintSortIndicator(QPainter* painter, int section, const QRect& rect) const;

    GUI_SKIN::CSkinEntry* m_pSkin;
    double m_dOpacity = 1.0;
    QColor m_clrBackground[3];
    QColor m_clrText[3];
    QPen m_pen;
    QIcon m_iconSort;
    QMap<int, int> m_mapSortOrder;
    int m_nSortedSection = -1;
    QStringList m_listHeaderStrings;
    bool m_bCheckBox;
    bool m_bChecked = false;
    QRect m_rcCheckBox;
    int m_nTableMode;
};
