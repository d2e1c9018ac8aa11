#include "QEventPopupWindowDialog.h"

#include "CServiceClock.h"
#include "PirelFactory.h"
#include "QPirelButton.h"
#include "QPirelLabel.h"

#include <Basis/Common/CSkinEntry.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimerEvent>

namespace UI {

namespace {

constexpr int kTickMs = 1000;
constexpr quint32 kIconPicture = 22;
constexpr quint16 kTextColour = 8;
constexpr quint16 kTextFont = 37;

} // namespace

QEventPopupWindowDialog::QEventPopupWindowDialog(QWidget* parent)
    : QBaseDialog(parent)
{
    MakeAndWire();
}

QEventPopupWindowDialog::~QEventPopupWindowDialog()
{
    StopTimer();
}

void QEventPopupWindowDialog::makeTitleWidget()
{
    MakeTitleParts(QString());
}

void QEventPopupWindowDialog::makeContentWidget()
{
    if (m_pMessageLabel)
        return;
    m_pIconLabel = new QPirelLabel(QString(), m_pContentWidget, QPirelLabel::eLA_Normal);
    if (const GUI_SKIN::PIXIMG* icon = m_pSkin ? m_pSkin->get_pixmap_image(kIconPicture) : nullptr;
        icon && icon->pixmap) {
        m_pIconLabel->setPixmap(*icon->pixmap);
        m_pIconLabel->setFixedSize(icon->pixmap->size());
    }
    m_pContentLayout->addWidget(m_pIconLabel, 0, 0, Qt::AlignCenter);
    m_pMessageLabel = new QPirelLabel(QString(), m_pContentWidget, QPirelLabel::eLA_Normal);
    if (const QColor* colour = m_pSkin ? m_pSkin->get_define_color(kTextColour) : nullptr)
        m_pMessageLabel->SetTextColor(*colour);
    m_pMessageLabel->SetFont(m_pSkin ? m_pSkin->get_font(kTextFont) : nullptr);
    m_pMessageLabel->setFixedHeight(28);
    m_pMessageLabel->setMinimumWidth(300);
    m_pMessageLabel->setText(tr("The event has been detected on the device"));
    m_pContentLayout->addWidget(m_pMessageLabel, 0, 1);
}

void QEventPopupWindowDialog::makeBottomWidget()
{
    if (m_pOkButton)
        return;
    m_pOkButton = CreatePirelButton(ePirelType(1), QSize(140, 34), tr("Done"), 67, eImgType(2), m_pBottomWidget,
                                    QPirelButton::eBA_None);
    if (m_pOkButton)
        m_pBottomLayout->addWidget(m_pOkButton);
}

void QEventPopupWindowDialog::ShowAutoHide(int seconds)
{
    m_nShownAtMs = CServiceClock::NowMs();
    m_nDwellMs = seconds * 1000;
    show();
    m_nShownAtMs = CServiceClock::NowMs();
    // One timer at a time: a second showing replaces the first one's.
    StopTimer();
    m_nTimerId = startTimer(kTickMs, Qt::CoarseTimer);
}

void QEventPopupWindowDialog::setDwellTime(int seconds)
{
    m_nShownAtMs = CServiceClock::NowMs();
    m_nDwellMs = seconds * 1000;
}

void QEventPopupWindowDialog::slotClickedBtnClose()
{
    HideNow();
}

void QEventPopupWindowDialog::slotClickedBtnOk()
{
    HideNow();
}

void QEventPopupWindowDialog::slotClickedBtnCancel()
{
    HideNow();
}

void QEventPopupWindowDialog::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nTimerId) {
        QBaseDialog::timerEvent(event);
        return;
    }
    if (CServiceClock::NowMs() - m_nShownAtMs >= m_nDwellMs)
        HideNow();
}

void QEventPopupWindowDialog::mousePressEvent(QMouseEvent*)
{
    // Presses neither drag the notice nor travel on.
}

void QEventPopupWindowDialog::StopTimer()
{
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = 0;
}

void QEventPopupWindowDialog::HideNow()
{
    m_nDwellMs = 0;
    StopTimer();
    hide();
}

} // namespace UI
