// Start and stop of the export executer's thread.
#include "CExportExecuter.h"

#include <QThread>
#include <QtTest>

class ExportExecuterTest : public QObject
{
    Q_OBJECT

private slots:
    void startsOnceAndStopsBlocking();
};

void ExportExecuterTest::startsOnceAndStopsBlocking()
{
    CExportExecuter executer;
    // Stopping before any start must return normally and leave nothing running.
    executer.Stop();
    QVERIFY(!executer.IsRunning());
    executer.Start();
    executer.Start();
    QVERIFY(executer.IsRunning());
    // The pointer is read again after Stop(), so the executer has to keep the finished QThread
    // object alive until then, not delete it while stopping.
    const QThread* pThread = executer.findChild<QThread*>();
    QVERIFY(pThread);
    QCOMPARE(pThread->objectName(), QStringLiteral("ExportExecuter"));
    executer.Stop();
    QVERIFY(pThread->isFinished());
    executer.Stop();
    executer.Start();
    QVERIFY(executer.IsRunning());
}

QTEST_GUILESS_MAIN(ExportExecuterTest)

#include "tst_ExportExecuter.moc"
