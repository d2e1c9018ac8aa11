#pragma once

#include <QByteArray>

#include <cstdint>

// Codec configuration bytes handed to FFmpeg, which owns and frees them.
class CExtradata
{
public:
    // Stores a zero-padded FFmpeg copy of the bytes in data and size; true for no bytes too.
    static bool Assign(uint8_t*& data, int& size, const QByteArray& bytes);
};
