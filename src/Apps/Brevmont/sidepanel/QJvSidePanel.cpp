#include "QJvSidePanel.h"

namespace UI {

QJvSidePanel::QJvSidePanel(QWidget* parent, SvContainer*, const QString& name)
    : QWidget(parent)
{
    setObjectName(name);
}

} // namespace UI
