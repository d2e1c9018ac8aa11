#pragma once

#include <QtGlobal>

#include <vector>

// One recording-map answer of a device at one resolution, kept whole: its bounds in
// seconds and slots and the per-channel values from its first slot.
template <typename Entry>
struct CRecordingMap
{
    quint64 nFirstSecond = 0;
    quint64 nLastSecond = 0;
    std::vector<Entry> vecChannels;
    quint64 nStart = 0;
    quint64 nCount = 0;
    quint64 nFirstSlot = 0;
    quint64 nLastSlot = 0;

    // Replaces the map with an answer whose count is in units of unitSeconds.
    template <typename Answer>
    void Store(const Answer& answer, quint64 unitSeconds, quint64 slotSeconds)
    {
        nFirstSecond = answer.nStart;
        nLastSecond = answer.nStart + answer.nCount * unitSeconds;
        nFirstSlot = nFirstSecond / slotSeconds;
        nLastSlot = nLastSecond / slotSeconds;
        vecChannels = answer.vecChannels;
        nStart = answer.nStart;
        nCount = answer.nCount;
    }

    void Clear() { *this = CRecordingMap(); }

    // The offset of the slot holding t from the first slot; false outside the map.
    bool Offset(quint64 t, quint64 slotSeconds, quint64& offset) const
    {
        const quint64 slot = t / slotSeconds;
        if (slot < nFirstSlot || slot > nLastSlot)
            return false;
        offset = slot - nFirstSlot;
        return true;
    }
};
