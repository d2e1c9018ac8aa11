#pragma once

#include <QString>

#include <cstdint>

// What a recorder announced in its capability text: tokens KEY=VALUE separated
// by single spaces; a key matches anywhere in a token, whatever its letter case.
struct CBryCapabilities {
    bool configTxt = false;
    bool logSearch = false;
    bool afOnOff = false;
    uint32_t camStatusEx = 0;

    // Resets the three flags and the number, then applies every token in order;
    // a version token sets version.
    void Parse(const QString& text, QString& version);
    // A reply without text withdraws only the configuration and log offers.
    void ClearTextOffers();
};
