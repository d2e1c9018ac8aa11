/*
 * Moves map pictures through two folders of the work folder, "maps/staged" and "maps".
 * StagedPath() makes the folders and a fresh name, Copy() fills that file, and Place() renames it
 * into "maps" under the same file name. Since the name does not change, Unplace() can work out
 * both ends from the staged path alone. DropStaged() clears away what was never placed.
 */
#include "MapPictureFiles.h"

#include "CPrivateFiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString MapsFolder(const QString& workDir)
{
    return QDir(workDir).filePath(QStringLiteral("maps"));
}

QString StagedFolder(const QString& workDir)
{
    return QDir(MapsFolder(workDir)).filePath(QStringLiteral("staged"));
}

// True only for a direct child of the folder: "maps/staged/a.png" is not in "maps", which is why
// IsOwned() asks about both folders. The paths are compared as text, with links not resolved.
bool IsIn(const QString& folder, const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).absolutePath() == QDir(folder).absolutePath();
}

// write() may take only part of the block, so the rest is offered again until nothing is left. A
// call interrupted by a signal is simply repeated.
bool WriteAll(int descriptor, const char* data, ssize_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(length));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            // A write of 0 bytes sets no errno; one is set here so that CopyBytes() does not
            // return 0, which would mean success.
            errno = EIO;
            return false;
        }
        data += written;
        length -= written;
    }
    return true;
}

// rename() replaces a file there in one step; QFile::rename() would refuse it.
bool Move(const QString& from, const QString& to, const char* method)
{
    // Works only within one file system, which holds as long as "staged" is an ordinary folder
    // inside "maps".
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    qWarning().noquote() << QStringLiteral("[MapPictureFiles::%1] ERROR - \"%2\" not moved to \"%3\": %4")
                                .arg(QLatin1String(method), from, to, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

// 0 once every byte of source is in target and on the disk; else the errno.
int CopyBytes(int source, int target)
{
    char block[1 << 16];
    for (;;) {
        // A file of 150000 bytes typically comes as 65536, 65536 and 18928 bytes; the read of 0
        // after them marks the end.
        const ssize_t read = ::read(source, block, sizeof(block));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return errno;
        // The copy counts as done only after fsync(), so a full disk or write error reported late
        // is still returned.
        if (read == 0)
            return ::fsync(target) == 0 ? 0 : errno;
        if (!WriteAll(target, block, read))
            return errno;
    }
}

} // namespace

namespace MapPictureFiles {

QString StagedPath(const QString& workDir, const QString& mapGuid, const QString& format)
{
    // The braces of the guid are left out of the file name. The unique part of 32 hex digits keeps
    // two pictures chosen for the same map apart.
    QString name = mapGuid;
    name.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    // Both the folder of the pictures in place and that of the staged ones are private.
    CPrivateFiles::MakeFolder(MapsFolder(workDir));
    CPrivateFiles::MakeFolder(StagedFolder(workDir));
    const QString unique = QUuid::createUuid().toString(QUuid::Id128);
    return QDir(StagedFolder(workDir)).filePath(QStringLiteral("%1_%2.%3").arg(name, unique, format));
}

int Copy(const QString& source, const QString& staged)
{
    const int input = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (input < 0)
        return errno;
    const QByteArray target = QFile::encodeName(staged);
    // O_EXCL refuses a file that is already there. In that case output is negative, so the
    // unlink() below is skipped and the existing file stays.
    const int output = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    int error = output < 0 ? errno : CopyBytes(input, output);
    // close() can report a write error too, but it must not hide an earlier one.
    if (output >= 0 && ::close(output) != 0 && error == 0)
        error = errno;
    ::close(input);
    if (error != 0 && output >= 0)
        ::unlink(target.constData());
    return error;
}

bool IsStaged(const QString& workDir, const QString& path)
{
    return IsIn(StagedFolder(workDir), path);
}

QString PlacedPath(const QString& workDir, const QString& stagedPath)
{
    return QDir(MapsFolder(workDir)).filePath(QFileInfo(stagedPath).fileName());
}

bool IsOwned(const QString& workDir, const QString& path)
{
    return IsIn(MapsFolder(workDir), path) || IsStaged(workDir, path);
}

bool Place(const QString& workDir, const QString& stagedPath)
{
    return Move(stagedPath, PlacedPath(workDir, stagedPath), "Place");
}

void Unplace(const QString& workDir, const QString& stagedPath)
{
    Move(PlacedPath(workDir, stagedPath), stagedPath, "Unplace");
}

void DropStaged(const QString& workDir)
{
    // Removes the folder along with its files; StagedPath() makes it again when next needed. A
    // folder that does not exist is no error.
    QDir staged(StagedFolder(workDir));
    if (staged.exists() && !staged.removeRecursively())
        qWarning().noquote() << QStringLiteral("[MapPictureFiles::DropStaged] ERROR - \"%1\" not removed")
                                    .arg(staged.path());
}

} // namespace MapPictureFiles
