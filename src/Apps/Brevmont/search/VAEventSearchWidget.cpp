/*
 * Runs a search for analytics events in two steps: a count request when the search starts, then
 * one request for each page shown. Both steps send the same range members and the same stored type
 * codes, so the pages belong to the result that was counted. The constructor builds the criteria
 * row, and its search button starts the first step.
 */
#include "VAEventSearchWidget.h"

#include "CPBManage.h"
#include "JOVPlayBackCtrlManager.h"
#include "PirelFactory.h"
#include "PirelInputFactory.h"

VAEventSearchWidget::VAEventSearchWidget(JOVPlayBackCtrlManager* manager, QWidget* parent)
    : SearchPageWidget(manager, 11, 1, parent)
{
    createWidgets();
    // Pairs each translated label with its integer type code; the codes run from 6 (Motion) to 26
    // (Tailgating) without a gap, and "All Event" is passed apart from them.
    m_pEventTypeList = newCheckList({{tr("Motion"), 6},       {tr("Tracking"), 7},      {tr("Line Detect"), 8},
                                     {tr("Field Detect"), 9}, {tr("Absent"), 10},       {tr("Removal"), 11},
                                     {tr("Loitering"), 12},   {tr("Scene Change"), 13}, {tr("Unfocus"), 14},
                                     {tr("Windy"), 15},       {tr("Line Count"), 16},   {tr("Presense"), 17},
                                     {tr("Exit"), 18},        {tr("Appear"), 19},       {tr("Disappear"), 20},
                                     {tr("Stopped"), 21},     {tr("Dwell"), 22},        {tr("Tamper"), 23},
                                     {tr("Dir. Filter"), 24}, {tr("Speed Filter"), 25}, {tr("Tailgating"), 26}},
                                    tr("All Event"));
    m_pDeviceButton = CreatePirelButton(ePirelType(3), QSize(286, 28), tr("All Device"), 49, eImgType(0), this,
                                        QPirelButton::eBA_None);
    m_pSearchButton = CreatePirelButton(ePirelType(6), QSize(28, 28), QString(), 128, eImgType(2), this,
                                        QPirelButton::eBA_None);
    connect(m_pSearchButton, &QAbstractButton::clicked, this, &VAEventSearchWidget::slotStartSeach);
    // Comes last, because criteriaWidgets() returns the three pointers set above and they are null
    // until then.
    layoutSetting();
}

QList<QWidget*> VAEventSearchWidget::criteriaWidgets()
{
    return {m_pEventTypeList, m_pDeviceButton, m_pSearchButton};
}

void VAEventSearchWidget::slotStartSeach()
{
    beginSearch();
    // Copied once per search: boxes ticked afterwards do not change what reqPageVAEventData() asks
    // for until the next start.
    m_vecEventTypes = checkedValues(m_pEventTypeList);
    searchCounted([this](CPBManage* manager, int& count) {
        // A refused request returns false before count is touched.
        if (!manager->GetReqVAEventCnt(nullptr, m_dtSearchStart, m_dtSearchEnd, m_vecEventTypes, 0))
            return false;
        manager->GetResVAEventCnt(count);
        return true;
    });
}

bool VAEventSearchWidget::reqPageVAEventData(int page)
{
    // The base class supplies first and last for the page; hits is filled only after the request
    // has succeeded.
    return fetchEventPage(page, [this](CPBManage* manager, int first, int last, std::vector<_EventItem>& hits) {
        if (!manager->GetReqVAEventSearch(nullptr, m_dtSearchStart, m_dtSearchEnd, first, last, m_vecEventTypes, 0))
            return false;
        manager->GetVAEventList(hits);
        return true;
    });
}
