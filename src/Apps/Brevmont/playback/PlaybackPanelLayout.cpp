// Layouts, pages, geometry, the speed slider's delay, the selected channel and the login
// reactions of a playback tab.
#include "PlaybackPanel.h"

#include "CPBManage.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "JOVCustomSlider.h"
#include "JOVPlayBackCtrlManager.h"
#include "MainPanel.h"
#include "PixmapWidget.h"
#include "PlayBackCtrlWidget.h"
#include "PsButton.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"
#include "QPirelPageNavi.h"
#include "SidePanelTrees.h"
#include "TabBar.h"
#include "TabWidget.h"
#include "UserAuthority.h"

#include <Basis/Common/CSkinEntry.h>

#include <QDebug>
#include <QResizeEvent>
#include <QSplitter>

namespace SELVANTAV2 {

namespace {

// In AdjustItemLayout, a 1000-pixel-wide panel gives the window container x 0 and width 1000 in
// full screen, x 0 and width 998 beside a shown side panel, and x 2 and width 996 when the side
// panel is hidden.
constexpr int kSideMargin = 2;
// With a menu 100 high and the control area's top at y 800, the menu opens at y 704 and so reaches
// 4 pixels below that top.
constexpr int kStepMenuOverlap = 4;
constexpr double kMonitorShare = 0.4;

} // namespace

// Passes true where processPreChangeMainPanel passes false. Both look the owner up at the moment
// of the call, so each acts on the main panel the tab has just then, and does nothing without one.
void PlaybackPanel::processPostChangeMainPanel()
{
    if (MainPanel* owner = GetMainPanel())
        SidePanelTrees::RelayRequests(owner->getSidePanelWidget(), this, true);
}

void PlaybackPanel::processPreChangeMainPanel()
{
    if (MainPanel* owner = GetMainPanel())
        SidePanelTrees::RelayRequests(owner->getSidePanelWidget(), this, false);
}

// Takes a number of views, not a layout id; both callers convert through GetViewCount first.
// Without a manager or a session the call is dropped.
void PlaybackPanel::RelayViewLayout(int viewCount)
{
    if (!m_pPBCtrlManager)
        return;
    if (const QSharedPointer<CYVOManage> session = m_pPBCtrlManager->getYVOManagePtr())
        session->SetViewLayout(viewCount, REQ_PANEL_PLAYBACK);
}

void PlaybackPanel::ShowNavigatorPage(int viewCount, int page)
{
    if (!m_pPageNavi)
        return;
    m_pPageNavi->SetViewLayout(viewCount);
    m_pPageNavi->SetCurrentPage(page);
}

// The layout is stored in the panel first and then read back through GetViewLayout, so the
// surface, the session and the navigator all work from the stored value. A null item or a missing
// surface leaves everything as it was.
void PlaybackPanel::slotChangeLayout(CLayoutItem* pLayoutItem)
{
    CVistrel* surface = GetVistrel();
    if (!pLayoutItem || !surface)
        return;
    SetViewLayout(pLayoutItem->nViewLayout);
    surface->SetViewLayout(GetViewLayout());
    const int views = surface->GetViewCount(GetViewLayout());
    RelayViewLayout(views);
    // The surface counts pages from 1 and the navigator from 0, so surface page 3 is shown as page
    // 2. The page is read after the surface has taken the new layout.
    ShowNavigatorPage(views, surface->GetCurPage() - 1);
    TakeLayoutItem(*pLayoutItem);
}

// The item lives on this stack frame, so slotChangeLayout has to be called directly and may use
// the pointer only during the call.
void PlaybackPanel::ChangeLayout(int viewLayout)
{
    CLayoutItem item;
    if (GetVistrel() && GetVistrel()->GetLayout(viewLayout, item))
        slotChangeLayout(&item);
}

void PlaybackPanel::slotSelectLayoutEscPress()
{
    CreateSelectChView(0);
}

// Unlike slotChangeLayout, this does not set the layout on the surface; it only brings the panel,
// the session and, when asked, the navigator into line with the layout and page passed in.
void PlaybackPanel::slotUpdatePage(int nViewLayout, int nCurPage, bool bUpdatePage)
{
    CVistrel* surface = GetVistrel();
    if (!surface)
        return;
    SetViewLayout(nViewLayout);
    const int views = surface->GetViewCount(GetViewLayout());
    RelayViewLayout(views);
    if (bUpdatePage)
        ShowNavigatorPage(views, nCurPage - 1);
}

int PlaybackPanel::currentPage()
{
    return m_pPageNavi ? m_pPageNavi->CurrentPage() : 0;
}

void PlaybackPanel::currentPage(int page)
{
    if (m_pPageNavi)
        m_pPageNavi->SetCurrentPage(page);
}

// The reverse of ShowNavigatorPage's conversion: navigator page 0 becomes surface page 1, which is
// also the result without a navigator.
void PlaybackPanel::slotUpdateCurrentPage()
{
    if (GetVistrel())
        GetVistrel()->SetCurPage(currentPage() + 1);
}

void PlaybackPanel::slotClickedPrevBtn()
{
    slotUpdateCurrentPage();
}

void PlaybackPanel::slotClickedNextBtn()
{
    slotUpdateCurrentPage();
}

void PlaybackPanel::EnableLayoutBtn(bool enable)
{
    if (m_pButtons[Layout])
        m_pButtons[Layout]->setEnabled(enable);
}

void PlaybackPanel::resizeEvent(QResizeEvent* event)
{
    DispPanel::resizeEvent(event);
    // A resize can arrive before the container and monitor exist; the base class has handled it by
    // then.
    if (!m_pWindowContainer || !m_pMonitor)
        return;
    AdjustItemLayout();
    // A panel 600 high keeps at least 240 for the monitor.
    m_pMonitor->setMinimumHeight(int(height() * kMonitorShare));
    // AdjustItemLayout has just resized the monitor, so this tests its new width.
    if (m_pMonitor->width() < kNarrowestNavigatorMonitor)
        m_pPageNavi->hide();
    else if (!m_pPageNavi->isVisible())
        m_pPageNavi->show();
}

// Divides the panel's height between monitor and control area. The control widget is hidden while
// the sizes change and shown again at the end; the early return comes before the hiding, so it
// can't leave the widget hidden.
void PlaybackPanel::AdjustItemLayout()
{
    if (!m_pControlArea || !m_pPBCtrlWidget || !m_pSplitter || !Skin())
        return;
    const int width = this->width();
    const int height = this->height();
    const int bar = Skin()->get_coordinate_size(4);
    m_pPBCtrlWidget->hide();
    int area;
    if (!m_pPBCtrlManager->isChildDeviceRecInfoShow()) {
        // With a panel 600 high, a default height of 80 and a bar of 20, the area is 101 and the
        // splitter gets 498 and 101.
        area = m_pPBCtrlWidget->getCurrentDefaultHeight() + bar + 1;
        m_pSplitter->setSizes({height - area - 1, area});
    } else {
        // With the child device rows shown, the splitter sizes are left alone: the control area
        // only gets an upper limit, and the monitor takes what its present height leaves.
        m_pControlArea->setMaximumHeight(bar + m_pPBCtrlWidget->getMaximumHeight() + 1);
        area = m_pControlArea->height();
    }
    m_pMonitor->resize(width - 1, height - area);
    if (m_pWindowContainer) {
        MainPanel* owner = GetMainPanel();
        // Full screen is asked of the main panel's parent where it has one, otherwise of the main
        // panel itself.
        QWidget* window = owner ? (owner->parentWidget() ? owner->parentWidget() : owner) : nullptr;
        int left = 0;
        int containerWidth = width - kSideMargin;
        if (window && window->isFullScreen()) {
            containerWidth = width;
        } else if (owner && owner->IsSideShown()) {
            qDebug("Side Menu : show\n");
        } else if (owner) {
            qDebug("Side Menu : hide\n");
            left = kSideMargin;
            containerWidth = width - 2 * kSideMargin;
        }
        m_pWindowContainer->setGeometry(left, 0, containerWidth, height - area);
    }
    qDebug() << "[PlaybackPanel::AdjustItemLayout] splitter" << m_pSplitter->sizes();
    m_pPBCtrlWidget->show();
}

void PlaybackPanel::slotTimeJumpSetup()
{
    qDebug("show timejump setup");
    // Has to come before the menu is measured, since the popup position depends on its size hint.
    initPlaybackStepMenu();
    const QPoint corner = mapToGlobal(m_pControlArea->pos());
    const int height = m_pStepMenu->sizeHint().height();
    m_pStepMenu->popup(QPoint(corner.x() + m_pStepBar->x(), corner.y() - (height - kStepMenuOverlap)));
}

void PlaybackPanel::slotPlaybackSpeedSliderValueChange()
{
    // The flag swallows a single change and clears itself. Whoever sets it must cause exactly one
    // change, or the operator's next move of the slider is lost.
    if (m_bIgnoreSpeedSliderChange) {
        m_bIgnoreSpeedSliderChange = false;
        return;
    }
    // A change during the delay starts the delay over, so it runs out only once the slider has
    // rested for its full length.
    if (m_speedTimeLine.state() == QTimeLine::Running) {
        m_speedTimeLine.setCurrentTime(0);
        return;
    }
    m_speedTimeLine.setDirection(QTimeLine::Forward);
    m_speedTimeLine.start();
}

void PlaybackPanel::slotPlaybackSpeedChange()
{
    const int speed = m_pSpeedSlider->value();
    CPBManage* playback = m_pPBCtrlManager->getPBManagePtr();
    m_pPBCtrlManager->pause();
    // The sign gives the direction and the magnitude the speed: -4 turns playback backward at the
    // current speed and then sets speed 4, while 0 stays paused.
    if (speed == 0) {
        m_pPBCtrlManager->pause();
    } else if (speed > 0) {
        playback->Forward(playback->GetSpeed());
        playback->Speed(speed);
    } else {
        playback->Backward(playback->GetSpeed());
        playback->Speed(-speed);
    }
    playPauseBtnImgChange();
    qDebug() << "speed" << speed << "playback speed" << playback->GetSpeed();
}

void PlaybackPanel::slotChangeSelectChannel(int slot)
{
    qDebug() << "select ch :" << slot;
    TySpDeviceInfo device;
    // A view without a device keeps the former thumbnail channel.
    if (!GetDevice(slot, device) || !device)
        return;
    // The channel is set before the request, so that the thumbnails are asked for with the new
    // channel in place.
    m_pPBCtrlManager->setThumbnailChannel(device->GetDeviceChannel());
    if (m_pPBCtrlManager->isShowThumbnail())
        m_pPBCtrlManager->requestThumbnail(m_pPBCtrlManager->viewStartTime(), m_pPBCtrlManager->viewEndTime(), -1);
}

// A logout drops the cameras but keeps the tab. A login keeps the tab only if the user is found
// and holds the playback right; otherwise the tab closes itself.
void PlaybackPanel::slotChangeLoginStatus(bool bLogin)
{
    if (!bLogin) {
        disconnectAll();
        return;
    }
    const TySpUserInfo user = Config()->GetUser(Config()->Get_LoginUser());
    if (user && UserAuthority::Grants(user->authority, UserAuthority::Playback))
        return;
    emit signalChangeLiveClose();
    // Leaves its tab first; deleted once the login's handlers have all run.
    if (MainPanel* owner = GetMainPanel(); owner && owner->GetTabWidget()) {
        TabWidget* tabs = owner->GetTabWidget();
        if (const int index = tabs->indexOf(this); index >= 0)
            tabs->removeTab(index);
    }
    hide();
    deleteLater();
}

} // namespace SELVANTAV2
