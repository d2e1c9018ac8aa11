#include "NumberListText.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

QString NumberListText(const QList<double>& numbers)
{
    QStringList parts;
    parts.reserve(numbers.size());
    for (const double number : numbers) {
        const double finite = std::isfinite(number) ? number : 0.0;
        parts.append(QString::number(finite, 'f', QLocale::FloatingPointShortest));
    }
    return parts.join(QLatin1Char(','));
}

QList<double> NumbersOfText(const QString& text)
{
    QList<double> numbers;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers.append(part.trimmed().toDouble());
    return numbers;
}
