/*
 * Follows the manager's ShowDevice signal and turns the selected record into playback in one
 * embedded live display. A record is first resolved through MapLiveDevices, then looked up by its
 * unique key in the global config, and the display is given the device found there.
 */
#include "QMapQuickViewWidget.h"

#include "MapCtrlManager.h"
#include "MapLiveDevices.h"
#include "QGlobalConfig.h"
#include "QuickViewDisplyaWidget.h"

#include <QDateTime>
#include <QHBoxLayout>

namespace {

constexpr int kFigureType = 6;

} // namespace

// The manager is dereferenced in the initialiser, so it must not be null. Its edit mode is read
// once here: 144 high when set, 183 otherwise, and a later change of mode does not resize the
// widget.
QMapQuickViewWidget::QMapQuickViewWidget(MapCtrlManager* manager, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_pManager(manager), m_size(324, manager->m_bEditMode ? 144 : 183)
{
    setMinimumHeight(m_size.height());
    setMaximumHeight(m_size.height());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Streams come from the running program's sessions, as in the Map tab.
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    m_pDisplay = new SELVANTAV2::QuickViewDisplyaWidget(config, TySpDeviceInfo(), config->GetSvContainer(),
                                                        config->GetYVOManager(),
                                                        SELVANTAV2::QuickViewDisplyaWidget::Live,
                                                        QDateTime::currentDateTime(), this);
    m_pDisplay->setFixedSize(m_size);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pDisplay);
    connect(manager, &MapCtrlManager::ShowDevice, this, &QMapQuickViewWidget::slotDeviceChange);
}

void QMapQuickViewWidget::slotDeviceChange(const TySpMapDevice& record, TySpMapDeviceGroup)
{
    if (record && record->dev_main_type == kFigureType)
        return;
    // A camera registered in this setup window has no session yet and is not played.
    const TySpDeviceInfo listed = MapLiveDevices::Playable(m_pManager, record);
    // A null listed device skips the lookup, so both ways of finding nothing end in the same stop
    // branch.
    const TySpDeviceInfo device =
        listed ? QGlobalConfig::GetInstance()->GetDeviceByUniqueKey(listed->GetUniqueKey()) : TySpDeviceInfo();
    if (!device) {
        m_pDisplay->CloseStreamAll();
        return;
    }
    m_pDisplay->slotNeedConnectDevices({}, {device}, 0);
}
