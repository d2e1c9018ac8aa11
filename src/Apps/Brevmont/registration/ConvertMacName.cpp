#include "ConvertMacName.h"

QString convertMacName(const QString& raw)
{
    QString result;
    for (int at = 0; at + 1 < raw.size(); at += 2) {
        if (at > 0)
            result += QLatin1Char(':');
        const QString pair = raw.mid(at, 2);
        result += pair;
        bool hex = false;
        pair.toUInt(&hex, 16);
        if (!hex)
            break;
    }
    return result;
}
