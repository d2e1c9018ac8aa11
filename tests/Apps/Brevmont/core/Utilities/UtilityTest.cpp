#include "Utility.h"

#include <Basis/Common/CSkinEntry.h>

#include <QMutex>
#include <QtTest>

#include <thread>
#include <vector>

namespace {

QMutex g_messagesMutex;
QStringList g_messages;
QtMessageHandler g_previousHandler = nullptr;

// Keeps every message, from whichever thread, and passes it on.
void KeepMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        QMutexLocker locker(&g_messagesMutex);
        g_messages.append(message);
    }
    g_previousHandler(type, context, message);
}

int LoadMessages()
{
    QMutexLocker locker(&g_messagesMutex);
    return int(g_messages.filter(QRegularExpression(QStringLiteral("^load gui : \\d+$"))).size());
}

} // namespace

class UtilityTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsSkinOnceAcrossThreads();
    void measuresTimeLag_data();
    void measuresTimeLag();
    void sleepsAndProcessesEvents_data();
    void sleepsAndProcessesEvents();
};

// Eight first callers at once get one skin, created and loaded once.
void UtilityTest::loadsSkinOnceAcrossThreads()
{
    g_previousHandler = qInstallMessageHandler(KeepMessage);
    constexpr int kThreads = 8;
    std::vector<GUI_SKIN::CSkinEntry*> skins(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&skins, i] { skins[i] = GetSkinLibrary(); });
    for (std::thread& thread : threads)
        thread.join();

    QVERIFY(skins.front() != nullptr);
    for (GUI_SKIN::CSkinEntry* skin : skins)
        QCOMPARE(skin, skins.front());
    QCOMPARE(GetSkinLibrary(), skins.front());
    QVERIFY(skins.front()->is_loaded());
    QCOMPARE(LoadMessages(), 1);
    QVERIFY(!skins.front()->loadGui());
    QCOMPARE(LoadMessages(), 1);
    qInstallMessageHandler(g_previousHandler);
}

void UtilityTest::measuresTimeLag_data()
{
    QTest::addColumn<qint64>("earlierSeconds");
    QTest::addColumn<int>("earlierMs");
    QTest::addColumn<qint64>("laterSeconds");
    QTest::addColumn<int>("laterMs");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("passed");

    QTest::newRow("limit reached") << qint64(10) << 900 << qint64(12) << 100 << 1200 << true;
    QTest::newRow("limit missed by 1 ms") << qint64(10) << 900 << qint64(12) << 100 << 1201 << false;
    QTest::newRow("later before earlier") << qint64(12) << 100 << qint64(10) << 900 << 1 << false;
    QTest::newRow("same instant, zero limit") << qint64(5) << 0 << qint64(5) << 0 << 0 << true;
    QTest::newRow("across a 32-bit boundary") << qint64(0xFFFFFFFFLL) << 0 << qint64(0x100000001LL) << 0 << 2000
                                              << true;
    QTest::newRow("thirty days") << qint64(1700000000) << 0 << qint64(1700000000 + 30 * 86400) << 0
                                 << std::numeric_limits<int>::max() << true;
}

void UtilityTest::measuresTimeLag()
{
    QFETCH(qint64, earlierSeconds);
    QFETCH(int, earlierMs);
    QFETCH(qint64, laterSeconds);
    QFETCH(int, laterMs);
    QFETCH(int, limit);
    QFETCH(bool, passed);

    const __timeb64 earlier{earlierSeconds, static_cast<quint16>(earlierMs), 0, 0};
    const __timeb64 later{laterSeconds, static_cast<quint16>(laterMs), -60, 1};
    QCOMPARE(TimeLag(&earlier, &later, limit), passed);
}

void UtilityTest::sleepsAndProcessesEvents_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<bool>("processed");

    QTest::newRow("negative") << qint64(-100) << false;
    QTest::newRow("zero") << qint64(0) << false;
    QTest::newRow("below one step") << qint64(9) << false;
    QTest::newRow("one step") << qint64(15) << true;
}

void UtilityTest::sleepsAndProcessesEvents()
{
    QFETCH(qint64, ms);
    QFETCH(bool, processed);

    bool ran = false;
    QMetaObject::invokeMethod(this, [&ran] { ran = true; }, Qt::QueuedConnection);
    mSleepAndProceeEvent(ms);
    QCOMPARE(ran, processed);
    QCoreApplication::processEvents();
}

QTEST_MAIN(UtilityTest)
#include "UtilityTest.moc"
