/*
 * Lists which skin picture goes to which part of a display surface and turns that list into ready
 * hand-over calls. The constant table holds one compact row per picture or per group of three
 * state pictures; DisplayImageCalls walks it from top to bottom and writes out one call per
 * picture, with suffix and button state filled in. Nothing is loaded or drawn here: the result is
 * plain names, targets and states. No mutable state is shared, so each run of the function builds
 * a fresh list.
 */
#pragma once

#include "VistrelDefine.h"

#include <QString>

#include <array>
#include <vector>

// The pictures a display surface receives from the skin, in the order it receives them.
namespace GUI_SKIN::Tables {

// Button is the one target whose rows use element and state. The others have a single row each, of
// form Single, with 0 in both fields. Those zeros are still cast and passed on, so look at the
// target before reading the element.
enum class DisplayTarget {
    Background,
    Button,
    RotationInfoBackground,
    PtzBackground,
    PtzCenterArrow,
    HandleOver,
    HandleClick,
    FingerOver,
    FingerClick,
    StallMark,
};

// Decides how many calls a row yields and where the state comes from: Single gives one call with
// the row's own state, the other two give three calls with the states of a fixed face list.
// Neither list has a disabled state, so the rotation back and handle buttons have an extra Single
// row for it.
enum class DisplayForm {
    Single,     // one picture of the full name, in the row's state
    Standard,   // normal, hover, pressed of base + "_nor", "_over", "_press"
    SecondFace, // the same for the on (or pause) face
};

struct DisplayImageRow
{
    DisplayTarget target;
    DisplayForm form;
    // Kept as a plain int so that rows for other targets can hold 0; the cast to DisplayButtonType
    // happens during expansion.
    int element;
    // Read for Single rows alone. Standard and SecondFace rows hold 0 here and take their states
    // from the face lists.
    int state;
    // The whole picture name for Single, otherwise the part before the suffix; no folder and no
    // extension.
    const char* name;
};

using T = DisplayTarget;
using F = DisplayForm;

// Row order is call order, so moving a row moves its hand-over. The 63 rows, 21 of them Single,
// expand to 21 + 42 * 3 = 147 calls. A button with two faces needs both a Standard and a
// SecondFace row with different base names, as DISP_BTN_AUDIO shows.
inline constexpr DisplayImageRow kDisplayImages[] = {
    {T::Background, F::Single, 0, 0, "logo"},
    {T::Button, F::Single, DISP_BTN_STATUS_RECORD, VISTREL_BTN_NORMAL, "ic_status_record"},
    {T::Button, F::Single, DISP_BTN_STATUS_ALARM, VISTREL_BTN_NORMAL, "ic_status_alarm"},
    {T::Button, F::Single, DISP_BTN_STATUS_MOTION, VISTREL_BTN_NORMAL, "ic_status_motion"},
    {T::Button, F::Single, DISP_BTN_STATUS_ERECORD, VISTREL_BTN_NORMAL, "ic_status_e_record"},
    {T::Button, F::Standard, DISP_BTN_EXIT, 0, "btn_screen_control_exit"},
    {T::Button, F::Standard, DISP_BTN_ARROW_LEFT, 0, "btn_screen_control_arrow_left"},
    {T::Button, F::Standard, DISP_BTN_ARROW_RIGHT, 0, "btn_screen_control_arrow_right"},
    {T::Button, F::Standard, DISP_BTN_AUDIO, 0, "btn_screen_control_volume_off"},
    {T::Button, F::SecondFace, DISP_BTN_AUDIO, 0, "btn_screen_control_volume"},
    {T::Button, F::Standard, DISP_BTN_MIC, 0, "btn_screen_control_mic_off"},
    {T::Button, F::SecondFace, DISP_BTN_MIC, 0, "btn_screen_control_mic"},
    {T::Button, F::Standard, DISP_BTN_SNAPSHOT, 0, "btn_screen_control_pic"},
    {T::Button, F::Standard, DISP_BTN_ERECORD, 0, "btn_emergency_rec_off"},
    {T::Button, F::SecondFace, DISP_BTN_ERECORD, 0, "btn_emergency_rec_on"},
    {T::Button, F::Standard, DISP_BTN_SEQUENCE, 0, "btn_screen_control_sequence"},
    {T::Button, F::Standard, DISP_BTN_INSTANT_PLAYBACK, 0, "btn_screen_control_play"},
    {T::Button, F::Standard, DISP_BTN_PTZ, 0, "btn_screen_control_move"},
    {T::Button, F::Standard, DISP_BTN_DIGITAL_ZOOM, 0, "btn_screen_control_zoom"},
    {T::Button, F::Standard, DISP_BTN_ROTATION, 0, "btn_screen_control_rotate"},
    {T::Button, F::Standard, DISP_BTN_ROTATION_BACK, 0, "rotation_ic_back"},
    {T::Button, F::Single, DISP_BTN_ROTATION_BACK, VISTREL_BTN_DISABLED, "rotation_ic_back_dis"},
    {T::Button, F::Standard, DISP_BTN_ROTATION_HANDLE, 0, "rotation_handle"},
    {T::Button, F::Single, DISP_BTN_ROTATION_HANDLE, VISTREL_BTN_DISABLED, "rotation_handle_dis"},
    {T::RotationInfoBackground, F::Single, 0, 0, "rotation_info_bg"},
    {T::PtzBackground, F::Single, 0, 0, "ptz_default_bg"},
    {T::Button, F::Single, DISP_BTN_PTZ_PAD_CENTER, VISTREL_BTN_NORMAL, "ptz_center_point_bg"},
    {T::Button, F::Single, DISP_BTN_PTZ_PAD_CENTER, VISTREL_BTN_HOVER, "ptz_center_point_bg_press"},
    {T::Button, F::Single, DISP_BTN_PTZ_PAD_CENTER, VISTREL_BTN_PRESSED, "ptz_center_point_bg"},
    {T::PtzCenterArrow, F::Single, 0, 0, "ptz_center_point_arrow"},
    {T::Button, F::Standard, DISP_BTN_PTZ_PAD_IRIS_OPEN, 0, "ptz_default_open"},
    {T::Button, F::Standard, DISP_BTN_PTZ_PAD_IRIS_CLOSE, 0, "ptz_default_close"},
    {T::Button, F::Standard, DISP_BTN_PTZ_PAD_FOCUS_NEAR, 0, "ptz_default_near"},
    {T::Button, F::Standard, DISP_BTN_PTZ_PAD_FOCUS_FAR, 0, "ptz_default_far"},
    {T::Button, F::Standard, DISP_BTN_PTZ_PAD_ZOOM_IN, 0, "ptz_default_plus"},
    {T::Button, F::Standard, DISP_BTN_PTZ_PAD_ZOOM_OUT, 0, "ptz_default_minus"},
    {T::Button, F::Standard, DISP_BTN_PTZ_FOCUS_FAR, 0, "btn_ptz_focus_far"},
    {T::Button, F::Standard, DISP_BTN_PTZ_FOCUS_NEAR, 0, "btn_ptz_focus_near"},
    {T::Button, F::Standard, DISP_BTN_PTZ_IRIS_CLOSE, 0, "btn_ptz_iris_close"},
    {T::Button, F::Standard, DISP_BTN_PTZ_IRIS_OPEN, 0, "btn_ptz_iris_open"},
    {T::Button, F::Standard, DISP_BTN_PTZ_ZOOM_OUT, 0, "btn_ptz_minus"},
    {T::Button, F::Standard, DISP_BTN_PTZ_ZOOM_IN, 0, "btn_ptz_plus"},
    {T::Button, F::Standard, DISP_BTN_PTZ_SETTINGS, 0, "btn_ptz_settings"},
    {T::Button, F::Standard, DISP_BTN_PTZ_SMART_FOCUS, 0, "btn_ptz_smart_focus"},
    {T::Button, F::Standard, DISP_BTN_PTZ_AUTO_FOCUS, 0, "btn_ptz_auto_focus_off"},
    {T::Button, F::SecondFace, DISP_BTN_PTZ_AUTO_FOCUS, 0, "btn_ptz_auto_focus_on"},
    {T::Button, F::Standard, DISP_BTN_PLAY_FAST_BACKWARD, 0, "instant_playback_rewind"},
    {T::Button, F::Standard, DISP_BTN_PLAY_STEP_BACKWARD, 0, "instant_playback_pre"},
    {T::Button, F::Standard, DISP_BTN_PLAY, 0, "instant_playback_play"},
    {T::Button, F::SecondFace, DISP_BTN_PLAY, 0, "instant_playback_pause"},
    {T::Button, F::Standard, DISP_BTN_PLAY_STEP_FORWARD, 0, "instant_playback_next"},
    {T::Button, F::Standard, DISP_BTN_PLAY_FAST_FORWARD, 0, "instant_playback_forward"},
    {T::Button, F::Standard, DISP_BTN_PLAY_EXPORT, 0, "btn_screen_bar_export"},
    {T::Button, F::Standard, DISP_BTN_PLAY_TIME_JUMP, 0, "btn_screen_bar_jump"},
    {T::Button, F::Standard, DISP_BTN_PLAY_SNAPSHOT, 0, "btn_screen_bar_pic"},
    {T::Button, F::Single, DISP_BTN_PLAY_HANDLE, VISTREL_BTN_NORMAL, "timeline_play_handle"},
    {T::Button, F::Single, DISP_BTN_PLAY_HANDLE_2, VISTREL_BTN_NORMAL, "timeline_play_handle"},
    {T::Button, F::Single, DISP_BTN_PLAY_HANDLE_3, VISTREL_BTN_NORMAL, "timeline_play_handle"},
    {T::HandleOver, F::Single, 0, 0, "mouse_cursor_hand_nor"},
    {T::HandleClick, F::Single, 0, 0, "mouse_cursor_hand_click"},
    {T::FingerOver, F::Single, 0, 0, "mouse_cursor_fingure_nor"},
    {T::FingerClick, F::Single, 0, 0, "mouse_cursor_fingure_click"},
    {T::StallMark, F::Single, 0, 0, "ic_event_network_loss_nor"},
};

// One hand-over call: a picture name for a target (and, for buttons, its element and state).
struct DisplayImageCall
{
    DisplayTarget target;
    DisplayButtonType element;
    VistrelBtnState state;
    QString name;
};

// The rows expanded into single calls, in order.
inline std::vector<DisplayImageCall> DisplayImageCalls()
{
    struct Face
    {
        const char* suffix;
        VistrelBtnState state;
    };
    using Faces = std::array<Face, 3>;
    // The order inside the list fixes the order of the three calls as well.
    static constexpr Faces kStandard{
        {{"_nor", VISTREL_BTN_NORMAL}, {"_over", VISTREL_BTN_HOVER}, {"_press", VISTREL_BTN_PRESSED}}};
    // The suffixes match the standard face because the second face differs by its base name; only
    // the states move to the ON values.
    static constexpr Faces kSecondFace{
        {{"_nor", VISTREL_BTN_ON_NORMAL}, {"_over", VISTREL_BTN_ON_HOVER}, {"_press", VISTREL_BTN_ON_PRESSED}}};

    std::vector<DisplayImageCall> calls;
    for (const DisplayImageRow& row : kDisplayImages) {
        // An unchecked cast, so a wrong number in the table would pass through unnoticed.
        const auto element = DisplayButtonType(row.element);
        const QString name = QLatin1String(row.name);
        if (row.form == DisplayForm::Single) {
            calls.push_back({row.target, element, VistrelBtnState(row.state), name});
            continue;
        }
        // Both lists have the same type, so the choice refers to one of them without a copy. The
        // Standard row "btn_screen_control_exit" yields "btn_screen_control_exit_nor" with
        // VISTREL_BTN_NORMAL, then "_over" with VISTREL_BTN_HOVER and "_press" with
        // VISTREL_BTN_PRESSED.
        for (const Face& face : row.form == DisplayForm::Standard ? kStandard : kSecondFace)
            calls.push_back({row.target, element, face.state, name + QLatin1String(face.suffix)});
    }
    return calls;
}

} // namespace GUI_SKIN::Tables
