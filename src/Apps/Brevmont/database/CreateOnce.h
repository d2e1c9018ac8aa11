#pragma once

#include <QAtomicPointer>
#include <QMutex>
#include <QMutexLocker>

namespace Database {

// The process-wide object of a database class, made on first use; safe from any thread.
template <class T> T* CreateOnce(QAtomicPointer<T>& instance, QMutex& mutex)
{
    if (T* existing = instance.loadAcquire())
        return existing;
    QMutexLocker locker(&mutex);
    if (!instance.loadAcquire())
        instance.storeRelease(new T(nullptr));
    return instance.loadAcquire();
}

} // namespace Database
