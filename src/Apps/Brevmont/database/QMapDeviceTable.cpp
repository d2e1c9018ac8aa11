/*
 * Writes e-map items to the database and reads them back as shared records. Insert and Update
 * share Write, which binds one set of values for either statement. An item's sub type decides
 * which figure column carries its shape: lines, circles and rectangles go through a table of
 * column names and member pointers, while polygons, with their varying number of points, are
 * handled apart. Select has to read the sub type before the figure, because the same choice is
 * made again on the way back.
 */
#include "QMapDeviceTable.h"

#include "DatabaseStatements.h"
#include "MapSpareTextColumns.h"
#include "NumberListText.h"
#include "QWriteTransaction.h"

namespace Database {

namespace {

// The point of a line, circle or rectangle item, by the column that stores it.
struct FigurePoint
{
    // The sub type that selects this entry; BindFigures and ReadFigure compare it with the item's
    // dev_sub_type.
    int subType;
    const char* column;
    // Pointers to members, so one loop can reach line_x, circle_x or rect_x of whichever item it
    // is given.
    double stMapdevice::*x;
    double stMapdevice::*y;
};

// Used for both writing and reading, so a column or member changed here changes in both
// directions. A further one-point figure needs an entry here and its placeholder in the insert and
// update statements.
constexpr FigurePoint kFigurePoints[] = {
    {stMapdevice::SubTypeLine, "dev_fig_line", &stMapdevice::line_x, &stMapdevice::line_y},
    {stMapdevice::SubTypeCircle, "dev_fig_circle", &stMapdevice::circle_x, &stMapdevice::circle_y},
    {stMapdevice::SubTypeRect, "dev_fig_rect", &stMapdevice::rect_x, &stMapdevice::rect_y},
};

// Kept out of kFigurePoints because a polygon is a list of points and not a single x and y.
constexpr char kPolygonColumn[] = "dev_fig_polygon";

QString Parameter(const char* column)
{
    // Turns a column name into its placeholder: "dev_fig_line" becomes ":dev_fig_line". The
    // statements must therefore name their figure placeholders after the columns.
    return QLatin1Char(':') + QLatin1String(column);
}

// Each point as "x,y,".
QString PolygonText(const QList<QPointF>& polygon)
{
    QList<double> numbers;
    for (const QPointF& point : polygon)
        numbers << point.x() << point.y();
    // The last point gets its comma here. The points (1,2) and (3,4) become the numbers 1, 2, 3, 4
    // and then the text "1,2,3,4,".
    return NumberListText(numbers) + QLatin1Char(',');
}

// Only the column of the item's own figure gets a text; the others are NULL.
void BindFigures(QSqlQuery& query, const stMapdevice& item)
{
    // Every figure placeholder is bound whatever the kind, so when a line has become a circle, the
    // update binds NULL for the line column and a text for the circle.
    for (const FigurePoint& figure : kFigurePoints) {
        const QString text
            = item.dev_sub_type == figure.subType ? NumberListText({item.*figure.x, item.*figure.y}) : QString();
        query.bindValue(Parameter(figure.column), text);
    }
    // An empty polygon is bound as NULL; PolygonText would add its comma even without points and
    // so store a text that holds no point.
    const bool polygon = item.dev_sub_type == stMapdevice::SubTypePolygon && !item.polygon.isEmpty();
    query.bindValue(Parameter(kPolygonColumn), polygon ? PolygonText(item.polygon) : QString());
}

// Reads the figure column of the item's kind; a text without enough numbers leaves the
// figure of a new record, and a lone last polygon number is dropped.
void ReadFigure(const QLedgrinClient& client, const QSqlQuery& query, stMapdevice& item)
{
    auto numbersOf = [&](const char* column) {
        return NumbersOfText(client.Value(query, QLatin1String(column)).toString());
    };
    if (item.dev_sub_type == stMapdevice::SubTypePolygon) {
        const QList<double> numbers = numbersOf(kPolygonColumn);
        // Two numbers make one point. With five numbers i takes the values 0 and 2, which gives
        // two points, and stops at 4 because 5 < 5 is false. Points are appended, so the item
        // should be a new record.
        for (int i = 0; i + 1 < numbers.size(); i += 2)
            item.polygon.append(QPointF(numbers.at(i), numbers.at(i + 1)));
        return;
    }
    for (const FigurePoint& figure : kFigurePoints) {
        // An item whose sub type is in neither the table nor the polygon branch passes through the
        // loop unchanged.
        if (item.dev_sub_type != figure.subType)
            continue;
        const QList<double> numbers = numbersOf(figure.column);
        // Both coordinates are set or neither is, so a damaged text cannot mix a stored x with a
        // default y. Numbers after the second are ignored.
        if (numbers.size() >= 2) {
            item.*figure.x = numbers.at(0);
            item.*figure.y = numbers.at(1);
        }
    }
}

} // namespace

QMapDeviceTable::QMapDeviceTable(const QLedgrinClient& client)
    : m_client(client)
{
}

bool QMapDeviceTable::Insert(const TySpMapDevice& item) const
{
    return Write(Sql::kInsertMapDevice, item);
}

bool QMapDeviceTable::Update(const TySpMapDevice& item) const
{
    return Write(Sql::kUpdateMapDevice, item);
}

bool QMapDeviceTable::Write(const char* sql, const TySpMapDevice& item) const
{
    // The null test comes first, so the binder can dereference the item freely and a null item
    // gives false without a transaction.
    return item && QWriteTransaction::RunOnce(m_client, QLatin1String(sql), [&](QSqlQuery& query) {
        query.bindValue(QStringLiteral(":map_dev_guid"), item->map_dev_guid);
        query.bindValue(QStringLiteral(":map_guid"), item->map_guid);
        query.bindValue(QStringLiteral(":dev_main_type"), item->dev_main_type);
        query.bindValue(QStringLiteral(":dev_sub_type"), item->dev_sub_type);
        query.bindValue(QStringLiteral(":dev_guid"), item->dev_guid);
        query.bindValue(QStringLiteral(":dev_name"), item->dev_name);
        query.bindValue(QStringLiteral(":gm_point_x"), item->gm_point_x);
        query.bindValue(QStringLiteral(":gm_point_y"), item->gm_point_y);
        query.bindValue(QStringLiteral(":gm_point_z"), item->gm_point_z);
        query.bindValue(QStringLiteral(":angle_x"), item->angle_x);
        query.bindValue(QStringLiteral(":angle_y"), item->angle_y);
        query.bindValue(QStringLiteral(":dev_angle_view"), item->dev_angle_view);
        query.bindValue(QStringLiteral(":dev_reach"), item->dev_reach);
        query.bindValue(QStringLiteral(":dev_direction"), item->dev_direction);
        query.bindValue(QStringLiteral(":dev_color"), item->dev_color);
        query.bindValue(QStringLiteral(":dev_op_color"), item->dev_op_color);
        query.bindValue(QStringLiteral(":dev_outline_color"), item->dev_outline_color);
        query.bindValue(QStringLiteral(":dev_outline_op_color"), item->dev_outline_op_color);
        query.bindValue(QStringLiteral(":dev_text_color"), item->dev_text_color);
        query.bindValue(QStringLiteral(":dev_text_bg_color"), item->dev_text_bg_color);
        query.bindValue(QStringLiteral(":dev_text_op_color"), item->dev_text_op_color);
        query.bindValue(QStringLiteral(":dev_link_guid"), item->dev_link_guid);
        query.bindValue(QStringLiteral(":dev_link_type"), item->dev_link_type);
        // Binds the four figure placeholders, of which at most one gets a text.
        BindFigures(query, *item);
        BindSpareTexts(query, *item);
        query.bindValue(QStringLiteral(":sequence"), item->sequence);
    });
}

bool QMapDeviceTable::Delete(const QString& mapDeviceGuid) const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteMapDevice),
        [&](QSqlQuery& query) { query.bindValue(QStringLiteral(":map_dev_guid"), mapDeviceGuid); });
}

bool QMapDeviceTable::Select(QList<TySpMapDevice>& items) const
{
    return m_client.ReadAll(QLatin1String(Sql::kSelectMapDevice), items, [this](const QSqlQuery& query) {
        auto value = [&](const char* column) { return m_client.Value(query, QLatin1String(column)); };
        // Colors pass through 64 bits, because a value above 2147483647 fits quint32 but not int.
        auto color = [&](const char* column) { return static_cast<quint32>(value(column).toLongLong()); };
        const TySpMapDevice item = TySpMapDevice::create();
        item->map_dev_guid = value("map_dev_guid").toString();
        item->map_guid = value("map_guid").toString();
        item->dev_main_type = value("dev_main_type").toInt();
        item->dev_sub_type = value("dev_sub_type").toInt();
        item->dev_guid = value("dev_guid").toString();
        item->dev_name = value("dev_name").toString();
        item->gm_point_x = value("gm_point_x").toDouble();
        item->gm_point_y = value("gm_point_y").toDouble();
        item->gm_point_z = value("gm_point_z").toDouble();
        item->angle_x = value("angle_x").toInt();
        item->angle_y = value("angle_y").toInt();
        item->dev_angle_view = value("dev_angle_view").toInt();
        item->dev_reach = value("dev_reach").toInt();
        item->dev_direction = value("dev_direction").toInt();
        item->dev_color = color("dev_color");
        item->dev_op_color = color("dev_op_color");
        item->dev_outline_color = color("dev_outline_color");
        item->dev_outline_op_color = color("dev_outline_op_color");
        item->dev_text_color = color("dev_text_color");
        item->dev_text_bg_color = color("dev_text_bg_color");
        item->dev_text_op_color = color("dev_text_op_color");
        item->dev_link_guid = value("dev_link_guid").toString();
        item->dev_link_type = value("dev_link_type").toInt();
        // Must follow the reading of dev_sub_type; before it, the figure column would be chosen by
        // the sub type of a new record.
        ReadFigure(m_client, query, *item);
        ReadSpareTexts(m_client, query, *item);
        item->sequence = value("sequence").toInt();
        return item;
    });
}

} // namespace Database
