/*
 * Builds a fixed set of documents that strain or break a parser, once on the first call, and hands
 * the same list to every caller.
 */
#include "CHostileDocuments.h"

#include "CHostilePeer.h"

namespace {

// Each level names the one below ten times, so lol9 expands to 10^9 copies of "lol", about 3 GB,
// from a document of less than 1 KB.
QByteArray BillionLaughs()
{
    QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n <!ENTITY lol0 \"lol\">\n";
    for (int level = 1; level <= 9; ++level) {
        document += " <!ENTITY lol" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            document += "&lol" + QByteArray::number(level - 1) + ';';
        document += "\">\n";
    }
    return document + "]>\n<lolz>&lol9;</lolz>\n";
}

} // namespace

const QList<CHostileDocuments::Document>& CHostileDocuments::All()
{
    static const QList<Document> documents{
        {"billion laughs", BillionLaughs()},
        {"50,000-deep XML", CHostilePeer::NestedXml(50000)},
        {"7-MB attribute", "<camera model=\"" + QByteArray(7 * 1024 * 1024, 'x') + "\"/>\n"},
        {"invalid UTF-8", QByteArray("\xff\xfe\xc3\x28\x80\xbf=\xf8\x88\x80\x80\x80\n\xed\xa0\x80|\xc0\xaf\n")},
    };
    return documents;
}
