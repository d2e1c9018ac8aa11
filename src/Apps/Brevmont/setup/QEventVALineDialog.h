#pragma once

#include "QEventRadioDialog.h"

namespace UI {

// "VA Line": the crossing direction.
class QEventVALineDialog : public QEventRadioDialog
{
    Q_OBJECT

public:
    enum eVaLineType : int { VALINE_ANY = 0, VALINE_CLOCKWISE, VALINE_COUNTERCLOCKWISE };

    explicit QEventVALineDialog(QWidget* parent);

    void SetSelectType(int type) { Select(type); }
    int GetSelectType() const { return Selected(); }
};

} // namespace UI
