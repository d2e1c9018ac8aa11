// Preference.xml: the workstation preferences of QGlobalConfig.
#include "QGlobalConfig.h"

#include "SeedEncryption.h"

#include <QDomDocument>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace {

const char kRoot[] = "PREFERENCE";
const int kMinRestoreMinutes = 1;
const int kDefaultRestoreMinutes = 5;
const int kRecordMaxCount = 16;

const char* const kLocales[] = {"en_EN", "ko_KO", "it_IT", "ja_JA", "ru_RU", "de_DE", "fr_FR"};

bool LoadDocument(const QString& path, QDomDocument& document)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && document.setContent(&file);
}

// The digit of an enumeration value inside [0, count), "0" for any other.
QString EnumText(int value, int count)
{
    return QString::number(value >= 0 && value < count ? value : 0);
}

QString Flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// One section of the file: its elements are its first children of each name.
class Section
{
public:
    Section(const QDomElement& root, const char* name)
        : m_element(root.firstChildElement(QLatin1String(name)))
    {
    }
    bool IsPresent() const { return !m_element.isNull(); }
    QString Text(const char* name) const { return m_element.firstChildElement(QLatin1String(name)).text(); }
    int Int(const char* name) const { return Text(name).toInt(); }
    bool Flag(const char* name) const { return Int(name) != 0; }

private:
    QDomElement m_element;
};

void SetDefaults(_PREFERENCE_DATA& data)
{
    const QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    data.date_format = DATE_FORMAT_YMD;
    data.time_format = TIME_FORMAT_24H;
    data.current_language = LANGUAGE_ENGLISH;
    data.snapshot_path = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    data.video_path = movies;
    data.status_check = 30;
    data.live_stream = LIVE_STREAM_0;
    data.osd_enable = true;
    data.osd_record_status = true;
    data.osd_camera_name = true;
    data.osd_datetime = true;
    data.osd_event_alert = 3;
    data.auto_login = false;
    data.last_session_recovery = false;
    data.userinfo_check_logout = false;
    data.auto_lockLogout_enable = false;
    data.auto_lockLogout = AUTO_LOCK;
    data.auto_lockLogout_time = 10;
    data.auto_restore_enable = false;
    data.auto_restore_min = kDefaultRestoreMinutes;
    data.log_storage_period = 3;
    data.log_output_count = 100;
    data.record_path = movies;
    data.record_stream = 2;
    data.record_period = 5;
    data.record_max_count = kRecordMaxCount;
}

QString DecryptedText(const QString& stored)
{
    bool ok = false;
    const QString text = DecryptStrBySEED(stored, &ok);
    return ok ? text : QString();
}

void ReadSections(const QDomElement& root, _PREFERENCE_DATA& data)
{
    const Section system(root, "SYSTEM");
    if (system.IsPresent()) {
        data.date_format = static_cast<SYSTEM_DATE_FORMAT>(system.Int("date_format"));
        data.time_format = static_cast<SYSTEM_TIME_FORMAT>(system.Int("time_format"));
        data.current_language = static_cast<SYSTEM_CURRENT_LANGUAGE>(system.Int("current_language"));
        data.snapshot_path = system.Text("snapshot_path");
        data.video_path = system.Text("video_path");
    }
    const int language = data.current_language;
    const bool known = language >= 0 && language < int(std::size(kLocales));
    QLocale::setDefault(QLocale(QLatin1String(known ? kLocales[language] : kLocales[0])));

    const Section device(root, "DEVICE");
    if (device.IsPresent()) {
        data.status_check = device.Int("status_check");
        data.live_stream = static_cast<DEVICE_LIVE_STREAM>(device.Int("live_stream"));
    }
    const Section display(root, "DISPLAY");
    if (display.IsPresent()) {
        data.osd_enable = display.Flag("osd_enable");
        data.osd_record_status = display.Flag("osd_record_status");
        data.osd_camera_name = display.Flag("osd_camera_name");
        data.osd_datetime = display.Flag("osd_datetime");
        data.osd_event_alert = display.Int("osd_event_alert");
    }
    const Section user(root, "USER");
    if (user.IsPresent()) {
        data.auto_login = user.Flag("auto_login");
        data.auto_login_value1 = DecryptedText(user.Text("auto_login_value1"));
        data.auto_login_value2 = DecryptedText(user.Text("auto_login_value2"));
        data.last_session_recovery = user.Flag("last_session_recovery");
        data.userinfo_check_logout = user.Flag("userinfo_check_logout");
        data.auto_lockLogout_enable = user.Flag("auto_lockLogout_enable");
        data.auto_lockLogout = static_cast<USER_AUTO_LOCK_N_LOGOUT>(user.Int("auto_lockLogout"));
        data.auto_lockLogout_time = user.Int("auto_lockLogout_time");
        data.auto_restore_enable = user.Flag("auto_restore_enable");
        data.auto_restore_min = user.Int("auto_restore_min");
        if (data.auto_restore_min < kMinRestoreMinutes)
            data.auto_restore_min = kDefaultRestoreMinutes;
    }
    const Section log(root, "LOG");
    if (log.IsPresent()) {
        data.log_storage_period = log.Int("log_storage_period");
        data.log_output_count = log.Int("log_output_count");
    }
    const Section record(root, "EMERGENCY_RECORD");
    if (record.IsPresent()) {
        data.record_path = record.Text("record_path");
        data.record_stream = record.Int("record_stream");
        data.record_period = record.Int("record_period");
    }
}

void WriteElement(QXmlStreamWriter& writer, const char* name, const QString& value)
{
    writer.writeTextElement(QLatin1String(name), value);
}

void WriteElement(QXmlStreamWriter& writer, const char* name, int value)
{
    WriteElement(writer, name, QString::number(value));
}

} // namespace

void QGlobalConfig::initLoadPreference()
{
    SetDefaults(m_stPreference);
    QLocale::setDefault(QLocale(QLatin1String(kLocales[0])));

    const QString path = GetPreferencePath();
    QDomDocument document;
    if (!LoadDocument(path, document)) {
        SetPreferenceData(m_stPreference);
        if (!LoadDocument(path, document))
            return;
    }
    const QDomNodeList roots = document.elementsByTagName(QLatin1String(kRoot));
    if (roots.isEmpty())
        return;
    ReadSections(roots.at(0).toElement(), m_stPreference);
}

QString QGlobalConfig::GetPreferencePath() const
{
    return QStringLiteral("%1/Preference.xml").arg(m_strWorkDir);
}

_PREFERENCE_DATA QGlobalConfig::GetPreferenceData()
{
    QReadLocker lock(&m_lckConfig);
    return m_stPreference;
}

void QGlobalConfig::AdoptPreferenceData(const _PREFERENCE_DATA& data)
{
    QWriteLocker lock(&m_lckConfig);
    m_stPreference = data;
}

bool QGlobalConfig::SetPreferenceData(_PREFERENCE_DATA data)
{
    QSaveFile file(GetPreferencePath());
    // The file holds the automatic-login pair: readable by its owner only.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qWarning("[QGlobalConfig::SetPreferenceData] ERROR - cannot write %s", qUtf8Printable(file.fileName()));
        return false;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QLatin1String(kRoot));

    writer.writeStartElement(QStringLiteral("SYSTEM"));
    WriteElement(writer, "date_format", Preference_date_format(data.date_format));
    WriteElement(writer, "time_format", Preference_time_format(data.time_format));
    WriteElement(writer, "current_language", Preference_current_language(data.current_language));
    WriteElement(writer, "snapshot_path", data.snapshot_path);
    WriteElement(writer, "video_path", data.video_path);
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("DEVICE"));
    WriteElement(writer, "status_check", data.status_check);
    WriteElement(writer, "live_stream", Preference_live_stream(data.live_stream));
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("DISPLAY"));
    WriteElement(writer, "osd_enable", Flag(data.osd_enable));
    WriteElement(writer, "osd_record_status", Flag(data.osd_record_status));
    WriteElement(writer, "osd_camera_name", Flag(data.osd_camera_name));
    WriteElement(writer, "osd_datetime", Flag(data.osd_datetime));
    WriteElement(writer, "osd_event_alert", data.osd_event_alert);
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("USER"));
    WriteElement(writer, "auto_login", Flag(data.auto_login));
    WriteElement(writer, "auto_login_value1", EncryptStrBySEED(data.auto_login_value1));
    WriteElement(writer, "auto_login_value2", EncryptStrBySEED(data.auto_login_value2));
    WriteElement(writer, "last_session_recovery", Flag(data.last_session_recovery));
    WriteElement(writer, "userinfo_check_logout", Flag(data.userinfo_check_logout));
    WriteElement(writer, "auto_lockLogout_enable", Flag(data.auto_lockLogout_enable));
    WriteElement(writer, "auto_lockLogout", Preference_auto_lockLogout(data.auto_lockLogout));
    WriteElement(writer, "auto_lockLogout_time", data.auto_lockLogout_time);
    WriteElement(writer, "auto_restore_enable", Flag(data.auto_restore_enable));
    WriteElement(writer, "auto_restore_min", data.auto_restore_min);
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("LOG"));
    WriteElement(writer, "log_storage_period", data.log_storage_period);
    WriteElement(writer, "log_output_count", data.log_output_count);
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("EMERGENCY_RECORD"));
    WriteElement(writer, "record_path", data.record_path);
    WriteElement(writer, "record_stream", data.record_stream);
    WriteElement(writer, "record_period", data.record_period);
    writer.writeEndElement();

    writer.writeEndElement();
    writer.writeEndDocument();
    if (writer.hasError() || !file.commit()) {
        qWarning("[QGlobalConfig::SetPreferenceData] ERROR - cannot write %s", qUtf8Printable(file.fileName()));
        return false;
    }
    return true;
}

QString QGlobalConfig::Preference_date_format(SYSTEM_DATE_FORMAT value)
{
    return EnumText(value, DATE_FORMAT_MDY + 1);
}

QString QGlobalConfig::Preference_time_format(SYSTEM_TIME_FORMAT value)
{
    return EnumText(value, TIME_FORMAT_24H + 1);
}

QString QGlobalConfig::Preference_current_language(SYSTEM_CURRENT_LANGUAGE value)
{
    return EnumText(value, LANGUAGE_FRENCH + 1);
}

QString QGlobalConfig::Preference_live_stream(DEVICE_LIVE_STREAM value)
{
    return EnumText(value, LIVE_STREAM_2 + 1);
}

QString QGlobalConfig::Preference_auto_lockLogout(USER_AUTO_LOCK_N_LOGOUT value)
{
    return EnumText(value, AUTO_LOGOUT + 1);
}
