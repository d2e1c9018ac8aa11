#pragma once

#include "ArtRequest.h"

#include <QStringList>

// The painters of whole pictures by name, with the parameters each accepts.
class ArtRegistry
{
public:
    static bool isKnown(const QString& painter);
    static bool acceptsParameter(const QString& painter, const QString& param);
    static ArtFunction function(const QString& painter);
};
