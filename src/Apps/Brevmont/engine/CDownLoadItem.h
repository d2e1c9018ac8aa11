#pragma once

#include <asio/io_context.hpp>
#include <asio/ssl/context.hpp>

#include <QString>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

class CSnapshotTransfer;

// One camera of the snapshot downloader: where its picture comes from and the file it goes to.
// Each request runs one transfer on the downloader's service; the item is busy while that
// transfer lives and writes the file when it brings a body. A closed item is out of service.
class CDownLoadItem : public std::enable_shared_from_this<CDownLoadItem>
{
public:
    static constexpr const char* kSnapshotPath = "/snapshot/1/snapshot.jpg";

    CDownLoadItem(asio::io_context& service, asio::ssl::context& tls, std::chrono::milliseconds transferTimeout);

    CDownLoadItem(const CDownLoadItem&) = delete;
    CDownLoadItem& operator=(const CDownLoadItem&) = delete;

    // The authorization line carries its own CR LF, or is empty. With removeOldFile the camera's
    // existing picture is deleted. A host that cannot name a file leaves the item without a file.
    void setConnectInfo(const std::string& host, int port, bool ssl, int channel, const std::string& authorization,
                        bool removeOldFile);
    void SetEnable(bool enable);
    bool IsEnabled() const;
    // Starts one download unless the item is closed, busy or has nowhere to go.
    void request();
    // Ends the running transfer, if any.
    void Disconnect();
    // Takes the item out of service: disabled, disconnected and closed for good.
    void Close();

    // The folder of every camera's picture in the work directory.
    static QString SnapshotFolder();

private:
    std::string RequestText() const;
    void CancelTransfer();
    void OnTransferDone(bool ok, const std::string& body);
    static bool IsUsableHost(const std::string& host);

    asio::io_context& m_service;
    asio::ssl::context& m_tls;
    const std::chrono::milliseconds m_transferTimeout;

    mutable std::mutex m_mutex;
    std::string m_host;
    int m_port = 0;
    bool m_ssl = false;
    std::string m_authorization;
    QString m_filePath;
    bool m_enabled = true;
    bool m_closed = false;
    std::weak_ptr<CSnapshotTransfer> m_transfer;
};
