/*
 * Compares two parsed translation files context by context and returns one line per difference.
 * Messages are matched by source and comment together: each check first gathers the live keys of a
 * context in a set, then walks the messages in file order and looks them up. Neither file is
 * changed.
 */
#include "CTranslationCheck.h"

#include "CTranslationFile.h"

#include <QSet>

namespace {

QString Key(const CTranslationFile::Message& message)
{
    // The null character keeps the parts apart, so "ab" with "c" and "a" with "bc" get different
    // keys. XML text cannot contain it.
    return message.source + QChar(0) + message.comment;
}

bool IsLive(const CTranslationFile::Message& message)
{
    // An "unfinished" message still counts as live, because the text is in use and only its
    // translation is open.
    return message.type != QLatin1String("vanished") && message.type != QLatin1String("obsolete");
}

bool IsFinished(const CTranslationFile::Message& message)
{
    if (!message.type.isEmpty() || message.translations.isEmpty())
        return false;
    // One blank plural form is enough to make the whole message unfinished.
    for (const QString& text : message.translations) {
        if (text.trimmed().isEmpty())
            return false;
    }
    return true;
}

QString Line(const QString& context, const CTranslationFile::Message& message, const char* fault)
{
    // Passing all the values in one arg() call keeps a "%1" inside the source text from being
    // taken for a placeholder.
    return QStringLiteral("%1: \"%2\" %3").arg(context, message.source, QLatin1String(fault));
}

QStringList EveryContext(const CTranslationFile& first, const CTranslationFile& second)
{
    // A context found in both files must appear once, or its faults would be reported twice.
    QStringList contexts = first.Contexts() + second.Contexts();
    contexts.removeDuplicates();
    contexts.sort();
    return contexts;
}

// The keys of the live texts of a context.
QSet<QString> LiveKeys(const CTranslationFile& file, const QString& context)
{
    QSet<QString> keys;
    for (const CTranslationFile::Message& message : file.Messages(context)) {
        if (IsLive(message))
            keys.insert(Key(message));
    }
    return keys;
}

} // namespace

QStringList CTranslationCheck::Differences(const CTranslationFile& program, const CTranslationFile& english)
{
    QStringList differences;
    for (const QString& context : EveryContext(program, english)) {
        const QSet<QString> listed = LiveKeys(english, context);
        const QSet<QString> used = LiveKeys(program, context);
        // With texts A and B in the program and B and C in the English file, this loop reports A
        // and the next one C.
        for (const CTranslationFile::Message& message : program.Messages(context)) {
            if (IsLive(message) && !listed.contains(Key(message)))
                differences.append(Line(context, message, "missing from the English file"));
        }
        for (const CTranslationFile::Message& message : english.Messages(context)) {
            if (IsLive(message) && !used.contains(Key(message)))
                differences.append(Line(context, message, "left in the English file"));
        }
    }
    return differences;
}

QStringList CTranslationCheck::Problems(const CTranslationFile& english, const CTranslationFile& other,
                                        const QStringList& contexts)
{
    QStringList problems;
    // Contexts named by the caller are used as given. One that neither file has yields no messages
    // and so no problems.
    for (const QString& context : contexts.isEmpty() ? EveryContext(english, other) : contexts) {
        const QSet<QString> expected = LiveKeys(english, context);
        QSet<QString> present;
        for (const CTranslationFile::Message& message : other.Messages(context)) {
            // A live text that the English file lacks is reported like one marked vanished.
            // Neither enters the present set, so an English text marked vanished here is listed a
            // second time as missing.
            if (!IsLive(message) || !expected.contains(Key(message))) {
                problems.append(Line(context, message, "vanished"));
                continue;
            }
            // Recorded before the finished check, so an unfinished text is not reported as missing
            // too.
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
