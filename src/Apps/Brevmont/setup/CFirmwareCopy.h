#pragma once

#include "DeviceInfo.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

// A private copy of a firmware file, hashed (SHA-256) while it is copied, for the device
// plug-ins to read: what they send is what was shown, whatever happens to the chosen file
// afterwards. It lives until the last upload that reads it has ended (progress 100 or a
// failure reason from the device record), then deletes itself with the copy. GUI thread; the
// copy itself is made on a thread of its own.
class CFirmwareCopy : public QObject
{
    Q_OBJECT

public:
    enum Problem { NoProblem, Unreadable, Empty, NotAFile, TooLarge, Cancelled };

    // The upload announces the size in 32 bits.
    static constexpr qint64 kMaxBytes = 0xFFFFFFFFLL;

    // How far a copy got, for the thread that waits; setting cancel stops the copy at its
    // next block.
    struct Progress {
        std::atomic<qint64> done{0};
        std::atomic<qint64> total{0};
        std::atomic<bool> cancel{false};
    };

    // The copy of the regular file at path, made while the calling thread handles its events;
    // null, with the problem, when the file is no regular file, cannot be read, is empty or
    // larger than an upload takes, or the copy was cancelled.
    static CFirmwareCopy* Make(const QString& path, Problem* problem, Progress* progress);

    QString Path() const { return m_strPath; }
    QString FileName() const { return m_strFileName; }
    qint64 Size() const { return m_nSize; }
    // Lower-case hexadecimal, as sha256sum prints it.
    QString Sha256() const { return m_strSha256; }

    // The device's upload reads the copy until its record reports the end.
    void Track(const TySpDeviceInfo& device);
    // The device's upload did not start after all.
    void Untrack(const QString& guid);
    // Deletes the copy once no upload reads it (also when none ever did).
    void ReleaseWhenIdle();

private slots:
    void slotProgress(QString guid, quint32 percent);
    void slotStatus(QString guid, YVO_FWUPGRADE_REASON_TYPE reason);

private:
    CFirmwareCopy() = default;
    Problem CopyFrom(const QString& path, Progress* progress);

    std::unique_ptr<QTemporaryDir> m_pDir;
    QString m_strPath;
    QString m_strFileName;
    qint64 m_nSize = 0;
    QString m_strSha256;
    QSet<QString> m_running;
    QSet<QString> m_followed;
    bool m_bReleased = false;
};
