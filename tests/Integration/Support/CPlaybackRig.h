#pragma once

#include "CRecorderEngineSetup.h"
#include "CRecorderScenario.h"
#include "ConfigDatabaseFixture.h"
#include "DispPanel.h"
#include "JOVPlayBackCtrlManager.h"
#include "_PLAYBACKDEVICEINFO.h"

#include <QSharedPointer>
#include <QStringList>

#include <list>
#include <memory>

class CRecorderSimulator;
class CYVOManage;

// A playback tab's control manager over the recorder simulator, built as the playback tab
// builds it: the recorder and its named channels in the engine's records (the recorder
// at database index 7), its live session in the registry, a configuration database, the
// views the playback draws into and a playback session handed to the manager.
class CPlaybackRig
{
public:
    static constexpr int kRecorderIndex = 7;

    CPlaybackRig();
    ~CPlaybackRig();

    // Starts the simulator and connects a first session; false when something failed.
    bool Start(const CRecorderScenario& scenario, const QStringList& channelNames);
    // Tears everything down, the manager's last session reference first.
    void Stop();

    // A new playback session of the recorder, as the playback tab makes one.
    QSharedPointer<CYVOManage> PlaybackSession() const;
    // Every channel in its own view.
    std::list<_PLAYBACKDEVICEINFO> PlaybackSet() const;
    // Hands the session over; true once the first span report was handled.
    bool Connect(const QSharedPointer<CYVOManage>& session);

    std::unique_ptr<CRecorderSimulator> simulator;
    std::unique_ptr<CRecorderEngineSetup> setup;
    std::unique_ptr<ConfigDatabaseFixture> database;
    std::unique_ptr<SELVANTAV2::DispPanel> panel;
    std::unique_ptr<JOVPlayBackCtrlManager> manager;
    QSharedPointer<CYVOManage> session;
};
