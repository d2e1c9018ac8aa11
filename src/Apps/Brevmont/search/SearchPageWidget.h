#pragma once

#include "PixmapWidget.h"
#include "SearchReportWriter.h"
#include "_EventItem.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CPBManage;
class JOVPlayBackCtrlManager;
class QCommonTblListModel;
class QHBoxLayout;
class QJOVDateTimePickWidget;
class QLabel;
class QPirelButton;
class QPirelCheckBox;
class QPirelCombobox;
class QPirelPageNavi;
class QSearchTblView;
struct QPirelDroplistItemData;
namespace GUI_SKIN {
class CSkinEntry;
}

// What the pages of the event search popup share: the kind list, the range toggles and
// pickers, the result table of one page of nine hits, the page navigator and the bottom
// row, the jump to a picked hit and a message line for what could not be done. A page
// adds its criteria to the criteria row, runs its search and fills its pages.
class SearchPageWidget : public UI::PixmapWidget
{
    Q_OBJECT

public:
    static constexpr int kPageRows = 9;

    ~SearchPageWidget() override;

    int kind() const { return m_nKind; }
    int hitCount() const { return m_nHitCount; }
    QPirelCombobox* kindList() const { return m_pKindList; }
    QPirelCheckBox* startToggle() const { return m_pStartToggle; }
    QPirelCheckBox* endToggle() const { return m_pEndToggle; }
    QJOVDateTimePickWidget* startPicker() const { return m_pStartPicker; }
    QJOVDateTimePickWidget* endPicker() const { return m_pEndPicker; }
    QSearchTblView* resultTable() const { return m_pTable; }
    QCommonTblListModel* resultModel() const { return m_pModel; }
    QPirelPageNavi* pageNavi() const { return m_pPageNavi; }
    QPirelButton* exportButton() const { return m_pExportButton; }
    QPirelButton* cancelButton() const { return m_pCancelButton; }
    QLabel* messageLabel() const { return m_pMessage; }

signals:
    void changeWidget(int type);

public slots:
    void changeWidget();
    virtual void slotStartSeach() = 0;
    void slotClickedPrevBtn();
    void slotClickedNextBtn();
    void slotUpdateCurrentPage();
    void slotOnSearch(QDateTime datatime);
    void slotSearchStartTimeStatuschange(bool status);
    void slotSearchEndTimeStatuschange(bool status);
    // Writes the report of the last search, on pages that have one.
    void slotExport();

protected:
    // kind: the page's TBL_TYPE, also its table mode; ownIndex: the kind list entry it shows.
    SearchPageWidget(JOVPlayBackCtrlManager* manager, int kind, int ownIndex, QWidget* parent);

    // Builds the shared widgets and the layout around the page's criteria.
    void createWidgets();
    void layoutSetting();
    virtual QList<QWidget*> criteriaWidgets() = 0;
    // Fills the table with one page of the last search's hits; false when the device failed.
    virtual bool reqPage(int page) = 0;
    // The search the page's report repeats; false on a page without a report.
    virtual bool reportQuery(SearchReportWriter::Query& query) const;

    // A new search: empties the table and the message, and takes the pickers' range.
    void beginSearch();
    // Pages the count (one page for none) and fills page 0 when there are hits.
    void finishSearch(int count);
    void showMessage(const QString& text);
    void showSearchFailure();
    // Runs a count on the playback manager (false: the device did not answer) and pages it.
    void searchCounted(const std::function<bool(CPBManage* manager, int& count)>& count);
    // Asks for the page's hits (first and last position) and lists them, one row per
    // event or video-analytics hit in the device's order; false when the device failed.
    bool fetchEventPage(int page, const std::function<bool(CPBManage* manager, int first, int last,
                                                           std::vector<_EventItem>& hits)>& fetch);
    // A check drop list of the page, its rows kept by the page, every row checked; with an
    // all-text, an all-entry and a separator come first.
    QPirelCombobox* newCheckList(const QList<QPair<QString, int>>& entries, const QString& allText);
    // The values of the checked rows, the all-entry and separators left out.
    static std::vector<int> checkedValues(const QPirelCombobox* list);
    QPirelDroplistItemData* newItem(int style, const QString& text);

    JOVPlayBackCtrlManager* m_pManager;
    GUI_SKIN::CSkinEntry* m_pSkin;
    int m_nHitCount = 0;
    QDateTime m_dtSearchStart;
    QDateTime m_dtSearchEnd;

private:
    void createKindList();
    void createRange();
    void createTable();
    void createBottomRow();
    QJOVDateTimePickWidget* newPicker(const QDateTime& first, const QDateTime& last, const QDateTime& value);
    QPirelCheckBox* newToggle(const QString& text);
    void pinPicker(QJOVDateTimePickWidget* picker, bool pinned, const QDateTime& end);
    void fillCurrentPage();

    const int m_nKind;
    const int m_nOwnIndex;
    std::vector<std::unique_ptr<QPirelDroplistItemData>> m_items;
    QPirelCombobox* m_pKindList = nullptr;
    QPirelCheckBox* m_pStartToggle = nullptr;
    QPirelCheckBox* m_pEndToggle = nullptr;
    QJOVDateTimePickWidget* m_pStartPicker = nullptr;
    QJOVDateTimePickWidget* m_pEndPicker = nullptr;
    QSearchTblView* m_pTable = nullptr;
    QCommonTblListModel* m_pModel = nullptr;
    QPirelPageNavi* m_pPageNavi = nullptr;
    QPirelButton* m_pExportButton = nullptr;
    QPirelButton* m_pCancelButton = nullptr;
    QLabel* m_pMessage = nullptr;
};
