/*
 * Declares the panel that keeps a map hub, a map area and a bottom bar together as one display
 * page. The parts are held as raw pointers that start out null, so the object exists before its
 * contents do, and plain getters hand the same pointers to other code. Requests come in through
 * the DispPanel overrides, the public slots and the key and mouse handlers, and news goes out
 * through three signals. Page switching and device titles play no part here: those overrides are
 * empty or answer a constant.
 */
#pragma once

#include "DispPanel.h"
#include "Map.h"
#include "MapDevice.h"

#include <array>

class MapCtrlManager;
class MapCtrlWidget;
class QAction;
class QHBoxLayout;
class QJvMenu;
class QPirelButton;
class QPirelCheckBox;
class QPirelCombobox;
class QSignalMapper;
class QVBoxLayout;
struct QPirelDroplistItemData;
namespace UI {
class PixmapWidget;
}

namespace SELVANTAV2 {

// A Map tab: its own map hub and map area, fed by the side panel's map tree of its main
// panel, with a bottom bar for the tooltip kind, group colours, the side column's windows
// and full screen.
class MapPanel : public DispPanel
{
    Q_OBJECT

public:
    // The values are also indexes into m_menuButtons, so they have to run on from 0 without gaps.
    // MenuButtonCount has to stay last: it is the array's size, here 5, and not a button.
    enum MenuButton { Snapshot = 0, Property, Live, Minimap, Fullscreen, MenuButtonCount };

    MapPanel(QGlobalConfig* config, QWidget* parent, SvContainer* container, MainFrame_callback* callback, int index);
    ~MapPanel() override;

    bool Initialize() override;
    void UpdateDeviceTitle(int, QString) override {}
    void setFullScreen(bool on) override;
    void currentPage(int) override {}
    // Answers 0 whatever was asked for before, since the setter above ignores its argument.
    int currentPage() override { return 0; }
    void processPreChangeMainPanel() override;
    void processPostChangeMainPanel() override;

    // This getter and those after it pass out the panel's own pointers without a check; a caller
    // that comes before the part is made gets null.
    MapCtrlManager* manager() const { return m_pMapCtrlManager; }
    MapCtrlWidget* mapWidget() const { return m_pMapCtrlWidget; }
    UI::PixmapWidget* bottomBar() const { return m_pBottomBar; }
    // The index is not checked: MenuButtonCount itself would read past the end of the array.
    QPirelButton* menuButton(MenuButton id) const { return m_menuButtons[id]; }
    QPirelCombobox* tooltipCombo() const { return m_pTooltipCombo; }
    QPirelCheckBox* groupColorCheck() const { return m_pGroupColorCheck; }
    QJvMenu* contextMenu() const { return m_pContextMenu; }

signals:
    void clicked(int id);
    void signalChangeLiveClose();
    // Carries the same three arguments as slotNeedConnectMapNDevices, so the two can be connected
    // directly.
    void signalNeedConnectMapNDevices(const TySpMap& spMap, const TySpMapDevice& spDevice, int nType);

public slots:
    void slotNeedConnectMapNDevices(const TySpMap& spMap, const TySpMapDevice& spDevice, int nType);
    void slotContextMenu(QMouseEvent* event);
    void slotActSnapShot() {}
    void slotActProperty() {}
    void slotActLive() {}
    void slotActMinimap() {}
    void slotActCloseFullscreen();
    void slotTooltipTypeSelectChanged();
    void slotShowDeviceGroupDlg();
    void slotDeviceGroupColorActive(bool on);
    void slotChangeLoginStatus(bool loggedIn);
    // After a merge of setup: the shown map as the configuration holds it now.
    void slotMapTreeUpdate();
    void slotClickMenuButtons(int id);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A right press that reaches the panel opens its context menu.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void initLayout();
    void InitContextMenu();
    void createBottomMenuBar();
    QHBoxLayout* CreateLeftAlignButtons();
    QHBoxLayout* CreateCenterAlignButtons();
    QHBoxLayout* CreateRightAlignButtons();
    QPirelButton* NewMenuButton(MenuButton id, quint32 image, const QString& tooltip, int attribute);

    // The braces set every entry to null; without them the pointers would start with undefined
    // values.
    std::array<QPirelButton*, MenuButtonCount> m_menuButtons{};
    QSignalMapper* m_pButtonMapper = nullptr;
    QPirelCombobox* m_pTooltipCombo = nullptr;
    // A list of plain pointers: clearing or destroying it does not delete the items.
    QList<QPirelDroplistItemData*> m_lstTooltipItems;
    QPirelButton* m_pGroupButton = nullptr;
    QPirelCheckBox* m_pGroupColorCheck = nullptr;
    QJvMenu* m_pContextMenu = nullptr;
    QAction* m_pActSnapShot = nullptr;
    QAction* m_pActProperty = nullptr;
    QAction* m_pActLive = nullptr;
    QAction* m_pActMinimap = nullptr;
    QAction* m_pActCloseFullscreen = nullptr;
    bool m_bFullScreen = false;
    QVBoxLayout* m_pPanelLayout = nullptr;
    MapCtrlManager* m_pMapCtrlManager = nullptr;
    MapCtrlWidget* m_pMapCtrlWidget = nullptr;
    UI::PixmapWidget* m_pBottomBar = nullptr;
};

} // namespace SELVANTAV2
