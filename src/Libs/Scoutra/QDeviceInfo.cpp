#include "Scoutra/QDeviceInfo.h"

#include "DefaultDeviceLogin.h"

#include <QStringList>
#include <QtDebug>

namespace {
constexpr int kMaxRecorderChannels = 32;
constexpr int kRateConstant = 1;
constexpr int kRateVariable = 2;

bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('|');
}

QString StreamKey(int channel, int stream, const char* field)
{
    return QStringLiteral("ch%1_strm%2_%3").arg(channel).arg(stream).arg(QLatin1String(field));
}
}  // namespace

QDeviceInfo::QDeviceInfo(QObject* parent)
    : QObject(parent),
      m_strUserID(CDefaultDeviceLogin::GetLoginID()),
      m_strPassword(CDefaultDeviceLogin::GetPassword())
{
}

QDeviceInfo::~QDeviceInfo() = default;

bool QDeviceInfo::readDeviceInfo(QByteArray text)
{
    const int end = text.indexOf('\0');
    const QByteArray bytes = end < 0 ? text : text.left(end);
    const QString description = QString::fromLatin1(bytes);
    qDebug().noquote() << description;
    // Lines end at CR, LF and '|'; a key ends at its first '=', and its value is the rest.
    int start = 0;
    while (start < description.size()) {
        int stop = start;
        while (stop < description.size() && !IsLineBreak(description.at(stop)))
            ++stop;
        int keyStart = start;
        while (keyStart < stop && description.at(keyStart) == QLatin1Char('='))
            ++keyStart;
        if (keyStart < stop) {
            int separator = description.indexOf(QLatin1Char('='), keyStart);
            if (separator < 0 || separator > stop)
                separator = stop;
            const QString value = separator < stop ? description.mid(separator + 1, stop - separator - 1) : QString();
            m_mapParam.insert(description.mid(keyStart, separator - keyStart), value);
        }
        start = stop + 1;
    }
    // A description is a text that gives at least one key its readers read.
    m_bKeyRead = false;
    setDeviceInfo();
    return m_bKeyRead;
}

bool QDeviceInfo::setDeviceInfo()
{
    ReadCommon();
    if (m_nDeviceKind == 1)
        ReadRecorder();
    else
        ReadCamera();
    return true;
}

void QDeviceInfo::ReadCommon()
{
    m_nModelTypeFlag = 0;
    m_nDeviceKind = Value(QStringLiteral("model_type")).contains(QLatin1String("NVR")) ? 1 : 0;
    m_strAddress = Value(QStringLiteral("ipv4"));
    m_strDeviceName = Value(QStringLiteral("device_name"));
    m_strModel = Has(QStringLiteral("model_customer")) ? Value(QStringLiteral("model_customer"))
                                                       : Value(QStringLiteral("model"));
    m_nVersion = int32_t(Number(QStringLiteral("ver"), 0));
    m_strFirmware = Value(QStringLiteral("firmware"));
    m_usHttpPort = uint16_t(Number(QStringLiteral("http_port"), 80));
    m_usHttpsPort = uint16_t(Number(QStringLiteral("https_port"), 443));
    ReadMac();
    m_nTotalChannel = int32_t(Number(QStringLiteral("total_ch"), 0));
}

void QDeviceInfo::ReadMac()
{
    m_strMAC = Value(QStringLiteral("mac"));
    m_strMACAddress.clear();
    m_strMACDecimal.clear();
    QString digits = m_strMAC;
    digits.remove(QLatin1Char(':')).remove(QLatin1Char('-'));
    if (digits.size() < 2)
        return;
    for (int i = 0; i < digits.size() / 2; ++i) {
        const QString pair = digits.mid(i * 2, 2);
        if (i > 0)
            m_strMACAddress += QLatin1Char(':');
        m_strMACAddress += pair;
        bool ok = false;
        const int number = pair.toInt(&ok, 16);
        if (!ok)
            break;
        m_strMACDecimal += QString::number(number);
    }
}

void QDeviceInfo::ReadRecorder()
{
    m_nTotalChannel = qMin(m_nTotalChannel, kMaxRecorderChannels);
    m_usStreamPort = uint16_t(Number(QStringLiteral("tcp_stream_port"), 554));
}

void QDeviceInfo::ReadCamera()
{
    m_usStreamPort = uint16_t(Number(QStringLiteral("rtsp_port"), 554));
    m_usSecondaryPort = m_usHttpsPort;
    m_strOptions = Value(QStringLiteral("options"));
    m_strSeries = Value(QStringLiteral("series"));
    m_nTotalStream = int32_t(Number(QStringLiteral("total_strm"), 0));
    m_strVAOption = Value(QStringLiteral("vca_option"));
    if (!m_strVAOption.isEmpty()) {
        m_nVAType = 1;
    } else {
        m_strVAOption = Value(QStringLiteral("va_iv_option"));
        m_nVAType = m_strVAOption.isEmpty() ? 0 : 2;
    }
    ReadStreams();
    const QStringList words = m_strOptions.split(QLatin1Char(' '));
    ReadPtzOption(words);
    ReadFisheye(words);
}

void QDeviceInfo::ReadStreams()
{
    // The table holds kMaxStreams entries, so no more are built whatever the counts say.
    int index = 0;
    for (int channel = 1; channel <= m_nTotalChannel && index < kMaxStreams && m_nTotalStream > 0; ++channel) {
        for (int stream = 1; stream <= m_nTotalStream && index < kMaxStreams; ++stream, ++index) {
            _STREAMINFO info;
            info.strUri = Value(StreamKey(channel, stream, "uri"));
            info.strCodec = Value(StreamKey(channel, stream, "codec"));
            info.strResolution = Value(StreamKey(channel, stream, "res"));
            info.ucFrameRate = uint8_t(Number(StreamKey(channel, stream, "fps"), 0));
            info.nBitrate = int32_t(Number(StreamKey(channel, stream, "bitrate"), 0));
            info.ucGop = uint8_t(Number(StreamKey(channel, stream, "gop"), 0));
            const QString rate = Value(StreamKey(channel, stream, "ratecontrol"));
            info.nRateControl = rate == QLatin1String("cbr") ? kRateConstant
                                : rate == QLatin1String("vbr") ? kRateVariable
                                                               : 0;
            info.ucStreamIndex = uint8_t(index);
            info.ucChannel = uint8_t(channel - 1);
            m_mapStreamInfo.insert(uint8_t(index), info);
        }
    }
}

void QDeviceInfo::ReadPtzOption(const QStringList& words)
{
    for (const QString& word : words) {
        if (!word.contains(QLatin1String("PTZ"), Qt::CaseInsensitive))
            continue;
        m_bPTZ = true;
        if (word == QLatin1String("M_PTZ")) {
            m_strPTZOption = Value(QStringLiteral("m_ptz_option"));
            return;
        }
        if (word == QLatin1String("PTZ")) {
            m_strPTZOption = Value(QStringLiteral("ptz_option"));
        } else if (word == QLatin1String("BUILTIN_PTZ")) {
            m_strPTZOption = Value(QStringLiteral("builtin_ptz_option"));
            if (m_strPTZOption.isEmpty())
                m_strPTZOption = Value(QStringLiteral("ptz_option"));
            return;
        }
    }
}

void QDeviceInfo::ReadFisheye(const QStringList& words)
{
    for (const QString& word : words) {
        if (word.contains(QLatin1String("FISHEYE"), Qt::CaseInsensitive)) {
            m_bFisheye = true;
            m_strFisheyeLensModel = Value(QStringLiteral("fisheye_lens_model"), QStringLiteral("default"));
            m_nFisheyeLensModelCode = int32_t(Number(QStringLiteral("fisheye_lens_model_code"), 1));
            return;
        }
    }
}

bool QDeviceInfo::Has(const QString& key) const
{
    const bool has = m_mapParam.contains(key);
    m_bKeyRead = m_bKeyRead || has;
    return has;
}

QString QDeviceInfo::Value(const QString& key, const QString& defaultValue) const
{
    const auto it = m_mapParam.constFind(key);
    if (it == m_mapParam.constEnd())
        return defaultValue;
    m_bKeyRead = true;
    return it->toString();
}

qint64 QDeviceInfo::Number(const QString& key, qint64 defaultValue) const
{
    if (!Has(key))
        return defaultValue;
    bool ok = false;
    const qint64 number = Value(key).toLongLong(&ok);
    return ok ? number : 0;
}

void QDeviceInfo::setUserAuthentication(QString user, QString password)
{
    m_strUserID = user;
    m_strPassword = password;
}

void QDeviceInfo::setStreamInfo(unsigned short index, _STREAMINFO stream)
{
    const uint8_t key = uint8_t(index);
    if (!m_mapStreamInfo.contains(key))
        m_mapStreamInfo.insert(key, stream);
}

QString QDeviceInfo::getParamValueToString(QString key, QString defaultValue)
{
    return Value(key, defaultValue);
}

int QDeviceInfo::getParamValueToNumber(QString key, int defaultValue)
{
    return int(Number(key, defaultValue));
}

void QDeviceInfo::SetStringModelType(QString const& type)
{
    m_strModelType = type;
}

QString QDeviceInfo::GetStringModelType()
{
    return m_strModelType;
}
