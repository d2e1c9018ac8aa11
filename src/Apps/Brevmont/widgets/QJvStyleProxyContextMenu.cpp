#include "QJvStyleProxyContextMenu.h"

namespace {

constexpr QJvStyleProxyMenuBase::Look kContextMenuLook{true, false};

} // namespace

QJvStyleProxyContextMenu::QJvStyleProxyContextMenu(QStyle* base) : QJvStyleProxyMenuBase(base, kContextMenuLook) {}

QJvStyleProxyContextMenu::QJvStyleProxyContextMenu(const QString& key)
    : QJvStyleProxyMenuBase(key, kContextMenuLook)
{
}
