#pragma once

#include <QDomElement>
#include <QList>
#include <QString>

namespace OnvifLib {

// Namespace-blind lookups in SOAP answers: devices differ in their prefixes, not in local names.
class DomQuery {
public:
    static QDomElement child(const QDomElement& parent, const QString& localName);
    static QList<QDomElement> children(const QDomElement& parent, const QString& localName);
    // First element below parent (any depth) with that local name.
    static QDomElement descendant(const QDomElement& parent, const QString& localName);
    // Text of the element reached by a path of local names such as "Resolution/Width".
    static QString text(const QDomElement& parent, const QString& path);
    static int number(const QDomElement& parent, const QString& path);
    static bool isTrue(const QString& value);
};

}  // namespace OnvifLib
