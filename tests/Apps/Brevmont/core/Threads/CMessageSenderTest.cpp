#include "CMessageSender.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <stdexcept>
#include <thread>

namespace {

// One handler call as the handler saw it.
struct Call
{
    QString handler;
    unsigned message;
    quint64 wparam;
    quint64 lparam;
    quint64 context;
    QThread* thread;
};

struct Journal
{
    QMutex mutex;
    QList<Call> calls;

    void Add(const QString& handler, unsigned message, quint64 wparam, quint64 lparam, quint64 context)
    {
        QMutexLocker locker(&mutex);
        calls << Call{handler, message, wparam, lparam, context, QThread::currentThread()};
    }
    int Size()
    {
        QMutexLocker locker(&mutex);
        return calls.size();
    }
    QList<unsigned> Messages()
    {
        QMutexLocker locker(&mutex);
        QList<unsigned> messages;
        for (const Call& call : calls)
            messages << call.message;
        return messages;
    }
};

Journal* g_journal = nullptr;
CMessageSender* g_sender = nullptr;
QSemaphore* g_gate = nullptr;
QSemaphore* g_entered = nullptr;

void Plain(unsigned message, quint64 lparam, quint64 context)
{
    g_journal->Add(QStringLiteral("plain"), message, 0, lparam, context);
}

void Wide(unsigned message, quint64 wparam, quint64 lparam, quint64 context)
{
    g_journal->Add(QStringLiteral("wide"), message, wparam, lparam, context);
}

void Throwing(unsigned, quint64, quint64)
{
    throw std::runtime_error("handler failed");
}

void UnregistersItself(unsigned message, quint64 lparam, quint64 context)
{
    g_sender->UnregisterHandler(UnregistersItself);
    g_journal->Add(QStringLiteral("self"), message, 0, lparam, context);
}

// Message 0 waits at the gate; the others pass.
void Gated(unsigned message, quint64 lparam, quint64 context)
{
    if (message == 0) {
        g_entered->release();
        g_gate->acquire();
    }
    g_journal->Add(QStringLiteral("gated"), message, 0, lparam, context);
}

void SleepsLong(unsigned, quint64, quint64)
{
    g_gate->release();
    QThread::msleep(5000);
}

} // namespace

class CMessageSenderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keepsFirstRegistration();
    void passesParametersByKind();
    void dropsLockedMessagesByCount_data();
    void dropsLockedMessagesByCount();
    void deliversAsynchronousMessagesInOrderOnOwnThread();
    void continuesPastThrowingHandler();
    void handlerMayUnregisterItself();
    void dropsPendingMessagesWhenDestroyed();
    void destroysWhileHandlerBlocks();

private:
    Journal m_journal;
    QSemaphore m_gate;
    QSemaphore m_entered;
};

void CMessageSenderTest::init()
{
    g_journal = &m_journal;
    g_gate = &m_gate;
    g_entered = &m_entered;
    QMutexLocker locker(&m_journal.mutex);
    m_journal.calls.clear();
}

void CMessageSenderTest::cleanup()
{
    g_journal = nullptr;
    g_sender = nullptr;
    g_gate = nullptr;
    g_entered = nullptr;
    m_gate.acquire(m_gate.available());
    m_entered.acquire(m_entered.available());
}

void CMessageSenderTest::keepsFirstRegistration()
{
    CMessageSender sender;
    QVERIFY(sender.RegisterHandler(Plain, 11));
    QVERIFY(!sender.RegisterHandler(Plain, 22));
    sender.NotifyMessage(5, 0, 0, false);
    QCOMPARE(m_journal.Size(), 1);
    QCOMPARE(m_journal.calls.first().context, quint64(11));

    sender.UnregisterHandler(Plain);
    sender.UnregisterHandler(Plain);
    sender.NotifyMessage(5, 0, 0, false);
    QCOMPARE(m_journal.Size(), 1);
}

void CMessageSenderTest::passesParametersByKind()
{
    CMessageSender sender;
    QVERIFY(sender.RegisterHandler(Plain, 1));
    QVERIFY(sender.RegisterHandler(Wide, 2));
    const quint64 wide = Q_UINT64_C(0xFEDCBA9876543210);
    sender.NotifyMessage(42, wide, 7, false);

    QCOMPARE(m_journal.Size(), 2);
    for (const Call& call : m_journal.calls) {
        QCOMPARE(call.message, 42u);
        QCOMPARE(call.lparam, quint64(7));
        QCOMPARE(call.thread, QThread::currentThread());
        if (call.handler == QLatin1String("plain")) {
            QCOMPARE(call.context, quint64(1));
        } else {
            QCOMPARE(call.wparam, wide);
            QCOMPARE(call.context, quint64(2));
        }
    }
}

void CMessageSenderTest::dropsLockedMessagesByCount_data()
{
    QTest::addColumn<bool>("asynchronous");
    QTest::newRow("synchronous") << false;
    QTest::newRow("asynchronous") << true;
}

void CMessageSenderTest::dropsLockedMessagesByCount()
{
    QFETCH(bool, asynchronous);

    CMessageSender sender;
    QVERIFY(sender.RegisterHandler(Plain, 0));
    sender.LockMessage(3);
    sender.LockMessage(3);
    sender.UnlockMessage(3);
    QVERIFY(sender.IsLocked(3));
    sender.NotifyMessage(3, 0, 1, asynchronous);
    sender.NotifyMessage(4, 0, 2, asynchronous);
    sender.UnlockMessage(3);
    sender.UnlockMessage(3);
    QVERIFY(!sender.IsLocked(3));
    sender.NotifyMessage(3, 0, 3, asynchronous);

    QTRY_COMPARE(m_journal.Size(), 2);
    QTest::qWait(asynchronous ? 50 : 0);
    QCOMPARE(m_journal.Messages(), (QList<unsigned>{4, 3}));
    QCOMPARE(m_journal.calls.last().lparam, quint64(3));
}

void CMessageSenderTest::deliversAsynchronousMessagesInOrderOnOwnThread()
{
    CMessageSender sender;
    QVERIFY(sender.RegisterHandler(Wide, 0));
    // Sent from two threads one after the other: order is kept per sender.
    for (unsigned i = 0; i < 5; ++i)
        sender.NotifyMessage(i, i, i, true);
    std::thread([&sender] {
        for (unsigned i = 5; i < 10; ++i)
            sender.NotifyMessage(i, i, i, true);
    }).join();

    QTRY_COMPARE(m_journal.Size(), 10);
    QCOMPARE(m_journal.Messages(), (QList<unsigned>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QThread* worker = m_journal.calls.first().thread;
    QVERIFY(worker != QThread::currentThread());
    for (const Call& call : m_journal.calls)
        QCOMPARE(call.thread, worker);
}

void CMessageSenderTest::continuesPastThrowingHandler()
{
    CMessageSender sender;
    QVERIFY(sender.RegisterHandler(Throwing, 0));
    QVERIFY(sender.RegisterHandler(Plain, 0));
    QVERIFY(sender.RegisterHandler(Wide, 0));
    sender.NotifyMessage(1, 0, 0, false);
    QCOMPARE(m_journal.Size(), 2);
    sender.NotifyMessage(2, 0, 0, true);
    QTRY_COMPARE(m_journal.Size(), 4);
}

void CMessageSenderTest::handlerMayUnregisterItself()
{
    CMessageSender sender;
    g_sender = &sender;
    QVERIFY(sender.RegisterHandler(UnregistersItself, 0));
    QVERIFY(sender.RegisterHandler(Plain, 0));
    sender.NotifyMessage(1, 0, 0, false);
    sender.NotifyMessage(2, 0, 0, false);

    QCOMPARE(m_journal.Size(), 3);
    QStringList handlers;
    for (const Call& call : m_journal.calls)
        handlers << call.handler + QString::number(call.message);
    handlers.sort();
    QCOMPARE(handlers, (QStringList{QStringLiteral("plain1"), QStringLiteral("plain2"), QStringLiteral("self1")}));
}

void CMessageSenderTest::dropsPendingMessagesWhenDestroyed()
{
    auto* sender = new CMessageSender;
    QVERIFY(sender->RegisterHandler(Gated, 0));
    for (unsigned i = 0; i < 5; ++i)
        sender->NotifyMessage(i, 0, 0, true);
    QVERIFY(m_entered.tryAcquire(1, 5000));

    // Open the gate once destruction is under way.
    std::thread opener([] {
        QThread::msleep(200);
        g_gate->release();
    });
    delete sender;
    opener.join();

    QTest::qWait(30);
    QCOMPARE(m_journal.Messages(), (QList<unsigned>{0}));
}

void CMessageSenderTest::destroysWhileHandlerBlocks()
{
    auto* sender = new CMessageSender;
    QVERIFY(sender->RegisterHandler(SleepsLong, 0));
    sender->NotifyMessage(1, 0, 0, true);
    QVERIFY(m_gate.tryAcquire(1, 5000));

    QElapsedTimer timer;
    timer.start();
    delete sender;
    QVERIFY2(timer.elapsed() < 4000, "destruction waited for the blocked handler");
}

QTEST_GUILESS_MAIN(CMessageSenderTest)
#include "CMessageSenderTest.moc"
