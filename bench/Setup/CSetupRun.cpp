#include "CSetupRun.h"

#include "Brevmont.h"
#include "CBenchClock.h"
#include "CSystemFigures.h"
#include "DeviceType.h"
#include "MainPanel.h"
#include "QColorMessageBox.h"
#include "QDeviceDlg.h"
#include "QDeviceRegisterGroupDlg.h"
#include "QGlobalConfig.h"
#include "QProgramLogin.h"
#include "QSetupDeviceTreeView.h"
#include "QSetupTab.h"
#include "QTextColorButton.h"
#include "SetupBoxes.h"
#include "SvSetupDlg.h"
#include "TitlebarEx.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kPollMs = 1;
constexpr qint64 kStepTimeoutMs = 30 * 60 * 1000;
// Freed memory goes back to the system a moment after the setup window closed.
constexpr int kAfterCloseMs = 3000;

SELVANTAV2::MainPanel* Panel(Brevmont* window)
{
    return window->GetMainPanel(0);
}

SvSetupDlg* SetupWindow(Brevmont* window)
{
    SELVANTAV2::MainPanel* panel = Panel(window);
    return panel ? panel->GetSetupDlg() : nullptr;
}

void ClickTab(QTabWidget* tabs, int tab)
{
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
}

QColorMessageBox* ShownBox()
{
    auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

} // namespace

CSetupRun::CSetupRun(Brevmont* window) : m_pWindow(window)
{
    connect(&m_poll, &QTimer::timeout, this, &CSetupRun::Poll);
    BuildSteps();
}

void CSetupRun::Start()
{
    qApp->installEventFilter(this);
    m_wall.start();
    m_poll.start(kPollMs);
}

void CSetupRun::BuildSteps()
{
    m_steps.append({QStringLiteral("login"),
                    [] { return qobject_cast<UI::QProgramLogin*>(QApplication::activeModalWidget()) != nullptr; },
                    [] {
                        QWidget* dialog = QApplication::activeModalWidget();
                        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
                        fields.at(0)->setText(QStringLiteral("qorvy"));
                        fields.at(1)->setText(QStringLiteral("qorvy"));
                        QTest::keyClick(fields.at(1), Qt::Key_Return);
                    },
                    [] {
                        return QGlobalConfig::GetInstance()->IsLogined() &&
                               !qobject_cast<UI::QProgramLogin*>(QApplication::activeModalWidget());
                    }});
    m_steps.append({QStringLiteral("setup-shown"), [] { return true; },
                    [this] { QMetaObject::invokeMethod(m_pWindow->GetTitleBar(), "setupDlg"); },
                    [this] { return Painted(SetupWindow(m_pWindow)); }});
    AddTabSteps();
    m_steps.append({QStringLiteral("save"), [] { return true; },
                    [this] { QTest::mouseClick(SetupWindow(m_pWindow)->SaveButton(), Qt::LeftButton); },
                    [] { return ShownBox() && SetupBoxes::Text(ShownBox()) == QLatin1String("Save Complete"); }});
    m_steps.append({QStringLiteral("answer"), [] { return ShownBox() != nullptr; },
                    [] { SetupBoxes::Click(ShownBox(), QStringLiteral("Done")); }, [] { return !ShownBox(); }, false});
    m_steps.append({QStringLiteral("close-merged"), [] { return true; },
                    [this] { QTest::mouseClick(SetupWindow(m_pWindow)->CloseButton(), Qt::LeftButton); },
                    [this] {
                        // A question about unsaved changes is answered as the operator who saved would.
                        if (QColorMessageBox* box = ShownBox())
                            SetupBoxes::Click(box, QStringLiteral("Yes"));
                        return !SetupWindow(m_pWindow) && !Panel(m_pWindow)->GetSetupConfig();
                    }});
}

void CSetupRun::AddTabSteps()
{
    static const char* const kTabs[] = {"tab-user", "tab-event", "tab-map", "tab-backup"};
    auto tabs = [this] { return SetupWindow(m_pWindow)->TabWidget(); };
    for (int tab = 1; tab <= 4; ++tab) {
        m_steps.append({QLatin1String(kTabs[tab - 1]), [] { return true; },
                        [tabs, tab] { ClickTab(tabs(), tab); },
                        [this, tabs, tab] { return Painted(tabs()->widget(tab)); }});
    }
    // Back on the Devices tab, where the operator renames a device.
    m_steps.append({QStringLiteral("tab-devices-again"), [] { return true; },
                    [tabs] { ClickTab(tabs(), 0); },
                    [this, tabs] { return Painted(tabs()->widget(0)); }, false});
    m_steps.append({QStringLiteral("rename"), [] { return true; }, [this] { RenameOneDevice(); }, [] { return true; },
                    false});
}

// What the modify dialog hands back for a renamed camera: a copy of its record.
void CSetupRun::RenameOneDevice()
{
    auto* page = qobject_cast<QDeviceRegisterGroupDlg*>(SetupWindow(m_pWindow)->DeviceHost()->GetPage(0));
    QList<TySpDeviceInfo> devices;
    page->DeviceTree()->DeviceAllModelList(devices);
    for (const TySpDeviceInfo& device : qAsConst(devices)) {
        if (!IsCameraDevice(device->GetDeviceType()))
            continue;
        TySpDeviceInfo copy(new DEVICE_INFO);
        DEVICE_INFO::CopyEssentialData(*device, *copy);
        copy->SetDeviceName(device->GetDeviceName() + QStringLiteral(" renamed"));
        page->slotDeviceModify(copy, 0);
        return;
    }
    std::fprintf(stderr, "no camera to rename\n");
}

bool CSetupRun::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && m_bTriggered && watched->isWidgetType())
        m_painted.insert(static_cast<QWidget*>(watched));
    return false;
}

void CSetupRun::Poll()
{
    if (m_nStep >= m_steps.size() || m_bEnded)
        return;
    Step& step = m_steps[m_nStep];
    if (!m_bTriggered) {
        if (!step.ready())
            return;
        m_bTriggered = true;
        m_painted.clear();
        // Queued, so that a modal loop the trigger opens leaves this timer running.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_stepClock.start();
                m_dCpuAtTrigger = CBenchClock::ThreadCpuSeconds();
                m_steps[m_nStep].trigger();
            },
            Qt::QueuedConnection);
        return;
    }
    if (!m_stepClock.isValid())
        return;
    if (m_stepClock.elapsed() > kStepTimeoutMs) {
        Finish(false);
        return;
    }
    if (!step.done())
        return;
    m_bEnded = true;
    // What the step queued is handled before its clock stops.
    QMetaObject::invokeMethod(
        this, [this] { QMetaObject::invokeMethod(this, [this] { Finish(true); }, Qt::QueuedConnection); },
        Qt::QueuedConnection);
}

void CSetupRun::Finish(bool ended)
{
    const Step& step = m_steps[m_nStep];
    if (!ended) {
        std::printf("FAILED %s did not end within %lld s\n", qPrintable(step.name), kStepTimeoutMs / 1000);
        std::fflush(stdout);
        std::_Exit(1);
    }
    if (step.measured) {
        std::printf("RESULT %s %.1f %.1f\n", qPrintable(step.name), m_stepClock.nsecsElapsed() / 1e6,
                    (CBenchClock::ThreadCpuSeconds() - m_dCpuAtTrigger) * 1000);
        std::fflush(stdout);
    }
    if (m_nStep == 0)
        m_nResidentAfterLogin = CSystemFigures::ResidentBytes(QCoreApplication::applicationPid());
    m_stepClock.invalidate();
    m_bTriggered = false;
    m_bEnded = false;
    if (++m_nStep == m_steps.size())
        QTimer::singleShot(kAfterCloseMs, this, &CSetupRun::End);
}

void CSetupRun::End()
{
    std::printf("MEMORY %lld %lld\n", m_nResidentAfterLogin,
                CSystemFigures::ResidentBytes(QCoreApplication::applicationPid()));
    std::fflush(stdout);
    // The program's own shut-down of thousands of records is not measured.
    std::_Exit(0);
}
