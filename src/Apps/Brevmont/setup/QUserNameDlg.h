#pragma once

#include "QMenuDialog.h"

class QColorLineEdit;
class QLabel;
namespace UI {
class QColorComboBox;
}

// The "Name" page of the user dialog: the user's group, name, login ID and password. The
// password fields start empty and never show a stored password; when modifying, empty
// fields keep the password and a new one must be typed twice. Group and login ID are
// chosen only when adding.
class QUserNameDlg : public QMenuDialog
{
    Q_OBJECT

public:
    QUserNameDlg(QWidget* parent, Qt::WindowFlags flags);

    // 0 written, -1 no user, -2 refused (the message says why).
    int SaveToDlgItems() override;
    int LoadToDlgItems(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                       QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                       QList<TySpUserInfo>* users, TySpUserGroupInfo userGroup, TySpUserInfo user) override;
    void SetData(void*) override {}
    bool isVerification();

    UI::QColorComboBox* GroupSelector() const { return m_pGroup; }
    QColorLineEdit* NameField() const { return m_pName; }
    QColorLineEdit* IdField() const { return m_pId; }
    QColorLineEdit* PasswordField() const { return m_pPassword; }
    QColorLineEdit* ConfirmField() const { return m_pConfirm; }

public slots:
    void slotUserGroupChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool CreateEditItems();
    bool CreateComboItems();
    void CreateLabelItems();
    // The refusal of the input, or empty when it passes.
    QString Refusal() const;

    UI::QColorComboBox* m_pGroup = nullptr;
    QColorLineEdit* m_pName = nullptr;
    QColorLineEdit* m_pId = nullptr;
    QColorLineEdit* m_pPassword = nullptr;
    QColorLineEdit* m_pConfirm = nullptr;
    QList<QLabel*> m_labels;
    int m_nMode = 0;
    QList<TySpUserGroupInfo>* m_pUserGroups = nullptr;
    QList<TySpUserInfo>* m_pUsers = nullptr;
    TySpUserInfo m_user;
};
