#include "QDevicesTable.h"

#include "DatabaseStatements.h"
#include "QWriteTransaction.h"
#include "SeedEncryption.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <QUuid>

namespace Database {

namespace {

// Index lists are read in batches well below SQLite's limit on bound parameters.
constexpr int kIndexBatch = 500;

// The stored form of a device's login password; empty when it cannot be encrypted.
QString StoredPassword(const DEVICE_INFO& device)
{
    const QString stored = EncryptStrBySEED(device.GetLoginPassword());
    if (stored.isEmpty())
        qWarning("[QDevicesTable::StoredPassword] ERROR - the password of device %lld cannot be encrypted",
            static_cast<long long>(device.GetDeviceIndex()));
    return stored;
}

// Binds the columns that insert and update share.
void BindDevice(QSqlQuery& query, const DEVICE_INFO& device, const QString& storedPassword)
{
    auto bind
        = [&query](const char* parameter, const QVariant& value) { query.bindValue(QLatin1String(parameter), value); };
    bind(":parent_device_index", static_cast<qlonglong>(device.GetParentDeviceIndex()));
    bind(":device_channel", static_cast<uint>(device.GetDeviceChannel()));
    bind(":device_max_channel", device.GetDeviceMaxChannel());
    bind(":device_type", DeviceType2String(device.GetDeviceType()));
    bind(":device_name", device.GetDeviceName(true));
    bind(":model_name", device.GetModelName());
    bind(":model_type", device.GetModelType());
    bind(":shape_type", device.GetDeviceShapeType());
    bind(":protocol_type", device.GetProtocolType());
    bind(":address", device.GetAddress());
    bind(":mac_address", device.GetMACAddress());
    bind(":zero_conf_address", device.GetZeroConfAddress());
    bind(":id", device.GetLoginID());
    bind(":password", storedPassword);
    bind(":stream_url_xml", device.GetStreamUrlXml());
    bind(":event_enable", device.GetEnableEvent());
    bind(":audio_enable", device.GetEnableAudio());
    bind(":ptz_enable", device.IsSupportPtz());
    bind(":ssl_enable", device.GetEnableSSL());
    bind(":stream_port", device.GetStreamPort());
    bind(":setup_port", device.GetSetupPort());
    bind(":webserver_port", device.GetWebServerPort());
    bind(":onvif_url", device.GetOnvifServiceUri());
    bind(":onvif_ptz", device.GetOnvifPtzUri());
    bind(":enable_kelpo", device.GetEnableKelpo());
    bind(":kelpo_id", device.GetKelpoID());
    bind(":kelpo_password", device.GetKelpoPassword());
    bind(":info_xml", device.GetInfoXml());
    bind(":high_stream", device.GetHighStream());
    bind(":low_stream", device.GetLowStream());
    bind(":yvo_protocol_id", static_cast<qlonglong>(device.GetYVOProtocolID()));
    bind(":yvo_model_id", static_cast<qlonglong>(device.GetYVOModelID()));
    bind(":manufacture_id", static_cast<qlonglong>(device.GetManufactureID()));
    bind(":config_options", device.GetConfigOptions());
    bind(":ptz_options", device.GetPtzOptions());
    bind(":firmware", device.GetFirmwareVersion());
    bind(":search_port", device.GetSearchPort());
    bind(":support_fisheye", device.IsSupportFishEyeLens());
    bind(":fisheye_lens_model", device.GetFishEyeLensModel());
    bind(":fisheye_lens_model_code", device.GetFishEyeLensModelCode());
}

// The items of an index list; false when one of them is not a decimal number.
bool ParseIndexList(const QString& text, QList<qint64>& indexes)
{
    for (const QString& item : text.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
        bool ok = false;
        const qint64 index = item.trimmed().toLongLong(&ok, 10);
        if (!ok)
            return false;
        indexes.append(index);
    }
    return true;
}

} // namespace

QDevicesTable::QDevicesTable(const QLedgrinClient& client)
    : m_client(client)
{
}

bool QDevicesTable::Insert(const TySpDeviceInfo& device) const
{
    return QWriteTransaction::WriteEach(m_client, QList<TySpDeviceInfo>{device},
        [this](QWriteTransaction& transaction, const TySpDeviceInfo& one) { return InsertOne(transaction, one); });
}

bool QDevicesTable::InsertWithChannels(const QList<TySpDeviceInfo>& devices) const
{
    return QWriteTransaction::WriteEach(
        m_client, devices, [this](QWriteTransaction& transaction, const TySpDeviceInfo& device) {
            if (!InsertOne(transaction, device))
                return false;
            for (const TySpDeviceInfo& channel : device->GetChildDevices()) {
                if (!channel)
                    continue;
                transaction.OnRollback(
                    [channel, parent = channel->GetParentDeviceIndex()] { channel->SetParentDeviceIndex(parent); });
                channel->SetParentDeviceIndex(device->GetDeviceIndex());
                if (!InsertOne(transaction, channel))
                    return false;
            }
            return true;
        });
}

bool QDevicesTable::InsertOne(QWriteTransaction& transaction, const TySpDeviceInfo& device) const
{
    const QString storedPassword = StoredPassword(*device);
    if (storedPassword.isEmpty())
        return false;
    transaction.OnRollback(
        [device, key = device->GetUniqueKey(), index = device->GetDeviceIndex(), sequence = device->GetSequence()] {
            device->SetUniqueKey(key);
            device->SetDeviceIndex(index);
            device->SetSequence(sequence);
        });
    device->SetUniqueKey(QUuid::createUuid().toString());
    qlonglong rowId = 0;
    const bool inserted = transaction.Run(
        QLatin1String(Sql::kInsertDevices),
        [&](QSqlQuery& query) {
            BindDevice(query, *device, storedPassword);
            query.bindValue(QStringLiteral(":unique_key"), device->GetUniqueKey());
        },
        &rowId);
    if (inserted) {
        device->SetDeviceIndex(static_cast<int>(rowId));
        device->SetSequence(static_cast<unsigned int>(rowId));
    }
    return inserted;
}

bool QDevicesTable::Update(const QList<TySpDeviceInfo>& devices) const
{
    return QWriteTransaction::WriteEach(
        m_client, devices, [this](QWriteTransaction& transaction, const TySpDeviceInfo& device) {
            return UpdateOne(transaction, device);
        });
}

bool QDevicesTable::UpdateOne(QWriteTransaction& transaction, const TySpDeviceInfo& device) const
{
    const QString storedPassword = StoredPassword(*device);
    return !storedPassword.isEmpty() && transaction.Run(QLatin1String(Sql::kUpdateDevices), [&](QSqlQuery& query) {
        BindDevice(query, *device, storedPassword);
        query.bindValue(QStringLiteral(":sequence"), device->GetSequence());
        query.bindValue(QStringLiteral(":device_index"), static_cast<qlonglong>(device->GetDeviceIndex()));
    });
}

bool QDevicesTable::Delete(int deviceIndex) const
{
    auto bindIndex = [deviceIndex](QSqlQuery& query) { query.bindValue(QStringLiteral(":device_index"), deviceIndex); };
    QWriteTransaction transaction(m_client);
    // Rows without a recorder hold 0 as their parent: only a real row index names channels.
    const bool channelsDeleted
        = deviceIndex <= 0 || transaction.Run(QLatin1String(Sql::kDeleteDeviceChannels), bindIndex);
    return channelsDeleted && transaction.Run(QLatin1String(Sql::kDeleteDevices), bindIndex) && transaction.Commit();
}

bool QDevicesTable::DeleteAll() const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteAllDevices), {});
}

bool QDevicesTable::Select(QList<TySpDeviceInfo>& devices) const
{
    return m_client.ReadAll(
        QLatin1String(Sql::kSelectDevices), devices, [this](const QSqlQuery& query) { return ReadDevice(query); });
}

bool QDevicesTable::Select(QList<TySpDeviceInfo>& devices, const QString& indexes) const
{
    devices.clear();
    if (indexes.isEmpty())
        return true;
    QList<qint64> wanted;
    if (!ParseIndexList(indexes, wanted))
        return false;

    const QList<qint64> distinct = QSet<qint64>(wanted.begin(), wanted.end()).values();
    QList<TySpDeviceInfo> found;
    for (int start = 0; start < distinct.size(); start += kIndexBatch) {
        if (!SelectBatch(distinct.mid(start, kIndexBatch), found))
            return false;
    }
    QHash<qint64, TySpDeviceInfo> byIndex;
    for (const TySpDeviceInfo& device : qAsConst(found))
        byIndex.insert(device->GetDeviceIndex(), device);
    // In the order of the text; an index listed again finds nothing the second time.
    for (const qint64 index : qAsConst(wanted)) {
        const TySpDeviceInfo device = byIndex.take(index);
        if (device)
            devices.append(device);
    }
    return true;
}

bool QDevicesTable::SelectBatch(const QList<qint64>& indexes, QList<TySpDeviceInfo>& devices) const
{
    QStringList parameters;
    for (int i = 0; i < indexes.size(); ++i)
        parameters.append(QStringLiteral(":i%1").arg(i));
    const QString sql = QLatin1String(Sql::kSelectDevicesByIndexPrefix) + parameters.join(QStringLiteral(", "))
        + QStringLiteral(" );");
    return m_client.Read(
        sql,
        [&](QSqlQuery& query) {
            for (int i = 0; i < indexes.size(); ++i)
                query.bindValue(parameters.at(i), indexes.at(i));
        },
        [&](const QSqlQuery& query) { devices.append(ReadDevice(query)); });
}

TySpDeviceInfo QDevicesTable::ReadDevice(const QSqlQuery& query) const
{
    auto value = [&](const char* column) { return m_client.Value(query, QLatin1String(column)); };
    const TySpDeviceInfo device = TySpDeviceInfo::create();
    device->SetDeviceIndex(value("device_index").toInt());
    device->SetParentDeviceIndex(value("parent_device_index").toInt());
    device->SetDeviceChannel(value("device_channel").toInt());
    device->SetDeviceMaxChannel(value("device_max_channel").toUInt());
    device->SetDeviceType(String2DeviceType(value("device_type").toString()));
    device->SetDeviceName(value("device_name").toString());
    device->SetModelName(value("model_name").toString());
    device->SetModelType(value("model_type").toString());
    device->SetDeviceShapeType(value("shape_type").toString());
    device->SetProtocolType(value("protocol_type").toUInt());
    device->SetAddress(value("address").toString());
    device->SetMACAddress(value("mac_address").toString());
    device->SetZeroConfAddress(value("zero_conf_address").toString());
    device->SetLoginID(value("id").toString());
    bool decrypted = false;
    device->SetLoginPassword(DecryptStrBySEED(value("password").toString(), &decrypted));
    if (!decrypted)
        qWarning("[QDevicesTable::ReadDevice] ERROR - the stored password of device %lld cannot be decrypted",
            static_cast<long long>(device->GetDeviceIndex()));
    device->SetStreamUrlXml(value("stream_url_xml").toString());
    device->SetEnableEvent(value("event_enable").toBool());
    device->SetEnableAudio(value("audio_enable").toBool());
    device->SetSupportPtz(value("ptz_enable").toBool());
    device->SetEnableSSL(value("ssl_enable").toBool());
    device->SetStreamPort(value("stream_port").toUInt());
    device->SetSetupPort(value("setup_port").toUInt());
    device->SetWebServerPort(value("webserver_port").toUInt());
    device->SetOnvifServiceUri(value("onvif_url").toString());
    device->SetOnvifPtzUri(value("onvif_ptz").toString());
    device->SetEnableKelpo(value("enable_kelpo").toBool());
    device->SetKelpoID(value("kelpo_id").toString());
    device->SetKelpoPassword(value("kelpo_password").toString());
    device->SetInfoXml(value("info_xml").toString());
    device->LoadInfoXml();
    device->SetHighStream(value("high_stream").toUInt());
    device->SetLowStream(value("low_stream").toUInt());
    device->SetYVOProtocolID(value("yvo_protocol_id").toInt());
    device->SetYVOModelID(value("yvo_model_id").toInt());
    device->SetManufactureID(value("manufacture_id").toInt());
    device->SetConfigOptions(value("config_options").toString());
    device->SetPtzOptions(value("ptz_options").toString());
    device->SetFirmwareVersion(value("firmware").toString());
    device->SetUniqueKey(value("unique_key").toString());
    device->SetSearchPort(value("search_port").toUInt());
    device->SetSequence(value("sequence").toInt());
    device->SetSupportFishEyeLens(value("support_fisheye").toBool());
    device->SetFishEyeLensModel(value("fisheye_lens_model").toString());
    device->SetFishEyeLensModelCode(value("fisheye_lens_model_code").toInt());
    return device;
}

} // namespace Database
