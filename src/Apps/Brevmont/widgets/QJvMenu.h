#pragma once

#include "QJvMenuBase.h"

// The skinned menu: font, border colour and sub-menu arrows from the skin, a highlight for
// the selected item and a width of at least 185 pixels.
class QJvMenu : public QJvMenuBase
{
    Q_OBJECT

public:
    explicit QJvMenu(QWidget* parent = nullptr);
    QJvMenu(const QString& title, QWidget* parent = nullptr);

    // Sets the menu up; calling it again reuses the menu's style. Skin records that are
    // missing leave the defaults.
    void init();

    QAction* addJvMenu(QJvMenu* sub);
    QJvMenu* addJvMenu(const QString& title);
    QJvMenu* addJvMenu(const QIcon& icon, const QString& title);
};
