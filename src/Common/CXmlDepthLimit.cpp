#include "CXmlDepthLimit.h"

#include <QXmlStreamReader>

QString CXmlDepthLimit::Fault(QXmlStreamReader& reader, int maxDepth)
{
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > maxDepth)
            reader.raiseError(QStringLiteral("elements nested deeper than %1 levels").arg(maxDepth));
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    if (!reader.hasError())
        return QString();
    return QStringLiteral("line %1, column %2: %3")
        .arg(reader.lineNumber())
        .arg(reader.columnNumber())
        .arg(reader.errorString());
}

QString CXmlDepthLimit::Fault(const QByteArray& text, int maxDepth)
{
    QXmlStreamReader reader(text);
    return Fault(reader, maxDepth);
}
