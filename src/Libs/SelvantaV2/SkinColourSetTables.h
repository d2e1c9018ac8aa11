/*
 * Constant colour sets that rows of ids share, with the helpers that build and search them. Rgb
 * and Define make the entries, Ids packs the ids of a row, and FindColourSet scans a table for the
 * row that lists an id. A Define entry carries only a number, so whoever reads a set must resolve
 * it before using the colour.
 */
#pragma once

#include <QSize>
#include <QtGlobal>

#include <array>

// The per-state colour sets and sizes behind text buttons and picture-button backgrounds.
namespace GUI_SKIN::Tables {

// An opaque colour, or a copy of a define colour when define is not negative.
struct ColourEntry
{
    int red = 0, green = 0, blue = 0;
    // Tested before the three parts above: 0 or more means that red, green and blue hold nothing
    // useful.
    int define = -1;
};

constexpr ColourEntry Rgb(int red, int green, int blue)
{
    return {red, green, blue, -1};
}

constexpr ColourEntry Define(int id)
{
    return {0, 0, 0, id};
}

using IdList = std::array<int, 7>;

// Up to seven ids; the unused places hold -1.
template <typename... Id>
constexpr IdList Ids(Id... ids)
{
    static_assert(sizeof...(Id) <= 7, "too many ids");
    // The braces set each place to 0, which is a real id, so the loop below must overwrite all
    // seven with -1. Otherwise a row such as Ids(3) would also match id 0.
    IdList list{};
    for (int& place : list)
        place = -1;
    int index = 0;
    ((list[index++] = ids), ...);
    return list;
}

// The ids that share one set of five colours (normal, pressed, hover, disabled, selected).
struct ColourSetRow
{
    // An id belongs in one row of a table only, because a search stops at the first match.
    IdList ids;
    std::array<ColourEntry, 5> colours;
};

// Id 6 is in the second row, so it shares its five colours with 1, 2, 5 and 9. The colours follow
// the order given at ColourSetRow: for id 4 the pressed one is 6, 65, 114.
inline constexpr ColourSetRow kTextButtonColours[] = {
    {Ids(0), {Rgb(12, 23, 34), Rgb(28, 45, 63), Rgb(15, 28, 41), Rgb(12, 23, 34), Rgb(12, 23, 34)}},
    {Ids(1, 2, 5, 6, 9), {Rgb(12, 23, 34), Rgb(12, 23, 34), Rgb(15, 28, 41), Rgb(12, 23, 34), Rgb(12, 23, 34)}},
    {Ids(3), {Rgb(12, 23, 34), Rgb(17, 33, 48), Rgb(17, 33, 48), Rgb(17, 33, 48), Rgb(17, 33, 48)}},
    {Ids(4), {Rgb(12, 23, 34), Rgb(6, 65, 114), Rgb(15, 28, 41), Rgb(12, 23, 34), Rgb(28, 45, 63)}},
    {Ids(7, 11, 12, 13, 14), {Rgb(17, 33, 48), Rgb(17, 33, 48), Rgb(17, 33, 48), Rgb(17, 33, 48), Rgb(17, 33, 48)}},
    {Ids(8),
     {Rgb(56, 136, 224), Rgb(6, 65, 114), Rgb(56, 136, 224), Rgb(56, 136, 224), Rgb(56, 136, 224)}},
    {Ids(10), {Rgb(8, 21, 32), Rgb(6, 65, 114), Rgb(8, 21, 32), Rgb(12, 23, 34), Rgb(8, 21, 32)}},
    {Ids(145), {Define(11), Define(2), Define(10), Define(11), Define(2)}},
    {Ids(146), {Define(11), Define(2), Define(9), Define(4), Define(2)}},
};

// Covers the same ids as kTextButtonColours but groups them differently, so moving an id there
// doesn't move it here.
inline constexpr ColourSetRow kLineButtonColours[] = {
    {Ids(0, 1, 2, 9), {Rgb(0, 0, 0), Rgb(28, 45, 63), Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(28, 45, 63)}},
    {Ids(3, 5, 6), {Rgb(12, 23, 34), Rgb(17, 33, 48), Rgb(17, 33, 48), Rgb(17, 33, 48), Rgb(17, 33, 48)}},
    {Ids(4, 10), {Rgb(5, 16, 25), Rgb(6, 65, 114), Rgb(17, 33, 48), Rgb(5, 16, 25), Rgb(5, 16, 25)}},
    {Ids(7),
     {Rgb(255, 255, 255), Rgb(7, 139, 248), Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(7, 139, 248)}},
    {Ids(8, 11, 12, 13, 14), {Rgb(17, 33, 48), Rgb(17, 33, 48), Rgb(17, 33, 48), Rgb(17, 33, 48), Rgb(17, 33, 48)}},
    {Ids(145), {Define(11), Define(2), Define(10), Define(11), Define(2)}},
    {Ids(146), {Define(4), Define(2), Define(9), Define(4), Define(2)}},
};

inline constexpr ColourSetRow kTextColours[] = {
    {Ids(0, 4),
     {Rgb(89, 106, 119), Rgb(255, 255, 255), Rgb(89, 106, 119), Rgb(89, 106, 119), Rgb(89, 106, 119)}},
    {Ids(1, 2),
     {Rgb(89, 106, 119), Rgb(6, 65, 114), Rgb(170, 190, 206), Rgb(89, 106, 119), Rgb(89, 106, 119)}},
    {Ids(3, 5, 6),
     {Rgb(127, 127, 127), Rgb(7, 139, 248), Rgb(255, 255, 255), Rgb(210, 212, 213), Rgb(7, 139, 248)}},
    {Ids(7),
     {Rgb(255, 255, 255), Rgb(7, 139, 248), Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(7, 139, 248)}},
    {Ids(8),
     {Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(255, 255, 255)}},
    {Ids(9),
     {Rgb(89, 106, 119), Rgb(255, 255, 255), Rgb(89, 106, 119), Rgb(35, 52, 66), Rgb(255, 255, 255)}},
    {Ids(10),
     {Rgb(170, 190, 206), Rgb(170, 190, 206), Rgb(170, 190, 206), Rgb(79, 92, 104), Rgb(170, 190, 206)}},
    {Ids(11, 12, 13, 14),
     {Rgb(157, 171, 188), Rgb(6, 65, 114), Rgb(170, 190, 206), Rgb(157, 171, 188), Rgb(157, 171, 188)}},
    {Ids(145, 146), {Define(14), Define(14), Define(8), Define(15), Define(8)}},
};

// Covers ids 0 to 8 only; these are numbers of colour sets, not of buttons.
inline constexpr ColourSetRow kButtonColours[] = {
    {Ids(0), {Rgb(8, 23, 35), Rgb(8, 23, 35), Rgb(17, 33, 48), Rgb(17, 33, 48), Rgb(17, 33, 48)}},
    {Ids(1), {Rgb(5, 16, 25), Rgb(17, 33, 48), Rgb(5, 16, 25), Rgb(5, 16, 25), Rgb(17, 33, 48)}},
    {Ids(2, 3, 4, 5, 6, 7, 8), {Rgb(5, 16, 25), Rgb(6, 65, 114), Rgb(17, 33, 48), Rgb(5, 16, 25), Rgb(5, 16, 25)}},
};

// Fixed sizes of the text buttons with ids 0 to 10; any other id has 0 by 0.
inline constexpr QSize kColourButtonSizes[] = {
    {140, 34}, {108, 34}, {38, 34}, {20, 20}, {140, 34}, {280, 34},
    {130, 34}, {105, 40}, {140, 34}, {225, 34}, {140, 34},
};

// The row of a table that holds the id, or null.
template <std::size_t N>
constexpr const ColourSetRow* FindColourSet(const ColourSetRow (&table)[N], quint32 id)
{
    for (const ColourSetRow& row : table) {
        for (int rowId : row.ids) {
            // The sign test must stay: -1 turned into quint32 is 4294967295, and a search for that
            // id would match an unused place.
            if (rowId >= 0 && quint32(rowId) == id)
                return &row;
        }
    }
    // An id that no row lists, such as 15 in kTextColours, ends here, so the result needs a null
    // test.
    return nullptr;
}

} // namespace GUI_SKIN::Tables
