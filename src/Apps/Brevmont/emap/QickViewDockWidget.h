#pragma once

#include "MapDevice.h"
#include "MapDeviceGroup.h"
#include "MapDockFrame.h"

class MapCtrlManager;
namespace SELVANTAV2 {
class QuickViewDisplyaWidget;
}

// The quick-view dock: plays the selected placed camera live.
class QickViewDockWidget : public MapDockFrame
{
    Q_OBJECT

public:
    QickViewDockWidget(MapCtrlManager* manager, const QString& title, QWidget* parent, Qt::WindowFlags flags);

    SELVANTAV2::QuickViewDisplyaWidget* display() const { return m_pDisplay; }

public slots:
    void slotDeviceChange(const TySpMapDevice& spDevice, TySpMapDeviceGroup);

private:
    MapCtrlManager* m_pManager;
    SELVANTAV2::QuickViewDisplyaWidget* m_pDisplay;
};
