#include "QJvMenu.h"

#include "QGlobalConfig.h"
#include "QJvStyleProxyMenu.h"

#include <Basis/Common/CSkinEntry.h>

namespace {

constexpr quint16 kSkinFont = 21;
constexpr quint32 kSkinArrowImage = 77;
constexpr quint16 kSkinBorderLine = 2;

} // namespace

QJvMenu::QJvMenu(QWidget* parent) : QJvMenuBase(parent)
{
    init();
}

QJvMenu::QJvMenu(const QString& title, QWidget* parent) : QJvMenuBase(title, parent)
{
    init();
}

void QJvMenu::init()
{
    InitMenu([] { return std::make_unique<QJvStyleProxyMenu>(); });
    if (GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary()) {
        if (const QFont* font = skin->get_font(kSkinFont))
            setFont(*font);
        if (const GUI_SKIN::BUTTONIMG* arrows = skin->get_button_image(kSkinArrowImage))
            ProxyStyle()->SetPixArrow(arrows->img_normal, arrows->img_hover);
        if (const GUI_SKIN::LINEINFO* line = skin->get_skin_line_info(kSkinBorderLine))
            setBorderColor(line->color);
    }
    setPaletteColor(QPalette::Highlight, QColor(8, 64, 112, 255));
    setBaseSize(kMinimumWidth, height());
    setMinimumWidth(kMinimumWidth);
}

QAction* QJvMenu::addJvMenu(QJvMenu* sub)
{
    return AddSubMenu(sub);
}

QJvMenu* QJvMenu::addJvMenu(const QString& title)
{
    auto* sub = new QJvMenu(title, this);
    AddSubMenu(sub);
    return sub;
}

QJvMenu* QJvMenu::addJvMenu(const QIcon& icon, const QString& title)
{
    auto* sub = new QJvMenu(title, this);
    sub->setIcon(icon);
    AddSubMenu(sub);
    return sub;
}
