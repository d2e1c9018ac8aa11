#include "QPirelToggleBox.h"

#include "QPirelButton.h"
#include "QPirelLabel.h"

#include <QHBoxLayout>
#include <QPixmap>

#include <algorithm>
#include <iterator>

QPirelToggleBox::QPirelToggleBox(QWidget* parent, bool drawLabel, const QString& objectName)
    : UI::PixmapWidget(parent, QString()), m_bDrawLabel(drawLabel)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    init();
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void QPirelToggleBox::init()
{
    if (!m_pLayout) {
        m_pLayout = new QHBoxLayout;
        m_pLayout->setContentsMargins(0, 0, 0, 0);
        m_pLayout->setSpacing(0);
    }
    if (!m_pButton) {
        m_pButton = new QPirelButton(this, QPirelButton::eBA_Normal | QPirelButton::eBA_Select
                                               | QPirelButton::eBA_DrawImage);
        m_pButton->SetDrawImageScale(QPirelButton::eBDS_Align);
        m_pButton->SetImageAlign(Qt::AlignCenter);
        m_pButton->SetContentsMargins(QMargins(0, 0, 0, 0));
        connect(m_pButton, &QPirelButton::signalSelectChange, this, &QPirelToggleBox::slotChangeBtnImage);
        connect(m_pButton, &QPirelButton::signalSelectChange, this, &QPirelToggleBox::sigSelectChange);
        m_pLayout->addWidget(m_pButton);
    }
    if (m_bDrawLabel && !m_pLabel) {
        m_pLabel = new QPirelLabel(this, QPirelLabel::eLA_Normal, Qt::WindowFlags());
        m_pLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        m_pLabel->setContentsMargins(0, 0, 0, 0);
        m_pLayout->addWidget(m_pLabel);
    }
    setLayout(m_pLayout);
}

void QPirelToggleBox::StoreAndShow(PictureSet& set, QPixmap* normal, QPixmap* hover, QPixmap* pressed,
                                   QPixmap* selected, QPixmap* disabled)
{
    {
        QWriteLocker locker(&m_lock);
        set[0] = normal;
        set[1] = hover;
        set[2] = pressed;
        set[3] = selected;
        set[4] = disabled;
    }
    if (normal)
        m_pButton->setFixedSize(normal->size());
    slotChangeBtnImage(IsSelected());
    update();
}

void QPirelToggleBox::SetOnImage(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected,
                                 QPixmap* disabled)
{
    StoreAndShow(m_onImages, normal, hover, pressed, selected, disabled);
}

void QPirelToggleBox::SetOffImage(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected,
                                  QPixmap* disabled)
{
    StoreAndShow(m_offImages, normal, hover, pressed, selected, disabled);
}

void QPirelToggleBox::Show(const PictureSet& set)
{
    QPixmap* pictures[5];
    {
        QReadLocker locker(&m_lock);
        std::copy(std::begin(set), std::end(set), pictures);
    }
    m_pButton->SetImage(pictures[0], pictures[1], pictures[2], pictures[3], pictures[4]);
}

void QPirelToggleBox::slotChangeBtnImage(bool bSelect)
{
    Show(bSelect ? m_onImages : m_offImages);
}

void QPirelToggleBox::SetText(const QString& text)
{
    if (m_pLabel)
        m_pLabel->setText(text);
}

void QPirelToggleBox::SetTextColor(QColor normal, QColor over, QColor pressed, QColor selected, QColor disabled)
{
    if (m_pLabel)
        m_pLabel->SetTextColor(normal, over, pressed, selected, disabled);
}

void QPirelToggleBox::SetFont(QFont* normal, QFont* over, QFont* pressed, QFont* selected, QFont* disabled)
{
    if (m_pLabel)
        m_pLabel->SetFont(normal, over, pressed, selected, disabled);
}

void QPirelToggleBox::SetTextMargin(const QMargins& margins)
{
    if (m_pLabel)
        m_pLabel->setContentsMargins(margins);
}

bool QPirelToggleBox::IsSelected() const
{
    return m_pButton && m_pButton->IsSelected();
}

void QPirelToggleBox::SetSelect(bool on)
{
    m_pButton->SetSelect(on);
    slotChangeBtnImage(on);
}

void QPirelToggleBox::DeSelect()
{
    m_pButton->DeSelect();
    slotChangeBtnImage(IsSelected());
}
