#pragma once

#include "QUserNamePage.h"

// The "Name" page of the user-group dialog: the group's name, unique among the groups, and
// its level, chosen only when adding.
class QUserGroupNameDlg : public QUserNamePage
{
    Q_OBJECT

public:
    QUserGroupNameDlg(QWidget* parent, Qt::WindowFlags flags);

    int LoadToDlgItems(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                       QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                       TySpUserGroupInfo userGroup) override;

    UI::QColorComboBox* LevelSelector() const { return m_pSelector; }

public slots:
    void slotUserGroupChanged(int index);

protected:
    QString Refusal() const override;
    bool HasRecord() const override { return !m_group.isNull(); }
    void WriteRecord() override;

private:
    bool CreateEditItems();
    bool CreateComboItems();
    void CreateLabelItems();

    TySpUserGroupInfo m_group;
    QString m_strLoadedName;
};
