// Layouts, pages, exchanged views, stream types, login and main-panel moves of a live
// panel.
#include "LivePanel.h"

#include "CVistrel.h"
#include "CYVOManage.h"
#include "ConnectChecked.h"
#include "MainPanel.h"
#include "QGlobalConfig.h"
#include "QJvSidePanel.h"
#include "QPirelButton.h"
#include "QPirelPageNavi.h"
#include "SidePanelTrees.h"
#include "TabBar.h"
#include "TabWidget.h"
#include "UserAuthority.h"

#include <QAbstractItemView>
#include <QDebug>
#include <QResizeEvent>

namespace SELVANTAV2 {

namespace {

constexpr int kSecondStreamViews = 5;
constexpr int kSideMargin = 2;

} // namespace

void LivePanel::slotChangeLayout(CLayoutItem* pLayoutItem)
{
    CVistrel* surface = GetVistrel();
    if (!pLayoutItem || !surface)
        return;
    SetViewLayout(pLayoutItem->nViewLayout);
    surface->SetViewLayout(GetViewLayout());
    RelayViewLayout(int(pLayoutItem->nNumberOfView));
    if (m_pPageNavi) {
        m_pPageNavi->SetViewLayout(int(pLayoutItem->nNumberOfView));
        m_pPageNavi->SetCurrentPage(surface->GetCurPage() - 1);
    }
    TakeLayoutItem(*pLayoutItem);
}

void LivePanel::ChangeLayout(int layout)
{
    CLayoutItem item;
    if (GetVistrel() && GetVistrel()->GetLayout(layout, item))
        slotChangeLayout(&item);
}

void LivePanel::slotUpdatePage(int nViewLayout, int nCurPage, bool bUpdatePage)
{
    CVistrel* surface = GetVistrel();
    if (!surface)
        return;
    SetViewLayout(nViewLayout);
    const int viewCount = surface->GetViewCount(nViewLayout);
    RelayViewLayout(viewCount);
    if (bUpdatePage && m_pPageNavi) {
        m_pPageNavi->SetViewLayout(viewCount);
        m_pPageNavi->SetCurrentPage(nCurPage - 1);
    }
}

void LivePanel::RelayChannels(int viewCount, bool withLayout)
{
    CVistrel* surface = GetVistrel();
    bool second = viewCount >= kSecondStreamViews;
    for (int view = 0; view < kSlotCount; ++view) {
        TySpDeviceInfo device;
        if (!GetDevice(view, device) || !device)
            continue;
        CYVOManage* session = SessionOf(device);
        if (!session)
            continue;
        if (withLayout)
            session->SetViewLayout(viewCount, REQ_PANEL_LIVE);
        const bool visible = surface->IsShowChannel(view) || IsShowDevice(device);
        if (visible)
            second = IsSecondStreamDevice(device);
        session->SetChannel(device->GetDeviceChannel(), visible, second, true);
    }
}

void LivePanel::RelayViewLayout(int viewCount)
{
    if (GetVistrel())
        RelayChannels(viewCount, true);
}

void LivePanel::ShowPage(int page)
{
    if (GetVistrel())
        GetVistrel()->SetCurPage(page + 1);
}

void LivePanel::slotUpdateCurrentPage()
{
    ShowPage(currentPage());
}

void LivePanel::slotClickedPrevBtn()
{
    ShowPage(currentPage());
    if (GetVistrel())
        RelayChannels(ViewsPerPage(), false);
}

void LivePanel::slotClickedNextBtn()
{
    slotClickedPrevBtn();
}

int LivePanel::currentPage()
{
    return m_pPageNavi ? m_pPageNavi->CurrentPage() : 0;
}

void LivePanel::currentPage(int page)
{
    if (m_pPageNavi)
        m_pPageNavi->SetCurrentPage(page);
}

void LivePanel::EnableLayoutBtn(bool enable)
{
    if (QPirelButton* button = GetBarButton(Layout))
        button->setEnabled(enable);
}

void LivePanel::slotExchangeChannel(int nFromChannel, int nToChannel)
{
    const bool fromEvent = IsEnableEventChannel(nFromChannel);
    const bool toEvent = IsEnableEventChannel(nToChannel);
    if (fromEvent != toEvent) {
        SetEventChannel(nFromChannel, toEvent);
        SetEventChannel(nToChannel, fromEvent);
    }
    TySpDeviceInfo from;
    TySpDeviceInfo to;
    const bool hadFrom = GetDevice(nFromChannel, from) && from;
    const bool hadTo = GetDevice(nToChannel, to) && to;
    int view = nFromChannel;
    if (hadTo)
        DeviceConnectStream(view, to);
    else
        CloseStream(nFromChannel);
    view = nToChannel;
    if (hadFrom)
        DeviceConnectStream(view, from);
    else
        CloseStream(nToChannel);
}

void LivePanel::OnUpDatePreference()
{
    ChangeAllStreamType(PreferredStreamType());
}

void LivePanel::ChangeAllStreamType(YVO_LIVE_STREAM_TYPE type)
{
    for (int view = 0; view < kSlotCount; ++view) {
        TySpDeviceInfo device;
        if (!GetDevice(view, device) || !device)
            continue;
        if (CYVOManage* session = SessionOf(device))
            session->SetStreamType(type);
    }
}

void LivePanel::slotChangeLoginStatus(bool bLogin)
{
    if (!bLogin) {
        CloseStreamAll();
        return;
    }
    const quint64 authority = UserAuthority::Current();
    if (!UserAuthority::Grants(authority, UserAuthority::Live)) {
        emit signalChangeLiveClose();
        // Leaves its tab first: the tab widget's slot runs before the panel goes.
        if (MainPanel* owner = GetMainPanel(); owner && owner->GetTabWidget()) {
            TabWidget* tabs = owner->GetTabWidget();
            const int index = tabs->indexOf(this);
            if (index >= 0)
                tabs->removeTab(index);
        }
        hide();
        deleteLater();
        return;
    }
    ApplyLoginButtons(authority);
}

void LivePanel::slotChangeConfig(int)
{
    CloseStreamAll();
}

void LivePanel::ConnectTrees(bool connect)
{
    MainPanel* owner = GetMainPanel();
    SidePanelTrees::RelayRequests(owner ? owner->getSidePanelWidget() : nullptr, this, connect);
}

void LivePanel::processPreChangeMainPanel()
{
    ConnectTrees(false);
}

void LivePanel::processPostChangeMainPanel()
{
    ConnectTrees(true);
}

void LivePanel::PlaceSurface()
{
    if (!m_pWindowContainer || !m_pMonitor)
        return;
    const int width = m_pMonitor->width();
    const int height = m_pMonitor->height();
    MainPanel* owner = GetMainPanel();
    QWidget* window = owner ? (owner->parentWidget() ? owner->parentWidget() : owner) : nullptr;
    if (window && window->isFullScreen()) {
        m_pWindowContainer->setGeometry(0, 0, width, height);
    } else if (owner && owner->IsSideShown()) {
        qDebug("Side Menu : show\n");
        m_pWindowContainer->setGeometry(0, 0, width - kSideMargin, height);
    } else if (owner) {
        qDebug("Side Menu : hide\n");
        m_pWindowContainer->setGeometry(kSideMargin, 0, width - 2 * kSideMargin, height);
    } else {
        m_pWindowContainer->setGeometry(0, 0, width - kSideMargin, height);
    }
}

void LivePanel::resizeEvent(QResizeEvent* event)
{
    PlaceSurface();
    DispPanel::resizeEvent(event);
}

bool LivePanel::eventFilter(QObject* watched, QEvent* event)
{
    // The monitor also changes size when the control bar hides or shows.
    if (watched == m_pMonitor && event->type() == QEvent::Resize)
        PlaceSurface();
    return DispPanel::eventFilter(watched, event);
}

} // namespace SELVANTAV2
