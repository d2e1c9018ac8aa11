#pragma once

#include "CRowIndex.h"
#include "DeviceInfo.h"
#include "FavoriteStruct.h"

#include <QFont>
#include <QStandardItemModel>

class QDeviceInfo;
class SvContainer;

namespace GUI_SKIN {
class CSkinEntry;
}

// The flat list behind the common setup table: one row per record, its name in column 0,
// an optional check state and the record itself. A table holds found devices, device
// records or favourites; each kind is told apart by its own key: a found device by its
// MAC text (its address when it has none), a device record by its GUID, a favourite by
// its GUID. Device records are looked up through an index of their rows by GUID. GUI
// thread only.
class QCmnSetupListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    QCmnSetupListModel(QObject* parent, int columns, SvContainer* container);

    bool initialize();

    void insertItem(int row, QDeviceInfo* device);
    void insertItem(int row, TySpDeviceInfo device);
    void insertItem(int row, TySpFavoriteInfo favorite);
    void insertRow(int row, const QList<QStandardItem*>& items);

    bool findItem(QDeviceInfo* device, QModelIndex& index) const;
    bool findItem(TySpDeviceInfo device, QModelIndex& index) const;
    bool findItem(TySpFavoriteInfo favorite, QModelIndex& index) const;
    bool isExistItem(QDeviceInfo* device) const;
    bool isExistItem(TySpDeviceInfo device) const;
    bool isExistItem(TySpFavoriteInfo favorite) const;

    bool UpdateItem(QDeviceInfo* device);
    bool UpdateItem(TySpDeviceInfo device);
    bool UpdateItem(TySpFavoriteInfo favorite);
    bool UpdateItem(QDeviceInfo* device, bool checked);
    bool UpdateItem(TySpDeviceInfo device, bool checked);
    bool UpdateItem(TySpFavoriteInfo favorite, bool checked);
    bool UpdateItem(const QModelIndex& index, bool checked);
    bool UpdateAllItem(bool checked);

    bool removeItem(QDeviceInfo* device);
    bool removeItem(TySpDeviceInfo device);
    bool removeItem(TySpFavoriteInfo favorite);
    bool removeItem(const QModelIndex& index);
    // Removes the rows; the columns and their header data stay.
    void clear();

    // Column index of every row whose cell in column holds a true check value.
    QList<QModelIndex> selectedRowsToUser(int column) const;
    void SetFontEx(QFont* font, QColor*, QColor*);

    // Whether rows carry a check state from their insertion; set by the owning view.
    bool m_bCheckable = false;

private:
    template <class Record>
    void InsertRecord(int row, const Record& record);
    template <class Record>
    bool FindRecord(const Record& record, QModelIndex& index) const;
    template <class Record>
    bool UpdateRecord(const Record& record);
    template <class Record>
    bool UpdateRecordCheck(const Record& record, bool checked);
    template <class Record>
    bool RemoveRecord(const Record& record);
    bool FindDevice(const TySpDeviceInfo& device, QModelIndex& index) const;

    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QFont m_font;
    mutable CRowIndex m_devices;
};
