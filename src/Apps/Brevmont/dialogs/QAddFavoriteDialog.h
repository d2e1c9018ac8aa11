#pragma once

#include "FavoriteStruct.h"
#include "QBaseDialog.h"
#include "UserInfo.h"

class QPirelCheckBox;

namespace UI {

// Saves the current screen arrangement as a favorite of the logged-in user: "Add" makes a
// new one, rename changes only the name of a kept one, modify captures the arrangement
// into it again. Storing needs a logged-in user with a user record; a refused or failed
// save is reported and leaves the dialog open and the stored favorites as they were.
class QAddFavoriteDialog : public QBaseDialog
{
    Q_OBJECT

public:
    explicit QAddFavoriteDialog(QWidget* parent = nullptr);

    // Works on the favorite from now on; rename only hides the start-up check box.
    void setModifyFavorite(QSharedPointer<tagFavoriteStruct> favorite, bool renameOnly);
    // The saving steps; false (after the message) when nothing was stored.
    bool processCreate();
    bool processModify();

    void makeTitleWidget() override;
    void makeContentWidget() override;
    void makeBottomWidget() override;

signals:
    void signalCreateFavorite(const QString& sGuid);

public slots:
    void slotClickedBtnClose();
    void slotClickedBtnOk();
    void slotClickedBtnCancel();
    void slotToggleCheckBtn();

private:
    // The logged-in user's record; null (after the message) without one.
    TySpUserInfo LoggedInUser();
    // A new record of every main panel in the main window's order, with the user's login,
    // the name and the start-up flag; null (after the message) without a user record.
    TySpFavoriteInfo Capture();
    // Clears the start-up flag of the user's other favorites and stores them all.
    bool ClearOtherDefaults(const tagFavoriteStruct& kept);
    // Writes the kept favorite as changed; on failure it is restored as it was.
    bool StoreKept(const tagFavoriteStruct& before);
    void ShowMessage(const QString& text);

    QPirelCheckBox* m_pDefaultCheck = nullptr;
    TySpFavoriteInfo m_spFavorite;
    bool m_bRenameOnly = false;
};

} // namespace UI
