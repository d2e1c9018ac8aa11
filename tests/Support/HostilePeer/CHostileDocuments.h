#pragma once

#include <QByteArray>
#include <QList>

// Complete documents that no reader of a device's answer should take for one: each is what a
// misbehaving or hostile device might serve with status 200.
class CHostileDocuments
{
public:
    struct Document {
        const char* name;
        QByteArray body;
    };

    // Entity expansion, 50,000 levels of nesting, a 7-MB attribute and invalid UTF-8 in lines
    // that are otherwise well formed.
    static const QList<Document>& All();
};
