#pragma once

#include <QColor>
#include <QWidget>

class NavBarGroup;
class NavBarItem;
class QVBoxLayout;

// A vertical pop-up menu of collapsible groups. The chosen entry is highlighted and its menu
// index reported with menu_click; the entry under the mouse is highlighted too. When the
// bar's window stops being active it reports 999.
class NavBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)

public:
    static constexpr unsigned kMenuClosed = 999;

    explicit NavBar(QWidget* parent = nullptr);

    void addGroup(NavBarGroup* group);
    NavBarGroup* addGroup(const QString& title);
    bool containsGroup(NavBarGroup* group) const;
    void addItem(NavBarGroup* group, NavBarItem* item);
    NavBarItem* addItem(NavBarGroup* group, const QString& text, unsigned menuIndex);
    NavBarItem* addItem(NavBarGroup* group, const QPixmap& icon, const QString& text, unsigned menuIndex);

    QColor backgroundColor() const { return m_clrBackground; }
    void setBackgroundColor(const QColor& colour) { m_clrBackground = colour; }
    QColor selectionColor() const { return m_clrSelection; }
    void setSelectionColor(const QColor& colour) { m_clrSelection = colour; }

signals:
    void menu_click(uint flag);

public slots:
    void onGroupExpanded(NavBarGroup* group);
    void onItemSelected(NavBarGroup* group, NavBarItem* item);
    void onItemOvered(NavBarGroup* group, NavBarItem* item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Mark
    {
        NavBarGroup* group = nullptr;
        NavBarItem* item = nullptr;
    };

    // Moves the mark to the item; the entry marked before takes the item's font, black text
    // and loses its selection.
    static void MoveMark(Mark& mark, NavBarGroup* group, NavBarItem* item);
    void PaintHighlight(QPainter* painter, const Mark& mark) const;

    QVBoxLayout* m_pLayout;
    QColor m_clrBackground{223, 228, 234};
    QColor m_clrSelection{166, 166, 166};
    Mark m_selected;
    Mark m_hovered;
};
