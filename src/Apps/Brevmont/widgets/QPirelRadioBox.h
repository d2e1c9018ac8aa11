#pragma once

#include "QPirelToggleBox.h"

// The kit's skinned radio box; the owner of a group clears the others.
class QPirelRadioBox : public QPirelToggleBox
{
    Q_OBJECT

public:
    enum eRadioAttribute { eRA_None = 0, eRA_DrawLabel = 1 };
    Q_DECLARE_FLAGS(eRadioAttributes, eRadioAttribute)
    Q_FLAG(eRadioAttributes)

    QPirelRadioBox(QWidget* parent, QFlags<eRadioAttribute> attributes);

private:
    QFlags<eRadioAttribute> m_attributes;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QPirelRadioBox::eRadioAttributes)
