/*
 * Fills an existing configuration database with generated devices, groups, users and map items,
 * and holds the helpers around it: a raw read of the tables, the list of sizes and a run of this
 * executable as a child. Generator uses one SQLite connection and one transaction. It writes
 * devices first, because groups, allow lists and map items refer to the indexes and keys made
 * there, and commits at the end. After a failed statement m_ok stays false, the loops stop and
 * nothing is committed.
 */
#include "CBenchConfiguration.h"

#include "SeedEncryption.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <cstdio>

namespace {

constexpr int kChannels = 16;
constexpr int kDevicesPerGroup = 100;
constexpr int kUserGroups = 5;
constexpr int kUsers = 20;
// The protocols of the registration dialog: TCP for recorders, HTTP for cameras.
constexpr int kTcp = 2;
constexpr int kHttp = 3;
// The stored texts of a camera with two streams and no rotation, as the program writes them.
const char kStreamXml[] = "<?xml version = \"1.0\" encoding =\"utf-8\"?>\n<channel id=\"1\" name=\"ch1\">\n"
                          " <stream id=\"0\" codecid=\"4\" resolution=\"1920x1080\" fps=\"30\" bitrate=\"4096\" "
                          "gop=\"30\">main</stream>\n <stream id=\"1\" codecid=\"4\" resolution=\"640x360\" "
                          "fps=\"15\" bitrate=\"512\" gop=\"15\">sub</stream>\n</channel>\n";
const char kInfoXml[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<InfoXml>\n <Rotation angle=\"0\"/>\n</InfoXml>\n";

class Generator
{
public:
    explicit Generator(const QString& path) : m_name(QUuid::createUuid().toString())
    {
        // Only the connection's name is kept. A QSqlDatabase member would still hold the
        // connection when the destructor removes it.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        database.setDatabaseName(path);
        // One transaction spans all inserts; without it SQLite would commit after every single
        // row, which is far slower.
        m_ok = database.open() && database.transaction();
    }
    ~Generator() { QSqlDatabase::removeDatabase(m_name); }

    // Half the rows cameras, half recorders with their channels; groups, allow lists and
    // map items over them. Answers the number of device rows written.
    int Fill(int deviceRows)
    {
        QList<qint64> listCameras;
        // Cameras and recorders; channels are kept apart, so the allow lists name a recorder but
        // not its channels.
        QList<qint64> listTop;
        while (m_ok && listCameras.size() < deviceRows / 2) {
            listCameras.append(Device(QStringLiteral("ONVIF_CAMERA"), 0, 0));
            listTop.append(listCameras.last());
        }
        QList<qint64> listChannels;
        // A recorder adds 17 rows for its 16 channels, so channels * 17 / 16 counts both. For
        // 1,000 rows there are 500 cameras; 29 recorders bring the total to 993, so a 30th follows
        // and it ends at 1,010. The target may thus be passed by up to 16 rows.
        while (m_ok && listCameras.size() + listChannels.size() * (kChannels + 1) / kChannels < deviceRows) {
            const qint64 nRecorder = Device(QStringLiteral("NVR"), 0, 0);
            listTop.append(nRecorder);
            for (int channel = 0; channel < kChannels; ++channel)
                listChannels.append(Device(QStringLiteral("CHILD_CAMERA"), nRecorder, channel));
        }
        // Groups of cameras and recorders, as the windows make them, then groups of recorder
        // channels without their recorder, as a configuration made elsewhere may hold them.
        QList<qint64> listGroups;
        for (const QList<qint64>* pMembers : {&listTop, &listChannels}) {
            // The last group takes what is left: 530 cameras and recorders give five groups of 100
            // and one of 30.
            for (int first = 0; m_ok && first < pMembers->size(); first += kDevicesPerGroup)
                listGroups.append(Group(listGroups, pMembers->mid(first, kDevicesPerGroup)));
        }
        for (int i = 0; m_ok && i < kUserGroups; ++i) {
            Insert(QStringLiteral("INSERT INTO tbl_user_groups (parent_user_group_index, user_group_name, "
                                  "permission_level, authority, allow_device, allow_favorite, allow_device_group, "
                                  "unique_key) VALUES (0, ?, 1, 4095, ?, '', ?, ?)"),
                   {QStringLiteral("operators %1").arg(i), Text(listTop), Text(listGroups), Key()});
        }
        const QString strPassword = EncryptStrBySEED(QStringLiteral("operator"));
        for (int i = 0; m_ok && i < kUsers; ++i) {
            // Even users get the first half of listTop, odd users the second: with 530 entries
            // mid() starts at 0 or 265 and takes 265. With an odd count the last entry is in no
            // user's list.
            Insert(QStringLiteral("INSERT INTO tbl_users (id, password, user_name, user_group_index, "
                                  "permission_level, authority, allow_device, allow_favorite, allow_device_group, "
                                  "unique_key) VALUES (?, ?, ?, 2, 1, 4095, ?, '', ?, ?)"),
                   {QStringLiteral("operator%1").arg(i), strPassword, QStringLiteral("Operator %1").arg(i),
                    Text(listTop.mid(i % 2 * listTop.size() / 2, listTop.size() / 2)), Text(listGroups), Key()});
        }
        AddMapItems();
        // The commit is tried only when every insert worked. The answer counts the rows written,
        // 1,010 for 1,000 asked, and not the target.
        return m_ok && QSqlDatabase::database(m_name).commit() ? listTop.size() + listChannels.size() : 0;
    }

private:
    // Every tenth group is top-level, the others below the first group.
    qint64 Group(const QList<qint64>& listGroups, const QList<qint64>& listMembers)
    {
        // The new group is not in listGroups yet, so the size is its own number: groups 0, 10 and
        // 20 get parent 0, while 1 to 9 go below group 0.
        const qint64 nParent = listGroups.isEmpty() || listGroups.size() % 10 == 0 ? 0 : listGroups.first();
        return Insert(QStringLiteral("INSERT INTO tbl_device_groups (parent_device_group_index, device_group_name, "
                                     "device_list, unique_key, sequence) VALUES (?, ?, ?, ?, ?)"),
                      {nParent, QStringLiteral("group %1").arg(listGroups.size()), Text(listMembers), Key(),
                       listGroups.size()});
    }

    // Loopback addresses: a program started on the configuration reaches no other machine.
    // A recorder or camera carries the model name and ports that registration gives it.
    qint64 Device(const QString& strType, qint64 nParent, int nChannel)
    {
        // Made ahead of the insert because the map list and the row must carry the same key.
        const QString strKey = Key();
        // m_nDevices still counts the rows before this one, so cameras 2, 12, 22 and so on are
        // picked. Channel rows raise the count too, so recorders, 17 rows apart, are picked more
        // densely than cameras.
        if (nParent == 0 && m_listMapped.size() * 10 < m_nDevices)
            m_listMapped.append(strKey);
        // Raised before the insert, so names, sequence and addresses start at 1. The address
        // spreads the number over three bytes: row 1000 is 3 * 256 + 232 and gets 127.0.3.232.
        ++m_nDevices;
        const bool bRecorder = strType == QLatin1String("NVR");
        // A channel has a parent and leaves its model and ports NULL.
        const QVariant model = nParent ? QVariant() : QVariant(bRecorder ? QStringLiteral("Bench Recorder") : QStringLiteral("Bench Camera"));
        const QVariant web = nParent ? QVariant() : QVariant(80);
        // The flags and numbers no device here uses are 0, as the program stores them.
        return Insert(QStringLiteral("INSERT INTO tbl_devices (parent_device_index, device_channel, "
                                     "device_max_channel, device_type, device_name, model_name, protocol_type, address, "
                                     "id, password, stream_url_xml, info_xml, event_enable, audio_enable, ptz_enable, "
                                     "ssl_enable, stream_port, setup_port, webserver_port, enable_kelpo, high_stream, "
                                     "low_stream, yvo_protocol_id, yvo_model_id, manufacture_id, unique_key, sequence, "
                                     "support_fisheye, fisheye_lens_model_code) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'admin', ?, ?, ?, 1, 0, 0, 0, ?, ?, ?, 0, 0, 0, 0, "
                                     "0, 0, ?, ?, 0, 0)"),
                      {nParent, nChannel, nParent ? 1 : kChannels, strType, QStringLiteral("device %1").arg(m_nDevices),
                       model, bRecorder ? kTcp : kHttp,
                       QStringLiteral("127.%1.%2.%3").arg(m_nDevices >> 16).arg((m_nDevices >> 8) & 255).arg(m_nDevices & 255),
                       m_strPassword, QLatin1String(kStreamXml), QLatin1String(kInfoXml),
                       nParent ? QVariant() : QVariant(bRecorder ? 9350 : 554), web, web, strKey, m_nDevices});
    }

    // One map with an item on every tenth camera or recorder, all in one item group.
    void AddMapItems()
    {
        // The map, its link to the root and the item group are written first; the items below
        // refer to them by these fixed texts.
        Insert(QStringLiteral("INSERT INTO tbl_map (map_guid, reg_name, sequence) VALUES ('bench-map', 'Bench', 1)"), {});
        Insert(QStringLiteral("INSERT INTO tbl_map_group_to_map (map_group_guid, map_guid) VALUES ('root', 'bench-map')"), {});
        Insert(QStringLiteral("INSERT INTO tbl_map_device_group (group_guid, map_guid, group_name, sequence) "
                              "VALUES ('bench-items', 'bench-map', 'Items', 1)"), {});
        for (int i = 0; m_ok && i < m_listMapped.size(); ++i) {
            // One text serves as the item's key, its name and its link to the item group.
            const QString strItem = QStringLiteral("item-%1").arg(i);
            Insert(QStringLiteral("INSERT INTO tbl_map_device (map_dev_guid, map_guid, dev_main_type, dev_sub_type, "
                                  "dev_guid, dev_name, sequence) VALUES (?, 'bench-map', 1, 0, ?, ?, ?)"),
                   {strItem, m_listMapped.at(i), strItem, i});
            Insert(QStringLiteral("INSERT INTO tbl_map_device_group_to_device (map_device_group_guid, map_dev_guid) "
                                  "VALUES ('bench-items', ?)"), {strItem});
        }
    }

    // Binds by position, so the values must follow the order of the question marks. Answers the
    // new row's id, which callers store as a parent or list member, or 0 on failure.
    qint64 Insert(const QString& sql, const QVariantList& values)
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        if (!query.prepare(sql))
            return Fail(query);
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (!query.exec())
            return Fail(query);
        return query.lastInsertId().toLongLong();
    }

    // Clears m_ok, which nothing sets again, so a later insert that works cannot lead to a commit.
    qint64 Fail(const QSqlQuery& query)
    {
        std::fprintf(stderr, "generation failed: %s\n", qPrintable(query.lastError().text()));
        m_ok = false;
        return 0;
    }

    // Indexes 3, 4 and 7 become "3,4,7"; an empty list becomes an empty text.
    static QString Text(const QList<qint64>& listIndexes)
    {
        QStringList listParts;
        for (qint64 nIndex : listIndexes)
            listParts.append(QString::number(nIndex));
        return listParts.join(QLatin1Char(','));
    }

    static QString Key() { return QUuid::createUuid().toString(); }

    // Unique per object, since Qt replaces an existing connection when a name is added again.
    QString m_name;
    bool m_ok = false;
    // Device rows so far, channels included.
    int m_nDevices = 0;
    QStringList m_listMapped;
    const QString m_strPassword = EncryptStrBySEED(QStringLiteral("device"));
};

} // namespace

int CBenchConfiguration::Fill(const QString& path, int deviceRows)
{
    Generator generator(path);
    return generator.Fill(deviceRows);
}

double CBenchConfiguration::PlainReadMs(const QString& path)
{
    const QString name = QUuid::createUuid().toString();
    QElapsedTimer timer;
    timer.start();
    bool ok = true;
    {
        // The enclosing block destroys the handle and the queries before removeDatabase runs,
        // which needs a connection no longer in use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        ok = database.open();
        for (const char* table : {"tbl_devices", "tbl_device_groups", "tbl_user_groups", "tbl_users", "tbl_map_device",
                                  "tbl_map_device_group_to_device"}) {
            QSqlQuery query(database);
            // Keeps Qt from caching the rows already passed, which would cost time and memory on
            // large tables.
            query.setForwardOnly(true);
            ok = ok && query.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)));
            const int columns = query.record().count();
            while (ok && query.next()) {
                // Takes out every column, so handing over the values is timed along with stepping
                // through the rows.
                for (int column = 0; column < columns; ++column)
                    query.value(column);
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    // Read after the connection is removed, so the time covers opening, reading and closing.
    return ok ? timer.nsecsElapsed() / 1e6 : -1;
}

QList<int> CBenchConfiguration::Sizes(int argc, char** argv)
{
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QByteArray(argv[i]).toInt());
    // toInt gives 0 for text that is no number, so one such argument discards the whole list: "500
    // x" runs the three default sizes.
    if (sizes.isEmpty() || sizes.contains(0))
        sizes = {1000, 10000, 26000};
    return sizes;
}

QString CBenchConfiguration::RunChild(const QStringList& arguments, const QString& dataHome)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Changes the child's environment only. On Linux Qt derives its standard data folders from
    // this variable, so the child's lie below dataHome.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    // Waits up to ten minutes; a child still running then is killed when process goes out of
    // scope, and the answer is empty.
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return QString();
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}
