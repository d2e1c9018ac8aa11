// The main panel list and the container commands of the main window.
#include "Brevmont.h"

#include "ConnectChecked.h"
#include "DispPanel.h"
#include "JvFavoriteTreeView.h"
#include "MainPanel.h"
#include "QJvSidePanel.h"
#include "QSelvantaApplication.h"
#include "TabBar.h"
#include "TabWidget.h"
#include "TitlebarEx.h"

#include <QDebug>

#include <cstdint>

namespace {

// The argument of COMMAND carries a pointer as a 64-bit integer. Nothing checks T here, so it has
// to match what the sender packed for that type and kind. The step through intptr_t brings the
// value to pointer width before it is turned into a pointer.
template <class T> T* PointerArgument(long long argument)
{
    return reinterpret_cast<T*>(static_cast<std::intptr_t>(argument));
}

} // namespace

// With a display panel, the existing main panels are tried first and a popup is made only if none
// of them is a target. With null, an embedded main panel is made instead, and no display panel is
// attached to it.
SELVANTAV2::MainPanel* Brevmont::AddMainPanel(SELVANTAV2::DispPanel* panel)
{
    if (panel) {
        if (SELVANTAV2::MainPanel* target = FindDropTarget(panel, false)) {
            AttachToTarget(target, panel);
            return target;
        }
        return CreatePopupPanel(panel);
    }
    auto* embedded = new SELVANTAV2::MainPanel(m_nMainPanelId++, this, this, false);
    {
        // The lock covers only the append, so wiring and showing the panel run without it.
        QMutexLocker locker(&m_mtPanels);
        m_listMainPanels.append(embedded);
    }
    WireMainPanel(embedded);
    embedded->show();
    return embedded;
}

SELVANTAV2::MainPanel* Brevmont::CreatePopupPanel(SELVANTAV2::DispPanel* panel)
{
    auto* popup = new SELVANTAV2::MainPanel(m_nMainPanelId++, nullptr, this, true);
    // The display panel learns its new owner before Initialize takes it in. From here on
    // FindDropTarget skips this popup when it searches for the same display panel.
    panel->SetMainPanel(popup);
    popup->Initialize(panel);
    popup->show();
    {
        QMutexLocker locker(&m_mtPanels);
        m_listMainPanels.append(popup);
    }
    WireMainPanel(popup);
    popup->show();
    return popup;
}

// The queued connections deliver the lock change and the chosen favorite from the event loop, not
// inside the emitting call. SIGNAL and SLOT texts are matched at run time, so renaming a slot
// still compiles but the connection no longer forms.
void Brevmont::WireMainPanel(SELVANTAV2::MainPanel* panel)
{
    ConnectChecked(this, SIGNAL(signalScreenLockChange(bool)), panel, SLOT(slotScreenLockChange(bool)),
                   Qt::QueuedConnection);
    ConnectChecked(panel, SIGNAL(signalTerminatePannel(quint16)), this, SLOT(DeleteMainPanel(quint16)));
    if (UI::QJvSidePanel* side = panel->getSidePanelWidget(); side && side->getFavoriteTreePtr())
        ConnectChecked(side->getFavoriteTreePtr(), SIGNAL(signalApplyFavorite(QString)), this,
                       SLOT(slotApplyFavorite(QString)), Qt::QueuedConnection);
}

// Returns the first main panel in list order for which isCursorOnTabWithEmptyArea answers false;
// that answer marks the target. The main panel that already owns the display panel is passed over,
// and null tells the caller to make a popup.
SELVANTAV2::MainPanel* Brevmont::FindDropTarget(SELVANTAV2::DispPanel* panel, bool wholeWindowRule)
{
    QMutexLocker locker(&m_mtPanels);
    bool wholeWindow = false;
    for (SELVANTAV2::MainPanel* candidate : qAsConst(m_listMainPanels)) {
        if (!candidate || candidate == panel->GetMainPanel())
            continue;
        if (!wholeWindowRule) {
            if (!candidate->isCursorOnTabWithEmptyArea())
                return candidate;
            continue;
        }
        const TabWidget* tabs = candidate->GetTabWidget();
        // The flag stays set for the candidates that follow. With popups of 1 and then 3 tabs,
        // both are asked with true; in the reverse order the first is asked with false and the
        // second with true.
        wholeWindow = wholeWindow || (candidate->IsPopup() && (!tabs || tabs->count() < 2));
        if (!candidate->isCursorOnTabWithEmptyArea(wholeWindow))
            return candidate;
    }
    return nullptr;
}

void Brevmont::AttachToTarget(SELVANTAV2::MainPanel* target, SELVANTAV2::DispPanel* panel)
{
    TabWidget* tabs = target->GetTabWidget();
    if (!tabs || !tabs->AttachDisplay(panel))
        return;
    target->setHiddenTabBar(false);
    target->setTitleName(QString());
}

void Brevmont::AddAllMainPanel(QList<SELVANTAV2::DispPanel*>* panels)
{
    if (!panels)
        return;
    // The lock is held over the whole batch, while FindDropTarget and CreatePopupPanel take it
    // again on the same thread. The mutex therefore has to be recursive, or this call would block
    // itself.
    QMutexLocker locker(&m_mtPanels);
    for (SELVANTAV2::DispPanel* panel : qAsConst(*panels)) {
        if (!panel)
            continue;
        if (SELVANTAV2::MainPanel* target = FindDropTarget(panel, true)) {
            qDebug("attach main panel");
            AttachToTarget(target, panel);
        } else {
            qDebug("new main panel");
            CreatePopupPanel(panel);
        }
    }
}

// Takes the panel out of the list at once but leaves its deletion to the event loop. The retired
// list keeps a guarded pointer, so ReleaseMainPanels can delete whatever the loop has not reached
// by shut-down.
void Brevmont::DeleteMainPanel(quint16 uid)
{
    // After a renumbering, id 0 belongs to the first panel in the list, the one GetMainPanel(0)
    // returns; it cannot be removed this way.
    if (uid == 0)
        return;
    QMutexLocker locker(&m_mtPanels);
    for (int i = 0; i < m_listMainPanels.size(); ++i) {
        SELVANTAV2::MainPanel* panel = m_listMainPanels.at(i);
        if (!panel || panel->GetId() != uid)
            continue;
        m_listMainPanels.removeAt(i);
        // The counter steps back with the list. With ids 0 to 3 and the counter at 4, removing id
        // 1 leaves three panels renumbered 0 to 2 and the counter at 3, so the next id is free.
        --m_nMainPanelId;
        panel->close();
        // The panel may be inside its own signal: the event loop deletes it.
        panel->deleteLater();
        m_listRetiredPanels.append(panel);
        break;
    }
    RenumberMainPanels();
}

// Makes each id equal to the panel's list index. It takes no lock itself: the caller must hold
// m_mtPanels. An id kept elsewhere may name another panel after a deletion.
void Brevmont::RenumberMainPanels()
{
    for (int i = 0; i < m_listMainPanels.size(); ++i) {
        SELVANTAV2::MainPanel* panel = m_listMainPanels.at(i);
        if (!panel)
            continue;
        qDebug() << "Main Panel UID Change" << panel->GetId() << "->" << i;
        panel->SetId(static_cast<quint16>(i));
    }
}

// A NEXT kind stands for its whole group, and the counts are summed over all main panels. If one
// panel reports 1 for PRIMARY_MAP_1 and another 2 for PRIMARY_MAP_3, PRIMARY_MAP_NEXT gives 3.
short Brevmont::getExistPanelCount(EPrimaryClassification kind)
{
    QList<EPrimaryClassification> kinds;
    switch (kind) {
    case PRIMARY_LIVE_NEXT:
        kinds = {PRIMARY_LIVE_1, PRIMARY_LIVE_2, PRIMARY_LIVE_3, PRIMARY_LIVE_4};
        break;
    case PRIMARY_PLAYBACK_NEXT:
        kinds = {PRIMARY_PLAYBACK_1, PRIMARY_PLAYBACK_2};
        break;
    case PRIMARY_MAP_NEXT:
        kinds = {PRIMARY_MAP_1, PRIMARY_MAP_2, PRIMARY_MAP_3, PRIMARY_MAP_4, PRIMARY_MAP_5};
        break;
    default:
        // A kind outside this range leaves the list empty, and the result is 0.
        if (kind >= PRIMARY_LIVE_1 && kind <= PRIMARY_EVENT)
            kinds = {kind};
        break;
    }
    int count = 0;
    QMutexLocker locker(&m_mtPanels);
    for (SELVANTAV2::MainPanel* panel : qAsConst(m_listMainPanels)) {
        if (!panel)
            continue;
        for (EPrimaryClassification each : qAsConst(kinds))
            count += panel->getExistPanelCount(each);
    }
    return static_cast<short>(count);
}

// Returns 1 as soon as a main panel other than the given one answers false, the same test by which
// FindDropTarget picks a target.
short Brevmont::IsCursorOnDockWidgetsArea(SELVANTAV2::MainPanel* pPanel)
{
    QMutexLocker locker(&m_mtPanels);
    for (SELVANTAV2::MainPanel* panel : qAsConst(m_listMainPanels)) {
        if (panel && panel != pPanel && !panel->isCursorOnTabWithEmptyArea())
            return 1;
    }
    return 0;
}

// Returns a copy of the list, so callers can loop over it without the lock while the list changes.
// The copy does not keep the panels themselves alive.
QList<SELVANTAV2::MainPanel*> Brevmont::GetMainPanel()
{
    QMutexLocker locker(&m_mtPanels);
    return m_listMainPanels;
}

SELVANTAV2::MainPanel* Brevmont::GetMainPanel(int index)
{
    QMutexLocker locker(&m_mtPanels);
    // An index outside the list gives null, which callers have to test.
    return m_listMainPanels.value(index);
}

// The type picks the handler, and the kind decides how the handler reads the argument: as a
// pointer, an enum value or a flag. Unknown types and kinds return 0, which is also a normal
// result.
short Brevmont::COMMAND(unsigned int type, unsigned int kind, long long argument)
{
    switch (type) {
    case 0:
        return CommTabMsg(kind, argument);
    case 1:
        return CommTitleMsg(kind, argument);
    case 2:
        return CommMainFrameMsg(kind, argument);
    case 3:
        return CommDispPanelMsg(kind, argument);
    default:
        return 0;
    }
}

short Brevmont::CommTabMsg(unsigned int kind, long long argument)
{
    switch (kind) {
    case 0:
        AddMainPanel(PointerArgument<SELVANTAV2::DispPanel>(argument));
        return 0;
    case 1:
        AddAllMainPanel(PointerArgument<QList<SELVANTAV2::DispPanel*>>(argument));
        return 0;
    case 2:
        return getExistPanelCount(static_cast<EPrimaryClassification>(static_cast<qint32>(argument)));
    default:
        return 0;
    }
}

short Brevmont::CommTitleMsg(unsigned int kind, long long argument)
{
    return kind == 0 ? IsCursorOnDockWidgetsArea(PointerArgument<SELVANTAV2::MainPanel>(argument)) : 0;
}

short Brevmont::CommMainFrameMsg(unsigned int kind, long long)
{
    if (kind != kRestartProgram)
        return 0;
    // The caller runs inside a window that the shut-down deletes: shut down from the main loop.
    if (auto* application = qobject_cast<QSelvantaApplication*>(QCoreApplication::instance()))
        application->SetRestartOnExit(true);
    // Being queued, the call returns 1 before the shut-down begins. It goes to closeWindowEx, so
    // the exit question is not asked.
    QMetaObject::invokeMethod(this, "closeWindowEx", Qt::QueuedConnection);
    return 1;
}

short Brevmont::CommDispPanelMsg(unsigned int kind, long long argument)
{
    if (kind == 0)
        setWindowMode(argument != 0 ? 3 : 4);
    return 0;
}

// The title bar is set directly; the main panels follow through the signal that WireMainPanel
// connected.
void Brevmont::slotScreenLockChange(bool bLock)
{
    if (m_pTitleBar)
        m_pTitleBar->setScreenLock(bLock);
    emit signalScreenLockChange(bLock);
}

void Brevmont::slotChangeUserConfig(int)
{
    if (m_eState != State::Running)
        return;
    // The login dialog runs modally: the list is not held meanwhile.
    if (SELVANTAV2::MainPanel* panel = GetMainPanel(0))
        panel->slotProgramLogin();
}

// Only the tab bar whose widget contains the panel gets the layout buttons; the others are
// switched off. Passing null switches them off everywhere.
void Brevmont::EnableCustomLayout(SELVANTAV2::DispPanel* panel)
{
    for (SELVANTAV2::MainPanel* mainPanel : GetMainPanel()) {
        TabWidget* tabs = mainPanel->GetTabWidget();
        TabBar* bar = tabs ? tabs->GetTabBar() : nullptr;
        if (!bar)
            continue;
        const bool holds = panel && tabs->indexOf(panel) >= 0;
        bar->SetEnableCustomLayout(holds, holds ? panel : nullptr);
        bar->ShowLayoutBtns(holds);
        if (holds)
            panel->SetTabBar(bar);
    }
}
