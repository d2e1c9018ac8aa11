#pragma once

#include <QString>

#include <cstdint>

// The relay lookup's scramble start: a setting shared with the relay servers.
// The file kFileName in the work directory holds it as one number (decimal or
// 0x-prefixed hexadecimal, 0 to 255); without the file the built-in value holds.
class COrlixSetting
{
public:
    static const char kFileName[];
    static constexpr uint8_t kDefaultScrambleStart = 0xA7;
    static constexpr uint16_t kDefaultPort = 9991;

    // The value of <dir>/<kFileName>; the default when the file is absent or
    // unreadable (logged).
    static uint8_t ScrambleStart(const QString& dir);
    // The value of the application-data directory, read anew on every call.
    static uint8_t ScrambleStart();
    // Splits "host" or "host:port" of a relay server; the port defaults to kDefaultPort.
    static void SplitServer(const QString& server, QString& host, uint16_t& port);
};
