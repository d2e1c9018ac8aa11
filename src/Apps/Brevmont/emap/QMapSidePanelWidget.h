#pragma once

#include "Map.h"
#include "MapDevice.h"

#include <QWidget>

class KeyMapGraphicsView;
class MapCtrlManager;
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
// and Delete) over the "Live" and "KeyMap" tabs.
class QMapSidePanelWidget : public QWidget
{
    Q_OBJECT

public:
    QMapSidePanelWidget(MapCtrlManager* manager, QWidget* parent);
    ~QMapSidePanelWidget() override;

    void initialize();
    UI::JvSetupMapTreeView* mapTree() const { return m_pMapTree; }
    UI::QJvToolBoxHeader* mapHeader() const { return m_pMapHeader; }
    QMapSideTab* sideTab() const { return m_pSideTab; }
    QMapQuickViewWidget* quickView() const { return m_pQuickView; }
    QPirelButton* headerButton(int index) const { return m_headerButtons[index]; }

signals:
    void signalNeedConnectMapNDevices(const TySpMap& map, const TySpMapDevice& device, int mode);

public slots:
    void slotNeedConnectMapNDevices(const TySpMap& map, const TySpMapDevice& device, int mode);

private:
    void BuildLayout();
    void AddMapSection();
    void AddTabs();
    UI::QJvToolBoxHeader* NewHeader(const QString& title);
    QWidget* NewTabPage(QWidget* content);

    MapCtrlManager* m_pManager;
    SvSetupContainer* m_pContext;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    UI::QJvToolBox* m_pToolBox = nullptr;
    UI::QJvToolBoxHeader* m_pMapHeader = nullptr;
    UI::JvSetupMapTreeView* m_pMapTree = nullptr;
    QMapQuickViewWidget* m_pQuickView = nullptr;
    KeyMapGraphicsView* m_pKeyMap = nullptr;
    QMapSideTab* m_pSideTab = nullptr;
    QPirelButton* m_headerButtons[3] = {};
};
