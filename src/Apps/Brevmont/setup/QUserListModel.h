#pragma once

#include "UserInfo.h"

#include <QModelIndex>
#include <QStandardItemModel>

class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

// The users of one user group: a row per user, its login ID and name, both cells holding
// the user's shared record. Users are told apart by login ID. GUI thread only.
class QUserListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    QUserListModel(QObject* parent, int columns, SvContainer* container);

    bool initialize();
    // Removes every row; the header captions stay.
    void clear();
    void removeItem(const QModelIndex& index);
    bool isExistItem(TySpUserInfo user) const;
    int getExistItemCount(TySpUserInfo user) const;
    // The user of the first row with that GUID; null when none.
    TySpUserInfo findItem(QString guid) const;
    // The column-0 index of the first row with the user's login ID.
    bool findItem(TySpUserInfo user, QModelIndex& index) const;
    // Rewrites the first row with the user's login ID from the user.
    bool updateItem(TySpUserInfo user);
    void insertItem(int row, TySpUserInfo user);
    void insertRow(int row, const QList<QStandardItem*>& items);

    // The user an index of this model holds; null when none.
    static TySpUserInfo RecordOf(const QModelIndex& index);
    TySpUserInfo RecordAt(int row) const { return RecordOf(index(row, 0)); }

private:
    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
};
