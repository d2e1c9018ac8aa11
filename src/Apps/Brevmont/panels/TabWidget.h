#pragma once

#include "DispPanel.h"
#include "EPrimaryClassification.h"

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QTabWidget>

class MainFrame_callback;
class SvContainer;
class TabBar;
namespace SELVANTAV2 {
class MainPanel;
}

using DispList = QList<SELVANTAV2::DispPanel*>;

// The tabs of a main panel: every page is a display panel.
class TabWidget : public QTabWidget
{
    Q_OBJECT

public:
    TabWidget(QWidget* parent, SvContainer* container, MainFrame_callback* callback, quint16 isMainPanel);
    ~TabWidget() override;

    void setParentWindow(SELVANTAV2::MainPanel* panel);
    SELVANTAV2::MainPanel* getParentWindow();

    // A new panel of the kind as the current tab; null when refused.
    SELVANTAV2::DispPanel* addDisplay(EPrimaryClassification kind);
    // A new panel of the kind, titled, not yet a tab; null when the kind has no free
    // panel (after the message) or no panel class.
    SELVANTAV2::DispPanel* CreatePanel(EPrimaryClassification kind, QString name);
    // Takes a panel from another tab widget as a tab of this one.
    bool AttachDisplay(SELVANTAV2::DispPanel* panel);
    SELVANTAV2::DispPanel* Display(int index) const;
    SELVANTAV2::DispPanel* currentDisplay() const;
    int GetTabIndex(EPrimaryClassification kind) const;
    // The panels of the kind (or its group) here (local) or in every main panel.
    short getExistPanelCount(EPrimaryClassification kind, bool local);
    void setHiddenTabBar(bool hidden);
    void setFullScreen(bool on);
    void DeleteAllDispPanel();
    TabBar* GetTabBar() const { return m_pTabBar; }

signals:
    void tabAttachRequested(int index, SELVANTAV2::DispPanel* panel);
    void tabAttachAllRequested(DispList list);
    void signalFirstTabName(QString title);

private:
    // The title of a new panel of the kind, resolving the group kinds; empty (after a
    // message for a kind at its limit) when none can be made.
    QString TitleFor(EPrimaryClassification& kind);
    void ShowLimitMessage(const char* text);

    QMutex m_mutex;
    SELVANTAV2::MainPanel* m_pParentWindow = nullptr;
    SvContainer* m_pContainer;
    MainFrame_callback* m_pCallback;
    quint16 m_nIsMainPanel;
    TabBar* m_pTabBar;
};

Q_DECLARE_METATYPE(DispList)
