#pragma once

#include "DeviceInfo.h"

#include <QList>
#include <QSqlQuery>

namespace Database {

class QLedgrinClient;
class QWriteTransaction;

// tbl_devices: one row per device and per recorder channel; login passwords are
// stored encrypted.
class QDevicesTable {
public:
    // Whether an inserted record gets a new unique key, or keeps one it was given before
    // any row held it (and gets a new one only without).
    enum Keys { NewKeys, GivenKeys };

    explicit QDevicesTable(const QLedgrinClient& client);

    // One row for the record, its events on; its channel records are not written.
    bool Insert(const TySpDeviceInfo& device) const;
    // Every record, each recorder followed by its channel records, in one transaction; the
    // list inserts and the updates store the records' event flags.
    bool InsertWithChannels(const QList<TySpDeviceInfo>& devices, Keys keys = NewKeys) const;
    bool Update(const QList<TySpDeviceInfo>& devices) const;
    // Deletes the row and the rows of its channels together.
    bool Delete(int deviceIndex) const;
    // Deletes the rows and the rows of their channels together, a few statements for many
    // rows: each statement reads the whole table.
    bool Delete(const QList<qint64>& deviceIndexes) const;
    bool DeleteAll() const;
    // Every record, its events on: a start listens to every device, whatever a merge stored.
    bool Select(QList<TySpDeviceInfo>& devices) const;
    // The records of the indexes listed in text ("7,3"), in that order; false for an
    // item that is not a number. The event flags are read as stored.
    bool Select(QList<TySpDeviceInfo>& devices, const QString& indexes) const;

private:
    bool InsertOne(QWriteTransaction& transaction, const TySpDeviceInfo& device, Keys keys, bool eventsOn) const;
    bool UpdateOne(QWriteTransaction& transaction, const TySpDeviceInfo& device) const;
    bool SelectBatch(const QList<qint64>& indexes, QList<TySpDeviceInfo>& devices) const;

    const QLedgrinClient& m_client;
};

} // namespace Database
