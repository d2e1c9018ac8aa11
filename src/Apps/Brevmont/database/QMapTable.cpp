/*
 * Writes e-maps to the database and reads them back as shared records. Insert and Update pass
 * their statement to Write, and BindMap binds the same values for both, so the two must agree on
 * the placeholder names. The crop size is the one field that changes form: two numbers are stored
 * as a single text and taken apart again in Select.
 */
#include "QMapTable.h"

#include "DatabaseStatements.h"
#include "MapSpareTextColumns.h"
#include "NumberListText.h"
#include "QWriteTransaction.h"

namespace Database {

namespace {

// The crop size as "width,height".
QString CropText(const QSizeF& crop)
{
    // Width comes first; CropOfText relies on this order.
    return NumberListText({crop.width(), crop.height()});
}

// A stored crop that is not two numbers reads as the size of a new record.
QSizeF CropOfText(const QString& text)
{
    const QList<double> numbers = NumbersOfText(text);
    // Exactly two numbers are required: "800,600" gives 800 by 600, while "800" or "800,600,1"
    // gives the crop of a default stMap.
    return numbers.size() == 2 ? QSizeF(numbers.at(0), numbers.at(1)) : stMap().crop;
}

void BindMap(QSqlQuery& query, const stMap& map)
{
    query.bindValue(QStringLiteral(":map_guid"), map.map_guid);
    query.bindValue(QStringLiteral(":reg_name"), map.reg_name);
    query.bindValue(QStringLiteral(":file_name"), map.file_name);
    query.bindValue(QStringLiteral(":gps_x"), map.gps_x);
    query.bindValue(QStringLiteral(":gps_y"), map.gps_y);
    query.bindValue(QStringLiteral(":gps_z"), map.gps_z);
    query.bindValue(QStringLiteral(":crop"), CropText(map.crop));
    query.bindValue(QStringLiteral(":scale"), map.scale);
    BindSpareTexts(query, map);
    query.bindValue(QStringLiteral(":sequence"), map.sequence);
}

} // namespace

QMapTable::QMapTable(const QLedgrinClient& client)
    : m_client(client)
{
}

bool QMapTable::Insert(const TySpMap& map) const
{
    return Write(Sql::kInsertMap, map);
}

bool QMapTable::Update(const TySpMap& map) const
{
    return Write(Sql::kUpdateMap, map);
}

bool QMapTable::Write(const char* sql, const TySpMap& map) const
{
    // A null map returns false before a transaction starts, so BindMap can take a reference.
    return map
        && QWriteTransaction::RunOnce(m_client, QLatin1String(sql), [&](QSqlQuery& query) { BindMap(query, *map); });
}

bool QMapTable::Delete(const QString& mapGuid) const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteMap),
        [&](QSqlQuery& query) { query.bindValue(QStringLiteral(":map_guid"), mapGuid); });
}

bool QMapTable::Select(QList<TySpMap>& maps) const
{
    return m_client.ReadAll(QLatin1String(Sql::kSelectMap), maps, [this](const QSqlQuery& query) {
        auto value = [&](const char* column) { return m_client.Value(query, QLatin1String(column)); };
        const TySpMap map = TySpMap::create();
        map->map_guid = value("map_guid").toString();
        map->reg_name = value("reg_name").toString();
        map->file_name = value("file_name").toString();
        map->scale = value("scale").toDouble();
        // A missing or NULL crop arrives here as an empty text and is left to CropOfText, which
        // supplies the default.
        map->crop = CropOfText(value("crop").toString());
        map->gps_x = value("gps_x").toDouble();
        map->gps_y = value("gps_y").toDouble();
        map->gps_z = value("gps_z").toDouble();
        ReadSpareTexts(m_client, query, *map);
        map->sequence = value("sequence").toInt();
        return map;
    });
}

} // namespace Database
