#pragma once

// Kinds the playback manager is created with; every creator passes 1.
enum PLAYBACK_MANAGE_TYPE : int { PLAYBACK_MANAGE_NONE = 0, PLAYBACK_MANAGE_SEARCH = 1 };

// What a playback connection starts with: 0 stays paused, 1 forward, 2 backward.
enum PLAYBACK_DIRECTION : int { PLAYBACK_NONE = 0, PLAYBACK_FORWARD = 1, PLAYBACK_BACKWARD = 2 };

// Levels of the record-presence index.
enum INDEX_TYPE : int { INDEX_MONTH = 0, INDEX_DAY = 1, INDEX_HOUR = 2, INDEX_MINUTE = 3 };

// Export file kinds a device supports.
enum KUVMANAGE_EXPORT_FORMAT : int { KUVMANAGE_EXPORT_NONE = 0, KUVMANAGE_EXPORT_MP4 = 2, KUVMANAGE_EXPORT_ALL = 5 };

// Event types of the event lists (0 to 29).
enum EVENTTYPE : int { EVENTTYPE_ALARM = 0, EVENTTYPE_MOTION = 1, EVENTTYPE_LAST = 29 };

namespace COMMONDEFINE {
// Frame-type bits of the event lists; 0x80000000 is a sensor reading.
enum _FRAME_TYPE : unsigned int { FRAME_TYPE_UNKNOWN = 0, FRAME_TYPE_SENSOR = 0x80000000u };
} // namespace COMMONDEFINE
