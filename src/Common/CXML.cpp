#include "CXML.h"

#include "CSerializationInfo.h"
#include "CXmlDepthLimit.h"

#include <QDomNamedNodeMap>
#include <QFile>

namespace {

QString Where(qint64 line, qint64 column, const QString& message)
{
    return QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(message);
}

} // namespace

template <typename Input>
bool CXML::SetContent(const Input& input)
{
    m_strError = CXmlDepthLimit::Fault(input, kMaxDepth);
    if (!m_strError.isEmpty())
        return false;
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(input, &message, &line, &column)) {
        m_strError = Where(line, column, message);
        return false;
    }
    m_doc = doc;
    m_root = m_doc.firstChildElement();
    return true;
}

bool CXML::LoadXML(const QString& filePath)
{
    QFile file(filePath);
    m_strError.clear();
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    file.close();
    if (data.trimmed().isEmpty()) {
        m_strError = QStringLiteral("the file is empty");
        return false;
    }
    return SetContent(data);
}

bool CXML::LoadXMLFromString(const QString& text)
{
    return SetContent(text);
}

bool CXML::LoadXMLFromString(const char* text)
{
    return LoadXMLFromString(QString::fromLatin1(text));
}

bool CXML::LoadXMLFromString(const wchar_t* text)
{
    return LoadXMLFromString(text ? QString::fromWCharArray(text) : QString());
}

void CXML::Clear()
{
    m_doc.clear();
    m_root.clear();
}

QDomNodeList CXML::FindNodeList(const QString& tagName) const
{
    return m_doc.elementsByTagName(tagName);
}

QDomNode CXML::FindNode(const QString& tagName) const
{
    return FindNodeList(tagName).item(0);
}

QString CXML::GetXML() const
{
    return m_doc.toString(1);
}

namespace {

bool PassesFilter(const QDomNode& node, const QString& filter)
{
    if (filter.isEmpty())
        return true;
    const int split = filter.indexOf(QLatin1Char('='));
    const QString name = split < 0 ? filter : filter.left(split);
    const QString value = split < 0 ? QString() : filter.mid(split + 1);
    const QDomNamedNodeMap attributes = node.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode attribute = attributes.item(i);
        if (attribute.nodeName() == name && attribute.nodeValue() == value)
            return true;
    }
    return false;
}

} // namespace

QDomNode CXML::GetChildNode(const QDomNode* parent, const QString& childName, const QString& filter)
{
    if (!parent)
        return QDomNode();
    for (QDomNode child = parent->firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.nodeName() == childName && PassesFilter(child, filter))
            return child;
    }
    return QDomNode();
}

QString CXML::GetChildNodeText(const QDomNode* parent, const QString& childName, const QString& filter)
{
    return GetChildNode(parent, childName, filter).firstChild().nodeValue();
}

QString CXML::GetText(const QDomNode& node)
{
    return node.nodeValue();
}

QString CXML::GetNodeName(const QDomNode& node)
{
    return node.nodeName();
}

QString CXML::GetAttributeValue(const QDomNode* node, const QString& name, const QString& defaultValue)
{
    if (!node)
        return defaultValue;
    const QDomNode attribute = node->attributes().namedItem(name);
    return attribute.isNull() ? defaultValue : attribute.nodeValue();
}

std::string CXML::GetAttributeValueSTD(const QDomNode* node, const QString& name)
{
    return GetAttributeValue(node, name, QString()).toUtf8().toStdString();
}

QString CXML::ConvertSymbol(const QString& text)
{
    return CSerializationInfo::Escape(text);
}

bool CXML::GetBool(const QString& text)
{
    const QString lowered = text.toLower();
    return lowered == QLatin1String("true") || lowered == QLatin1String("on");
}

int CXML::GetInt(const QString& text)
{
    return text.toInt(nullptr, 10);
}
