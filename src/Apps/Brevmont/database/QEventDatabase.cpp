#include "QEventDatabase.h"

#include "CreateOnce.h"
#include "Basis/Common/DatabaseNames.h"
#include "DatabaseStatements.h"

namespace Database {

QAtomicPointer<QEventDatabase> QEventDatabase::pEventDatabase;
QMutex QEventDatabase::initEventDatabaseMutex;

QEventDatabase* QEventDatabase::GetInstance()
{
    return CreateOnce(pEventDatabase, initEventDatabaseMutex);
}

QEventDatabase::QEventDatabase(QObject* parent)
    : QObject(parent)
    , m_client(QLatin1String(DatabaseName::EventDatabase))
{
    init();
}

QEventDatabase::~QEventDatabase() = default;

void QEventDatabase::init()
{
    m_client.Load();
}

bool QEventDatabase::initLedgrin(const QString& dbName, const QString& driverName, const QString& hostName,
    const QString& hostPort, const QString& accountName, const QString& accountPass)
{
    if (!m_client.HasManager())
        return false;
    m_driverName = driverName;
    return m_client.Open(dbName, driverName, hostName, hostPort, accountName, accountPass);
}

void QEventDatabase::createTable()
{
    if (!m_client.HasManager())
        return;
    if (!selectAllTableName().contains(QLatin1String(DatabaseName::EventLogTable)))
        m_client.Execute(QLatin1String(Sql::kCreateEventLog));
}

QList<QString> QEventDatabase::selectAllTableName()
{
    return m_client.SelectAllTableName();
}

} // namespace Database
