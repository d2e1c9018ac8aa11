#pragma once

#include "QMenuDialog.h"

class QColorLineEdit;
class QSignalMapper;
class QUserGroupTreeView;
class QUserTblView;

// The "Group" page of the User tab: the user groups as a tree, the users of the current
// group as a table, a search field and six buttons that add, modify and delete groups and
// users through the editor dialogs. Edits stay on the page until the setup window saves;
// the save writes the differences, by GUID, into the setup copy (in memory) and counts
// those the copy accepted. The built-in account, the logged-in user and the
// "Administrator" group are protected inside the actions, not only by their buttons, and
// a refused action says why.
class QUserRegisterDlg : public QMenuDialog
{
    Q_OBJECT

public:
    enum ButtonId { AddGroupButton, ModifyGroupButton, DeleteGroupButton, AddUserButton, ModifyUserButton,
                    DeleteUserButton, ButtonCount };

    QUserRegisterDlg(QWidget* parent, Qt::WindowFlags flags);

    void UpdateData(bool show) override;
    int SaveToDlgItems(QGlobalConfig* config, bool flag) override;
    int LoadToDlgItems(QGlobalConfig* config) override;

    QUserGroupTreeView* GroupTree() const { return m_pGroupTree; }
    QUserTblView* UserTable() const { return m_pUserTable; }
    QColorLineEdit* SearchField() const { return m_pSearch; }
    QWidget* Button(ButtonId id) const;

    void onMenuButton(int id);
    void AddUserGroup();
    void ModifyUserGroupDlg();
    void DeleteUserGroup();
    void AddUserDlg();
    void ModifyUserDlg();
    void DeleteUser();

signals:
    void clicked(int id);

public slots:
    void slotClickedMenuButton(int id);
    void slotCurrentGroupChanged(QString guid);
    void slotCurrentUserChanged(QString guid);
    void slotSearchEditButton() {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool CreateButtons();
    void CreateViews();
    void LayOut();
    void AddUserGroup(TySpUserGroupInfo parent, TySpUserGroupInfo group);
    void AddUser(TySpUserGroupInfo group, TySpUserInfo user);
    void setCurrentUserGroup(QString guid);
    int SaveUserData(QGlobalConfig* config);
    int SaveUserGroupData(QGlobalConfig* config);
    int GetUserAllListFromUi(QList<TySpUserInfo>& users) const;
    QString GetLoginUserGroupGuid() const;
    bool IsExistUserGroup(TySpUserGroupInfo group, QString guid) const;
    bool IsAdministratorGroup(const TySpUserGroupInfo& group) const;
    // The built-in account as this page knows it: its login ID and its name are both the
    // built-in login; renamed, it is a user like any other.
    static bool IsBuiltInAccount(const TySpUserInfo& user);
    // Whether the user may not be deleted: the built-in account or the one logged in.
    bool IsProtectedUser(const TySpUserInfo& user) const;
    TySpUserInfo CurrentUser() const;
    // The users of the group and of its subtree on the page.
    int UsersBelow(const TySpUserGroupInfo& group) const;
    // Runs an editor dialog between the setup window's inactive and active looks.
    bool RunEditor(QDialog* editor, const std::function<bool()>& saved);
    // A message box of the page; true for OK.
    bool Ask(int icon, const QString& text, int buttons);
    // Tells the operator why an action was refused.
    void Refuse(const QString& reason);

    QColorLineEdit* m_pSearch = nullptr;
    QSignalMapper* m_pButtonMapper;
    QUserGroupTreeView* m_pGroupTree = nullptr;
    QUserTblView* m_pUserTable = nullptr;
    QGlobalConfig* m_pConfig = nullptr;
    QList<TySpDeviceInfo> m_devices;
    QList<TySpDeviceGroupInfo> m_deviceGroups;
    QList<TySpFavoriteInfo> m_favorites;
    QList<TySpUserGroupInfo> m_userGroups;
    QList<TySpUserInfo> m_users;
    TySpUserGroupInfo m_administratorGroup;
    QString m_strAdministratorGuid;
};
