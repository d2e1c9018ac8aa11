#pragma once

#include "QUserAssignPage.h"

// The "Favorite" page of the user dialog: any favorite of the configuration may be given.
class QUserFavoriteDlg : public QUserAssignPage
{
    Q_OBJECT

public:
    QUserFavoriteDlg(QWidget* parent, Qt::WindowFlags flags);

    int SaveToDlgItems() override;
    int LoadToDlgItems(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                       QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                       QList<TySpUserInfo>* users, TySpUserGroupInfo userGroup, TySpUserInfo user) override;

    bool AddSelectTblItems(TySpFavoriteInfo favorite);
    bool DeleteSelectTblItems(TySpFavoriteInfo favorite);

public slots:
    void slotCheckClicked(int selectRow, bool bCheck) override;

private:
    // Checks and lists the user's keyed favorites, by favorite index.
    void SelectGiven(const TySpUserInfo& user);

    TySpUserInfo m_user;
    QList<TySpFavoriteInfo>* m_pFavorites = nullptr;
};
