#pragma once

#include <QColor>
#include <QHeaderView>
#include <QIcon>
#include <QMap>
#include <QPen>
#include <QStringList>

class QMenu;
class SvContainer;

namespace GUI_SKIN {
class CSkinEntry;
}

// What the three setup headers share: skinned titles, separators, an optional check-all
// box in the first section, a sort arrow over the last sorted column while the pointer is
// on it, titles that follow the language and a menu that hides and shows columns. The
// variants differ in where the box and the arrow sit and in what a press or a right click
// does. GUI thread only.
class QCmnHeaderBase : public QHeaderView
{
    Q_OBJECT

public:
    bool initialize();
    // Call before the view gets its model: setModel reads the list.
    void SetHeaderStringList(QStringList list);
    void SetFontEx(QFont* font, QColor* titleColour, QColor* other);
    void SetBackgroundColors(QColor fill, QColor second, QColor third);
    void SetOpacity(double opacity);

    void setModel(QAbstractItemModel* model) override;

    QMenu* ColumnMenu() const { return m_pMenu; }
    bool IsChecked() const { return m_bChecked; }
    // Where the box was last drawn, in viewport coordinates; null before the first paint.
    QRect CheckBoxRect() const { return m_rcCheck; }

signals:
    void signalSelectAllCheckBox(bool bCheck);

public slots:
    void sortIndicatorChanged(int localIndex, Qt::SortOrder order);

protected:
    enum class Variant { Table, DeviceList, Tree };

    QCmnHeaderBase(QAbstractItemView* view, SvContainer* container, bool checkBox, Variant variant,
                   const char* context);

    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Flips the box and tells the view.
    void ToggleCheck();

    int m_nHeight = 44;
    bool m_bChecked = false;

private:
    QString Translated(const QString& text) const;
    QString Title(int section) const;
    QRect SectionRect(int section) const;
    bool IsBoxSection(int section) const { return section == 0 && m_bCheckBox; }
    // The part of a section the title is centred in.
    QRect TitleRect(int section, const QRect& section_rect) const;
    void PaintCheckBox(QPainter* painter, const QRect& rect, int section);
    void PaintSortArrow(QPainter* painter, int section, const QRect& rect) const;
    void FlipColumn(QAction* action);

    QMenu* m_pMenu;
    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    double m_dOpacity = 1.0;
    QColor m_clrBackground[3];
    QColor m_clrText[3];
    QPen m_penSeparator;
    QIcon m_iconSort;
    QMap<int, int> m_mapSortOrder;
    int m_nLastSorted = -1;
    QStringList m_listHeaderStrings;
    bool m_bCheckBox;
    QRect m_rcCheck;
    Variant m_variant;
    const char* m_pContext;
};
