#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

class CSerializationInfo;
class ISerializable;
class QDomNode;

// Turns serializable objects into XML text through a serialization tree and back.
class CXmlSerializer
{
public:
    virtual ~CXmlSerializer() = default;

    static QString ToXml(ISerializable* object);
    static QByteArray ToXmlUTF8(ISerializable* object);
    // Returns the XML text; *written (when given) tells whether the file was written.
    static QString ToXmlFile(const QString& filePath, ISerializable* object, bool* written = nullptr);
    // *xmlError (when given) tells where the text is not XML; it stays empty for other failures.
    static bool FromXml(const QString& xml, ISerializable* object, QString* xmlError = nullptr);
    static bool FromXmlFile(const QString& filePath, ISerializable* object);
    static bool FromXmlFile(const QString& filePath, ISerializable* object, QIODevice::OpenMode mode,
                            QString* xmlError = nullptr);

    static void RecursiveMakeXml(const CSerializationInfo* node, QString& xml);
    static void RecursiveMakeInfo(const QDomNode& domNode, CSerializationInfo* node);
};
