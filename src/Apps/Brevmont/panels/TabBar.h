#pragma once

#include <QTabBar>

class SvContainer;

// The tab bar of a main panel's tab widget.
class TabBar : public QTabBar
{
    Q_OBJECT

public:
    TabBar(QWidget* parent, SvContainer* container);

    // The tab index a dropped tab goes to; -1 to append.
    int CurrentSelectIndex() const { return -1; }
    bool IsMainPanel() const { return m_bMainPanel; }
    void SetMainPanel(bool mainPanel) { m_bMainPanel = mainPanel; }

private:
    bool m_bMainPanel = false;
};
