/*
 * Copies a firmware file into a temporary directory and hashes the very blocks it writes, then
 * keeps the copy alive while devices upload from it. Make() creates the object, and Track() enters
 * a device in the set of running uploads. Progress, failure, the device's destruction or a direct
 * Untrack() takes it out again. The object deletes itself only when that set is empty and
 * ReleaseWhenIdle() has been called, so a pause between two uploads does not end it.
 */
#include "CFirmwareCopy.h"

#include "COffThreadCall.h"
#include "UpgradeInfo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 kBlock = 1 << 20;

} // namespace

CFirmwareCopy* CFirmwareCopy::Make(const QString& path, Problem* problem, Progress* progress)
{
    std::unique_ptr<CFirmwareCopy> copy(new CFirmwareCopy);
    Problem found = NoProblem;
    // The lambda writes to found on the other thread, so the result is read only after Run()
    // returns.
    COffThreadCall::Run([&] { found = copy->CopyFrom(path, progress); });
    if (problem)
        *problem = found;
    // The unique_ptr then destroys the object and with it the temporary directory, including a
    // partly written copy.
    if (found != NoProblem)
        return nullptr;
    // Left over at the program's end when an upload never reported its end.
    copy->setParent(QCoreApplication::instance());
    return copy.release();
}

// The cheap tests come first, so a file refused by type or size leaves no temporary directory
// behind. A missing path passes them and fails at open() as Unreadable.
CFirmwareCopy::Problem CFirmwareCopy::CopyFrom(const QString& path, Progress* progress)
{
    const QFileInfo info(path);
    // A pipe or a device would never end, or end anywhere.
    if (info.exists() && !info.isFile()) {
        qWarning("[CFirmwareCopy::CopyFrom] ERROR - %s is not a regular file", qUtf8Printable(path));
        return NotAFile;
    }
    if (info.size() > kMaxBytes) {
        qWarning("[CFirmwareCopy::CopyFrom] ERROR - %s is larger than %lld bytes", qUtf8Printable(path), kMaxBytes);
        return TooLarge;
    }
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        qWarning("[CFirmwareCopy::CopyFrom] ERROR - cannot read %s", qUtf8Printable(path));
        return Unreadable;
    }
    // Only the size at the start: if the file grows during the copy, done can exceed total.
    progress->total = info.size();
    m_pDir = std::make_unique<QTemporaryDir>();
    m_strFileName = info.fileName();
    // The copy keeps the file's own name, which the private directory makes free of clashes.
    m_strPath = m_pDir->filePath(m_strFileName);
    QFile target(m_strPath);
    if (!m_pDir->isValid() || !target.open(QIODevice::WriteOnly)) {
        qWarning("[CFirmwareCopy::CopyFrom] ERROR - no private copy of %s can be made", qUtf8Printable(path));
        return Unreadable;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (;;) {
        // Looked at once per block, so a cancel takes effect after at most 1 MiB more.
        if (progress->cancel)
            return Cancelled;
        const QByteArray block = source.read(kBlock);
        if (block.isEmpty())
            break;
        m_nSize += block.size();
        // The file may grow while it is read.
        if (m_nSize > kMaxBytes) {
            qWarning("[CFirmwareCopy::CopyFrom] ERROR - %s is larger than %lld bytes", qUtf8Printable(path), kMaxBytes);
            return TooLarge;
        }
        hash.addData(block);
        if (target.write(block) != block.size()) {
            qWarning("[CFirmwareCopy::CopyFrom] ERROR - the private copy of %s cannot be written", qUtf8Printable(path));
            return Unreadable;
        }
        progress->done = m_nSize;
    }
    // A read error also ends the loop with an empty block; without this test a truncated copy
    // would pass as complete.
    if (source.error() != QFileDevice::NoError || !target.flush()) {
        qWarning("[CFirmwareCopy::CopyFrom] ERROR - reading %s failed: %s", qUtf8Printable(path),
                 qUtf8Printable(source.errorString()));
        return Unreadable;
    }
    // Judged by the bytes read, not by the size reported before.
    if (m_nSize == 0) {
        qWarning("[CFirmwareCopy::CopyFrom] ERROR - %s is empty", qUtf8Printable(path));
        return Empty;
    }
    m_strSha256 = QString::fromLatin1(hash.result().toHex());
    return NoProblem;
}

// Call it for each upload. The device joins the running set again each time, but its signals are
// connected once, or every report would arrive twice.
void CFirmwareCopy::Track(const TySpDeviceInfo& device)
{
    if (!device)
        return;
    const QString guid = device->GetGuid();
    m_running.insert(guid);
    if (m_followed.contains(guid))
        return;
    m_followed.insert(guid);
    // Queued, so the slots run from this object's event loop and not inside the device's emit.
    connect(device.data(), &DEVICE_INFO::signalFWUpdateProgress, this, &CFirmwareCopy::slotProgress,
            Qt::QueuedConnection);
    connect(device.data(), &DEVICE_INFO::signalFWUpdateStatus, this, &CFirmwareCopy::slotStatus,
            Qt::QueuedConnection);
    // A device that goes away can report no end, so its destruction counts as one; the guid is
    // captured because the record can no longer be asked.
    connect(device.data(), &QObject::destroyed, this, [this, guid] { Untrack(guid); });
}

void CFirmwareCopy::ReleaseWhenIdle()
{
    m_bReleased = true;
    if (m_running.isEmpty())
        deleteLater();
}

void CFirmwareCopy::slotProgress(QString guid, quint32 percent)
{
    // The signed cast keeps values from 0x80000000 up from counting as finished: 0xFFFFFFFF
    // becomes -1.
    if (qint32(percent) >= 100)
        Untrack(guid);
}

void CFirmwareCopy::slotStatus(QString guid, YVO_FWUPGRADE_REASON_TYPE reason)
{
    if (IsUpgradeFailure(reason))
        Untrack(guid);
}

void CFirmwareCopy::Untrack(const QString& guid)
{
    // remove() is false for a guid that is not running, so a repeated end report does nothing.
    // Deletion is deferred because this may run inside one of the object's own slots.
    if (m_running.remove(guid) && m_running.isEmpty() && m_bReleased)
        deleteLater();
}
