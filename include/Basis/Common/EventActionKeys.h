#pragma once

// Keys of the event-out value map of an event policy.
namespace EventActionKey {
constexpr char Valine[] = "VALINE";
constexpr char Trigger[] = "TRIGGER";
constexpr char PtzPreset[] = "PTZ_PRESET";
constexpr char SoundType[] = "SOUND_TYPE";
constexpr char SoundPath[] = "SOUND_PATH";
constexpr char DwellTime[] = "DWELL_TIME";
constexpr char Monitor[] = "MONITOR";
constexpr char Window[] = "WINDOW";
} // namespace EventActionKey
