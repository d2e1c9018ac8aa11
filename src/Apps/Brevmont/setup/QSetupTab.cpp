#include "QSetupTab.h"

#include "QSetupCorner.h"
#include "QSetupTabBar.h"
#include "SetupSkinIds.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QPainter>

QSetupTab::QSetupTab(QWidget* parent, SvContainer* container)
    : QTabWidget(parent)
    , m_pContainer(container)
    , m_pSkin(container ? container->GetSkinEntry() : nullptr)
{
    Initialize();
}

bool QSetupTab::Initialize()
{
    if (!m_pContainer || !m_pSkin)
        return false;
    setColors();
    setAcceptDrops(false);
    auto* bar = new QSetupTabBar(this, m_pContainer, QSetupTabBar::kTabSideSpace);
    setTabBar(bar);
    setMovable(false);
    bar->SetFont(m_pSkin->get_font(SetupSkinIds::kMenuFont), m_pSkin->get_skin_text_color(SetupSkinIds::kTabText),
                 m_pSkin->get_skin_text_color(SetupSkinIds::kTabSecondText),
                 m_pSkin->get_skin_text_color(SetupSkinIds::kTabHighlightText));
    const GUI_SKIN::BUTTONIMG* image = m_pSkin->get_button_image(SetupSkinIds::kTabButtonImage);
    if (!image)
        return false;
    if ((image->attr & GUI_SKIN::BUTTONIMG::HasColors) && image->bg_colors) {
        using S = GUI_SKIN::ButtonState;
        const QColor* colours = image->bg_colors->color;
        bar->SetBackgroundColors(colours[S::StateNormal], colours[S::StateHover], colours[S::StateSelected],
                                 m_inactiveColor);
    }
    auto* corner = new QSetupCorner(this, QSetupTabBar::kTabSideSpace, 1);
    setCornerWidget(corner, Qt::TopLeftCorner);
    corner->hide();
    return true;
}

QSetupTabBar* QSetupTab::SetupTabBar() const
{
    return qobject_cast<QSetupTabBar*>(tabBar());
}

void QSetupTab::addTab(QWidget* page, const QIcon& icon, QSize size, const QString& text)
{
    if (QSetupTabBar* bar = SetupTabBar())
        bar->SetIconSize(size);
    QTabWidget::addTab(page, icon, text);
}

void QSetupTab::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    if (QSetupTabBar* bar = SetupTabBar())
        bar->SetOpacity(opacity);
    if (auto* corner = qobject_cast<QSetupCorner*>(cornerWidget(Qt::TopLeftCorner)))
        corner->SetOpacity(opacity);
    update();
}

void QSetupTab::setColors()
{
    if (!m_pSkin)
        return;
    if (const QColor* colour = m_pSkin->get_skin_color(SetupSkinIds::kActiveColour))
        m_activeColor = *colour;
    if (const QColor* colour = m_pSkin->get_skin_color(SetupSkinIds::kInactiveColour))
        m_inactiveColor = *colour;
}

void QSetupTab::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_dOpacity);
    painter.fillRect(rect(), isActiveWindow() ? m_activeColor : m_inactiveColor);
}
