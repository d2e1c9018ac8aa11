// The layout picker of a display panel and the editing of the surface's own layouts.
#include "DispPanel.h"

#include "Brevmont.h"
#include "CVistrel.h"
#include "ConnectChecked.h"
#include "CustomLayout.h"
#include "LayoutStruct.h"
#include "MainPanel.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"
#include "QSaveLayoutDialog.h"
#include "QSelecteLayoutDialog.h"
#include "TabBar.h"
#include "TabWidget.h"
#include "ViewModeMenus.h"

#include <QAction>
#include <QMouseEvent>

#include <memory>

namespace SELVANTAV2 {

namespace {

// Value exec() returns on acceptance, the same number as QDialog::Accepted. It is compared with
// the result of the save dialog and of the delete question.
constexpr int kAccepted = 1;

// The custom-layout menu's entries in menu order.
struct LayoutAction
{
    // Only marked for translation here. CreateCustomLayoutMenu passes it to tr() when it makes the
    // action, so the text keeps the language in force at that moment.
    const char* text;
    // Made by SLOT(), so the text already has the code digit in front that a string-based connect
    // expects.
    const char* slot;
};

// The position of an entry is also its index in m_customLayoutActions, so the two arrays must stay
// the same length and in the same order.
const LayoutAction kLayoutActions[] = {
    {QT_TRANSLATE_NOOP("SELVANTAV2::DispPanel", "Merge"), SLOT(slotActMerge())},
    {QT_TRANSLATE_NOOP("SELVANTAV2::DispPanel", "Unmerge"), SLOT(slotActUnmerge())},
    {QT_TRANSLATE_NOOP("SELVANTAV2::DispPanel", "Save Layout"), SLOT(slotActSaveLayout())},
    {QT_TRANSLATE_NOOP("SELVANTAV2::DispPanel", "Cancel Layout"), SLOT(slotActCancelLayout())},
};

// Goes through the main window because editing on one panel blocks the layout buttons beyond that
// panel. Without a window nothing happens.
void EnableEveryLayoutButton(bool enable)
{
    if (Brevmont* window = Brevmont::GetExisting())
        window->EnableLayoutBtn(enable);
}

// Built-in layouts take the numbers up to and including BuiltInCount. The first user layout is
// therefore BuiltInCount + 1, and this test decides whether a save rewrites a row or creates one.
bool IsUserLayout(int layout)
{
    return layout > CCustomLayout::BuiltInCount;
}

// Everything but the key and the index is whatever the CLayoutItem constructor makes of the XML.
// Those two are copied from the row because deleting looks a layout up by key and rewriting looks
// it up by index.
CLayoutItem StoredItem(const tagLayoutStruct& row)
{
    CLayoutItem item(row.strLayoutXml);
    item.strKey = row.strGuid;
    item.nLayoutIndex = int(row.nLayoutIndex);
    return item;
}

} // namespace

// The caller keeps ownership. Delete-on-close is switched off so that the dialog outlives exec()
// and its fields can still be read, as slotActSaveLayout does with GetName().
int DispPanel::RunOnTop(QDialog* dialog)
{
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setFocus();
    return dialog->exec();
}

TabBar* DispPanel::GetTabBar() const
{
    return m_pTabBar;
}

void DispPanel::SetTabBar(TabBar* bar)
{
    m_pTabBar = bar;
}

UI::QSelecteLayoutDialog* DispPanel::GetSelectLayoutView() const
{
    return m_pSelectLayout;
}

// Works as a toggle: a visible picker is closed and nothing is opened. A hidden one left from
// before is thrown away and built anew, so that it lists the layouts the surface has now. The
// argument is ignored and the result is true on both paths.
bool DispPanel::CreateSelectChView(int)
{
    if (m_pSelectLayout) {
        // Visibility has to be read before the delete, since it decides whether this call was
        // meant to close the picker.
        const bool shown = m_pSelectLayout->isVisible();
        delete m_pSelectLayout.data();
        if (shown)
            return true;
    }
    m_pSelectLayout = new UI::QSelecteLayoutDialog();
    CCustomLayout layouts;
    if (m_pVistrel)
        m_pVistrel->GetCustomLayout(layouts);
    m_pSelectLayout->SetCustomLayout(layouts, true);
    m_pSelectLayout->SetCurLayoutItem(m_currentLayout);
    ConnectChecked(m_pSelectLayout, SIGNAL(signalChangeLayout(CLayoutItem*)), this,
                   SLOT(slotChangeLayout(CLayoutItem*)));
    // Queued so that the slot runs after the picker has finished handling its key event.
    ConnectChecked(m_pSelectLayout, SIGNAL(signalKeyPressEsc()), this, SLOT(slotSelectLayoutEscPress()),
                   Qt::QueuedConnection);
    ConnectChecked(m_pSelectLayout, SIGNAL(signalAddLayout()), this, SLOT(slotAddLayout()));
    ConnectChecked(m_pSelectLayout, SIGNAL(signalModifyLayout(CLayoutItem*)), this,
                   SLOT(slotModifyLayout(CLayoutItem*)));
    ConnectChecked(m_pSelectLayout, SIGNAL(signalDeleteLayout(CLayoutItem*)), this,
                   SLOT(slotDeleteLayout(CLayoutItem*)));
    QWidget* monitor = m_pMonitor ? m_pMonitor : this;
    const QPoint corner = monitor->mapToGlobal(QPoint(monitor->width() - 1, monitor->height() - 1));
    const QSize size = m_pSelectLayout->size();
    // Puts the bottom right pixel of the picker on that of the monitor. With a monitor of 800 by
    // 600 at the screen origin the corner is (799, 599), and a picker of 300 by 200 moves to (500,
    // 400).
    m_pSelectLayout->move(corner.x() - (size.width() - 1), corner.y() - (size.height() - 1));
    m_pSelectLayout->show();
    m_pSelectLayout->setFocus();
    return true;
}

// Common start of adding and modifying. The layout buttons stay disabled until slotActSaveLayout
// or slotActCancelLayout enables them again, because EndEditing does not touch them.
void DispPanel::StartEditing()
{
    if (Brevmont* window = Brevmont::GetExisting())
        window->EnableCustomLayout(this);
    if (m_pVistrel)
        m_pVistrel->SetEnableCustomLayout(true);
    EnableEveryLayoutButton(false);
}

void DispPanel::slotAddLayout()
{
    StartEditing();
}

// Editing is switched on first, then panel and surface change to the layout to be edited. The item
// is copied into m_currentLayout, from which a later save takes the old name and the row index.
void DispPanel::slotModifyLayout(CLayoutItem* pLayoutItem)
{
    if (!pLayoutItem)
        return;
    StartEditing();
    SetViewLayout(pLayoutItem->nViewLayout);
    if (m_pVistrel)
        m_pVistrel->SetViewLayout(GetViewLayout());
    m_currentLayout = *pLayoutItem;
}

// May be called again: an existing menu and existing actions are kept, and only empty places are
// filled, so no action gets connected twice.
void DispPanel::CreateCustomLayoutMenu()
{
    if (!m_pCustomLayoutMenu)
        m_pCustomLayoutMenu = new QJvMenu(this);
    for (int i = 0; i < int(m_customLayoutActions.size()); ++i) {
        if (m_customLayoutActions[i])
            continue;
        m_customLayoutActions[i] = new QAction(tr(kLayoutActions[i].text), this);
        ConnectChecked(m_customLayoutActions[i], SIGNAL(triggered()), this, kLayoutActions[i].slot);
    }
}

// Gives the selected view only if a device is found for it, otherwise -1. A result of 0 or more
// also tells the caller that the surface exists, which the view actions rely on when they use it
// without another check. The device argument may be null and is written only on success.
int DispPanel::OccupiedSelect(TySpDeviceInfo* device) const
{
    if (!m_pVistrel)
        return -1;
    const int view = m_pVistrel->GetSelect();
    TySpDeviceInfo record;
    if (!GetDevice(view, record))
        return -1;
    if (device)
        *device = record;
    return view;
}

// First half of a view's context menu. A result of 0 or more means the caller adds its entries and
// finishes with EndViewMenu; -1 means there is nothing left for it to do.
int DispPanel::BeginViewMenu(QJvMenu* menu, QAction* closeFullScreen, bool fullScreen, QMouseEvent* event,
                             TySpDeviceInfo* device)
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    if (!menu || !config->IsLogined())
        return -1;
    // Cleared before the lock is checked, so a locked program leaves no entries from the last time
    // in the menu.
    menu->clear();
    if (config->IsProgramLocked())
        return -1;
    const int view = OccupiedSelect(device);
    // A view without a device has no actions of its own, but in full screen the operator still
    // needs the way out, so the menu pops up here with that single entry.
    if (view < 0 && fullScreen) {
        menu->addAction(closeFullScreen);
        ViewModeMenus::Popup(menu, this, event);
    }
    return view;
}

// Second half, called after the caller's entries are in, which puts the full-screen exit last and
// behind a separator.
void DispPanel::EndViewMenu(QJvMenu* menu, QAction* closeFullScreen, bool fullScreen, QMouseEvent* event)
{
    if (fullScreen) {
        menu->addSeparator();
        menu->addAction(closeFullScreen);
    }
    ViewModeMenus::Popup(menu, this, event);
}

void DispPanel::slotCustomLayoutContextMenu(QMouseEvent* pEvent)
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    if (!m_pCustomLayoutMenu || !config || !config->IsLogined())
        return;
    // The actions have the panel as parent, not the menu, so clear() takes them out without
    // deleting them and the loop below can add them again.
    m_pCustomLayoutMenu->clear();
    if (config->IsProgramLocked())
        return;
    for (QAction* action : m_customLayoutActions) {
        if (action)
            m_pCustomLayoutMenu->addAction(action);
    }
    m_pCustomLayoutMenu->setMinimumWidth(ViewModeMenus::kMenuMinWidth);
    // Without an event the menu opens at the top left corner of the origin widget.
    const QPoint at = pEvent ? pEvent->localPos().toPoint() : QPoint();
    // The event position is relative to the embedded surface window, so it is mapped from that
    // window's container. The panel stands in while there is no container.
    QWidget* origin = m_pWindowContainer ? m_pWindowContainer : this;
    m_pCustomLayoutMenu->popup(origin->mapToGlobal(at));
}

// Ignored unless StartEditing has put the surface into editing mode. The same holds for
// slotActUnmerge.
void DispPanel::slotActMerge()
{
    if (m_pVistrel && m_pVistrel->IsEnableCustomLayout())
        m_pVistrel->SetMerge(true);
}

void DispPanel::slotActUnmerge()
{
    if (m_pVistrel && m_pVistrel->IsEnableCustomLayout())
        m_pVistrel->SetMerge(false);
}

// The tab bar is looked up again before EndEditing, because EndEditing resets whichever bar
// m_pTabBar points to. Without a main panel or tab widget it becomes null and only the surface is
// reset.
void DispPanel::TakeLayoutItem(const CLayoutItem& item)
{
    m_currentLayout = item;
    TabWidget* tabs = m_pMainPanel ? m_pMainPanel->GetTabWidget() : nullptr;
    m_pTabBar = tabs ? tabs->GetTabBar() : nullptr;
    EndEditing();
}

// Takes surface and tab bar out of editing mode; either may be absent. Enabling the layout buttons
// is left to the callers.
void DispPanel::EndEditing()
{
    if (m_pVistrel)
        m_pVistrel->SetEnableCustomLayout(false);
    if (m_pTabBar) {
        m_pTabBar->SetEnableCustomLayout(false, nullptr);
        m_pTabBar->ShowLayoutBtns(false);
    }
}

void DispPanel::slotActSaveLayout()
{
    if (!m_pVistrel || !m_pVistrel->IsEnableCustomLayout())
        return;
    // A user layout is rewritten under its existing row. Editing that began from a built-in number
    // creates a new row instead, so the dialog then starts with an empty name and no item.
    const bool existing = IsUserLayout(GetViewLayout());
    // The dialog gets a pointer to this copy, so nothing it does to the item reaches
    // m_currentLayout.
    CLayoutItem edited = m_currentLayout;
    auto dialog = std::make_unique<UI::QSaveLayoutDialog>(nullptr, existing ? edited.strName : QString(),
                                                          existing ? &edited : nullptr);
    // A rejected dialog ends the condition at once: nothing is stored and no warning appears.
    if (RunOnTop(dialog.get()) == kAccepted && !StoreEditedLayout(dialog->GetName(), existing))
        Warn(tr("The layout could not be saved."));
    dialog.reset();
    EnableEveryLayoutButton(true);
}

// The surface saves first, then the row is written from the XML the surface gives back, and the
// other panels are told last. If the row cannot be stored the method returns before EndEditing, so
// editing mode stays on.
bool DispPanel::StoreEditedLayout(const QString& name, bool existing)
{
    m_pVistrel->SaveLayout(GetViewLayout(), name, true);
    if (!(existing ? RewriteStoredLayout(name) : CreateStoredLayout(name)))
        return false;
    for (DispPanel* other : OtherPanels()) {
        CVistrel* surface = other->GetVistrel();
        // Surfaces that have not been created yet are passed over.
        if (surface && surface->IsCreated())
            surface->UpdateLayout(m_currentLayout.nViewLayout, m_currentLayout);
    }
    EndEditing();
    return true;
}

// Builds a row from the surface's XML. m_currentLayout is replaced only after the row has been
// accepted, since the key and index are read back from that row.
bool DispPanel::CreateStoredLayout(const QString& name)
{
    auto row = QSharedPointer<tagLayoutStruct>::create();
    row->strLayoutName = name;
    row->nViewLayout = GetViewLayout();
    m_pVistrel->GetLayoutXml(GetViewLayout(), row->strLayoutXml);
    if (!QGlobalConfig::GetInstance()->CreateLayout(row)) {
        // The surface forgets the number; the edited views stay for another try.
        m_pVistrel->DeleteLayout(GetViewLayout());
        return false;
    }
    m_currentLayout = StoredItem(*row);
    m_pVistrel->UpdateLayout(GetViewLayout(), m_currentLayout);
    return true;
}

// Changes the shared row in place and then has it written by its key. False is returned only when
// that write fails; a missing row or missing XML ends with true and leaves m_currentLayout as it
// was.
bool DispPanel::RewriteStoredLayout(const QString& name)
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    const QSharedPointer<tagLayoutStruct> row = config->GetLayout(m_currentLayout.nLayoutIndex);
    if (!row)
        return true;
    // UpdateLayout is given just the key, so the configuration reads the row it holds itself. The
    // changes are therefore visible at once, and this copy is what takes them back on failure.
    const tagLayoutStruct before = *row;
    row->strLayoutName = name;
    if (!m_pVistrel->GetLayoutXml(GetViewLayout(), row->strLayoutXml)) {
        *row = before;
        return true;
    }
    if (!config->UpdateLayout(row->strGuid)) {
        *row = before;
        // The surface has already saved the edited views by now, so it is set back to the layout
        // that is still stored.
        m_pVistrel->UpdateLayout(m_currentLayout.nViewLayout, m_currentLayout);
        return false;
    }
    m_currentLayout = StoredItem(*row);
    return true;
}

// Does nothing outside editing mode, so it can be called at any time, as the destructor of
// LivePanel does.
void DispPanel::slotActCancelLayout()
{
    if (!m_pVistrel || !m_pVistrel->IsEnableCustomLayout())
        return;
    // The last argument is false where storing passes true; number and name carry no layout here.
    m_pVistrel->SaveLayout(0, QString(), false);
    EndEditing();
    EnableEveryLayoutButton(true);
}

// Gives an empty list without a main window. The const_cast serves only to compare pointers with
// the non-const ones in the list.
QList<DispPanel*> DispPanel::OtherPanels() const
{
    Brevmont* window = Brevmont::GetExisting();
    QList<DispPanel*> panels = window ? window->AllDisplayPanels() : QList<DispPanel*>();
    panels.removeAll(const_cast<DispPanel*>(this));
    return panels;
}

// Looks at every tab of the main panel and then at this panel itself, which covers the case
// without a tab widget.
bool DispPanel::IsLayoutShownHere(int layout) const
{
    TabWidget* tabs = m_pMainPanel ? m_pMainPanel->GetTabWidget() : nullptr;
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        const DispPanel* panel = tabs->Display(i);
        if (panel && panel->GetViewLayout() == layout)
            return true;
    }
    return GetViewLayout() == layout;
}

// Asks first, then deletes the row, and only then changes the panels, so a refusal or a failed
// delete leaves every panel as it was.
void DispPanel::slotDeleteLayout(CLayoutItem* pLayoutItem)
{
    if (!pLayoutItem || !m_pMainPanel)
        return;
    const int layout = pLayoutItem->nViewLayout;
    const QString text = IsLayoutShownHere(layout)
        ? tr("You are using %1 Layout currently. Are you sure that you want to delete the selected layout?")
              .arg(pLayoutItem->strName)
        : tr("Are you sure that you want to delete the selected layout?");
    {
        // Lives in its own block so that the question is gone before the row is deleted and before
        // a warning may open.
        QColorMessageBox box(QColorMessageBox::Question, QString(), text, QColorMessageBox::OkCancel, this,
                             m_pContainer);
        if (box.exec() != kAccepted)
            return;
    }
    // A row the database keeps stays a layout of every panel.
    if (!QGlobalConfig::GetInstance()->DeleteLayout(pLayoutItem->strKey)) {
        Warn(tr("The layout could not be deleted."));
        return;
    }
    QList<DispPanel*> panels = OtherPanels();
    // OtherPanels leaves this panel out, so it is put back here.
    panels.prepend(this);
    for (DispPanel* panel : panels) {
        // A panel showing the layout moves to the default one before its surface drops the number,
        // so that the layout is not deleted while in use.
        if (panel->GetViewLayout() == layout)
            panel->ChangeLayout(kDefaultViewLayout);
        if (CVistrel* surface = panel->GetVistrel())
            surface->DeleteLayout(layout);
    }
}

} // namespace SELVANTAV2
