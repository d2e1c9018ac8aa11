#pragma once

#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "FavoriteStruct.h"
#include "Map.h"
#include "MapDevice.h"
#include "MapDeviceGroup.h"
#include "MapGroup.h"
#include "eTreeDataType.h"

#include <QObject>
#include <QStandardItem>
#include <QVariant>

#include <initializer_list>

namespace UI {

// A row of the side-panel trees. Role 257 holds its kind, role 258 the address of its
// record, which the row keeps alive for as long as it exists: a record the configuration
// dropped is never freed under a row that still names it. Device and channel rows
// follow their device's name, connection and recording state through slotUpdate().
class QJvStandardItem : public QObject, public QStandardItem
{
    Q_OBJECT

public:
    QJvStandardItem();
    explicit QJvStandardItem(const QString& text);
    QJvStandardItem(const QIcon& icon, const QString& text);
    QJvStandardItem(int rows, int columns);

    // The row's kind and record (TREE_DEVICE or TREE_CHANNEL for a device).
    void SetDevice(eTreeDataType kind, const TySpDeviceInfo& device);
    void SetGroup(const TySpDeviceGroupInfo& group);
    void SetFavorite(const TySpFavoriteInfo& favorite);
    // An e-map row: the kind, and the record's address under its PST_ meta type.
    void SetMapGroup(const TySpMapGroup& group);
    void SetMap(const TySpMap& map);
    void SetMapDeviceGroup(const TySpMapDeviceGroup& group);
    void SetMapDevice(const TySpMapDevice& device);

    // The kind of a row; a row without one reads as a group (0).
    static int KindOf(const QStandardItem* item);
    // The configuration's current record of the row, looked up again by the GUID of the
    // record the row names; null for another kind, a row of another class, or a record
    // the configuration no longer has.
    static TySpDeviceInfo DeviceOf(const QStandardItem* item);
    static TySpDeviceGroupInfo GroupOf(const QStandardItem* item);
    static TySpFavoriteInfo FavoriteOf(const QStandardItem* item);
    // The e-map record the row was made for; null for another kind or class.
    static TySpMapGroup MapGroupOf(const QStandardItem* item);
    static TySpMap MapOf(const QStandardItem* item);
    static TySpMapDevice MapDeviceOf(const QStandardItem* item);

public slots:
    void slotUpdate();

private:
    // The record the row was made for, when its kind is one of kinds.
    template <class Record>
    static Record NamedRecord(const QStandardItem* item, std::initializer_list<int> kinds);
    // The icon and enabled state of a device row by its live status; false leaves both.
    template <class Shared, class Pointer> void SetRecord(eTreeDataType kind, const Shared& record);
    bool ApplyState(const TySpDeviceInfo& device);
    // A recording channel shows its recorder recording too.
    void MarkRecorderRecording();
    void SetChildrenLook(quint16 icon, bool enabled);

    QVariant m_record;
};

} // namespace UI
