#include "CXmlSerializer.h"

#include "CSerializationInfo.h"
#include "CXML.h"
#include "ISerializable.h"

#include <QDebug>
#include <QDomNode>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <exception>
#include <utility>
#include <vector>

namespace {

const QLatin1String kDeclaration("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n");
const QLatin1String kLineEnd("\r\n");

void AppendIndent(QString& xml, int depth)
{
    xml.append(QString(qMax(depth, 0), QLatin1Char('\t')));
}

void AppendTagLine(QString& xml, int depth, const QString& name, bool closing)
{
    AppendIndent(xml, depth);
    xml.append(closing ? QLatin1String("</") : QLatin1String("<"));
    xml.append(name);
    xml.append(QLatin1Char('>'));
    xml.append(kLineEnd);
}

void AppendEntryLines(QString& xml, const CSerializationInfo& node)
{
    const QStringList& keys = node.Keys();
    const QStringList& values = node.EscapedValues();
    for (int i = 0; i < keys.size(); ++i) {
        AppendIndent(xml, node.GetDepth());
        xml.append(QLatin1Char('<')).append(keys.at(i)).append(QLatin1Char('>'));
        xml.append(values.at(i));
        xml.append(QLatin1String("</")).append(keys.at(i)).append(QLatin1Char('>'));
        xml.append(kLineEnd);
    }
}

// Comments and processing instructions carry no entries, so the tree skips them.
bool CarriesContent(const QDomNode& node)
{
    return node.isElement() || node.isText();
}

QDomNode FirstContentChild(const QDomNode& node)
{
    QDomNode child = node.firstChild();
    while (!child.isNull() && !CarriesContent(child))
        child = child.nextSibling();
    return child;
}

QDomNode NextContentSibling(const QDomNode& node)
{
    QDomNode sibling = node.nextSibling();
    while (!sibling.isNull() && !CarriesContent(sibling))
        sibling = sibling.nextSibling();
    return sibling;
}

// An element holding only text, or nothing, becomes an entry of the current tree node.
bool IsLeaf(const QDomNode& node)
{
    const QDomNode first = FirstContentChild(node);
    return first.isNull() || first.isText();
}

bool ReadFile(const QString& filePath, QIODevice::OpenMode mode, QString& text)
{
    QFile file(filePath);
    if (!file.open(mode | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    text = stream.readAll();
    return true;
}

} // namespace

QString CXmlSerializer::ToXml(ISerializable* object)
{
    QString xml = kDeclaration;
    if (!object)
        return xml;
    CSerializationInfo root;
    object->GetObjectData(root);
    RecursiveMakeXml(&root, xml);
    return xml;
}

QByteArray CXmlSerializer::ToXmlUTF8(ISerializable* object)
{
    return ToXml(object).toUtf8();
}

QString CXmlSerializer::ToXmlFile(const QString& filePath, ISerializable* object, bool* written)
{
    const QString xml = ToXml(object);
    // Written beside the target and renamed over it, so a failed write keeps the old file.
    QSaveFile file(filePath);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        const QByteArray data = xml.toUtf8();
        ok = file.write(data) == data.size() && file.commit();
    }
    if (!ok)
        qWarning().noquote() << "[CXmlSerializer::ToXmlFile] ERROR - cannot write" << filePath << ":"
                             << file.errorString();
    if (written)
        *written = ok;
    return xml;
}

bool CXmlSerializer::FromXml(const QString& xml, ISerializable* object, QString* xmlError)
{
    if (!object)
        return false;
    CXML reader;
    if (!reader.LoadXMLFromString(xml)) {
        if (xmlError)
            *xmlError = reader.GetError();
        return false;
    }
    try {
        CSerializationInfo root;
        RecursiveMakeInfo(reader.GetRoot(), &root);
        object->SetObjectData(root);
    } catch (const std::exception&) {
        return false;
    } catch (...) {
        return false;
    }
    return true;
}

bool CXmlSerializer::FromXmlFile(const QString& filePath, ISerializable* object)
{
    return FromXmlFile(filePath, object, QIODevice::ReadOnly);
}

bool CXmlSerializer::FromXmlFile(const QString& filePath, ISerializable* object, QIODevice::OpenMode mode,
                                 QString* xmlError)
{
    QString text;
    if (!ReadFile(filePath, mode, text))
        return false;
    if (text.trimmed().isEmpty()) {
        if (xmlError)
            *xmlError = QStringLiteral("the file is empty");
        return false;
    }
    return FromXml(text, object, xmlError);
}

void CXmlSerializer::RecursiveMakeXml(const CSerializationInfo* node, QString& xml)
{
    // Explicit stack: one frame per nesting level, siblings replace each other in place.
    struct Frame
    {
        const CSerializationInfo* node;
        bool childrenWritten;
    };
    std::vector<Frame> stack;
    if (node)
        stack.push_back({node, false});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const CSerializationInfo* current = frame.node;
        const CSerializationInfo* child = current->GetFirstChild();
        if (!frame.childrenWritten) {
            frame.childrenWritten = true;
            if (child) {
                AppendTagLine(xml, current->GetDepth(), current->m_strName, false);
                stack.push_back({child, false});
                continue;
            }
        }
        AppendEntryLines(xml, *current);
        if (child)
            AppendTagLine(xml, current->GetDepth(), current->m_strName, true);
        stack.pop_back();
        if (const CSerializationInfo* next = current->GetNext())
            stack.push_back({next, false});
    }
}

void CXmlSerializer::RecursiveMakeInfo(const QDomNode& domNode, CSerializationInfo* node)
{
    // Pending (DOM node, tree node) pairs; children are taken before the siblings pushed earlier.
    std::vector<std::pair<QDomNode, CSerializationInfo*>> pending;
    if (!domNode.isNull() && node)
        pending.emplace_back(domNode, node);
    while (!pending.empty()) {
        const QDomNode current = pending.back().first;
        CSerializationInfo* target = pending.back().second;
        pending.pop_back();
        if (current.isText()) {
            target->SetValue(current.parentNode().nodeName(), current.nodeValue());
            continue;
        }
        const QDomNode sibling = NextContentSibling(current);
        if (!sibling.isNull())
            pending.emplace_back(sibling, IsLeaf(sibling) ? target : target->GetOrAddNext());
        const QDomNode first = FirstContentChild(current);
        if (first.isNull()) {
            target->SetValue(current.nodeName(), QString());
        } else if (first.isText()) {
            target->SetValue(current.nodeName(), first.nodeValue());
        } else {
            target->m_strName = current.nodeName();
            pending.emplace_back(first, target->GetOrAddChild());
        }
    }
}
