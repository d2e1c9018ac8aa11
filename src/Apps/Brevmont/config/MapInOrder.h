#pragma once

#include <QMap>

// Inserts into a map, at its end when the key comes after every key there: keys given in
// ascending order then cost no walk of the map.
template <class Map> typename Map::iterator InsertInOrder(Map& map, const typename Map::key_type& key,
                                                          const typename Map::mapped_type& value)
{
    if (map.isEmpty() || map.lastKey() < key)
        return map.insert(map.constEnd(), key, value);
    return map.insert(key, value);
}
