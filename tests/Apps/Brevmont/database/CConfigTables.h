#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// Every row of every table of a configuration database file, by table and by the row's
// primary key (the whole row for a table without one), to hold what a change wrote beside
// what it should have written. Values are compared as stored texts; an empty text and NULL
// count as the same content.
class CConfigTables
{
public:
    struct Comparison
    {
        int rowsCompared = 0;
        int rowsDiffering = 0;
        // The first differences, one line each: table, key and what differs.
        QStringList differences;
    };

    // Reads the file; false, with nothing read, when it cannot be opened or read.
    bool Read(const QString& path);
    int RowCount() const;

    // The value of a row's column; empty when there is none.
    QString Value(const QString& table, const QString& key, const QString& column) const;
    // Of the rows whose column holds one of the values, the texts of the column wanted.
    QSet<QString> ValuesWhere(const QString& table, const QString& column, const QSet<QString>& values,
                              const QString& wanted) const;

    // What a change should write, applied to the rows read: one column of a row set...
    void ExpectValue(const QString& table, const QString& key, const QString& column, const QString& value);
    // ...or the devices of these indexes deleted, a recorder with its channels: their rows,
    // their e-map items and their numbers in the device lists of groups and event policies go.
    void ExpectDevicesDeleted(const QSet<qint64>& indexes);

    // The rows of both compared by key, cell by cell.
    static Comparison Compare(const CConfigTables& expected, const CConfigTables& actual);

private:
    struct Table
    {
        QStringList columns;
        QMap<QString, QStringList> rows;
    };

    void RemoveRows(const QString& table, const QString& column, const QSet<QString>& values);
    // Takes the numbers out of the index texts of the column.
    void DropFromLists(const QString& table, const QString& column, const QSet<QString>& numbers);

    QMap<QString, Table> m_tables;
};
