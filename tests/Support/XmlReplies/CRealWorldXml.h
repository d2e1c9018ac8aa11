#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>

// A well-formed UTF-8 document turned into what real devices and files send: the forms a
// reader built on the DOM has always taken, and the ones it refuses. Every reader of outside
// XML is tried with the same cases.
class CRealWorldXml
{
public:
    struct Case {
        const char* name;
        QByteArray (*make)(const QByteArray& document);
        bool accepted;
    };
    static const QList<Case>& Cases();
    // A column "form" and one row per case, for a data function of Qt Test.
    static void AddRows();

    // The element inserted as the first child of the document's root.
    static QByteArray WithFirstChild(const QByteArray& document, const QByteArray& element);
    // The document with an XML declaration naming that encoding.
    static QByteArray WithEncodingLabel(const QByteArray& document, const QByteArray& encoding);
    // An element whose descendants nest depth levels deep.
    static QByteArray Nested(int depth);
};

Q_DECLARE_METATYPE(CRealWorldXml::Case)
