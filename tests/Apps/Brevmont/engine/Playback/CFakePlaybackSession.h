#pragma once

#include "CYVOManage.h"

#include <QMutex>
#include <QStringList>

#include <functional>

class CYVOPlayback;

// A device session that records the playback calls it gets instead of reaching a
// plug-in. A hook runs inside every call, as a plug-in's own work would.
class CFakePlaybackSession : public CYVOManage
{
public:
    explicit CFakePlaybackSession(JV_DEVICE_TYPE type = JV_DEVICE_TYPE_ARDOVA_NVR);

    CYVOPlayback* ConnectPlaybackStream(CPBManage* manager, YVOSearchMessageCallback* owner, QDateTime time,
                                        PLAYBACK_DIRECTION direction, unsigned streamFlags, int extra) override;
    void DisconnectPlaybackStream() override;
    bool IsPlaybackInitialized() override { return initialised; }
    void RemovePlaybackDeviceAll() override { Record("RemoveAll"); }
    bool TimeJump(int y, int mo, int d, int h, int mi, int s, int overlap) override;
    bool Pause(bool flag) override;
    bool Resume() override;
    bool ForwardPlay(int level) override;
    bool BackwardPlay(int level) override;
    bool SetPlaybackSpeed(int level, bool forward) override;
    bool StepForward() override;
    bool StepBackward() override;

    QStringList Take();
    void Record(const QString& call);

    // What ConnectPlaybackStream answers and whether the playback is initialised afterwards.
    CYVOPlayback* answer = nullptr;
    bool initialiseOnConnect = true;
    bool initialised = false;
    std::function<void()> duringCall;

private:
    QMutex m_mutex;
    QStringList m_calls;
};
