#pragma once

#include "UserGroupStruct.h"

#include <QIcon>
#include <QModelIndex>
#include <QStandardItemModel>

class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

// The user groups as a one-column tree, one item per group nested as the groups nest; an
// item holds its group's shared record. GUI thread only.
class QUserGroupTreeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    QUserGroupTreeModel(QObject* parent, int columns, SvContainer* container);

    bool initialize();
    // Whether new items carry a check state; the tree clears it.
    bool m_bCheckBox = true;

    // Appends the group under the item of parent (found by name and GUID), else at the top.
    void insertItem(TySpUserGroupInfo parent, TySpUserGroupInfo group);
    // The item found by old's name and group's GUID (by GUID alone without old) takes
    // group's record and name.
    bool UpdateItem(TySpUserGroupInfo oldGroup, TySpUserGroupInfo group);
    bool UpdateItem(TySpUserGroupInfo group);

    // The item whose text is the name (the group's own without one) and whose group has
    // the group's GUID.
    QStandardItem* findItem(TySpUserGroupInfo group) const;
    QStandardItem* findItem(TySpUserGroupInfo group, QString name) const;
    // The item of the group's GUID, top-level rows searched from the last.
    QStandardItem* findItemEx(TySpUserGroupInfo group) const;
    QStandardItem* findChildItemEx(QStandardItem* item, TySpUserGroupInfo group) const;
    bool findIitemModel(TySpUserGroupInfo group, QModelIndex& index) const;
    bool isExistItem(TySpUserGroupInfo group) const;

    bool removeItem(const QModelIndex& index);
    // Removes the top-level rows; the header stays.
    void clear();

    // The group an item holds; null when none.
    static TySpUserGroupInfo RecordOf(const QStandardItem* item);

private:
    QStandardItem* FindNamed(QStandardItem* below, const QString& guid, const QString& name) const;

    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QIcon m_groupIcon;
};
