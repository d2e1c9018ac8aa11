#include "CPrivateFiles.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

// Sets the mode of what path names itself, not of what a link there points to.
bool SetMode(const QString& path, bool folder)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || S_ISLNK(status.st_mode))
        return false;
    const mode_t mode = folder ? kFolderMode : kFileMode;
    if ((status.st_mode & 07777) == mode)
        return true;
    if (::chmod(name.constData(), mode) == 0)
        return true;
    qWarning("[CPrivateFiles::SetMode] ERROR - the mode of %s cannot be set: %s", name.constData(),
             std::strerror(errno));
    return false;
}

} // namespace

bool CPrivateFiles::MakeFolder(const QString& path)
{
    return QDir().mkpath(path) && SetMode(path, true);
}

void CPrivateFiles::Tighten(const QString& folder)
{
    if (!SetMode(folder, true))
        return;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (!entry.isSymLink())
            SetMode(entry.filePath(), entry.isDir());
    }
}

bool CPrivateFiles::Reserve(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (descriptor >= 0)
        ::close(descriptor);
    return descriptor >= 0 || errno == EEXIST;
}

bool CPrivateFiles::Restrict(const QString& path)
{
    return SetMode(path, false);
}
