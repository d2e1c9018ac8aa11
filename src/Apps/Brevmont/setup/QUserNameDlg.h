#pragma once

#include "QUserNamePage.h"

// The "Name" page of the user dialog: the user's group, name, login ID and password. The
// password fields start empty and never show a stored password; when modifying, empty
// fields keep the password and a new one must be typed twice. Group and login ID are
// chosen only when adding.
class QUserNameDlg : public QUserNamePage
{
    Q_OBJECT

public:
    QUserNameDlg(QWidget* parent, Qt::WindowFlags flags);

    int LoadToDlgItems(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                       QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                       QList<TySpUserInfo>* users, TySpUserGroupInfo userGroup, TySpUserInfo user) override;
    void SetData(void*) override {}

    UI::QColorComboBox* GroupSelector() const { return m_pSelector; }
    QColorLineEdit* IdField() const { return m_pId; }
    QColorLineEdit* PasswordField() const { return m_pPassword; }
    QColorLineEdit* ConfirmField() const { return m_pConfirm; }

public slots:
    void slotUserGroupChanged(int index);

protected:
    QString Refusal() const override;
    bool HasRecord() const override { return !m_user.isNull(); }
    void WriteRecord() override;

private:
    bool CreateEditItems();
    bool CreateComboItems();
    void CreateLabelItems();

    QColorLineEdit* m_pId = nullptr;
    QColorLineEdit* m_pPassword = nullptr;
    QColorLineEdit* m_pConfirm = nullptr;
    QList<TySpUserInfo>* m_pUsers = nullptr;
    TySpUserInfo m_user;
};
