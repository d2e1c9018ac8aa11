// The workspace side of the favorites manager: capturing the main panels and rebuilding
// them from a favorite.
#include "QFavoriteManager.h"

#include "Brevmont.h"
#include "DeviceType.h"
#include "DispPanel.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "QGlobalConfig.h"
#include "QJvSidePanel.h"
#include "QJvToolBox.h"
#include "QJvToolBoxItem.h"
#include "TabWidget.h"
#include "UserAuthority.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMouseEvent>

#include <algorithm>
#include <array>

namespace {

// Kinds up to this one, taken as unsigned, carry a layout, a page and videos.
constexpr quint32 kLastViewKind = 4;

// The values index both the array from Sections and the array of wanted states in RestoreSections,
// so the three orders must agree. SectionCount gives the array size and has to stay last.
enum Section { Devices, Group, Favorite, SectionCount };

// The side panel must not be null, but an item in the result may be, which is why the callers test
// each one before using it.
std::array<UI::QJvToolBoxItem*, SectionCount> Sections(UI::QJvSidePanel* side)
{
    return {side->getDeviceToolBoxItem(), side->getGroupToolBoxItem(), side->getFavoriteToolBoxItem()};
}

// The cast covers both bounds with one comparison: kinds 0 to 4 pass, while -1 becomes 4294967295
// and fails.
bool HasViews(int kind)
{
    return static_cast<quint32>(kind) <= kLastViewKind;
}

// A click on the section's header, as the mouse gives it.
void ClickHeader(UI::QJvToolBoxItem* section)
{
    QWidget* header = section->getHeader();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(header->pos()), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack; postEvent would need one on the heap.
    QCoreApplication::sendEvent(header, &press);
}

} // namespace

// A null panel gives a new record.
tagFavoritePanel QFavoriteManager::MakeFavoriteStruct(SELVANTAV2::MainPanel* panel) const
{
    tagFavoritePanel record;
    if (!panel)
        return record;
    // The id becomes the index by which BuildPanels later tells the panels apart: 0 stands for the
    // panel of the main window, any other value for a popup.
    record.index = panel->GetId();
    TabWidget* tabs = panel->GetTabWidget();
    // The current tab is noted by its kind, not by its position. RestorePanel can then still find
    // it when some tabs before it were not rebuilt.
    if (const SELVANTAV2::DispPanel* current = tabs ? tabs->currentDisplay() : nullptr)
        record.selected_tab = current->getClassification();
    record.side_panel_shown = panel->IsSideShown();
    if (UI::QJvSidePanel* side = panel->getSidePanelWidget()) {
        const auto sections = Sections(side);
        record.devices_open = sections[Devices] && sections[Devices]->getContentsVisible();
        record.group_open = sections[Group] && sections[Group]->getContentsVisible();
        record.favorite_open = sections[Favorite] && sections[Favorite]->getContentsVisible();
    }
    record.event_open = false;
    record.tabs = MakeTabInfo(tabs);
    // An embedded panel has a parent, so its top-level window is measured; a panel without a
    // parent is its own window.
    const QWidget* window = panel->parentWidget() ? panel->window() : panel;
    record.rect = window->geometry();
    record.full_screen = window->isFullScreen();
    record.maximized = window->isMaximized();
    record.minimized = window->isMinimized();
    return record;
}

// A null tab widget gives an empty list, and positions without a display panel are passed over.
QList<tagFavoriteTab> QFavoriteManager::MakeTabInfo(TabWidget* tabs) const
{
    QList<tagFavoriteTab> records;
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        SELVANTAV2::DispPanel* panel = tabs->Display(i);
        if (!panel)
            continue;
        tagFavoriteTab tab;
        tab.id = panel->getClassification();
        // Tabs of other kinds are recorded by their id alone; layout, page and videos keep their
        // initial values.
        if (HasViews(tab.id)) {
            tab.view_layout = panel->GetViewLayout();
            tab.page = panel->currentPage();
            for (int slot = 0; slot < SELVANTAV2::DispPanel::kSlotCount; ++slot) {
                TySpDeviceInfo device;
                // Empty slots leave no record, so each video has to carry its slot number: devices
                // in slots 0 and 3 give two videos with channel_slot 0 and 3.
                if (!panel->GetDevice(slot, device) || !device)
                    continue;
                tagFavoriteVideo video;
                video.channel_slot = slot;
                video.device_index = device->GetDeviceIndex();
                // Index and unique key are both kept. AssignVideoChannel looks the device up by
                // key and uses the index only when the key is empty.
                video.device_unique_id = device->GetUniqueKey();
                tab.videos.append(video);
            }
        }
        records.append(tab);
    }
    return records;
}

// The window must not be null. The favorite's name and default flag are not set here and keep the
// values of a new record.
tagFavoriteStruct QFavoriteManager::MakeWorkspace(const _JV_USER_INFO& user, Brevmont* window) const
{
    tagFavoriteStruct favorite;
    for (SELVANTAV2::MainPanel* panel : window->GetMainPanel())
        favorite.panels.append(MakeFavoriteStruct(panel));
    favorite.login_id = user.id;
    // No password is kept in a favorite.
    favorite.login_password.clear();
    return favorite;
}

// A null user is refused, and so is a kind for which RightOf gives 0: a kind without a known right
// is closed to everyone.
bool QFavoriteManager::IsAllowTab(QSharedPointer<_JV_USER_INFO> user, const tagFavoriteTab& tab)
{
    const quint64 right = TabWidget::RightOf(static_cast<EPrimaryClassification>(tab.id));
    return user && right != 0 && UserAuthority::Grants(user->authority, right);
}

// A record without tabs is not allowed, because any_of over an empty range is false.
bool QFavoriteManager::IsAllowPanel(QSharedPointer<_JV_USER_INFO> user, const tagFavoritePanel& panel)
{
    return std::any_of(panel.tabs.begin(), panel.tabs.end(),
                       [&user](const tagFavoriteTab& tab) { return IsAllowTab(user, tab); });
}

// All checks come before ClearWorkspace, so a favorite that is turned down leaves the open tabs
// and popups as they are.
void QFavoriteManager::ApplyFavorite(const tagFavoriteStruct& favorite, Brevmont* window) const
{
    if (!window)
        window = Brevmont::GetInstance();
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const QString login = hub->Get_LoginUser();
    const TySpUserInfo user = login.isEmpty() ? TySpUserInfo() : hub->GetUser(login);
    // BuildPanels and BuildPopup use main panel 0 without testing it again, so its presence is
    // settled here.
    if (!user || !window->GetMainPanel(0)) {
        qWarning("[QFavoriteManager::ApplyFavorite] no logged-in user: nothing applied");
        return;
    }
    if (favorite.panels.isEmpty()) {
        // A text that did not read leaves no record: the workspace stays.
        qWarning("[QFavoriteManager::ApplyFavorite] favorite without panels: nothing applied");
        return;
    }
    // The window stays hidden while its tabs are removed and rebuilt. Sections, current tab and
    // window state follow once it is shown again and every panel exists.
    window->hide();
    ClearWorkspace(window);
    // The pairs point into favorite.panels, so the favorite must stay alive and unchanged until
    // the restore loop is done.
    const QList<BuiltPanel> built = BuildPanels(favorite, user, window);
    window->show();
    for (const BuiltPanel& each : built)
        RestorePanel(*each.first, each.second, window);
}

// Popups go entirely, but the embedded panel only loses its tabs: BuildPanels fills that same
// panel again.
void QFavoriteManager::ClearWorkspace(Brevmont* window)
{
    for (SELVANTAV2::MainPanel* panel : window->GetMainPanel()) {
        if (panel->IsPopup()) {
            // The ids move up as popups go: each is read when its panel goes.
            window->DeleteMainPanel(panel->GetId());
        } else if (TabWidget* tabs = panel->GetTabWidget()) {
            tabs->DeleteAllDispPanel();
        }
    }
}

// Follows the order of the records, which is also the order of the later restore. Tabs the user
// may not open are left out one by one, without dropping the rest of their panel.
QList<QFavoriteManager::BuiltPanel> QFavoriteManager::BuildPanels(const tagFavoriteStruct& favorite,
                                                                  const QSharedPointer<_JV_USER_INFO>& user,
                                                                  Brevmont* window) const
{
    QList<BuiltPanel> built;
    SELVANTAV2::MainPanel* base = window->GetMainPanel(0);
    for (const tagFavoritePanel& record : favorite.panels) {
        if (record.index != 0) {
            // The permission check comes first, so no window is attempted for a record that has no
            // permitted tab. A popup that comes back null gets no restore.
            if (SELVANTAV2::MainPanel* popup = IsAllowPanel(user, record) ? BuildPopup(record, user, window) : nullptr)
                built.append({&record, popup});
            continue;
        }
        for (const tagFavoriteTab& tab : record.tabs) {
            if (!IsAllowTab(user, tab))
                continue;
            if (SELVANTAV2::DispPanel* panel = base->GetTabWidget()->addDisplay(EPrimaryClassification(tab.id)))
                AssignVideoChannel(tab, panel);
        }
        // Added even when none of its tabs could be opened, so the main window still gets its side
        // panel, rectangle and state back.
        built.append({&record, base});
    }
    return built;
}

// The first tab that can be made opens the window, and the later ones join it. With tabs A, B and
// C where A is not allowed, B is created and handed to AddMainPanel, then C is added to the tab
// widget of the resulting panel.
SELVANTAV2::MainPanel* QFavoriteManager::BuildPopup(const tagFavoritePanel& record,
                                                    const QSharedPointer<_JV_USER_INFO>& user, Brevmont* window) const
{
    SELVANTAV2::MainPanel* target = nullptr;
    bool made = false;
    for (const tagFavoriteTab& tab : record.tabs) {
        if (!IsAllowTab(user, tab))
            continue;
        const EPrimaryClassification kind = EPrimaryClassification(tab.id);
        SELVANTAV2::DispPanel* panel = nullptr;
        if (!target) {
            // No popup exists yet, so the tab widget of the main window creates the display panel,
            // which AddMainPanel then places.
            panel = window->GetMainPanel(0)->GetTabWidget()->CreatePanel(kind, QString());
            if (!panel)
                continue;
            // Noted before the call, because AddMainPanel may return a panel that was already
            // there; only one missing from this list counts as new.
            const QList<SELVANTAV2::MainPanel*> before = window->GetMainPanel();
            target = window->AddMainPanel(panel);
            // A panel dropped onto an existing window (the cursor over its tab bar) keeps
            // that window's own state.
            made = target && !before.contains(target);
        } else {
            panel = target->GetTabWidget()->addDisplay(kind);
        }
        if (panel)
            AssignVideoChannel(tab, panel);
    }
    // Null also when the tabs landed in an existing window. They stay there, but the caller then
    // does not restore this record's rectangle and state onto that window.
    return made ? target : nullptr;
}

// Does nothing for a kind without views or when nobody is logged in. Otherwise it sets the layout,
// connects the devices and finally turns to the saved page.
void QFavoriteManager::AssignVideoChannel(const tagFavoriteTab& tab, SELVANTAV2::DispPanel* panel) const
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const QString login = hub->Get_LoginUser();
    if (!panel || login.isEmpty() || !HasViews(tab.id))
        return;
    panel->ChangeLayout(tab.view_layout);
    // For this kind the videos are only counted in the log and the loop below ends at once; layout
    // and page are still applied.
    if (tab.id == PRIMARY_PLAYBACK_NEXT && !tab.videos.isEmpty())
        qInfo("[QFavoriteManager::AssignVideoChannel] no playback panel: %d videos skipped", int(tab.videos.size()));
    for (const tagFavoriteVideo& video : tab.videos) {
        if (tab.id == PRIMARY_PLAYBACK_NEXT)
            break;
        // A key that matches no device does not fall back to the index, which could name a
        // different device; the video is skipped instead.
        const TySpDeviceInfo device = video.device_unique_id.isEmpty()
                                          ? hub->GetDevice(static_cast<int>(video.device_index))
                                          : hub->GetDeviceByUniqueKey(video.device_unique_id);
        if (!device) {
            qDebug("favorite device not exist");
            continue;
        }
        // A saved favorite can name devices the logged-in user does not have, so each is checked
        // against that user before it is connected.
        if (!hub->IsUserDevice(login, device->GetGuid()))
            continue;
        ConnectDevice(panel, static_cast<int>(video.channel_slot), device);
    }
    panel->currentPage(tab.page);
    if (auto* live = qobject_cast<SELVANTAV2::LivePanel*>(panel))
        live->slotUpdateCurrentPage();
}

// Only a live panel takes streams here. A recorder connects its child devices, a camera connects
// itself, and a device of any other type is ignored.
void QFavoriteManager::ConnectDevice(SELVANTAV2::DispPanel* panel, int slot, TySpDeviceInfo device)
{
    auto* live = qobject_cast<SELVANTAV2::LivePanel*>(panel);
    if (!live)
        return;
    const JV_DEVICE_TYPE type = device->GetDeviceType();
    if (IsNVRDevice(type)) {
        // A recorder fills consecutive slots with its channels.
        for (TySpDeviceInfo channel : device->GetChildDevices())
            live->DeviceConnectStream(slot, channel);
    } else if (IsNVRCamera(type) || IsCameraDevice(type)) {
        live->DeviceConnectStream(slot, device);
    }
}

void QFavoriteManager::RestorePanel(const tagFavoritePanel& record, SELVANTAV2::MainPanel* panel, Brevmont* window)
{
    RestoreSections(record, panel);
    // The slot toggles, so it is called only when the present state differs from the saved one.
    if (panel->IsSideShown() != record.side_panel_shown)
        panel->slotToggleSideVisible();
    TabWidget* tabs = panel->GetTabWidget();
    // The index is -1 when the panel has no tab of the saved kind, for instance because the user
    // may not open it; the current tab then stays.
    if (const int index = tabs ? tabs->GetTabIndex(EPrimaryClassification(record.selected_tab)) : -1; index >= 0)
        tabs->setCurrentIndex(index);
    RestoreWindow(record, panel, window);
}

// A header click flips a section, so it is sent only to a section whose state differs from the
// record; clicking all of them would close those already open as wanted.
void QFavoriteManager::RestoreSections(const tagFavoritePanel& record, SELVANTAV2::MainPanel* panel)
{
    UI::QJvSidePanel* side = panel->getSidePanelWidget();
    if (!side)
        return;
    const std::array<bool, SectionCount> open = {record.devices_open, record.group_open, record.favorite_open};
    const auto sections = Sections(side);
    for (int i = 0; i < SectionCount; ++i) {
        if (sections[i] && sections[i]->getContentsVisible() != open[i])
            ClickHeader(sections[i]);
    }
    // Told once after the last click, and also when no click was needed.
    if (UI::QJvToolBox* box = side->getToolBox())
        box->slotItemContentsVisibleChanged();
}

// The mode and the rectangle go to the popup itself or, for the embedded panel, to the main
// window. setWindowMode is not part of QWidget, hence the choice inside setMode.
void QFavoriteManager::RestoreWindow(const tagFavoritePanel& record, SELVANTAV2::MainPanel* panel, Brevmont* window)
{
    QWidget* target = panel->IsPopup() ? static_cast<QWidget*>(panel) : window;
    const auto setMode = [&](int mode) {
        if (panel->IsPopup())
            panel->setWindowMode(mode);
        else
            window->setWindowMode(mode);
    };
    // The three flags are tested separately and in this order, so the last one set is applied
    // last: a record that is both maximized and full screen gets mode 2 and then mode 3. Without a
    // flag the mode is not touched.
    if (record.minimized && !target->isMinimized())
        setMode(1);
    if (record.maximized && !target->isMaximized())
        setMode(2);
    if (record.full_screen && !target->isFullScreen())
        setMode(3);
    // A rectangle the text did not hold leaves the window where it is.
    if (record.rect.isValid())
        target->setGeometry(record.rect);
    // Panels are restored in list order, so the last one raised ends up in front.
    target->raise();
}
