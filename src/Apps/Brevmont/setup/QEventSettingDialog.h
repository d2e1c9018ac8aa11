#pragma once

#include "QBaseDialog.h"

class QVBoxLayout;

namespace UI {

// What the nine setting dialogs of the event table share: the title and its close
// button, "OK" and "Cancel" in the bottom bar and a column in the content part. OK
// ends the dialog with 1 unless the dialog refuses its input; Cancel and the close button
// reject it.
class QEventSettingDialog : public QBaseDialog
{
    Q_OBJECT

public:
    void makeTitleWidget() override;
    void makeBottomWidget() override;

public slots:
    void slotClickedBtnClose();
    void slotClickedBtnOk();
    void slotClickedBtnCancel();

protected:
    // The title and the OK caption are translated in the context "QEventSettingDialog".
    QEventSettingDialog(QWidget* parent, const char* title, const char* okText);

    // Whether OK may end the dialog; a dialog that refuses tells the operator why.
    virtual bool CanAccept() { return true; }

    // The three parts and the buttons' connections; the constructor of the class that
    // overrides makeContentWidget calls it.
    void Build();
    // The column of the content part, made on first use.
    QVBoxLayout* ContentColumn();

private:
    const char* m_pTitle;
    const char* m_pOkText;
    QVBoxLayout* m_pColumn = nullptr;
};

} // namespace UI
