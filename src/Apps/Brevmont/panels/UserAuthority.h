#pragma once

#include <QtGlobal>

// The rights of the logged-in user; 0 while nobody is logged in.
namespace UserAuthority {

enum Right : quint64 {
    Live = 0x1,
    Ptz = 0x2,
    Audio = 0x4,
    EmergencyRecording = 0x8,
    SnapShot = 0x10,
    Playback = 0x20,
    Backup = 0x40,
    Status = 0x80,
    Log = 0x100,
    Map = 0x400,
    All = 4095,
};

quint64 Current();
// All rights, or the given one.
bool Grants(quint64 authority, quint64 right);
bool CurrentGrants(quint64 right);
// What an action checks when it runs: the logged-in user's right, with the program unlocked.
bool MayAct(quint64 right);
// The setup and preference entries: permission level 0 or 999, with the program unlocked.
bool MaySetUp();

} // namespace UserAuthority
