#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace Database {

class QLedgrinClient;

// A table of GUID pairs keyed by both columns: the links of e-maps to map groups and
// of items to item groups.
class QGuidLinkTable {
public:
    struct Statements
    {
        const char* firstColumn;
        const char* secondColumn;
        const char* insert;
        const char* update;
        const char* remove;
        const char* select;
    };

    QGuidLinkTable(const QLedgrinClient& client, const Statements& statements);

    bool Insert(const QString& first, const QString& second) const;
    // Replaces the pair (oldFirst, oldSecond) by (newFirst, newSecond).
    bool Update(const QString& newFirst, const QString& newSecond, const QString& oldFirst,
        const QString& oldSecond) const;
    bool Delete(const QString& first, const QString& second) const;
    bool Select(QList<QPair<QString, QString>>& links) const;

private:
    const QLedgrinClient& m_client;
    const Statements m_statements;
};

} // namespace Database
