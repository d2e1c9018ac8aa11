#include "FrameLessTitle.h"

#include "KitPalette.h"
#include "PirelFactory.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

FrameLessTitle::FrameLessTitle(GUI_SKIN::CSkinEntry* skin, QWidget* parent)
    : QWidget(parent), m_pTitleLabel(new QLabel(QStringLiteral("FrameLessTitle"), this)), m_pSkin(skin)
{
    KitPalette::SetColour(this, QPalette::Window, QColor(5, 16, 25));
    KitPalette::SetColour(this, QPalette::WindowText, QColor(189, 189, 189));
    setAutoFillBackground(true);

    if (const QFont* font = m_pSkin->get_font(20))
        m_pTitleLabel->setFont(*font);
    if (const QColor* colour = m_pSkin->get_skin_text_color(31))
        KitPalette::SetColour(m_pTitleLabel, QPalette::WindowText, *colour);

    m_pCloseButton =
        CreatePirelButton(ePirelType(8), QSize(42, 42), QString(), 2, eImgType(2), this, QPirelButton::eBA_None);
    connect(m_pCloseButton, &QAbstractButton::clicked, this, &FrameLessTitle::pushClose);

    auto* layout = new QHBoxLayout(this);
    layout->addSpacing(19);
    layout->addWidget(m_pTitleLabel);
    layout->addSpacing(1);
    layout->addWidget(m_pCloseButton);
    layout->setSpacing(0);
    layout->setContentsMargins(1, 1, 1, 0);
    setFixedHeight(43);
}

void FrameLessTitle::setTitleText(const QString& text)
{
    m_pTitleLabel->setText(text);
}

void FrameLessTitle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_ptPress = event->pos();
}

void FrameLessTitle::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMove(event->globalPos() - m_ptPress);
}
