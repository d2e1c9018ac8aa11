#pragma once

#include "LivePanel.h"

#include <QDateTime>

class CYVOManager;

namespace SELVANTAV2 {

// A live panel reduced to one view that shows one camera or recorder channel, live or in
// instant playback from a given time, over a device session of its own: every connect
// opens a second connection to the device, unknown to the session registry.
class QuickViewDisplyaWidget : public LivePanel
{
    Q_OBJECT

public:
    enum PlayMode { Live = 0, InstantPlayback = 1 };

    // Where the instant playback's time bar starts and where it plays from.
    struct BarTimes
    {
        QDateTime barStart;
        QDateTime position;
    };

    QuickViewDisplyaWidget(QGlobalConfig* config, TySpDeviceInfo device, SvContainer* container,
                           CYVOManager* manager, int playMode, QDateTime startTime, QWidget* parent);
    ~QuickViewDisplyaWidget() override;

    // False without skin or monitor, or when a device was given and no session resulted.
    bool Initialize() override;
    void CloseStream(int slot) override;
    void DeviceConnectStream(int& channel, TySpDeviceInfo& device) override;
    void processPreChangeMainPanel() override {}
    void processPostChangeMainPanel() override {}
    void OnUpDatePreference() override {}
    // Arrives on the plug-in's callback thread.
    void OnRecStartEndInfoCallback(CYVOManage* session, const QDateTime& start, const QDateTime& end) override;

    int GetPlayMode() const { return m_nPlayMode; }
    // Where instant playback starts, its clock fields marked UTC.
    QDateTime GetStartTime() const { return m_startTime; }
    // The private live session; null until a device was connected.
    CYVOManage* GetSession() const { return m_pSession; }
    // The session that plays the instant playback, else the live one.
    CYVOManage* GetStreamSession();
    // Replaces the shown device, live; true when a session resulted.
    bool changeDevice(TySpDeviceInfo device, int mode, QDateTime time);

    // The time bar of an instant playback asked to start at wanted, for the recorded range.
    static BarTimes InstantBarTimes(const QDateTime& start, const QDateTime& end, const QDateTime& wanted);

public slots:
    void slotNeedConnectDevices(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                                const QList<TySpDeviceInfo>& lstDeviceInfo, int nChannel);
    void slotActMicrophone();
    void slotActInstPlayExit();
    void slotInstantPlayback(int slot);
    void slotCloseInstantPlayback(int slot);
    void slotKeyPress(QKeyEvent*) {}
    void slotKeyPressChildWidget() {}
    void slotChangeLayout(CLayoutItem*) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    CYVOManage* SessionOf(const TySpDeviceInfo& device) const override;

private:
    // Connects the new private session to the device (a recorder channel through its recorder).
    bool ConnectSession(const TySpDeviceInfo& device);
    // Disconnects and deletes the instant playback and the private session.
    void ReleaseSessions();
    // Leaves the view with the device's caption and the disconnected look.
    void ShowFailure(int slot, const TySpDeviceInfo& device, const char* reason);
    // Starting: the first range answer of this playback, which starts it playing.
    void ApplyBarTimes(int slot, const BarTimes& times, bool starting);

    TySpDeviceInfo m_device;
    CYVOManage* m_pSession = nullptr;
    int m_nPlayMode = Live;
    QDateTime m_startTime;
    CYVOManager* m_pManager = nullptr;
};

} // namespace SELVANTAV2
