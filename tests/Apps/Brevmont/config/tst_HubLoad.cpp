// The configuration hub's load of a generated configuration, in a process of its own: every
// loaded record, field by field, against the dump the load gave when it was written
// (hub_load_expected.txt). Run-time GUIDs are named by the unique keys of their records.
#include "QGlobalConfig.h"
#include "SeedEncryption.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <cstdio>

namespace {

// The program plays two parts: without a mode it runs the tests, with one of these arguments it is
// a child process that starts a hub and prints what was asked for. A test lets a child create an
// empty database, fills it with SQL through Generator, then has further children load it and
// compares their output. Running children gives each load a fresh process. The order is fixed: the
// tables must exist before the rows go in, and the rows must be committed before the next child
// starts.
const char kStartArgument[] = "--start-hub";
const char kDumpArgument[] = "--dump-load";
const char kGuidsArgument[] = "--print-guids";
// The counts fix the row numbers: cameras take 1 to 30, the recorders are 31, 36 and 41, each
// followed by its four channels, and the channel without a recorder is 46. The device lists in
// Fill and the expected dump depend on them.
constexpr int kCameras = 30;
constexpr int kRecorders = 3;
constexpr int kChannels = 4;
// Item i points to the device key 2 * i, so 12 items reach up to 22 and stay within the 30
// cameras.
constexpr int kMapItems = 12;

QString DatabasePath(const QString& dataHome)
{
    // The application name is part of the path, so parent and child must set the same one; main
    // does this before anything else.
    return dataHome + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral("/configDatabase.db3");
}

// Runs this program in the given mode on the data home; what it prints is the answer.
QByteArray RunChild(const char* mode, const QString& dataHome)
{
    QProcess process;
    // The child inherits the environment with a different data home, so that its hub works in the
    // temporary folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {QLatin1String(mode)});
    // A timeout, a failed start or a non-zero exit code gives an empty answer. A good start prints
    // nothing either, which is why the load test also checks that the database file exists.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

// Rows that vary every stored column the load reads, with texts the load must keep as they are.
class Generator
{
public:
    explicit Generator(const QString& path)
    {
        // The connection has a name, and the other methods fetch it by that name instead of
        // keeping a member, which would still be in use when it is removed.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("generator"));
        database.setDatabaseName(path);
        // All rows go into one transaction, so the child sees either the whole configuration or
        // nothing of it.
        m_ok = database.open() && database.transaction();
    }
    // Removing the connection closes the file. Rows without a commit are lost with it.
    ~Generator() { QSqlDatabase::removeDatabase(QStringLiteral("generator")); }

    bool Fill()
    {
        // These come first so that they get the rows 1 to 30: number i becomes row i + 1.
        for (int i = 0; i < kCameras; ++i)
            Device(QStringLiteral("ONVIF_CAMERA"), 0, 0, i);
        for (int r = 0; r < kRecorders; ++r) {
            // The returned row number becomes the parent of the channels. Recorders 0 and 2 are of
            // type NVR, recorder 1 is a DVR.
            const qint64 nRecorder = Device(r % 2 ? QStringLiteral("DVR") : QStringLiteral("NVR"), 0, 0, 100 + r);
            // The numbers start at 200 to keep the device keys apart from the cameras and
            // recorders: channel 3 of recorder 2 is 200 + 2 * 4 + 3 = 211.
            for (int channel = 0; channel < kChannels; ++channel)
                Device(QStringLiteral("CHILD_CAMERA"), nRecorder, channel, 200 + r * kChannels + channel);
        }
        // A channel whose recorder is gone.
        Device(QStringLiteral("CHILD_CAMERA"), 9999, 1, 300);
        // The lists mix cameras with the recorder in row 31 and its first channel in row 32. 9999
        // names no device, and the last group has no members.
        Run(QStringLiteral("INSERT INTO tbl_device_groups (parent_device_group_index, device_group_name, device_list, "
                           "unique_key, sequence) VALUES (0, 'top', '1,2,3,31', 'group-top', 1), "
                           "(1, 'child', '4,5,32,9999', 'group-child', 2), (0, 'empty', '', 'group-empty', 3)"));
        Run(QStringLiteral("INSERT INTO tbl_user_groups (parent_user_group_index, user_group_name, permission_level, "
                           "authority, allow_device, allow_favorite, allow_device_group, unique_key) VALUES "
                           "(0, 'operators', 1, 4095, '1,2,31', '', '1', 'ug-1'), "
                           "(1, 'guests', 2, 3, '6,7,8', '', '2,3', 'ug-2')"));
        // Even and odd users differ in group and rights: user 1 gets group 2, authority 1001 and
        // the devices 1, 3, 5 and 33. One arg call fills all the places where %1 stands.
        for (int i = 0; i < 4; ++i) {
            Run(QStringLiteral("INSERT INTO tbl_users (id, password, user_name, user_group_index, permission_level, "
                               "authority, allow_device, allow_favorite, allow_device_group, unique_key) VALUES "
                               "('user%1', '%2', 'User %1', %3, 1, %4, '%5', '', '%6', 'user-key-%1')")
                    .arg(i)
                    .arg(EncryptStrBySEED(QStringLiteral("secret %1").arg(i)))
                    .arg(i % 2 + 1)
                    .arg(1000 + i)
                    .arg(i % 2 ? QStringLiteral("1,3,5,33") : QStringLiteral("2,4"))
                    .arg(i % 2 ? QStringLiteral("1") : QStringLiteral("2,3")));
        }
        AddMaps();
        // The commit is tried only if no insert failed; otherwise the result is false and the rows
        // are dropped.
        return m_ok && QSqlDatabase::database(QStringLiteral("generator")).commit();
    }

private:
    // Inserts one row whose values are worked out from n, and returns its row number so that a
    // recorder can serve as parent.
    qint64 Device(const QString& strType, qint64 nParent, int nChannel, int n)
    {
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("generator")));
        // The values are bound by position, so this column list and the list of values below must
        // be changed together and in the same order.
        query.prepare(QStringLiteral(
            "INSERT INTO tbl_devices (parent_device_index, device_channel, device_max_channel, device_type, "
            "device_name, model_name, model_type, shape_type, protocol_type, address, mac_address, zero_conf_address, "
            "id, password, stream_url_xml, event_enable, audio_enable, ptz_enable, ssl_enable, stream_port, setup_port, "
            "webserver_port, onvif_url, onvif_ptz, enable_kelpo, kelpo_id, kelpo_password, info_xml, high_stream, "
            "low_stream, yvo_protocol_id, yvo_model_id, manufacture_id, config_options, ptz_options, firmware, "
            "unique_key, search_port, support_fisheye, fisheye_lens_model, fisheye_lens_model_code, sequence) VALUES "
            "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?)"));
        // Codec and frame rate vary with n while the second stream stays the same: n = 29 gives
        // codec 4 and 30 frames. The channel id counts from 1.
        const QString strStreams = QStringLiteral(
            "<?xml version = \"1.0\" encoding =\"utf-8\"?>\n<channel id=\"%1\" name=\"ch%1\">\n <stream id=\"0\" "
            "codecid=\"%2\" resolution=\"1920x1080\" fps=\"%3\" bitrate=\"4096\" gop=\"30\">main</stream>\n <stream "
            "id=\"1\" codecid=\"4\" resolution=\"640x360\" fps=\"15\" bitrate=\"512\" gop=\"15\">sub</stream>\n"
            "</channel>\n").arg(nChannel + 1).arg(n % 3 + 2).arg(n % 30 + 1);
        // The angle runs through 0, 90, 180 and 270; n = 7 gives 7 % 4 * 90 = 270.
        const QString strInfo = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<InfoXml>\n <Rotation "
                                               "angle=\"%1\"/>\n</InfoXml>\n").arg(n % 4 * 90);
        // Passwords repeat, one cannot be decrypted and one is missing.
        const QString strPassword = n == 7 ? QStringLiteral("not base64 !") : n == 8 ? QString()
                                                                                      : EncryptStrBySEED(QStringLiteral("pw %1").arg(n % 5));
        // Some values are null on purpose: the stream XML for n = 5, the info XML for n = 6 and
        // the MAC address for multiples of 9. The names hold characters beyond ASCII. The sequence
        // falls as n rises, so an order by sequence is the reverse of the row order.
        const QVariantList values{nParent, nChannel, nParent ? 1 : kChannels, strType,
            QStringLiteral("device %1 \u00e9\u6771").arg(n), QStringLiteral("model %1").arg(n % 6),
            n % 2 ? QStringLiteral("BOX") : QStringLiteral("DOME"), QStringLiteral("shape%1").arg(n % 3), n % 4,
            QStringLiteral("10.0.%1.%2").arg(n / 200).arg(n % 200), n % 9 ? QStringLiteral("00:11:22:33:44:%1").arg(n, 2, 16, QLatin1Char('0')) : QString(),
            QStringLiteral("169.254.0.%1").arg(n % 250), QStringLiteral("admin%1").arg(n % 3), strPassword,
            n == 5 ? QString() : strStreams, n % 2, n % 3 == 0, n % 5 == 0, n % 7 == 0, 554 + n, 80 + n, 8080 + n,
            QStringLiteral("http://10.0.0.%1/onvif/device_service").arg(n % 200), QStringLiteral("ptz-%1").arg(n),
            n % 4 == 0, QStringLiteral("kelpo%1").arg(n), QStringLiteral("kpw%1").arg(n), n == 6 ? QString() : strInfo,
            n % 2, n % 2 + 1, 10 + n % 3, 20 + n % 7, 30 + n % 2, QStringLiteral("config=%1").arg(n),
            QStringLiteral("ptz=%1").arg(n % 2), QStringLiteral("1.%1.0").arg(n), QStringLiteral("device-key-%1").arg(n, 3, 10, QLatin1Char('0')),
            9000 + n, n % 6 == 0, n % 6 == 0 ? QStringLiteral("lens %1").arg(n) : QString(), n % 6, 1000 - n};
        for (const QVariant& value : values)
            query.addBindValue(value);
        // A failed insert is reported and remembered but does not stop the filling; Fill then
        // refuses the commit.
        if (!query.exec()) {
            std::fprintf(stderr, "insert failed: %s\n", qPrintable(query.lastError().text()));
            m_ok = false;
        }
        return query.lastInsertId().toLongLong();
    }

    void AddMaps()
    {
        Run(QStringLiteral("INSERT INTO tbl_map (map_guid, reg_name, sequence) VALUES ('map-a', 'A', 1), ('map-b', 'B', 2)"));
        Run(QStringLiteral("INSERT INTO tbl_map_group_to_map (map_group_guid, map_guid) VALUES ('root', 'map-a'), "
                           "('root', 'map-b')"));
        Run(QStringLiteral("INSERT INTO tbl_map_device_group (group_guid, map_guid, group_name, sequence) VALUES "
                           "('items-a', 'map-a', 'Items A', 1), ('items-b', 'map-b', 'Items B', 2)"));
        // The same test on i picks the map here and the item group below, so an item and its group
        // belong to the same map: 0, 3, 6 and 9 go to map-b, the other eight to map-a.
        for (int i = 0; i < kMapItems; ++i) {
            // The device key is padded to three digits to match the keys made in Device: item 5
            // points to device-key-010 and sits at 52.5 and 16.25.
            Run(QStringLiteral("INSERT INTO tbl_map_device (map_dev_guid, map_guid, dev_main_type, dev_sub_type, "
                               "dev_guid, dev_name, gm_point_x, gm_point_y, sequence) VALUES ('item-%1', '%2', 1, 0, "
                               "'device-key-%3', 'item %1', '%4', '%5', %1)")
                    .arg(i)
                    .arg(i % 3 ? QStringLiteral("map-a") : QStringLiteral("map-b"))
                    .arg(i * 2, 3, 10, QLatin1Char('0'))
                    .arg(i * 10.5)
                    .arg(i * 3.25));
            Run(QStringLiteral("INSERT INTO tbl_map_device_group_to_device (map_device_group_guid, map_dev_guid) "
                               "VALUES ('%1', 'item-%2')")
                    .arg(i % 3 ? QStringLiteral("items-a") : QStringLiteral("items-b"))
                    .arg(i));
        }
    }

    void Run(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("generator")));
        if (!query.exec(sql)) {
            std::fprintf(stderr, "generation failed: %s\n", qPrintable(query.lastError().text()));
            m_ok = false;
        }
    }

    // Stays false if the database can't be opened, so Fill fails then too.
    bool m_ok = false;
};

// Prints the loaded records in a fixed order, GUIDs replaced by their records' unique keys.
class Dump
{
public:
    explicit Dump(QGlobalConfig& hub) : m_hub(hub) {}

    // Written as UTF-8, because device names hold characters outside ASCII and the output is
    // compared byte by byte.
    void Print(const QString& strLine) { std::printf("%s\n", qUtf8Printable(strLine)); }

    // The keys of the records the first start seeds are random.
    static QString Stable(const QString& strKey)
    {
        // Generated rows use keys without a brace, so a leading brace marks a seeded record. Its
        // key would differ in each run and is printed as a fixed word.
        return strKey.startsWith(QLatin1Char('{')) ? QStringLiteral("seeded") : strKey;
    }

    // Turns a run-time GUID into a text that is the same in every run. It tries devices, device
    // groups and user groups in turn; "-" stands for no GUID and "?" for one that none of them
    // knows.
    QString Key(const QString& strGuid)
    {
        if (strGuid.isEmpty())
            return QStringLiteral("-");
        if (const TySpDeviceInfo spDevice = m_hub.GetDevice(strGuid))
            return spDevice->GetUniqueKey();
        if (const TySpDeviceGroupInfo spGroup = m_hub.GetDeviceGroup(strGuid))
            return spGroup->unique_key;
        if (const TySpUserGroupInfo spGroup = m_hub.GetUserGroup(strGuid))
            return Stable(spGroup->unique_key);
        return QStringLiteral("?");
    }

    // Keeps the order of the list, so a changed order of children shows up as a difference. Empty
    // pointers are printed, not skipped.
    template <class List, class KeyOf> QString Keys(const List& list, KeyOf keyOf)
    {
        QStringList listKeys;
        for (const auto& item : list)
            listKeys << (item ? keyOf(*item) : QStringLiteral("null"));
        return listKeys.join(QLatin1Char(','));
    }

    // A map by run-time GUID has no stable order: its keys sorted.
    template <class Map, class KeyOf> QString SortedKeys(const Map& map, KeyOf keyOf)
    {
        // Splitting the joined text works because no key contains a comma. An empty map gives one
        // empty part and so an empty text again.
        QStringList listKeys = Keys(map, keyOf).split(QLatin1Char(','));
        listKeys.sort();
        return listKeys.join(QLatin1Char(','));
    }

    void Device(const DEVICE_INFO& d)
    {
        QStringList f;
        // The expected file holds the fields in exactly this order, so adding or moving one
        // changes the line of every device. The manager id is reduced to whether it is set.
        f << QString::number(d.GetDeviceIndex()) << QString::number(d.GetParentDeviceIndex()) << Key(d.GetParentGuid())
          << QString::number(d.GetDeviceChannel()) << QString::number(d.GetDeviceMaxChannel())
          << QString::number(d.GetDeviceType()) << d.GetDeviceName() << d.GetDeviceName(true) << d.GetModelName()
          << d.GetModelType() << d.GetDeviceShapeType() << QString::number(d.GetProtocolType()) << d.GetAddress()
          << d.GetMACAddress() << d.GetZeroConfAddress() << d.GetLoginID() << d.GetLoginPassword()
          << d.GetStreamUrlXml() << QString::number(d.GetEnableEvent()) << QString::number(d.GetEnableAudio())
          << QString::number(d.IsSupportPtz()) << QString::number(d.GetEnableSSL()) << QString::number(d.GetStreamPort())
          << QString::number(d.GetSetupPort()) << QString::number(d.GetWebServerPort()) << d.GetOnvifServiceUri()
          << d.GetOnvifPtzUri() << QString::number(d.GetEnableKelpo()) << d.GetKelpoID() << d.GetKelpoPassword()
          << d.GetInfoXml() << QString::number(d.GetAngle()) << QString::number(d.GetHighStream())
          << QString::number(d.GetLowStream()) << QString::number(d.GetYVOProtocolID())
          << QString::number(d.GetYVOModelID()) << QString::number(d.GetManufactureID()) << d.GetConfigOptions()
          << d.GetPtzOptions() << d.GetFirmwareVersion() << d.GetUniqueKey() << QString::number(d.GetSearchPort())
          << QString::number(d.GetSequence()) << QString::number(d.IsSupportFishEyeLens()) << d.GetFishEyeLensModel()
          << QString::number(d.GetFishEyeLensModelCode()) << QString::number(d.GetOptPTZ())
          << QString::number(d.GetOptMPTZ()) << QString::number(d.GetOptBuiltinPTZ())
          << QString::number(d.GetOptSmartFocus()) << QString::number(d.GetManagerID() != 0)
          << QString::number(d.GetDeviceStatus()) << QString::number(d.IsTempDevice())
          << Keys(d.GetChildDevices(), [](const DEVICE_INFO& child) { return child.GetUniqueKey(); })
          << SortedKeys(d.GetAllGroup(), [](const _DEVICE_GROUP_INFO& group) { return group.unique_key; });
        // The number of streams varies, so they go at the end, where they don't shift the other
        // fields.
        for (int i = 0; i < d.GetStreamInfoCount(); ++i) {
            _DEVICE_STREAM_INFO s;
            d.GetStreamInfo(i, s);
            f << QStringLiteral("stream %1/%2/%3/%4/%5/%6/%7/%8/%9")
                     .arg(s.strName, s.strResolution, s.strCodec)
                     .arg(s.nCodecID)
                     .arg(s.ucFrameRate)
                     .arg(s.nBitRate)
                     .arg(s.ucGop)
                     .arg(s.ucStreamID)
                     .arg(s.ucChannelID);
        }
        // The XML texts contain line breaks. Written out as \n and \r they keep a device on one
        // line, which the comparison line by line needs.
        Print(QStringLiteral("device ") + f.join(QStringLiteral(" | ")).replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\r'), QStringLiteral("\\r")));
    }

    void Group(const _DEVICE_GROUP_INFO& g)
    {
        // Prints the stored device list as well as the devices found for it, so an index without a
        // device, such as 9999, can be followed from one to the other.
        Print(QStringLiteral("group %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9")
                  .arg(g.device_group_index)
                  .arg(g.parent_device_group_index)
                  .arg(Key(g.parent_device_group_guid), g.device_group_name, g.device_list, g.unique_key)
                  .arg(g.sequence)
                  .arg(Keys(g.devices, [](const DEVICE_INFO& d) { return d.GetUniqueKey(); }),
                       Keys(g.child_groups, [](const _DEVICE_GROUP_INFO& c) { return c.unique_key; })));
    }

    void UserGroup(const tagUserGroupStruct& g)
    {
        // Allowed devices are sorted because their map is keyed by run-time GUID; the child groups
        // are a list and keep their order.
        Print(QStringLiteral("user group %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9")
                  .arg(g.user_group_index)
                  .arg(g.parent_user_group_index)
                  .arg(Key(g.parent_user_group_guid), g.user_group_name)
                  .arg(g.permission_level)
                  .arg(g.authority)
                  .arg(g.allow_device, g.allow_device_group, Stable(g.unique_key))
              + QStringLiteral(" | ") + SortedKeys(g.allowed_devices, [](const DEVICE_INFO& d) { return d.GetUniqueKey(); })
              + QStringLiteral(" | ") + Keys(g.child_groups, [](const tagUserGroupStruct& c) { return Stable(c.unique_key); }));
    }

    void User(const _JV_USER_INFO& u)
    {
        // The flags have markers of their own, %1 to %3, in a second text. Its arg calls bind
        // before the plus signs, so the two sets of markers don't mix.
        Print(QStringLiteral("user %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9")
                  .arg(u.user_index)
                  .arg(u.id, u.password, u.user_name)
                  .arg(u.user_group_index)
                  .arg(Key(u.user_group_guid))
                  .arg(u.permission_level)
                  .arg(u.authority)
                  .arg(Stable(u.unique_key))
              + QStringLiteral(" | %1 %2 %3 | ").arg(u.all_devices).arg(u.all_device_groups).arg(u.all_favorites)
              + SortedKeys(u.allowed_devices, [](const DEVICE_INFO& d) { return d.GetUniqueKey(); }) + QStringLiteral(" | ")
              + SortedKeys(u.allowed_device_groups, [](const _DEVICE_GROUP_INFO& g) { return g.unique_key; }));
    }

    void Maps()
    {
        // Map records carry stored GUIDs such as item-3, so they can be printed as they are,
        // without Key or sorting.
        for (const TySpMapDevice& spItem : m_hub.OutputGuidToMapDevice())
            Print(QStringLiteral("map item %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8")
                      .arg(spItem->map_dev_guid, spItem->map_guid, spItem->dev_guid, spItem->dev_name)
                      .arg(spItem->gm_point_x)
                      .arg(spItem->gm_point_y)
                      .arg(spItem->sequence)
                      .arg(spItem->dev_main_type));
        // Held in a variable so that both iterators come from the same container. Links come out
        // by key, and among equal keys the one inserted last comes first, so the output also
        // depends on the order of loading.
        const QMultiMap<QString, QString> mapLinks = m_hub.OutputMapDeviceGroupToDevice();
        for (auto it = mapLinks.constBegin(); it != mapLinks.constEnd(); ++it)
            Print(QStringLiteral("map link %1 | %2").arg(it.key(), it.value()));
        const QMultiMap<QString, QString> mapGroups = m_hub.OutputMapGroupToMap();
        for (auto it = mapGroups.constBegin(); it != mapGroups.constEnd(); ++it)
            Print(QStringLiteral("map group link %1 | %2").arg(it.key(), it.value()));
        for (const TySpMap& spMap : m_hub.OutputGuidToMap())
            Print(QStringLiteral("map %1 | %2 | %3").arg(spMap->map_guid, spMap->reg_name).arg(spMap->sequence));
    }

private:
    QGlobalConfig& m_hub;
};

int StartHub()
{
    // The first start on an empty data home creates the database with its tables. It must print
    // nothing to standard output, since the caller expects an empty answer.
    QGlobalConfig hub;
    hub.init();
    return 0;
}

// The run-time GUID of every loaded device, one a line.
int PrintGuids()
{
    QGlobalConfig hub;
    hub.init();
    // Goes up to 30 + 3 * 5 = 45 and so leaves out the channel without a recorder in row 46. A
    // device that was not loaded prints no line, and the caller notices by the count.
    for (int nIndex = 1; nIndex <= kCameras + kRecorders * (kChannels + 1); ++nIndex) {
        if (const TySpDeviceInfo spDevice = hub.GetDevice(nIndex))
            std::printf("%s\n", qPrintable(spDevice->GetGuid()));
    }
    return 0;
}

int DumpLoad()
{
    QGlobalConfig hub;
    hub.init();
    Dump dump(hub);
    // One step further than in PrintGuids, to take in row 46. A row without a device is printed as
    // well, so a record that vanishes or appears is seen at its own line.
    for (int nIndex = 1; nIndex <= kCameras + kRecorders * (kChannels + 1) + 1; ++nIndex) {
        const TySpDeviceInfo spDevice = hub.GetDevice(nIndex);
        if (spDevice)
            dump.Device(*spDevice);
        else
            dump.Print(QStringLiteral("no device %1").arg(nIndex));
    }
    // A group that was not loaded prints nothing here; the following lines then no longer match
    // the expected file.
    for (int nIndex = 1; nIndex <= 3; ++nIndex)
        if (const TySpDeviceGroupInfo spGroup = hub.GetDeviceGroup(nIndex))
            dump.Group(*spGroup);
    for (int nIndex = 1; nIndex <= 2; ++nIndex)
        if (const TySpUserGroupInfo spGroup = hub.GetUserGroup(nIndex))
            dump.UserGroup(*spGroup);
    for (const TySpUserInfo& spUser : hub.GetAllUser())
        dump.User(*spUser);
    dump.Maps();
    return 0;
}

} // namespace

class tst_HubLoad : public QObject
{
    Q_OBJECT

private slots:
    void loadGivesTheRecordsItGaveBefore();
    void everyLoadGivesFreshRandomGuids();
};

void tst_HubLoad::loadGivesTheRecordsItGaveBefore()
{
    QTemporaryDir home;
    // Has to come first: Generator inserts into tables that this start creates.
    QVERIFY(RunChild(kStartArgument, home.path()) == QByteArray());
    QVERIFY(QFile::exists(DatabasePath(home.path())));
    {
        // The block makes sure that the connection is closed before the child opens the same
        // database.
        Generator generator(DatabasePath(home.path()));
        QVERIFY(generator.Fill());
    }
    const QByteArray dump = RunChild(kDumpArgument, home.path());
    // A failed child gives an empty answer, which is caught here instead of as a difference in the
    // first record.
    QVERIFY(!dump.isEmpty());
    QFile expectedFile(QStringLiteral(BREVMONT_HUB_LOAD_EXPECTED));
    QVERIFY2(expectedFile.open(QIODevice::ReadOnly), qPrintable(expectedFile.fileName()));
    const QList<QByteArray> listExpected = expectedFile.readAll().split('\n');
    const QList<QByteArray> listLoaded = dump.split('\n');
    // The lines are compared before their number, so a failure names the first record that differs
    // and shows both texts. The count afterwards catches missing or extra lines at the end.
    for (int i = 0; i < qMin(listExpected.size(), listLoaded.size()); ++i)
        QCOMPARE(listLoaded.at(i), listExpected.at(i));
    QCOMPARE(listLoaded.size(), listExpected.size());
}

// A GUID names a record within one load only: two loads of one database, as the running
// program and its setup copy make, give every record another random UUID text.
void tst_HubLoad::everyLoadGivesFreshRandomGuids()
{
    QTemporaryDir home;
    QVERIFY(RunChild(kStartArgument, home.path()) == QByteArray());
    {
        Generator generator(DatabasePath(home.path()));
        QVERIFY(generator.Fill());
    }
    // Shared by both loads, so a GUID that comes back in the second load makes the set smaller
    // than expected.
    QSet<QByteArray> seen;
    for (int load = 0; load < 2; ++load) {
        // Without trimming, the last line break would add an empty entry and the count would be 46
        // instead of 45.
        const QList<QByteArray> guids = RunChild(kGuidsArgument, home.path()).trimmed().split('\n');
        QCOMPARE(guids.size(), kCameras + kRecorders * (kChannels + 1));
        for (const QByteArray& guid : guids) {
            const QUuid uuid(guid);
            // 38 characters are 32 hex digits, four hyphens and two braces. Parsing the text and
            // writing it again must give the same bytes, which also rules out capital letters and
            // malformed text.
            QVERIFY2(guid.size() == 38 && uuid.toByteArray() == guid, guid.constData());
            QCOMPARE(uuid.version(), QUuid::Random);
            QCOMPARE(uuid.variant(), QUuid::DCE);
            seen.insert(guid);
        }
    }
    // Two loads of 45 devices must give 90 different GUIDs.
    QCOMPARE(seen.size(), 2 * (kCameras + kRecorders * (kChannels + 1)));
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Set before the modes are looked at, because the hub's data folder and DatabasePath both
    // depend on the name and have to agree between parent and child.
    QCoreApplication::setApplicationName(QStringLiteral("test_hub_load"));
    // The modes are handled before Qt Test sees the arguments, as it would reject them as unknown
    // options.
    if (argc > 1 && qstrcmp(argv[1], kStartArgument) == 0)
        return StartHub();
    if (argc > 1 && qstrcmp(argv[1], kDumpArgument) == 0)
        return DumpLoad();
    if (argc > 1 && qstrcmp(argv[1], kGuidsArgument) == 0)
        return PrintGuids();
    tst_HubLoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HubLoad.moc"
