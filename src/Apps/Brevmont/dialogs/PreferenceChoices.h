#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

// Combo entries of the preference pages that stand for numbers, listed by index.
namespace PreferenceChoices {

// The index of the entry of value; 0 when none has it.
template <std::size_t N> int IndexOf(const int (&values)[N], int value)
{
    const int* found = std::find(std::begin(values), std::end(values), value);
    return found == std::end(values) ? 0 : int(found - std::begin(values));
}

template <std::size_t N> bool HasIndex(const int (&)[N], int index)
{
    return index >= 0 && index < int(N);
}

// The value of the entry at index; the first entry's for an index without one.
template <std::size_t N> int ValueAt(const int (&values)[N], int index)
{
    return HasIndex(values, index) ? values[index] : values[0];
}

} // namespace PreferenceChoices
