/*
 * Declares an editor page whose state is one working copy, one map manager and one map widget,
 * reached by other classes through plain accessors. User actions arrive as slots: the six drawing
 * slots differ only in the index they pass to StartTool(), and adding and editing a device share
 * RunPlaceDialog(). The current device and its group are kept as members, so the device slots that
 * take no arguments have a device to work on.
 */
#pragma once

#include "Map.h"
#include "MapDevice.h"
#include "MapDeviceGroup.h"
#include "QMenuDialog.h"

#include <array>

class MapCtrlManager;
class MapCtrlWidget;
class MapWorkingCopy;
class QHBoxLayout;
class QMapSidePanelWidget;
class QPirelButton;
class QVBoxLayout;
namespace UI {
class PixmapWidget;
}

// The "Map" page of the setup window: the e-map editor. It edits a working copy of the
// setup configuration's e-map records through an editing map hub and writes the copy
// back when the setup window saves.
class QMapWidgetDlg : public QMenuDialog
{
    Q_OBJECT

public:
    QMapWidgetDlg(QWidget* parent, Qt::WindowFlags flags);
    ~QMapWidgetDlg() override;

    void initialize();
    // Left empty so that a dialog's reject, which QDialog also calls for the Escape key, does not
    // close the page inside its window.
    void reject() override {}
    int SaveToDlgItems(QGlobalConfig* config, bool flag) override;
    int LoadToDlgItems(QGlobalConfig*) override { return 0; }
    int CheckUpdate() { return 0; }
    bool CheckCurrentMap() const;

    MapCtrlManager* manager() const { return m_pManager; }
    MapWorkingCopy* workingCopy() const { return m_pCopy; }
    MapCtrlWidget* mapWidget() const { return m_pMapWidget; }
    QMapSidePanelWidget* sidePanel() const { return m_pSidePanel; }
    // Goes through at(), so an index outside 0 to 5 throws std::out_of_range; the result is null
    // until the button has been created.
    QPirelButton* toolButton(int index) const { return m_toolButtons.at(index); }
    // Valid for 0 to 2, with the same exception and the same null result as toolButton().
    QPirelButton* deviceButton(int index) const { return m_deviceButtons.at(index); }

public slots:
    void slotDeviceSelected(const TySpMapDevice& device, TySpMapDeviceGroup group);
    void slotDeviceUpdate();
    void slotNeedConnectMapNDevices(const TySpMap& map, const TySpMapDevice& device, int mode);
    void slotActAddLine() { StartTool(0); }
    void slotActAddEllipse() { StartTool(1); }
    void slotActAddRectangle() { StartTool(2); }
    void slotActAddPolygon() { StartTool(3); }
    void slotActAddText() { StartTool(4); }
    void slotActAddRegion() { StartTool(5); }
    void slotActAllUnselect();
    // Mode 0 places a new device and mode 1 edits one; both run through the same dialog code.
    void slotActAddDevice() { RunPlaceDialog(0); }
    void slotActEditDevice() { RunPlaceDialog(1); }
    void slotActDeleteDevice();

private:
    void initLoadMapData();
    void initLayout();
    void createTopMenuBar();
    bool CreateRightAlignButtons(QHBoxLayout* layout);
    bool CreateLeftAlignButtons(QHBoxLayout* layout);
    void StartTool(int index);
    void RunPlaceDialog(unsigned char mode);
    bool NeedsMap();
    void Tell(const QString& text);
    // Takes the handle by value, so resetting m_spDevice during the call does not change which
    // device is being deleted.
    void DeleteFromItsGroup(TySpMapDevice device);

    QGlobalConfig* m_pSetupConfig = nullptr;
    QHBoxLayout* m_pMainLayout = nullptr;
    QVBoxLayout* m_pRightLayout = nullptr;
    QHBoxLayout* m_pTopLayout = nullptr;
    MapCtrlManager* m_pManager = nullptr;
    MapCtrlWidget* m_pMapWidget = nullptr;
    QWidget* m_pRightColumn = nullptr;
    UI::PixmapWidget* m_pTopBar = nullptr;
    QMapSidePanelWidget* m_pSidePanel = nullptr;
    MapWorkingCopy* m_pCopy = nullptr;
    std::array<QPirelButton*, 6> m_toolButtons{};
    std::array<QPirelButton*, 3> m_deviceButtons{};
    int m_nLastReported = 0;
    TySpMapDevice m_spDevice;
    TySpMapDeviceGroup m_spDeviceGroup;
};
