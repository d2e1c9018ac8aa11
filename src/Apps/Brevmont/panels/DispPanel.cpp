#include "DispPanel.h"

#include "CVistrel.h"
#include "PixmapWidget.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "ConnectChecked.h"
#include "QGlobalConfig.h"
#include "QSelecteLayoutDialog.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QKeyEvent>
#include <QPainter>

namespace SELVANTAV2 {

std::atomic<DispPanel::ReleaseHandler> DispPanel::s_releaseHandler{nullptr};
int DispPanel::m_nMic = 50;
int DispPanel::m_nSpeaker = 50;
bool DispPanel::m_bMicMute = false;
bool DispPanel::m_bSpeakerMute = false;
QMutex DispPanel::m_mtMicSpeaker;

DispPanel::DispPanel(QGlobalConfig* config, QWidget* parent, SvContainer* container, MainFrame_callback* callback,
                     int tabIndex)
    : QWidget(parent)
    , m_pCallback(callback)
    , m_pContainer(container)
    , m_pVistrel(CVistrel::CreateVistrel())
    , m_nTabIndex(tabIndex)
    , m_pConfig(config)
{
    getPixmapEx(QStringLiteral("video_loss_logo"));
    for (int view = 0; view < kSlotCount; ++view)
        m_eventInfos << QSharedPointer<_CH_EVT_INFO>::create();
    if (m_pConfig)
        ConnectChecked(m_pConfig, SIGNAL(signalPreferenceChange()), this, SLOT(slotPreferenceChange()),
                       Qt::QueuedConnection);
}

DispPanel::DispPanel(QWidget* parent) : DispPanel(nullptr, parent, nullptr, nullptr, 0) {}

DispPanel::~DispPanel()
{
    delete m_pSelectLayout.data();
    Release();
    DestroyVistrel();
}

void DispPanel::DestroyVistrel()
{
    if (!m_pVistrel)
        return;
    m_pVistrel->Destroy();
    CVistrel::DestroyVistrel(m_pVistrel);
    m_pVistrel = nullptr;
}

void DispPanel::SetReleaseHandler(ReleaseHandler handler)
{
    s_releaseHandler = handler;
}

void DispPanel::Release()
{
    if (const ReleaseHandler handler = s_releaseHandler)
        handler(this);
}

QString DispPanel::FindImage(const QString& name)
{
    // Read by absolute path: the process's current directory is never changed.
    const QDir images(QCoreApplication::applicationDirPath() + QStringLiteral("/images"));
    const QStringList files =
        images.entryList({name + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    return files.isEmpty() ? QString() : images.filePath(files.first());
}

bool DispPanel::getPixmapEx(QString name)
{
    if (const QString path = FindImage(name); !path.isEmpty())
        m_videoLossLogo.load(path);
    return true;
}

void DispPanel::SetMainPanel(MainPanel* panel)
{
    QMutexLocker locker(&m_mainPanelMutex);
    processPreChangeMainPanel();
    m_pMainPanel = panel;
    processPostChangeMainPanel();
}

QString DispPanel::GetDeviceID(int slot) const
{
    return slot >= 0 && slot < kSlotCount ? m_slotGuids[slot] : QString();
}

bool DispPanel::GetDevice(int slot, TySpDeviceInfo& device) const
{
    const QString guid = GetDeviceID(slot);
    if (guid.isEmpty())
        return false;
    device = QGlobalConfig::GetInstance()->GetDevice(guid);
    return true;
}

void DispPanel::SetSlotGuid(int slot, const QString& guid)
{
    if (slot >= 0 && slot < kSlotCount)
        m_slotGuids[slot] = guid;
}

void DispPanel::setColors()
{
    if (const QColor* colour = m_pSkin ? m_pSkin->get_skin_color(4) : nullptr)
        m_background = *colour;
}

void DispPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(1.0);
    painter.fillRect(rect(), m_background);
}

bool DispPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        qDebug("Ate key press %d", static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

void DispPanel::closeWindow()
{
    close();
}

QString DispPanel::DateTimeFormat(int dateFormat, int timeFormat)
{
    static const char* const dates[] = {"yyyy-MM-dd ", "dd-MM-yyyy ", "MM-dd-yyyy "};
    static const char* const times[] = {"AP hh:mm:ss", "hh:mm:ss"};
    QString format;
    if (dateFormat >= 0 && dateFormat < 3)
        format += QLatin1String(dates[dateFormat]);
    if (timeFormat >= 0 && timeFormat < 2)
        format += QLatin1String(times[timeFormat]);
    return format;
}

void DispPanel::UpdateOSDInfo()
{
    if (!m_pVistrel || !m_pVistrel->IsCreated())
        return;
    const _PREFERENCE_DATA& preference = QGlobalConfig::GetInstance()->m_stPreference;
    m_pVistrel->SetDateTimeFormat(DateTimeFormat(preference.date_format, preference.time_format));
    const bool on = preference.osd_enable;
    m_pVistrel->ShowRecordStatus(on && preference.osd_record_status);
    m_pVistrel->ShowChannelName(on && preference.osd_camera_name);
    m_pVistrel->ShowDateTime(on && preference.osd_datetime);
}

void DispPanel::slotPreferenceChange()
{
    UpdateOSDInfo();
    OnUpDatePreference();
}

UI::PixmapWidget* DispPanel::CreateMonitorWidget(const QString& name)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* monitor = new UI::PixmapWidget(this, name);
    m_pMonitor = monitor;
    monitor->setPixmap(&m_videoLossLogo, 0);
    if (const QColor* colour = m_pSkin ? m_pSkin->get_skin_color(4) : nullptr)
        monitor->setColors(*colour);
    monitor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return monitor;
}

void DispPanel::ApplyFisheye(int mode, int action)
{
    for (int i = 0; i < int(m_fisheyeActions.size()); ++i) {
        if (i != action && m_fisheyeActions[i])
            m_fisheyeActions[i]->setChecked(false);
    }
    if (!m_pVistrel)
        return;
    TySpDeviceInfo device;
    if (!GetDevice(m_pVistrel->GetSelect(), device) || !device)
        return;
    CYVOManager* manager = QGlobalConfig::GetInstance()->GetYVOManager();
    if (CYVOManage* session = manager ? manager->Get(device->GetManagerID()) : nullptr)
        session->setFisheyeFiler(device->GetGuid(), mode, device->GetFishEyeLensModel());
}

void DispPanel::slotFisheyePanomorphCeiling(bool)
{
    ApplyFisheye(0x10000000, 0);
}

void DispPanel::slotFisheyePanomorphWall(bool)
{
    ApplyFisheye(0x20000000, 1);
}

void DispPanel::slotFisheyeQuadCeiling(bool)
{
    ApplyFisheye(0x00100000, 2);
}

void DispPanel::slotFisheyeQuadWall(bool)
{
    ApplyFisheye(0x00200000, 3);
}

} // namespace SELVANTAV2
