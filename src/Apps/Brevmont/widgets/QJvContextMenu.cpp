#include "QJvContextMenu.h"

#include "QJvStyleProxyContextMenu.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

namespace {

constexpr quint16 kSkinFont = 10;

} // namespace

QJvContextMenu::QJvContextMenu(QWidget* parent, SvContainer* container)
    : QJvMenuBase(parent), m_pContainer(container)
{
    init();
}

QJvContextMenu::QJvContextMenu(const QString& title, QWidget* parent, SvContainer* container)
    : QJvMenuBase(title, parent), m_pContainer(container)
{
    init();
}

void QJvContextMenu::init()
{
    InitMenu([] { return std::make_unique<QJvStyleProxyContextMenu>(); });
    GUI_SKIN::CSkinEntry* skin = m_pContainer ? m_pContainer->GetSkinEntry() : nullptr;
    if (const QFont* font = skin ? skin->get_font(kSkinFont) : nullptr)
        setFont(*font);
    setMinimumWidth(kMinimumWidth);
}

QAction* QJvContextMenu::addJvMenu(QJvContextMenu* sub)
{
    return AddSubMenu(sub);
}

QJvContextMenu* QJvContextMenu::addJvMenu(const QString& title)
{
    auto* sub = new QJvContextMenu(title, this, nullptr);
    AddSubMenu(sub);
    return sub;
}

QJvContextMenu* QJvContextMenu::addJvMenu(const QIcon& icon, const QString& title)
{
    auto* sub = new QJvContextMenu(title, this, nullptr);
    sub->setIcon(icon);
    AddSubMenu(sub);
    return sub;
}
