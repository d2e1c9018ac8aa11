// The live event list on the Event tab of the running program: events that the event
// manager processed come in as batches, one per period of the list's clock, newest on
// top, capped at 500 rows; a logout empties the list.
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "CProgramRig.h"
#include "CSidePanelRig.h"
#include "CTestBatchClock.h"
#include "Brevmont.h"
#include "EventPanel.h"
#include "JvEventListView.h"
#include "JvEventTableItemModel.h"
#include "MainPanel.h"
#include "QDeviceEventManager.h"
#include "QGlobalConfig.h"
#include "SvContainer.h"
#include "TabWidget.h"
#include "Timeb64.h"
#include "YvoEventType.h"

#include <Basis/Common/CSkinEntry.h>

#include <QApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <atomic>

// The tests share one program session and run in declaration order. The second tops up what the
// first left, and the last deletes the panel that the others use. Batches are released by ending
// the clock's period from the test, so the row counts do not depend on real time.
class tst_LiveEventList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void processedEventsArriveInBatches();
    void fullListDropsTheOldestRows();
    void logoutEmptiesTheList();
    // Last: the Event tab goes.
    void closedTabLeavesNoListBehind();

private:
    // Reads m_pList, so it must not be called once the last test has deleted the panel.
    UI::JvEventTableItemModel* Model() const { return m_pList->GetModel(); }
    // Events of the camera, one second apart from the first time given, straight into the list.
    void Feed(int count, qint64 first);

    CProgramRig m_user;
    SELVANTAV2::EventPanel* m_pEvents = nullptr;
    CSidePanelRig m_rig;
    TySpDeviceInfo m_camera;
    UI::JvEventListView* m_pList = nullptr;
};

void tst_LiveEventList::initTestCase()
{
    // Environment, warning guard and batch clock are in place before Start, so that the program
    // comes up under all three.
    m_user.ApplyToThisProcess();
    CConnectionWarningGuard::Install();
    CTestBatchClock::Install();
    QVERIFY(m_rig.Start());
    m_camera = m_rig.AddCamera(QStringLiteral("Gate"), 1, JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("127.0.0.9"));
    QVERIFY(m_camera);
    auto* tabs = m_rig.Window()->GetMainPanel(0)->findChild<TabWidget*>();
    QVERIFY(tabs);
    auto* events = m_rig.Window()->GetMainPanel(0)->findChild<SELVANTAV2::EventPanel*>();
    // A panel that the start opened already is used; otherwise the tab is added, so the test does
    // not depend on the stored layout.
    if (!events)
        events = qobject_cast<SELVANTAV2::EventPanel*>(tabs->addDisplay(PRIMARY_EVENT));
    QVERIFY(events);
    tabs->setCurrentWidget(events);
    m_pEvents = events;
    m_pList = events->GetLiveList();
    QVERIFY(m_pList && Model());
    // The container has to publish the same model that the tests read; otherwise they would watch
    // a list that processed events never reach.
    QCOMPARE(m_rig.Hub()->GetSvContainer()->GetEventListModel(), Model());
}

void tst_LiveEventList::cleanupTestCase()
{
    // The program stops while the test clock is still installed, and the warnings are checked last
    // so that those raised during the shutdown count too.
    m_rig.Stop();
    CTestBatchClock::Uninstall();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_LiveEventList::Feed(int count, qint64 first)
{
    // Rising times make the last event fed the newest row: Feed(10, t) ends with t + 9. The events
    // bypass the event manager and show as rows after the next EndPeriod.
    for (int event = 0; event < count; ++event) {
        _NOTIFY_DEVICE_EVENT record;
        record.time = QDateTime::fromSecsSinceEpoch(first + event);
        record.event_code = YVO_EVENT_MOTION;
        record.device_guid = m_camera->GetGuid();
        Model()->slotNewDeviceEvent(record);
    }
}

void tst_LiveEventList::processedEventsArriveInBatches()
{
    QDeviceEventManager* manager = QDeviceEventManager::GetInstance();
    QSignalSpy batches(Model(), &UI::JvEventTableItemModel::signalAddItems);
    // The manager hands each event to the list before it reports it to the hub.
    std::atomic<int> reported{0};
    // A direct connection runs the lambda in whichever thread emits the signal, which is why the
    // counter is atomic.
    const QMetaObject::Connection counting = connect(
        m_rig.Hub(), &QGlobalConfig::SignalDeviceEvent, this, [&reported] { ++reported; }, Qt::DirectConnection);
    // The ten events run from 01:59:55 to 02:00:04 UTC, so the shown times cross a full hour.
    const qint64 first = QDateTime(QDate(2026, 3, 29), QTime(1, 59, 55), Qt::UTC).toSecsSinceEpoch();
    for (int event = 0; event < 10; ++event) {
        __timeb64 time{first + event, 0, 0, 0};
        QByteArray motion(256, '\1');
        manager->AddEvent(YVO_EVENT_MOTION, m_camera->GetGuid(), time, motion.data());
    }
    // The manager processes them; the list holds them until its period ends.
    QTRY_COMPARE(reported.load(), 10);
    disconnect(counting);
    // Calls already queued for this thread are delivered first, so the zero below speaks of
    // batching and not of a call that is still under way.
    QCoreApplication::processEvents();
    QCOMPARE(Model()->rowCount(), 0);
    QCOMPARE(batches.count(), 0);
    CTestBatchClock::EndPeriod();
    QTRY_VERIFY_WITH_TIMEOUT(Model()->rowCount() == 10, 10000);
    QCOMPARE(batches.count(), 1);

    // Newest on top: the camera, its address, "Motion" with its icon and the time as the list writes it.
    GUI_SKIN::CSkinEntry* skin = m_rig.Window()->GetSkinEntry();
    // Row 0 holds first + 9 and row 9 holds first.
    for (int row = 0; row < 10; ++row) {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(first + 9 - row);
        QCOMPARE(Model()->item(row, UI::JvEventTableItemModel::DEVICE)->text(), QStringLiteral("Gate"));
        QCOMPARE(Model()->item(row, UI::JvEventTableItemModel::ADDRESS)->text(), QStringLiteral("127.0.0.9"));
        QStandardItem* event = Model()->item(row, UI::JvEventTableItemModel::EVENT);
        QCOMPARE(event->text(), QStringLiteral("Motion"));
        // Copies of a QIcon share its cache key, so this identifies the skin's own icon without
        // comparing pixels.
        QCOMPARE(event->icon().cacheKey(), skin->get_icon_image(39)->icon->cacheKey());
        QStandardItem* when = Model()->item(row, UI::JvEventTableItemModel::TIME);
        QCOMPARE(when->text(), QLocale().toString(time, m_pList->GetDateTimeFormat()));
        QCOMPARE(when->data(UI::JvEventTableItemModel::EventTimeRole).toDateTime(), time);
    }
    QTest::qWait(50);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(m_pList->grab().toImage(), QStringLiteral("live_event_list.png")));
}

void tst_LiveEventList::fullListDropsTheOldestRows()
{
    const qint64 first = QDateTime(QDate(2026, 10, 25), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    // Fills up from the present count: 490 events after the test before, 500 when this test runs
    // alone.
    Feed(UI::JvEventTableItemModel::kMaxRows - Model()->rowCount(), first);
    CTestBatchClock::EndPeriod();
    QTRY_COMPARE(Model()->rowCount(), int(UI::JvEventTableItemModel::kMaxRows));
    // Ten new rows on top push row 489 down to 499, the last place. Its time is noted before the
    // list moves.
    const QDateTime oldestKept = Model()->item(489, UI::JvEventTableItemModel::TIME)
                                     ->data(UI::JvEventTableItemModel::EventTimeRole)
                                     .toDateTime();
    QSignalSpy removed(Model(), &QAbstractItemModel::rowsRemoved);
    Feed(10, first + 100000);
    CTestBatchClock::EndPeriod();
    // The newest of the ten carries first + 100000 + 9, far later than the fill, so row 0 changes
    // only when the new batch is in.
    QTRY_COMPARE(Model()->item(0, UI::JvEventTableItemModel::TIME)->data(UI::JvEventTableItemModel::EventTimeRole),
                 QVariant(QDateTime::fromSecsSinceEpoch(first + 100009)));
    QCOMPARE(Model()->rowCount(), int(UI::JvEventTableItemModel::kMaxRows));
    QCOMPARE(removed.count(), 1);
    // rowsRemoved carries the parent, the first and the last row, both inclusive: 490 to 499 would
    // give 10. One signal has to cover all ten rows.
    QCOMPARE(removed.at(0).at(2).toInt() - removed.at(0).at(1).toInt() + 1, 10);
    QCOMPARE(Model()->item(499, UI::JvEventTableItemModel::TIME)->data(UI::JvEventTableItemModel::EventTimeRole),
             QVariant(oldestKept));
}

void tst_LiveEventList::logoutEmptiesTheList()
{
    // Run alone, this test starts with an empty list and needs rows that the logout can remove.
    if (Model()->rowCount() == 0) {
        Feed(3, 1000);
        CTestBatchClock::EndPeriod();
        QTRY_COMPARE(Model()->rowCount(), 3);
    }
    // Events that wait in the list go with it.
    Feed(4, 2000);
    QSignalSpy reset(Model(), &QAbstractItemModel::rowsRemoved);
    m_rig.LogOut();
    QCOMPARE(Model()->rowCount(), 0);
    QCOMPARE(m_pList->model()->rowCount(), 0);
    QVERIFY(reset.count() >= 1);
    QVERIFY(m_rig.LogIn());
    // Had the four waiting events outlived the logout, the end of a period after the new login
    // would bring them out; the wait gives them time to show.
    CTestBatchClock::EndPeriod();
    QTest::qWait(200);
    QCOMPARE(Model()->rowCount(), 0);
}

void tst_LiveEventList::closedTabLeavesNoListBehind()
{
    // These events are still waiting when the panel is deleted, so the list goes with an
    // undelivered batch in it.
    Feed(5, 3000);
    delete m_pEvents;
    m_pList = nullptr;
    SvContainer* container = m_rig.Hub()->GetSvContainer();
    {
        // The model pointer is read under the container's lock, and the inner scope gives the lock
        // back before the next event is added.
        QReadLocker locker(container->GetEventModelLock());
        QCOMPARE(container->GetEventListModel(), nullptr);
    }
    // Events processed afterwards find no list.
    QDeviceEventManager* manager = QDeviceEventManager::GetInstance();
    QByteArray motion(256, '\1');
    manager->AddEvent(YVO_EVENT_MOTION, m_camera->GetGuid(), __timeb64{4000, 0, 0, 0}, motion.data());
    // An empty queue shows that the event was taken, not that its handling is over; the wait below
    // leaves time for that.
    QTRY_VERIFY(manager->GetQueuedEvents().isEmpty());
    QTest::qWait(300);
}

QTEST_MAIN(tst_LiveEventList)
#include "tst_LiveEventList.moc"
