/*
 * Gives the map editor one widget through which to reach the tree, headers, property page and tabs
 * that it assembles itself. The accessors lend plain pointers that callers must not delete, and
 * these are null if initialize stopped for lack of a skin.
 */
#pragma once

#include "Map.h"
#include "MapDevice.h"

#include <QWidget>

class KeyMapGraphicsView;
class MapCtrlManager;
class QMapPropertiesWidget;
class QMapQuickViewWidget;
class QMapSideTab;
class QPirelButton;
class QVBoxLayout;
struct SvSetupContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class JvSetupMapTreeView;
class QJvToolBox;
class QJvToolBoxHeader;
} // namespace UI

// The left column of the map editor: the "Map" section (the setup map tree with Add, Edit
// and Delete) and the "Property" section over the "Live" and "KeyMap" tabs.
class QMapSidePanelWidget : public QWidget
{
    Q_OBJECT

public:
    // The manager is kept as a plain pointer and shared with the child views, so it must outlive
    // the panel.
    QMapSidePanelWidget(MapCtrlManager* manager, QWidget* parent);
    ~QMapSidePanelWidget() override;

    // Already run by the constructor; callers need not call it again.
    void initialize();
    UI::JvSetupMapTreeView* mapTree() const { return m_pMapTree; }
    UI::QJvToolBoxHeader* mapHeader() const { return m_pMapHeader; }
    QMapSideTab* sideTab() const { return m_pSideTab; }
    QMapQuickViewWidget* quickView() const { return m_pQuickView; }
    QMapPropertiesWidget* properties() const { return m_pProperties; }
    UI::QJvToolBoxHeader* propertyHeader() const { return m_pPropertyHeader; }
    // The index must be 0 to 2, for Add, Edit and Delete in that order. The result is null if that
    // button could not be created.
    QPirelButton* headerButton(int index) const { return m_headerButtons[index]; }

signals:
    // Emitting this from outside has the same effect as a request from the tree, because the
    // panel's own slot is connected to it.
    void signalNeedConnectMapNDevices(const TySpMap& map, const TySpMapDevice& device, int mode);

public slots:
    void slotNeedConnectMapNDevices(const TySpMap& map, const TySpMapDevice& device, int mode);

private:
    void BuildLayout();
    void AddMapSection();
    void AddPropertySection();
    void AddTabs();
    UI::QJvToolBoxHeader* NewHeader(const QString& title);
    QWidget* NewTabPage(QWidget* content);

    MapCtrlManager* m_pManager;
    // Borrowed from SvSetupContainer::Get and not deleted here.
    SvSetupContainer* m_pContext;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    UI::QJvToolBox* m_pToolBox = nullptr;
    UI::QJvToolBoxHeader* m_pMapHeader = nullptr;
    UI::JvSetupMapTreeView* m_pMapTree = nullptr;
    UI::QJvToolBoxHeader* m_pPropertyHeader = nullptr;
    QMapPropertiesWidget* m_pProperties = nullptr;
    QMapQuickViewWidget* m_pQuickView = nullptr;
    KeyMapGraphicsView* m_pKeyMap = nullptr;
    QMapSideTab* m_pSideTab = nullptr;
    QPirelButton* m_headerButtons[3] = {};
};
