#include "CPairStringRead.h"

#include <QStringList>

CPairStringRead::CPairStringRead()
    : m_keyValueSeparator(QLatin1Char('=')), m_pairSeparator(QLatin1Char('&'))
{
}

CPairStringRead::CPairStringRead(const char* text, QChar keyValueSeparator, QChar pairSeparator)
{
    SetString(text, keyValueSeparator, pairSeparator);
}

CPairStringRead::CPairStringRead(const QString& text, QChar keyValueSeparator, QChar pairSeparator)
{
    SetString(text, keyValueSeparator, pairSeparator);
}

void CPairStringRead::SetString(const QString& text, QChar keyValueSeparator, QChar pairSeparator)
{
    m_pairs.clear();
    m_keyValueSeparator = keyValueSeparator;
    m_pairSeparator = pairSeparator;
    const QStringList pairs = text.split(pairSeparator, Qt::SkipEmptyParts);
    for (const QString& pair : pairs) {
        QStringList fields = pair.split(keyValueSeparator, Qt::SkipEmptyParts);
        while (fields.size() < 2)
            fields.append(QString());
        m_pairs[fields.at(0)] = fields.at(1);
    }
}

void CPairStringRead::SetString(const char* text, QChar keyValueSeparator, QChar pairSeparator)
{
    if (text)
        SetString(QString::fromLatin1(text), keyValueSeparator, pairSeparator);
}

QString CPairStringRead::GetParamValue(const char* key) const
{
    return GetParamValue(QString::fromLatin1(key));
}

QString CPairStringRead::GetParamValue(const QString& key) const
{
    QString value;
    GetParamValue(key, value);
    return value;
}

bool CPairStringRead::GetParamValue(const char* key, QString& value) const
{
    return GetParamValue(QString::fromLatin1(key), value);
}

bool CPairStringRead::GetParamValue(const QString& key, QString& value) const
{
    const auto found = m_pairs.find(key);
    if (found == m_pairs.end())
        return false;
    value = found->second;
    return true;
}

bool CPairStringRead::GetParamValue(const QString& key, std::string& value) const
{
    QString text;
    if (!GetParamValue(key, text))
        return false;
    value = text.toStdString();
    return true;
}
