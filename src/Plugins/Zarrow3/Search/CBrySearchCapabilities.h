#pragma once

#include "CBryDstEnd.h"

#include <QString>

#include <cstdint>

// What a recorder announced to a search connection in its capability text. A flag
// is set when its key occurs anywhere in the text, whatever the letter case. The
// end of daylight saving time (month, day, hour; 0 = not known) is read from
// "DST_END=MM-DD-HH" only when the S2 interface is announced.
struct CBrySearchCapabilities {
    bool playPause = false;
    bool eventSearch = false;
    bool posSearch = false;
    bool s2 = false;
    bool dualRecording = false;
    bool syncPlayback = false;
    CBryDstEnd dstEnd;

    void Parse(const QString& text);
    // A reply without text withdraws the play-pause form and the searches.
    void ClearTextOffers();
};
