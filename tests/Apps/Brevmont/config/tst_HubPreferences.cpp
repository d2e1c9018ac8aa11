// Preference.xml and the small settings of the configuration hub.
#include "QGlobalConfig.h"
#include "SeedEncryption.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every stored field of the record as "name=value", in file order.
QMap<QString, QString> Describe(const _PREFERENCE_DATA& d)
{
    return {
        {"date_format", QString::number(d.date_format)},
        {"time_format", QString::number(d.time_format)},
        {"current_language", QString::number(d.current_language)},
        {"snapshot_path", d.snapshot_path},
        {"video_path", d.video_path},
        {"status_check", QString::number(d.status_check)},
        {"live_stream", QString::number(d.live_stream)},
        {"osd_enable", QString::number(d.osd_enable)},
        {"osd_record_status", QString::number(d.osd_record_status)},
        {"osd_camera_name", QString::number(d.osd_camera_name)},
        {"osd_datetime", QString::number(d.osd_datetime)},
        {"osd_event_alert", QString::number(d.osd_event_alert)},
        {"auto_login", QString::number(d.auto_login)},
        {"auto_login_value1", d.auto_login_value1},
        {"auto_login_value2", d.auto_login_value2},
        {"last_session_recovery", QString::number(d.last_session_recovery)},
        {"userinfo_check_logout", QString::number(d.userinfo_check_logout)},
        {"auto_lockLogout_enable", QString::number(d.auto_lockLogout_enable)},
        {"auto_lockLogout", QString::number(d.auto_lockLogout)},
        {"auto_lockLogout_time", QString::number(d.auto_lockLogout_time)},
        {"auto_restore_enable", QString::number(d.auto_restore_enable)},
        {"auto_restore_min", QString::number(d.auto_restore_min)},
        {"log_storage_period", QString::number(d.log_storage_period)},
        {"log_output_count", QString::number(d.log_output_count)},
        {"record_path", d.record_path},
        {"record_stream", QString::number(d.record_stream)},
        {"record_period", QString::number(d.record_period)},
        {"record_max_count", QString::number(d.record_max_count)},
    };
}

QString PreferenceFile(const QString& sections)
{
    return QStringLiteral("<?xml version=\"1.0\"?><PREFERENCE>%1</PREFERENCE>").arg(sections);
}

bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) == text.toUtf8().size();
}

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class HubPreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void writtenPreferencesReadBackOnAFreshHub();
    void fileValuesAreRead_data();
    void fileValuesAreRead();
    void languageSetsTheDefaultLocale_data();
    void languageSetsTheDefaultLocale();
    void unwritableFileIsReported();
    void streamTypeFollowsTheLiveStreamChoice_data();
    void streamTypeFollowsTheLiveStreamChoice();
    void changeMaskAccumulatesKnownBits();
    void createdGuidsAreBracedAndDistinct();

private:
    QString PreferencePath() const { return m_hub->GetWorkDir() + QStringLiteral("/Preference.xml"); }

    QTemporaryDir m_home;
    QScopedPointer<QGlobalConfig> m_hub;
};

void HubPreferencesTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    m_hub.reset(new QGlobalConfig());
    m_hub->init();
    QVERIFY(m_hub->GetWorkDir().startsWith(m_home.path()));
}

void HubPreferencesTest::cleanupTestCase()
{
    m_hub.reset();
}

void HubPreferencesTest::writtenPreferencesReadBackOnAFreshHub()
{
    _PREFERENCE_DATA data;
    data.date_format = DATE_FORMAT_MDY;
    data.time_format = TIME_FORMAT_12H;
    data.current_language = LANGUAGE_GERMAN;
    data.snapshot_path = QStringLiteral("/snap <&> \"shots\"");
    data.video_path = QStringLiteral("/videos");
    data.status_check = 45;
    data.live_stream = LIVE_STREAM_2;
    data.osd_enable = false;
    data.osd_record_status = false;
    data.osd_camera_name = true;
    data.osd_datetime = false;
    data.osd_event_alert = 7;
    data.auto_login = true;
    data.auto_login_value1 = QStringLiteral("operator");
    data.auto_login_value2 = QStringLiteral("s3cr&t");
    data.last_session_recovery = true;
    data.userinfo_check_logout = true;
    data.auto_lockLogout_enable = true;
    data.auto_lockLogout = AUTO_LOGOUT;
    data.auto_lockLogout_time = 25;
    data.auto_restore_enable = true;
    data.auto_restore_min = 9;
    data.log_storage_period = 6;
    data.log_output_count = 250;
    data.record_path = QStringLiteral("/records");
    data.record_stream = 1;
    data.record_period = 12;
    data.record_max_count = 16;
    QVERIFY(m_hub->SetPreferenceData(data));

    const QString text = ReadText(PreferencePath());
    QVERIFY(!text.contains(QLatin1String("operator")));
    QVERIFY(!text.contains(QLatin1String("s3cr")));

    QGlobalConfig fresh;
    fresh.init();
    QCOMPARE(Describe(fresh.m_stPreference), Describe(data));
}

void HubPreferencesTest::fileValuesAreRead_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    const QString user = QStringLiteral("<USER><auto_restore_min>%1</auto_restore_min></USER>");
    QTest::newRow("restore period 0") << PreferenceFile(user.arg(0)) << "auto_restore_min" << "5";
    QTest::newRow("restore period -3") << PreferenceFile(user.arg(-3)) << "auto_restore_min" << "5";
    QTest::newRow("restore period 1") << PreferenceFile(user.arg(1)) << "auto_restore_min" << "1";
    QTest::newRow("section without element") << PreferenceFile(user.arg(4)) << "auto_lockLogout_time" << "0";
    QTest::newRow("no log section, period") << PreferenceFile(user.arg(4)) << "log_storage_period" << "3";
    QTest::newRow("no log section, count") << PreferenceFile(user.arg(4)) << "log_output_count" << "100";
    QTest::newRow("never stored") << PreferenceFile(user.arg(4)) << "record_max_count" << "16";
    QTest::newRow("not a number")
        << PreferenceFile("<DEVICE><status_check>soon</status_check></DEVICE>") << "status_check" << "0";
    QTest::newRow("no root element") << "<?xml version=\"1.0\"?><OTHER/>" << "status_check" << "30";
    QTest::newRow("not well-formed") << "<PREFERENCE><DEVICE>" << "osd_event_alert" << "3";
    QTest::newRow("auto-login value that is no cipher text")
        << PreferenceFile("<USER><auto_login_value2>plain</auto_login_value2></USER>") << "auto_login_value2" << "";
}

void HubPreferencesTest::fileValuesAreRead()
{
    QFETCH(QString, content);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QVERIFY(WriteText(PreferencePath(), content));
    m_hub->initLoadPreference();
    QCOMPARE(Describe(m_hub->m_stPreference).value(field), expected);
}

void HubPreferencesTest::languageSetsTheDefaultLocale_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("written");
    QTest::newRow("russian") << 4 << "ru_RU" << "4";
    QTest::newRow("french") << 6 << "fr_FR" << "6";
    QTest::newRow("unknown") << 9 << "en_EN" << "0";
}

void HubPreferencesTest::languageSetsTheDefaultLocale()
{
    QFETCH(int, language);
    QFETCH(QString, locale);
    QFETCH(QString, written);
    const QString system = QStringLiteral("<SYSTEM><current_language>%1</current_language></SYSTEM>").arg(language);
    QVERIFY(WriteText(PreferencePath(), PreferenceFile(system)));
    m_hub->initLoadPreference();
    QCOMPARE(QLocale().name(), QLocale(locale).name());

    QVERIFY(m_hub->SetPreferenceData(m_hub->m_stPreference));
    QVERIFY(ReadText(PreferencePath()).contains(QStringLiteral("<current_language>%1</current_language>").arg(written)));
}

void HubPreferencesTest::unwritableFileIsReported()
{
    QVERIFY(QFile::remove(PreferencePath()));
    QVERIFY(QDir().mkpath(PreferencePath()));
    const bool written = m_hub->SetPreferenceData(m_hub->m_stPreference);
    QVERIFY(QDir(PreferencePath()).removeRecursively());
    QVERIFY(!written);
}

void HubPreferencesTest::streamTypeFollowsTheLiveStreamChoice_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("streamType");
    QTest::newRow("0") << 0 << 2;
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("2") << 2 << 1;
    QTest::newRow("3") << 3 << 2;
    QTest::newRow("-1") << -1 << 2;
}

void HubPreferencesTest::streamTypeFollowsTheLiveStreamChoice()
{
    QFETCH(int, choice);
    QFETCH(int, streamType);
    m_hub->m_stPreference.live_stream = static_cast<DEVICE_LIVE_STREAM>(choice);
    QCOMPARE(m_hub->GetPBStreamType(), streamType);
    QCOMPARE(m_hub->GetLiveStreamType(), streamType);
}

void HubPreferencesTest::changeMaskAccumulatesKnownBits()
{
    m_hub->SetChangeConfig(1);
    m_hub->SetChangeConfig(8);
    QCOMPARE(m_hub->m_nChangeConfig, quint16(9));
    m_hub->SetChangeConfig(16);
    QCOMPARE(m_hub->m_nChangeConfig, quint16(9));
    m_hub->SetChangeConfig(0);
    QCOMPARE(m_hub->m_nChangeConfig, quint16(0));
}

void HubPreferencesTest::createdGuidsAreBracedAndDistinct()
{
    const QString first = QGlobalConfig::CreateGUID();
    QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\}$"))
                .match(first)
                .hasMatch());
    QVERIFY(first != QGlobalConfig::CreateGUID());
}

QTEST_GUILESS_MAIN(HubPreferencesTest)

#include "tst_HubPreferences.moc"
