#pragma once

#include "BookmarkStruct.h"
#include "PreferenceData.h"
#include "TBL_TYPE.h"
#include "stUIContextData.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QPointer>

#include <map>
#include <vector>

class EventTypeSelectorWidget;
class FrameLessTitle;
class JOVPlayBackCtrlManager;
class QJOVDateTimePickWidget;
class QLabel;
class QLayout;
class QLoaddingDlg;
class QSearchTblView;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class PageNumWidget;
class PsButton;
class QColorComboBox;
class QTextColorButton;
class SearchLineEdit;
} // namespace UI

// The single-table form of the event search: one result table shared by the event,
// text-input and bookmark searches, a context per type that keeps its model, page, range,
// keyword and toggles while the operator switches types, paging, the jump to a hit and the
// CSV reports. No window of the program opens it.
class SearchDlg : public QDialog
{
    Q_OBJECT

public:
    SearchDlg(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent);
    ~SearchDlg() override;

    stUIContextData* context(TBL_TYPE type) const;
    int currentType() const;
    UI::QColorComboBox* typeSelector() const { return m_pTypeSelector; }
    QJOVDateTimePickWidget* startPicker() const { return m_pStartPicker; }
    QJOVDateTimePickWidget* endPicker() const { return m_pEndPicker; }
    UI::PsButton* startToggle() const { return m_pStartToggle; }
    UI::PsButton* endToggle() const { return m_pEndToggle; }
    UI::SearchLineEdit* keywordField() const { return m_pKeyword; }
    UI::PsButton* searchButton() const { return m_pSearchButton; }
    QSearchTblView* resultTable() const { return m_pTable; }
    UI::PsButton* prevButton() const { return m_pPrevButton; }
    UI::PsButton* nextButton() const { return m_pNextButton; }
    UI::PageNumWidget* pageNumber() const { return m_pPageNumber; }
    UI::QTextColorButton* exportButton() const { return m_pExportButton; }
    UI::QTextColorButton* eventTypeButton() const { return m_pEventTypeButton; }
    EventTypeSelectorWidget* eventTypeSelector() const { return m_pEventTypeSelector; }
    QLabel* messageLabel() const { return m_pMessage; }
    // The engine's event-search codes of the last event search.
    const std::vector<int>& checkedEventTypes() const { return m_vecEventTypes; }

    void createControl();
    void clearLayout();
    QLayout* createEventSearchLayout();
    QLayout* createPosSearchLayout();
    QLayout* createBookmarkSearchLayout();
    QLoaddingDlg* execLoadDialog(QString text);
    bool eventSearchPageChange();
    bool posEventSearchPageChange();
    bool bookmarkSearchPageChange();
    void makeReportEventSearchData();
    void makeReportPosEventSearchData();

public slots:
    void slotSelectEventType(bool selected);
    void slotSearchStartTimeStatuschange(bool status);
    void slotSearchEndTimeStatuschange(bool status);
    void moveWindow(const QPoint& position);
    void changeLayout(int index);
    void slotSearchData();
    void slotClickListPrePage();
    void slotClickListNextPage();
    void slotUpdateCurrentPage();
    void slotOnSearch(QDateTime datetime);
    void slotExport();
    void slotExitFlagOn() { m_bExit = true; }
    void slotEventSelectChange(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UI::PsButton* newPsButton(unsigned int attributes, const QString& name, quint32 image, quint32 selectedImage);
    UI::QTextColorButton* newTextButton(const QString& text, bool eventType);
    QLabel* newCaption(const QString& text);
    QLayout* createLayout(int type);
    // Shows the page of the current context; false when the device failed.
    bool fillPage();
    void showPage(int page);
    void searchEvents(stUIContextData* context);
    void searchPos(stUIContextData* context);
    void searchBookmarks(stUIContextData* context);
    void finishCount(stUIContextData* context, bool answered, int total);
    void writeReport(int type);
    // Pins the picker to end (the recording's first or last second) or frees it, and keeps
    // the flag in the current context.
    void pinPicker(QJOVDateTimePickWidget* picker, bool pinned, const QDateTime& end, bool start);

    JOVPlayBackCtrlManager* m_pManager;
    GUI_SKIN::CSkinEntry* m_pSkin;
    std::map<TBL_TYPE, stUIContextData*> m_mapContexts;
    std::vector<int> m_vecEventTypes;
    QList<tagBookmarkStruct> m_lstBookmarks;
    SYSTEM_DATE_FORMAT m_eDateFormat = DATE_FORMAT_YMD;
    SYSTEM_TIME_FORMAT m_eTimeFormat = TIME_FORMAT_24H;
    bool m_bExit = false;

    FrameLessTitle* m_pTitle = nullptr;
    QJOVDateTimePickWidget* m_pStartPicker = nullptr;
    QJOVDateTimePickWidget* m_pEndPicker = nullptr;
    UI::QColorComboBox* m_pTypeSelector = nullptr;
    EventTypeSelectorWidget* m_pEventTypeSelector = nullptr;
    UI::PsButton* m_pStartToggle = nullptr;
    UI::PsButton* m_pEndToggle = nullptr;
    QLabel* m_pStartCaption = nullptr;
    QLabel* m_pEndCaption = nullptr;
    UI::SearchLineEdit* m_pKeyword = nullptr;
    UI::PsButton* m_pSearchButton = nullptr;
    QSearchTblView* m_pTable = nullptr;
    QWidget* m_pSeparator = nullptr;
    UI::PsButton* m_pPrevButton = nullptr;
    UI::PsButton* m_pNextButton = nullptr;
    UI::PageNumWidget* m_pPageNumber = nullptr;
    QLabel* m_pMessage = nullptr;
    UI::QTextColorButton* m_pExportButton = nullptr;
    UI::QTextColorButton* m_pCloseButton = nullptr;
    UI::QTextColorButton* m_pEventTypeButton = nullptr;
};
