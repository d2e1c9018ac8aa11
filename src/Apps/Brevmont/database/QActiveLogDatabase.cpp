#include "QActiveLogDatabase.h"

#include "Basis/Common/DatabaseNames.h"
#include "CreateOnce.h"
#include "DatabaseStatements.h"
#include "QWriteTransaction.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QMutexLocker>

namespace Database {

namespace {

constexpr int kRetryPauseMs = 510;
// An idle thread looks at the date at least this often, should the clock be set.
constexpr qint64 kLongestIdleMs = 3600000;
// Entries kept while the database cannot be reached; older ones are dropped beyond it.
constexpr size_t kMaxKeptEntries = 100000;

QLedgrinClient::Binder BindEntry(const tagActiveLogStruct& entry)
{
    return [&entry](QSqlQuery& query) {
        query.bindValue(QStringLiteral(":dt"), entry.time.toSecsSinceEpoch());
        query.bindValue(QStringLiteral(":category"), entry.category);
        query.bindValue(QStringLiteral(":user"), entry.user);
        query.bindValue(QStringLiteral(":device_idx"), entry.device_idx);
        query.bindValue(QStringLiteral(":device_name"), entry.device_name);
        query.bindValue(QStringLiteral(":log"), entry.log);
        query.bindValue(QStringLiteral(":etc"), entry.etc);
    };
}

tagActiveLogStruct MakeEntry(int category, int kind, const QString& user, int deviceIndex, const QString& deviceName,
    const QString& etc)
{
    tagActiveLogStruct entry;
    entry.category = category;
    entry.log = kind;
    entry.user = user;
    entry.device_idx = deviceIndex;
    entry.device_name = deviceName;
    entry.etc = etc;
    return entry;
}

} // namespace

QAtomicPointer<QActiveLogDatabase> QActiveLogDatabase::pActiveLogDatabase;
QMutex QActiveLogDatabase::initActiveLogDatabaseMutex;
QMutex QActiveLogDatabase::mutexLogList;

QActiveLogDatabase* QActiveLogDatabase::GetInstance()
{
    return CreateOnce(pActiveLogDatabase, initActiveLogDatabaseMutex, &StartInstance);
}

void QActiveLogDatabase::StartInstance(QActiveLogDatabase* database)
{
    database->start(QThread::InheritPriority);
    qAddPostRoutine(&StopInstance);
}

void QActiveLogDatabase::StopInstance()
{
    if (QActiveLogDatabase* database = pActiveLogDatabase.loadAcquire()) {
        database->RequestStop();
        database->wait();
    }
}

QActiveLogDatabase::QActiveLogDatabase(QObject* parent)
    : QThread(parent)
    , m_client(QLatin1String(DatabaseName::ActiveLogDatabase))
{
    init();
}

QActiveLogDatabase::~QActiveLogDatabase()
{
    RequestStop();
    wait();
}

void QActiveLogDatabase::RequestStop()
{
    QMutexLocker locker(&mutexLogList);
    m_bStop = true;
    m_workPosted.wakeAll();
}

void QActiveLogDatabase::init()
{
    m_client.Load();
}

bool QActiveLogDatabase::initLedgrin(const QString& dbName, const QString& driverName, const QString& hostName,
    const QString& hostPort, const QString& accountName, const QString& accountPass)
{
    return m_client.Open(dbName, driverName, hostName, hostPort, accountName, accountPass);
}

void QActiveLogDatabase::createTable()
{
    if (!m_client.HasManager())
        return;
    if (!selectAllTableName().contains(QLatin1String(DatabaseName::ActiveLogTable))) {
        for (const char* statement : Sql::kCreateActiveLog)
            m_client.Execute(QLatin1String(statement));
    }
    m_tableCreated = true;
}

QStringList QActiveLogDatabase::selectAllTableName()
{
    return m_client.SelectAllTableName();
}

void QActiveLogDatabase::addSystemLog(_SystemLogType kind, QString etc)
{
    tagActiveLogStruct entry = MakeEntry(System, kind, QString(), -1, QString(), etc);
    addLog(entry);
}

void QActiveLogDatabase::addDeviceLog(_DeviceLogType kind, QString deviceName, QString user, QString etc)
{
    tagActiveLogStruct entry = MakeEntry(Device, kind, user, -1, deviceName, etc);
    addLog(entry);
}

void QActiveLogDatabase::addUserLog(_UserLogType kind, QString user, QString deviceName, QString etc)
{
    tagActiveLogStruct entry = MakeEntry(User, kind, user, kind, deviceName, etc);
    addLog(entry);
}

void QActiveLogDatabase::addLog(tagActiveLogStruct& entry)
{
    entry.time = QDateTime::currentDateTime();
    QMutexLocker locker(&mutexLogList);
    m_pendingLogs.push_back(entry);
    m_workPosted.wakeAll();
}

bool QActiveLogDatabase::insertActiveLog(const tagActiveLogStruct& entry)
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kInsertActiveLog), BindEntry(entry));
}

bool QActiveLogDatabase::selectLog(
    QDateTime start, QDateTime end, ActiveLogCategory category, int limit, std::list<tagActiveLogStruct>& out)
{
    out.clear();
    if (!start.isValid() || !end.isValid())
        return false;
    const auto bind = [&](QSqlQuery& query) {
        query.bindValue(QStringLiteral(":starttime"), start.toSecsSinceEpoch());
        query.bindValue(QStringLiteral(":endtime"), end.toSecsSinceEpoch());
        query.bindValue(QStringLiteral(":category"), static_cast<int>(category));
        query.bindValue(QStringLiteral(":limited"), limit);
    };
    const bool read = m_client.Read(QLatin1String(Sql::kSelectActiveLog), bind, [&](const QSqlQuery& query) {
        auto value = [&](const char* column) { return m_client.Value(query, QLatin1String(column)); };
        tagActiveLogStruct entry;
        entry.seq = value("seq").toInt();
        entry.time = QDateTime::fromSecsSinceEpoch(value("dt").toLongLong());
        entry.category = value("category").toInt();
        entry.user = value("user").toString();
        entry.device_idx = value("device_idx").toInt();
        entry.device_name = value("device_name").toString();
        entry.log = value("log").toInt();
        entry.etc = value("etc").toString();
        out.push_back(entry);
    });
    if (!read)
        out.clear();
    return read;
}

void QActiveLogDatabase::DeleteLogPeriod(QDateTime cutoff)
{
    if (!cutoff.isValid())
        return;
    QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteActiveLogBefore),
        [&](QSqlQuery& query) { query.bindValue(QStringLiteral(":date"), cutoff.toSecsSinceEpoch()); });
}

int QActiveLogDatabase::GetDeletePeriod()
{
    QMutexLocker locker(&m_mutex);
    return m_deletePeriod;
}

void QActiveLogDatabase::SetDeletePeriod(int months)
{
    {
        QMutexLocker locker(&m_mutex);
        m_lastPurgeCheck = QDateTime(QDate(1970, 1, 1), QTime(0, 0));
        m_deletePeriod = months;
    }
    QMutexLocker locker(&mutexLogList);
    m_workPosted.wakeAll();
}

void QActiveLogDatabase::waitForAllLogWrite(int msec)
{
    const auto pending = [this] {
        QMutexLocker locker(&mutexLogList);
        return !m_pendingLogs.empty() || m_writing.load() == 1;
    };
    while (pending()) {
        if (msec >= 0) {
            QThread::msleep(static_cast<unsigned long>(msec));
            return;
        }
        if (!isRunning() || !CanWrite())
            return;
        QThread::msleep(1);
    }
}

QString QActiveLogDatabase::GetTranslate(int, const char* text)
{
    return QCoreApplication::translate("SystemLog", text);
}

void QActiveLogDatabase::run()
{
    while (!m_bStop) {
        m_writing = 0;
        PurgeIfDue(QDateTime::currentDateTime());
        if (!mutexLogList.tryLock())
            continue;
        if (m_pendingLogs.empty()) {
            WaitWhileIdle();
            mutexLogList.unlock();
            continue;
        }
        m_writing = 1;
        std::list<tagActiveLogStruct> batch;
        batch.splice(batch.end(), m_pendingLogs);
        mutexLogList.unlock();
        if (IsReachable()) {
            WriteBatch(batch);
            continue;
        }
        KeepUnwritten(batch);
        PauseBeforeRetry();
    }
    qDebug("Log Thread stop");
}

bool QActiveLogDatabase::CanWrite() const
{
    return m_tableCreated && !m_client.Connection().isNull();
}

bool QActiveLogDatabase::IsReachable()
{
    const bool reachable = CanWrite();
    if (!reachable && !m_unreachable.exchange(true))
        qWarning("[QActiveLogDatabase::run] ERROR - the activity log cannot be opened; entries are kept until it can");
    if (reachable && m_unreachable.exchange(false))
        qInfo("[QActiveLogDatabase::run] INFO - the activity log is open; kept entries are written");
    return reachable;
}

// Puts batch back before the entries queued since, keeping at most the newest
// kMaxKeptEntries of them all.
void QActiveLogDatabase::KeepUnwritten(std::list<tagActiveLogStruct>& batch)
{
    QMutexLocker locker(&mutexLogList);
    m_pendingLogs.splice(m_pendingLogs.begin(), batch);
    if (m_pendingLogs.size() <= kMaxKeptEntries)
        return;
    const size_t dropped = m_pendingLogs.size() - kMaxKeptEntries;
    m_pendingLogs.erase(m_pendingLogs.begin(), std::next(m_pendingLogs.begin(), static_cast<long>(dropped)));
    qWarning("[QActiveLogDatabase::KeepUnwritten] ERROR - %zu oldest unwritten log entries dropped", dropped);
}

void QActiveLogDatabase::PurgeIfDue(const QDateTime& now)
{
    int period = -1;
    {
        QMutexLocker locker(&m_mutex);
        if (m_lastPurgeCheck.isValid() && m_lastPurgeCheck.date() == now.date())
            return;
        m_lastPurgeCheck = now;
        period = m_deletePeriod;
    }
    // Any negative period keeps everything; it must not move the cutoff into the future.
    if (period >= 0)
        DeleteLogPeriod(now.addMonths(-period));
}

// One transaction for the batch; should an entry fail, every entry is tried alone so
// that only the ones that cannot be written are lost.
void QActiveLogDatabase::WriteBatch(const std::list<tagActiveLogStruct>& batch)
{
    QString failure;
    {
        QWriteTransaction transaction(m_client);
        bool written = true;
        for (const tagActiveLogStruct& entry : batch) {
            if (!transaction.Run(QLatin1String(Sql::kInsertActiveLog), BindEntry(entry))) {
                written = false;
                break;
            }
        }
        if (written && transaction.Commit())
            return;
        failure = transaction.Failure();
    }
    size_t lost = 0;
    for (const tagActiveLogStruct& entry : batch) {
        if (!insertActiveLog(entry))
            ++lost;
    }
    if (lost > 0)
        ReportLoss(lost, batch.size(), failure);
}

void QActiveLogDatabase::ReportLoss(size_t lost, size_t total, const QString& reason)
{
    bool first = false;
    {
        QMutexLocker locker(&m_mutex);
        if (m_firstLoss.lost == 0) {
            m_firstLoss = {lost, total, reason};
            first = true;
        }
    }
    // Told before the line, so that what the line is waited for comes after the signal.
    if (first)
        emit signalEntriesLost();
    qWarning("[QActiveLogDatabase::WriteBatch] ERROR - %zu of %zu log entries could not be written (%s)", lost,
        total, qUtf8Printable(reason));
}

QActiveLogDatabase::Loss QActiveLogDatabase::FirstLoss()
{
    QMutexLocker locker(&m_mutex);
    return m_firstLoss;
}

void QActiveLogDatabase::WaitWhileIdle()
{
    if (m_bStop)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 untilNextDay = now.msecsTo(now.date().addDays(1).startOfDay());
    m_workPosted.wait(&mutexLogList, QDeadlineTimer(qBound<qint64>(1, untilNextDay, kLongestIdleMs)));
}

void QActiveLogDatabase::PauseBeforeRetry()
{
    const QDeadlineTimer deadline(kRetryPauseMs);
    QMutexLocker locker(&mutexLogList);
    while (!m_bStop && !deadline.hasExpired())
        m_workPosted.wait(&mutexLogList, deadline);
}

} // namespace Database
