#pragma once

// Copies the value held under the key into the output; false and the output untouched
// when the key is absent.
template <class Map, class Key, class Value>
bool CopyMapValue(const Map& map, const Key& key, Value& value)
{
    const auto it = map.constFind(key);
    if (it == map.constEnd())
        return false;
    value = it.value();
    return true;
}
