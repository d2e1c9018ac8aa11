#pragma once

#include "QJvStyleProxyMenuBase.h"

// Style of QJvMenu: check marks always on, skin arrows on sub-menu items, and menus that
// scroll when taller than the screen.
class QJvStyleProxyMenu : public QJvStyleProxyMenuBase
{
    Q_OBJECT

public:
    explicit QJvStyleProxyMenu(QStyle* base = nullptr);
    explicit QJvStyleProxyMenu(const QString& key);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
