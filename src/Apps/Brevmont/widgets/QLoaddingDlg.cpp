#include "QLoaddingDlg.h"

#include "KitPalette.h"
#include "PsButton.h"
#include "QLoadingWorker.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr quint16 kBackgroundColour = 17;
constexpr quint16 kBorderLine = 2;
constexpr quint32 kCloseButtonImage = 2;
constexpr quint32 kFirstFrame = 23;
constexpr quint16 kMessageColour = 31;
constexpr quint16 kMessageFont = 21;

} // namespace

QLoaddingDlg::QLoaddingDlg(const QString& message, QWidget* parent, SvContainer* container)
    : QDialog(parent), m_pSkin(container ? container->GetSkinEntry() : nullptr), m_strMessage(message)
{
    Build();
    SetHideCloseBtn(true);
}

QLoaddingDlg::QLoaddingDlg(const QString& message, QWidget* parent, GUI_SKIN::CSkinEntry* skin)
    : QDialog(parent), m_pSkin(skin), m_strMessage(message)
{
    Build();
}

QLoaddingDlg::~QLoaddingDlg()
{
    m_pWorker->SetStop(true);
    m_pWorker->wait();
    delete m_pMessageLabel;
    delete m_pCloseButton;
}

void QLoaddingDlg::Build()
{
    if (m_pSkin) {
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_DeleteOnClose);
        MakeItems();
        BuildLayout();
        setFixedSize(234, 94);
    }
    m_pWorker = new QLoadingWorker(this, this);
    m_pWorker->start(QThread::InheritPriority);
}

bool QLoaddingDlg::MakeItems()
{
    if (const QColor* colour = m_pSkin->get_skin_color(kBackgroundColour))
        m_backgroundColor = *colour;
    const GUI_SKIN::LINEINFO* border = m_pSkin->get_skin_line_info(kBorderLine);
    if (!border)
        return false;
    m_borderPen = QPen(border->color);
    m_borderPen.setWidth(border->width);
    if (!m_pSkin->get_button_image(kCloseButtonImage))
        return false;
    for (int i = 0; i < kFrameCount; ++i) {
        const GUI_SKIN::PIXIMG* frame = m_pSkin->get_pixmap_image(kFirstFrame + quint32(i));
        if (!frame || !frame->pixmap)
            return false;
        m_frames[i] = frame->pixmap;
    }
    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setContentsMargins(0, 0, 0, 0);
    m_pIconLabel->setFixedSize(m_frames[0]->size());
    m_pIconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pIconLabel->setPixmap(*m_frames[0]);
    MakeCloseButton();

    m_pMessageLabel = new QLabel(this);
    if (const QColor* colour = m_pSkin->get_skin_text_color(kMessageColour))
        KitPalette::SetColour(m_pMessageLabel, QPalette::WindowText, *colour);
    if (const QFont* font = m_pSkin->get_font(kMessageFont))
        m_pMessageLabel->setFont(*font);
    m_pMessageLabel->setText(m_strMessage);
    m_pMessageLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pMessageLabel->setWordWrap(true);
    SetMessageWidth();
    return true;
}

void QLoaddingDlg::MakeCloseButton()
{
    const GUI_SKIN::BUTTONIMG* image = m_pSkin->get_button_image(kCloseButtonImage);
    m_pCloseButton = new UI::PsButton(this, 20, QStringLiteral("Main Close Button"));
    if ((image->attr & GUI_SKIN::BUTTONIMG::HasColors) && image->bg_colors) {
        const QColor* bg = image->bg_colors->color;
        using S = GUI_SKIN::ButtonState;
        m_pCloseButton->setBackgroundColors(bg[S::StateNormal], bg[S::StateHover], bg[S::StatePressed],
                                            bg[S::StateSelected], bg[S::StateDisabled]);
    }
    m_pCloseButton->LoadImageEx(image->img_normal, image->img_hover, image->img_pressed, image->img_selected,
                                image->img_disabled, 5);
    if (image->img_normal)
        m_pCloseButton->SetSize(image->img_normal->size());
    connect(m_pCloseButton, &QAbstractButton::clicked, this, &QLoaddingDlg::slotCloseButton);
}

void QLoaddingDlg::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    const int margin = m_borderPen.width();
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(0);
    layout->addSpacing(9);

    auto* topStrip = new QWidget(this);
    topStrip->setFixedHeight(22);
    topStrip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    topStrip->setContentsMargins(0, 0, 0, 0);
    auto* topLayout = new QHBoxLayout(topStrip);
    topLayout->setContentsMargins(15, 0, 15, 0);
    topLayout->setSpacing(0);
    topLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Expanding));
    if (m_pCloseButton)
        topLayout->addWidget(m_pCloseButton);
    layout->addWidget(topStrip);

    m_pMiddleStrip = new QWidget(this);
    m_pMiddleStrip->setContentsMargins(20, 0, 20, 0);
    m_pMiddleStrip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pMiddleStrip->setFixedHeight(30);
    auto* middleLayout = new QHBoxLayout(m_pMiddleStrip);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->setSpacing(0);
    middleLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    if (m_pIconLabel)
        middleLayout->addWidget(m_pIconLabel);
    middleLayout->addSpacing(10);
    if (m_pMessageLabel)
        middleLayout->addWidget(m_pMessageLabel);
    middleLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    layout->addWidget(m_pMiddleStrip);
    layout->addSpacing(31);
}

void QLoaddingDlg::SetMessageWidth()
{
    if (!m_pMessageLabel || m_strMessage.isEmpty())
        return;
    m_nMessageWidth = QFontMetrics(m_pMessageLabel->font()).horizontalAdvance(m_strMessage);
    m_pMessageLabel->setMinimumWidth(m_nMessageWidth + 5);
}

void QLoaddingDlg::setMessage(QString message)
{
    m_strMessage = message;
    if (m_pMessageLabel)
        m_pMessageLabel->setText(message);
    // No user input here: a click must not re-enter the caller's wait loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    SetMessageWidth();
}

void QLoaddingDlg::SetHideCloseBtn(bool hide)
{
    if (m_pCloseButton)
        m_pCloseButton->setVisible(!hide);
}

void QLoaddingDlg::onDrawIcon()
{
    // The label belongs to the GUI thread: the advance runs there; one for a dialog that
    // is gone by then is dropped with the dialog's pending events.
    QMetaObject::invokeMethod(this, "slotWaitTimeout", Qt::QueuedConnection);
}

void QLoaddingDlg::slotWaitTimeout()
{
    QMutexLocker locker(&m_mutex);
    m_nFrameIndex = m_nFrameIndex <= 6 ? m_nFrameIndex + 1 : 0;
    if (m_pIconLabel && m_frames[m_nFrameIndex]) {
        m_pIconLabel->setPixmap(*m_frames[m_nFrameIndex]);
        m_pIconLabel->update();
    }
}

void QLoaddingDlg::RotateImage()
{
    QMutexLocker locker(&m_mutex);
    if (m_pIconLabel && m_frames[m_nFrameIndex])
        m_pIconLabel->setPixmap(*m_frames[m_nFrameIndex]);
}

void QLoaddingDlg::slotCloseButton()
{
    // Emitted without the lock: a receiver may close the dialog at once.
    emit signalExitLoading();
}

void QLoaddingDlg::slotClickedButton()
{
    QMutexLocker locker(&m_mutex);
    close();
}

void QLoaddingDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame(QPoint(0, 0), QPoint(width() - 1, height() - 1));
    painter.fillRect(frame, m_backgroundColor);
    painter.setPen(m_borderPen);
    painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
}
