/*
 * Builds byte arrays from integer lists, keeping the low eight bits of a value.
 */
#pragma once

#include <QByteArray>

#include <initializer_list>

// Bytes written as numbers.
inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}
