/*
 * Walks the XML token by token, collects one item between the start and end of each FilterItem,
 * and keeps it if its type is known.
 */
#include "CYVODecoderFilterReader.h"

#include "YVODefine.h"

#include <QXmlStreamReader>

std::vector<CYVODecoderFilterReader::Item> CYVODecoderFilterReader::Read(const QString& xml)
{
    std::vector<Item> items;
    QXmlStreamReader reader(xml);
    bool inItem = false;
    Item item{0, false};
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringRef name = reader.name();
            if (name == QLatin1String("FilterItem")) {
                inItem = true;
                // Resetting here keeps an item without Type or Enable from inheriting the previous
                // item's values.
                item = Item{0, false};
            } else if (inItem && name == QLatin1String("Type")) {
                // Text that is not an unsigned number gives type 0.
                item.type = reader.readElementText().trimmed().toUInt();
            } else if (inItem && name == QLatin1String("Enable")) {
                // The match is case-sensitive: "true" enables, while "TRUE" or "1" leaves the
                // filter off.
                item.enable = reader.readElementText().trimmed() == QLatin1String("true");
            }
        } else if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("FilterItem")) {
            inItem = false;
            if (IsKnownDecoderFilter(item.type))
                items.push_back(item);
        }
    }
    // An error late in the text also drops the items already read, so the result is all or
    // nothing.
    if (reader.hasError())
        items.clear();
    return items;
}
