/*
 * Builds recording file names from a time span and a name text, and cleans device names for use in
 * them.
 */
#include "CRecordFileName.h"

namespace {

const QString kTimeFormat = QStringLiteral("yyyyMMdd_hhmmss");

bool IsForbidden(QChar character)
{
    static const QString kForbidden = QStringLiteral("/\\<>:\"|?*");
    return character.unicode() < 0x20 || character.unicode() == 0x7F || kForbidden.contains(character);
}

} // namespace

QString CRecordFileName::SafeDeviceName(const QString& name)
{
    QString safe = name;
    // Pairs of dots go first and single dots stay: "a..b" becomes "a_b".
    safe.replace(QLatin1String(".."), QLatin1String("_"));
    for (QChar& character : safe) {
        if (IsForbidden(character))
            character = QLatin1Char('_');
    }
    return safe;
}

QString CRecordFileName::Compose(const QDateTime& start, const QDateTime& end, const QString& nameText,
                                 const QString& extension)
{
    QString name = start.toString(kTimeFormat) + QLatin1String("To") + end.toString(kTimeFormat) + nameText;
    // The limit counts UTF-8 bytes, not characters: ".mp4" leaves 251 for the name.
    const int limit = kMaxFileNameBytes - extension.toUtf8().size();
    while (name.toUtf8().size() > limit) {
        name.chop(1);
        // When the cut removed the low half of a surrogate pair, the high half left behind must go
        // too.
        if (!name.isEmpty() && name.at(name.size() - 1).isHighSurrogate())
            name.chop(1);
    }
    return name;
}
