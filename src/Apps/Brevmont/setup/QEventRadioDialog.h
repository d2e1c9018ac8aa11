#pragma once

#include "QEventSettingDialog.h"

#include <QList>

class QPirelRadioBox;

namespace UI {

// What the trigger and the VA line dialogs share: one row of radio boxes of which at
// most one is selected; a click on the selected box clears it.
class QEventRadioDialog : public QEventSettingDialog
{
    Q_OBJECT

public:
    void makeContentWidget() override;

    QPirelRadioBox* Box(int position) const { return m_boxes.value(position); }

public slots:
    void slotRadioButtonSelected(bool selected);

protected:
    // The captions are translated in the context "QEventSettingDialog".
    QEventRadioDialog(QWidget* parent, const char* title, QList<const char*> captions);

    // Selects box n alone; any other value selects none.
    void Select(int position);
    // The first selected box; -1 when none is.
    int Selected() const;

private:
    QList<const char*> m_captions;
    QList<QPirelRadioBox*> m_boxes;
};

} // namespace UI
