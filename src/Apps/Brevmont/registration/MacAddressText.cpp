#include "MacAddressText.h"

namespace {

QString Digits(const QString& mac)
{
    QString digits = mac;
    digits.remove(QLatin1Char(':')).remove(QLatin1Char('-'));
    return digits;
}

} // namespace

bool SameMacAddress(const QString& a, const QString& b)
{
    const QString left = Digits(a);
    return !left.isEmpty() && left.compare(Digits(b), Qt::CaseInsensitive) == 0;
}
