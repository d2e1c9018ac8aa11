#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QSqlQuery;

// A configuration database of a generated site, written into a database the hub made:
// half of the device rows cameras, half recorders of 16 channels with their channels;
// device groups of 100, user groups and users with allow lists, and e-map items on every
// tenth camera or recorder; with what the benchmarks over such sites share.
class CGeneratedConfig
{
public:
    explicit CGeneratedConfig(const QString& path);
    ~CGeneratedConfig();
    CGeneratedConfig(const CGeneratedConfig&) = delete;
    CGeneratedConfig& operator=(const CGeneratedConfig&) = delete;

    // Writes about that many device rows and the rest; the device rows written, 0 when the
    // writing failed.
    int Fill(int deviceRows);
    // Milliseconds of a plain read of every row of the tables the hub loads, as a floor for
    // the hub's own work; -1 when the file cannot be read.
    static double PlainReadMs(const QString& path);
    // The sizes in device rows that the arguments after the program's name give, 1,000,
    // 10,000 and 26,000 without any.
    static QList<int> Sizes(int argc, char** argv);
    // Runs this program with the arguments on the data home (its error output passed on);
    // what it printed, empty when it failed.
    static QString RunChild(const QStringList& arguments, const QString& dataHome);

private:
    qint64 Device(const QString& strType, qint64 nParent, int nChannel);
    void AddMapItems();
    qint64 Insert(const QString& sql, const QVariantList& values);
    qint64 Fail(const QSqlQuery& query);
    static QString Text(const QList<qint64>& listIndexes);
    static QString Key();

    QString m_name;
    bool m_ok = false;
    int m_nDevices = 0;
    QStringList m_listMapped;
    const QString m_strPassword;
};
