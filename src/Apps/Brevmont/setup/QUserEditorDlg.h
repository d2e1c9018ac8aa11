#pragma once

#include "QTabDialog.h"

#include <QSet>

#include <functional>

class QGlobalConfig;
namespace GUI_SKIN {
struct TEXT_BUTTON;
}
namespace UI {
class QTextColorButton;
class Titlebar;
} // namespace UI

// What the user and user-group editors share: a frameless modal dialog with a title bar,
// a menu of pages, and OK and Cancel. OK asks every offered page in menu order to check
// and store its input; the first refusal shows its page and its message, and the dialog
// stays open. GUI thread only.
class QUserEditorDlg : public QTabDialog
{
    Q_OBJECT

public:
    // Whether OK was accepted by every page.
    bool IsSaveClicked() const { return m_bSaved; }
    // Shows the page at index.
    void UpdateData(int index);
    // Tells every page that the user's group or the group's level changed; -2 without
    // menu or at an empty page slot.
    int ChangeUserGroupConfigData(TySpUserGroupInfo group);
    UI::QTextColorButton* OkButton() const { return m_pOkButton; }
    UI::QTextColorButton* CancelButton() const { return m_pCancelButton; }
    QString Title() const { return m_strTitle; }

public slots:
    void slotSaveConfig();
    void closeWindow();
    void moveWindow(QPoint offset);

protected:
    QUserEditorDlg(QWidget* parent, Qt::WindowFlags flags, QGlobalConfig* config, const QString& title);

    // Whether the frame was built; without the skin's border line or button look it is not.
    bool HasFrame() const { return m_pButtonBar != nullptr; }
    template <class Page> void AddEditorPage(const QString& caption)
    {
        InitMenu<Page>(eSetupUsers, nullptr, caption);
        ConnectPage(m_pMenu->GetCount() - 1);
    }
    // Puts the button bar below the pages, sizes the dialog and shows the first page.
    void FinishPages();
    void SetTitle(const QString& title);
    // Hides the menu button of a page; a hidden page is loaded but neither saves nor refuses.
    void HidePage(int index);
    // Calls the page loader for every page in menu order; -2 without menu or at an empty slot.
    int LoadPages(const std::function<void(QMenuDialog*)>& load);

    void paintEvent(QPaintEvent* event) override;

    QGlobalConfig* m_pConfig;

private:
    void ConnectPage(int index);
    void CreateButtons(const GUI_SKIN::TEXT_BUTTON* look);
    // Shows the refusing page and its message.
    void ShowRefusal(int index, const QString& message);

    UI::Titlebar* m_pTitleBar = nullptr;
    UI::QTextColorButton* m_pOkButton = nullptr;
    UI::QTextColorButton* m_pCancelButton = nullptr;
    QWidget* m_pButtonBar = nullptr;
    QPen m_borderPen;
    QPen m_separatorPen;
    bool m_bSeparator = false;
    QString m_strTitle;
    QSet<int> m_hiddenPages;
    bool m_bSaved = false;
};
