#pragma once

#include <QStringList>

class QAction;
class TabWidget;

// The tab bar's own menu, opened as a right click on the first tab opens it.
class CTabMenu
{
public:
    // The texts of the entries the menu shows, separators left out; the menu is closed again.
    static QStringList Entries(TabWidget* tabs);
    // Triggers the entry of that text and closes the menu; false when the menu has none.
    static bool Choose(TabWidget* tabs, const QString& text);

private:
    static QList<QAction*> Open(TabWidget* tabs);
};
