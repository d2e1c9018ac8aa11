#pragma once

#include "QJvStyleProxyMenuBase.h"

// Style of QJvContextMenu: the check mark shows only under the selection and sub-menu
// items show the base style's arrow.
class QJvStyleProxyContextMenu : public QJvStyleProxyMenuBase
{
    Q_OBJECT

public:
    explicit QJvStyleProxyContextMenu(QStyle* base = nullptr);
    explicit QJvStyleProxyContextMenu(const QString& key);
};
