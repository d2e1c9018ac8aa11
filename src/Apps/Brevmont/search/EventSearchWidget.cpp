/*
 * Searches the played device's events by type, channel and time range. Starting a search copies
 * the checked entries into m_vecEventTypes and m_vecChannels and asks for the number of hits. Page
 * requests and the report query then read those copies, so they keep to the search that was
 * started even if the check boxes change afterwards.
 */
#include "EventSearchWidget.h"

#include "CPBManage.h"
#include "DeviceType.h"
#include "JOVPlayBackCtrlManager.h"
#include "PirelFactory.h"
#include "PirelInputFactory.h"

EventSearchWidget::EventSearchWidget(JOVPlayBackCtrlManager* manager, QWidget* parent)
    : SearchPageWidget(manager, 3, 0, parent)
{
    createWidgets();
    createCriteria();
    layoutSetting();
}

// The numbers beside the names are the values that checkedValues collects and the count and page
// requests pass on.
void EventSearchWidget::createCriteria()
{
    m_pEventTypeList = newCheckList({{tr("Alarm"), 0},
                                     {tr("Motion"), 1},
                                     {tr("Video Loss"), 2},
                                     {tr("Pin-Interest"), 3},
                                     {tr("Panic"), 4}},
                                    tr("All Event"));
    fillChannelList();
    m_pSearchButton = CreatePirelButton(ePirelType(6), QSize(28, 28), QString(), 128, eImgType(2), this,
                                        QPirelButton::eBA_None);
    connect(m_pSearchButton, &QAbstractButton::clicked, this, &EventSearchWidget::slotStartSeach);
}

// A recorder lists its channels under "All Ch"; another device its one entry. Every entry
// carries the device's GUID, the name the engine searches by.
void EventSearchWidget::fillChannelList()
{
    // With no device the channel list simply has no device entries.
    const TySpDeviceInfo device = m_pManager->getDeviceInfo();
    QList<TySpDeviceInfo> channels;
    if (device && IsNVRDevice(device->GetDeviceType()))
        channels = device->GetChildDevices();
    else if (device)
        channels << device;
    QList<QPair<QString, int>> entries;
    // The value is the position in channels, which the loop below uses to find the device again.
    // For a recorder with four channels the values are 0 to 3, and the entry with value 2 receives
    // the GUID of channels.at(2).
    for (int i = 0; i < channels.size(); ++i)
        entries << qMakePair(channels.at(i)->GetDeviceName(true), i);
    const bool recorder = device && IsNVRDevice(device->GetDeviceType());
    m_pChannelList = newCheckList(entries, recorder ? tr("All Ch") : QString());
    for (QPirelDroplistItemData* item : m_pChannelList->getStyleItemList(DLIS_CheckText)) {
        // The entry for all has no channel of its own, so it must not be used as an index.
        if (!item->allItems)
            item->userData = channels.at(int(item->value))->GetGuid();
    }
}

QList<QWidget*> EventSearchWidget::criteriaWidgets()
{
    return {m_pEventTypeList, m_pChannelList, m_pSearchButton};
}

void EventSearchWidget::slotStartSeach()
{
    beginSearch();
    m_vecEventTypes = checkedValues(m_pEventTypeList);
    // Channels are appended below, so those of the previous search must be cleared first.
    m_vecChannels.clear();
    for (const QPirelDroplistItemData* item : m_pChannelList->getCheckedData()) {
        if (!item->allItems)
            m_vecChannels.push_back(item->userData.toString());
    }
    // The count is read only after the request has succeeded; a refused request returns false and
    // leaves count alone.
    searchCounted([this](CPBManage* manager, int& count) {
        if (!manager->GetReqEventCnt(&m_vecChannels, m_dtSearchStart, m_dtSearchEnd, m_vecEventTypes, 0))
            return false;
        manager->GetResEventCnt(count);
        return true;
    });
}

bool EventSearchWidget::reqPageEventData(int page)
{
    // Asks for the hits from first to last with the stored criteria, and fetches the list only if
    // the request succeeds.
    return fetchEventPage(page, [this](CPBManage* manager, int first, int last, std::vector<_EventItem>& hits) {
        if (!manager->GetReqEventSearch(&m_vecChannels, m_dtSearchStart, m_dtSearchEnd, first, last,
                                        m_vecEventTypes, 0))
            return false;
        manager->GetEventList(hits);
        return true;
    });
}

bool EventSearchWidget::reportQuery(SearchReportWriter::Query& query) const
{
    query.kind = SearchReportWriter::EventReport;
    query.types = m_vecEventTypes;
    query.channels = m_vecChannels;
    return true;
}
