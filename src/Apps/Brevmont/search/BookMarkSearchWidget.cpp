/*
 * Searches the configuration database for the played device's bookmarks by time range and name. A
 * search reads all matches into m_lstBookmarks at once, and each page is then cut from that list
 * without another query.
 */
#include "BookMarkSearchWidget.h"

#include "JOVPlayBackCtrlManager.h"
#include "PirelFactory.h"
#include "PirelInputFactory.h"
#include "QConfigDatabase.h"
#include "QPirelLineEdit.h"
#include "QSearchTblView.h"
#include "SearchRows.h"

BookMarkSearchWidget::BookMarkSearchWidget(JOVPlayBackCtrlManager* manager, QWidget* parent)
    : SearchPageWidget(manager, 2, 1, parent)
{
    createWidgets();
    m_pSearchBox = CreatePirelSearch(ePirelType(1), tr("Search"), this);
    connect(m_pSearchBox, &QPirelSearch::sigBtnClicked, this, &BookMarkSearchWidget::slotStartSeach);
    exportButton()->hide();
    layoutSetting();
}

QList<QWidget*> BookMarkSearchWidget::criteriaWidgets()
{
    return {m_pSearchBox};
}

void BookMarkSearchWidget::slotStartSeach()
{
    beginSearch();
    m_lstBookmarks.clear();
    const TySpDeviceInfo device = m_pManager->getDeviceInfo();
    Database::QConfigDatabase* database = m_pManager->configDatabase();
    // The search is still finished, with zero hits, before the message is shown, so beginSearch is
    // matched by finishSearch on this path too.
    if (!device || !database) {
        finishSearch(0);
        showMessage(tr("No device is being played back."));
        return;
    }
    database->selectTblBookmarksWithTimeAndName(m_lstBookmarks, int(device->GetDeviceIndex()),
                                                SearchRows::WallSeconds(m_dtSearchStart), SearchRows::WallSeconds(m_dtSearchEnd),
                                                m_pSearchBox->GetPirelLineEdit()->text());
    finishSearch(m_lstBookmarks.size());
}

bool BookMarkSearchWidget::reqPageBookMarkData(int page)
{
    // The last page may be short: with 20 bookmarks and nine rows a page, page 2 covers positions
    // 18 and 19. The position given to the row counts through the whole list, not within the page.
    const int last = std::min((page + 1) * kPageRows, m_lstBookmarks.size());
    for (int position = page * kPageRows; position < last; ++position)
        resultTable()->InsertItem(-1, SearchRows::BookmarkRow(m_lstBookmarks.at(position), position, kind()));
    return true;
}
