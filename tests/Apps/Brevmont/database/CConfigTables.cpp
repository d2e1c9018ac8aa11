/*
 * Loads a whole SQLite file into memory as texts, lets a test edit that picture into what a change
 * should produce, and compares it with a second reading. The usual path is to read before the
 * change, apply the expectations, read again afterwards into another object and pass both to
 * Compare. The editing methods touch only the tables in memory; the file is opened read-only. NULL
 * is kept apart from empty text while stored, and the two are made equal only when cells are
 * compared.
 */
#include "CConfigTables.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>

#include <algorithm>

namespace {

// Limits only the lines of text kept. With 25 differing rows, rowsDiffering is 25 and differences
// holds the first 10.
constexpr int kDifferencesKept = 10;
const QChar kKeySeparator = QLatin1Char('|');
// Stands for NULL, which no stored text holds.
const QString kNull = QStringLiteral("\x01NULL");

// Blobs become hex so that bytes which are not valid text still compare exactly: the bytes 01 and
// AB give "01ab".
QString Text(const QVariant& value)
{
    if (value.isNull())
        return kNull;
    if (value.type() == QVariant::ByteArray)
        return QString::fromLatin1(value.toByteArray().toHex());
    return value.toString();
}

bool SameContent(const QString& a, const QString& b)
{
    const auto plain = [](const QString& text) { return text == kNull ? QString() : text; };
    return plain(a) == plain(b);
}

// Quotes keep an empty text, shown as '', apart from NULL in the message. Long values are cut to
// 60 characters for display only; the comparison uses the full text.
QString Shown(const QString& text)
{
    return text == kNull ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(text.left(60));
}

} // namespace

bool CConfigTables::Read(const QString& path)
{
    m_tables.clear();
    // A fresh name keeps this connection from replacing one already registered under the same
    // name.
    const QString name = QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        // Read-only mode also makes a missing file fail to open, where SQLite would otherwise
        // create an empty one.
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ok = database.open();
        QSqlQuery names(database);
        // There is no filter on names, so internal tables such as sqlite_sequence are read and
        // compared too.
        ok = ok && names.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        QStringList tables;
        while (ok && names.next())
            tables << names.value(0).toString();
        for (const QString& table : qAsConst(tables)) {
            QSqlQuery info(database);
            ok = ok && info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
            Table& read = m_tables[table];
            // Maps the position within the primary key to the column index. Field 5 of table_info
            // is 0 for a column outside the key and otherwise counts from 1. For columns a, b with
            // PRIMARY KEY (b, a) this holds 1 to 1 and 2 to 0, so the row key is built as "b|a".
            QMap<int, int> keyColumns;
            while (ok && info.next()) {
                if (info.value(5).toInt() > 0)
                    keyColumns.insert(info.value(5).toInt(), read.columns.size());
                // Appended after the key test, because the size before the append is this column's
                // index.
                read.columns << info.value(1).toString();
            }
            QSqlQuery rows(database);
            rows.setForwardOnly(true);
            ok = ok && rows.exec(QStringLiteral("SELECT * FROM %1").arg(table));
            while (ok && rows.next()) {
                QStringList values;
                for (int column = 0; column < read.columns.size(); ++column)
                    values << Text(rows.value(column));
                QStringList key;
                for (int column : qAsConst(keyColumns))
                    key << values.at(column);
                // Without a primary key, equal rows share one entry, and a changed row appears in
                // Compare as one row missing and one extra.
                read.rows.insert(keyColumns.isEmpty() ? values.join(kKeySeparator) : key.join(kKeySeparator), values);
            }
        }
    }
    // The handle and its queries must be gone before the connection is removed, or Qt warns that
    // it is still in use. The inner block ends their lifetime in time.
    QSqlDatabase::removeDatabase(name);
    // A failure halfway through would leave some tables filled, so they are dropped and a caller
    // never sees a partial reading.
    if (!ok)
        m_tables.clear();
    return ok;
}

int CConfigTables::RowCount() const
{
    int count = 0;
    for (const Table& table : m_tables)
        count += table.rows.size();
    return count;
}

QString CConfigTables::Value(const QString& table, const QString& key, const QString& column) const
{
    const Table read = m_tables.value(table);
    const int at = read.columns.indexOf(column);
    const QStringList values = read.rows.value(key);
    // An unknown row gives an empty list, which the size test catches. NULL is returned as an
    // empty string, so the internal marker does not leave this method.
    return at >= 0 && at < values.size() && values.at(at) != kNull ? values.at(at) : QString();
}

void CConfigTables::ExpectValue(const QString& table, const QString& key, const QString& column, const QString& value)
{
    Table& expected = m_tables[table];
    const int at = expected.columns.indexOf(column);
    const auto row = expected.rows.find(key);
    // Only a cell that was read can be given a value: an unknown column or key changes nothing and
    // adds no row.
    if (at >= 0 && row != expected.rows.end())
        (*row)[at] = value;
}

void CConfigTables::RemoveRows(const QString& table, const QString& column, const QSet<QString>& values)
{
    Table& expected = m_tables[table];
    const int at = expected.columns.indexOf(column);
    // An unknown column ends the loop before its first pass. The iterator returned by erase is
    // already the next row, so only the other branch advances.
    for (auto row = expected.rows.begin(); at >= 0 && row != expected.rows.end();) {
        if (values.contains(row.value().at(at)))
            row = expected.rows.erase(row);
        else
            ++row;
    }
}

QSet<QString> CConfigTables::ValuesWhere(const QString& table, const QString& column, const QSet<QString>& values,
                                         const QString& wanted) const
{
    const Table read = m_tables.value(table);
    const int at = read.columns.indexOf(column);
    const int from = read.columns.indexOf(wanted);
    QSet<QString> found;
    for (const QStringList& row : read.rows) {
        if (at >= 0 && from >= 0 && values.contains(row.at(at)))
            found << row.at(from);
    }
    return found;
}

// Follows a deletion through the tables. For index 5 with channels 6 and 7 the set becomes 5, 6,
// 7; their unique keys then lead to the map items that refer to them. These lookups must come
// before the rows are removed, since they read the same rows.
void CConfigTables::ExpectDevicesDeleted(const QSet<qint64>& indexes)
{
    QSet<QString> devices;
    for (qint64 index : indexes)
        devices << QString::number(index);
    // Adds the devices whose parent is in the set. This is one pass, so it goes one level down.
    devices += ValuesWhere(QStringLiteral("tbl_devices"), QStringLiteral("parent_device_index"), devices,
                           QStringLiteral("device_index"));
    const QSet<QString> keys =
        ValuesWhere(QStringLiteral("tbl_devices"), QStringLiteral("device_index"), devices, QStringLiteral("unique_key"));
    const QSet<QString> items =
        ValuesWhere(QStringLiteral("tbl_map_device"), QStringLiteral("dev_guid"), keys, QStringLiteral("map_dev_guid"));
    RemoveRows(QStringLiteral("tbl_devices"), QStringLiteral("device_index"), devices);
    RemoveRows(QStringLiteral("tbl_map_device"), QStringLiteral("map_dev_guid"), items);
    RemoveRows(QStringLiteral("tbl_map_device_group_to_device"), QStringLiteral("map_dev_guid"), items);

    DropFromLists(QStringLiteral("tbl_device_groups"), QStringLiteral("device_list"), devices);
    DropFromLists(QStringLiteral("tbl_eventpolicy"), QStringLiteral("eventin_device_list"), devices);
    DropFromLists(QStringLiteral("tbl_eventpolicy"), QStringLiteral("eventout_device_list"), devices);
}

void CConfigTables::DropFromLists(const QString& table, const QString& column, const QSet<QString>& numbers)
{
    Table& expected = m_tables[table];
    const int at = expected.columns.indexOf(column);
    for (QStringList& values : expected.rows) {
        if (at < 0 || values.at(at) == kNull || values.at(at).isEmpty())
            continue;
        // Whole parts are compared, so removing 5 from "3,5,15" gives "3,15". A list that loses
        // its last number becomes empty text, which Compare treats like NULL.
        QStringList kept = values.at(at).split(QLatin1Char(','));
        kept.erase(std::remove_if(kept.begin(), kept.end(), [&numbers](const QString& part) { return numbers.contains(part); }),
                   kept.end());
        values[at] = kept.join(QLatin1Char(','));
    }
}

CConfigTables::Comparison CConfigTables::Compare(const CConfigTables& expected, const CConfigTables& actual)
{
    Comparison comparison;
    // Tables of both sides are visited. One that exists on a single side is compared with an empty
    // table, so each of its rows counts as differing.
    QStringList tables = expected.m_tables.keys() + actual.m_tables.keys();
    tables.removeDuplicates();
    for (const QString& name : qAsConst(tables)) {
        const Table want = expected.m_tables.value(name);
        const Table have = actual.m_tables.value(name);
        QStringList keys = want.rows.keys() + have.rows.keys();
        // Sorting brings equal keys together for unique, so a key found on both sides is counted
        // once, and the differences come out in a stable order.
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (const QString& key : qAsConst(keys)) {
            ++comparison.rowsCompared;
            const auto wanted = want.rows.constFind(key);
            const auto had = have.rows.constFind(key);
            QString difference;
            if (wanted == want.rows.constEnd()) {
                difference = QStringLiteral("written, not expected");
            } else if (had == have.rows.constEnd()) {
                difference = QStringLiteral("expected, not written");
            } else {
                QStringList cells;
                for (int column = 0; column < want.columns.size(); ++column) {
                    const QString wantValue = wanted->value(column);
                    // Columns are matched by name, because their order may differ between the two
                    // files. One that the actual table lacks reads as NULL and so agrees with an
                    // expected NULL or empty text.
                    const int haveAt = have.columns.indexOf(want.columns.at(column));
                    const QString haveValue = haveAt >= 0 ? had->value(haveAt) : kNull;
                    if (!SameContent(wantValue, haveValue))
                        cells << QStringLiteral("%1 %2 for %3").arg(want.columns.at(column), Shown(haveValue), Shown(wantValue));
                }
                difference = cells.join(QStringLiteral(", "));
            }
            if (difference.isEmpty())
                continue;
            ++comparison.rowsDiffering;
            if (comparison.differences.size() < kDifferencesKept)
                comparison.differences << QStringLiteral("%1 %2: %3").arg(name, key, difference);
        }
    }
    return comparison;
}
