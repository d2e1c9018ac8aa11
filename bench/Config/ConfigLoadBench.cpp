// Generates configuration databases of 1,000, 10,000 and 26,000 device rows (cameras,
// recorders of 16 channels, device groups, user groups and users with allow lists,
// e-map items on the devices) and starts the configuration hub on each in a process
// of its own. Prints the start-up time per size beside a plain read of the same rows;
// both should grow linearly with the rows. Other sizes may be given as arguments.
#include "CBenchUsage.h"
#include "CSystemFigures.h"
#include "QGlobalConfig.h"
#include "SeedEncryption.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <cstdio>

namespace {

const char kStartArgument[] = "--start-hub";
const char kReadArgument[] = "--read-rows";
constexpr int kChannels = 16;
constexpr int kRuns = 3;
constexpr int kDevicesPerGroup = 100;
constexpr int kUserGroups = 5;
constexpr int kUsers = 20;
// The stored texts of a camera with two streams and no rotation, as the program writes them.
const char kStreamXml[] = "<?xml version = \"1.0\" encoding =\"utf-8\"?>\n<channel id=\"1\" name=\"ch1\">\n"
                          " <stream id=\"0\" codecid=\"4\" resolution=\"1920x1080\" fps=\"30\" bitrate=\"4096\" "
                          "gop=\"30\">main</stream>\n <stream id=\"1\" codecid=\"4\" resolution=\"640x360\" "
                          "fps=\"15\" bitrate=\"512\" gop=\"15\">sub</stream>\n</channel>\n";
const char kInfoXml[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<InfoXml>\n <Rotation angle=\"0\"/>\n</InfoXml>\n";

QString WorkDir(const QString& dataHome)
{
    return dataHome + QStringLiteral("/bench_config_load");
}

QString DatabasePath(const QString& dataHome)
{
    return WorkDir(dataHome) + QStringLiteral("/configDatabase.db3");
}

// Runs this program in the given mode on the data home; what it prints is the answer.
QString RunChild(const char* mode, const QString& dataHome)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {QLatin1String(mode)});
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return QString();
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

class Generator
{
public:
    explicit Generator(const QString& path) : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        database.setDatabaseName(path);
        m_ok = database.open() && database.transaction();
    }
    ~Generator() { QSqlDatabase::removeDatabase(m_name); }

    // Half the rows cameras, half recorders with their channels; groups, allow lists and
    // map items over them. Answers the number of device rows written.
    int Fill(int deviceRows)
    {
        QList<qint64> listCameras;
        QList<qint64> listTop;
        while (m_ok && listCameras.size() < deviceRows / 2) {
            listCameras.append(Device(QStringLiteral("ONVIF_CAMERA"), 0, 0));
            listTop.append(listCameras.last());
        }
        QList<qint64> listChannels;
        while (m_ok && listCameras.size() + listChannels.size() * (kChannels + 1) / kChannels < deviceRows) {
            const qint64 nRecorder = Device(QStringLiteral("NVR"), 0, 0);
            listTop.append(nRecorder);
            for (int channel = 0; channel < kChannels; ++channel)
                listChannels.append(Device(QStringLiteral("CHILD_CAMERA"), nRecorder, channel));
        }
        const QList<qint64> listViewable = listCameras + listChannels;
        QList<qint64> listGroups;
        for (int first = 0; m_ok && first < listViewable.size(); first += kDevicesPerGroup) {
            const qint64 nParent = listGroups.isEmpty() || listGroups.size() % 10 == 0 ? 0 : listGroups.first();
            listGroups.append(Insert(QStringLiteral("INSERT INTO tbl_device_groups (parent_device_group_index, "
                                                    "device_group_name, device_list, unique_key, sequence) "
                                                    "VALUES (?, ?, ?, ?, ?)"),
                                     {nParent, QStringLiteral("group %1").arg(listGroups.size()),
                                      Text(listViewable.mid(first, kDevicesPerGroup)), Key(), listGroups.size()}));
        }
        for (int i = 0; m_ok && i < kUserGroups; ++i) {
            Insert(QStringLiteral("INSERT INTO tbl_user_groups (parent_user_group_index, user_group_name, "
                                  "permission_level, authority, allow_device, allow_favorite, allow_device_group, "
                                  "unique_key) VALUES (0, ?, 1, 4095, ?, '', ?, ?)"),
                   {QStringLiteral("operators %1").arg(i), Text(listTop), Text(listGroups), Key()});
        }
        const QString strPassword = EncryptStrBySEED(QStringLiteral("operator"));
        for (int i = 0; m_ok && i < kUsers; ++i) {
            Insert(QStringLiteral("INSERT INTO tbl_users (id, password, user_name, user_group_index, "
                                  "permission_level, authority, allow_device, allow_favorite, allow_device_group, "
                                  "unique_key) VALUES (?, ?, ?, 2, 1, 4095, ?, '', ?, ?)"),
                   {QStringLiteral("operator%1").arg(i), strPassword, QStringLiteral("Operator %1").arg(i),
                    Text(listTop.mid(i % 2 * listTop.size() / 2, listTop.size() / 2)), Text(listGroups), Key()});
        }
        AddMapItems();
        return m_ok && QSqlDatabase::database(m_name).commit() ? listTop.size() + listChannels.size() : 0;
    }

private:
    qint64 Device(const QString& strType, qint64 nParent, int nChannel)
    {
        const QString strKey = Key();
        if (nParent == 0 && m_listMapped.size() * 10 < m_nDevices)
            m_listMapped.append(strKey);
        ++m_nDevices;
        return Insert(QStringLiteral("INSERT INTO tbl_devices (parent_device_index, device_channel, "
                                     "device_max_channel, device_type, device_name, address, id, password, "
                                     "stream_url_xml, info_xml, event_enable, unique_key, sequence) "
                                     "VALUES (?, ?, ?, ?, ?, ?, 'admin', ?, ?, ?, 1, ?, ?)"),
                      {nParent, nChannel, nParent ? 1 : kChannels, strType, QStringLiteral("device %1").arg(m_nDevices),
                       QStringLiteral("10.%1.%2.%3").arg(m_nDevices >> 16).arg((m_nDevices >> 8) & 255).arg(m_nDevices & 255),
                       m_strPassword, QLatin1String(kStreamXml), QLatin1String(kInfoXml), strKey, m_nDevices});
    }

    // One map with an item on every tenth camera or recorder, all in one item group.
    void AddMapItems()
    {
        Insert(QStringLiteral("INSERT INTO tbl_map (map_guid, reg_name, sequence) VALUES ('bench-map', 'Bench', 1)"), {});
        Insert(QStringLiteral("INSERT INTO tbl_map_group_to_map (map_group_guid, map_guid) VALUES ('root', 'bench-map')"), {});
        Insert(QStringLiteral("INSERT INTO tbl_map_device_group (group_guid, map_guid, group_name, sequence) "
                              "VALUES ('bench-items', 'bench-map', 'Items', 1)"), {});
        for (int i = 0; m_ok && i < m_listMapped.size(); ++i) {
            const QString strItem = QStringLiteral("item-%1").arg(i);
            Insert(QStringLiteral("INSERT INTO tbl_map_device (map_dev_guid, map_guid, dev_main_type, dev_sub_type, "
                                  "dev_guid, dev_name, sequence) VALUES (?, 'bench-map', 1, 0, ?, ?, ?)"),
                   {strItem, m_listMapped.at(i), strItem, i});
            Insert(QStringLiteral("INSERT INTO tbl_map_device_group_to_device (map_device_group_guid, map_dev_guid) "
                                  "VALUES ('bench-items', ?)"), {strItem});
        }
    }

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

    qint64 Fail(const QSqlQuery& query)
    {
        std::fprintf(stderr, "generation failed: %s\n", qPrintable(query.lastError().text()));
        m_ok = false;
        return 0;
    }

    static QString Text(const QList<qint64>& listIndexes)
    {
        QStringList listParts;
        for (qint64 nIndex : listIndexes)
            listParts.append(QString::number(nIndex));
        return listParts.join(QLatin1Char(','));
    }

    static QString Key() { return QUuid::createUuid().toString(); }

    QString m_name;
    bool m_ok = false;
    int m_nDevices = 0;
    QStringList m_listMapped;
    const QString m_strPassword = EncryptStrBySEED(QStringLiteral("device"));
};

// Milliseconds of the quickest of several runs of the mode; -1 when one failed.
double Quickest(const char* mode, const QString& dataHome)
{
    double best = -1;
    for (int run = 0; run < kRuns; ++run) {
        bool ok = false;
        const double ms = RunChild(mode, dataHome).toDouble(&ok);
        if (!ok)
            return -1;
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

int Measure(const QList<int>& sizes)
{
    std::printf("%10s %14s %14s %16s %18s %14s\n", "devices", "hub start ms", "plain read ms", "hub us/device",
                "hub/plain read", "load 1/5 min");
    for (int deviceRows : sizes) {
        QTemporaryDir home;
        // The first start makes and seeds the database; the rows go in afterwards.
        if (RunChild(kStartArgument, home.path()).isEmpty()) {
            std::fprintf(stderr, "the hub did not start on an empty work directory\n");
            return 1;
        }
        int written = 0;
        {
            Generator generator(DatabasePath(home.path()));
            written = generator.Fill(deviceRows);
        }
        const double hub = Quickest(kStartArgument, home.path());
        const double plain = Quickest(kReadArgument, home.path());
        if (written == 0 || hub < 0 || plain < 0) {
            std::fprintf(stderr, "the run of %d devices failed\n", deviceRows);
            return 1;
        }
        std::printf("%10d %14.1f %14.1f %16.1f %18.1f %14s\n", written, hub, plain, hub * 1000 / written, hub / plain,
                    qPrintable(CSystemFigures::LoadAverage()));
        std::fflush(stdout);
    }
    return 0;
}

// Starts the hub as the program does and prints the milliseconds it took.
int StartHub()
{
    QGlobalConfig hub;
    QElapsedTimer timer;
    timer.start();
    hub.init();
    std::printf("%.1f\n", timer.nsecsElapsed() / 1e6);
    return 0;
}

// Reads every row of the tables the hub loads, as a floor for the hub's load.
int ReadRows()
{
    QElapsedTimer timer;
    timer.start();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
        database.setDatabaseName(DatabasePath(qEnvironmentVariable("XDG_DATA_HOME")));
        if (!database.open())
            return 1;
        for (const char* table : {"tbl_devices", "tbl_device_groups", "tbl_user_groups", "tbl_users", "tbl_map_device",
                                  "tbl_map_device_group_to_device"}) {
            QSqlQuery query(database);
            query.setForwardOnly(true);
            if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table))))
                return 1;
            const int columns = query.record().count();
            while (query.next()) {
                for (int column = 0; column < columns; ++column)
                    query.value(column);
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("read"));
    std::printf("%.1f\n", timer.nsecsElapsed() / 1e6);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (CBenchUsage::Asked(argc, argv, "[DEVICE ROWS ...]   (1000 10000 26000)"))
        return 0;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench_config_load"));
    if (argc > 1 && qstrcmp(argv[1], kStartArgument) == 0)
        return StartHub();
    if (argc > 1 && qstrcmp(argv[1], kReadArgument) == 0)
        return ReadRows();
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    // Sizes may be given as arguments instead.
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QByteArray(argv[i]).toInt());
    if (sizes.isEmpty() || sizes.contains(0))
        sizes = {1000, 10000, 26000};
    return Measure(sizes);
}
