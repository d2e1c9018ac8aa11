#pragma once

#include "QSetupTblViewBase.h"
#include "UserInfo.h"

#include <QMap>

class QCmnHeaderView;
class QUserItemDelegate;
class QUserListModel;
class QUserListProxyModel;

// The users of the current user group under "ID" and "NAME": one model per group, keyed by
// the group's GUID, of which the selected one is shown sorted and narrowed by the search
// text through one proxy. GUI thread only.
class QUserTblView : public QSetupTblViewBase
{
    Q_OBJECT

public:
    // The model made with the view, selected until a group's model is added.
    static const QString kAllUsersKey;

    QUserTblView(QWidget* parent, SvContainer* container);

    // Makes and selects a model under a new key; false for a key that has one.
    bool AddModel(QString key, bool unused);
    // Selects the model of the key; false when there is none or it is selected already.
    bool ChangeModel(QString key);
    // Deletes the key's model; the view shows no rows when that model was selected.
    bool RemoveModel(QString key);
    QUserListModel* GetModel(QString key) const;
    QUserListModel* GetSelectModel() const { return m_pSelectModel; }

    // The users of the selected or the key's model in the model's own order.
    bool SelectModelList(QList<TySpUserInfo>& users) const;
    bool SelectModelList(QString key, QList<TySpUserInfo>& users) const;
    TySpUserInfo getSelectUserInfo(QModelIndex index) const;
    // The selected model's user of that GUID.
    TySpUserInfo getSelectUserInfo(QString guid) const;
    // Rows with the user's login ID in the key's model, or in every model.
    bool isExistItem(QString key, TySpUserInfo user) const;
    int getExistItemCount(QString key, TySpUserInfo user) const;
    bool isExistItemFromGroups(TySpUserInfo user) const;
    int getExistItemCountFromGroups(TySpUserInfo user) const;
    // Rows of the selected model, the filter ignored.
    int getRowCount() const;

    // Between these, models are chosen and filled while the filter does not follow them
    // (thousands of rows one at a time through it cost the square of their number); the
    // filter takes the chosen model at the end.
    void BeginFill();
    void EndFill();

    // The row changes act on the selected model. Row -1 appends.
    void insertItem(int row, TySpUserInfo user);
    void updateItem(TySpUserInfo user);
    // Removes the user the view shows at the index.
    void removeItem(QModelIndex index);

    QUserListProxyModel* Proxy() const { return m_pProxy; }
    QCmnHeaderView* Header() const { return m_pHeader; }

signals:
    void signalCurrentChanged(QString sGuid);

public slots:
    // Shows the rows whose login ID or name holds the text, in any letter case.
    void slotKeyboardSearch(const QString& search);

protected:
    int ListRowCount() const override { return getRowCount(); }
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void Select(QUserListModel* model);

    QMap<QString, QUserListModel*> m_models;
    QUserListModel* m_pSelectModel = nullptr;
    QUserListProxyModel* m_pProxy = nullptr;
    QCmnHeaderView* m_pHeader = nullptr;
    QUserItemDelegate* m_pDelegate = nullptr;
    bool m_bFilling = false;
};
