#include "QJvToolBoxHeader.h"

#include "ConnectChecked.h"
#include "KitPalette.h"
#include "KitSkin.h"
#include "QJvLabel.h"
#include "QPirelButton.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFocusEvent>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalMapper>

namespace UI {

namespace {

constexpr int kTextOnlyMargin = 12;
constexpr int kSeparatorSpacing = 7;

int SkinSize(GUI_SKIN::CSkinEntry* skin, quint16 id)
{
    return skin ? skin->get_coordinate_size(id) : 0;
}

QHBoxLayout* NewLayout(QWidget* holder, int spacing, const QMargins& margins)
{
    auto* layout = new QHBoxLayout(holder);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

} // namespace

QJvToolBoxHeader::QJvToolBoxHeader(QWidget* parent, SvContainer* container, bool textOnly)
    : PixmapWidget(parent, QString())
    , m_pSkin(container ? container->GetSkinEntry() : nullptr)
    , m_pIconHolder(new QWidget(this))
    , m_pLabelHolder(new QWidget(this))
    , m_pButtonHolder(new QWidget(this))
    , m_pMapper(new QSignalMapper(this))
    , m_bTextOnly(textOnly)
{
    const GUI_SKIN::_STATICIMG* strip = m_pSkin ? m_pSkin->get_static_image(3) : nullptr;
    QPixmap* picture = strip ? strip->image_3 : nullptr;
    // Shown only while hovered, pressed or selected.
    setPixmap(nullptr, picture, picture, nullptr, picture, 1);
    KitPalette::SetBrush(this, backgroundRole(), QBrush(Qt::transparent));

    const int iconMargin = SkinSize(m_pSkin, 16);
    m_pMainLayout = NewLayout(this, 0, QMargins());
    m_pIconLayout = NewLayout(m_pIconHolder, 0, QMargins(iconMargin, 0, iconMargin, 0));
    m_pLabelLayout =
        NewLayout(m_pLabelHolder, SkinSize(m_pSkin, 19), QMargins(textOnly ? kTextOnlyMargin : 0, 0, 0, 0));
    m_pLabelLayout->setDirection(QBoxLayout::RightToLeft);
    m_pLabelLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_pButtonLayout = NewLayout(m_pButtonHolder, 0, QMargins(SkinSize(m_pSkin, 17), 0, SkinSize(m_pSkin, 18), 0));
    m_pLabelHolder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (textOnly)
        m_pIconHolder->hide();
    else
        m_pMainLayout->addWidget(m_pIconHolder);
    m_pMainLayout->addWidget(m_pLabelHolder);
    m_pMainLayout->addWidget(m_pButtonHolder);

    ConnectChecked(m_pMapper, SIGNAL(mapped(QString)), this, SIGNAL(clicked(QString)));
    ConnectChecked(this, SIGNAL(clicked()), this, SLOT(slotClicked()));
    const int height = SkinSize(m_pSkin, 12);
    setMinimumHeight(height);
    setMaximumHeight(height);
}

void QJvToolBoxHeader::setICon(QPixmap* normal, QPixmap* selected)
{
    if (!m_pIcon) {
        m_pIcon = new PixmapWidget(m_pIconHolder, QString());
        m_pIconLayout->addWidget(m_pIcon);
        m_pIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_pIcon->setPixmap(normal, selected, selected, normal, selected, 0);
    m_pIcon->setFixedSize(m_pIcon->GetSize());
    m_pIcon->update();
    update();
}

void QJvToolBoxHeader::addLabel(QJvLabel* label)
{
    if (!label || m_labels.contains(label))
        return;
    label->setParent(this);
    m_pLabelLayout->addWidget(label);
    m_labels.append(label);
}

void QJvToolBoxHeader::addButton(QPirelButton* button)
{
    if (!button || m_buttons.contains(button))
        return;
    button->setParent(this);
    if (!m_buttons.isEmpty()) {
        const int height = button->height();
        m_pButtonLayout->addSpacing(kSeparatorSpacing);
        m_pButtonLayout->addWidget(NewSeparatorLine(KitSkin::DefineColour(m_pSkin, 16), height));
        m_pButtonLayout->addWidget(NewSeparatorLine(KitSkin::DefineColour(m_pSkin, 10), height));
        m_pButtonLayout->addSpacing(kSeparatorSpacing);
    }
    m_pButtonLayout->addWidget(button);
    m_buttons.append(button);
    ConnectChecked(button, SIGNAL(clicked()), m_pMapper, SLOT(map()));
    m_pMapper->setMapping(button, button->objectName());
}

QWidget* QJvToolBoxHeader::NewSeparatorLine(const QColor& colour, int height)
{
    QPixmap line(1, qMax(height, 1));
    line.fill(colour);
    auto* label = new QLabel(m_pButtonHolder);
    label->setPixmap(line);
    label->setFixedSize(line.size());
    return label;
}

QJvLabel* QJvToolBoxHeader::getLabelWidget(const QString& identity) const
{
    for (QJvLabel* label : m_labels) {
        if (label->getIdentity() == identity)
            return label;
    }
    return nullptr;
}

QPirelButton* QJvToolBoxHeader::getPirelBtnWidget(const QString& name) const
{
    for (QPirelButton* button : m_buttons) {
        if (button->objectName() == name)
            return button;
    }
    return nullptr;
}

void QJvToolBoxHeader::slotClicked()
{
    m_bForced = !m_bForced;
    setForceSelect(m_bForced);
    update();
}

void QJvToolBoxHeader::ShareEvent(QEvent* event)
{
    // Straight to their handlers: an event they ignore must not come back to the header.
    if (m_pIcon)
        static_cast<QObject*>(m_pIcon)->event(event);
    for (QJvLabel* label : m_labels)
        static_cast<QObject*>(label)->event(event);
}

void QJvToolBoxHeader::mousePressEvent(QMouseEvent* event)
{
    ShareEvent(event);
    PixmapWidget::mousePressEvent(event);
}

void QJvToolBoxHeader::enterEvent(QEvent* event)
{
    ShareEvent(event);
    PixmapWidget::enterEvent(event);
}

void QJvToolBoxHeader::leaveEvent(QEvent* event)
{
    ShareEvent(event);
    PixmapWidget::leaveEvent(event);
}

void QJvToolBoxHeader::focusInEvent(QFocusEvent* event)
{
    ShareEvent(event);
    PixmapWidget::focusInEvent(event);
}

void QJvToolBoxHeader::focusOutEvent(QFocusEvent* event)
{
    ShareEvent(event);
    PixmapWidget::focusOutEvent(event);
}

} // namespace UI
