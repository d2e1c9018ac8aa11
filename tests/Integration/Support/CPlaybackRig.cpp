/*
 * Builds a playback stack over a simulated recorder and takes it down again. Start makes the
 * simulator, the engine records with a live session, the database, the manager and the views, then
 * hands over a first playback session through Connect, which can be called again with another
 * session. Stop releases the parts in an order that keeps what the manager points to alive until
 * it is gone. The destructor calls Stop, so a Start that failed halfway is cleaned up too.
 */
#include "CPlaybackRig.h"

#include "CKitTestEnvironment.h"
#include "CPBManage.h"
#include "CRecorderSimulator.h"
#include "CVistrel.h"
#include "CYVOManage.h"

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kWaitMs = 20000;

} // namespace

CPlaybackRig::CPlaybackRig() = default;

CPlaybackRig::~CPlaybackRig()
{
    Stop();
}

bool CPlaybackRig::Start(const CRecorderScenario& scenario, const QStringList& channelNames)
{
    simulator = std::make_unique<CRecorderSimulator>(scenario);
    if (!simulator->Start())
        return false;
    const int channels = channelNames.size();
    // The command port is read from the running simulator, which is why the simulator starts
    // before the records are made.
    setup = std::make_unique<CRecorderEngineSetup>(simulator->GetPorts().command, channels);
    setup->recorder->SetDeviceIndex(kRecorderIndex);
    for (int channel = 0; channel < channels; ++channel) {
        setup->cameras[channel]->SetParentDeviceIndex(kRecorderIndex);
        setup->cameras[channel]->SetDeviceName(channelNames.at(channel));
    }
    // The recorder's live session in the registry, as the live side made it.
    setup->registry->Add(JV_DEVICE_TYPE_ARDOVA_NVR, setup->recorder->GetGuid(),
                         CRecorderEngineSetup::kGenericRecorderModel, false);
    database = std::make_unique<ConfigDatabaseFixture>();
    if (!database->IsReady())
        return false;
    manager = std::make_unique<JOVPlayBackCtrlManager>(setup->config.get(), &database->Database());
    manager->setSkin(CKitTestEnvironment::Skin());
    // The views the playback draws into, as the playback tab hands them to the playback manager.
    panel = std::make_unique<SELVANTAV2::DispPanel>();
    if (!panel->GetVistrel()->Create(channels, QRect(0, 0, 640, 480), false, panel.get()))
        return false;
    panel->GetVistrel()->SetViewLayout(2);
    panel->resize(640, 480);
    panel->show();
    manager->getPBManagePtr()->SetDisplayControl(panel.get());
    session = PlaybackSession();
    return Connect(session);
}

void CPlaybackRig::Stop()
{
    // The playback tab keeps no session of its own: the manager holds the last reference.
    session.reset();
    // The manager is null when Start failed before making it, or when Stop has already run.
    if (manager)
        manager->uninitialize();
    // The manager goes before the views, the configuration and the database, as it was given
    // pointers to all three.
    manager.reset();
    panel.reset();
    setup.reset();
    database.reset();
    simulator.reset();
}

// Copies the identity of session 0 in the registry, the one Start added, so it can be called only
// after that.
QSharedPointer<CYVOManage> CPlaybackRig::PlaybackSession() const
{
    const QSharedPointer<CYVOManage> live = setup->registry->GetSharedPtr(0);
    return QSharedPointer<CYVOManage>::create(live->GetID(), live->GetDeviceType(), live->GetDeviceGuid(),
                                              live->GetModelID(), setup->registry->GetGlobalConfig(), false);
}

std::list<_PLAYBACKDEVICEINFO> CPlaybackRig::PlaybackSet() const
{
    std::list<_PLAYBACKDEVICEINFO> set;
    // The view number is the channel index: four cameras fill views 0 to 3.
    for (int view = 0; view < setup->cameras.size(); ++view)
        set.push_back({view, setup->cameras.at(view)->GetGuid()});
    return set;
}

bool CPlaybackRig::Connect(const QSharedPointer<CYVOManage>& newSession)
{
    // The spy is attached before the change of device, so a report sent during that call is
    // counted as well.
    QSignalSpy spans(manager.get(), &JOVPlayBackCtrlManager::updateRecInfo);
    if (!manager->changeDevice(newSession, PlaybackSet()))
        return false;
    return QTest::qWaitFor([&] { return spans.count() > 0; }, kWaitMs);
}
