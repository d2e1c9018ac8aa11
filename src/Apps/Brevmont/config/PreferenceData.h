#pragma once

#include <QString>

// The stored numbers are read as they are, so every int is a value of these types.
enum SYSTEM_DATE_FORMAT : int { DATE_FORMAT_YMD = 0, DATE_FORMAT_DMY = 1, DATE_FORMAT_MDY = 2 };
enum SYSTEM_TIME_FORMAT : int { TIME_FORMAT_12H = 0, TIME_FORMAT_24H = 1 };
enum SYSTEM_CURRENT_LANGUAGE : int {
    LANGUAGE_ENGLISH = 0,
    LANGUAGE_KOREAN = 1,
    LANGUAGE_ITALIAN = 2,
    LANGUAGE_JAPANESE = 3,
    LANGUAGE_RUSSIAN = 4,
    LANGUAGE_GERMAN = 5,
    LANGUAGE_FRENCH = 6,
};
enum DEVICE_LIVE_STREAM : int { LIVE_STREAM_0 = 0, LIVE_STREAM_1 = 1, LIVE_STREAM_2 = 2 };
enum USER_AUTO_LOCK_N_LOGOUT : int { AUTO_LOCK = 0, AUTO_LOGOUT = 1 };

// The workstation preferences, stored in Preference.xml of the work directory.
struct _PREFERENCE_DATA
{
    SYSTEM_DATE_FORMAT date_format = DATE_FORMAT_YMD;
    SYSTEM_TIME_FORMAT time_format = TIME_FORMAT_24H;
    SYSTEM_CURRENT_LANGUAGE current_language = LANGUAGE_ENGLISH;
    QString snapshot_path;
    QString video_path;
    int status_check = 0;
    DEVICE_LIVE_STREAM live_stream = LIVE_STREAM_0;
    bool osd_enable = false;
    bool osd_record_status = false;
    bool osd_camera_name = false;
    bool osd_datetime = false;
    int osd_event_alert = 0;
    bool auto_login = false;
    QString auto_login_value1;
    QString auto_login_value2;
    bool last_session_recovery = false;
    bool userinfo_check_logout = false;
    bool auto_lockLogout_enable = false;
    USER_AUTO_LOCK_N_LOGOUT auto_lockLogout = AUTO_LOCK;
    int auto_lockLogout_time = 0;
    bool auto_restore_enable = false;
    int auto_restore_min = 0;
    int log_storage_period = 0;
    int log_output_count = 0;
    QString record_path;
    int record_stream = 0;
    int record_period = 0;
    int record_max_count = 0;
};
