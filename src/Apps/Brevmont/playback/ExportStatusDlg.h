#pragma once

#include "ExportTaskInfo.h"

#include <QDialog>

class JOVPlayBackCtrlManager;
class QBoxLayout;
class QCommonTblListModel;
class QExportTblView;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QTextColorButton;
}

// The "Backup Export Status" window: the export executer's tasks with size, progress and
// state, a row action per task (Cancel, Open, Retry) and the clearing of finished tasks.
// Its rows live in the executer's task list model, which outlives the window.
class ExportStatusDlg : public QDialog
{
    Q_OBJECT

public:
    ExportStatusDlg(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QCommonTblListModel** model,
                    QWidget* parent);

    void InsertExportStatus(ExportTaskInfo info);
    void UpdateExportStatus(ExportTaskInfo info);
    void RemoveStatusListItem(ExportTaskInfo info);
    QExportTblView* table() const { return m_pTable; }
    UI::QTextColorButton* resetButton() const { return m_pButtons[0]; }

signals:
    void clearFinishTask();
    void signalExportStatusUserChange(EXPORT_TASK_INFO info);

public slots:
    void moveWindow(QPoint point);
    void completedNfailedStatusClear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QBoxLayout* BuildButtons();

    GUI_SKIN::CSkinEntry* m_pSkin;
    QCommonTblListModel** m_ppModel;
    QExportTblView* m_pTable = nullptr;
    UI::QTextColorButton* m_pButtons[2] = {};
};
