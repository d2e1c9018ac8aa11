// The activity log of an earlier start, on a disk that is full now: the entries it loses
// are told once in a box, not with every later loss.
#include "Brevmont.h"
#include "CBoxWatcher.h"
#include "CBuiltInLogin.h"
#include "CFullDisk.h"
#include "CProgramRig.h"
#include "DatabaseStatements.h"
#include "QActiveLogDatabase.h"

#include <QApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <atomic>

namespace {

std::atomic<int> g_lossLines{0};
QtMessageHandler g_previous = nullptr;

// Counts the log's loss lines, on whatever thread they come.
void CountLosses(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("[QActiveLogDatabase::WriteBatch] ERROR")))
        ++g_lossLines;
    g_previous(type, context, message);
}

bool MakeActivityLog(const QString& path)
{
    bool made = true;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("earlier start"));
        database.setDatabaseName(path);
        made = database.open();
        for (const char* statement : Database::Sql::kCreateActiveLog)
            made = made && QSqlQuery(database).exec(QLatin1String(statement));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("earlier start"));
    return made;
}

} // namespace

class tst_LostLogEntries : public QObject
{
    Q_OBJECT

private slots:
    void lostEntriesAreToldOnce();
};

void tst_LostLogEntries::lostEntriesAreToldOnce()
{
    CProgramRig rig;
    QVERIFY(rig.ApplyToThisProgram());
    const QDir work(rig.WorkFolder());
    const QString log = work.filePath(QStringLiteral("activeLogDatabase.db3"));
    QVERIFY(MakeActivityLog(log));
    CFullDisk full(log);
    g_previous = qInstallMessageHandler(CountLosses);

    CBoxWatcher watcher;
    Brevmont* window = CBuiltInLogin::StartProgram();
    QVERIFY(window);
    // The login's entries are lost and told.
    QTRY_COMPARE_WITH_TIMEOUT(watcher.boxes.size(), 1, 20000);
    QVERIFY2(watcher.boxes.first().contains(QLatin1String("activity log entries could not be written"))
                 && watcher.boxes.first().contains(QLatin1String("database or disk is full")),
             qPrintable(watcher.boxes.first()));
    // A later entry is lost too; once its line is out, any box for it would have come first.
    const int lines = g_lossLines;
    Database::QActiveLogDatabase::GetInstance()->addSystemLog(SYSLOG_SYSTEM_LOCK, QStringLiteral("qorvy"));
    QTRY_VERIFY_WITH_TIMEOUT(g_lossLines > lines, 20000);
    bool after = false;
    QMetaObject::invokeMethod(window, [&after] { after = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(after);
    QCOMPARE(watcher.boxes.size(), 1);
    qInstallMessageHandler(g_previous);
    window->closeWindowEx();
    Brevmont::DeleteInstance();
}

QTEST_MAIN(tst_LostLogEntries)
#include "tst_LostLogEntries.moc"
