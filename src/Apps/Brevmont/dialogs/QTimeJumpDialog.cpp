#include "QTimeJumpDialog.h"

#include "ConnectChecked.h"
#include "QJOVDateTimePickWidget.h"
#include "QPirelLabel.h"

#include <QDateEdit>
#include <QDebug>
#include <QGridLayout>
#include <QTimeEdit>

namespace UI {

QTimeJumpDialog::QTimeJumpDialog(QWidget* parent, QDateTime dateTime)
    : QBaseDialog(parent)
    , m_dateTime(std::move(dateTime))
{
    Initialize();
}

QTimeJumpDialog::~QTimeJumpDialog()
{
    Release();
}

void QTimeJumpDialog::Initialize()
{
    MakeAndWire();
    ConnectChecked(m_pPicker, SIGNAL(changeDateTime(QDateTime)), this, SLOT(slotChangeDateTime(QDateTime)));
}

void QTimeJumpDialog::Release()
{
    delete m_pDayTimeLabel;
    m_pDayTimeLabel = nullptr;
}

void QTimeJumpDialog::makeTitleWidget()
{
    MakeTitleParts(tr("Move Time"));
}

void QTimeJumpDialog::makeContentWidget()
{
    if (!m_pDayTimeLabel) {
        m_pDayTimeLabel = MakeFieldLabel(tr("Day / Time"), nullptr);
        m_pContentLayout->addWidget(m_pDayTimeLabel, 0, 1);
    }
    if (!m_pPicker) {
        m_pPicker = new QJOVDateTimePickWidget(m_pSkin, false, nullptr, QColor(8, 23, 35));
        m_pPicker->setFixedSize(235, 28);
        m_pPicker->setDateTime(m_dateTime);
        m_pContentLayout->addWidget(m_pPicker, 0, 2);
    }
}

void QTimeJumpDialog::makeBottomWidget()
{
    MakeOkCancelButtons(tr("Apply"), tr("Cancel"));
}

void QTimeJumpDialog::slotClickedBtnClose()
{
    close();
}

void QTimeJumpDialog::slotClickedBtnCancel()
{
    close();
}

void QTimeJumpDialog::slotClickedBtnOk()
{
    // The picker keeps its fields as UTC; the opener gets the wall clock it was shown, in
    // its own kind of time (UTC or local) and without the milliseconds the fields do not show.
    const QTime shown = m_pPicker->timeField()->time();
    m_dateTime.setDate(m_pPicker->dateField()->date());
    m_dateTime.setTime(QTime(shown.hour(), shown.minute(), shown.second()));
    accept();
}

void QTimeJumpDialog::slotChangeDateTime(const QDateTime&)
{
    qDebug("slotChangeDateTime");
}

} // namespace UI
