#pragma once

#include <QDialog>
#include <QPen>
#include <QString>

class QLabel;
class QSignalMapper;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QTextColorButton;
}

// The program's message box: a frameless, skin-coloured modal dialog with one picture,
// one message and either two buttons ("OK"/"Cancel", "Yes"/"No") or "Done". The title
// is not shown. After exec() the caller reads the result or clickedButtonId.
class QColorMessageBox : public QDialog
{
    Q_OBJECT

public:
    enum Icon { Information = 1, Warning = 2, Critical = 3, Question = 4 };
    enum ButtonRole { OkCancel = 0, YesNo = 1, DoneOnly = 2 };

    QColorMessageBox(Icon icon, const QString& title, const QString& text, ButtonRole role,
                     QWidget* parent = nullptr, SvContainer* container = nullptr);
    ~QColorMessageBox() override;

    // 1 when "OK" or "Yes" closed the dialog, otherwise 0.
    int exec() override;

    // The id of the button that closed the dialog: 0 OK, 1 Cancel, 2 Yes, 3 No, 4 Done;
    // -1 while none was clicked.
    int clickedButtonId = -1;

signals:
    void clicked(int id);

public slots:
    void slotClickedMenuButton(int id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initialize();
    bool InitDlgItems();
    bool InitButtons();
    void BuildLayout();

    QSignalMapper* m_pSignalMapper = nullptr;
    UI::QTextColorButton* m_pButtons[2] = {};
    UI::QTextColorButton* m_pIcon = nullptr;
    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    ButtonRole m_role;
    QColor m_backgroundColor;
    QPen m_borderPen;
    QPen m_separatorPen;
    QLabel* m_pTextLabel = nullptr;
    QString m_strText;
    int m_nTextWidth = 0;
    Icon m_icon;
};
