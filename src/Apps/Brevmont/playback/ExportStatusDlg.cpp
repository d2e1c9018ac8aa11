/*
 * Builds a fixed-size, frameless tool window around a table of export tasks and passes task
 * changes on to that table. The constructor stacks title bar, table, separator line and button row
 * from top to bottom. User actions leave the window as signals: the table's status changes are
 * forwarded, and the reset button emits clearFinishTask.
 */
#include "ExportStatusDlg.h"

#include "ColorWidget.h"
#include "FrameLessTitle.h"
#include "KitSkin.h"
#include "QExportTblView.h"
#include "QGlobalConfig.h"
#include "QTextColorButton.h"

#include <QBoxLayout>
#include <QPainter>

namespace {

const QColor kWindow(17, 33, 48);
const QColor kText(89, 106, 119);
const QColor kBorder(59, 83, 106);
const QColor kSeparator(8, 23, 35);
constexpr quint16 kButtonFont = 19;

struct ButtonEntry
{
    int index;
    quint32 style;
    const char* name;
};

// The index picks the slot in m_pButtons, and BuildButtons connects slots 0 and 1 by number, so a
// new order here must be matched there. The names are only marked for translation; tr() looks them
// up when the buttons are built.
const ButtonEntry kButtons[] = {
    {0, 0, QT_TRANSLATE_NOOP("ExportStatusDlg", "Reset Status")},
    {1, 0, QT_TRANSLATE_NOOP("ExportStatusDlg", "Close")},
};

} // namespace

ExportStatusDlg::ExportStatusDlg(JOVPlayBackCtrlManager*, GUI_SKIN::CSkinEntry* skin,
                                 QCommonTblListModel** model, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), m_pSkin(skin), m_ppModel(model)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindow);
    palette.setColor(QPalette::WindowText, kText);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* main = new QVBoxLayout(this);
    main->setAlignment(Qt::AlignTop);
    main->setSpacing(0);
    // One pixel stays free on each side for the border that paintEvent draws.
    main->setContentsMargins(1, 1, 1, 1);
    setFixedSize(1033, 461);

    auto* title = new FrameLessTitle(skin, this);
    title->setTitleText(tr("Backup Export Status"));
    connect(title, &FrameLessTitle::mouseMove, this, &ExportStatusDlg::moveWindow);
    connect(title, &FrameLessTitle::pushClose, this, &QDialog::reject);
    main->addWidget(title);
    main->addSpacing(8);

    auto* tableRow = new QHBoxLayout;
    tableRow->setAlignment(Qt::AlignCenter);
    tableRow->setContentsMargins(0, 0, 0, 0);
    // Without a global config there is no table and m_pTable stays null, which is why the insert,
    // update and remove methods test it. The config's own skin library is preferred to the skin
    // passed in.
    if (QGlobalConfig* config = QGlobalConfig::GetInstance()) {
        m_pTable = new QExportTblView(model, this, config->GetSkinLibrary() ? config->GetSkinLibrary() : skin, true,
                                      QExportTblView::ModeTaskList);
        m_pTable->setFixedSize(993, 351);
        tableRow->addWidget(m_pTable);
        connect(m_pTable, &QExportTblView::signalExportStatusUserChange, this,
                &ExportStatusDlg::signalExportStatusUserChange);
    }
    main->addLayout(tableRow);
    main->addSpacing(8);

    auto* line = new ColorWidget(this, kSeparator);
    line->setFixedSize(1033, 1);
    main->addWidget(line);
    main->addSpacing(8);
    main->addLayout(BuildButtons());
}

// The returned row has no parent yet; adding it to the main layout gives it one.
QBoxLayout* ExportStatusDlg::BuildButtons()
{
    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignRight);
    row->setContentsMargins(0, 0, 0, 0);
    for (const ButtonEntry& entry : kButtons) {
        m_pButtons[entry.index] = KitSkin::NewTextButton(this, m_pSkin, entry.style, kButtonFont, tr(entry.name));
        row->addWidget(m_pButtons[entry.index]);
        row->addSpacing(entry.index == 0 ? 8 : 20);
    }
    connect(m_pButtons[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pButtons[0], &QPushButton::clicked, this, &ExportStatusDlg::completedNfailedStatusClear);
    return row;
}

void ExportStatusDlg::InsertExportStatus(ExportTaskInfo info)
{
    if (m_pTable)
        m_pTable->InsertItem(-1, info);
}

void ExportStatusDlg::UpdateExportStatus(ExportTaskInfo info)
{
    if (m_pTable)
        m_pTable->UpdateItem(info);
}

void ExportStatusDlg::RemoveStatusListItem(ExportTaskInfo info)
{
    if (m_pTable)
        m_pTable->RemoveItem(info);
}

void ExportStatusDlg::completedNfailedStatusClear()
{
    // Changes no rows itself; the receiver of the signal decides what is cleared.
    emit clearFinishTask();
}

void ExportStatusDlg::moveWindow(QPoint point)
{
    move(point);
}

void ExportStatusDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kBorder);
    // A one-pixel pen draws the right and bottom edges one past the rectangle's size, so it is
    // shrunk by one to stay visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
