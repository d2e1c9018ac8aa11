#pragma once

#include "CPageCounter.h"
#include "PixmapWidget.h"

class QHBoxLayout;
class QIntValidator;
class QPirelButton;
class QPirelLineEdit;

// The page navigator of the tool bars: previous and next buttons around the current
// page, a slash and the page count. A double click on the current page makes it
// editable; Return applies the typed page.
class QPirelPageNavi : public UI::PixmapWidget
{
    Q_OBJECT

public:
    explicit QPirelPageNavi(QWidget* parent = nullptr);

    // A page from 0 to the count less one; nothing otherwise.
    void SetCurrentPage(int page);
    int CurrentPage() const { return m_counter.Current(); }
    // The current page is brought into the new count.
    void SetMaxPage(int count);
    // Items per page of the fixed 64 items; 0 changes nothing.
    void SetViewLayout(int itemsPerPage);
    // Steps with wrap-around; no signal.
    void SetPrevPage();
    void SetNextPage();
    QPirelButton* GetPrevButton() const { return m_pPrevButton; }
    QPirelButton* GetNextButton() const { return m_pNextButton; }
    QPirelLineEdit* currentField() const { return m_pCurrentField; }
    QPirelLineEdit* totalField() const { return m_pTotalField; }

signals:
    void sigClickedPrevBtn();
    void sigClickedNextBtn();
    void sigCurPageUpdate();

public slots:
    void slotCurPageDoubleClicked();
    void slotCurPageReturnPressed();
    void slotClickedPrevBtn();
    void slotClickedNextBtn();

private:
    QPirelLineEdit* NewField();
    void Refresh();

    QPirelButton* m_pPrevButton;
    QPirelButton* m_pNextButton;
    UI::PixmapWidget* m_pCentre;
    QPirelLineEdit* m_pCurrentField;
    QPirelLineEdit* m_pTotalField;
    QPirelLineEdit* m_pSlashField;
    QIntValidator* m_pPageValidator = nullptr;
    QHBoxLayout* m_pOuterLayout;
    QHBoxLayout* m_pInnerLayout;
    CPageCounter m_counter;
};
