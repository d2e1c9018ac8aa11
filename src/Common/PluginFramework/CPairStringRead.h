#pragma once

#include <QChar>
#include <QString>

#include <map>
#include <string>

// A reply text of key/value pairs, split once and then looked up by key.
// Keys are case-sensitive; nothing is trimmed.
class CPairStringRead
{
public:
    CPairStringRead();
    CPairStringRead(const char* text, QChar keyValueSeparator, QChar pairSeparator);
    CPairStringRead(const QString& text, QChar keyValueSeparator, QChar pairSeparator);

    void SetString(const QString& text, QChar keyValueSeparator, QChar pairSeparator);
    // A null text changes nothing.
    void SetString(const char* text, QChar keyValueSeparator, QChar pairSeparator);

    QString GetParamValue(const char* key) const;
    QString GetParamValue(const QString& key) const;
    bool GetParamValue(const char* key, QString& value) const;
    bool GetParamValue(const QString& key, QString& value) const;
    bool GetParamValue(const QString& key, std::string& value) const;

    int Count() const { return int(m_pairs.size()); }

private:
    std::map<QString, QString> m_pairs;
    QChar m_keyValueSeparator;
    QChar m_pairSeparator;
};
