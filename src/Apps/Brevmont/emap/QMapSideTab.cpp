/*
 * Sets up a QTabWidget with a custom tab bar coloured and sized from the skin. addTab computes a
 * tab's size from its text and stores it in the bar before the page is inserted, so the bar can
 * answer with it when Qt lays out the tabs. Opacity is kept here for the background and passed on
 * to the bar.
 */
#include "QMapSideTab.h"

#include "KitSkin.h"
#include "QGlobalConfig.h"
#include "QMapSideTabBar.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QPainter>

QMapSideTab::QMapSideTab(QWidget* parent, SvContainer* container) : QTabWidget(parent), m_pContainer(container)
{
    Initialize();
}

void QMapSideTab::Initialize()
{
    GUI_SKIN::CSkinEntry* skin = m_pContainer ? m_pContainer->GetSkinEntry() : nullptr;
    if (!skin)
        return;
    setColors();
    setAcceptDrops(false);
    auto* bar = new QMapSideTabBar(this, m_pContainer, 20);
    // Qt requires the bar to be replaced before the first tab is added.
    setTabBar(bar);
    // Sizes are stored by position, so tabs must not change places.
    bar->setMovable(false);
    bar->SetFont(skin->get_font(22), skin->get_skin_text_color(15), skin->get_skin_text_color(16),
                 skin->get_skin_text_color(17));
    const GUI_SKIN::BUTTONIMG* image = skin->get_button_image(1);
    // Without these colours the bar's fills stay invalid and it paints only the text.
    if (image && (image->attr & GUI_SKIN::BUTTONIMG::HasColors))
        bar->SetBackgroundColors(KitSkin::DefineColour(skin, 11), KitSkin::DefineColour(skin, 11), KitSkin::DefineColour(skin, 9),
                                 KitSkin::DefineColour(skin, 11));
}

int QMapSideTab::TabWidth(const QString& text)
{
    const int language = QGlobalConfig::GetInstance()->GetPreferenceData().current_language;
    const int factor = language == 1 || language == 3 ? 20 : 10;
    // For example, "Live" takes 4 * 10 + 32 = 72 pixels and "KeyMap" 92; two characters at the
    // wide factor also take 72.
    return text.size() * factor + 32;
}

// Hides the non-virtual QTabWidget::addTab, so a call through a base pointer would store no size.
// The index only selects the size; the page is appended.
int QMapSideTab::addTab(QWidget* page, const QString& text, int index)
{
    GUI_SKIN::CSkinEntry* skin = m_pContainer ? m_pContainer->GetSkinEntry() : nullptr;
    if (auto* bar = qobject_cast<QMapSideTabBar*>(tabBar()); bar && skin)
        bar->SetTabSize(index, QSize(TabWidth(text), skin->get_coordinate_size(37)));
    return QTabWidget::addTab(page, text);
}

void QMapSideTab::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    if (auto* bar = qobject_cast<QMapSideTabBar*>(tabBar()))
        bar->SetOpacity(opacity);
    update();
}

void QMapSideTab::setColors()
{
    if (GUI_SKIN::CSkinEntry* skin = m_pContainer ? m_pContainer->GetSkinEntry() : nullptr)
        m_active = m_inactive = KitSkin::DefineColour(skin, 11);
}

void QMapSideTab::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_dOpacity);
    painter.fillRect(rect(), isActiveWindow() ? m_active : m_inactive);
}
