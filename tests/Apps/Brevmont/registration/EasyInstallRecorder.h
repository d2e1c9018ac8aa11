#pragma once

#include "DeviceInfo.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class QEasyInstall;

// Records the engine's reports on the threads that emit them, each with the phase the test
// was in at that moment.
class EasyInstallRecorder : public QObject
{
    Q_OBJECT

public:
    enum class Report { Found, LoggedIn, Failed, Finished };
    struct Entry {
        Report report;
        QString key;    // the MAC text, else the ONVIF identity
        int code = 0;   // of a failure
        TySpDeviceInfo device;
        int phase = 0;
    };

    explicit EasyInstallRecorder(QEasyInstall* engine);

    void setPhase(int phase) { m_phase.store(phase); }
    QList<Entry> all() const;
    QList<Entry> of(Report report) const;
    void clear();

private:
    void Add(Entry entry);

    mutable QMutex m_mutex;
    QList<Entry> m_entries;
    std::atomic<int> m_phase{0};
};
