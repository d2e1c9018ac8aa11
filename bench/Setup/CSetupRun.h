#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>

class Brevmont;
class QWidget;

// Drives the started program as an operator would: logs in, opens the setup window from
// the title bar's menu signal, shows each tab for the first time, renames one device on
// the Devices page, saves and closes the window. Each measured step runs from its trigger
// until its end is seen and the events it queued are handled; its wall time and the GUI
// thread's CPU time are printed as "RESULT <step> <wall ms> <GUI CPU ms>". After the last
// step, once the freed memory has had its time to go back to the system, the process's
// resident memory after the login and then is printed as "MEMORY <login bytes> <end bytes>".
// The process ends then, with status 1 when a step did not end in time.
class CSetupRun : public QObject
{
public:
    explicit CSetupRun(Brevmont* window);

    void Start();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Step
    {
        QString name;
        std::function<bool()> ready;
        std::function<void()> trigger;
        std::function<bool()> done;
        bool measured = true;
    };

    void BuildSteps();
    void AddTabSteps();
    void Poll();
    void Finish(bool ended);
    void End();
    // True once the widget received a paint event after the current step's trigger.
    bool Painted(const QWidget* widget) const { return widget && m_painted.contains(widget); }
    void RenameOneDevice();

    Brevmont* m_pWindow;
    QList<Step> m_steps;
    int m_nStep = 0;
    bool m_bTriggered = false;
    bool m_bEnded = false;
    QTimer m_poll;
    QElapsedTimer m_wall;
    QElapsedTimer m_stepClock;
    double m_dCpuAtTrigger = 0;
    qint64 m_nResidentAfterLogin = 0;
    QSet<const QWidget*> m_painted;
};
