#include "FileDownloader.h"

#include "CDownLoadItem.h"
#include "CYVOManager.h"
#include "QGlobalConfig.h"

#include <QByteArray>
#include <QTimer>

#include <unordered_set>
#include <utility>
#include <vector>

FileDownloader::FileDownloader(QObject* parent, DeviceListProvider devices, std::chrono::milliseconds period,
                               std::chrono::milliseconds transferTimeout)
    : QObject(parent)
    , m_tls(asio::ssl::context::tls_client)
    , m_work(asio::make_work_guard(m_service))
    , m_devices(devices ? std::move(devices) : DeviceListProvider(&FileDownloader::HubDevices))
    , m_transferTimeout(transferTimeout)
    , m_timer(std::make_unique<QTimer>())
{
    asio::error_code ignored;
    m_tls.set_default_verify_paths(ignored);
    m_tls.set_verify_mode(asio::ssl::verify_peer);
    m_thread = std::thread([this] { m_service.run(); });
    connect(m_timer.get(), &QTimer::timeout, this, &FileDownloader::slotTimeout);
    m_timer->start(static_cast<int>(period.count()));
}

FileDownloader::~FileDownloader()
{
    close();
}

bool FileDownloader::IsRunning() const
{
    return !m_closed;
}

std::optional<QList<TySpDeviceInfo>> FileDownloader::HubDevices()
{
    QGlobalConfig* hub = GetYVOManager()->GetGlobalConfig();
    if (!hub || !hub->IsLogined())
        return std::nullopt;
    return hub->GetAllDevice(false);
}

bool FileDownloader::IsSnapshotCamera(const TySpDeviceInfo& device)
{
    return device && device->GetDeviceType() == JV_DEVICE_TYPE_ARDOVA_CAMERA && !device->GetGuid().isEmpty();
}

std::string FileDownloader::Key(const TySpDeviceInfo& device)
{
    return device->GetGuid().toStdString();
}

void FileDownloader::slotTimeout()
{
    if (m_closed)
        return;
    const std::optional<QList<TySpDeviceInfo>> devices = m_devices();
    if (!devices)
        return;
    for (const TySpDeviceInfo& device : *devices) {
        if (!IsSnapshotCamera(device))
            continue;
        const bool ssl = device->GetEnableSSL();
        const unsigned int port = ssl ? device->GetHTTPSPort() : device->GetWebServerPort();
        addItem(Key(device), device->GetAddress().toStdString(), static_cast<int>(port), ssl,
                device->GetDeviceChannel(), device->GetLoginID().toStdString(),
                device->GetLoginPassword().toStdString());
    }
    RequestListed(*devices);
}

// Requests every enabled item whose camera is listed and drops the items of cameras that left the list.
void FileDownloader::RequestListed(const QList<TySpDeviceInfo>& devices)
{
    std::unordered_set<std::string> listed;
    for (const TySpDeviceInfo& device : devices) {
        if (IsSnapshotCamera(device))
            listed.insert(Key(device));
    }
    QWriteLocker locker(&m_lock);
    std::vector<std::string> gone;
    for (const auto& [key, item] : m_items) {
        if (m_closed)
            return;
        if (listed.count(key) == 0) {
            deleteItem(item);
            gone.push_back(key);
        } else if (item->IsEnabled()) {
            item->request();
        }
    }
    for (const std::string& key : gone)
        m_items.erase(key);
}

bool FileDownloader::addItem(const std::string& key, const std::string& host, int port, bool ssl, int channel,
                             const std::string& user, const std::string& password)
{
    if (m_closed)
        return false;
    std::string authorization;
    if (!user.empty())
        authorization = "Authorization: Basic " + QByteArray::fromStdString(user + ":" + password).toBase64().toStdString()
                        + "\r\n";
    QWriteLocker locker(&m_lock);
    std::shared_ptr<CDownLoadItem>& item = m_items[key];
    const bool created = !item;
    if (created)
        item = std::make_shared<CDownLoadItem>(m_service, m_tls, m_transferTimeout);
    item->setConnectInfo(host, port, ssl, channel, authorization, created);
    item->SetEnable(true);
    return true;
}

bool FileDownloader::deleteItem(const std::shared_ptr<CDownLoadItem>& item)
{
    if (m_closed)
        return false;
    item->Close();
    return true;
}

bool FileDownloader::deleteItem(const std::string& key)
{
    if (m_closed)
        return false;
    QWriteLocker locker(&m_lock);
    const auto found = m_items.find(key);
    if (found != m_items.end()) {
        found->second->Close();
        m_items.erase(found);
    }
    return true;
}

void FileDownloader::disconnect(const std::string& key)
{
    QReadLocker locker(&m_lock);
    const auto found = m_items.find(key);
    if (found != m_items.end())
        found->second->Disconnect();
}

void FileDownloader::CloseAll()
{
    QWriteLocker locker(&m_lock);
    for (const auto& entry : m_items)
        entry.second->Close();
    m_items.clear();
}

void FileDownloader::close()
{
    if (m_closed.exchange(true))
        return;
    m_timer.reset();
    CloseAll();
    m_service.stop();
    if (m_thread.joinable())
        m_thread.join();
    m_work.reset();
}
