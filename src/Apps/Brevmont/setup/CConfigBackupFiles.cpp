/*
 * Moves configuration databases out of and into the program through scratch files, so that a
 * half-written file never bears the final name. An export copies the running database and renames
 * the copy over the target. An import passes four steps in order: bounded copy, check, rebuild and
 * taking the staged name. The first step that fails writes the reason and ends the chain.
 */
#include "CConfigBackupFiles.h"

#include "CScratchFiles.h"
#include "QConfigDatabase.h"
#include "QConfigDatabaseFile.h"
#include "QGlobalConfig.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString WorkDir()
{
    return QGlobalConfig::GetInstance()->GetWorkDir();
}

// Lets a caller report and return in one expression; reason is written without a test, so it must
// not be null.
bool Fail(QString* reason, const QString& text)
{
    *reason = text;
    return false;
}

} // namespace

bool CConfigBackupFiles::Export(const QString& target, QString* reason)
{
    CScratchFiles scratch(WorkDir());
    // Made beside the target because rename() works only within one file system.
    const QString temporary = scratch.Make(target);
    if (temporary.isEmpty())
        return Fail(reason, QStringLiteral("no file can be made beside %1").arg(target));
    if (!Database::QConfigDatabase::GetInstance()->copyInto(temporary))
        return Fail(reason, QStringLiteral("the database could not be copied to %1").arg(temporary));
    // Set before the rename, so that the file does not first appear under its final name and get
    // its permissions later.
    QFile::setPermissions(temporary, kOwnerOnly);
    // Replaces an existing target in one step: a reader finds either the old file or the whole new
    // one.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0)
        return Fail(reason, QStringLiteral("%1 could not be replaced").arg(target));
    return true;
}

bool CConfigBackupFiles::Stage(const QString& source, const QString& staged, QString* reason)
{
    // Saves the work when the name is taken at the outset; Take() tests it again at the end, when
    // another import may have been staged.
    if (QFileInfo::exists(staged))
        return Fail(reason, QStringLiteral("an import is staged already as %1").arg(staged));
    // The checks and the rebuild read a private copy: the chosen file may change meanwhile.
    CScratchFiles scratch(WorkDir());
    const QString copy = scratch.Make(staged);
    const QString rebuilt = scratch.Make(staged);
    if (copy.isEmpty() || rebuilt.isEmpty())
        return Fail(reason, QStringLiteral("no file can be made beside %1").arg(staged));
    // The order matters: the size bound holds before SQLite opens the copy, and only a copy
    // without fault is rebuilt. What gets staged is the rebuilt file, not the copy of the source.
    return CopyBounded(source, copy, reason) && Check(source, copy, reason)
           && Database::QConfigDatabaseFile::Rebuild(copy, rebuilt, reason) && Take(rebuilt, staged, reason);
}

bool CConfigBackupFiles::CopyBounded(const QString& source, const QString& copy, QString* reason)
{
    // A pipe or a device would never end, or end anywhere.
    if (!QFileInfo(source).isFile())
        return Fail(reason, QStringLiteral("%1: no readable regular file").arg(source));
    QFile input(source);
    QFile output(copy);
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Fail(reason, QStringLiteral("%1 could not be copied beside %2").arg(source, copy));
    for (qint64 total = 0;;) {
        // Reads at most 1 MiB at a time. An empty block means the end or a read error alike, so
        // the error is looked at after the loop.
        const QByteArray block = input.read(1 << 20);
        if (block.isEmpty())
            break;
        total += block.size();
        // Tested before the write, so the copy never grows past the bound even if the source grows
        // while it is read; a file of exactly the bound passes.
        if (total > Database::QConfigDatabaseFile::kMaxFileBytes)
            return Fail(reason, QStringLiteral("%1: larger than %2 bytes")
                                    .arg(source)
                                    .arg(Database::QConfigDatabaseFile::kMaxFileBytes));
        if (output.write(block) != block.size())
            return Fail(reason, QStringLiteral("%1 could not be copied beside %2").arg(source, copy));
    }
    // Flushing here brings out a late write error, such as a full disk, which the closing
    // destructor could not report.
    if (input.error() != QFileDevice::NoError || !output.flush())
        return Fail(reason, QStringLiteral("%1 could not be copied beside %2").arg(source, copy));
    return true;
}

bool CConfigBackupFiles::Check(const QString& source, const QString& copy, QString* reason)
{
    // An empty fault text means the copy is acceptable; otherwise the message names the user's
    // file, not the scratch copy.
    const QString fault = Database::QConfigDatabaseFile::Fault(copy);
    return fault.isEmpty() || Fail(reason, QStringLiteral("%1: %2").arg(source, fault));
}

// link() fails when the new name exists, where rename() would overwrite it. It adds a second name
// to the same file, so the staged one remains when the scratch name is removed.
bool CConfigBackupFiles::Take(const QString& rebuilt, const QString& staged, QString* reason)
{
    // SQLite wrote the rebuilt file through to the disk when it committed. The staged name is taken only when free: an import staged meanwhile stays.
    if (::link(QFile::encodeName(rebuilt).constData(), QFile::encodeName(staged).constData()) != 0)
        return Fail(reason, QStringLiteral("%1 could not be staged").arg(staged));
    return true;
}
