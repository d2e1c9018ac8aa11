/*
 * Stands in for the setup window's pages with a pending count set by the test. The count is used
 * up either by a collection or, on the devices page, by leaving the tab, whichever comes first.
 */
#include "CSetupTestPage.h"

#include "QGlobalConfig.h"
#include "QTabDialog.h"

namespace {

const char* const kPageClasses[] = {"QDeviceRegisterGroupDlg", "QUserRegisterDlg", "QEventRegisterDlg",
                                    "QMapWidgetDlg"};

} // namespace

CSetupTestPage::CSetupTestPage(QWidget* parent, bool recordsWhenLeft)
    : QMenuDialog(parent, {})
    , m_bRecordsWhenLeft(recordsWhenLeft)
{
}

int CSetupTestPage::SaveToDlgItems(QGlobalConfig*, bool)
{
    const int changed = m_nPending;
    m_nPending = 0;
    return changed;
}

int CSetupTestPage::LoadToDlgItems(QGlobalConfig* config)
{
    m_pLoaded = config;
    return 0;
}

void CSetupTestPage::UpdateData(bool flag)
{
    m_updates.append(flag);
    // Needs a configuration from an earlier LoadToDlgItems. Clearing the count here makes the next
    // collection report 0.
    if (!flag && m_bRecordsWhenLeft && m_pLoaded && m_nPending) {
        m_nPending = 0;
        m_pLoaded->SetChangeConfig(QGlobalConfig::ChangeDevices);
    }
}

namespace SetupTestPages {

void Install()
{
    for (const char* name : kPageClasses) {
        // Comparing pointers is enough, as name is read from this same array.
        const bool devices = name == kPageClasses[0];
        QTabDialog::SetPageMaker(name, [devices](QWidget* parent) { return new CSetupTestPage(parent, devices); });
    }
}

void Remove()
{
    for (const char* name : kPageClasses)
        QTabDialog::SetPageMaker(name, {});
}

} // namespace SetupTestPages
