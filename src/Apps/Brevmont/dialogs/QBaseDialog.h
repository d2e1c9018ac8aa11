#pragma once

#include "QColorMessageBox.h"
#include "QSkinDialog.h"

#include <QPoint>
#include <QString>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPirelButton;
class QPirelLabel;
class QPirelLineEdit;
class QSpacerItem;
class QVBoxLayout;
namespace GUI_SKIN {
class CSkinEntry;
}

namespace UI {

class PixmapWidget;
class QColorComboBox;

// The frameless, skin-painted dialog most dialogs are built on: a 43-pixel title band
// that drags the dialog, a content grid, a separator line and a 50-pixel button band.
// Enter and Return never close it; Escape is reported as a signal. Derived dialogs make
// their widgets in the three make operations, which they call from their constructors.
class QBaseDialog : public QSkinDialog
{
    Q_OBJECT

public:
    explicit QBaseDialog(QWidget* parent = nullptr);

    void setId(const QString& id);
    void setPassword(const QString& password);
    void setErrorMessage(const QString& message);
    void setTitleText(const QString& title);
    virtual void setAllBtnEnable(bool enable);
    virtual void makeTitleWidget() {}
    virtual void makeContentWidget() {}
    virtual void makeBottomWidget() {}

signals:
    void signalTryLogin(const QString& id, const QString& password);
    void signalKeyPressEsc();

protected:
    // Makes the dialog a pop-up that closes as a menu does: on Escape, or on a press
    // outside it, which goes no further.
    void MakePopup();
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The ID field, when the dialog has one, takes the focus.
    void showEvent(QShowEvent* event) override;

    void init();
    void createLayout();
    void createLine();
    // The standard parts of the derived dialogs.
    QLabel* MakeTitleLabel(const QString& text);
    QPirelButton* MakeCloseButton();
    QPirelLabel* MakeFieldLabel(const QString& text, QWidget* parent);
    QPirelLineEdit* MakeTextField(QWidget* parent);
    QLabel* MakeErrorLabel(QWidget* parent);
    QPirelButton* MakeBottomButton(const QString& text);
    // The title label and the close button, each made once.
    void MakeTitleParts(const QString& title);
    // The OK and the Cancel button 8 pixels apart after the bottom spacer, each made once.
    void MakeOkCancelButtons(const QString& okText, const QString& cancelText);
    // A combo box of the dialog dressed from the skin's combo description: its colours
    // when it carries them, its size and the list font.
    QColorComboBox* MakeColourCombo();
    // Five rows of the login-style grids from firstRow on: ID, gap, password, gap, error
    // line; the labels' texts come translated in the derived dialog's own context.
    void BuildLoginFields(QGridLayout* grid, QWidget* parent, int fieldWidth, const QString& idText,
                          const QString& passwordText, int firstRow = 0);
    // Return in a field clicks OK; the buttons reach the three slots of the dialog.
    void WireStandardButtons();
    // The three make operations in order, then the standard wiring; for the derived
    // constructors, where the make operations are the derived ones.
    void MakeAndWire();
    // Row 0 of the content grid: a 20-pixel inset, the label, the field, a 20-pixel inset.
    void AddFieldRow(QWidget* label, QWidget* field);
    // A skinned message box over the dialog with the one button "Done", run to its end.
    void ShowNotice(QColorMessageBox::Icon icon, const QString& title, const QString& text);
    // Emits signalTryLogin when both fields are filled, else shows refusal.
    void TryLogin(const QString& refusal);

    QLineEdit* m_pIdEdit = nullptr;
    QLineEdit* m_pPasswordEdit = nullptr;
    QPirelButton* m_pCloseButton = nullptr;
    QPirelButton* m_pOkButton = nullptr;
    QPirelButton* m_pCancelButton = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pErrorLabel = nullptr;
    PixmapWidget* m_pTitleWidget = nullptr;
    QWidget* m_pContentWidget = nullptr;
    QWidget* m_pBottomWidget = nullptr;
    QFrame* m_pLine = nullptr;
    QSpacerItem* m_pBottomSpacer = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
    QHBoxLayout* m_pTitleLayout = nullptr;
    QGridLayout* m_pContentLayout = nullptr;
    QHBoxLayout* m_pBottomLayout = nullptr;
    bool m_bDragging = false;
    QPoint m_ptPress;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
};

} // namespace UI
