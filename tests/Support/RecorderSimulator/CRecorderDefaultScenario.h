#pragma once

#include "CRecorderScenario.h"

#include <QString>

// The simulator's default recorder, which the playback tests play against: four
// channels recorded over three days of the Europe/Berlin wall clock, the last of
// them the day daylight saving time ends (its repeated hour recorded in both
// sections), spans with gaps per channel, and event, VA and POS logs.
class CRecorderDefaultScenario
{
public:
    static constexpr int kChannels = 4;

    // The default scenario on the given channels (their clips and rates).
    static CRecorderScenario Build(const QVector<CRecorderScenario::Channel>& channels);
    // The default scenario with 320x240 clips (H.264 even, H.265 odd channels; 160x120
    // second streams) made with ffmpeg in the folder.
    static bool Make(const QString& clipDir, CRecorderScenario& scenario, QString& error);

    // The three recorded days, by the recorder's wall clock; the last one ends daylight saving time.
    static QDate FirstDay() { return QDate(2017, 10, 27); }
    static QDate DstEndDay() { return QDate(2017, 10, 29); }
};
