#pragma once

#include <QString>

#include <cstdint>

// Lines of the event, VA and POS search results as the device engine parses them.
// Records are joined by ","; event fields are numbers separated by "|", POS fields
// are separated by ";" and a backslash escapes ",", ";" and itself in the text.
class CBrySearchResultText
{
public:
    // The channel and the recorder's event (or VA) number of a 96-byte record.
    static uint32_t Channel(const uint8_t* record);
    static uint32_t Number(const uint8_t* record);
    // "channel+1|index|yyyy-MM-dd|hh:mm:ss" of an event or VA record, fields as stored.
    static QString EventLine(const uint8_t* record, uint32_t index);
    // "channel;text;yyyy-MM-dd;hh:mm:ss" of a 304-byte POS record; the recorder stores
    // day and clock one below their values. False when that gives no valid date-time.
    static bool PosLine(const uint8_t* record, QString& line);
    static QString Escape(const QString& text);
};
