#include "QPirelRadioBox.h"

QPirelRadioBox::QPirelRadioBox(QWidget* parent, QFlags<eRadioAttribute> attributes)
    : QPirelToggleBox(parent, attributes.testFlag(eRA_DrawLabel), QStringLiteral("QPirelRadioBox")),
      m_attributes(attributes)
{
}
