#pragma once

#include "UserAuthority.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// The table of the authorities that users and user groups hold, one bit of their mask
// each, with the names and descriptions the authority page shows.
namespace AuthorityTable {

struct Entry
{
    quint64 mask;
    const char* name;
    const char* description;
};

// Log Backup, which the program checks nowhere.
constexpr quint64 kLogBackup = 512;
// Every authority, as a new group and the administrator level get it.
constexpr quint64 kAll = UserAuthority::All;
// The authorities of the level "User".
constexpr quint64 kUserLevel = UserAuthority::Live | UserAuthority::Ptz | UserAuthority::Audio
    | UserAuthority::EmergencyRecording | UserAuthority::SnapShot | UserAuthority::Map;
// The authorities the authority page has no row for; it keeps them as they are.
constexpr quint64 kUnlisted = UserAuthority::EmergencyRecording | kLogBackup;
// A user needs one of these.
constexpr quint64 kViewing =
    UserAuthority::Live | UserAuthority::Playback | UserAuthority::Status | UserAuthority::Map;

// The eleven authorities in ascending order.
const QList<Entry>& Table();
// The entry of a mask; null when no authority has it.
const Entry* Find(quint64 mask);
// The authority a group's permission level gives it.
quint64 ForLevel(int permissionLevel);
// Name and description as shown.
QString Name(const Entry& entry);
QString Description(const Entry& entry);

} // namespace AuthorityTable
