/*
 * Sets the flags by looking for fixed keys anywhere in the text, so the order of the entries does
 * not matter.
 */
#include "CBrySearchCapabilities.h"

namespace {

bool Has(const QString& text, const char* key)
{
    return text.contains(QLatin1String(key), Qt::CaseInsensitive);
}

} // namespace

void CBrySearchCapabilities::Parse(const QString& text)
{
    playPause = Has(text, "SELVANTA_PLAY_PAUSE=Y");
    eventSearch = Has(text, "EVENT_SEARCH=Y");
    posSearch = Has(text, "POS_SEARCH=Y");
    s2 = Has(text, "S2_INTERFACE=Y");
    dualRecording = Has(text, "DUAL_RECORDING=Y");
    syncPlayback = Has(text, "SYNC_PLAYBACK=Y");
    // dstEnd keeps its earlier value on this path; the search connection clears it at login.
    if (!s2)
        return;
    dstEnd = CBryDstEnd::Parse(text);
}

void CBrySearchCapabilities::ClearTextOffers()
{
    playPause = false;
    eventSearch = false;
    posSearch = false;
}
