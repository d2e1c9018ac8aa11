#include "CsvField.h"

QString CsvField(QString text)
{
    static const QString kFormulaStarts = QStringLiteral("=+-@");
    if (!text.isEmpty() && kFormulaStarts.contains(text.at(0)) && text != QLatin1String("-"))
        text.prepend(QLatin1Char('\''));
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1String("\""), QLatin1String("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}
