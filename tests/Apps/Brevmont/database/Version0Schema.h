#pragma once

#include <QString>

// The oldest layout, reduced to the columns that the migration touches.
inline const QString kVersion0Schema = QStringLiteral(
    "CREATE TABLE tbl_system_infos ( db_type VARCHAR, schema_ver VARCHAR, etc_xml VARCHAR );"
    "CREATE TABLE tbl_devices ( device_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, device_name VARCHAR );"
    "CREATE TABLE tbl_device_groups ( device_group_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "device_group_name VARCHAR );"
    "CREATE TABLE tbl_users ( user_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, id VARCHAR UNIQUE, "
    "authority INTEGER );"
    "CREATE TABLE tbl_user_groups ( user_group_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "user_group_name VARCHAR, authority INTEGER );"
    "CREATE TABLE tbl_layouts( layout_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, view_layout INTEGER NOT NULL );"
    "CREATE TABLE tbl_favorites ( favorite_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, favorite_name VARCHAR );"
    "CREATE TABLE tbl_bookmarks ( bookmark_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, bookmark_name VARCHAR );"
    "CREATE TABLE tbl_eventpolicy ( event_policy_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "eventin_type INTEGER );");
