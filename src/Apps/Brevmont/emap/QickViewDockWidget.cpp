/*
 * Shows live video of the placed device that the map manager reports through ShowDevice. Each
 * report is turned into a playable device by MapLiveDevices; a playable one is sent to the
 * display, and for others the running streams are closed.
 */
#include "QickViewDockWidget.h"

#include "MapCtrlManager.h"
#include "MapLiveDevices.h"
#include "QGlobalConfig.h"
#include "QuickViewDisplyaWidget.h"

#include <QDateTime>

QickViewDockWidget::QickViewDockWidget(MapCtrlManager* manager, const QString& title, QWidget* parent,
                                       Qt::WindowFlags flags)
    : MapDockFrame(title, parent, flags), m_pManager(manager)
{
    Display();
    connect(manager, &MapCtrlManager::ShowDevice, this, &QickViewDockWidget::slotDeviceChange);
}

SELVANTAV2::QuickViewDisplyaWidget* QickViewDockWidget::Display()
{
    // The QPointer turns null by itself when the widget is destroyed, so this test also covers a
    // display that was removed after it had been made.
    if (m_pDisplay)
        return m_pDisplay;
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    m_pDisplay = new SELVANTAV2::QuickViewDisplyaWidget(config, TySpDeviceInfo(), config->GetSvContainer(),
                                                        config->GetYVOManager(),
                                                        SELVANTAV2::QuickViewDisplyaWidget::Live,
                                                        QDateTime::currentDateTime(), this);
    m_pDisplay->setContentsMargins(0, 0, 2, 0);
    SetContent(m_pDisplay);
    return m_pDisplay;
}

void QickViewDockWidget::slotDeviceChange(const TySpMapDevice& spDevice, TySpMapDeviceGroup)
{
    const TySpDeviceInfo device = MapLiveDevices::Playable(m_pManager, spDevice);
    // Nothing to play: streams are closed only if a display exists, and none is created just to
    // stay empty.
    if (!device) {
        if (m_pDisplay)
            m_pDisplay->CloseStreamAll();
        return;
    }
    Display()->slotNeedConnectDevices({}, {device}, 0);
}
