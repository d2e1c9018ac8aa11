#pragma once

#include <QReadWriteLock>

// The style tables of the kit's locked widgets: one short hold of the lock per value.
namespace KitLocked {

template <typename T>
T Read(QReadWriteLock& lock, const T& value)
{
    QReadLocker locker(&lock);
    return value;
}

// Stores five values given in a setter's own order into the table slots named by order.
template <typename T>
void StoreFive(QReadWriteLock& lock, T (&table)[5], const int (&order)[5], const T& first, const T& second,
               const T& third, const T& fourth, const T& fifth)
{
    QWriteLocker locker(&lock);
    table[order[0]] = first;
    table[order[1]] = second;
    table[order[2]] = third;
    table[order[3]] = fourth;
    table[order[4]] = fifth;
}

} // namespace KitLocked
