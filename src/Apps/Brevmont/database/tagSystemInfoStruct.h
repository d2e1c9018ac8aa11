#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QString>

// A row of tbl_system_infos: the schema version of one database type.
struct tagSystemInfoStruct {
    QString strReserved; // not stored
    QString strDbType;
    QString strSchemaVer;
    QString strEtcXml;

    // Registers the record with Qt under "SYSTEMINFO_STRUCT", with its stream form.
    static void RegisterMetaType();
};

Q_DECLARE_METATYPE(tagSystemInfoStruct)

QDataStream& operator<<(QDataStream& stream, const tagSystemInfoStruct& info);
QDataStream& operator>>(QDataStream& stream, tagSystemInfoStruct& info);
