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
    // The digits are read apart, and no time zone is asked for any of them: Qt's date
    // parser reads the zone's rules again for every date, which a report of thousands of
    // hits pays for thousands of times; a local clock change cannot move the time either.
    const QString day = date.split(QLatin1Char('-')).join(QString());
    const QString clock = time.split(QLatin1Char(':')).join(QString());
    int digits[14] = {};
    const QString all = day + clock;
    if (day.size() != 8 || clock.size() != 6)
        return QDateTime();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i) < QLatin1Char('0') || all.at(i) > QLatin1Char('9'))
            return QDateTime();
        digits[i] = all.at(i).unicode() - '0';
    }
    auto number = [&digits](int first, int count) {
        int value = 0;
        for (int i = first; i < first + count; ++i)
            value = value * 10 + digits[i];
        return value;
    };
    const QDate parsedDay(number(0, 4), number(4, 2), number(6, 2));
    const QTime parsedClock(number(8, 2), number(10, 2), number(12, 2));
    if (!parsedDay.isValid() || !parsedClock.isValid())
        return QDateTime();
    return QDateTime(parsedDay, parsedClock, Qt::UTC);
}

bool CSearchResultText::IsSafeKeyword(const QString& keyword)
{
    return !keyword.contains(QLatin1Char(',')) && !keyword.contains(QLatin1Char(';'));
}
