#pragma once

#include <QString>
#include <QtGlobal>

// Walks the properties of a catalogue entity in declaration order, each with its file key.
class CEntityFieldVisitor
{
public:
    virtual ~CEntityFieldVisitor() = default;
    virtual void Int64(const char* key, qint64& value) = 0;
    virtual void Int32(const char* key, int& value) = 0;
    virtual void Bool(const char* key, bool& value) = 0;
    virtual void Text(const char* key, QString& value) = 0;
};
