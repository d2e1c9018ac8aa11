/*
 * Constant tables that describe the pictures, icons and text buttons of the skin. A button or icon
 * row gives an id, a base name and a pattern number; PatternOf turns the number into a shared
 * entry of suffixes, and base plus suffix names the picture of one state. Single pictures skip the
 * patterns and carry a full name with a rule for their texts, while text buttons carry no picture
 * name at all. Static pictures have no id field, so only their place in the array tells them
 * apart.
 */
#pragma once

#include <QtGlobal>

// The picture sets and text buttons of the skin, by id. Pictures are named by a
// base name and a state suffix; an empty suffix names the base file itself.
namespace GUI_SKIN::Tables {

// Static picture sets: one picture for all three pictures and both texts.
inline constexpr const char* kStaticImages[] = {
    "menu_bg_variable", "search_over_bg_variable", "search_selected_bg_variable",
    "list_open_bg_variable", "transparent", "jov_icon_256",
};

// The flags of a button set and the suffix of each of its states; selected is
// null for sets without a selected picture (flag 0x08 clear).
struct ButtonPattern
{
    // A sum of bits: 0x27 is 0x20 plus 0x07, so such a set carries colours but no selected
    // picture, while 0xF is 0x08 plus 0x07 and stands for a selected picture without colours. Keep
    // bit 0x08 and the selected suffix in step when editing a pattern.
    quint32 flags;
    // Holds a suffix, not a file name: id 14 has base btn_control_rec and pattern 4, so its normal
    // picture is btn_control_rec_nor.
    const char* normal;
    // Need not be _press: pattern 6 gives _hint, so id 21 takes ic_leftmenu_search_hint while
    // pressed, and pattern 8 gives _over.
    const char* pressed;
    // Patterns without a separate hover picture repeat the normal suffix, as pattern 11 does with
    // _nor.
    const char* hover;
    // The spelling depends on the pattern: _dis, _disable and _dimed all occur. Pattern 5 repeats
    // _nor, so its disabled buttons take the normal picture.
    const char* disabled;
    // Null and an empty suffix differ: null means that there is no such picture, while an empty
    // one still names a file. Test for null before joining it to a base.
    const char* selected;
};

// A button set; pattern numbers count from 1. The colour set is used only when
// the pattern's flags carry colours (0x20).
struct ButtonImageRow
{
    quint32 id;
    // Must match the picture's name letter for letter, so a spelling such as logo_memu can change
    // only together with the file.
    const char* base;
    // From 1 to 27, the number in the comment behind each pattern.
    int pattern;
    // The id of a colour set, not an array index. Ids 4 and 5 both name set 4 and so share their
    // colours. From id 9 on the value is 0 and has no meaning, because patterns 3 to 27 lack the
    // 0x20 flag.
    quint32 colourSet;
    // Neither this text nor the group takes part in naming the picture.
    const char* description;
    const char* group;
};

// Rows refer to these entries by number, so a new pattern goes at the end; one put in the middle
// would shift the later entries and give their buttons other suffixes. Patterns are shared, so an
// edit reaches each row that uses the number: changing pattern 3 affects ids 9 to 13, 15 to 18 and
// 126. To change one button, point it at another pattern, such as 18, which differs from 4 only in
// its hover suffix.
inline constexpr ButtonPattern kButtonPatterns[] = {
    {0x27, "", "", "", "", nullptr}, // 1
    {0x27, "_nor", "_press", "_over", "_dis", nullptr}, // 2
    {0x7, "_nor", "_nor", "_over", "_dis", nullptr}, // 3
    {0x7, "_nor", "_press", "_over", "_dis", nullptr}, // 4
    {0x7, "_nor", "_press", "_over", "_nor", nullptr}, // 5
    {0xF, "_nor", "_hint", "_over", "_dis", "_sel"}, // 6
    {0xF, "_nor", "_nor", "_over", "_nor", "_sel"}, // 7
    {0xF, "_nor", "_over", "_nor", "_sel", "_sel"}, // 8
    {0xF, "_nor", "_press", "_over", "_nor", "_nor"}, // 9
    {0xF, "", "", "", "", ""}, // 10
    {0xF, "_nor", "_press", "_nor", "_dis", "_sel"}, // 11
    {0xF, "_nor", "_nor", "_nor", "_nor", "_nor"}, // 12
    {0x7, "", "", "", "", nullptr}, // 13
    {0x7, "", "", "", "_disable", nullptr}, // 14
    {0xF, "_nor", "_press", "_over", "_dis", "_nor"}, // 15
    {0x8, "_nor", "_press", "_over", "_dis", "_press"}, // 16
    {0xF, "_nor", "_nor", "_nor", "_dis", "_nor"}, // 17
    {0x7, "_nor", "_press", "_nor", "_dis", nullptr}, // 18
    {0xF, "_nor", "_nor", "_nor", "_nor", "_sel"}, // 19
    {0x7, "_nor", "_press", "_nor", "_dimed", nullptr}, // 20
    {0x7, "_nor", "_press", "_nor", "_nor", nullptr}, // 21
    {0xF, "_sel", "_sel", "_sel", "_sel", "_sel"}, // 22
    {0x7, "_nor", "_nor", "_nor", "_dis", nullptr}, // 23
    {0xF, "_nor", "_nor", "_over", "_dis", "_nor"}, // 24
    {0xF, "_nor", "_press", "_over", "_nor", "_sel"}, // 25
    {0xF, "_nor", "_press", "_over", "_dis", "_sel"}, // 26
    {0xF, "_nor", "_nor", "_over", "_dis", "_sel"}, // 27
};

// Ids run from 0 to 128 without gaps or repeats. Keep it so: EveryId in SkinRecords.h tests the
// ids from 0 to the entry count minus one, so a table with a gap fails there, and Store releases
// an earlier record under the same id. As an example, id 25 has base ic_group and pattern 8, which
// gives ic_group_nor for normal and hover, ic_group_over for pressed, and ic_group_sel for
// disabled and selected.
inline constexpr ButtonImageRow kButtonImages[] = {
    {0, "", 1, 0, "tab header", "main tab"},
    {1, "", 1, 1, "setup tab header", "setup tab"},
    {2, "btn_top_exit", 2, 2, "exit button", "main title"},
    {3, "btn_top_min", 2, 3, "min button", "main title"},
    {4, "btn_top_max", 2, 4, "max button", "main title"},
    {5, "btn_top_restore", 2, 4, "normal button", "main title"},
    {6, "btn_top_menu", 2, 6, "flip button", "main title"},
    {7, "logo_memu", 2, 7, "menu button", "main title"},
    {8, "btn_tab_delete", 1, 8, "corner button", "main tab"},
    {9, "btn_control_mic_on", 3, 0, "Mic Volume", "live control"},
    {10, "btn_control_mic_off", 3, 0, "Mic Volume", "live control"},
    {11, "btn_control_sound_on", 3, 0, "Audio Volume", "live control"},
    {12, "btn_control_sound_off", 3, 0, "Audio Volume", "live control"},
    {13, "btn_control_snap", 3, 0, "Snapshot", "live control"},
    {14, "btn_control_rec", 4, 0, "Record", "live control"},
    {15, "btn_control_event", 3, 0, "Event Spot", "live control"},
    {16, "btn_control_layout", 3, 0, "Layout", "live control"},
    {17, "btn_control_max", 3, 0, "Fullscreen", "live control"},
    {18, "btn_control_exit", 3, 0, "Disconnect All", "live control"},
    {19, "btn_page_navi_arrow_left", 5, 0, "Prev Page", "live control"},
    {20, "btn_page_navi_arrow_right", 5, 0, "Next Page", "live control"},
    {21, "ic_leftmenu_search", 6, 0, "", ""},
    {22, "btn_add", 5, 0, "", ""},
    {23, "ic_event", 7, 0, "", ""},
    {24, "ic_favorite", 7, 0, "", ""},
    {25, "ic_group", 8, 0, "", ""},
    {26, "ic_device", 7, 0, "", ""},
    {27, "ic_map", 7, 0, "", ""},
    {28, "ic_pin_close", 9, 0, "pin close", "side panel"},
    {29, "ic_pin_lock", 9, 0, "pin lock", "side panel"},
    {30, "btn_scroll_down", 9, 0, "", ""},
    {31, "btn_scroll_up", 9, 0, "", ""},
    {32, "btn_scroll_left", 9, 0, "", ""},
    {33, "btn_scroll_right", 9, 0, "", ""},
    {34, "scroll_bar_bg", 10, 0, "", ""},
    {35, "scroll_bar", 9, 0, "", ""},
    {36, "ic_menu_list_arrow_close", 11, 0, "", ""},
    {37, "ic_menu_list_arrow_close_reg", 12, 0, "", ""},
    {38, "ic_menu_list_arrow_close_event", 12, 0, "", ""},
    {39, "ic_menu_list_arrow_open", 11, 0, "", ""},
    {40, "ic_menu_list_arrow_open_reg", 12, 0, "", ""},
    {41, "ic_menu_list_arrow_open_event", 12, 0, "", ""},
    {42, "ic_dropbox_close", 13, 0, "", ""},
    {43, "ic_dropbox_open", 14, 0, "", ""},
    {44, "ic_calendar", 4, 0, "playback func", "Calendar"},
    {45, "ic_timeline_search", 4, 0, "playback func", "Event search"},
    {46, "ic_timeline_export", 4, 0, "playback func", "Clip export"},
    {47, "ic_timeline_thumbnail", 4, 0, "playback func", "Thumbnail"},
    {48, "ic_add_bookmark", 4, 0, "playback func", " Add bookmark"},
    {49, "timeline_list_arrow_close", 15, 0, "playback device root", "playback device root camlistopen"},
    {50, "timeline_btn_minus", 4, 0, "playback range control", "playback range control zoom in"},
    {51, "timeline_btn_plus", 4, 0, "playback range control", "playback range control zoom out"},
    {52, "timeline_handle", 4, 0, "playback range control", "playback range control slider thumb"},
    {53, "btn_control_slide", 16, 0, "PB_TOOLBT", "Export Status"},
    {54, "btn_control_favorite", 16, 0, "PB_TOOLBT", "Bookmark search"},
    {55, "btn_pb_bar_before", 5, 0, "PB_TOOLBT", "Move first"},
    {56, "btn_pb_bar_rewind", 5, 0, "PB_TOOLBT", "Fast rewind"},
    {57, "btn_pb_bar_play", 5, 0, "PB_TOOLBT", "play"},
    {58, "btn_pb_bar_pause", 5, 0, "PB_TOOLBT", "pause"},
    {59, "btn_pb_bar_forward", 5, 0, "PB_TOOLBT", "Fast forward"},
    {60, "btn_pb_bar_next", 5, 0, "PB_TOOLBT", "Move last"},
    {61, "timeline_play_handle3", 13, 0, "PB_TOOLBT", "Play speed"},
    {62, "btn_second_slow", 5, 0, "PB_TOOLBT", "Step Backward"},
    {63, "ic_second_up", 13, 0, "PB_TOOLBT", "PB_TOOLBT Step change"},
    {64, "btn_second_fast", 5, 0, "PB_TOOLBT", "Step Forward"},
    {65, "btn_page_navigation_change", 5, 0, "Page Rotation", "live control"},
    {66, "btn_popup_login", 5, 0, "btn_popup_login", "btn_popup_login"},
    {67, "btn_popup_default", 5, 0, "btn_popup_default", "btn_popup_default"},
    {68, "btn_next", 5, 0, "btn_next", "btn_next"},
    {69, "btn_prev", 5, 0, "btn_prev", "btn_prev"},
    {70, "ic_jov_setup_modify", 5, 0, "ic_jov_setup_modify", "ic_jov_setup_modify"},
    {71, "ic_jov_setup_add", 5, 0, "ic_jov_setup_add", "ic_jov_setup_add"},
    {72, "ic_jov_setup_search", 5, 0, "ic_jov_setup_search", "ic_jov_setup_search"},
    {73, "ic_jov_setup_delete", 5, 0, "", ""},
    {74, "btn_screen_layout_4", 5, 0, "btn_screen_layout_4", "btn_screen_layout_4"},
    {75, "btn_screen_layout_9", 5, 0, "btn_screen_layout_9", "btn_screen_layout_9"},
    {76, "btn_screen_layout_custom", 5, 0, "btn_screen_layout_custom", "btn_screen_layout_custom"},
    {77, "ic_function_list_more", 5, 0, "ic_function_list_more", "ic_function_list_more"},
    {78, "btn_checkbox_off", 17, 0, "", ""},
    {79, "btn_checkbox_on", 17, 0, "", ""},
    {80, "ic_date", 18, 0, "ic_date_nor", "ic_date_nor"},
    {81, "btn_refresh", 5, 0, "btn_refresh_nor", "btn_refresh_nor"},
    {82, "btn_radio", 19, 0, "btn_radio", "btn_radio"},
    {83, "btn_input_up", 20, 0, "btn_input_up_nor", "btn_input_up_nor"},
    {84, "btn_input_down", 20, 0, "btn_input_down_nor", "btn_input_down_nor"},
    {85, "btn_easy_install", 5, 0, "", ""},
    {86, "btn_easy_install_stop", 5, 0, "", ""},
    {87, "ic_device_connected", 13, 0, "ic_device_connected", "ic_device_connected"},
    {88, "ic_device_disconnected", 13, 0, "ic_device_disconnected", "ic_device_disconnected"},
    {89, "btn_diary_month_before", 5, 0, "btn_diary_month_before_nor", "btn_diary_month_before_nor"},
    {90, "btn_diary_month_next", 5, 0, "btn_diary_month_next_nor", "btn_diary_month_next_nor"},
    {91, "timeline_scroll_arrow_left", 5, 0, "timeline_scroll_arrow_left_nor", "timeline_scroll_arrow_left_nor"},
    {92, "timeline_scroll_arrow_right", 5, 0, "timeline_scroll_arrow_right_nor", "timeline_scroll_arrow_right_nor"},
    {93, "btn_folder", 5, 0, "btn_folder_nor", "btn_folder_nor"},
    {94, "btn_sound", 5, 0, "btn_sound_nor", "btn_sound_nor"},
    {95, "ic_screen_custom_merge", 5, 0, "ic_screen_custom_merge_nor", "ic_screen_custom_merge_nor"},
    {96, "ic_screen_custom_unmerge", 5, 0, "ic_screen_custom_unmerge_nor", "ic_screen_custom_unmerge_nor"},
    {97, "ic_screen_custom_save", 5, 0, "ic_screen_custom_save_nor", "ic_screen_custom_save_nor"},
    {98, "ic_screen_custom_cancel", 5, 0, "ic_screen_custom_cancel_nor", "ic_screen_custom_cancel_nor"},
    {99, "ic_popup_listtolist", 13, 0, "", ""},
    {100, "btn_search", 5, 0, "", ""},
    {101, "btn_reset", 5, 0, "", ""},
    {102, "ic_jov_setup_load", 5, 0, "", ""},
    {103, "ic_jov_setup_schedule", 5, 0, "", ""},
    {104, "btn_zoom_in", 21, 0, "", ""},
    {105, "btn_zoom_line", 13, 0, "", ""},
    {106, "btn_zoom_out", 21, 0, "", ""},
    {107, "btn_bg", 22, 0, "", ""},
    {108, "btn_checkbox_small_on", 23, 0, "", ""},
    {109, "btn_radio_off", 17, 0, "", ""},
    {110, "btn_radio_on", 17, 0, "", ""},
    {111, "btn_control_live", 24, 0, "", ""},
    {112, "btn_control_minimap", 24, 0, "", ""},
    {113, "btn_control_property", 24, 0, "", ""},
    {114, "btn_tool_line", 25, 0, "", ""},
    {115, "btn_tool_ellipse", 25, 0, "", ""},
    {116, "btn_tool_rectangle", 25, 0, "", ""},
    {117, "btn_tool_polygon", 26, 0, "", ""},
    {118, "btn_tool_text", 26, 0, "", ""},
    {119, "btn_tool_region", 26, 0, "", ""},
    {120, "btn_edit", 5, 0, "", ""},
    {121, "btn_delete", 5, 0, "", ""},
    {122, "btn_tool_folder", 21, 0, "", ""},
    {123, "btn_emergency_rec_off", 5, 0, "", ""},
    {124, "btn_emergency_rec_on", 5, 0, "", ""},
    {125, "btn_leftmenu_edit", 27, 0, "", ""},
    {126, "btn_control_export", 3, 0, "", ""},
    {127, "btn_tool_refresh", 21, 0, "", ""},
    {128, "btn_tool_search", 21, 0, "", ""},
};

// Returns a reference into the shared table, so the suffixes aren't copied and the result stays
// valid as long as the program runs. The overload for icon rows is chosen by the row's type, which
// keeps a button's number from being looked up among the icon patterns.
inline constexpr const ButtonPattern& PatternOf(const ButtonImageRow& row)
{
    // Pattern numbers count from 1 and array places from 0. The row must hold 1 to 27: 0 would
    // read place -1, and 28 would read one past the last entry.
    return kButtonPatterns[row.pattern - 1];
}

// The suffix of each icon mode.
struct IconPattern
{
    // The fields run normal, active, selected, disabled, whereas QIcon::Mode counts Normal,
    // Disabled, Active, Selected. A mode value therefore can't serve as the place of a field.
    const char* normal;
    // Pattern 5 is the one that gives _over here, so id 46 takes ic_add_over when active.
    const char* active;
    // For id 9, pattern 3 gives ic_menu_list_device_rec_sel here and the _nor picture in the other
    // three modes.
    const char* selected;
    // Patterns 4 and 7 name a _dis picture. Pattern 8 uses _press instead, so id 50 takes
    // btn_playback_press when disabled.
    const char* disabled;
};

// Unlike a button row, it has no flags, colours or texts; it only leads to picture names.
struct IconImageRow
{
    quint32 id;
    const char* base;
    // At most 8, and counted apart from the button patterns: 4 here and 4 in a button row name
    // different entries.
    int pattern; // from 1
};

// As with the button patterns, new entries belong at the end. All four suffixes are filled even
// where the modes share one picture, as in pattern 2, so none of them is null.
inline constexpr IconPattern kIconPatterns[] = {
    {"", "", "", ""}, // 1
    {"_nor", "_nor", "_nor", "_nor"}, // 2
    {"_nor", "_nor", "_sel", "_nor"}, // 3
    {"_nor", "_nor", "_sel", "_dis"}, // 4
    {"_nor", "_over", "_press", "_nor"}, // 5
    {"_down", "_up", "_up", "_up"}, // 6
    {"_nor", "_nor", "_nor", "_dis"}, // 7
    {"_nor", "_nor", "_nor", "_press"}, // 8
};

// Ids run from 0 to 50 without a gap. Variants such as _reg and _event are rows of their own, with
// the variant as part of the base: id 7 has base ic_menu_list_device_reg and pattern 2, so its
// four modes all take ic_menu_list_device_reg_nor. Id 6, with pattern 4, changes to _sel and _dis
// instead.
inline constexpr IconImageRow kIconImages[] = {
    {0, "ic_setup_tab_devices", 1},
    {1, "ic_setup_tab_user", 1},
    {2, "ic_setup_tab_event", 1},
    {3, "ic_setup_tab_backup", 1},
    {4, "ic_setup_tab_map", 1},
    {5, "ic_jov_setup_list_name", 6},
    {6, "ic_menu_list_device", 4},
    {7, "ic_menu_list_device_reg", 2},
    {8, "ic_menu_list_device_event", 2},
    {9, "ic_menu_list_device_rec", 3},
    {10, "ic_menu_list_device_rec_reg", 2},
    {11, "ic_menu_list_device_rec_event", 2},
    {12, "ic_menu_list_device_war", 3},
    {13, "ic_menu_list_device_war_reg", 2},
    {14, "ic_menu_list_group", 4},
    {15, "ic_menu_list_group_reg", 2},
    {16, "ic_menu_list_group_event", 2},
    {17, "ic_menu_list_group_war", 3},
    {18, "ic_menu_list_group_war_reg", 2},
    {19, "ic_menu_list_map", 4},
    {20, "ic_menu_list_map_reg", 2},
    {21, "ic_menu_list_map_event", 2},
    {22, "ic_menu_list_map_war", 3},
    {23, "ic_menu_list_map_war_reg", 2},
    {24, "ic_menu_list_nvr", 4},
    {25, "ic_menu_list_nvr_reg", 2},
    {26, "ic_menu_list_nvr_event", 2},
    {27, "ic_menu_list_nvr_rec", 3},
    {28, "ic_menu_list_nvr_rec_reg", 2},
    {29, "ic_menu_list_nvr_rec_event", 2},
    {30, "ic_menu_list_nvr_war", 3},
    {31, "ic_menu_list_nvr_war_reg", 2},
    {32, "ic_menu_list_favorite_each", 3},
    {33, "ic_menu_list_favorite_each_event", 2},
    {34, "ic_menu_list_favorite_all", 3},
    {35, "ic_menu_list_favorite_all_event", 2},
    {36, "ic_menu_list_camera_unknwon", 2},
    {37, "ic_event_alarm", 2},
    {38, "ic_event_audio", 2},
    {39, "ic_event_motion", 2},
    {40, "ic_event_network_loss", 2},
    {41, "ic_event_tampering", 2},
    {42, "ic_event_trigger", 2},
    {43, "ic_event_video_loss", 2},
    {44, "rec_nvr", 1},
    {45, "rec_camera", 1},
    {46, "ic_add", 5},
    {47, "ic_edit", 5},
    {48, "ic_delete", 5},
    {49, "ic_more", 7},
    {50, "btn_playback", 8},
};

inline constexpr const IconPattern& PatternOf(const IconImageRow& row)
{
    // The row must hold 1 to 8. Id 5 holds 6, which reads place 5: _down for normal and _up for
    // the other three modes.
    return kIconPatterns[row.pattern - 1];
}

// Where a single picture takes its two texts from.
enum class PixmapTexts {
    // Id 0 takes the texts "main title" and "cursor" from its row.
    Own,  // the row's description and group
    // Id 10 gives no texts, so loading_1 serves as both.
    Name, // both are the picture's name
    None, // both are empty
};

// The last two fields have defaults so that Name and None rows can leave them out. They matter
// only for Own, which ids 0 to 9 use.
struct PixmapImageRow
{
    quint32 id;
    // The full name, to which no suffix is added; a number such as the one in splash_screen_01 is
    // part of it.
    const char* name;
    PixmapTexts texts;
    const char* description = "";
    const char* group = "";
};

// Ids run from 0 to 62 without a gap. Numbered series sit on consecutive ids: loading_1 to
// loading_8 have 10 to 17, progress_image_01 to progress_image_08 have 23 to 30, and
// splash_screen_01 to splash_screen_08 have 40 to 47. The id of a frame is thus the first id plus
// the frame number minus one, which a row put in between would upset.
inline constexpr PixmapImageRow kPixmapImages[] = {
    {0, "tab_move_thumbnail", PixmapTexts::Own, "main title", "cursor"},
    {1, "tab_in_thumbnail", PixmapTexts::Own, "main title", "cursor"},
    {2, "setup_backup_export", PixmapTexts::Own, "export", "setup"},
    {3, "setup_backup_import", PixmapTexts::Own, "import", "setup"},
    {4, "timeline_play_handle", PixmapTexts::Own, "time line", "handle"},
    {5, "bookmark_pin", PixmapTexts::Own, "time line", "save"},
    {6, "bookmark_pin_add", PixmapTexts::Own, "time line", "add"},
    {7, "timeline_one_device", PixmapTexts::Own, "time line", "all"},
    {8, "timeline_more_device", PixmapTexts::Own, "time line", "cam"},
    {9, "export_crop_handle", PixmapTexts::Own, "time line", "export_handle"},
    {10, "loading_1", PixmapTexts::Name},
    {11, "loading_2", PixmapTexts::Name},
    {12, "loading_3", PixmapTexts::Name},
    {13, "loading_4", PixmapTexts::Name},
    {14, "loading_5", PixmapTexts::Name},
    {15, "loading_6", PixmapTexts::Name},
    {16, "loading_7", PixmapTexts::Name},
    {17, "loading_8", PixmapTexts::Name},
    {18, "btn_control_bar_bg", PixmapTexts::Name},
    {19, "logo_login_popup", PixmapTexts::Name},
    {20, "ic_list_status_complete", PixmapTexts::None},
    {21, "ic_list_status_fail", PixmapTexts::None},
    {22, "ic_popup_complete", PixmapTexts::None},
    {23, "progress_image_01", PixmapTexts::None},
    {24, "progress_image_02", PixmapTexts::None},
    {25, "progress_image_03", PixmapTexts::None},
    {26, "progress_image_04", PixmapTexts::None},
    {27, "progress_image_05", PixmapTexts::None},
    {28, "progress_image_06", PixmapTexts::None},
    {29, "progress_image_07", PixmapTexts::None},
    {30, "progress_image_08", PixmapTexts::None},
    {31, "ic_list_more", PixmapTexts::None},
    {32, "schedule_on", PixmapTexts::None},
    {33, "schedule_off", PixmapTexts::None},
    {34, "mouse_cursor_hand_nor", PixmapTexts::None},
    {35, "mouse_cursor_hand_click", PixmapTexts::None},
    {36, "mouse_cursor_fingure_nor", PixmapTexts::None},
    {37, "mouse_cursor_fingure_click", PixmapTexts::None},
    {38, "ic_popup_delete_question", PixmapTexts::None},
    {39, "ic_popup_warning", PixmapTexts::None},
    {40, "splash_screen_01", PixmapTexts::Name},
    {41, "splash_screen_02", PixmapTexts::Name},
    {42, "splash_screen_03", PixmapTexts::Name},
    {43, "splash_screen_04", PixmapTexts::Name},
    {44, "splash_screen_05", PixmapTexts::Name},
    {45, "splash_screen_06", PixmapTexts::Name},
    {46, "splash_screen_07", PixmapTexts::Name},
    {47, "splash_screen_08", PixmapTexts::Name},
    {48, "ic_timeline_close_alarm", PixmapTexts::Name},
    {49, "ic_timeline_close_emergency", PixmapTexts::Name},
    {50, "ic_timeline_close_manual", PixmapTexts::Name},
    {51, "ic_timeline_close_motion", PixmapTexts::Name},
    {52, "ic_timeline_close_vedioloss", PixmapTexts::Name},
    {53, "ic_timeline_open_alarm", PixmapTexts::Name},
    {54, "ic_timeline_open_emergency", PixmapTexts::Name},
    {55, "ic_timeline_open_manual", PixmapTexts::Name},
    {56, "ic_timeline_open_motion", PixmapTexts::Name},
    {57, "ic_timeline_open_vedioloss", PixmapTexts::Name},
    {58, "ic_timeline_status_alarm", PixmapTexts::Name},
    {59, "ic_timeline_status_emergency", PixmapTexts::Name},
    {60, "ic_timeline_status_manual", PixmapTexts::Name},
    {61, "ic_timeline_status_motion", PixmapTexts::Name},
    {62, "ic_timeline_status_vedioloss", PixmapTexts::Name},
};

// Text buttons: each takes the colour sets and size of its own id.
struct TextButtonRow
{
    // Also the key to the colour tables and to kColourButtonSizes: id 3 is 20 by 20, while id 11
    // lies past the last size and has 0 by 0.
    quint32 id;
    // In hexadecimal 39 is 0x27 and 47 is 0x2F, so id 7 differs from the others only in bit 0x08.
    quint32 attr;
};

// These are the 17 ids that kTextButtonColours, kLineButtonColours and kTextColours hold. A new id
// needs a row in all three, or FindColourSet returns null for it. The ids jump from 14 to 145, so
// a row's place isn't its id.
inline constexpr TextButtonRow kTextButtons[] = {
    {0, 39},  {1, 39},  {2, 39},  {3, 39},  {4, 39},  {5, 39},  {6, 39},   {7, 47},  {8, 39},
    {9, 39},  {10, 39}, {11, 39}, {12, 39}, {13, 39}, {14, 39}, {145, 39}, {146, 39},
};

} // namespace GUI_SKIN::Tables
