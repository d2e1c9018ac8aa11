#pragma once

#include "Scoutra/IDeviceInfoCallback.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QThread>

#include <functional>

// Keeps a copy of every reported device with the thread it came on; safe from any thread.
class DiscoveryRecorder : public IDeviceInfoCallback {
public:
    struct Report {
        _DEVICE_INFO_T device;
        QThread* thread;
        int workerSearchType;   // the search type of the worker whose thread it is, else -1
    };

    void onDeviceInfo(unsigned char status, QDeviceInfo* description) override;
    void onDiscovery(_DEVICE_INFO_T* device) override;

    int count() const;
    Report at(int index) const;
    QList<Report> all() const;
    // The reports whose text field equals text (field as a member pointer of the record).
    template <size_t N>
    QList<Report> where(char (_DEVICE_INFO_T::*field)[N], const QByteArray& text) const
    {
        QList<Report> found;
        for (const Report& report : all()) {
            if (QByteArray((report.device.*field)) == text)
                found.append(report);
        }
        return found;
    }
    void clear();
    // Runs inside every report, on the reporting thread.
    void setHook(std::function<void(const _DEVICE_INFO_T&)> hook);

private:
    mutable QMutex m_mutex;
    QList<Report> m_reports;
    std::function<void(const _DEVICE_INFO_T&)> m_hook;
};
