/*
 * Maps authority bits to their names and descriptions, and permission levels to whole masks. The
 * table keeps untranslated source texts; Name() and Description() translate them at each call, so
 * a change of language shows without rebuilding the table.
 */
#include "AuthorityTable.h"

#include <QCoreApplication>

namespace AuthorityTable {

namespace {

// Must equal the context written in the table's QT_TRANSLATE_NOOP entries, or the look-up falls
// back to the source text. The entries repeat it as a literal because Qt's extraction tool reads
// literals.
constexpr const char* kContext = "QAuthListModel";

} // namespace

const QList<Entry>& Table()
{
    // Built on the first call and kept until the program ends, so the pointers that Find() returns
    // stay valid.
    static const QList<Entry> table{
        {UserAuthority::Live, QT_TRANSLATE_NOOP("QAuthListModel", "Live"),
         QT_TRANSLATE_NOOP("QAuthListModel", "Real-time video surveillance")},
        {UserAuthority::Ptz, QT_TRANSLATE_NOOP("QAuthListModel", "PTZ"),
         QT_TRANSLATE_NOOP("QAuthListModel", "PTZ control function")},
        {UserAuthority::Audio, QT_TRANSLATE_NOOP("QAuthListModel", "Audio"),
         QT_TRANSLATE_NOOP("QAuthListModel", "Audio In / Out Control")},
        {UserAuthority::EmergencyRecording, QT_TRANSLATE_NOOP("QAuthListModel", "Emergency Recording"),
         QT_TRANSLATE_NOOP("QAuthListModel", "Using Emergency Recording")},
        {UserAuthority::SnapShot, QT_TRANSLATE_NOOP("QAuthListModel", "Snap Shot"),
         QT_TRANSLATE_NOOP("QAuthListModel", "Using the snapshot feature")},
        {UserAuthority::Playback, QT_TRANSLATE_NOOP("QAuthListModel", "Playback"),
         QT_TRANSLATE_NOOP("QAuthListModel", "Using the playback functions")},
        {UserAuthority::Backup, QT_TRANSLATE_NOOP("QAuthListModel", "Backup"),
         QT_TRANSLATE_NOOP("QAuthListModel", "Using video backup feature")},
        {UserAuthority::Status, QT_TRANSLATE_NOOP("QAuthListModel", "Status"),
         QT_TRANSLATE_NOOP("QAuthListModel", "Using status view")},
        {UserAuthority::Log, QT_TRANSLATE_NOOP("QAuthListModel", "Log"),
         QT_TRANSLATE_NOOP("QAuthListModel", "Using log view")},
        {kLogBackup, QT_TRANSLATE_NOOP("QAuthListModel", "Log Backup"),
         QT_TRANSLATE_NOOP("QAuthListModel", "Using log backup")},
        {UserAuthority::Map, QT_TRANSLATE_NOOP("QAuthListModel", "Map"),
         QT_TRANSLATE_NOOP("QAuthListModel", "Using Map view")},
    };
    return table;
}

const Entry* Find(quint64 mask)
{
    // Compares the whole mask, not single bits: 512 finds Log Backup, while Live and PTZ combined
    // find nothing and give null.
    for (const Entry& entry : Table()) {
        if (entry.mask == mask)
            return &entry;
    }
    return nullptr;
}

quint64 ForLevel(int permissionLevel)
{
    switch (permissionLevel) {
    case 0:
        return kAll;
    case 1:
        return kUserLevel;
    // An unknown level gets no authority at all, so a new level must be added here before its
    // groups can do anything.
    default:
        return 0;
    }
}

QString Name(const Entry& entry)
{
    return QCoreApplication::translate(kContext, entry.name);
}

QString Description(const Entry& entry)
{
    return QCoreApplication::translate(kContext, entry.description);
}

} // namespace AuthorityTable
