#pragma once

#include "QJvMenuBase.h"

class SvContainer;

// The skinned context menu: like QJvMenu, but only its font comes from the skin, that of
// the container when one is given; no border, no highlight colour, primitive arrows.
class QJvContextMenu : public QJvMenuBase
{
    Q_OBJECT

public:
    QJvContextMenu(QWidget* parent, SvContainer* container);
    QJvContextMenu(const QString& title, QWidget* parent, SvContainer* container);

    // Sets the menu up; calling it again reuses the menu's style.
    void init();

    QAction* addJvMenu(QJvContextMenu* sub);
    // The new sub menu has no container.
    QJvContextMenu* addJvMenu(const QString& title);
    QJvContextMenu* addJvMenu(const QIcon& icon, const QString& title);

private:
    SvContainer* m_pContainer;
};
