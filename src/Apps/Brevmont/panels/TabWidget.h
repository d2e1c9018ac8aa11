#pragma once

#include "DispPanel.h"
#include "EPrimaryClassification.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QTabWidget>

#include <array>

class MainFrame_callback;
class QAction;
class QJvMenu;
class QSignalMapper;
class SvContainer;
class TabBar;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace SELVANTAV2 {
class MainPanel;
}

using DispList = QList<SELVANTAV2::DispPanel*>;

// The tabs of a main panel: every page is a display panel of one of six kinds, made
// within limits that hold over all main panels together.
class TabWidget : public QTabWidget
{
    Q_OBJECT

public:
    TabWidget(QWidget* parent, SvContainer* container, MainFrame_callback* callback, quint16 isMainPanel);
    ~TabWidget() override;

    bool Initialize();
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
    void AlighDisplayIdx();
    void setHiddenTabBar(bool hidden);
    void setFullScreen(bool on);
    void DeleteAllDispPanel();
    TabBar* GetTabBar() const { return m_pTabBar; }
    // The menu of the last right click; kept for tests and the action slots.
    QJvMenu* GetContextMenu() const { return m_pContextMenu; }

signals:
    void tabAttachRequested(int index, SELVANTAV2::DispPanel* panel);
    void tabAttachAllRequested(DispList list);
    void signalFirstTabName(QString title);

public slots:
    void slotCurrentChanged(int index);
    void slotTabDetachRequested(int index);
    void slotTabDetachAllRequested();
    void slotTabCloseRequested(QWidget* button);
    void slotTabCloseRequestedidx(int index);
    void removeCurrentDisplay();
    void slotClosedDisplay();
    void slotActCloseDisplay();
    void slotActAddDisplay();
    void slotActAddPalyback();
    void slotActAddStatus();
    void slotActAddLog();
    void slotActAddMap();
    void slotActAddEvent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum Action { CloseDisplay, AddLive, AddPlayback, AddStatus, AddLog, AddMap, AddEvent, ActionCount };

    // The title of a new panel of the kind, resolving the group kinds; empty (after a
    // message for a kind at its limit) when none can be made.
    QString TitleFor(EPrimaryClassification& kind);
    void ShowLimitMessage(const char* text);
    void DressTabBar();
    void CreateActions();
    // A close button for the panel's tab.
    QWidget* NewCloseButton();
    void SetCloseButton(int index, QWidget* button);
    // Removes a tab without deleting its panel.
    SELVANTAV2::DispPanel* TakeTab(int index);
    void CloseTab(int index);
    void DetachTab(int index);
    void EnableCustomLayoutFor(SELVANTAV2::DispPanel* panel);

    QMutex m_mutex;
    SELVANTAV2::MainPanel* m_pParentWindow = nullptr;
    QJvMenu* m_pContextMenu = nullptr;
    QSignalMapper* m_pCloseMapper = nullptr;
    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    MainFrame_callback* m_pCallback;
    quint16 m_nIsMainPanel;
    QColor m_background;
    std::array<QAction*, ActionCount> m_actions{};
    TabBar* m_pTabBar = nullptr;
};

Q_DECLARE_METATYPE(DispList)
