/*
 * Places the export and import halves side by side and answers from the import half whether a
 * backup is staged. Reject and HideWindow are empty, so neither call takes the page away.
 */
#include "QBackupDlg.h"

#include "QBackupWidgetDlg.h"

#include <QHBoxLayout>

QBackupDlg::QBackupDlg(QWidget* parent, Qt::WindowFlags flags)
    : QTabDialog(parent, flags)
    , m_pExport(new QBackupWidgetDlg(this, {}, QBackupWidgetDlg::Export))
    , m_pImport(new QBackupWidgetDlg(this, {}, QBackupWidgetDlg::Import))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(120, 140, 120, 100);
    row->setSpacing(0);
    row->addWidget(m_pExport);
    row->addWidget(m_pImport);
}

bool QBackupDlg::CheckUpdate() const
{
    return m_pImport->CheckUpdate();
}

void QBackupDlg::reject() {}

void QBackupDlg::HideWindow() {}

void QBackupDlg::paintEvent(QPaintEvent*)
{
    PaintHost();
}
