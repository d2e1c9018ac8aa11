#include "QJvStyleProxyMenu.h"

namespace {

constexpr QJvStyleProxyMenuBase::Look kMenuLook{false, true};

} // namespace

QJvStyleProxyMenu::QJvStyleProxyMenu(QStyle* base) : QJvStyleProxyMenuBase(base, kMenuLook) {}

QJvStyleProxyMenu::QJvStyleProxyMenu(const QString& key) : QJvStyleProxyMenuBase(key, kMenuLook) {}

int QJvStyleProxyMenu::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const
{
    if (hint == SH_Menu_Scrollable)
        return 1;
    return QJvStyleProxyMenuBase::styleHint(hint, option, widget, returnData);
}
