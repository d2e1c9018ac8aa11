/*
 * Hands the label flag to the toggle base and keeps the flags.
 */
#include "QPirelCheckBox.h"

QPirelCheckBox::QPirelCheckBox(QWidget* parent, QFlags<eCheckAttribute> attributes)
    : QPirelToggleBox(parent, attributes.testFlag(eCA_DrawLabel), QStringLiteral("QPirelCheckBox")),
      m_attributes(attributes)
{
}
