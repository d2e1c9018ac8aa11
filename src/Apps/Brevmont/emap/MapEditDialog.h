#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPen>

class QColorLineEdit;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
struct SvSetupContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QColorComboBox;
class QTextColorButton;
class Titlebar;
} // namespace UI

// The frame the map editor's dialogs share: frameless and skinned, a title bar that
// moves it, separator lines and an OK/Cancel bar; the setup context gives the skin.
class MapEditDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MapEditDialog(QWidget* parent);

    // Whether the dialog got its content.
    bool built() const { return m_bBuilt; }
    UI::QTextColorButton* okButton() const { return m_pOk; }
    UI::QTextColorButton* cancelButton() const { return m_pCancel; }
    UI::Titlebar* titleBar() const { return m_pTitleBar; }

public slots:
    void moveWindow(QPoint offset);
    void closeWindow();

protected:
    // The frame up to the title bar; false (logged under where) when the skin lacks a part.
    bool BuildFrame(const QString& title, const char* where, int titleHeight = 43);
    // The outer layout with the title bar; its margins are the border width.
    QVBoxLayout* NewOuterLayout();
    // A row with margins left and right, added to column.
    QHBoxLayout* AddRow(QVBoxLayout* column, int left, int right);
    QWidget* NewButtonBar();
    QLabel* NewLabel(const QString& text, QSize size);
    QColorLineEdit* NewEdit(QSize size);
    UI::QColorComboBox* NewList(QSize size);
    // A message box with an empty title; the dialog when parent is null.
    void Tell(int icon, const QString& text, QWidget* parent = nullptr);
    bool Ask(const QString& text);
    void paintEvent(QPaintEvent* event) override;

    virtual void slotOkButton() = 0;
    virtual void slotCancelButton();

    SvSetupContainer* m_pContext;
    GUI_SKIN::CSkinEntry* m_pSkin;
    // Separator lines: from the top when positive, above the bottom edge when negative.
    QList<int> m_separators;
    bool m_bBuilt = false;

private:
    QColor m_background;
    QPen m_borderPen;
    QPen m_separatorPen;
    UI::Titlebar* m_pTitleBar = nullptr;
    UI::QTextColorButton* m_pOk = nullptr;
    UI::QTextColorButton* m_pCancel = nullptr;
};
