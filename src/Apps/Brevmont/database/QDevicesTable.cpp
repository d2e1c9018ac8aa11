#include "QDevicesTable.h"

#include "DatabaseStatements.h"
#include "QWriteTransaction.h"
#include "SeedEncryption.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <QSqlRecord>
#include <QUuid>

#include <vector>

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

// Binds the columns that insert and update share; with eventsOn the row's events are on,
// whatever the record holds.
void BindDevice(QSqlQuery& query, const DEVICE_INFO& device, const QString& storedPassword, bool eventsOn)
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
    bind(":event_enable", eventsOn || device.GetEnableEvent());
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

// The columns of a device row, in the order they are read.
enum DeviceColumn {
    kDeviceIndex, kParentDeviceIndex, kDeviceChannel, kDeviceMaxChannel, kDeviceType, kDeviceName, kModelName,
    kModelType, kShapeType, kProtocolType, kAddress, kMacAddress, kZeroConfAddress, kLoginId, kPassword,
    kStreamUrlXml, kEventEnable, kAudioEnable, kPtzEnable, kSslEnable, kStreamPort, kSetupPort, kWebServerPort,
    kOnvifUrl, kOnvifPtz, kEnableKelpo, kKelpoId, kKelpoPassword, kInfoXml, kHighStream, kLowStream,
    kYvoProtocolId, kYvoModelId, kManufactureId, kConfigOptions, kPtzOptions, kFirmware, kUniqueKey, kSearchPort,
    kSequence, kSupportFisheye, kFisheyeLensModel, kFisheyeLensModelCode, kDeviceColumnCount
};

const char* const kDeviceColumnNames[kDeviceColumnCount] = {"device_index", "parent_device_index",
    "device_channel", "device_max_channel", "device_type", "device_name", "model_name", "model_type", "shape_type",
    "protocol_type", "address", "mac_address", "zero_conf_address", "id", "password", "stream_url_xml",
    "event_enable", "audio_enable", "ptz_enable", "ssl_enable", "stream_port", "setup_port", "webserver_port",
    "onvif_url", "onvif_ptz", "enable_kelpo", "kelpo_id", "kelpo_password", "info_xml", "high_stream", "low_stream",
    "yvo_protocol_id", "yvo_model_id", "manufacture_id", "config_options", "ptz_options", "firmware", "unique_key",
    "search_port", "sequence", "support_fisheye", "fisheye_lens_model", "fisheye_lens_model_code"};

// Reads the device rows of one select: the column positions are found on the first row, and
// a stored password that repeats is decrypted once. With eventsOn every record's events are
// on, whatever the column holds.
class DeviceRowReader
{
public:
    explicit DeviceRowReader(bool eventsOn) : m_eventsOn(eventsOn) {}

    TySpDeviceInfo operator()(const QSqlQuery& query)
    {
        if (m_positions.empty())
            FindColumns(query.record());
        return Read(query);
    }

private:
    struct Password {
        QString clear;
        bool decrypted = false;
    };

    void FindColumns(const QSqlRecord& record)
    {
        m_positions.resize(kDeviceColumnCount);
        for (int column = 0; column < kDeviceColumnCount; ++column)
            m_positions[column] = record.indexOf(QLatin1String(kDeviceColumnNames[column]));
    }

    QVariant Value(const QSqlQuery& query, DeviceColumn column) const
    {
        const int position = m_positions[column];
        return position < 0 ? QVariant() : query.value(position);
    }

    const Password& Decrypted(const QString& stored)
    {
        auto it = m_passwords.constFind(stored);
        if (it == m_passwords.constEnd()) {
            Password password;
            password.clear = DecryptStrBySEED(stored, &password.decrypted);
            it = m_passwords.insert(stored, password);
        }
        return it.value();
    }

    TySpDeviceInfo Read(const QSqlQuery& query);

    bool m_eventsOn;
    std::vector<int> m_positions;
    QHash<QString, Password> m_passwords;
};

TySpDeviceInfo DeviceRowReader::Read(const QSqlQuery& query)
{
    auto value = [&](DeviceColumn column) { return Value(query, column); };
    const TySpDeviceInfo device = TySpDeviceInfo::create();
    device->SetDeviceIndex(value(kDeviceIndex).toInt());
    device->SetParentDeviceIndex(value(kParentDeviceIndex).toInt());
    device->SetDeviceChannel(value(kDeviceChannel).toInt());
    device->SetDeviceMaxChannel(value(kDeviceMaxChannel).toUInt());
    device->SetDeviceType(String2DeviceType(value(kDeviceType).toString()));
    device->SetDeviceName(value(kDeviceName).toString());
    device->SetModelName(value(kModelName).toString());
    device->SetModelType(value(kModelType).toString());
    device->SetDeviceShapeType(value(kShapeType).toString());
    device->SetProtocolType(value(kProtocolType).toUInt());
    device->SetAddress(value(kAddress).toString());
    device->SetMACAddress(value(kMacAddress).toString());
    device->SetZeroConfAddress(value(kZeroConfAddress).toString());
    device->SetLoginID(value(kLoginId).toString());
    const Password& password = Decrypted(value(kPassword).toString());
    device->SetLoginPassword(password.clear);
    if (!password.decrypted)
        qWarning("[QDevicesTable::Select] ERROR - the stored password of device %lld cannot be decrypted",
            static_cast<long long>(device->GetDeviceIndex()));
    device->SetStreamUrlXml(value(kStreamUrlXml).toString());
    device->SetEnableEvent(m_eventsOn || value(kEventEnable).toBool());
    device->SetEnableAudio(value(kAudioEnable).toBool());
    device->SetSupportPtz(value(kPtzEnable).toBool());
    device->SetEnableSSL(value(kSslEnable).toBool());
    device->SetStreamPort(value(kStreamPort).toUInt());
    device->SetSetupPort(value(kSetupPort).toUInt());
    device->SetWebServerPort(value(kWebServerPort).toUInt());
    device->SetOnvifServiceUri(value(kOnvifUrl).toString());
    device->SetOnvifPtzUri(value(kOnvifPtz).toString());
    device->SetEnableKelpo(value(kEnableKelpo).toBool());
    device->SetKelpoID(value(kKelpoId).toString());
    device->SetKelpoPassword(value(kKelpoPassword).toString());
    device->SetInfoXml(value(kInfoXml).toString());
    device->LoadInfoXml();
    device->SetHighStream(value(kHighStream).toUInt());
    device->SetLowStream(value(kLowStream).toUInt());
    device->SetYVOProtocolID(value(kYvoProtocolId).toInt());
    device->SetYVOModelID(value(kYvoModelId).toInt());
    device->SetManufactureID(value(kManufactureId).toInt());
    device->SetConfigOptions(value(kConfigOptions).toString());
    device->SetPtzOptions(value(kPtzOptions).toString());
    device->SetFirmwareVersion(value(kFirmware).toString());
    device->SetUniqueKey(value(kUniqueKey).toString());
    device->SetSearchPort(value(kSearchPort).toUInt());
    device->SetSequence(value(kSequence).toInt());
    device->SetSupportFishEyeLens(value(kSupportFisheye).toBool());
    device->SetFishEyeLensModel(value(kFisheyeLensModel).toString());
    device->SetFishEyeLensModelCode(value(kFisheyeLensModelCode).toInt());
    return device;
}

} // namespace

QDevicesTable::QDevicesTable(const QLedgrinClient& client)
    : m_client(client)
{
}

bool QDevicesTable::Insert(const TySpDeviceInfo& device) const
{
    return QWriteTransaction::WriteEach(m_client, QList<TySpDeviceInfo>{device},
        [this](QWriteTransaction& transaction, const TySpDeviceInfo& one) {
            return InsertOne(transaction, one, NewKeys, true);
        });
}

bool QDevicesTable::InsertWithChannels(const QList<TySpDeviceInfo>& devices, Keys keys) const
{
    return QWriteTransaction::WriteEach(
        m_client, devices, [this, keys](QWriteTransaction& transaction, const TySpDeviceInfo& device) {
            if (!InsertOne(transaction, device, keys, false))
                return false;
            for (const TySpDeviceInfo& channel : device->GetChildDevices()) {
                if (!channel)
                    continue;
                transaction.OnRollback(
                    [channel, parent = channel->GetParentDeviceIndex()] { channel->SetParentDeviceIndex(parent); });
                channel->SetParentDeviceIndex(device->GetDeviceIndex());
                if (!InsertOne(transaction, channel, keys, false))
                    return false;
            }
            return true;
        });
}

bool QDevicesTable::InsertOne(QWriteTransaction& transaction, const TySpDeviceInfo& device, Keys keys,
                              bool eventsOn) const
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
    if (keys == NewKeys || device->GetUniqueKey().isEmpty())
        device->SetUniqueKey(QUuid::createUuid().toString());
    qlonglong rowId = 0;
    const bool inserted = transaction.Run(
        QLatin1String(Sql::kInsertDevices),
        [&](QSqlQuery& query) {
            BindDevice(query, *device, storedPassword, eventsOn);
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
        BindDevice(query, *device, storedPassword, false);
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

bool QDevicesTable::Delete(const QList<qint64>& deviceIndexes) const
{
    QWriteTransaction transaction(m_client);
    for (int start = 0; start < deviceIndexes.size(); start += kIndexBatch) {
        const QList<qint64> batch = deviceIndexes.mid(start, kIndexBatch);
        QStringList parameters;
        for (int i = 0; i < batch.size(); ++i)
            parameters.append(QStringLiteral(":i%1").arg(i));
        const QString list = parameters.join(QStringLiteral(", ")) + QStringLiteral(" );");
        const auto bind = [&](QSqlQuery& query) {
            for (int i = 0; i < batch.size(); ++i)
                query.bindValue(parameters.at(i), batch.at(i));
        };
        // Rows without a recorder hold 0 as their parent: a batch holds real row indexes only.
        if (!transaction.Run(QLatin1String(Sql::kDeleteDeviceChannelsByParentPrefix) + list, bind)
            || !transaction.Run(QLatin1String(Sql::kDeleteDevicesByIndexPrefix) + list, bind))
            return false;
    }
    return transaction.Commit();
}

bool QDevicesTable::DeleteAll() const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteAllDevices), {});
}

bool QDevicesTable::Select(QList<TySpDeviceInfo>& devices) const
{
    return m_client.ReadAll(QLatin1String(Sql::kSelectDevices), devices, DeviceRowReader(true));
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
    DeviceRowReader readDevice(false);
    return m_client.Read(
        sql,
        [&](QSqlQuery& query) {
            for (int i = 0; i < indexes.size(); ++i)
                query.bindValue(parameters.at(i), indexes.at(i));
        },
        [&](const QSqlQuery& query) { devices.append(readDevice(query)); });
}

} // namespace Database
