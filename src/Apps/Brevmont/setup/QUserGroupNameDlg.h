#pragma once

#include "QMenuDialog.h"

class QColorLineEdit;
class QLabel;
namespace UI {
class QColorComboBox;
}

// The "Name" page of the user-group dialog: the group's name, unique among the groups, and
// its level, chosen only when adding.
class QUserGroupNameDlg : public QMenuDialog
{
    Q_OBJECT

public:
    QUserGroupNameDlg(QWidget* parent, Qt::WindowFlags flags);

    // 0 written, -1 no group, -2 refused (the message says why).
    int SaveToDlgItems() override;
    int LoadToDlgItems(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                       QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                       TySpUserGroupInfo userGroup) override;
    bool isVerification();

    UI::QColorComboBox* LevelSelector() const { return m_pLevel; }
    QColorLineEdit* NameField() const { return m_pName; }

public slots:
    void slotUserGroupChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool CreateEditItems();
    bool CreateComboItems();
    void CreateLabelItems();
    QString Refusal() const;

    UI::QColorComboBox* m_pLevel = nullptr;
    QColorLineEdit* m_pName = nullptr;
    QList<QLabel*> m_labels;
    int m_nMode = 0;
    TySpUserGroupInfo m_group;
    QList<TySpUserGroupInfo>* m_pUserGroups = nullptr;
    QString m_strLoadedName;
};
