/*
 * Downloads one camera's snapshot and stores it as a JPEG file. setConnectInfo() fixes the target
 * and the file path, request() starts a transfer on the shared service, and OnTransferDone()
 * writes the body it brings. One mutex guards the settings, the flags and the weak pointer to the
 * running transfer. That pointer doubles as the busy mark, so nothing has to be reset when a
 * transfer ends.
 */
#include "CDownLoadItem.h"

#include "CPrivateFiles.h"

#include "CSnapshotTransfer.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

CDownLoadItem::CDownLoadItem(asio::io_context& service, asio::ssl::context& tls,
                             std::chrono::milliseconds transferTimeout)
    : m_service(service)
    , m_tls(tls)
    , m_transferTimeout(transferTimeout)
{
}

QString CDownLoadItem::SnapshotFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/images/snapshot";
}

// The address names the picture file and goes into the request: it must not hold a path
// separator, white space or a control character.
bool CDownLoadItem::IsUsableHost(const std::string& host)
{
    // Taken as unsigned char, so bytes from 0x80 up are not negative and do not count as control
    // characters.
    return !host.empty() && std::none_of(host.begin(), host.end(), [](unsigned char c) {
        return c <= ' ' || c == 0x7F || c == '/' || c == '\\';
    });
}

void CDownLoadItem::setConnectInfo(const std::string& host, int port, bool ssl, int channel,
                                   const std::string& authorization, bool removeOldFile)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_host = host;
    m_port = port;
    m_ssl = ssl;
    m_authorization = authorization;
    // Cleared first: an unusable host then leaves no path, and request() refuses to run without
    // one.
    m_filePath.clear();
    if (!IsUsableHost(host))
        return;
    const QString folder = SnapshotFolder();
    CPrivateFiles::MakeFolder(folder);
    // Host "cam" on channel 2 gives "cam-2.jpg".
    m_filePath = QString("%1/%2").arg(folder, QString("%1-%2.jpg").arg(QString::fromStdString(host)).arg(channel));
    if (removeOldFile && QFile::exists(m_filePath))
        QFile::remove(m_filePath);
}

void CDownLoadItem::SetEnable(bool enable)
{
    // request() does not consult this flag; it is only kept for IsEnabled().
    std::lock_guard<std::mutex> lock(m_mutex);
    m_enabled = enable;
}

bool CDownLoadItem::IsEnabled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_enabled;
}

std::string CDownLoadItem::RequestText() const
{
    const std::string scheme = m_ssl ? "https://" : "http://";
    return "GET " + scheme + m_host + kSnapshotPath + " HTTP/1.1\r\n"
           + "Host: " + m_host + "\r\n"
           + "Accept: */*\r\n"
           + "Application: text/html\r\n"
           + "User-Agent: S2-HTTP Client\r\n"
           + m_authorization
           + "Connection: Closed\r\n\r\n";
}

void CDownLoadItem::request()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed || !m_transfer.expired() || m_filePath.isEmpty() || m_port <= 0 || m_port > 0xFFFF)
        return;
    CSnapshotTransfer::Target target{m_host, std::to_string(m_port), m_ssl, RequestText()};
    // The callback holds a shared pointer, so the item outlives its transfer; the item must itself
    // be owned by a shared_ptr. It keeps only a weak pointer back, which avoids an ownership
    // cycle.
    auto transfer = std::make_shared<CSnapshotTransfer>(
        m_service, m_tls, std::move(target), m_transferTimeout,
        [self = shared_from_this()](bool ok, const std::string& body) { self->OnTransferDone(ok, body); });
    m_transfer = transfer;
    transfer->Start();
}

void CDownLoadItem::Disconnect()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CancelTransfer();
}

void CDownLoadItem::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_enabled = false;
    m_closed = true;
    CancelTransfer();
}

void CDownLoadItem::CancelTransfer()
{
    // The caller holds m_mutex. OnTransferDone() locks the same non-recursive mutex, so Cancel()
    // must not run the callback before it returns.
    if (const auto transfer = m_transfer.lock())
        transfer->Cancel();
}

// Service thread. The picture is replaced whole, so a reader never sees half a file.
void CDownLoadItem::OnTransferDone(bool ok, const std::string& body)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!ok || m_closed || m_filePath.isEmpty())
        return;
    QSaveFile file(m_filePath);
    // Permissions are narrowed to the owner before any picture data is written. If a step fails,
    // commit() is not reached and QSaveFile drops its temporary file, leaving the old picture.
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(body.data(), static_cast<qint64>(body.size())) == static_cast<qint64>(body.size()))
        file.commit();
}
