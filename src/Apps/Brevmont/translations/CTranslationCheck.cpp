#include "CTranslationCheck.h"

#include "CTranslationFile.h"

#include <QSet>

namespace {

QString Key(const CTranslationFile::Message& message)
{
    return message.source + QChar(0) + message.comment;
}

bool IsLive(const CTranslationFile::Message& message)
{
    return message.type != QLatin1String("vanished") && message.type != QLatin1String("obsolete");
}

bool IsFinished(const CTranslationFile::Message& message)
{
    if (!message.type.isEmpty() || message.translations.isEmpty())
        return false;
    for (const QString& text : message.translations) {
        if (text.trimmed().isEmpty())
            return false;
    }
    return true;
}

QString Line(const QString& context, const CTranslationFile::Message& message, const char* fault)
{
    return QStringLiteral("%1: \"%2\" %3").arg(context, message.source, QLatin1String(fault));
}

} // namespace

QStringList CTranslationCheck::Problems(const CTranslationFile& english, const CTranslationFile& other,
                                        const QStringList& contexts)
{
    QStringList problems;
    for (const QString& context : contexts) {
        QSet<QString> expected;
        for (const CTranslationFile::Message& message : english.Messages(context)) {
            if (IsLive(message))
                expected.insert(Key(message));
        }
        QSet<QString> present;
        for (const CTranslationFile::Message& message : other.Messages(context)) {
            if (!IsLive(message) || !expected.contains(Key(message))) {
                problems.append(Line(context, message, "vanished"));
                continue;
            }
            present.insert(Key(message));
            if (!IsFinished(message))
                problems.append(Line(context, message, "unfinished"));
        }
        for (const CTranslationFile::Message& message : english.Messages(context)) {
            if (IsLive(message) && !present.contains(Key(message)))
                problems.append(Line(context, message, "missing"));
        }
    }
    return problems;
}
