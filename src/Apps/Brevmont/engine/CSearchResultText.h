#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The result texts of the event and text-input searches: records joined by ",",
// fields by "|" or ";". A backslash escapes a separator or itself inside a field,
// so that a record text holding "," or ";" keeps its place.
class CSearchResultText
{
public:
    // Splits at the separators that no backslash escapes; the parts keep their escapes.
    static QStringList Split(const QString& text, QChar separator);
    // A field with its escapes removed.
    static QString Unescape(const QString& field);
    // "yyyy-MM-dd" and "hh:mm:ss" with full-width parts, labelled UTC; invalid otherwise.
    static QDateTime ParseTime(const QString& date, const QString& time);
    // Whether a filter keyword can be sent: it must not hold a field or record separator.
    static bool IsSafeKeyword(const QString& keyword);
};
