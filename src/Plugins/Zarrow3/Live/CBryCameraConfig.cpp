#include "CBryCameraConfig.h"

#include "CPairStringRead.h"

#include <QDebug>

void CBryCameraConfig::Parse(const QString& text)
{
    static const QString kLens = QStringLiteral("fisheye_lens_model");
    static const QString kOptions = QStringLiteral("options");
    const QChar equals = QLatin1Char('=');
    const QChar lineFeed = QLatin1Char('\n');
    int from = text.indexOf(kLens);
    if (from >= 0) {
        fisheye = true;
        lensModel = CPairStringRead(text.mid(from), equals, lineFeed).GetParamValue(kLens);
        return;
    }
    from = text.indexOf(kOptions);
    if (from >= 0) {
        const QString options = CPairStringRead(text.mid(from), equals, lineFeed).GetParamValue(kOptions);
        qDebug("[CBryCameraConfig::Parse] INFO - Options = %s", qUtf8Printable(options));
        if (options.toLower().contains(QLatin1String("fisheye"))) {
            fisheye = true;
            lensModel = QStringLiteral("default");
            return;
        }
    }
    Clear();
}
