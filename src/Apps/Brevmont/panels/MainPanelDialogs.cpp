// The About and Preference dialogs of the system menu.
#include "MainPanel.h"

#include "AboutDlg.h"
#include "QActiveLogDatabase.h"
#include "QGlobalConfig.h"
#include "QPreferenceDialog.h"
#include "UserAuthority.h"

namespace SELVANTAV2 {

void MainPanel::slotAboutDlg()
{
    StopEasyInstall();
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    AboutDlg dialog(nullptr, Qt::WindowFlags(), m_pContainer, QString());
    dialog.m_strVersion = QStringLiteral(BREVMONT_VERSION);
    dialog.m_strPlatform = QStringLiteral("x64");
    dialog.m_strBuildDate = QStringLiteral(BREVMONT_BUILD_DATE);
    dialog.m_strIconPath = hub->GetLogoInfo()->ExecIcon;
    dialog.initialize();
    dialog.exec();
}

void MainPanel::slotPreference()
{
    if (!UserAuthority::MaySetUp())
        return;
    StopEasyInstall();
    auto* dialog = new UI::QPreferenceDialog(nullptr);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setFocus(Qt::OtherFocusReason);
    dialog->exec();
    delete dialog;
    // The keep period follows the stored preference however the dialog ended.
    Database::QActiveLogDatabase::GetInstance()->SetDeletePeriod(
        QGlobalConfig::GetInstance()->GetPreferenceData().log_storage_period);
}

} // namespace SELVANTAV2
