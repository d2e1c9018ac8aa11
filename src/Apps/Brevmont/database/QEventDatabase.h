#pragma once

#include "QLedgrinClient.h"

#include <QAtomicPointer>
#include <QMutex>
#include <QObject>

namespace Database {

// The event database EventDatabase.db3 with its table tbl_eventlog.
class QEventDatabase : public QObject {
    Q_OBJECT

public:
    static QEventDatabase* GetInstance();

    explicit QEventDatabase(QObject* parent = nullptr);
    ~QEventDatabase() override;

    void init();
    bool initLedgrin(const QString& dbName, const QString& driverName, const QString& hostName, const QString& hostPort,
        const QString& accountName, const QString& accountPass);
    // Creates tbl_eventlog when the file lacks it.
    void createTable();
    QList<QString> selectAllTableName();

private:
    QLedgrinClient m_client;
    QString m_driverName;

    static QAtomicPointer<QEventDatabase> pEventDatabase;
    static QMutex initEventDatabaseMutex;
};

} // namespace Database
