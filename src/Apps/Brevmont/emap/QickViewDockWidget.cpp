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
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    m_pDisplay = new SELVANTAV2::QuickViewDisplyaWidget(config, TySpDeviceInfo(), config->GetSvContainer(),
                                                        config->GetYVOManager(),
                                                        SELVANTAV2::QuickViewDisplyaWidget::Live,
                                                        QDateTime::currentDateTime(), this);
    m_pDisplay->setContentsMargins(0, 0, 2, 0);
    SetContent(m_pDisplay);
    connect(manager, &MapCtrlManager::ShowDevice, this, &QickViewDockWidget::slotDeviceChange);
}

void QickViewDockWidget::slotDeviceChange(const TySpMapDevice& spDevice, TySpMapDeviceGroup)
{
    const TySpDeviceInfo device = MapLiveDevices::Playable(m_pManager, spDevice);
    if (!device) {
        m_pDisplay->CloseStreamAll();
        return;
    }
    m_pDisplay->slotNeedConnectDevices({}, {device}, 0);
}
