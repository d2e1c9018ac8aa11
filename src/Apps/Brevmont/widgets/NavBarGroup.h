#pragma once

#include <QList>
#include <QWidget>

class ClickableLabel;
class NavBarItem;
class QVBoxLayout;
class SelectableWidget;

// A collapsible group of a navigation bar: its title above its entries; a click on the
// title opens or closes the group.
class NavBarGroup : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(bool isExpanded READ isExpanded WRITE expand)

public:
    explicit NavBarGroup(QWidget* parent = nullptr);
    explicit NavBarGroup(const QString& title, QWidget* parent = nullptr);

    void addItem(NavBarItem* item);
    // Inserts at the index among the entries; the entry reports no hovering.
    void addItem(NavBarItem* item, unsigned index);
    NavBarItem* addItem(const QString& text, unsigned menuIndex);
    NavBarItem* addItem(const QPixmap& icon, const QString& text, unsigned menuIndex);
    NavBarItem* addItem(const QPixmap& icon, const QString& text, int index, unsigned menuIndex);
    bool containsItem(NavBarItem* item) const { return m_items.contains(item); }

    QString title() const;
    void setTitle(const QString& title);
    void setTitleColor(const QColor& colour);
    bool isExpanded() const { return m_bExpanded; }

signals:
    void selected(NavBarGroup* group, NavBarItem* item);
    void expanded(NavBarGroup* group);
    void over(NavBarGroup* group, NavBarItem* item);

public slots:
    void expand(bool expand);

private slots:
    void onItemSelected(SelectableWidget* item);
    void onItemOvered(SelectableWidget* item);
    void onTitleClicked();

private:
    // Layout positions of the entries follow the title.
    static constexpr int kFirstItemPosition = 1;

    void ConnectSelected(NavBarItem* item);

    QList<NavBarItem*> m_items;
    ClickableLabel* m_pTitle;
    QVBoxLayout* m_pLayout;
    bool m_bExpanded = true;
};
