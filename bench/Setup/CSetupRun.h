#pragma once

#include "DeviceInfo.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>

class Brevmont;
class QDeviceRegisterGroupDlg;
class QManualRegisterDlg;
class QWidget;

// Drives the started program as an operator would, on one road: logs in, opens the setup
// window from the title bar's menu signal and then, by road,
// - Rename: shows each tab for the first time, renames a camera in Device Modify's dialog,
//   saves and closes the window;
// - Delete: picks up to 300 cameras on the Devices page (a click, then Shift+Down), deletes
//   them, saves and closes;
// - Untouched: closes the window again without an edit;
// - DeleteAll: filters the list, ticks its check-all box (which ticks the hidden rows too),
//   deletes and closes with Save.
// Each measured step runs from its trigger until its end is seen and the events it queued are
// handled; its wall time and the GUI thread's CPU time are printed as "RESULT <step> <wall ms>
// <GUI CPU ms>". What the road edited is printed as "EDIT rename <device index> <new name>" or
// "EDIT delete <device index>,...", a question the window asked as "ASKED <text>". The process
// ends after the last step, with status 1 when a step did not end in time; 3 s after it, once
// the freed memory has had its time to go back to the system, the process's resident memory
// after the login and then is printed as "MEMORY <login bytes> <end bytes>".
class CSetupRun : public QObject
{
public:
    enum Road { Rename, Delete, Untouched, DeleteAll };

    CSetupRun(Brevmont* window, Road road);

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

    void Add(const QString& name, std::function<void()> trigger, std::function<bool()> done, bool measured = true);
    void AddLoginSteps();
    void AddTabSteps();
    void AddRenameSteps();
    void AddDeleteSteps(const QString& name, std::function<void()> pick);
    void AddSaveSteps(const QString& name);
    // The close, answering a question about unsaved changes with Yes, as the operator who
    // edited would.
    void AddCloseStep(const QString& name);
    void Poll();
    void Finish(bool ended);
    void End();
    // True once the widget received a paint event after the current step's trigger.
    bool Painted(const QWidget* widget) const { return widget && m_painted.contains(widget); }
    QDeviceRegisterGroupDlg* Page() const;
    void PickCameras();
    void TickFilteredList();
    // The devices the picked rows stand for, as the Delete button takes them.
    void NotePicked();

    Brevmont* m_pWindow;
    QList<Step> m_steps;
    int m_nStep = 0;
    bool m_bTriggered = false;
    bool m_bEnded = false;
    QTimer m_poll;
    QElapsedTimer m_stepClock;
    double m_dCpuAtTrigger = 0;
    qint64 m_nResidentAfterLogin = 0;
    QSet<const QWidget*> m_painted;
    QPointer<QManualRegisterDlg> m_pModify;
    TySpDeviceInfo m_spRenamed;
    QList<qint64> m_listDeleted;
    int m_nRowsBefore = 0;
    QStringList m_listEdits;
};
