/*
 * Shows a pop-up check list of event types and passes on what is selected. The constructor fills
 * the table with one record per type, holding its name and code. A change in the table comes out
 * as signalEventSelectChange, while the codes themselves are fetched with getCheckEvents.
 */
#include "EventTypeSelectorWidget.h"

#include "QEventTypeTblView.h"
#include "TBL_TYPE.h"

#include <QHBoxLayout>

namespace {

const QColor kWindow(17, 33, 48);

} // namespace

// The parent argument is not used and the dialog has no Qt parent, so whoever creates it must also
// delete it.
EventTypeSelectorWidget::EventTypeSelectorWidget(GUI_SKIN::CSkinEntry* skin, QWidget*)
    : QDialog(nullptr, Qt::WindowFlags())
{
    // Qt closes a popup window when the user clicks outside it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QPalette colours = palette();
    colours.setBrush(QPalette::All, QPalette::Window, kWindow);
    colours.setBrush(QPalette::All, QPalette::WindowText, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    m_pTable = new QEventTypeTblView(this, skin, true, TBL_TYPE_EVENT_TYPE);
    // With the margins below, the layout asks for 205 by 168 pixels: 203 + 1 + 1 across and 165 +
    // 0 + 3 down. The window colour shows in that rim.
    m_pTable->setFixedSize(203, 165);
    // One row per event code; the event kinds without a code of their own are not offered.
    const QList<QPair<QString, qint64>> rows{{tr("All Event"), QEventTypeTblView::kAllEventCode},
                                             {tr("Alarm"), 64},
                                             {tr("Motion"), 256},
                                             {QStringLiteral("On Boot"), 32},
                                             {QStringLiteral("Manual Trigger"), 128},
                                             {tr("Video Loss"), 512},
                                             {QStringLiteral("Network Loss"), 1024},
                                             {QStringLiteral("VA Motion"), 2048},
                                             {QStringLiteral("VA Tracking"), 0x10000},
                                             {QStringLiteral("VA Cross"), 0x20000},
                                             {QStringLiteral("VA Abandon"), 0x40000},
                                             {QStringLiteral("VA Removal"), 0x80000},
                                             {QStringLiteral("VA Enter"), 0x100000},
                                             {QStringLiteral("VA Face"), 0x800000}};
    // Each type's code is a single bit, for example 64 is 1 << 6 and 0x10000 is 1 << 16, so a new
    // row needs a bit not yet in the list. The codes are read back as int and must fit one.
    for (const auto& row : rows) {
        commonIndexData record;
        record.nTblType = TBL_TYPE_EVENT_TYPE;
        record.listNames = QStringList{row.first};
        record.nNumber = row.second;
        m_pTable->InsertItem(-1, record);
    }
    auto* layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(1, 0, 1, 3);
    layout->addWidget(m_pTable);
    setLayout(layout);
    // Connected after the rows are in, so nothing the table may emit while being filled is passed
    // on.
    connect(m_pTable, &QEventTypeTblView::selectEventString, this, &EventTypeSelectorWidget::slotEventSelectChange);
}

void EventTypeSelectorWidget::getCheckEvents(std::vector<int>& events) const
{
    m_pTable->getCheckEvents(events);
}

void EventTypeSelectorWidget::slotEventSelectChange(QString str)
{
    // Relays the text, so users of the dialog need not connect to the table itself.
    emit signalEventSelectChange(str);
}
