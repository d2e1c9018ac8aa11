#include "CBryCapabilities.h"

#include <QStringList>

namespace {

bool Has(const QString& token, const char* key)
{
    return token.contains(QLatin1String(key), Qt::CaseInsensitive);
}

// The value of a token that splits at '=' into exactly two parts.
bool ValueOf(const QString& token, QString& value)
{
    const QStringList parts = token.split(QLatin1Char('='));
    if (parts.size() != 2)
        return false;
    value = parts.at(1);
    return true;
}

} // namespace

void CBryCapabilities::Parse(const QString& text, QString& version)
{
    *this = CBryCapabilities();
    const QStringList tokens = text.split(QLatin1Char(' '));
    for (const QString& token : tokens) {
        QString value;
        if (Has(token, "VER=") && ValueOf(token, value))
            version = value;
        if (Has(token, "CONFIG_TXT=Y"))
            configTxt = true;
        if (Has(token, "LOG_SEARCH=Y"))
            logSearch = true;
        if (Has(token, "AF_ON_OFF=Y"))
            afOnOff = true;
        if (Has(token, "CAM_STATUS_EX=") && ValueOf(token, value))
            camStatusEx = value.toUInt();
    }
}

void CBryCapabilities::ClearTextOffers()
{
    configTxt = false;
    logSearch = false;
}
