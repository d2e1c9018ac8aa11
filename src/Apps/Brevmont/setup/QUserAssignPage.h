#pragma once

#include "QCmnSetupTblView.h"
#include "QMenuDialog.h"

class QColorLineEdit;
class QLabel;
namespace UI {
class QTextColorButton;
}

// The shape of the editor pages that give an account records: a search field over a
// checkable view of what may be given, an arrow, and the view of what is given, with a
// caption over the right view and a hint below. The table pages make their tables here:
// a box checked on the left puts its record on the right; unchecked, takes it off.
class QUserAssignPage : public QMenuDialog
{
    Q_OBJECT

public:
    QCmnSetupTblView* SourceTable() const { return m_pSourceTable; }
    QCmnSetupTblView* SelectTable() const { return m_pSelectTable; }
    QColorLineEdit* SearchField() const { return m_pSearch; }

public slots:
    void slotSearchEditButton() {}

protected:
    // className names the page in log lines; the search field takes the look of text-button
    // description searchLook.
    QUserAssignPage(QWidget* parent, Qt::WindowFlags flags, const QString& caption, const QString& hint,
                    const char* className, quint32 searchLook);

    // Whether the search field and the arrow were built; without them the page stays bare.
    bool HasFrame() const { return m_pArrow != nullptr; }
    // The two tables, laid out; only on a page with its frame.
    void CreateTables();
    // Lays the page out around the two views.
    void LayOut(QWidget* source, QWidget* select);

    void paintEvent(QPaintEvent* event) override;

    // Puts a record on the right table or takes it off; false for a null record.
    template <class Record> bool AddSelected(const Record& record)
    {
        if (!record || !m_pSelectTable)
            return false;
        m_pSelectTable->insertItem(-1, record);
        return true;
    }
    template <class Record> bool RemoveSelected(const Record& record)
    {
        if (!record || !m_pSelectTable)
            return false;
        m_pSelectTable->removeItem(record);
        return true;
    }
    // Runs fill, which fills both tables, while their filters do not follow the rows.
    template <class Fill> void FillTables(Fill fill)
    {
        for (QCmnSetupTblView* table : {m_pSourceTable, m_pSelectTable})
            table->BeginFill();
        fill();
        for (QCmnSetupTblView* table : {m_pSourceTable, m_pSelectTable})
            table->EndFill();
    }
    // A box flipped on the left, for the record it shows.
    template <class Record> void OnChecked(const Record& record, bool checked)
    {
        if (checked)
            AddSelected(record);
        else
            RemoveSelected(record);
    }

    QCmnSetupTblView* m_pSourceTable = nullptr;
    QCmnSetupTblView* m_pSelectTable = nullptr;

private:
    bool CreateSearchField(const char* className, quint32 searchLook);
    bool CreateArrow(const char* className);

    QColorLineEdit* m_pSearch = nullptr;
    UI::QTextColorButton* m_pArrow = nullptr;
    QLabel* m_pCaption = nullptr;
    QLabel* m_pHint = nullptr;
};
