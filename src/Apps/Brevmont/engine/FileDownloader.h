#pragma once

#include "DeviceInfo.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ssl/context.hpp>

#include <QList>
#include <QObject>
#include <QReadWriteLock>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

class CDownLoadItem;
class QTimer;

// Keeps a recent picture of every camera of the system's own type in the work directory:
// each period, while someone is logged in, every such camera of the user's device list is
// fetched over its own scheme (HTTPS when the device has SSL on). Network work runs on an
// Asio service on a thread of its own; the cycle runs on the thread that owns the downloader.
class FileDownloader : public QObject
{
    Q_OBJECT

public:
    // The devices the logged-in user may use, or nothing while nobody is logged in.
    using DeviceListProvider = std::function<std::optional<QList<TySpDeviceInfo>>()>;
    // Without a provider of its own the downloader reads the device list of the hub that
    // the process-wide session registry serves.

    static constexpr std::chrono::milliseconds kDefaultPeriod{10000};
    static constexpr std::chrono::milliseconds kDefaultTransferTimeout{8000};

    explicit FileDownloader(QObject* parent, DeviceListProvider devices = DeviceListProvider(),
                            std::chrono::milliseconds period = kDefaultPeriod,
                            std::chrono::milliseconds transferTimeout = kDefaultTransferTimeout);
    ~FileDownloader() override;

    // Creates or updates the item of a camera; false once closed.
    bool addItem(const std::string& key, const std::string& host, int port, bool ssl, int channel,
                 const std::string& user, const std::string& password);
    // Takes the item out of service; the caller removes its table entry. False once closed.
    bool deleteItem(const std::shared_ptr<CDownLoadItem>& item);
    // Takes the keyed item out of service and removes it; true also without such an item, false once closed.
    bool deleteItem(const std::string& key);
    // Ends the keyed item's running transfer; the item stays in service.
    void disconnect(const std::string& key);
    void CloseAll();
    // Stops the timer, closes every item, stops the service and joins its thread.
    void close();
    bool IsRunning() const;

public slots:
    void slotTimeout();

private:
    static std::optional<QList<TySpDeviceInfo>> HubDevices();
    void RequestListed(const QList<TySpDeviceInfo>& devices);
    static bool IsSnapshotCamera(const TySpDeviceInfo& device);
    static std::string Key(const TySpDeviceInfo& device);

    // The TLS context outlives the service, whose pending handlers may still hold streams.
    asio::ssl::context m_tls;
    asio::io_context m_service;
    asio::executor_work_guard<asio::io_context::executor_type> m_work;
    std::thread m_thread;
    std::atomic<bool> m_closed{false};
    DeviceListProvider m_devices;
    const std::chrono::milliseconds m_transferTimeout;
    std::unique_ptr<QTimer> m_timer;
    mutable QReadWriteLock m_lock{QReadWriteLock::Recursive};
    std::unordered_map<std::string, std::shared_ptr<CDownLoadItem>> m_items;
};
