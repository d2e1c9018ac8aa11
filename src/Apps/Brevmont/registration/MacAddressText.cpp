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
    const QString left = MacAddressKey(a);
    return !left.isEmpty() && left == MacAddressKey(b);
}

QString MacAddressKey(const QString& mac)
{
    return Digits(mac).toCaseFolded();
}
