#pragma once

#include <QMap>

// Views that keep one model per key.
namespace KeyedModels {

// Erases the entry and answers the model of the following key, else of the preceding one;
// null when the map is left empty.
template <class Model>
Model* EraseForNeighbour(QMap<QString, Model*>& models, typename QMap<QString, Model*>::iterator entry)
{
    const auto next = models.erase(entry);
    if (next != models.end())
        return next.value();
    return models.isEmpty() ? nullptr : models.last();
}

} // namespace KeyedModels
