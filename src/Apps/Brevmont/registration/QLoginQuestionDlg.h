#pragma once

#include "DeviceInfo.h"
#include "QRegistrationFrameDlg.h"

#include <QString>

class QColorLineEdit;
class QLabel;
namespace UI {
class QTextColorButton;
}

// "Onvif Discovery": asks the login an ONVIF search uses. The answer stays empty unless OK
// was pressed with a login ID; Cancel and close leave it as the last OK set it.
class QLoginQuestionDlg : public QRegistrationFrameDlg
{
    Q_OBJECT

public:
    QLoginQuestionDlg(QWidget* parent, Qt::WindowFlags flags);

    int LoadToDlgItems(TySpDeviceInfo) { return 1; }

    QColorLineEdit* LoginIdEdit() const { return m_pLoginId; }
    QColorLineEdit* PasswordEdit() const { return m_pPassword; }
    UI::QTextColorButton* OkButton() const { return m_pOk; }
    UI::QTextColorButton* CancelButton() const { return m_pCancel; }
    QLabel* MessageLabel() const { return m_pMessage; }

    QString m_strLoginID;
    QString m_strPassword;

public slots:
    void slotOkClicked();
    void closeWindow();

private:
    bool InitDlgItems();
    bool MakeEdits();
    bool MakeButtons();
    void MakeLabels();
    void BuildLayout();

    QColorLineEdit* m_pLoginId = nullptr;
    QColorLineEdit* m_pPassword = nullptr;
    UI::QTextColorButton* m_pOk = nullptr;
    UI::QTextColorButton* m_pCancel = nullptr;
    QLabel* m_pLoginLabel = nullptr;
    QLabel* m_pPasswordLabel = nullptr;
    QLabel* m_pMessage = nullptr;
};
