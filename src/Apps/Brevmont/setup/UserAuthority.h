#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The authorities of users and user groups: one bit each of their authority mask.
namespace UserAuthority {

struct Entry
{
    quint64 mask;
    const char* name;
    const char* description;
};

constexpr quint64 kLive = 1;
constexpr quint64 kPtz = 2;
constexpr quint64 kAudio = 4;
constexpr quint64 kEmergencyRecording = 8;
constexpr quint64 kSnapShot = 16;
constexpr quint64 kPlayback = 32;
constexpr quint64 kBackup = 64;
constexpr quint64 kStatus = 128;
constexpr quint64 kLog = 256;
constexpr quint64 kLogBackup = 512;
constexpr quint64 kMap = 1024;
// Every authority, as a new group and the administrator level get it.
constexpr quint64 kAll = 4095;
// The authorities of the level "User".
constexpr quint64 kUserLevel = kLive | kPtz | kAudio | kEmergencyRecording | kSnapShot | kMap;
// The authorities the authority page has no row for; it keeps them as they are.
constexpr quint64 kUnlisted = kEmergencyRecording | kLogBackup;
// A user needs one of these.
constexpr quint64 kViewing = kLive | kPlayback | kStatus | kMap;

// The eleven authorities in ascending order.
const QList<Entry>& Table();
// The entry of a mask; null when no authority has it.
const Entry* Find(quint64 mask);
// The authority a group's permission level gives it.
quint64 ForLevel(int permissionLevel);
// Name and description as shown.
QString Name(const Entry& entry);
QString Description(const Entry& entry);

} // namespace UserAuthority
