// Login, logout and the program lock of the main panel.
#include "MainPanel.h"

#include "Brevmont.h"
#include "CVistrel.h"
#include "ConnectChecked.h"
#include "DispPanel.h"
#include "QActiveLogDatabase.h"
#include "QColorMessageBox.h"
#include "QFavoriteManager.h"
#include "QGlobalConfig.h"
#include "QProgramLockLogin.h"
#include "QuickViewDlg.h"
#include "QProgramLogin.h"
#include "TitlebarEx.h"

#include <Basis/Common/InformationKeys.h>

#include <QCursor>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>

namespace SELVANTAV2 {

namespace {

constexpr int kLoginFadeMs = 2500;
// The idle rule counts in steps of this many seconds, one step per tick.
constexpr int kIdleStepSeconds = 5;

MainPanel::CursorSource& Cursor()
{
    static MainPanel::CursorSource source = [] { return QCursor::pos(); };
    return source;
}

int& IdleTickMs()
{
    static int ms = kIdleStepSeconds * 1000;
    return ms;
}

Database::QActiveLogDatabase* ActivityLog()
{
    return Database::QActiveLogDatabase::GetInstance();
}

bool AskRestore(MainPanel* panel, SvContainer* container)
{
    auto* box = new QColorMessageBox(QColorMessageBox::Question, QString(),
                                     MainPanel::tr("Are you sure you want to last session restore?"),
                                     QColorMessageBox::YesNo, panel, container);
    box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->exec();
    const bool yes = box->clickedButtonId == 2;
    delete box;
    return yes;
}

// The first login applies the default favorite when the user may use it; without one, it
// offers the last session when auto-restore is on and a session was saved.
void ApplyFirstLoginFavorite(MainPanel* panel, SvContainer* container, const QString& id, const QString& saved,
                             bool autoRestore, Brevmont* window)
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    QFavoriteManager* manager = config->GetFavoriteMgr();
    const QString startup = config->GetStartupFavorite();
    if (!startup.isEmpty()) {
        const TySpFavoriteInfo favorite = config->IsUserFavorite(id, startup) ? config->GetFavorite(startup) : nullptr;
        if (favorite)
            manager->ApplyFavorite(*favorite, window);
        return;
    }
    if (saved.isEmpty() || !autoRestore || !AskRestore(panel, container))
        return;
    tagFavoriteStruct favorite = manager->ConvertFavoriteXml(saved);
    favorite.favorite_xml = saved;
    manager->ApplyFavorite(favorite, window);
}

void LockDisplays(TabWidget* tabs, bool lock)
{
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        if (DispPanel* panel = tabs->Display(i); panel && panel->GetVistrel())
            panel->GetVistrel()->SetLock(lock);
    }
}

} // namespace

void MainPanel::slotProgramLogin()
{
    StopEasyInstall();
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    if (config->IsLogined()) {
        const QString id = config->Get_LoginUser();
        config->Set_LoginUser(QString(), QString(), true);
        ActivityLog()->addSystemLog(SYSLOG_SYSTEM_LOGOUT, id);
        ActivityLog()->addUserLog(USERLOG_USER_LOGOUT, id, QString(), QString());
    }
    if (m_pLoginDialog) {
        // Already open: its own modal loop is running further up.
        m_pLoginDialog->raise();
        return;
    }
    QPointer<UI::QProgramLogin> dialog = new UI::QProgramLogin(this);
    m_pLoginDialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    ConnectChecked(dialog, SIGNAL(signalTryLogin(QString, QString)), this,
                   SLOT(slotProcessTryLogin(QString, QString)), Qt::DirectConnection);
    dialog->setFocus(Qt::OtherFocusReason);
    auto* fade = new QPropertyAnimation(dialog, "windowOpacity");
    fade->setDuration(kLoginFadeMs);
    fade->setStartValue(0.01);
    fade->setEndValue(1.0);
    fade->start();
    dialog->exec();
    delete fade;
    delete dialog.data();
    m_pLoginDialog = nullptr;
}

void MainPanel::slotAutoLogin()
{
    const _PREFERENCE_DATA& preference = QGlobalConfig::GetInstance()->m_stPreference;
    slotProcessTryLogin(preference.auto_login_value1, preference.auto_login_value2);
    // A stored pair that is refused would leave nobody able to log in.
    if (!QGlobalConfig::GetInstance()->IsLogined())
        slotProgramLogin();
}

void MainPanel::RefuseLogin(const QString& id)
{
    if (m_pLoginDialog) {
        m_pLoginDialog->setErrorMessage(tr("Invalid User ID or Password"));
        m_pLoginDialog->raise();
    }
    ActivityLog()->addSystemLog(SYSLOG_SYSTEM_LOGIN_FAILED, id);
    ActivityLog()->addUserLog(USERLOG_USER_LOGIN_FAILED, id, QString(), QString());
}

void MainPanel::slotProcessTryLogin(const QString& id, const QString& password)
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    const QString saved = config->GetInformations(QLatin1String(InformationKey::RestoreFavorite));
    const bool autoRestore = config->m_stPreference.auto_restore_enable;
    // The hub checks the pair against the stored user.
    if (!config->Set_LoginUser(id, password, true)) {
        RefuseLogin(id);
        return;
    }
    if (config->m_stPreference.auto_login) {
        config->m_stPreference.auto_login_value1 = id;
        config->m_stPreference.auto_login_value2 = password;
        config->SetPreferenceData(config->m_stPreference);
    }
    if (m_pLoginDialog) {
        // Ends its modal loop; slotProgramLogin deletes it.
        m_pLoginDialog->close();
        m_pLoginDialog = nullptr;
    }
    if (Brevmont* window = Brevmont::GetExisting(); window && window->IsFirstLogin()) {
        window->SetFirstLogin(false);
        ApplyFirstLoginFavorite(this, m_pContainer, id, saved, autoRestore, window);
    }
    ActivityLog()->addSystemLog(SYSLOG_SYSTEM_LOGIN, id);
    ActivityLog()->addUserLog(USERLOG_USER_LOGIN, id, QString(), QString());
}

void MainPanel::slotNewScreenLock()
{
    StopEasyInstall();
    if (m_pLockDialog) {
        m_pLockDialog->raise();
        return;
    }
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    QPointer<UI::QProgramLockLogin> dialog = new UI::QProgramLockLogin(nullptr);
    m_pLockDialog = dialog;
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setTitleText(config->IsProgramLocked() ? tr("Program UnLock") : tr("Program Lock"));
    ConnectChecked(dialog, SIGNAL(signalTryLogin(QString, QString)), this,
                   SLOT(slotProcessTryLockLogin(QString, QString)), Qt::QueuedConnection);
    dialog->setFocus(Qt::OtherFocusReason);
    dialog->exec();
    delete dialog.data();
    m_pLockDialog = nullptr;
}

void MainPanel::slotProcessTryLockLogin(const QString& id, const QString& password)
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    const TySpUserInfo current = config->GetUser(config->Get_LoginUser());
    const TySpUserInfo user = config->GetUser(id);
    // Only the logged-in user, with their own password, locks or unlocks.
    const bool accepted = current && user == current && !user->password.isNull() && user->password == password;
    if (!accepted) {
        if (m_pLockDialog) {
            m_pLockDialog->setErrorMessage(tr("Invalid User ID or Password"));
            m_pLockDialog->raise();
        }
        ActivityLog()->addSystemLog(SYSLOG_SYSTEM_LOCK_FAILED, id);
        return;
    }
    const bool wasLocked = config->IsProgramLocked();
    config->SetProgramLock(!wasLocked);
    emit signalScreenLockChange(!wasLocked);
    if (m_pLockDialog) {
        m_pLockDialog->close();
        m_pLockDialog = nullptr;
    }
    ActivityLog()->addSystemLog(wasLocked ? SYSLOG_SYSTEM_UNLOCK : SYSLOG_SYSTEM_LOCK, id);
}

void MainPanel::slotScreenLockChange(bool bLock)
{
    if (m_pTitleBar)
        m_pTitleBar->setScreenLock(bLock);
    if (bLock)
        showScreenLockDialog();
    else
        slotScreenUnLock();
}

void MainPanel::ApplyLock(bool lock)
{
    if (m_nId != 0) {
        if (m_pMainWidget)
            m_pMainWidget->setEnabled(!lock);
        if (m_pTitleBar && m_pTitleBar->isCloned()) {
            m_pTitleBar->setEnabled(true);
            m_pTitleBar->setScreenLock(lock);
        }
    } else {
        setEnabled(!lock);
    }
    LockDisplays(m_pTabWidget, lock);
    QuickViewDlg::LockAll(lock);
}

void MainPanel::showScreenLockDialog()
{
    ApplyLock(true);
}

void MainPanel::slotScreenUnLock()
{
    ApplyLock(false);
}

void MainPanel::SetCursorSource(CursorSource source)
{
    Cursor() = source ? std::move(source) : [] { return QCursor::pos(); };
}

void MainPanel::SetIdleTickMs(int ms)
{
    IdleTickMs() = ms;
}

void MainPanel::StartIdleTimer()
{
    if (!m_pIdleTimer) {
        m_pIdleTimer = new QTimer(this);
        ConnectChecked(m_pIdleTimer, SIGNAL(timeout()), this, SLOT(slotAutoLockLogout()));
    }
    m_lastCursor = Cursor()();
    m_nIdleSeconds = 0;
    m_pIdleTimer->start(IdleTickMs());
}

void MainPanel::slotAutoLockLogout()
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    const QString id = config->Get_LoginUser();
    const _PREFERENCE_DATA& preference = config->m_stPreference;
    m_bAutoLockLogout = preference.auto_lockLogout_enable;
    if (!m_bAutoLockLogout)
        return;
    const QPoint cursor = Cursor()();
    m_nIdleSeconds = cursor == m_lastCursor ? m_nIdleSeconds + kIdleStepSeconds : 0;
    m_lastCursor = cursor;
    if (id.isEmpty() || m_nIdleSeconds < preference.auto_lockLogout_time * 60)
        return;
    m_nIdleSeconds = 0;
    if (preference.auto_lockLogout == AUTO_LOGOUT) {
        qDebug("Auto Logout");
        slotProgramLogin();
        return;
    }
    qDebug("Auto Lock");
    if (config->IsProgramLocked())
        return;
    // The manual lock's path: every window and the main title bar follow, and it is logged.
    config->SetProgramLock(true);
    emit signalScreenLockChange(true);
    ActivityLog()->addSystemLog(SYSLOG_SYSTEM_LOCK, id);
}

} // namespace SELVANTAV2
