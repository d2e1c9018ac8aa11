#pragma once

#include "MapDevice.h"
#include "MapDeviceGroup.h"
#include "MapDockFrame.h"
#include "QuickViewDisplyaWidget.h"

#include <QPointer>

class MapCtrlManager;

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
    // The display; made again when a login without live rights removed it.
    SELVANTAV2::QuickViewDisplyaWidget* Display();

    MapCtrlManager* m_pManager;
    QPointer<SELVANTAV2::QuickViewDisplyaWidget> m_pDisplay;
};
