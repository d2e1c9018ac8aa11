#pragma once

#include "QTabDialog.h"

class QBackupWidgetDlg;

// The host of the Backup tab: the export half on the left, the import half on the right.
class QBackupDlg : public QTabDialog
{
    Q_OBJECT

public:
    QBackupDlg(QWidget* parent, Qt::WindowFlags flags);

    // Whether an import is staged.
    bool CheckUpdate() const;
    void reject() override;
    void HideWindow();
    QBackupWidgetDlg* ExportWidget() const { return m_pExport; }
    QBackupWidgetDlg* ImportWidget() const { return m_pImport; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QBackupWidgetDlg* m_pExport;
    QBackupWidgetDlg* m_pImport;
};
