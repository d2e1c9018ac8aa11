#pragma once

#include "CRowIndex.h"
#include "DeviceInfo.h"
#include "DeviceStreamInfo.h"

#include <QIcon>
#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QStandardItemModel>

class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

// One device list of the setup device tree: the devices of one group as top-level rows,
// a recorder's channels and a device's streams as its child rows. Rows hold the shared
// records they were given. Modes: 0 the five columns of the devices page, 2 one column
// with check boxes, 3 one column without. Look-ups by GUID go through an index of the rows
// that the look-up walk of the top level and its child rows would find, kept on insert
// and removal; rows changed from outside, and a GUID changed in a record, make it build
// itself anew. GUI thread only.
class QSetupDeviceTreeListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    QSetupDeviceTreeListModel(QObject* parent, int columns, unsigned char mode, QString key, SvContainer* container);

    bool initialize();
    QString key() const { return m_strKey; }
    unsigned char mode() const { return m_ucMode; }
    // The column whose cell carries a row's record: 3 in mode 0, else 0.
    int recordColumn() const { return m_ucMode == 0 ? 3 : 0; }

    void insertItem(TySpDeviceInfo device, int status);
    void insertItem(TySpDeviceInfo parent, TySpDeviceInfo child);
    void insertItem(TySpDeviceInfo device, _DEVICE_STREAM_INFO stream);

    QStandardItem* findItem(TySpDeviceInfo device);
    QStandardItem* findItemEx(TySpDeviceInfo device);
    bool isExistItem(TySpDeviceInfo device);
    bool isExistItem(TySpDeviceInfo device, _DEVICE_STREAM_INFO stream);
    int getExistItemCount(TySpDeviceInfo device);
    QList<QModelIndex> selectedRowsToUser(bool withChildren);

    bool UpdateItem(TySpDeviceInfo device);
    bool UpdateItem(TySpDeviceInfo device, unsigned char status);
    bool UpdateCheckItem(TySpDeviceInfo device, bool checked);
    bool UpdateCheckAllItem(QModelIndex index, bool checked);
    void removeItem(TySpDeviceInfo device);
    // Removes the rows of the devices of these GUIDs, with them the top-level rows of their
    // recorders' channels; neighbouring top-level rows leave together.
    void removeItems(const QSet<QString>& guids);
    void clear();

    // The device record of a cell; null when it holds none.
    static TySpDeviceInfo RecordOf(const QStandardItem* cell);

private:
    enum class Found { FirstCell, RecordCell };

    QStandardItem* Find(const TySpDeviceInfo& device, Found which);
    // Indexed cells are a top-level row's first cell and a child row's record cell.
    QStandardItem* IndexedRecordCell(QStandardItem* cell) const;
    bool GuidOf(QStandardItem* cell, QString& guid) const;
    // The look-up walk: each top-level row holding a device record, then the rows right below it.
    void WalkRows(const std::function<void(QStandardItem*)>& visit) const;
    void ForgetRows(const QModelIndex& parent, int first, int last);
    // Appends the row below the parent (the top level for null).
    void AppendRow(QStandardItem* parent, const QList<QStandardItem*>& row);
    QStandardItem* RecordCell(QStandardItem* parent, int row) const;
    QStandardItem* NewCell(const QString& text, int alignment) const;
    // The cells a row of this mode shows: five in mode 0, the first alone otherwise.
    QList<QStandardItem*> RowOfMode(const QList<QStandardItem*>& cells) const;
    static QStandardItem* ParentOf(QStandardItem* cell);

    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QIcon m_expandIcon;
    QString m_strKey;
    unsigned char m_ucMode;
    CRowIndex m_rows;
};
