#include "QUserFavoriteDlg.h"

#include "QCmnSetupTblView.h"
#include "SetupNameFields.h"
#include "UserEditorMode.h"

#include <algorithm>

QUserFavoriteDlg::QUserFavoriteDlg(QWidget* parent, Qt::WindowFlags flags)
    : QUserAssignPage(parent, flags, tr("Selected favorite list"),
                      tr("Please select the Favorite you want to add to the User"), "QUserFavoriteDlg",
                      SetupNameFields::kFieldLook)
{
    CreateTables();
}

int QUserFavoriteDlg::LoadToDlgItems(int mode, QList<TySpDeviceInfo>*, QList<TySpDeviceGroupInfo>*,
                                     QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>*,
                                     QList<TySpUserInfo>*, TySpUserGroupInfo, TySpUserInfo user)
{
    m_pFavorites = favorites;
    m_user = user;
    if (!m_pSourceTable)
        return 0;
    FillTables([&] {
        for (const TySpFavoriteInfo& favorite : favorites ? *favorites : QList<TySpFavoriteInfo>()) {
            if (favorite)
                m_pSourceTable->insertItem(-1, favorite);
        }
        if (mode == UserEditorMode::ModifyUser && user)
            SelectGiven(user);
    });
    return 0;
}

void QUserFavoriteDlg::SelectGiven(const TySpUserInfo& user)
{
    QList<TySpFavoriteInfo> given;
    for (const TySpFavoriteInfo& favorite : user->allowed_favorites) {
        if (favorite && !favorite->favorite_guid.isEmpty())
            given << favorite;
    }
    std::stable_sort(given.begin(), given.end(), [](const TySpFavoriteInfo& a, const TySpFavoriteInfo& b) {
        return a->favorite_index < b->favorite_index;
    });
    for (const TySpFavoriteInfo& favorite : given) {
        AddSelectTblItems(favorite);
        m_pSourceTable->updateItem(favorite, true);
    }
}

int QUserFavoriteDlg::SaveToDlgItems()
{
    if (!m_user)
        return -1;
    m_user->allowed_favorites.clear();
    for (const TySpFavoriteInfo& favorite : m_pFavorites ? *m_pFavorites : QList<TySpFavoriteInfo>()) {
        if (favorite && m_pSelectTable && m_pSelectTable->isExistFavoriteItem(favorite))
            m_user->allowed_favorites.insert(favorite->favorite_guid, favorite);
    }
    return 0;
}

bool QUserFavoriteDlg::AddSelectTblItems(TySpFavoriteInfo favorite)
{
    return AddSelected(favorite);
}

bool QUserFavoriteDlg::DeleteSelectTblItems(TySpFavoriteInfo favorite)
{
    return RemoveSelected(favorite);
}

void QUserFavoriteDlg::slotCheckClicked(int selectRow, bool bCheck)
{
    if (m_pSourceTable)
        OnChecked(m_pSourceTable->getFavoriteFromSelectIndex(selectRow), bCheck);
}
