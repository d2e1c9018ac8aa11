#include "tagSystemInfoStruct.h"

void tagSystemInfoStruct::RegisterMetaType()
{
    qRegisterMetaType<tagSystemInfoStruct>("SYSTEMINFO_STRUCT");
    qRegisterMetaTypeStreamOperators<tagSystemInfoStruct>("SYSTEMINFO_STRUCT");
}

QDataStream& operator<<(QDataStream& stream, const tagSystemInfoStruct& info)
{
    return stream << info.strReserved << info.strDbType << info.strSchemaVer << info.strEtcXml;
}

QDataStream& operator>>(QDataStream& stream, tagSystemInfoStruct& info)
{
    return stream >> info.strReserved >> info.strDbType >> info.strSchemaVer >> info.strEtcXml;
}
