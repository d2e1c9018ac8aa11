#include "CSearchResultText.h"

namespace {

const QChar kEscape = QLatin1Char('\\');

} // namespace

QStringList CSearchResultText::Split(const QString& text, QChar separator)
{
    QStringList parts;
    QString current;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == kEscape && i + 1 < text.size()) {
            current += c;
            current += text.at(++i);
        } else if (c == separator) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current;
    return parts;
}

QString CSearchResultText::Unescape(const QString& field)
{
    QString plain;
    plain.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == kEscape && i + 1 < field.size())
            ++i;
        plain += field.at(i);
    }
    return plain;
}

QDateTime CSearchResultText::ParseTime(const QString& date, const QString& time)
{
    // Parsed apart so that a local clock change cannot move the time.
    const QString day = date.split(QLatin1Char('-')).join(QString());
    const QString clock = time.split(QLatin1Char(':')).join(QString());
    const QDate parsedDay = QDate::fromString(day, QStringLiteral("yyyyMMdd"));
    const QTime parsedClock = QTime::fromString(clock, QStringLiteral("hhmmss"));
    if (day.size() != 8 || clock.size() != 6 || !parsedDay.isValid() || !parsedClock.isValid())
        return QDateTime();
    return QDateTime(parsedDay, parsedClock, Qt::UTC);
}

bool CSearchResultText::IsSafeKeyword(const QString& keyword)
{
    return !keyword.contains(QLatin1Char(',')) && !keyword.contains(QLatin1Char(';'));
}
