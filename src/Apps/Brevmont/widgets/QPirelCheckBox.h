/*
 * Adds a set of construction flags to QPirelToggleBox and overrides none of its behaviour.
 */
#pragma once

#include "QPirelToggleBox.h"

// The kit's skinned check box.
class QPirelCheckBox : public QPirelToggleBox
{
    Q_OBJECT

public:
    // One bit per option, so a further option takes the value 2.
    enum eCheckAttribute { eCA_None = 0, eCA_DrawLabel = 1 };
    Q_DECLARE_FLAGS(eCheckAttributes, eCheckAttribute)
    Q_FLAG(eCheckAttributes)

    QPirelCheckBox(QWidget* parent, QFlags<eCheckAttribute> attributes);

private:
    QFlags<eCheckAttribute> m_attributes;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QPirelCheckBox::eCheckAttributes)
