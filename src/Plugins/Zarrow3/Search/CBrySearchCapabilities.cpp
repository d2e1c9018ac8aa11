#include "CBrySearchCapabilities.h"

namespace {

constexpr int kDstValueLength = 8;   // MM-DD-HH

bool Has(const QString& text, const char* key)
{
    return text.contains(QLatin1String(key), Qt::CaseInsensitive);
}

uint8_t Part(const QString& value, int from)
{
    bool ok = false;
    const uint number = value.midRef(from, 2).toUInt(&ok);
    return ok && number <= 0xFF ? uint8_t(number) : 0;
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
    if (!s2)
        return;
    dstMonth = dstDay = dstHour = 0;
    static const QString kKey = QStringLiteral("DST_END=");
    const int at = text.indexOf(kKey);
    if (at < 0)
        return;
    const int start = at + kKey.size();
    const int space = text.indexOf(QLatin1Char(' '), start);
    const QString value = text.mid(start, space < 0 ? -1 : space - start);
    if (value.size() != kDstValueLength)
        return;
    dstMonth = Part(value, 0);
    dstDay = Part(value, 3);
    dstHour = Part(value, 6);
}

void CBrySearchCapabilities::ClearTextOffers()
{
    playPause = false;
    eventSearch = false;
    posSearch = false;
}
