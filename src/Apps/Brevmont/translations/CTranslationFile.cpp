/*
 * Reads translation XML into a map from context name to messages. Read loads the bytes, Parse
 * walks the root and its contexts, and ReadMessage consumes one message at a time. Broken XML
 * makes the reading loops end early, which is why Parse asks for the reader's error once, at the
 * end.
 */
#include "CTranslationFile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// The reader must stand on the start of a message element. It is left on the matching end, so the
// caller's loop goes on with the next sibling.
CTranslationFile::Message ReadMessage(QXmlStreamReader& reader)
{
    CTranslationFile::Message message;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("source")) {
            message.source = reader.readElementText();
        } else if (reader.name() == QLatin1String("comment")) {
            message.comment = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            // A missing attribute gives an empty string, the mark of a finished translation.
            message.type = reader.attributes().value(QLatin1String("type")).toString();
            bool plural = false;
            QString text;
            // Walks the tokens by hand because the element holds either plain text or numerusform
            // children, at which readElementText() would by default raise an error. The loop also
            // ends on broken XML.
            while (!reader.atEnd()) {
                const QXmlStreamReader::TokenType token = reader.readNext();
                if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("translation"))
                    break;
                if (token == QXmlStreamReader::StartElement && reader.name() == QLatin1String("numerusform")) {
                    plural = true;
                    message.translations.append(reader.readElementText());
                } else if (token == QXmlStreamReader::Characters) {
                    // Appends, since the reader may deliver one text in several pieces.
                    text += reader.text();
                }
            }
            // With plural forms, the text gathered is just the white space between them and is
            // dropped. An empty translation without forms still adds one empty string.
            if (!plural)
                message.translations.append(text);
        } else {
            // Unknown elements must be consumed whole, or the loop would step into their children.
            reader.skipCurrentElement();
        }
    }
    return message;
}

} // namespace

bool CTranslationFile::Read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    return Parse(file.readAll(), error);
}

bool CTranslationFile::Parse(const QByteArray& text, QString* error)
{
    // Drops the contexts of an earlier parse. After a failure the map may hold those read up to
    // the error, so use the contents only when the result is true.
    m_contexts.clear();
    QXmlStreamReader reader(text);
    // Empty input fails here too, as there is no root element.
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("TS")) {
        *error = QStringLiteral("not a translation file");
        return false;
    }
    m_strLanguage = reader.attributes().value(QLatin1String("language")).toString();
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("context")) {
            reader.skipCurrentElement();
            continue;
        }
        QString name;
        QList<Message> messages;
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("name"))
                name = reader.readElementText();
            else if (reader.name() == QLatin1String("message"))
                messages.append(ReadMessage(reader));
            else
                reader.skipCurrentElement();
        }
        // Appending merges context elements that share a name.
        m_contexts[name].append(messages);
    }
    if (reader.hasError()) {
        *error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return false;
    }
    return true;
}
