#include "QActiveLogDatabase.h"
#include "CThreadWakeups.h"
#include "SqlFile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <vector>

using Database::QActiveLogDatabase;

namespace {

tagActiveLogStruct EntryAt(const QDateTime& time, const QString& etc)
{
    tagActiveLogStruct entry;
    entry.time = time;
    entry.category = QActiveLogDatabase::System;
    entry.log = SYSLOG_SYSTEM_START;
    entry.etc = etc;
    return entry;
}

} // namespace

class tst_QActiveLogDatabase : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createTable_makesTableAndIndexesOnce();
    void queuedEntries_data();
    void queuedEntries();
    void burstFromThreads_writtenByTheLogThreadInOrder();
    void waitForAllLogWrite_returnsAfterTheWrite();
    void failedEntry_doesNotDropTheOthers();
    void unopenedDatabase_keepsEntriesUntilOpened();
    void purge_data();
    void purge();
    void selectLog_limitsRangesAndCategories();
    void getInstance_startsOneThread();
    void idleThread_sleepsUntilAnEntryOrStop();

private:
    QString Path() const { return m_dir->filePath(QStringLiteral("activeLogDatabase.db3")); }
    // Opens the file, creates the table and, unless told otherwise, starts the thread.
    void Open(bool start = true);
    int Rows();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QActiveLogDatabase> m_log;
};

void tst_QActiveLogDatabase::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_log = std::make_unique<QActiveLogDatabase>();
}

void tst_QActiveLogDatabase::cleanup()
{
    m_log.reset();
    m_dir.reset();
}

void tst_QActiveLogDatabase::Open(bool start)
{
    QVERIFY(m_log->initLedgrin(Path(), QStringLiteral("QSQLITE"), {}, {}, {}, {}));
    m_log->createTable();
    if (start)
        m_log->start();
}

int tst_QActiveLogDatabase::Rows()
{
    SqlFile file(Path());
    return file.Scalar(QStringLiteral("SELECT COUNT(*) FROM tlb_log;")).toInt();
}

void tst_QActiveLogDatabase::createTable_makesTableAndIndexesOnce()
{
    Open(false);
    const QString objects = QStringLiteral("SELECT type || ' ' || name FROM sqlite_master "
                                           "WHERE name NOT LIKE 'sqlite_%' ORDER BY name;");
    const QStringList expected{"index idx_log_category_dt", "index idx_log_dt", "table tlb_log"};
    {
        SqlFile file(Path());
        QCOMPARE(file.Column(objects), expected);
        QCOMPARE(file.Columns(QStringLiteral("tlb_log")),
            (QStringList{"seq", "dt", "category", "user", "device_idx", "device_name", "log", "etc"}));
    }
    m_log->createTable();
    SqlFile file(Path());
    QCOMPARE(file.Column(objects), expected);
    QVERIFY(m_log->selectAllTableName().contains(QStringLiteral("tlb_log")));
}

void tst_QActiveLogDatabase::queuedEntries_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("row");

    QTest::newRow("user") << int(QActiveLogDatabase::User) << "1|text|alice|17||17|Layout A";
    QTest::newRow("device") << int(QActiveLogDatabase::Device) << "2|text|bob|-1|Cam 'one'|0|";
    QTest::newRow("system") << int(QActiveLogDatabase::System) << "0|text||-1||4|carol";
}

void tst_QActiveLogDatabase::queuedEntries()
{
    QFETCH(int, category);
    QFETCH(QString, row);
    Open();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    switch (category) {
    case QActiveLogDatabase::User:
        m_log->addUserLog(USERLOG_CUSTOM_LAYOUT_ADD, QStringLiteral("alice"), QString(), QStringLiteral("Layout A"));
        break;
    case QActiveLogDatabase::Device:
        m_log->addDeviceLog(DEVLOG_DEVICE_CONNECT, QStringLiteral("Cam 'one'"), QStringLiteral("bob"), QString());
        break;
    default:
        m_log->addSystemLog(SYSLOG_SYSTEM_LOGIN, QStringLiteral("carol"));
    }
    m_log->waitForAllLogWrite(-1);

    SqlFile file(Path());
    QCOMPARE(file.Column(QStringLiteral("SELECT category || '|' || typeof( category ) || '|' || ifnull( user, '' ) "
                                        "|| '|' || device_idx || '|' || ifnull( device_name, '' ) || '|' || log || '|' "
                                        "|| ifnull( etc, '' ) FROM tlb_log;")),
        QStringList{row});
    std::list<tagActiveLogStruct> entries;
    QVERIFY(m_log->selectLog(before, QDateTime::currentDateTime().addSecs(1),
        static_cast<QActiveLogDatabase::ActiveLogCategory>(category), 100, entries));
    QCOMPARE(entries.size(), size_t(1));
    QCOMPARE(entries.front().category, category);
    QVERIFY(entries.front().time >= before);
}

void tst_QActiveLogDatabase::burstFromThreads_writtenByTheLogThreadInOrder()
{
    Open(false);
    constexpr int kThreads = 4;
    constexpr int kPerThread = 50;
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([this, t] {
            for (int i = 0; i < kPerThread; ++i)
                m_log->addDeviceLog(DEVLOG_DEVICE_CONNECT, QStringLiteral("cam%1").arg(t), QString(),
                    QString::number(i));
        });
    }
    for (std::thread& producer : producers)
        producer.join();
    QCOMPARE(Rows(), 0);

    m_log->start();
    m_log->waitForAllLogWrite(-1);
    SqlFile file(Path());
    QCOMPARE(Rows(), kThreads * kPerThread);
    for (int t = 0; t < kThreads; ++t) {
        QStringList expected;
        for (int i = 0; i < kPerThread; ++i)
            expected.append(QString::number(i));
        QCOMPARE(file.Column(QStringLiteral("SELECT etc FROM tlb_log WHERE device_name = 'cam%1' ORDER BY seq;")
                                 .arg(t)),
            expected);
    }
}

void tst_QActiveLogDatabase::waitForAllLogWrite_returnsAfterTheWrite()
{
    Open(false);
    m_log->addSystemLog(SYSLOG_SYSTEM_CLOSE, QString());
    QElapsedTimer timer;
    timer.start();
    m_log->waitForAllLogWrite(0);
    m_log->waitForAllLogWrite(-1);
    QVERIFY(timer.elapsed() < 500);
    QCOMPARE(Rows(), 0);

    m_log->start();
    for (int i = 0; i < 3; ++i) {
        m_log->addSystemLog(SYSLOG_SYSTEM_CLOSE, QString());
        m_log->waitForAllLogWrite(-1);
        QCOMPARE(Rows(), i + 2);
    }
}

void tst_QActiveLogDatabase::failedEntry_doesNotDropTheOthers()
{
    Open(false);
    {
        SqlFile file(Path());
        QVERIFY(file.RefuseInserts(QStringLiteral("tlb_log"), QStringLiteral("etc"), QStringLiteral("bad")));
    }
    for (const char* etc : {"first", "bad", "last"})
        m_log->addSystemLog(SYSLOG_SYSTEM_LOGIN, QLatin1String(etc));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("1 of 3 log entries could not be written")));
    m_log->start();
    m_log->waitForAllLogWrite(-1);
    SqlFile file(Path());
    QCOMPARE(file.Column(QStringLiteral("SELECT etc FROM tlb_log ORDER BY seq;")), (QStringList{"first", "last"}));
}

void tst_QActiveLogDatabase::unopenedDatabase_keepsEntriesUntilOpened()
{
    m_log->addUserLog(USERLOG_USER_LOGIN, QStringLiteral("early"), QString(), QString());
    m_log->start();
    QTRY_VERIFY(!m_log->selectLog(QDateTime::fromSecsSinceEpoch(0), QDateTime::currentDateTime(),
        QActiveLogDatabase::User, 10, *std::make_unique<std::list<tagActiveLogStruct>>()));
    QElapsedTimer timer;
    timer.start();
    m_log->waitForAllLogWrite(-1);
    QVERIFY(timer.elapsed() < 1000);

    Open(false);
    m_log->addUserLog(USERLOG_USER_LOGOUT, QStringLiteral("later"), QString(), QString());
    QTRY_COMPARE(Rows(), 2);
    SqlFile file(Path());
    QCOMPARE(file.Column(QStringLiteral("SELECT user FROM tlb_log ORDER BY seq;")), (QStringList{"early", "later"}));
}

void tst_QActiveLogDatabase::purge_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("three months") << 3 << QStringList{"inside", "now"};
    QTest::newRow("keep everything") << -1 << QStringList{"outside", "inside", "now"};
    QTest::newRow("other negative period") << -5 << QStringList{"outside", "inside", "now"};
}

void tst_QActiveLogDatabase::purge()
{
    QFETCH(int, months);
    QFETCH(QStringList, kept);
    Open(false);
    const QDateTime now = QDateTime::currentDateTime();
    QVERIFY(m_log->insertActiveLog(EntryAt(now.addMonths(-3).addDays(-1), QStringLiteral("outside"))));
    QVERIFY(m_log->insertActiveLog(EntryAt(now.addMonths(-3).addDays(1), QStringLiteral("inside"))));
    m_log->SetDeletePeriod(months);
    QCOMPARE(m_log->GetDeletePeriod(), months);
    m_log->start();
    m_log->addSystemLog(SYSLOG_SYSTEM_START, QStringLiteral("now"));
    m_log->waitForAllLogWrite(-1);
    QTRY_COMPARE(Rows(), kept.size());
    SqlFile file(Path());
    QCOMPARE(file.Column(QStringLiteral("SELECT etc FROM tlb_log ORDER BY dt;")), kept);
}

void tst_QActiveLogDatabase::selectLog_limitsRangesAndCategories()
{
    Open();
    for (int i = 0; i < 150; ++i)
        m_log->addUserLog(USERLOG_FAVORITE_ADD, QStringLiteral("u%1").arg(i), QString(), QString());
    m_log->addSystemLog(SYSLOG_SYSTEM_START, QString());
    m_log->waitForAllLogWrite(-1);

    const QDateTime start = QDateTime::currentDateTime().addSecs(-60);
    const QDateTime end = start.addSecs(120);
    std::list<tagActiveLogStruct> entries;
    QVERIFY(m_log->selectLog(start, end, QActiveLogDatabase::User, 100, entries));
    // The newest hundred, oldest first.
    QCOMPARE(entries.size(), size_t(100));
    QCOMPARE(entries.front().user, QStringLiteral("u50"));
    QCOMPARE(entries.back().user, QStringLiteral("u149"));
    QCOMPARE(entries.front().log, int(USERLOG_FAVORITE_ADD));
    QCOMPARE(entries.front().device_idx, int(USERLOG_FAVORITE_ADD));
    QVERIFY(entries.front().seq < entries.back().seq);
    QVERIFY(m_log->selectLog(start, end, QActiveLogDatabase::System, 100, entries));
    QCOMPARE(entries.size(), size_t(1));
    QVERIFY(m_log->selectLog(start, end, QActiveLogDatabase::Device, 100, entries));
    QVERIFY(entries.empty());
    QVERIFY(m_log->selectLog(end, start, QActiveLogDatabase::User, 100, entries));
    QVERIFY(entries.empty());
    QVERIFY(!m_log->selectLog(QDateTime(), end, QActiveLogDatabase::User, 100, entries));
}

void tst_QActiveLogDatabase::getInstance_startsOneThread()
{
    QActiveLogDatabase* fromOtherThread = nullptr;
    std::thread other([&] { fromOtherThread = QActiveLogDatabase::GetInstance(); });
    QActiveLogDatabase* instance = QActiveLogDatabase::GetInstance();
    other.join();
    QCOMPARE(fromOtherThread, instance);
    QVERIFY(instance->isRunning());
    instance->RequestStop();
    QVERIFY(instance->wait(2000));
}

// An idle log thread does not wake on its own: an entry posted to it is written, a stop
// ends its wait.
void tst_QActiveLogDatabase::idleThread_sleepsUntilAnEntryOrStop()
{
    m_log->setObjectName(QStringLiteral("IdleLogThread"));
    Open();
    qint64 thread = -1;
    QTRY_VERIFY((thread = CThreadWakeups::FindThread("IdleLogThread")) > 0);
    QTest::qWait(100);
    const qint64 wakeups = CThreadWakeups::During(thread, 300);
    QVERIFY2(wakeups >= 0 && wakeups < 5, qPrintable(QStringLiteral("%1 wake-ups while idle").arg(wakeups)));

    m_log->addSystemLog(SYSLOG_SYSTEM_LOGIN, QStringLiteral("dave"));
    QTRY_COMPARE(Rows(), 1);
    m_log->RequestStop();
    QVERIFY(m_log->wait(10000));
}

QTEST_GUILESS_MAIN(tst_QActiveLogDatabase)
#include "tst_QActiveLogDatabase.moc"
