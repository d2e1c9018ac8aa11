#pragma once

#include "DispPanel.h"

class MainFrame_callback;
class QGlobalConfig;
class QPirelButton;
class QPirelCheckBox;
class SvContainer;
namespace UI {
class JvEventListView;
class PixmapWidget;
} // namespace UI

namespace SELVANTAV2 {

// The Event tab: the live event list, where the event manager's shared list model lives,
// and on demand a frozen copy of it ("Snap List") that the operator refreshes, above a bar
// with a full-screen button.
class EventPanel : public DispPanel
{
    Q_OBJECT

public:
    EventPanel(QGlobalConfig* config, QWidget* parent, SvContainer* container, MainFrame_callback* callback,
               int index);
    ~EventPanel() override;

    // Builds the widgets; false without a container or skin.
    bool Initialize();
    UI::JvEventListView* GetLiveList() const { return m_pLiveList; }
    UI::JvEventListView* GetSnapList() const { return m_pSnapList; }

public slots:
    void slotFullScreen();

private:
    QWidget* createMainWidget();
    QWidget* createMenubar();
    QWidget* NewSeparator();

    UI::PixmapWidget* m_pSnapPane = nullptr;
    UI::JvEventListView* m_pLiveList = nullptr;
    UI::JvEventListView* m_pSnapList = nullptr;
};

} // namespace SELVANTAV2
