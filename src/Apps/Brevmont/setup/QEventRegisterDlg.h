#pragma once

#include "EventPolicyStruct.h"
#include "QMenuDialog.h"

class QColorLineEdit;
class QEventTblView;
class QVBoxLayout;
namespace UI {
class QEventScheduleTableView;
class QTextColorButton;
}

// The page "Event": the event policies of the setup configuration in the policy table,
// with the filter, "Add Event", "Schedule" and "Delete", and the schedule of the current
// policy under it. Edits the configuration's own records; reports a change against the
// snapshot taken at the first load or the last save that reported one.
class QEventRegisterDlg : public QMenuDialog
{
    Q_OBJECT

public:
    QEventRegisterDlg(QWidget* parent, Qt::WindowFlags flags);

    void UpdateData(bool) override {}
    int SaveToDlgItems(QGlobalConfig* config, bool flag) override;
    // Shows the configuration's policies in place of the rows there were.
    int LoadToDlgItems(QGlobalConfig* config) override;
    bool IsChangeEventPolicyData(QGlobalConfig* config);
    static TySpEventPolicy GetEventPolicy(const QList<TySpEventPolicy>& policies, const QString& guid);

    QEventTblView* Table() const { return m_pTable; }
    UI::QEventScheduleTableView* ScheduleGrid() const { return m_pSchedule; }
    QWidget* SchedulePanel() const { return m_pSchedulePanel; }
    QColorLineEdit* FilterField() const { return m_pFilter; }
    UI::QTextColorButton* AddButton() const { return m_pAddButton; }
    UI::QTextColorButton* ScheduleButton() const { return m_pScheduleButton; }
    UI::QTextColorButton* DeleteButton() const { return m_pDeleteButton; }

public slots:
    void slotKeyboardSearch(const QString& text);
    void slotClickedSearchFilterBtn() {}
    void slotClickedAddEventBtn();
    void slotClickedScheduleBtn();
    void slotClickedDeleteEventBtn();
    void slotEventTableViewChangeSelected(bool nothingSelected);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool BuildTopBar();
    void BuildSchedulePanel();
    UI::QTextColorButton* MakeButton(const char* text, quint32 image);
    // The policy of the table's current row; null without one.
    TySpEventPolicy CurrentPolicy() const;

    QGlobalConfig* m_pConfig = nullptr;
    QWidget* m_pTopBar = nullptr;
    QEventTblView* m_pTable = nullptr;
    QWidget* m_pSchedulePanel = nullptr;
    UI::QEventScheduleTableView* m_pSchedule = nullptr;
    QColorLineEdit* m_pFilter = nullptr;
    UI::QTextColorButton* m_pAddButton = nullptr;
    UI::QTextColorButton* m_pScheduleButton = nullptr;
    UI::QTextColorButton* m_pDeleteButton = nullptr;
    QList<TySpEventPolicy> m_snapshot;
};
