// The setup window over a private copy of the configuration, and what its close brings
// into the running program.
#include "MainPanel.h"

#include "Brevmont.h"
#include "CHeapReturn.h"
#include "CYVOManager.h"
#include "DeviceViews.h"
#include "DispPanel.h"
#include "MapPictureFiles.h"
#include "QActiveLogDatabase.h"
#include "QColorMessageBox.h"
#include "QDeviceEventManager.h"
#include "QGlobalConfig.h"
#include "QLoaddingDlg.h"
#include "SetupMerge.h"
#include "SvSetupDlg.h"
#include "UserAuthority.h"

#include <QDebug>
#include <QMutexLocker>

#include <memory>

namespace SELVANTAV2 {

namespace {

// The activity-log kind of each changed area, in the order the entries are written.
constexpr struct
{
    quint16 bit;
    _UserLogType kind;
} kSetupLogKinds[] = {
    {QGlobalConfig::ChangeDevices, USERLOG_SETUP_DEVICE_CHANGED},
    {QGlobalConfig::ChangeEvents, USERLOG_SETUP_EVENT_CHANGED},
    {QGlobalConfig::ChangeUsers, USERLOG_SETUP_USER_CHANGED},
    {QGlobalConfig::ChangeMaps, USERLOG_SETUP_EMAP_CHANGED},
};

void WriteSetupLog(quint16 mask, const QString& user)
{
    for (const auto& each : kSetupLogKinds) {
        if (mask & each.bit)
            Database::QActiveLogDatabase::GetInstance()->addUserLog(each.kind, user, QString(), QString());
    }
}

// A status entry for every device the logged-in user may use that has none yet.
void AddMissingDeviceStatus(QGlobalConfig* running)
{
    QDeviceEventManager* events = QDeviceEventManager::GetInstance();
    for (TySpDeviceInfo& device : running->GetAllDevice(false)) {
        QSharedPointer<_DEVSTATUS> status;
        if (!events->GetDeviceStatus(device->GetGuid(), status))
            events->AddDeviceStatus(device);
    }
}

} // namespace

void MainPanel::slotSetupDlg()
{
    if (!UserAuthority::MaySetUp())
        return;
    StopEasyInstall();
    if (!m_pContainer || !QGlobalConfig::GetInstance())
        return;
    CreateSetupConfig();
    if (!m_pSetupDlg) {
        m_pSetupDlg = new SvSetupDlg(this, Qt::WindowFlags(), m_pContainer, m_pSetupConfig);
        connect(m_pSetupDlg, &SvSetupDlg::signalClose, this, &MainPanel::slotSetupDlgClose, Qt::QueuedConnection);
    }
    m_pSetupDlg->setModal(true);
    m_pSetupDlg->show();
}

void MainPanel::CreateSetupConfig()
{
    QGlobalConfig* running = QGlobalConfig::GetInstance();
    QMutexLocker lock(&m_setupMutex);
    if (m_pSetupConfig)
        return;
    m_pSetupConfig = new QGlobalConfig(this);
    auto* registry = new CYVOManager();
    registry->SetGlobalConfig(m_pSetupConfig);
    m_pSetupConfig->SetYVOManager(registry);
    m_pSetupConfig->SetSkinLibrary(running->GetSkinLibrary());
    m_pSetupConfig->initCopy();
    // The operator logged in to the running program already; the copy takes the same login.
    const QString login = running->Get_LoginUser();
    const TySpUserInfo user = m_pSetupConfig->GetUser(login);
    m_pSetupConfig->Set_LoginUser(login, user ? user->password : QString(), false);
    m_pSetupConfig->AddAllDeviceToYVOManager();
    connect(m_pSetupConfig, &QGlobalConfig::signalUpdateConfigDatabase, this, &MainPanel::UpdateConfigDatabase);
}

void MainPanel::DeleteSetupConfig()
{
    QMutexLocker lock(&m_setupMutex);
    if (!m_pSetupConfig)
        return;
    if (CYVOManager* registry = m_pSetupConfig->GetYVOManager()) {
        qDebug() << "DELETE YVOManager";
        delete registry;
    }
    delete m_pSetupConfig;
    m_pSetupConfig = nullptr;
    // The copy's records were freed in the heaps that loaded them; give them back.
    CHeapReturn::Request();
}

quint16 MainPanel::ApplySetupChanges(bool logEntries)
{
    QGlobalConfig* running = QGlobalConfig::GetInstance();
    quint16 mask = 0;
    {
        QMutexLocker lock(&m_setupMutex);
        mask = m_pSetupConfig ? m_pSetupConfig->m_nChangeConfig : 0;
    }
    if (!mask)
        return 0;
    std::unique_ptr<QLoaddingDlg> wait;
    if (logEntries) {
        wait = std::make_unique<QLoaddingDlg>(tr("Please wait."), nullptr, m_pContainer);
        wait->setModal(true);
        wait->show();
    }
    // The entries name the operator who made the changes, whatever the changes do to the login.
    const QString user = running->Get_LoginUser();
    bool stored = true;
    QString failure;
    {
        QMutexLocker lock(&m_setupMutex);
        if (m_pSetupConfig) {
            SetupMerge merge(m_pSetupConfig, running, DeviceViews(Brevmont::GetInstance()->GetMainPanel()), mask);
            stored = merge.Run();
            failure = merge.Failure();
        }
    }
    if (stored && logEntries)
        WriteSetupLog(mask, user);
    if (wait)
        wait->slotClickedButton();
    if (!stored) {
        TellNotStored(failure);
        return 0;
    }
    running->ChangeConfig((mask & QGlobalConfig::ChangeUsers) ? 1 : 0);
    return mask;
}

void MainPanel::TellNotStored(const QString& reason)
{
    QColorMessageBox box(QColorMessageBox::Warning, QString(),
                         tr("The setup changes could not be stored; the configuration stays as it was.\n%1")
                             .arg(reason),
                         QColorMessageBox::DoneOnly, this, m_pContainer);
    box.exec();
}

void MainPanel::slotSetupDlgClose()
{
    Brevmont* app = Brevmont::GetInstance();
    if (app) {
        app->slotCloseQuickView();
        app->SetDoingSetupApply(true);
    }
    delete m_pSetupDlg;
    m_pSetupDlg = nullptr;
    const quint16 applied = ApplySetupChanges(true);
    DeleteSetupConfig();
    QGlobalConfig* running = QGlobalConfig::GetInstance();
    // Pictures chosen in setup that no stored map took are dropped with the setup copy.
    MapPictureFiles::DropStaged(running->GetWorkDir());
    // An applied merge gave every device its entry already, or ended the login.
    if (!applied)
        AddMissingDeviceStatus(running);
    if (app)
        app->SetDoingSetupApply(false);
    emit running->SignalMapTreeUpdate();
}

void MainPanel::UpdateConfigDatabase()
{
    if (m_pSetupDlg)
        ApplySetupChanges(false);
}

void MainPanel::slotDeviceRename(TySpDeviceInfo spDevice)
{
    QGlobalConfig* running = QGlobalConfig::GetInstance();
    const DeviceViews views(Brevmont::GetInstance()->GetMainPanel());
    for (auto view = views.All().cbegin(); view != views.All().cend(); ++view) {
        if (spDevice && view.key() != spDevice->GetGuid())
            continue;
        // A view of a device that left the configuration keeps its caption.
        const TySpDeviceInfo device = spDevice ? spDevice : running->GetDevice(view.key());
        if (device)
            view.value().first->UpdateDeviceTitle(view.value().second, device->GetDeviceName(true));
    }
}

} // namespace SELVANTAV2
