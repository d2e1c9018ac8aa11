/*
 * Searches the text-input events of the played device by keyword and time range. Starting a search
 * stores the keyword and asks for the number of hits; each page is then requested by its number.
 * The filters are built anew from the stored keyword every time, so paging and the report ignore
 * later edits in the search box.
 */
#include "PosEventSearchWidget.h"

#include "CPBManage.h"
#include "JOVPlayBackCtrlManager.h"
#include "PirelInputFactory.h"
#include "QPirelLineEdit.h"
#include "QSearchTblView.h"
#include "SearchRows.h"

PosEventSearchWidget::PosEventSearchWidget(JOVPlayBackCtrlManager* manager, QWidget* parent)
    : SearchPageWidget(manager, 4, 2, parent)
{
    createWidgets();
    m_pSearchBox = CreatePirelSearch(ePirelType(1), tr("Search"), this);
    connect(m_pSearchBox, &QPirelSearch::sigBtnClicked, this, &PosEventSearchWidget::slotStartSeach);
    layoutSetting();
}

QList<QWidget*> PosEventSearchWidget::criteriaWidgets()
{
    return {m_pSearchBox};
}

void PosEventSearchWidget::slotStartSeach()
{
    beginSearch();
    m_strKeyword = m_pSearchBox->GetPirelLineEdit()->text();
    std::vector<_TEXTIN_FILTER_ITEM> filters = SearchReportWriter::textInFilters(m_strKeyword);
    CPBManage* manager = m_pManager->getPBManagePtr();
    // Both managers must exist before the count is requested. If either is missing the count is
    // -1, which takes the same path as a negative result from the request.
    const int count = manager && m_pManager->getYVOManagePtr()
                          ? manager->GetReqTextInCnt(m_dtSearchStart, m_dtSearchEnd, &filters, kPageRows)
                          : -1;
    // Called for a failed search as well, before the failure message is shown.
    finishSearch(count);
    if (count < 0)
        showSearchFailure();
}

bool PosEventSearchWidget::reqPagePosData(int page)
{
    CPBManage* manager = m_pManager->getPBManagePtr();
    std::vector<_TEXTIN_FILTER_ITEM> filters = SearchReportWriter::textInFilters(m_strKeyword);
    std::vector<_EventItem> hits;
    // Without a manager, or when the request fails, no row is added and the caller gets false.
    if (!manager || !manager->GetReqTextInSearch(page, m_dtSearchStart, m_dtSearchEnd, &filters, &hits, kPageRows))
        return false;
    for (const _EventItem& hit : hits)
        resultTable()->InsertItem(-1, SearchRows::PosRow(hit, kind()));
    return true;
}

bool PosEventSearchWidget::reportQuery(SearchReportWriter::Query& query) const
{
    query.kind = SearchReportWriter::PosReport;
    query.keyword = m_strKeyword;
    return true;
}
