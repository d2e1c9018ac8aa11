/*
 * Holds an exclusive flock on a file for as long as its descriptor stays open, from Acquire to
 * Release or destruction.
 */
#include "CInstanceLock.h"

#include "CPrivateFiles.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CInstanceLock::~CInstanceLock()
{
    Release();
}

bool CInstanceLock::Acquire(const QString& filePath)
{
    if (IsHeld())
        return true;
    CPrivateFiles::MakeFolder(QFileInfo(filePath).absolutePath());
    // Close-on-exec keeps programs started from here from inheriting the descriptor, which would
    // hold the lock after this process ends.
    const int fd = ::open(QFile::encodeName(filePath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        qWarning("[CInstanceLock::Acquire] ERROR - cannot open the lock file: %s", std::strerror(errno));
        return false;
    }
    // Non-blocking: a lock held elsewhere fails at once instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void CInstanceLock::Release()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}
