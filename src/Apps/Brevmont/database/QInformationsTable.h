#pragma once

#include <QMap>
#include <QString>

namespace Database {

class QLedgrinClient;

// tbl_informations: named texts, at most one row per key.
class QInformationsTable {
public:
    explicit QInformationsTable(const QLedgrinClient& client);

    bool Select(QMap<QString, QString>& informations) const;
    // The value of key; empty when it is not stored or cannot be read.
    QString SelectByKey(const QString& key) const;
    bool Upsert(const QString& key, const QString& value) const;
    // Writes every pair in one transaction; false, and nothing written, for an empty map.
    bool Upsert(const QMap<QString, QString>& informations) const;
    bool Delete(const QString& key) const;
    bool DeleteAll() const;

private:
    const QLedgrinClient& m_client;
};

} // namespace Database
