// The devices of a setup copy merged into the running configuration, over the hub's
// SQLite database with the mock plug-in's sessions and real live panels in two main
// panels and a playback panel: what each case does to sessions, views and stored rows.
#include "Brevmont.h"
#include "CTwoLivePanels.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "DeviceViews.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "PlaybackPanel.h"
#include "TabWidget.h"
#include "SetupMerge.h"

#include <QTest>

#include <memory>

using SELVANTAV2::LivePanel;

// Runs a merge for each kind of edit and compares the hub, the session registry, the views and the
// stored rows before and after it. A case stores a recorder and a camera, shows them in live views
// and a playback tab, edits a second configuration loaded from the same rows, merges that into the
// hub and checks what survived. The last test repeats such merges to see that earlier additions
// stay untouched. The cases share one fixture, so each closes its views and its playback tab at
// the end.
class tst_SetupDeviceMerge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void merge_data();
    void merge();
    void laterClosesKeepWhatEarlierOnesAdded();

private:
    // Stores the record (and a recorder's channels) in the running configuration.
    TySpDeviceInfo Store(TySpDeviceInfo device);
    // An empty string is how the tests recognise a view that shows no device.
    QString ViewGuid(int panel, int view) const { return m_panels.lives[panel]->GetDeviceID(view); }

    // Lives as long as the test object. Nothing in this class deletes the devices a data row
    // stored, so checks go by unique key, GUID or record and not by the total number of devices.
    CTwoLivePanels m_panels;
};

// Qt runs this once before the tests and skips them all if it fails, so they can use the rig and
// the window without checking them again.
void tst_SetupDeviceMerge::initTestCase()
{
    QVERIFY(m_panels.Start());
}

// Returns the same record it was given, now registered in the hub, or null as soon as one step
// fails. Callers therefore have to test the result before using it.
TySpDeviceInfo tst_SetupDeviceMerge::Store(TySpDeviceInfo device)
{
    const QList<TySpDeviceInfo> channels = device->GetChildDevices();
    if (!m_panels.rig->hub.CreateDevice(device, true, true))
        return {};
    for (TySpDeviceInfo channel : channels) {
        // The recorder has to be created first: its device index is what the channels store as
        // their parent.
        channel->SetParentDeviceIndex(device->GetDeviceIndex());
        if (!m_panels.rig->hub.CreateDevice(channel, true, true))
            return {};
    }
    // The fields as a program start reads them back from the rows.
    const std::unique_ptr<QGlobalConfig> stored = CTwoLivePanels::Loaded();
    for (const TySpDeviceInfo& record : QList<TySpDeviceInfo>{device} + channels) {
        // The loaded configuration has record objects of its own, so the unique key is what ties a
        // row to the running record. The copy then goes from the row into the running record.
        const TySpDeviceInfo row = stored->GetDeviceByUniqueKey(record->GetUniqueKey());
        if (!row)
            return {};
        DEVICE_INFO::CopyDeviceDataUsingSetup(*row, *record);
    }
    return device;
}

// The strings are matched literally in merge(). One that matches no branch there leaves the setup
// copy unedited, which is what the first row relies on.
void tst_SetupDeviceMerge::merge_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("devices unchanged") << "";
    QTest::newRow("camera address changed") << "address";
    QTest::newRow("channel renamed") << "rename";
    QTest::newRow("recorder added with four channels") << "add";
    QTest::newRow("recorder removed") << "remove";
    QTest::newRow("recorder channel removed on its own") << "channel";
}

// Each outcome is compared with a flag worked out from the edit, so every row also checks that the
// things its edit does not concern stayed as they were.
void tst_SetupDeviceMerge::merge()
{
    QFETCH(QString, change);
    QGlobalConfig& hub = m_panels.rig->hub;
    CYVOManager& registry = m_panels.rig->engine.registry;
    TySpDeviceInfo recorderRecord = CEngineFixture::RecorderRecord(CEngineFixture::kRecorderModel, 2);
    recorderRecord->SetDeviceName(QStringLiteral("recorder"));
    // The recorder's session comes before the camera's: the registry renumbers those behind one it deletes.
    const TySpDeviceInfo recorder = Store(recorderRecord);
    const TySpDeviceInfo camera = Store(CEngineFixture::CameraRecord(
        CEngineFixture::kCameraModel, QStringLiteral("camera"), QStringLiteral("rtsp://127.0.0.1/main"),
        QStringLiteral("rtsp://127.0.0.1/second")));
    QVERIFY(camera && recorder);
    const TySpDeviceInfo channel = recorder->GetChildDevices().value(0);
    // The camera in two views of one panel and one of the other; the channel in one of each.
    const struct
    {
        int panel;
        int view;
        TySpDeviceInfo device;
    } views[] = {{0, 0, camera}, {0, 1, camera}, {1, 0, camera}, {0, 2, channel}, {1, 1, channel}};
    for (const auto& each : views) {
        int at = each.view;
        TySpDeviceInfo device = each.device;
        // The check below takes the view from each.view and not from at, so it tests the view that
        // was asked for whatever the call does with its argument.
        m_panels.lives[each.panel]->DeviceConnectStream(at, device);
        QCOMPARE(ViewGuid(each.panel, each.view), device->GetGuid());
    }
    // Held, so that a session deleted by the merge is not mistaken for a new one at its address.
    const QSharedPointer<CYVOManage> cameraSession = registry.GetSharedPtr(camera->GetManagerID());
    const QSharedPointer<CYVOManage> recorderSession = registry.GetSharedPtr(recorder->GetManagerID());
    QVERIFY(cameraSession && recorderSession);
    // The playback tab plays the channel, or the camera whose address changes.
    const bool playsCamera = change == QLatin1String("address");
    TabWidget* tabs = m_panels.window->GetMainPanel(0)->GetTabWidget();
    auto* playback = qobject_cast<SELVANTAV2::PlaybackPanel*>(tabs->addDisplay(PRIMARY_PLAYBACK_NEXT));
    QVERIFY(playback);
    const TySpDeviceInfo played = playsCamera ? camera : channel;
    // The next line reads the result without running the event loop, so the signal must be handled
    // synchronously.
    emit playback->signalNeedConnectDevices({}, {played}, -1);
    QCOMPARE(playback->GetDeviceID(0), played->GetGuid());
    // Keys are copied now because the recorder's child list shrinks when a channel is removed, and
    // at(1) would then be out of range.
    const QString recorderKey = recorder->GetUniqueKey();
    const QStringList channelKeys = {channel->GetUniqueKey(), recorder->GetChildDevices().at(1)->GetUniqueKey()};

    std::unique_ptr<QGlobalConfig> setup = CTwoLivePanels::Loaded();
    TySpDeviceInfo added;
    if (change == QLatin1String("address")) {
        // An address from the range reserved for documentation. It differs from the loopback host
        // the camera was stored with and belongs to no real host.
        setup->GetDeviceByUniqueKey(camera->GetUniqueKey())->SetAddress(QStringLiteral("192.0.2.7"));
    } else if (change == QLatin1String("rename")) {
        QVERIFY(setup->GetDeviceByUniqueKey(channel->GetUniqueKey())->SetDeviceName(QStringLiteral("gate")));
    } else if (change == QLatin1String("add")) {
        // Unlike Store, this sets no parent index. The checks at the end require the channel rows
        // to carry the index the recorder has in the hub.
        added = CEngineFixture::RecorderRecord(CEngineFixture::kRecorderModel, 4);
        added->SetDeviceName(QStringLiteral("added recorder"));
        const QList<TySpDeviceInfo> channels = added->GetChildDevices();
        QVERIFY(setup->CreateDevice(added, false, false));
        QVERIFY(setup->CreateDevice(channels, false, false));
    } else if (change == QLatin1String("remove")) {
        // The channels are deleted one by one before their recorder, since each is a record of its
        // own in the configuration.
        TySpDeviceInfo copy = setup->GetDeviceByUniqueKey(recorderKey);
        for (TySpDeviceInfo copyChannel : copy->GetChildDevices())
            QVERIFY(setup->DeleteDevice(copyChannel, false));
        QVERIFY(setup->DeleteDevice(copy, false));
    } else if (change == QLatin1String("channel")) {
        // The recorder and its second channel stay, so the session they share has to survive this
        // edit.
        TySpDeviceInfo copy = setup->GetDeviceByUniqueKey(channel->GetUniqueKey());
        QVERIFY(setup->DeleteDevice(copy, false));
    }

    QVERIFY(SELVANTAV2::SetupMerge(setup.get(), &hub, SELVANTAV2::DeviceViews(m_panels.window->GetMainPanel()),
                                   QGlobalConfig::ChangeDevices)
                .Run());
    // Destroyed before the checks, so whatever the hub took over from the copy has to outlive it.
    setup.reset();

    const bool readdressed = change == QLatin1String("address");
    const bool removed = change == QLatin1String("remove");
    // The channel that the views and the playback tab show is gone.
    const bool channelGone = removed || change == QLatin1String("channel");
    // Only a changed address empties the camera's three views. In the other rows they must still
    // show it.
    QCOMPARE(ViewGuid(0, 0).isEmpty(), readdressed);
    QCOMPARE(ViewGuid(0, 1).isEmpty(), readdressed);
    QCOMPARE(ViewGuid(1, 0).isEmpty(), readdressed);
    // Together these two lines tell a replaced session from a kept one: after an address change
    // the old session has left the registry, yet the camera's manager ID still leads to one.
    QCOMPARE(registry.GetAll().contains(cameraSession), !readdressed);
    QVERIFY(registry.GetSharedPtr(camera->GetManagerID()));
    QCOMPARE(ViewGuid(0, 2).isEmpty(), channelGone);
    QCOMPARE(ViewGuid(1, 1).isEmpty(), channelGone);
    QCOMPARE(registry.GetAll().contains(recorderSession), !removed);
    // The session must be the same object, not merely some session under the recorder's ID.
    if (!removed)
        QCOMPARE(registry.GetSharedPtr(recorder->GetManagerID()), recorderSession);
    QCOMPARE(playback->GetDeviceID(0).isEmpty(), playsCamera ? readdressed : channelGone);
    if (change == QLatin1String("rename")) {
        // View 2 of the first panel and view 1 of the second are where the channel was connected.
        // Its running record must carry the new name, and the captions must have followed without
        // a reconnect.
        QCOMPARE(m_panels.lives[0]->GetVistrel()->GetCaption(2), channel->GetDeviceName(true));
        QCOMPARE(m_panels.lives[1]->GetVistrel()->GetCaption(1), channel->GetDeviceName(true));
        QVERIFY(channel->GetDeviceName(true).contains(QStringLiteral("gate")));
        QCOMPARE(playback->GetVistrel()->GetCaption(0), channel->GetDeviceName(true));
    }
    // Every device still running holds its own session, the ones the merge left alone too.
    for (const TySpDeviceInfo& device : hub.GetAllDevice(true)) {
        const CYVOManage* session = registry.Get(device->GetManagerID());
        QVERIFY2(session, qPrintable(device->GetDeviceName()));
        // Channels have no session of their own: theirs belongs to the recorder and reports its
        // GUID. An ID left stale by renumbering would lead to a session with another GUID and fail
        // here.
        QCOMPARE(session->GetDeviceGuid(), IsNVRCamera(device->GetDeviceType()) ? device->GetParentGuid() : device->GetGuid());
    }
    // removeCurrentDisplay acts on the current tab, so the playback tab has to be selected first
    // or another one would be closed.
    tabs->setCurrentWidget(playback);
    tabs->removeCurrentDisplay();

    // The rows a new start reads.
    std::unique_ptr<QGlobalConfig> stored = CTwoLivePanels::Loaded();
    QCOMPARE(stored->GetDeviceByUniqueKey(camera->GetUniqueKey())->GetAddress(), camera->GetAddress());
    QCOMPARE(camera->GetAddress() == QLatin1String("192.0.2.7"), readdressed);
    // A missing row is read as an empty name, so one comparison covers both a removed channel and
    // a renamed one.
    QCOMPARE(stored->GetDeviceByUniqueKey(channel->GetUniqueKey()) ? stored->GetDeviceByUniqueKey(channel->GetUniqueKey())->GetDeviceName() : QString(),
             channelGone ? QString() : channel->GetDeviceName());
    QCOMPARE(bool(stored->GetDeviceByUniqueKey(recorderKey)), !removed);
    for (const QString& key : channelKeys) {
        // For the channel edit only the first key is gone; for the removed recorder both are;
        // otherwise neither.
        const bool gone = removed || (channelGone && key == channelKeys.first());
        QCOMPARE(bool(stored->GetDeviceByUniqueKey(key)), !gone);
        QCOMPARE(bool(hub.GetDeviceByUniqueKey(key)), !gone);
    }
    if (removed)
        QVERIFY(!hub.GetDeviceByUniqueKey(recorderKey));
    else
        QCOMPARE(recorder->GetChildDevices().size(), channelGone ? 1 : 2);
    if (added) {
        QVERIFY(!added->GetUniqueKey().isEmpty());
        // The hub must hold the very record registered in the setup copy, not a duplicate with the
        // same GUID.
        QCOMPARE(hub.GetDevice(added->GetGuid()), added);
        QVERIFY(registry.Get(added->GetManagerID()));
        const TySpDeviceInfo row = stored->GetDeviceByUniqueKey(added->GetUniqueKey());
        QVERIFY(row);
        QCOMPARE(row->GetChildDevices().size(), 4);
        for (const TySpDeviceInfo& addedChannel : added->GetChildDevices()) {
            // Higher indexes show that the recorder was numbered before its channels, which lets
            // their rows refer to it.
            QVERIFY(addedChannel->GetDeviceIndex() > added->GetDeviceIndex());
            QCOMPARE(addedChannel->GetManagerID(), added->GetManagerID());
            const TySpDeviceInfo channelRow = stored->GetDeviceByUniqueKey(addedChannel->GetUniqueKey());
            QVERIFY(channelRow);
            QCOMPARE(channelRow->GetParentDeviceIndex(), added->GetDeviceIndex());
        }
    }
    for (LivePanel* live : m_panels.lives)
        live->CloseStreamAll();
}

// Devices that one close brought in keep their views and sessions at the later closes that
// bring in other cameras: a recorder played in a playback tab and a live view, a camera in a
// live view. Their running records have events on, which their rows do not hold.
void tst_SetupDeviceMerge::laterClosesKeepWhatEarlierOnesAdded()
{
    QGlobalConfig& hub = m_panels.rig->hub;
    CYVOManager& registry = m_panels.rig->engine.registry;
    // A close of a setup copy in which the device was registered.
    const auto closeAdding = [&](TySpDeviceInfo device) {
        std::unique_ptr<QGlobalConfig> setup = CTwoLivePanels::Loaded();
        if (!setup->CreateDevice(device, false, false) || !setup->CreateDevice(device->GetChildDevices(), false, false))
            return false;
        return SELVANTAV2::SetupMerge(setup.get(), &hub, SELVANTAV2::DeviceViews(m_panels.window->GetMainPanel()),
                                      QGlobalConfig::ChangeDevices)
                   .Run()
            && hub.GetDevice(device->GetGuid()) == device;
    };
    // The number keeps names and stream addresses distinct: camera(2) is "new camera 2" with paths
    // /2 and /2/second.
    const auto camera = [](int number) {
        return CEngineFixture::CameraRecord(CEngineFixture::kCameraModel, QStringLiteral("new camera %1").arg(number),
                                            QStringLiteral("rtsp://127.0.0.1/%1").arg(number),
                                            QStringLiteral("rtsp://127.0.0.1/%1/second").arg(number));
    };
    const TySpDeviceInfo recorder = CEngineFixture::RecorderRecord(CEngineFixture::kRecorderModel, 2);
    recorder->SetDeviceName(QStringLiteral("new recorder"));
    QVERIFY(closeAdding(recorder));
    const TySpDeviceInfo first = camera(1);
    QVERIFY(closeAdding(first));
    const TySpDeviceInfo channel = recorder->GetChildDevices().value(0);
    // A premise of the test: with events off from the start, the check at the end of the loop
    // would say nothing about the merge.
    QVERIFY(channel && recorder->GetEnableEvent() && first->GetEnableEvent());
    TabWidget* tabs = m_panels.window->GetMainPanel(0)->GetTabWidget();
    auto* playback = qobject_cast<SELVANTAV2::PlaybackPanel*>(tabs->addDisplay(PRIMARY_PLAYBACK_NEXT));
    QVERIFY(playback);
    emit playback->signalNeedConnectDevices({}, {channel}, -1);
    QCOMPARE(playback->GetDeviceID(0), channel->GetGuid());
    for (const auto& each : {qMakePair(0, channel), qMakePair(1, first)}) {
        int view = each.first;
        TySpDeviceInfo device = each.second;
        m_panels.lives[0]->DeviceConnectStream(view, device);
        QCOMPARE(ViewGuid(0, each.first), device->GetGuid());
    }
    const QSharedPointer<CYVOManage> recorderSession = registry.GetSharedPtr(recorder->GetManagerID());
    const QSharedPointer<CYVOManage> cameraSession = registry.GetSharedPtr(first->GetManagerID());
    QVERIFY(recorderSession && cameraSession);

    // The second pass matters as well, since it starts from the state and the rows that the first
    // one left.
    for (int number = 2; number <= 3; ++number) {
        QVERIFY(closeAdding(camera(number)));
        QCOMPARE(playback->GetDeviceID(0), channel->GetGuid());
        QCOMPARE(ViewGuid(0, 0), channel->GetGuid());
        QCOMPARE(ViewGuid(0, 1), first->GetGuid());
        // The registry must still list both sessions, and below, the records' manager IDs must
        // still lead to them. Either check alone would miss a session that stayed listed while its
        // device moved to a new one.
        QVERIFY(registry.GetAll().contains(recorderSession));
        QVERIFY(registry.GetAll().contains(cameraSession));
        QCOMPARE(registry.GetSharedPtr(recorder->GetManagerID()), recorderSession);
        QCOMPARE(registry.GetSharedPtr(first->GetManagerID()), cameraSession);
        QVERIFY(recorder->GetEnableEvent() && channel->GetEnableEvent() && first->GetEnableEvent());
    }
    tabs->setCurrentWidget(playback);
    tabs->removeCurrentDisplay();
    for (LivePanel* live : m_panels.lives)
        live->CloseStreamAll();
}

// Provides main() and the application object the widgets need. The .moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_SetupDeviceMerge)
#include "tst_SetupDeviceMerge.moc"
