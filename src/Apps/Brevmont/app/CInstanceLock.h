#pragma once

#include <QString>

// Marks the one running instance of the program for the user: an exclusive lock on a
// file in the user's data folder. The system drops the lock when the process ends in any
// way, so a crashed or killed instance never blocks the next start.
class CInstanceLock
{
public:
    CInstanceLock() = default;
    ~CInstanceLock();
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;

    // False when another process holds the lock or the file cannot be opened.
    bool Acquire(const QString& filePath);
    bool IsHeld() const { return m_fd >= 0; }
    void Release();

private:
    int m_fd = -1;
};
