#pragma once

#include "DevStatus.h"
#include "DeviceInfo.h"
#include "DeviceStreamInfo.h"

#include <QIcon>
#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QStandardItemModel>

class QFont;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

// The device list of the Status tab: one top-level row per device, a recorder's channels as
// its child rows, ten text cells of record and live status values per row; the first cell
// carries the status image cell and its state, column 3 the row's record.
class QDeviceTreeListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    QDeviceTreeListModel(QObject* parent, int columns, unsigned char kind, QString name, SvContainer* container);

    bool initialize();
    QString name() const { return m_strName; }

    void insertItem(TySpDeviceInfo device, int status);
    void insertItem(TySpDeviceInfo parent, TySpDeviceInfo child);
    void insertItem(TySpDeviceInfo device, _DEVICE_STREAM_INFO stream);
    bool UpdateItem(TySpDeviceInfo device);
    bool UpdateItem(TySpDeviceInfo parent, TySpDeviceInfo child);
    bool UpdateItem(TySpDeviceInfo device, unsigned char status);
    QStandardItem* findItem(TySpDeviceInfo device);
    QStandardItem* findItemEx(TySpDeviceInfo device);
    bool isExistItem(TySpDeviceInfo device);
    int getExistItemCount(TySpDeviceInfo device);
    bool isExistItem(TySpDeviceInfo device, _DEVICE_STREAM_INFO stream);
    static QString GetResolution(QString text);
    void clear();
    void removeItem(const QModelIndex& index);
    void removeItem(TySpDeviceInfo device);
    // Removes the rows whose record's GUID is not among the kept ones (child rows with them).
    void RetainItems(const QSet<QString>& keptGuids);

    void SetFontEx(QFont*, QColor*, QColor*) {}
    bool UpdateCheckAllItem(QModelIndex, bool) { return true; }
    QList<QModelIndex> selectedRowsToUser() { return {}; }

    // The record in a row's column-3 cell; null when none.
    static TySpDeviceInfo RecordOf(const QStandardItem* recordCell);
    // The status state of a connection status: at a channel's insert 2 and 3 stay as they are.
    static int StateOf(int connectionStatus, bool channelInsert);

private:
    enum class RowKind { DeviceInsert, DeviceRefresh, ChannelInsert, ChannelRefresh };

    // The ten texts of a row from its record and status record (null: none).
    static QStringList RowTexts(const TySpDeviceInfo& device, const QSharedPointer<_DEVSTATUS>& status, RowKind kind);
    static QSharedPointer<_DEVSTATUS> StatusOf(const TySpDeviceInfo& device);
    // The state of a refresh: connected becomes recording when the status record says so.
    static int RefreshedState(const TySpDeviceInfo& device, const QSharedPointer<_DEVSTATUS>& status);
    // The state and the failure reason of the status cell.
    static void SetState(QStandardItem* statusCell, int state, const QSharedPointer<_DEVSTATUS>& status);
    QList<QStandardItem*> NewRow(const QStringList& texts, const TySpDeviceInfo& device, const QString& cellText,
                                 unsigned char kind, int state) const;
    QStandardItem* RecordCellOfRow(QStandardItem* parent, int row) const;
    void SetRowTexts(QStandardItem* parent, int row, const QStringList& texts, int fromColumn);
    // The item whose children hold the row of a cell (the invisible root at the top level).
    QStandardItem* ParentOf(const QStandardItem* cell) const;

    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QIcon m_branchIcon;
    QString m_strName;
};
