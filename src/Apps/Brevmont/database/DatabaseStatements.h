#pragma once

// SQL text of the configuration, event and activity-log databases: table creation,
// schema migration and the statements of the tables that the database classes write.

#include "QGuidLinkTable.h"

namespace Database {
namespace Sql {

struct TableDefinition
{
    const char* name;
    const char* create;
};

// The configuration tables in the order in which a new database creates them.
inline constexpr TableDefinition kConfigTables[] = {
    {"tbl_system_infos",
     "CREATE TABLE tbl_system_infos ( db_type VARCHAR, schema_ver VARCHAR, etc_xml VARCHAR );"},
    {"tbl_devices",
     "CREATE TABLE tbl_devices ( device_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, parent_device_index INTEGER NOT NULL DEFAULT 0, device_channel INTEGER, device_max_channel INTEGER, device_type VARCHAR, device_name VARCHAR, model_name VARCHAR, model_type VARCHAR, shape_type VARCHAR, protocol_type VARCHAR, address VARCHAR, mac_address VARCHAR, zero_conf_address VARCHAR, id VARCHAR, password VARCHAR, stream_url_xml VARCHAR, event_enable BOOLEAN, audio_enable BOOLEAN, ptz_enable BOOLEAN, ssl_enable BOOLEAN, stream_port SMALLINT, setup_port SMALLINT, webserver_port SMALLINT, onvif_url VARCHAR, onvif_ptz VARCHAR, enable_kelpo BOOLEAN, kelpo_id VARCHAR, kelpo_password VARCHAR, info_xml VARCHAR, high_stream SMALLINT, low_stream SMALLINT, yvo_protocol_id INTEGER, yvo_model_id INTEGER, manufacture_id INTEGER, config_options VARCHAR, ptz_options VARCHAR, firmware VARCHAR, unique_key VARCHAR , search_port INTEGER DEFAULT 0, sequence INTEGER DEFAULT NULL, support_fisheye BOOLEAN, fisheye_lens_model VARCHAR , fisheye_lens_model_code INTEGER );"},
    {"tbl_device_groups",
     "CREATE TABLE tbl_device_groups ( device_group_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, parent_device_group_index INTEGER NOT NULL DEFAULT 0, device_group_name VARCHAR, device_list VARCHAR, unique_key VARCHAR, sequence INTEGER DEFAULT NULL );"},
    {"tbl_users",
     "CREATE TABLE tbl_users ( user_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, id VARCHAR UNIQUE, password VARCHAR, user_name VARCHAR, user_group_index INTEGER, permission_level INTEGER, authority INTEGER, allow_device VARCHAR, allow_favorite VARCHAR, allow_device_group VARCHAR, unique_key VARCHAR );"},
    {"tbl_user_groups",
     "CREATE TABLE tbl_user_groups ( user_group_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, parent_user_group_index INTEGER NOT NULL DEFAULT 0, user_group_name VARCHAR, permission_level INTEGER, authority INTEGER, allow_device VARCHAR, allow_favorite VARCHAR, allow_device_group VARCHAR, unique_key VARCHAR );"},
    {"tbl_layouts",
     "CREATE TABLE tbl_layouts( layout_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, view_layout INTEGER NOT NULL, layout_name VARCHAR, layout_xml VARCHAR, unique_key VARCHAR );"},
    {"tbl_favorites",
     "CREATE TABLE tbl_favorites ( favorite_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, favorite_name VARCHAR, favorite_xml VARCHAR, unique_key VARCHAR, sequence INTEGER DEFAULT NULL );"},
    {"tbl_bookmarks",
     "CREATE TABLE tbl_bookmarks ( bookmark_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, bookmark_name VARCHAR, device_index INTEGER, parent_device_index INTEGER, device_channel INTEGER, datetime INTEGER, detail VARCHAR, unique_key VARCHAR );"},
    {"tbl_eventpolicy",
     "CREATE TABLE tbl_eventpolicy ( event_policy_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, eventin_type INTEGER, eventin_values BLOB, eventin_device_list VARCHAR, eventout_type INTEGER, eventout_values BLOB, eventout_device_list VARCHAR, event_schedule BLOB, unique_key VARCHAR );"},
    {"tbl_informations",
     "CREATE TABLE tbl_informations ( _key VARCHAR NOT NULL PRIMARY KEY, _value VARCHAR );"},
    {"tbl_map",
     "CREATE TABLE tbl_map ( map_guid VARCHAR(128) NOT NULL PRIMARY KEY, reg_name VARCHAR(128), file_name VARCHAR(256), gps_x VARCHAR(16), gps_y VARCHAR(16), gps_z VARCHAR(16), crop VARCHAR(16), scale VARCHAR(32), res1 VARCHAR(256), res2 VARCHAR(256), res3 VARCHAR(256), res4 VARCHAR(256), res5 VARCHAR(256), sequence INTEGER DEFAULT 0 );"},
    {"tbl_map_device",
     "CREATE TABLE tbl_map_device ( map_dev_guid VARCHAR(128) NOT NULL PRIMARY KEY, map_guid VARCHAR(128) NOT NULL, dev_main_type INTEGER, dev_sub_type INTEGER, dev_guid VARCHAR(128), dev_name VARCHAR(128), gm_point_x VARCHAR(16), gm_point_y VARCHAR(16), gm_point_z VARCHAR(16), angle_x VARCHAR(16), angle_y VARCHAR(16), dev_angle_view INTEGER, dev_reach INTEGER, dev_direction INTEGER, dev_color INTEGER, dev_op_color INTEGER, dev_outline_color INTEGER, dev_outline_op_color INTEGER, dev_text_color INTEGER, dev_text_bg_color INTEGER, dev_text_op_color INTEGER, dev_link_guid VARCHAR(128), dev_link_type INTEGER, dev_fig_line VARCHAR(128), dev_fig_rect VARCHAR(256), dev_fig_circle VARCHAR(128), dev_fig_polygon VARCHAR(2048), res1 VARCHAR(256), res2 VARCHAR(256), res3 VARCHAR(256), res4 VARCHAR(256), res5 VARCHAR(256), sequence INTEGER DEFAULT 0 );"},
    {"tbl_map_group",
     "CREATE TABLE tbl_map_group ( map_group_guid VARCHAR(128) NOT NULL PRIMARY KEY, map_group_name VARCHAR(256), parent_map_group_guid VARCHAR(128), sequence INTEGER DEFAULT 0 );"},
    {"tbl_map_device_group",
     "CREATE TABLE tbl_map_device_group ( group_guid VARCHAR(128) NOT NULL PRIMARY KEY, map_guid VARCHAR(128) NOT NULL, group_name VARCHAR(128), group_color INTEGER, res1 VARCHAR(256), res2 VARCHAR(256), res3 VARCHAR(256), res4 VARCHAR(256), res5 VARCHAR(256), sequence INTEGER DEFAULT 0 );"},
    {"tbl_map_group_to_map",
     "CREATE TABLE tbl_map_group_to_map ( map_group_guid VARCHAR(128) NOT NULL, map_guid VARCHAR(128), PRIMARY KEY ( map_group_guid, map_guid ) );"},
    {"tbl_map_device_group_to_device",
     "CREATE TABLE tbl_map_device_group_to_device ( map_device_group_guid VARCHAR(128) NOT NULL, map_dev_guid VARCHAR(128), PRIMARY KEY ( map_device_group_guid, map_dev_guid ) );"},
};

inline constexpr char kSelectAllTableName[] = "SELECT name FROM sqlite_master WHERE type = 'table';";

// tbl_system_infos: the schema-version row.
inline constexpr char kInsertSystemInfos[] =
    "INSERT INTO tbl_system_infos ( db_type, schema_ver, etc_xml ) VALUES ( :db_type, :schema_ver, :etc_xml );";
inline constexpr char kSelectSystemInfos[] = "SELECT * FROM tbl_system_infos WHERE db_type = :db_type;";
inline constexpr char kDeleteSystemInfos[] = "DELETE FROM tbl_system_infos WHERE db_type = :db_type;";

// tbl_users
inline constexpr char kInsertUsers[] =
    "INSERT INTO tbl_users ( id, password, user_name, user_group_index, permission_level, authority, allow_device, allow_favorite, allow_device_group, unique_key ) VALUES ( :id, :password, :user_name, :user_group_index, :permission_level, :authority, :allow_device, :allow_favorite, :allow_device_group, :unique_key );";
inline constexpr char kUpdateUsers[] =
    "UPDATE tbl_users SET id = :id, password = :password, user_name = :user_name, user_group_index = :user_group_index, permission_level = :permission_level, authority = :authority, allow_device = :allow_device, allow_favorite = :allow_favorite, allow_device_group = :allow_device_group WHERE user_index = :user_index;";
inline constexpr char kDeleteUsers[] = "DELETE FROM tbl_users WHERE user_index = :user_index;";
inline constexpr char kDeleteAllUsers[] = "DELETE FROM tbl_users WHERE 1 = 1;";
inline constexpr char kSelectUsers[] = "SELECT * FROM tbl_users WHERE 1 = 1;";

// tbl_user_groups
inline constexpr char kInsertUserGroups[] =
    "INSERT INTO tbl_user_groups ( parent_user_group_index, user_group_name, permission_level, authority, allow_device, allow_favorite, allow_device_group, unique_key ) VALUES ( :parent_user_group_index, :user_group_name, :permission_level, :authority, :allow_device, :allow_favorite, :allow_device_group, :unique_key );";
inline constexpr char kUpdateUserGroups[] =
    "UPDATE tbl_user_groups SET parent_user_group_index = :parent_user_group_index, user_group_name = :user_group_name, permission_level = :permission_level, authority = :authority, allow_device = :allow_device, allow_favorite = :allow_favorite, allow_device_group = :allow_device_group WHERE user_group_index = :user_group_index;";
inline constexpr char kDeleteUserGroups[] = "DELETE FROM tbl_user_groups WHERE user_group_index = :user_group_index;";
inline constexpr char kDeleteAllUserGroups[] = "DELETE FROM tbl_user_groups WHERE 1 = 1;";
inline constexpr char kSelectUserGroups[] = "SELECT * FROM tbl_user_groups WHERE 1 = 1;";

// tbl_devices
inline constexpr char kInsertDevices[] =
    "INSERT INTO tbl_devices ( parent_device_index, device_channel, device_max_channel, device_type, device_name, model_name, model_type, shape_type, protocol_type, address, mac_address, zero_conf_address, id, password, stream_url_xml, event_enable, audio_enable, ptz_enable, ssl_enable, stream_port, setup_port, webserver_port, onvif_url, onvif_ptz, enable_kelpo, kelpo_id, kelpo_password, info_xml, high_stream, low_stream, yvo_protocol_id, yvo_model_id, manufacture_id, config_options, ptz_options, firmware, unique_key , search_port, support_fisheye, fisheye_lens_model, fisheye_lens_model_code, sequence ) VALUES ( :parent_device_index, :device_channel, :device_max_channel, :device_type, :device_name, :model_name, :model_type, :shape_type, :protocol_type, :address, :mac_address, :zero_conf_address, :id, :password, :stream_url_xml, :event_enable, :audio_enable,\t:ptz_enable, :ssl_enable, :stream_port, :setup_port, :webserver_port, :onvif_url, :onvif_ptz, :enable_kelpo, :kelpo_id, :kelpo_password, :info_xml, :high_stream, :low_stream, :yvo_protocol_id, :yvo_model_id, :manufacture_id, :config_options, :ptz_options, :firmware, :unique_key, :search_port, :support_fisheye, :fisheye_lens_model, :fisheye_lens_model_code, ( SELECT COALESCE( COUNT(*), 0 ) FROM tbl_devices ) + 1 );";
inline constexpr char kUpdateDevices[] =
    "UPDATE tbl_devices SET parent_device_index = :parent_device_index, device_channel = :device_channel, device_max_channel = :device_max_channel, device_type = :device_type, device_name = :device_name, model_name = :model_name, model_type = :model_type, shape_type = :shape_type, protocol_type = :protocol_type, address = :address, mac_address = :mac_address, zero_conf_address = :zero_conf_address, id = :id, password = :password, stream_url_xml = :stream_url_xml, event_enable = :event_enable, audio_enable = :audio_enable, ptz_enable = :ptz_enable, ssl_enable = :ssl_enable, stream_port = :stream_port, setup_port = :setup_port, webserver_port = :webserver_port, onvif_url = :onvif_url, onvif_ptz = :onvif_ptz, enable_kelpo = :enable_kelpo, kelpo_id = :kelpo_id, kelpo_password = :kelpo_password, info_xml = :info_xml, high_stream = :high_stream, low_stream = :low_stream, yvo_protocol_id = :yvo_protocol_id, yvo_model_id = :yvo_model_id, manufacture_id = :manufacture_id, config_options = :config_options, ptz_options = :ptz_options, firmware = :firmware, search_port = :search_port, sequence = :sequence, support_fisheye = :support_fisheye, fisheye_lens_model = :fisheye_lens_model, fisheye_lens_model_code = :fisheye_lens_model_code WHERE device_index = :device_index;";
inline constexpr char kDeleteDevices[] = "DELETE FROM tbl_devices WHERE device_index = :device_index;";
inline constexpr char kDeleteDeviceChannels[] = "DELETE FROM tbl_devices WHERE parent_device_index = :device_index;";
inline constexpr char kDeleteAllDevices[] = "DELETE FROM tbl_devices WHERE 1 = 1;";
inline constexpr char kSelectDevices[] = "SELECT * FROM tbl_devices WHERE 1 = 1;";
// Followed by one bound parameter per index and a closing parenthesis.
inline constexpr char kSelectDevicesByIndexPrefix[] = "SELECT * FROM tbl_devices WHERE device_index IN ( ";
inline constexpr char kDeleteDevicesByIndexPrefix[] = "DELETE FROM tbl_devices WHERE device_index IN ( ";
inline constexpr char kDeleteDeviceChannelsByParentPrefix[] =
    "DELETE FROM tbl_devices WHERE parent_device_index IN ( ";

// tbl_device_groups
inline constexpr char kInsertDeviceGroups[] =
    "INSERT INTO tbl_device_groups ( parent_device_group_index, device_group_name, device_list, unique_key, sequence ) VALUES ( :parent_device_group_index, :device_group_name, :device_list, :unique_key, ( SELECT COALESCE( COUNT(*), 0 ) FROM tbl_device_groups ) + 1 );";
inline constexpr char kUpdateDeviceGroups[] =
    "UPDATE tbl_device_groups SET parent_device_group_index = :parent_device_group_index, device_group_name = :device_group_name, device_list = :device_list, sequence = :sequence WHERE device_group_index = :device_group_index;";
inline constexpr char kDeleteDeviceGroups[] =
    "DELETE FROM tbl_device_groups WHERE device_group_index = :device_group_index;";
inline constexpr char kDeleteAllDeviceGroups[] = "DELETE FROM tbl_device_groups WHERE 1 = 1;";
inline constexpr char kSelectDeviceGroups[] = "SELECT * FROM tbl_device_groups WHERE 1 = 1;";

// tbl_favorites
inline constexpr char kInsertFavorites[] =
    "INSERT INTO tbl_favorites ( favorite_name, favorite_xml, unique_key, sequence ) VALUES ( :favorite_name, :favorite_xml, :unique_key, ( SELECT COALESCE( COUNT(*), 0 ) FROM tbl_favorites ) + 1 );";
inline constexpr char kSelectFavorites[] = "SELECT * FROM tbl_favorites WHERE 1 = 1;";
inline constexpr char kUpdateFavorites[] =
    "UPDATE tbl_favorites SET favorite_name = :favorite_name, favorite_xml = :favorite_xml, sequence = :sequence WHERE favorite_index = :favorite_index;";
inline constexpr char kDeleteFavorites[] = "DELETE FROM tbl_favorites WHERE favorite_index = :favorite_index;";

// tbl_bookmarks; the name search escapes its text with '\'.
inline constexpr char kInsertBookmarks[] =
    "INSERT INTO tbl_bookmarks ( bookmark_name, device_index, parent_device_index, device_channel, datetime, detail, unique_key ) VALUES ( :bookmark_name, :device_index, :parent_device_index, :device_channel, :datetime, :detail, :unique_key );";
inline constexpr char kSelectBookmarks[] = "SELECT * FROM tbl_bookmarks WHERE 1 = 1;";
inline constexpr char kSelectBookmarksByDevice[] = "SELECT * FROM tbl_bookmarks WHERE device_index = :device_index;";
inline constexpr char kSelectBookmarksByTimeAndName[] =
    "SELECT * FROM tbl_bookmarks WHERE device_index = :device_index AND datetime >= :start_time AND datetime <= :end_time AND bookmark_name LIKE :bookmark_name ESCAPE '\\' ORDER BY datetime ASC;";
inline constexpr char kLikeEscape = '\\';
inline constexpr char kDeleteBookmarks[] = "DELETE FROM tbl_bookmarks WHERE bookmark_index = :bookmark_index;";

// tbl_eventpolicy
inline constexpr char kInsertEventPolicy[] =
    "INSERT INTO tbl_eventpolicy ( eventin_type, eventin_values, eventin_device_list, eventout_type, eventout_values, eventout_device_list, event_schedule, unique_key ) VALUES ( :eventin_type, :eventin_values, :eventin_device_list, :eventout_type, :eventout_values, :eventout_device_list, :event_schedule, :unique_key );";
inline constexpr char kUpdateEventPolicy[] =
    "UPDATE tbl_eventpolicy SET eventin_type = :eventin_type, eventin_values = :eventin_values, eventin_device_list = :eventin_device_list, eventout_type = :eventout_type, eventout_values = :eventout_values, eventout_device_list = :eventout_device_list, event_schedule = :event_schedule WHERE event_policy_index = :event_policy_index;";
inline constexpr char kSelectEventPolicy[] = "SELECT * FROM tbl_eventpolicy WHERE 1 = 1";
inline constexpr char kDeleteEventPolicy[] = "DELETE FROM tbl_eventpolicy WHERE event_policy_index = :event_policy_index;";
inline constexpr char kDeleteAllEventPolicy[] = "DELETE FROM tbl_eventpolicy WHERE 1 = 1;";

// tbl_layouts
inline constexpr char kInsertLayouts[] =
    "INSERT INTO tbl_layouts ( view_layout, layout_name, layout_xml, unique_key ) VALUES ( :view_layout, :layout_name, :layout_xml, :unique_key );";
inline constexpr char kUpdateLayouts[] =
    "UPDATE tbl_layouts SET view_layout = :view_layout, layout_name = :layout_name, layout_xml = :layout_xml WHERE layout_index = :layout_index;";
inline constexpr char kSelectLayouts[] = "SELECT * FROM tbl_layouts WHERE 1 = 1;";
inline constexpr char kDeleteLayouts[] = "DELETE FROM tbl_layouts WHERE layout_index = :layout_index;";
inline constexpr char kCountViewLayout[] =
    "SELECT COUNT(*) AS layout_count FROM tbl_layouts WHERE view_layout = :view_layout;";

// tbl_informations
inline constexpr char kSelectInformations[] = "SELECT * FROM tbl_informations WHERE 1 = 1;";
inline constexpr char kSelectInformationsByKey[] = "SELECT * FROM tbl_informations WHERE _key = :_key;";
inline constexpr char kUpsertInformations[] =
    "INSERT OR REPLACE INTO tbl_informations ( _key, _value ) VALUES ( :_key, :_value );";
inline constexpr char kDeleteInformations[] = "DELETE FROM tbl_informations WHERE _key = :_key;";
inline constexpr char kDeleteAllInformations[] = "DELETE FROM tbl_informations WHERE 1 = 1;";

// tbl_map
inline constexpr char kInsertMap[] =
    "INSERT INTO tbl_map ( map_guid, reg_name, file_name, gps_x, gps_y, gps_z, crop, scale, res1, res2, res3, res4, res5, sequence ) VALUES ( :map_guid, :reg_name, :file_name, :gps_x, :gps_y, :gps_z, :crop, :scale, :res1, :res2, :res3, :res4, :res5, :sequence );";
inline constexpr char kUpdateMap[] =
    "UPDATE tbl_map SET reg_name = :reg_name, file_name = :file_name, gps_x = :gps_x, gps_y = :gps_y, gps_z = :gps_z, crop = :crop, scale = :scale, res1 = :res1, res2 = :res2, res3 = :res3, res4 = :res4, res5 = :res5, sequence = :sequence WHERE map_guid = :map_guid;";
inline constexpr char kDeleteMap[] = "DELETE FROM tbl_map WHERE map_guid = :map_guid;";
inline constexpr char kSelectMap[] = "SELECT * FROM tbl_map WHERE 1 = 1 ORDER BY sequence;";

// tbl_map_group
inline constexpr char kInsertMapGroup[] =
    "INSERT INTO tbl_map_group ( map_group_guid, map_group_name, parent_map_group_guid, sequence ) VALUES ( :map_group_guid, :map_group_name, :parent_map_group_guid, :sequence );";
inline constexpr char kUpdateMapGroup[] =
    "UPDATE tbl_map_group SET map_group_name = :map_group_name, parent_map_group_guid = :parent_map_group_guid, sequence = :sequence WHERE map_group_guid = :map_group_guid;";
inline constexpr char kDeleteMapGroup[] = "DELETE FROM tbl_map_group WHERE map_group_guid = :map_group_guid;";
inline constexpr char kSelectMapGroup[] = "SELECT * FROM tbl_map_group WHERE 1 = 1 ORDER BY sequence;";

// tbl_map_group_to_map
inline constexpr char kInsertMapGroupToMap[] =
    "INSERT INTO tbl_map_group_to_map ( map_group_guid, map_guid ) VALUES ( :map_group_guid, :map_guid );";
inline constexpr char kUpdateMapGroupToMap[] =
    "UPDATE tbl_map_group_to_map SET map_group_guid = :map_group_guid_new, map_guid = :map_guid_new WHERE map_group_guid = :map_group_guid_old AND map_guid = :map_guid_old;";
inline constexpr char kDeleteMapGroupToMap[] =
    "DELETE FROM tbl_map_group_to_map WHERE map_group_guid = :map_group_guid AND map_guid = :map_guid;";
inline constexpr char kSelectMapGroupToMap[] = "SELECT * FROM tbl_map_group_to_map WHERE 1 = 1;";

inline constexpr QGuidLinkTable::Statements kMapGroupLinks = {"map_group_guid", "map_guid", kInsertMapGroupToMap,
    kUpdateMapGroupToMap, kDeleteMapGroupToMap, kSelectMapGroupToMap};

// tbl_map_device
inline constexpr char kInsertMapDevice[] =
    "INSERT INTO tbl_map_device ( map_dev_guid, map_guid, dev_main_type, dev_sub_type, dev_guid, dev_name, gm_point_x, gm_point_y, gm_point_z, angle_x, angle_y, dev_angle_view, dev_reach, dev_direction, dev_color, dev_op_color, dev_outline_color, dev_outline_op_color, dev_text_color, dev_text_bg_color, dev_text_op_color, dev_link_guid, dev_link_type, dev_fig_line, dev_fig_rect, dev_fig_circle, dev_fig_polygon, res1, res2, res3, res4, res5, sequence ) VALUES ( :map_dev_guid, :map_guid, :dev_main_type, :dev_sub_type, :dev_guid, :dev_name, :gm_point_x, :gm_point_y, :gm_point_z, :angle_x, :angle_y, :dev_angle_view, :dev_reach, :dev_direction, :dev_color, :dev_op_color, :dev_outline_color, :dev_outline_op_color, :dev_text_color, :dev_text_bg_color, :dev_text_op_color, :dev_link_guid, :dev_link_type, :dev_fig_line, :dev_fig_rect, :dev_fig_circle, :dev_fig_polygon, :res1, :res2, :res3, :res4, :res5, :sequence );";
inline constexpr char kUpdateMapDevice[] =
    "UPDATE tbl_map_device SET map_guid = :map_guid, dev_main_type = :dev_main_type, dev_sub_type = :dev_sub_type, dev_guid = :dev_guid, dev_name = :dev_name, gm_point_x = :gm_point_x, gm_point_y = :gm_point_y, gm_point_z = :gm_point_z, angle_x = :angle_x, angle_y = :angle_y, dev_angle_view = :dev_angle_view, dev_reach = :dev_reach, dev_direction = :dev_direction, dev_color = :dev_color, dev_op_color = :dev_op_color, dev_outline_color = :dev_outline_color, dev_outline_op_color = :dev_outline_op_color, dev_text_color = :dev_text_color, dev_text_bg_color = :dev_text_bg_color, dev_text_op_color = :dev_text_op_color, dev_link_guid = :dev_link_guid, dev_link_type = :dev_link_type, dev_fig_line = :dev_fig_line, dev_fig_rect = :dev_fig_rect, dev_fig_circle = :dev_fig_circle, dev_fig_polygon = :dev_fig_polygon, res1 = :res1, res2 = :res2, res3 = :res3, res4 = :res4, res5 = :res5, sequence = :sequence WHERE map_dev_guid = :map_dev_guid;";
inline constexpr char kDeleteMapDevice[] = "DELETE FROM tbl_map_device WHERE map_dev_guid = :map_dev_guid;";
inline constexpr char kSelectMapDevice[] = "SELECT * FROM tbl_map_device WHERE 1 = 1;";

// tbl_map_device_group
inline constexpr char kInsertMapDeviceGroup[] =
    "INSERT INTO tbl_map_device_group ( group_guid, map_guid, group_name, group_color, res1, res2, res3, res4, res5, sequence ) VALUES ( :group_guid, :map_guid, :group_name, :group_color, :res1, :res2, :res3, :res4, :res5, :sequence );";
inline constexpr char kUpdateMapDeviceGroup[] =
    "UPDATE tbl_map_device_group SET map_guid = :map_guid, group_name = :group_name, group_color = :group_color, res1 = :res1, res2 = :res2, res3 = :res3, res4 = :res4, res5 = :res5, sequence = :sequence WHERE group_guid = :group_guid;";
inline constexpr char kDeleteMapDeviceGroup[] = "DELETE FROM tbl_map_device_group WHERE group_guid = :group_guid;";
inline constexpr char kSelectMapDeviceGroup[] = "SELECT * FROM tbl_map_device_group WHERE 1 = 1;";

// tbl_map_device_group_to_device
inline constexpr char kInsertMapDeviceGroupToDevice[] =
    "INSERT INTO tbl_map_device_group_to_device ( map_device_group_guid, map_dev_guid ) VALUES ( :map_device_group_guid, :map_dev_guid );";
inline constexpr char kUpdateMapDeviceGroupToDevice[] =
    "UPDATE tbl_map_device_group_to_device SET map_device_group_guid = :map_device_group_guid_new, map_dev_guid = :map_dev_guid_new WHERE map_device_group_guid = :map_device_group_guid_old AND map_dev_guid = :map_dev_guid_old;";
inline constexpr char kDeleteMapDeviceGroupToDevice[] =
    "DELETE FROM tbl_map_device_group_to_device WHERE map_device_group_guid = :map_device_group_guid AND map_dev_guid = :map_dev_guid";
inline constexpr char kSelectMapDeviceGroupToDevice[] = "SELECT * FROM tbl_map_device_group_to_device WHERE 1 = 1;";

inline constexpr QGuidLinkTable::Statements kMapDeviceGroupLinks = {"map_device_group_guid", "map_dev_guid",
    kInsertMapDeviceGroupToDevice, kUpdateMapDeviceGroupToDevice, kDeleteMapDeviceGroupToDevice,
    kSelectMapDeviceGroupToDevice};

// tlb_log, the one table of the activity-log database, and its indexes.
inline constexpr const char* kCreateActiveLog[] = {
    "CREATE TABLE tlb_log ( seq INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, dt INT, category TEXT, user TEXT, device_idx INT, device_name TEXT,log INT, etc TEXT);",
    "CREATE INDEX idx_log_dt ON tlb_log (dt);",
    "CREATE INDEX idx_log_category_dt ON tlb_log (category, dt);",
};
inline constexpr char kInsertActiveLog[] =
    "INSERT INTO tlb_log ( dt, category, user, device_idx, device_name, log, etc) VALUES ( :dt, :category, :user, :device_idx, :device_name, :log, :etc )";
inline constexpr char kDeleteActiveLogBefore[] = "DELETE FROM tlb_log WHERE dt< :date";
// The newest :limited entries of the range, listed oldest first.
inline constexpr char kSelectActiveLog[] =
    "SELECT * FROM (SELECT * FROM tlb_log WHERE dt >= :starttime AND dt <= :endtime AND category = :category "
    "ORDER BY dt DESC, seq DESC LIMIT :limited) ORDER BY dt ASC, seq ASC";

// One statement of a schema migration step. An ALTER names the table and the column
// it adds; it is skipped where the column exists already, as in tables that a new
// database created in their current form.
struct MigrationStatement
{
    const char* table;
    const char* column;
    const char* sql;
};

// Step 0 to 1 for one table: the unique_key column and a key for every row without one.
struct UniqueKeyMigration
{
    const char* table;
    const char* indexColumn;
    const char* addColumn;
    const char* selectKeyless;
    const char* update;
};

inline constexpr UniqueKeyMigration kMigration0To1[] = {
    {"tbl_devices", "device_index", "ALTER TABLE tbl_devices ADD COLUMN unique_key VARCHAR;",
     "SELECT device_index FROM tbl_devices WHERE unique_key IS NULL OR unique_key = '';",
     "UPDATE tbl_devices SET unique_key = :unique_key WHERE device_index = :device_index;"},
    {"tbl_device_groups", "device_group_index", "ALTER TABLE tbl_device_groups ADD COLUMN unique_key VARCHAR;",
     "SELECT device_group_index FROM tbl_device_groups WHERE unique_key IS NULL OR unique_key = '';",
     "UPDATE tbl_device_groups SET unique_key = :unique_key WHERE device_group_index = :device_group_index;"},
    {"tbl_user_groups", "user_group_index", "ALTER TABLE tbl_user_groups ADD COLUMN unique_key VARCHAR;",
     "SELECT user_group_index FROM tbl_user_groups WHERE unique_key IS NULL OR unique_key = '';",
     "UPDATE tbl_user_groups SET unique_key = :unique_key WHERE user_group_index = :user_group_index;"},
    {"tbl_users", "user_index", "ALTER TABLE tbl_users ADD COLUMN unique_key VARCHAR;",
     "SELECT user_index FROM tbl_users WHERE unique_key IS NULL OR unique_key = '';",
     "UPDATE tbl_users SET unique_key = :unique_key WHERE user_index = :user_index;"},
    {"tbl_layouts", "layout_index", "ALTER TABLE tbl_layouts ADD COLUMN unique_key VARCHAR;",
     "SELECT layout_index FROM tbl_layouts WHERE unique_key IS NULL OR unique_key = '';",
     "UPDATE tbl_layouts SET unique_key = :unique_key WHERE layout_index = :layout_index;"},
    {"tbl_favorites", "favorite_index", "ALTER TABLE tbl_favorites ADD COLUMN unique_key VARCHAR;",
     "SELECT favorite_index FROM tbl_favorites WHERE unique_key IS NULL OR unique_key = '';",
     "UPDATE tbl_favorites SET unique_key = :unique_key WHERE favorite_index = :favorite_index;"},
    {"tbl_bookmarks", "bookmark_index", "ALTER TABLE tbl_bookmarks ADD COLUMN unique_key VARCHAR;",
     "SELECT bookmark_index FROM tbl_bookmarks WHERE unique_key IS NULL OR unique_key = '';",
     "UPDATE tbl_bookmarks SET unique_key = :unique_key WHERE bookmark_index = :bookmark_index;"},
    {"tbl_eventpolicy", "event_policy_index", "ALTER TABLE tbl_eventpolicy ADD COLUMN unique_key VARCHAR;",
     "SELECT event_policy_index FROM tbl_eventpolicy WHERE unique_key IS NULL OR unique_key = '';",
     "UPDATE tbl_eventpolicy SET unique_key = :unique_key WHERE event_policy_index = :event_policy_index;"},
};

inline constexpr MigrationStatement kMigration1To2[] = {
    {"tbl_devices", "search_port", "ALTER TABLE tbl_devices ADD COLUMN search_port INTEGER DEFAULT '0';"},
};

inline constexpr MigrationStatement kMigration2To3[] = {
    {"tbl_devices", "sequence", "ALTER TABLE tbl_devices ADD COLUMN sequence INTEGER DEFAULT NULL;"},
    {"tbl_device_groups", "sequence", "ALTER TABLE tbl_device_groups ADD COLUMN sequence INTEGER DEFAULT NULL;"},
    {"tbl_favorites", "sequence", "ALTER TABLE tbl_favorites ADD COLUMN sequence INTEGER DEFAULT NULL;"},
    {nullptr, nullptr, "UPDATE tbl_devices SET sequence = device_index WHERE sequence IS NULL;"},
    {nullptr, nullptr, "UPDATE tbl_device_groups SET sequence = device_group_index WHERE sequence IS NULL;"},
    {nullptr, nullptr, "UPDATE tbl_favorites SET sequence = favorite_index WHERE sequence IS NULL;"},
};

inline constexpr MigrationStatement kMigration3To4[] = {
    {nullptr, nullptr, "UPDATE tbl_users SET authority = 2047 WHERE id IS 'qorvy';"},
    {nullptr, nullptr, "UPDATE tbl_user_groups SET authority = 2047 WHERE user_group_name IS 'Administrator';"},
};

inline constexpr MigrationStatement kMigration4To5[] = {
    {"tbl_devices", "support_fisheye", "ALTER TABLE tbl_devices ADD COLUMN support_fisheye BOOLEAN;"},
    {"tbl_devices", "fisheye_lens_model", "ALTER TABLE tbl_devices ADD COLUMN fisheye_lens_model VARCHAR;"},
    {"tbl_devices", "fisheye_lens_model_code", "ALTER TABLE tbl_devices ADD COLUMN fisheye_lens_model_code INTEGER;"},
};

// The column names of the table bound to :table.
inline constexpr char kSelectColumnNames[] = "SELECT name FROM pragma_table_info( :table );";

// tbl_eventlog, the one table of the event database: one row per device event.
// event_time is the UTC time of the event in milliseconds since 1970-01-01,
// device_index the tbl_devices row of the device (0 when unknown), device_channel
// its channel number, event_type the kind of event and event_text a free description.
inline constexpr char kCreateEventLog[] =
    "CREATE TABLE tbl_eventlog ( event_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, event_time INTEGER, "
    "device_index INTEGER, device_channel INTEGER, event_type INTEGER, event_text VARCHAR );";

} // namespace Sql
} // namespace Database
