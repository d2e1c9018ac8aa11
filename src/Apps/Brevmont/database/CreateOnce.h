#pragma once

#include <QAtomicPointer>
#include <QMutex>
#include <QMutexLocker>

namespace Database {

// The process-wide object of a database class, made on first use; safe from any thread.
// onCreate runs once on the new object before any other caller can see it.
template <class T> T* CreateOnce(QAtomicPointer<T>& instance, QMutex& mutex, void (*onCreate)(T*) = nullptr)
{
    if (T* existing = instance.loadAcquire())
        return existing;
    QMutexLocker locker(&mutex);
    if (!instance.loadAcquire()) {
        T* created = new T(nullptr);
        if (onCreate)
            onCreate(created);
        instance.storeRelease(created);
    }
    return instance.loadAcquire();
}

} // namespace Database
