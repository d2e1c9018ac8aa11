#include "QMicSpeakerDialog.h"

#include "ConnectChecked.h"
#include "PirelFactory.h"
#include "PixmapWidget.h"
#include "QPirelButton.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace UI {

namespace {

constexpr int kTop = 26;
constexpr int kTravel = 120;
constexpr int kBottom = kTop + kTravel;
constexpr int kKnobX = 8;
constexpr int kKnobSize = 20;
constexpr int kFillOffset = 12;
constexpr QSize kPopupSize(40, 200);
const QRect kValueRect(0, 0, 40, 30);
const QColor kTrackColour(40, 55, 76);
const QColor kFillColour(10, 133, 235);
constexpr int kTrackLeft = 17;
constexpr int kTrackWidth = 6;
constexpr int kTrackTop = 38;
constexpr int kTrackBottom = 157;
constexpr quint16 kValueFont = 19;

} // namespace

QMicSpeakerDialog::QMicSpeakerDialog(QWidget* parent, int kind, int minimum, int maximum, int value, bool muted)
    : QBaseDialog(parent)
    , m_nKind(kind)
    , m_nValue(value)
    , m_bMute(muted)
{
    MakePopup();
    m_knobNormal.load(QStringLiteral(":/SelvantaV2/images/rotation_handle_nor.png"));
    m_knobHover.load(QStringLiteral(":/SelvantaV2/images/rotation_handle_over.png"));
    m_knobPressed.load(QStringLiteral(":/SelvantaV2/images/rotation_handle_press.png"));
    if (!SetMinMax(minimum, maximum))
        qWarning("[QMicSpeakerDialog::QMicSpeakerDialog] ERROR - range %d to %d is not ascending; keeping %d to %d",
                 minimum, maximum, m_nMin, m_nMax);
    m_nKnobY = GetPos(value);
    init();
    if (const QFont* font = m_pSkin ? m_pSkin->get_font(kValueFont) : nullptr)
        m_valueFont = *font;
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_pTitleWidget), m_pContentWidget,
                            m_pBottomWidget})
        widget->setMouseTracking(true);
}

void QMicSpeakerDialog::init()
{
    makeTitleWidget();
    makeContentWidget();
    makeBottomWidget();
    m_pLine->hide();
    setFixedSize(kPopupSize);
}

int QMicSpeakerDialog::GetPos(int value) const
{
    return (m_nMax - value) * kTravel / (m_nMax - m_nMin) + kTop;
}

int QMicSpeakerDialog::GetValue(int y) const
{
    return m_nMax - (y - kTop) * (m_nMax - m_nMin) / kTravel;
}

bool QMicSpeakerDialog::SetMinMax(int minimum, int maximum)
{
    if (minimum >= maximum)
        return false;
    m_nMin = minimum;
    m_nMax = maximum;
    return true;
}

void QMicSpeakerDialog::makeTitleWidget()
{
    m_pTitleWidget->setColors(Qt::transparent);
}

void QMicSpeakerDialog::makeContentWidget() {}

void QMicSpeakerDialog::makeBottomWidget()
{
    if (m_pMuteButton)
        return;
    m_pMuteButton = CreatePirelButton(ePirelType(8), QSize(34, 34), QString(), PictureSet(false), eImgType(2),
                                      m_pBottomWidget, QPirelButton::eBA_None);
    ShowMuteState();
    m_pMuteButton->setFixedSize(28, 28);
    m_pBottomLayout->addWidget(m_pMuteButton);
    m_pBottomLayout->setContentsMargins(3, 10, 6, 5);
    ConnectChecked(m_pMuteButton, SIGNAL(clicked()), this, SLOT(slotClickedMute()));
}

quint32 QMicSpeakerDialog::PictureSet(bool muted) const
{
    const quint32 unmuted = IsMicrophone() ? 9 : 11;
    return muted ? unmuted + 1 : unmuted;
}

void QMicSpeakerDialog::ShowMuteState()
{
    const GUI_SKIN::BUTTONIMG* current = m_pSkin ? m_pSkin->get_button_image(PictureSet(m_bMute)) : nullptr;
    const GUI_SKIN::BUTTONIMG* other = m_pSkin ? m_pSkin->get_button_image(PictureSet(!m_bMute)) : nullptr;
    if (!current || !other)
        return;
    m_pMuteButton->SetImage(current->img_normal, current->img_hover, current->img_pressed, other->img_normal,
                            current->img_disabled);
}

void QMicSpeakerDialog::slotClickedMute()
{
    m_bMute = !m_bMute;
    ShowMuteState();
    if (IsMicrophone())
        emit signalMicClickedMute();
    else
        emit signalSpeakerClickedMute();
}

bool QMicSpeakerDialog::OnKnob(const QPoint& point) const
{
    return QRegion(QRect(kKnobX, m_nKnobY, kKnobSize, kKnobSize), QRegion::Ellipse).contains(point);
}

void QMicSpeakerDialog::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->localPos().toPoint();
    if (OnKnob(point)) {
        m_bDragging = true;
        m_nKnobState = kKnobPressed;
        m_nGrabOffset = point.y() - m_nKnobY;
    }
    update();
}

void QMicSpeakerDialog::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->localPos().toPoint();
    if (!m_bDragging) {
        m_nKnobState = OnKnob(point) ? kKnobHover : kKnobNormal;
        update();
        return;
    }
    m_nKnobY = qBound(kTop, point.y() - m_nGrabOffset, kBottom);
    m_nValue = GetValue(m_nKnobY);
    if (IsMicrophone())
        emit signalChangeMicValue(m_nValue);
    else
        emit signalChangeSpeakerValue(m_nValue);
    update();
}

void QMicSpeakerDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_nKnobState = OnKnob(event->localPos().toPoint()) ? kKnobPressed : kKnobNormal;
    m_bDragging = false;
    update();
}

void QMicSpeakerDialog::leaveEvent(QEvent*)
{
    // A pop-up is left for its child areas when a drag starts there: the knob stays pressed.
    if (!m_bDragging)
        m_nKnobState = kKnobNormal;
}

void QMicSpeakerDialog::focusOutEvent(QFocusEvent* event)
{
    QBaseDialog::focusOutEvent(event);
    if (event->reason() == Qt::MouseFocusReason)
        setFocus(Qt::ActiveWindowFocusReason);
    else
        hide();
}

const QImage& QMicSpeakerDialog::KnobImage() const
{
    if (m_nKnobState == kKnobPressed)
        return m_knobPressed;
    if (m_nKnobState == kKnobHover)
        return m_knobHover;
    return m_knobNormal;
}

void QMicSpeakerDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(GetOpacity());
    const QColor background = getCurrentColor();
    painter.fillRect(rect(), background.isValid() ? background : QColor(Qt::transparent));
    painter.fillRect(QRect(QPoint(kTrackLeft, kTrackTop), QPoint(kTrackLeft + kTrackWidth - 1, kTrackBottom)),
                     kTrackColour);
    if (m_nKnobY + kFillOffset <= kTrackBottom)
        painter.fillRect(
            QRect(QPoint(kTrackLeft, m_nKnobY + kFillOffset), QPoint(kTrackLeft + kTrackWidth - 1, kTrackBottom)),
            kFillColour);
    painter.drawImage(QPoint(kKnobX, m_nKnobY), KnobImage());
    painter.setPen(Qt::white);
    painter.setFont(m_valueFont);
    painter.drawText(kValueRect, Qt::AlignCenter, QStringLiteral("%1").arg(m_nValue));
}

} // namespace UI
