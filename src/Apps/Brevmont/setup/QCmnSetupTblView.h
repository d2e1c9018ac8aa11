#pragma once

#include "DeviceInfo.h"
#include "FavoriteStruct.h"
#include "QSetupTblViewBase.h"

class QCmnHeaderView;
class QCmnSetupListModel;
class QCmnSetupListProxyModel;
class QCmnSetupTblItemDelegate;
class QDeviceInfo;

// The one-column table of names in which setup pages pick devices or favourites, with or
// without check boxes, narrowed by a search text. A box flipped by the user reaches the
// parent's slotCheckClicked(int, bool) with the row as the table shows it. GUI thread only.
class QCmnSetupTblView : public QSetupTblViewBase
{
    Q_OBJECT

public:
    QCmnSetupTblView(QWidget* parent, SvContainer* container, bool checkBox);

    // Row -1 appends; a record that has a row already is not added again.
    void insertItem(int row, QDeviceInfo* device);
    void insertItem(int row, TySpDeviceInfo device);
    void insertItem(int row, TySpFavoriteInfo favorite);
    void updateItem(QDeviceInfo* device);
    void updateItem(TySpDeviceInfo device);
    void updateItem(TySpFavoriteInfo favorite);
    void updateItem(QDeviceInfo* device, bool checked);
    void updateItem(TySpDeviceInfo device, bool checked);
    void updateItem(TySpFavoriteInfo favorite, bool checked);
    void updateAllItem(bool checked);
    void removeItem(QDeviceInfo* device);
    void removeItem(TySpDeviceInfo device);
    void removeItem(TySpFavoriteInfo favorite);
    // The row the table shows at the index.
    void removeItem(QModelIndex index);
    void clear();
    // Between these, rows are added while the filter does not follow them (thousands of rows
    // one at a time through it cost the square of their number); the filter takes the list
    // at the end.
    void BeginFill();
    void EndFill();

    // Rows and indexes of the table as shown, the filter applied.
    QDeviceInfo* getSelectIndexInfo(QModelIndex index) const;
    QDeviceInfo* getSelectIndexInfo(int row) const;
    TySpDeviceInfo getSelectIndexInfoEx(QModelIndex index) const;
    TySpDeviceInfo getSelectIndexInfoEx(int row) const;
    TySpFavoriteInfo getFavoriteFromSelectIndex(QModelIndex index) const;
    TySpFavoriteInfo getFavoriteFromSelectIndex(int row) const;
    bool isExistFavoriteItem(TySpFavoriteInfo favorite) const;
    // Every row, the filter ignored.
    int getRowCount() const;

    QCmnSetupListModel* ListModel() const { return m_pListModel; }
    QCmnSetupListProxyModel* Proxy() const { return m_pProxy; }
    QCmnHeaderView* Header() const { return m_pHeader; }

public slots:
    // Shows the rows whose name contains the text, in any letter case.
    void slotKeyboardSearch(const QString& search);

protected:
    int ListRowCount() const override { return getRowCount(); }

private:
    template <class Record>
    void InsertRecord(int row, const Record& record);
    template <class Record>
    Record RecordAt(const QModelIndex& index) const;
    QModelIndex ShownRow(int row) const;

    QCmnSetupListModel* m_pListModel = nullptr;
    QCmnSetupListProxyModel* m_pProxy = nullptr;
    QCmnHeaderView* m_pHeader = nullptr;
    QCmnSetupTblItemDelegate* m_pDelegate = nullptr;
};
