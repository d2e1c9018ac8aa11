/*
 * Opens a tab widget's context menu with a synthetic right click, then lists or triggers its
 * entries and hides it again.
 */
#include "CTabMenu.h"

#include "QJvMenu.h"
#include "TabBar.h"
#include "TabWidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>

QList<QAction*> CTabMenu::Open(TabWidget* tabs)
{
    TabBar* bar = tabs->GetTabBar();
    // The event goes to the widget, so the tab's centre is shifted by the bar's position inside
    // it.
    const QPoint onTab = bar->geometry().topLeft() + bar->tabRect(0).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, onTab, tabs->mapToGlobal(onTab));
    QCoreApplication::sendEvent(tabs, &event);
    return tabs->GetContextMenu()->actions();
}

QStringList CTabMenu::Entries(TabWidget* tabs)
{
    QStringList shown;
    for (QAction* action : Open(tabs)) {
        if (!action->isSeparator())
            shown << action->text();
    }
    tabs->GetContextMenu()->hide();
    return shown;
}

bool CTabMenu::Choose(TabWidget* tabs, const QString& text)
{
    QAction* chosen = nullptr;
    for (QAction* action : Open(tabs)) {
        // Of several entries with this text, the last is taken.
        if (action->text() == text)
            chosen = action;
    }
    if (chosen)
        chosen->trigger();
    tabs->GetContextMenu()->hide();
    return chosen;
}
