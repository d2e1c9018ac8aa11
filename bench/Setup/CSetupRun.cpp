/*
 * Drives the program's setup window through a fixed series of steps, mostly by simulated clicks
 * and keys, and prints the wall and CPU time of the measured ones. The constructor turns the
 * chosen road into a list of steps, each with a test for being ready, a trigger and a test for
 * being done. After Start, a timer calls Poll, which takes the steps strictly in order, and Finish
 * reports one and moves on to the next. Triggers are queued, so polling continues while a modal
 * dialog is open. The run ends the whole process itself, with code 0 after the last step or 1 when
 * a step takes too long.
 */
#include "CSetupRun.h"

#include "Brevmont.h"
#include "CBenchClock.h"
#include "CSystemFigures.h"
#include "DeviceType.h"
#include "DevicesPageDriving.h"
#include "MainPanel.h"
#include "QCmnSetupTreeHeaderView.h"
#include "QColorLineEdit.h"
#include "QColorMessageBox.h"
#include "QDeviceDlg.h"
#include "QDeviceRegisterGroupDlg.h"
#include "QGlobalConfig.h"
#include "QManualRegisterDlg.h"
#include "QProgramLogin.h"
#include "QSetupDeviceTreeListModel.h"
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
// Thirty minutes for one step, counted from its trigger. Waiting for a step to become ready isn't
// limited by it.
constexpr qint64 kStepTimeoutMs = 30 * 60 * 1000;
// Freed memory goes back to the system a moment after the setup window closed.
constexpr int kAfterCloseMs = 3000;
// An upper limit: PickCameras takes fewer when the list has fewer cameras at its top.
constexpr int kDeleted = 300;
// Compared with the whole text of the box, so a change of wording in the program would keep the
// delete step waiting until it times out.
const char kQuestion[] = "Are you sure to delete the selected devices.";
// The search text of the filtered list: part of the generated devices' names.
const char kFilter[] = "device 1";

SELVANTAV2::MainPanel* Panel(Brevmont* window)
{
    return window->GetMainPanel(0);
}

// Null while there is no panel or no setup window. The close step waits for that null, and the
// steps between opening and closing rely on a window being there.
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

// Looks only at the topmost modal widget, so a box covered by another dialog counts as not shown.
QColorMessageBox* ShownBox()
{
    auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

bool BoxShows(const char* text)
{
    return ShownBox() && SetupBoxes::Text(ShownBox()) == QLatin1String(text);
}

} // namespace

// The order of the calls is the order of the run. Login and opening the window come first on each
// road, and closing comes last. The delete-all road has no save step, so a question on closing is
// left to the close step.
CSetupRun::CSetupRun(Brevmont* window, Road road) : m_pWindow(window)
{
    connect(&m_poll, &QTimer::timeout, this, &CSetupRun::Poll);
    AddLoginSteps();
    switch (road) {
    case Rename:
        AddTabSteps();
        AddRenameSteps();
        AddSaveSteps(QStringLiteral("save"));
        AddCloseStep(QStringLiteral("close-merged"));
        break;
    case Delete:
        AddDeleteSteps(QStringLiteral("delete"), [this] { PickCameras(); });
        AddSaveSteps(QStringLiteral("save-after-delete"));
        AddCloseStep(QStringLiteral("close-after-delete"));
        break;
    case Untouched:
        AddCloseStep(QStringLiteral("close-untouched"));
        break;
    case DeleteAll:
        AddDeleteSteps(QStringLiteral("delete-all"), [this] { TickFilteredList(); });
        AddCloseStep(QStringLiteral("close-all"));
        break;
    }
}

// Installed on the application object, the filter sees the paint events of its widgets without
// each having to be registered.
void CSetupRun::Start()
{
    qApp->installEventFilter(this);
    m_poll.start(kPollMs);
}

// Steps added here are ready at once. Those that must first wait for a dialog are appended to
// m_steps directly with their own test.
void CSetupRun::Add(const QString& name, std::function<void()> trigger, std::function<bool()> done, bool measured)
{
    m_steps.append({name, [] { return true; }, std::move(trigger), std::move(done), measured});
}

// Needs an open setup window, and gives null if its first page is of another type.
QDeviceRegisterGroupDlg* CSetupRun::Page() const
{
    return qobject_cast<QDeviceRegisterGroupDlg*>(SetupWindow(m_pWindow)->DeviceHost()->GetPage(0));
}

void CSetupRun::AddLoginSteps()
{
    m_steps.append({QStringLiteral("login"),
                    [] { return qobject_cast<UI::QProgramLogin*>(QApplication::activeModalWidget()) != nullptr; },
                    [] {
                        QWidget* dialog = QApplication::activeModalWidget();
                        // Relies on the first two line edits of the dialog being the ones to fill
                        // in, with Return in the second one submitting them.
                        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
                        fields.at(0)->setText(QStringLiteral("qorvy"));
                        fields.at(1)->setText(QStringLiteral("qorvy"));
                        QTest::keyClick(fields.at(1), Qt::Key_Return);
                    },
                    [] {
                        // Both conditions are needed, since the login may be accepted while its
                        // dialog is still on screen.
                        return QGlobalConfig::GetInstance()->IsLogined() &&
                               !qobject_cast<UI::QProgramLogin*>(QApplication::activeModalWidget());
                    }});
    Add(QStringLiteral("setup-shown"), [this] { QMetaObject::invokeMethod(m_pWindow->GetTitleBar(), "setupDlg"); },
        [this] { return Painted(SetupWindow(m_pWindow)); });
}

void CSetupRun::AddTabSteps()
{
    static const char* const kTabs[] = {"tab-user", "tab-event", "tab-map", "tab-backup"};
    // Looked up again at each use, because the setup window doesn't exist yet when the steps are
    // put together.
    auto tabs = [this] { return SetupWindow(m_pWindow)->TabWidget(); };
    // Tab 0 is the page shown on opening and is skipped, so the names are shifted by one: tab 1
    // takes kTabs[0], tab 4 takes kTabs[3].
    for (int tab = 1; tab <= 4; ++tab)
        Add(QLatin1String(kTabs[tab - 1]), [tabs, tab] { ClickTab(tabs(), tab); },
            [this, tabs, tab] { return Painted(tabs()->widget(tab)); });
    // Back on the Devices tab, where the operator renames a device.
    Add(QStringLiteral("tab-devices-again"), [tabs] { ClickTab(tabs(), 0); },
        [this, tabs] { return Painted(tabs()->widget(0)); }, false);
}

void CSetupRun::AddRenameSteps()
{
    Add(QStringLiteral("pick-camera"),
        [this] {
            // Takes the first camera in the model's order. The list must have one, because the
            // steps that follow use m_spRenamed without a check.
            QList<TySpDeviceInfo> devices;
            Page()->DeviceTree()->DeviceAllModelList(devices);
            for (const TySpDeviceInfo& device : qAsConst(devices)) {
                if (IsCameraDevice(device->GetDeviceType())) {
                    m_spRenamed = device;
                    break;
                }
            }
            DevicesPageDriving::ClickRow(Page()->DeviceTree(), DevicesPageDriving::Row(Page(), m_spRenamed));
        },
        [] { return true; }, false);
    Add(QStringLiteral("modify-dialog"),
        [this] {
            QTest::mouseClick(Page()->Button(QDeviceRegisterGroupDlg::ModifyDeviceButton), Qt::LeftButton);
            // The page may hold hidden dialogs of this type, so the visible one is taken after the
            // click.
            for (QManualRegisterDlg* dialog : Page()->findChildren<QManualRegisterDlg*>()) {
                if (dialog->isVisible())
                    m_pModify = dialog;
            }
        },
        [this] { return Painted(m_pModify); });
    Add(QStringLiteral("modify-name"),
        [this] {
            const QString name = m_spRenamed->GetDeviceName() + QStringLiteral(" renamed");
            DevicesPageDriving::TypeName(m_pModify, name);
            m_listEdits << QStringLiteral("EDIT rename %1 %2").arg(m_spRenamed->GetDeviceIndex()).arg(name);
        },
        [] { return true; }, false);
    // Done when the dialog is either gone or hidden, so it doesn't matter whether the program
    // deletes it on closing.
    Add(QStringLiteral("modify-ok"), [this] { DevicesPageDriving::ClickOk(m_pModify); },
        [this] { return !m_pModify || !m_pModify->isVisible(); });
}

void CSetupRun::PickCameras()
{
    QSetupDeviceTreeView* tree = Page()->DeviceTree();
    QAbstractItemModel* shown = tree->model();
    int cameras = 0;
    // Counts the unbroken run of cameras from the top row and checks the row limit before reading
    // a row. With 1000 cameras it stops at 300; with 120 cameras above another device it stops at
    // 120.
    while (cameras < qMin(kDeleted, shown->rowCount())
           && IsCameraDevice(tree->getSelectIndexInfoEx(shown->index(cameras, 0))->GetDeviceType()))
        ++cameras;
    DevicesPageDriving::ClickRow(tree, shown->index(0, 0));
    // The click has selected row 0, so 300 cameras take 299 presses of Shift+Down.
    for (int row = 1; row < cameras; ++row)
        QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
}

void CSetupRun::TickFilteredList()
{
    QTest::keyClicks(Page()->SearchEdit(), QLatin1String(kFilter));
    QCmnSetupTreeHeaderView* header = Page()->DeviceTree()->Header();
    // The click goes to the viewport, which is the part of a header view that receives the mouse
    // and that the box is placed in.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->CheckBoxRect().center());
}

// Has to run before the delete button is clicked, as the selection and the row count it stores are
// gone or changed afterwards.
void CSetupRun::NotePicked()
{
    QSetupDeviceTreeView* tree = Page()->DeviceTree();
    QStringList indexes;
    for (const QModelIndex& row : tree->selectedRowsToUser(false, true)) {
        const TySpDeviceInfo device = tree->getSelectIndexInfoEx(row);
        // NVR cameras stay out of the list, and so out of the number of rows that are expected to
        // vanish.
        if (device && !IsNVRCamera(device->GetDeviceType()))
            indexes << QString::number(device->GetDeviceIndex());
    }
    m_nRowsBefore = tree->GetSelectModel()->rowCount();
    m_listDeleted.clear();
    for (const QString& index : qAsConst(indexes))
        m_listDeleted << index.toLongLong();
    m_listEdits << QStringLiteral("EDIT delete ") + indexes.join(QLatin1Char(','));
}

void CSetupRun::AddDeleteSteps(const QString& name, std::function<void()> pick)
{
    // The check-all box answers queued: the picking ends when every row of the list is ticked.
    Add(QStringLiteral("pick"), std::move(pick),
        [this] {
            // An empty second list passes as well, for a pick that selects rows without ticking
            // any.
            QSetupDeviceTreeView* tree = Page()->DeviceTree();
            return !tree->selectedRowsToUser(false, true).isEmpty()
                && (tree->selectedRowsToUser(false, false).isEmpty()
                    || tree->selectedRowsToUser(false, false).size() == tree->GetSelectModel()->rowCount());
        },
        false);
    Add(QStringLiteral("delete-asked"),
        [this] {
            NotePicked();
            QTest::mouseClick(Page()->Button(QDeviceRegisterGroupDlg::DeleteButton), Qt::LeftButton);
        },
        [] { return BoxShows(kQuestion); }, false);
    // With 1000 rows before and 300 noted as deleted, the step ends when the box is gone and 700
    // rows are left.
    Add(name, [] { SetupBoxes::Click(ShownBox(), QStringLiteral("OK")); },
        [this] {
            return !ShownBox() && Page()->DeviceTree()->GetSelectModel()->rowCount() == m_nRowsBefore - m_listDeleted.size();
        });
}

void CSetupRun::AddSaveSteps(const QString& name)
{
    Add(name, [this] { QTest::mouseClick(SetupWindow(m_pWindow)->SaveButton(), Qt::LeftButton); },
        [] { return BoxShows("Save Complete"); });
    m_steps.append({QStringLiteral("answer"), [] { return ShownBox() != nullptr; },
                    [] { SetupBoxes::Click(ShownBox(), QStringLiteral("Done")); }, [] { return !ShownBox(); }, false});
}

void CSetupRun::AddCloseStep(const QString& name)
{
    // The done test also acts here: it notes and answers any box that appears, so the time of the
    // step includes the answering. The step ends when both the window and the setup configuration
    // are gone.
    Add(name, [this] { QTest::mouseClick(SetupWindow(m_pWindow)->CloseButton(), Qt::LeftButton); },
        [this] {
            if (QColorMessageBox* box = ShownBox()) {
                m_listEdits << QStringLiteral("ASKED ") + SetupBoxes::Text(box);
                SetupBoxes::Click(box, QStringLiteral("Yes"));
            }
            return !SetupWindow(m_pWindow) && !Panel(m_pWindow)->GetSetupConfig();
        });
}

// Collects widgets only while a step is running, and Poll empties the set at each trigger, so
// paints from an earlier step don't count. Returning false lets every event go on to its receiver.
bool CSetupRun::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && m_bTriggered && watched->isWidgetType())
        m_painted.insert(static_cast<QWidget*>(watched));
    return false;
}

// A step goes from waiting, through triggered, to ended, and Finish resets the flags for the next
// one.
void CSetupRun::Poll()
{
    if (m_nStep >= m_steps.size() || m_bEnded)
        return;
    Step& step = m_steps[m_nStep];
    if (!m_bTriggered) {
        if (!step.ready())
            return;
        // Set before the trigger is queued, or the next tick a millisecond later would queue it
        // again.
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
    // The trigger is queued but hasn't run yet. Testing for done now would judge the state left by
    // the step before.
    if (!m_stepClock.isValid())
        return;
    if (m_stepClock.elapsed() > kStepTimeoutMs) {
        Finish(false);
        return;
    }
    if (!step.done())
        return;
    // Keeps later ticks from queuing Finish a second time while the two queued calls below are
    // under way.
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
        // Prints wall time and then CPU time of the thread, both in milliseconds: 0.25 CPU seconds
        // appear as 250.0.
        std::printf("RESULT %s %.1f %.1f\n", qPrintable(step.name), m_stepClock.nsecsElapsed() / 1e6,
                    (CBenchClock::ThreadCpuSeconds() - m_dCpuAtTrigger) * 1000);
        std::fflush(stdout);
    }
    // Relies on the login being step 0, and gives the base for the memory figure at the end.
    if (m_nStep == 0)
        m_nResidentAfterLogin = CSystemFigures::ResidentBytes(QCoreApplication::applicationPid());
    // An invalid clock is what makes Poll wait for the next trigger to run.
    m_stepClock.invalidate();
    m_bTriggered = false;
    m_bEnded = false;
    if (++m_nStep == m_steps.size())
        QTimer::singleShot(kAfterCloseMs, this, &CSetupRun::End);
}

void CSetupRun::End()
{
    for (const QString& line : qAsConst(m_listEdits))
        std::printf("%s\n", qPrintable(line));
    // Resident bytes after the login, then those now, some seconds after the setup window closed.
    std::printf("MEMORY %lld %lld\n", m_nResidentAfterLogin,
                CSystemFigures::ResidentBytes(QCoreApplication::applicationPid()));
    // The program's own shut-down of thousands of records is not measured.
    std::fflush(stdout);
    std::_Exit(0);
}
