#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The messages of one Qt Linguist translation file (.ts), by context.
class CTranslationFile
{
public:
    struct Message
    {
        QString source;
        QString comment;
        // One text, or one per plural form.
        QStringList translations;
        // The translation's type attribute: empty when finished, else "unfinished",
        // "vanished" or "obsolete".
        QString type;
    };

    // Reads the file; false with the reason in error when it cannot be read or parsed.
    bool Read(const QString& path, QString* error);
    // Parses the text of a file.
    bool Parse(const QByteArray& text, QString* error);

    QList<Message> Messages(const QString& context) const { return m_contexts.value(context); }
    QStringList Contexts() const { return m_contexts.keys(); }
    QString Language() const { return m_strLanguage; }

private:
    QMap<QString, QList<Message>> m_contexts;
    QString m_strLanguage;
};
