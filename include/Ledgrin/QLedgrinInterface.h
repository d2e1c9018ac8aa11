#pragma once

#include "Ledgrin/LedgrinExport.h"
#include "Ledgrin/QCmnDBInterface.h"

#include <QHash>
#include <QMap>
#include <QSharedPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace Database {

// The database manager as the database classes drive it. The slot order of the
// virtual operations is shared with the library; the destructor comes last.
class LEDGRIN_EXPORT QLedgrinInterface {
public:
    virtual bool InitDBMS(const QString& name, const QString& dbName, const QString& driverName,
        const QString& hostName, const QString& hostPort, const QString& accountName, const QString& accountPass)
        = 0;
    virtual bool CloseDBMS(const QString& name) = 0;
    virtual void CloseAllDBMS() = 0;
    // The calling thread's connection of the logical name; empty when it cannot be opened.
    virtual QSharedPointer<QCmnDBInterface> GetConnection(const QString& name, bool useDefaultConnection) = 0;
    virtual void SetDBOptions(const QString& name, const QMap<QString, QString>& options) = 0;
    virtual QMap<QString, QString> GetDBOptions(const QString& name) = 0;
    virtual QVariant GetValue(const QSqlQuery& query, const QString& column, const QVariant& defaultValue) const = 0;
    virtual QVector<QString> GetColumns(QSqlRecord& record) = 0;
    virtual QHash<QString, QVariant> GetRecordData(QSqlRecord& record, const QVector<QString>& columns) = 0;
    virtual QString GetConnectionName(const QString& name) = 0;
    virtual QStringList LoadQueryFromFile(const QString& path) = 0;
    virtual bool exec(const QString& name, const QString& sql) = 0;
    virtual bool executeSQL(const QString& name, const QString& sql) = 0;
    virtual bool executeSQL(QSqlQuery& query) = 0;
    virtual bool prepareSQL(QSqlQuery& query, const QString& sql) = 0;

    virtual ~QLedgrinInterface() = default;
};

} // namespace Database
