#include "QSplashDialog.h"

#include "ConnectChecked.h"
#include "DialogKeys.h"
#include "QAnimateImage.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace UI {

namespace {

constexpr int kWidth = 630;
constexpr int kHeight = 414;
constexpr int kFirstFrame = 40;
constexpr int kLastFrame = 47;
constexpr char kCopyRight[] = "Copyright (C) 2026 the brevmont developers";

} // namespace

QSplashDialog::QSplashDialog(QWidget* parent)
    : QSkinDialog(parent, QString(), Qt::WindowFlags())
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    init();
}

QSplashDialog::~QSplashDialog()
{
    // The animator's thread may still hold the frames: it goes first.
    delete m_pAnimator;
    m_pAnimator = nullptr;
    if (m_bOwnFrames)
        qDeleteAll(m_listFrames);
}

void QSplashDialog::init()
{
    m_pSkin = QGlobalConfig::GetInstance()->GetSkinLibrary();
    QPalette palette = this->palette();
    palette.setBrush(backgroundRole(), Qt::transparent);
    setPalette(palette);

    loadPixmaps();
    m_pAnimator = new QAnimateImage(this);
    m_pAnimator->setPixmapList(m_listFrames);
    ConnectChecked(m_pAnimator, SIGNAL(frameChanged(QPixmap)), this, SLOT(slotAnimatePixmapChanged(QPixmap)));
    m_pAnimator->start();

    m_pMainLayout = new QVBoxLayout();
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pVersionRow = MakeRow(m_pVersionLabel, QStringLiteral(BREVMONT_VERSION), true);
    m_pProgressRow = MakeRow(m_pProgressLabel, tr("Initialization..."), true);
    m_pCopyRightRow = MakeRow(m_pCopyRightLabel, QLatin1String(kCopyRight), false);
    m_pMainLayout->addItem(new QSpacerItem(1, 26, QSizePolicy::Fixed, QSizePolicy::Fixed));
    m_pMainLayout->addLayout(m_pVersionRow);
    m_pMainLayout->addLayout(m_pProgressRow);
    m_pMainLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
    m_pMainLayout->addLayout(m_pCopyRightRow);
    m_pMainLayout->addItem(new QSpacerItem(1, 33, QSizePolicy::Fixed, QSizePolicy::Fixed));
    setLayout(m_pMainLayout);
    resize(kWidth, kHeight);
    ConnectChecked(this, SIGNAL(signalChangeProgressText(QString)), this, SLOT(slotChangeProgressText(QString)),
                   Qt::QueuedConnection);
}

void QSplashDialog::loadPixmaps()
{
    const QStringList files = QGlobalConfig::GetInstance()->GetLogoInfo()->SplashImages;
    if (!files.isEmpty()) {
        for (const QString& file : files)
            m_listFrames.append(new QPixmap(file));
        m_bOwnFrames = true;
        return;
    }
    for (int id = kFirstFrame; m_pSkin && id <= kLastFrame; ++id) {
        if (GUI_SKIN::PIXIMG* frame = m_pSkin->get_pixmap_image(id); frame && frame->pixmap)
            m_listFrames.append(frame->pixmap);
    }
}

QHBoxLayout* QSplashDialog::MakeRow(QJvLabel*& label, const QString& text, bool leftAligned)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    label = new QJvLabel(text, nullptr);
    if (QFont* font = m_pSkin ? m_pSkin->get_font(18) : nullptr)
        label->setFont(*font);
    label->setTextColor(QColor(255, 255, 255, 255));
    label->setFixedHeight(14);
    label->setContentsMargins(0, 0, 0, 0);
    if (leftAligned) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->addItem(new QSpacerItem(38, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));
        row->addWidget(label);
        row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    } else {
        label->setMinimumWidth(420);
        label->setAlignment(Qt::AlignCenter);
        row->addWidget(label);
    }
    return row;
}

void QSplashDialog::SetVersionText(const QString& text)
{
    if (m_pVersionLabel)
        m_pVersionLabel->setText(text);
}

void QSplashDialog::SetProgressText(const QString& text)
{
    if (m_pProgressLabel)
        m_pProgressLabel->setText(text);
}

QString QSplashDialog::GetProgressText() const
{
    return m_pProgressLabel ? m_pProgressLabel->text() : QString();
}

void QSplashDialog::SetCopyRightText(const QString& text)
{
    if (m_pCopyRightLabel)
        m_pCopyRightLabel->setText(text);
}

void QSplashDialog::SetLabelTextColor(QColor colour)
{
    for (QJvLabel* label : {m_pVersionLabel, m_pProgressLabel, m_pCopyRightLabel}) {
        if (label)
            label->setTextColor(colour);
    }
}

void QSplashDialog::slotAnimatePixmapChanged(const QPixmap& pixmap)
{
    m_currentFrame = pixmap;
    setPixmap(&m_currentFrame, 1);
}

void QSplashDialog::slotChangeProgressText(const QString& text)
{
    SetProgressText(text);
}

void QSplashDialog::mousePressEvent(QMouseEvent* event)
{
    m_bDragging = true;
    m_ptPress = event->localPos().toPoint();
}

void QSplashDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
}

void QSplashDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
        move(event->screenPos().toPoint() - m_ptPress);
}

void QSplashDialog::keyPressEvent(QKeyEvent* event)
{
    if (!ConsumeDialogKey(event, [this] { emit signalKeyPressEsc(); }))
        QDialog::keyPressEvent(event);
}

} // namespace UI
