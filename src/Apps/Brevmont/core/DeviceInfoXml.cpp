// The info XML and stream XML forms of DEVICE_INFO.
#include "DeviceInfo.h"

#include "CXML.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>

#include <cmath>
#include <optional>

namespace {
constexpr int kIndent = 1;
// Bounds each table by dropping it whole: with 64 texts stored, the 65th new one empties the table
// and becomes its only entry.
constexpr int kRememberedTexts = 64;

using StreamMap = QMap<int, _DEVICE_STREAM_INFO>;

// Many devices store the same text; each thread keeps the results of the texts it parsed last.
template <class Result, class Parse> Result Remembered(const QString& strText, Parse parse)
{
    // The table serves any remembered text, while strLast and last repeat the latest pair, so a
    // run of equal texts costs one string comparison and no hashing.
    struct Cache
    {
        QHash<QString, Result> results;
        QString strLast;
        Result last{};
        // Needed because strLast starts empty: without it, an empty first text would match and
        // return a default result that was never parsed.
        bool bLast = false;
    };
    // One cache per thread, so no lock is needed, and one per pair of template types. A second
    // parser with the same signature and result type would share this cache and receive the first
    // one's results. A parser must depend on its text alone.
    thread_local Cache cache;
    // Rows read one after the other mostly repeat the text of the row before.
    if (cache.bLast && strText == cache.strLast)
        return cache.last;
    auto it = cache.results.constFind(strText);
    if (it == cache.results.constEnd()) {
        if (cache.results.size() >= kRememberedTexts)
            cache.results.clear();
        it = cache.results.insert(strText, parse(strText));
    }
    cache.strLast = strText;
    cache.last = *it;
    cache.bLast = true;
    return cache.last;
}

QString Attribute(const QDomNode& node, const char* pszName, const char* pszDefault)
{
    return CXML::GetAttributeValue(&node, QLatin1String(pszName), QLatin1String(pszDefault));
}

// An angle that is not a finite number counts as 0.
float AngleFrom(const QString& strText)
{
    // A text that is no number gives 0 here, while one that overflows, such as "1e99", gives
    // infinity and is caught by the test below.
    const float fAngle = strText.toFloat();
    return std::isfinite(fAngle) ? fAngle : 0.0f;
}

unsigned char LowByte(const QString& strNumber)
{
    // Text that is no number, such as the defaults "-" and "none", gives 0. Larger numbers keep
    // their low 8 bits: "300" becomes 44.
    return static_cast<unsigned char>(strNumber.toInt() & 0xFF);
}
} // namespace

QString DEVICE_INFO::MakeInfoXml() const
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("InfoXml"));
    QDomElement rotation = doc.createElement(QStringLiteral("Rotation"));
    // Six significant digits: 123.4567 is written as 123.457, so an angle read back can differ
    // slightly from the one stored.
    rotation.setAttribute(QStringLiteral("angle"), QString::number(double(m_fAngle), 'g', 6));
    root.appendChild(rotation);
    doc.appendChild(root);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r") + doc.toString(kIndent);
}

namespace {
// The angle of the last Rotation under the root; none when the text names none.
std::optional<float> RotationFromInfoXml(const QString& strXml)
{
    // Empty is not the same as 0: it tells LoadInfoXml to keep the present angle, whereas a
    // Rotation whose angle is unreadable gives 0.
    std::optional<float> angle;
    CXML xml;
    if (!xml.LoadXMLFromString(strXml))
        return angle;
    for (QDomNode child = xml.GetRoot().firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (CXML::GetNodeName(child) == QLatin1String("Rotation"))
            angle = AngleFrom(Attribute(child, "angle", ""));
    }
    return angle;
}

StreamMap StreamsFromXml(const QString& strXml)
{
    StreamMap mapStreams;
    CXML xml;
    if (!xml.LoadXMLFromString(strXml))
        return mapStreams;
    const QDomElement root = xml.GetRoot();
    // The channel ID stands once on the root and is copied into each stream entry below.
    const unsigned char ucChannelID = LowByte(Attribute(root, "id", "none"));

    // Finds stream elements at any depth below the root, in document order, which fixes the keys
    // they get.
    const QDomNodeList streams = root.elementsByTagName(QStringLiteral("stream"));
    for (int nIndex = 0; nIndex < streams.size(); ++nIndex) {
        const QDomNode stream = streams.at(nIndex);
        _DEVICE_STREAM_INFO info;
        info.ucStreamID = LowByte(Attribute(stream, "id", "-"));
        info.nCodecID = Attribute(stream, "codecid", "0").toInt();
        info.strResolution = Attribute(stream, "resolution", "-");
        info.ucFrameRate = LowByte(Attribute(stream, "fps", "0"));
        info.nBitRate = Attribute(stream, "bitrate", "0").toUInt();
        info.ucGop = LowByte(Attribute(stream, "gop", "0"));
        // A stream without a child gives a null node, whose value is an empty name.
        info.strName = stream.firstChild().nodeValue();
        info.ucChannelID = ucChannelID;
        // The size before the insert is the next free key, so the keys run 0, 1, 2 without gaps
        // even when stream IDs repeat.
        mapStreams.insert(mapStreams.size(), info);
    }
    return mapStreams;
}
} // namespace

void DEVICE_INFO::LoadInfoXml()
{
    // Text that does not load or has no Rotation leaves the angle as it was.
    if (const auto angle = Remembered<std::optional<float>>(m_strInfoXml, RotationFromInfoXml))
        m_fAngle = *angle;
}

QString DEVICE_INFO::StreamDataToXml(DEVICE_INFO& device)
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version = \"1.0\" encoding =\"utf-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("channel"));
    root.setAttribute(QStringLiteral("id"), 1);
    root.setAttribute(QStringLiteral("name"), QStringLiteral("ch1"));
    doc.appendChild(root);

    const int nCount = device.GetStreamInfoCount();
    for (int nIndex = 0; nIndex < nCount; ++nIndex) {
        _DEVICE_STREAM_INFO info;
        if (!device.GetStreamInfo(nIndex, info))
            continue;
        QDomElement stream = doc.createElement(QStringLiteral("stream"));
        stream.setAttribute(QStringLiteral("id"), uint(info.ucStreamID));
        // Only the low 8 bits are written, so a codec ID of 257 comes out as 1.
        stream.setAttribute(QStringLiteral("codecid"), uint(info.nCodecID & 0xFF));
        stream.setAttribute(QStringLiteral("resolution"), info.strResolution);
        stream.setAttribute(QStringLiteral("fps"), uint(info.ucFrameRate));
        stream.setAttribute(QStringLiteral("bitrate"), info.nBitRate);
        stream.setAttribute(QStringLiteral("gop"), uint(info.ucGop));
        // A text node escapes characters such as < and &, so any name keeps the XML well formed.
        stream.appendChild(doc.createTextNode(info.strName));
        root.appendChild(stream);
    }

    const QString strXml = doc.toString(kIndent);
    qDebug("xml string : %s", qUtf8Printable(strXml));
    return strXml;
}

// Replaces all former streams; a text that does not load leaves the device with none.
void DEVICE_INFO::StreamDataFromXml(DEVICE_INFO& device, QString strXml)
{
    // The assigned map shares its data with the cached one until either changes, so later edits to
    // the device's streams do not alter the remembered result.
    device.m_mapStreams = Remembered<StreamMap>(strXml, StreamsFromXml);
}
