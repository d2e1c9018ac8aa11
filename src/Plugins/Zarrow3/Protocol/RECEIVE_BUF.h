#pragma once

#include "PACKET_HEADER.h"

// The record a command connection hands to its frame callback for one video or
// audio packet. The payload stays in the receive buffer: record and payload are
// valid only during the callback.
struct RECEIVE_BUF {
    static constexpr size_t kVideoViewSize = 64;
    static constexpr size_t kAudioViewSize = 24;

    PACKET_HEADER header;
    uint8_t video[kVideoViewSize];  // header bytes 12..75 of a video packet, else zero
    uint8_t audio[kAudioViewSize];  // header bytes 12..35 of an audio packet, else zero
    const uint8_t* pData;

    // Fills the record from a complete packet; isVideo picks the view.
    void Fill(const uint8_t* packet, bool isVideo)
    {
        Clear();
        std::memcpy(header.bytes, packet, Bry::kHeaderSize);
        if (isVideo)
            std::memcpy(video, packet + Bry::kOffsetCode, kVideoViewSize);
        else
            std::memcpy(audio, packet + Bry::kOffsetCode, kAudioViewSize);
        pData = packet + Bry::kHeaderSize;
    }
    void Clear() { std::memset(this, 0, sizeof(*this)); }
};
