#pragma once

#include "MapDevice.h"
#include "MapDeviceGroup.h"

#include <QSize>
#include <QWidget>

class MapCtrlManager;
namespace SELVANTAV2 {
class QuickViewDisplyaWidget;
}

// The "Live" tab of the map editor: plays the selected placed camera through the running
// program's sessions; a figure keeps what is shown, a cleared selection or a camera that
// cannot be played stops it.
class QMapQuickViewWidget : public QWidget
{
    Q_OBJECT

public:
    QMapQuickViewWidget(MapCtrlManager* manager, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    QSize sizeHint() const override { return m_size; }
    SELVANTAV2::QuickViewDisplyaWidget* display() const { return m_pDisplay; }

public slots:
    void slotDeviceChange(const TySpMapDevice& record, TySpMapDeviceGroup group);

private:
    MapCtrlManager* m_pManager;
    SELVANTAV2::QuickViewDisplyaWidget* m_pDisplay;
    QSize m_size;
};
