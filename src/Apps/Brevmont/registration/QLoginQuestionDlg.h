#pragma once

#include "DeviceInfo.h"

#include <QColor>
#include <QDialog>
#include <QPen>
#include <QString>

class QColorLineEdit;
class QLabel;
struct SvSetupContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QTextColorButton;
class Titlebar;
} // namespace UI

// "Onvif Discovery": asks the login an ONVIF search uses. The answer stays empty unless OK
// was pressed with a login ID; Cancel and close leave it as the last OK set it.
class QLoginQuestionDlg : public QDialog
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
    void moveWindow(QPoint offset);
    void closeWindow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool InitDlgItems();
    bool MakeEdits();
    bool MakeButtons();
    void MakeLabels();
    void BuildLayout();

    SvSetupContainer* m_pContext = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    UI::Titlebar* m_pTitleBar = nullptr;
    QColorLineEdit* m_pLoginId = nullptr;
    QColorLineEdit* m_pPassword = nullptr;
    UI::QTextColorButton* m_pOk = nullptr;
    UI::QTextColorButton* m_pCancel = nullptr;
    QLabel* m_pLoginLabel = nullptr;
    QLabel* m_pPasswordLabel = nullptr;
    QLabel* m_pMessage = nullptr;
    QColor m_background;
    QPen m_borderPen;
    QPen m_separatorPen;
};
