/*
 * Builds the strip that chooses how much time the timeline shows. The slider holds a preset index
 * from 0 to 3, and both zoom buttons and the manager's changeRangeIndex act by moving it. Each
 * real change of its value is passed on as changeSliderValue and also refreshes the label. The
 * label text comes from the manager's span for that index, compared with the recorded length.
 */
#include "JOVPlayBackTimeRangeCtrl.h"

#include <Basis/Common/CSkinEntry.h>
#include "JOVPlayBackCtrlManager.h"
#include "JOVTimelineRnageSlider.h"
#include "PsButton.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>

namespace {

const QColor kBackground(8, 23, 35);
const QColor kTrack(91, 120, 143);
const QColor kText(170, 190, 206);
constexpr quint32 kZoomInImage = 50;
constexpr quint32 kZoomOutImage = 51;
constexpr quint32 kHandleImage = 52;
constexpr unsigned kButtonId = 4;
constexpr int kAlignmentMode = 5;

// Matches exact second counts, so 3600 gives "1H" while a value between presets, such as 7200,
// falls through to "MAX".
QString SpanName(quint64 span)
{
    switch (span) {
    case 3600:
        return QStringLiteral("1H");
    case 14400:
        return QStringLiteral("4H");
    case 21600:
        return QStringLiteral("6H");
    case 43200:
        return QStringLiteral("12H");
    case 86400:
        return QStringLiteral("1D");
    case 604800:
        return QStringLiteral("7D");
    case 2592000:
        return QStringLiteral("1M");
    case 15552000:
        return QStringLiteral("6M");
    default:
        return QStringLiteral("MAX");
    }
}

} // namespace

JOVPlayBackTimeRangeCtrl::JOVPlayBackTimeRangeCtrl(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin,
                                                   QWidget* parent)
    : ColorWidget(parent, kBackground)
    , m_pManager(manager)
    , m_pSkin(skin)
{
    // The fixed parts take 146 of the 186 pixels (gaps 8+5+5+14+4, slider 80, label 30), which
    // leaves 40 for the two zoom buttons.
    setFixedSize(186, 20);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pZoomIn = NewZoomButton(kZoomInImage, QStringLiteral("zoomin"));
    m_pZoomOut = NewZoomButton(kZoomOutImage, QStringLiteral("zoomout"));
    // The handle pictures in the skin's record order: normal, pressed, hover, disabled.
    const GUI_SKIN::BUTTONIMG none;
    const GUI_SKIN::BUTTONIMG* handle = skin ? skin->get_button_image(kHandleImage) : nullptr;
    // Without a skin or its picture set the slider is still built, from a default BUTTONIMG.
    if (!handle)
        handle = &none;
    m_pSlider = new JOVTimelineRnageSlider(handle->img_normal, handle->img_pressed, handle->img_hover,
                                           handle->img_disabled, kBackground, kTrack, this);
    m_pSlider->setOrientation(Qt::Horizontal);
    m_pSlider->setRange(0, 3);
    // Set before the connections below exist, so construction sends no changeSliderValue and the
    // label keeps its first text until the slider moves.
    m_pSlider->setValue(0);
    m_pSlider->setPageStep(1);
    m_pSlider->setFixedWidth(80);
    m_pSlider->setContentsMargins(0, 0, 0, 0);

    m_pRangeLabel = new QLabel(QStringLiteral("1h"), this);
    m_pRangeLabel->setFixedWidth(30);
    QPalette palette = m_pRangeLabel->palette();
    palette.setColor(QPalette::Window, kBackground);
    palette.setColor(QPalette::WindowText, kText);
    m_pRangeLabel->setPalette(palette);
    QFont font(QStringLiteral("NanumGothic"), 10);
    font.setWeight(60);
    m_pRangeLabel->setFont(font);
    // Needed for the palette's Window colour to be painted behind the text.
    m_pRangeLabel->setAutoFillBackground(true);

    layout->addSpacing(8);
    layout->addWidget(m_pZoomIn);
    layout->addSpacing(5);
    layout->addWidget(m_pSlider);
    layout->addSpacing(5);
    layout->addWidget(m_pZoomOut);
    layout->addSpacing(14);
    layout->addWidget(m_pRangeLabel);
    layout->addSpacing(4);

    // Zooming in lowers the index. QSlider clamps to 0..3, so a click at either end changes
    // nothing and emits nothing.
    connect(m_pZoomIn, &QAbstractButton::clicked, m_pSlider, &JOVTimelineRnageSlider::zoomIn);
    connect(m_pZoomOut, &QAbstractButton::clicked, m_pSlider, &JOVTimelineRnageSlider::zoomOut);
    // setValue emits valueChanged only for a different value, so an index the manager echoes back
    // stops here.
    connect(manager, &JOVPlayBackCtrlManager::changeRangeIndex, m_pSlider, &QSlider::setValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &JOVPlayBackTimeRangeCtrl::changeSliderValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &JOVPlayBackTimeRangeCtrl::setRangeText);
}

UI::PsButton* JOVPlayBackTimeRangeCtrl::NewZoomButton(quint32 image, const QString& name)
{
    auto* button = new UI::PsButton(this, kButtonId, name);
    // A missing skin or picture leaves the button undressed but still usable by the layout and the
    // connections.
    if (GUI_SKIN::BUTTONIMG* set = m_pSkin ? m_pSkin->get_button_image(image) : nullptr)
        button->LoadImageEx(set->img_normal, set->img_hover, set->img_pressed, set->img_selected, set->img_disabled,
                            kAlignmentMode);
    button->setAutoRepeat(true);
    return button;
}

// A preset longer than the recorded span reads "MAX".
void JOVPlayBackTimeRangeCtrl::setRangeText(int rangeindex)
{
    const quint64 span = m_pManager->viewRange(rangeindex);
    // Unsigned subtraction, so the end must not lie before the start. With 10000 recorded seconds,
    // 14400 reads "MAX" and 3600 reads "1H"; a span equal to the recording keeps its own name.
    const quint64 recorded = m_pManager->recEndSeconds() - m_pManager->recStartSeconds();
    m_pRangeLabel->setText(span > recorded ? QStringLiteral("MAX") : SpanName(span));
}
