#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

namespace Database {

// The configuration tables as this program creates them, and which of their columns the
// databases of older schema versions lack (the migration adds them at load).
class QConfigSchema {
public:
    struct Column {
        QString name;
        QString type;   // as declared
    };

    // Table name to its columns in order, read from a database made with the program's
    // own statements.
    static const QMap<QString, QList<Column>>& Tables();
    // "table.column" of every column that a database of that version may lack.
    static QSet<QString> AddedSince(int version);
};

} // namespace Database
