#pragma once

#include "EPrimaryClassification.h"

#include <QString>
#include <QWidget>

#include <atomic>

class CVistrel;
struct _NOTIFY_DEVICE_EVENT;

namespace SELVANTAV2 {

class MainPanel;

// A tab panel that shows video: it owns the display surface of its views.
class DispPanel : public QWidget
{
    Q_OBJECT

public:
    // Drops a panel from everything that draws into it from other threads.
    using ReleaseHandler = void (*)(DispPanel* panel);

    explicit DispPanel(QWidget* parent = nullptr);
    ~DispPanel() override;

    // The panel's display surface, created with the panel.
    CVistrel* GetVistrel() const { return m_pVistrel; }

    // What the main window asks of every display panel; these do nothing here: the live
    // and playback panels act on them.
    virtual void EnableLayoutBtn(bool) {}
    // The new microphone and speaker mute states (true: muted).
    virtual void EnableMicBtn(bool) {}
    virtual void EnableAudioBtn(bool) {}
    // Shows the event's device in the panel's event-view slot.
    virtual void ViewEventChannel(_NOTIFY_DEVICE_EVENT*) {}
    // Sets or clears the recording mark of the views that show the camera of the key.
    virtual void SetEnableERecord(QString&, bool) {}

    // The kind, fixed when the tab widget creates the panel.
    virtual EPrimaryClassification getClassification() const { return m_eClassification; }
    void setClassification(EPrimaryClassification kind) { m_eClassification = kind; }
    QString getTitle() const { return m_strTitle; }
    void setTitle(const QString& title) { m_strTitle = title; }
    // The main panel that shows the panel; null until one takes it.
    MainPanel* GetMainPanel() const { return m_pMainPanel; }
    void SetMainPanel(MainPanel* panel) { m_pMainPanel = panel; }

    // Called when any panel goes away, before its display surface does.
    static void SetReleaseHandler(ReleaseHandler handler);

protected:
    // Runs the release handler; a subclass whose members workers reach calls
    // it first thing in its own destructor.
    void Release();

private:
    static std::atomic<ReleaseHandler> s_releaseHandler;
    CVistrel* m_pVistrel;
    EPrimaryClassification m_eClassification = PRIMARY_LIVE_1;
    QString m_strTitle;
    MainPanel* m_pMainPanel = nullptr;
};

} // namespace SELVANTAV2
