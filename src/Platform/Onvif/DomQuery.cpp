#include "DomQuery.h"

#include <cmath>
#include <limits>

namespace OnvifLib {

QDomElement DomQuery::child(const QDomElement& parent, const QString& localName)
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.localName() == localName)
            return e;
    }
    return {};
}

QList<QDomElement> DomQuery::children(const QDomElement& parent, const QString& localName)
{
    QList<QDomElement> found;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.localName() == localName)
            found.append(e);
    }
    return found;
}

QDomElement DomQuery::descendant(const QDomElement& parent, const QString& localName)
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.localName() == localName)
            return e;
        const QDomElement below = descendant(e, localName);
        if (!below.isNull())
            return below;
    }
    return {};
}

QString DomQuery::text(const QDomElement& parent, const QString& path)
{
    QDomElement e = parent;
    for (const QString& step : path.split(QLatin1Char('/'))) {
        e = child(e, step);
        if (e.isNull())
            return {};
    }
    return e.text().trimmed();
}

int DomQuery::number(const QDomElement& parent, const QString& path)
{
    bool ok = false;
    const double value = text(parent, path).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    return qRound(qBound(double(std::numeric_limits<int>::min()), value,
                         double(std::numeric_limits<int>::max())));
}

bool DomQuery::isTrue(const QString& value)
{
    const QString v = value.trimmed();
    return v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || v == QLatin1String("1");
}

}  // namespace OnvifLib
