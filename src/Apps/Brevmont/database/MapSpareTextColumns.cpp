#include "MapSpareTextColumns.h"

#include "QLedgrinClient.h"

namespace Database {

namespace {

struct SpareColumn
{
    const char* column;
    QString stMapSpareTexts::*text;
};

constexpr SpareColumn kSpareColumns[] = {
    {"res1", &stMapSpareTexts::res1},
    {"res2", &stMapSpareTexts::res2},
    {"res3", &stMapSpareTexts::res3},
    {"res4", &stMapSpareTexts::res4},
    {"res5", &stMapSpareTexts::res5},
};

} // namespace

void BindSpareTexts(QSqlQuery& query, const stMapSpareTexts& texts)
{
    for (const SpareColumn& spare : kSpareColumns)
        query.bindValue(QLatin1Char(':') + QLatin1String(spare.column), texts.*spare.text);
}

void ReadSpareTexts(const QLedgrinClient& client, const QSqlQuery& query, stMapSpareTexts& texts)
{
    for (const SpareColumn& spare : kSpareColumns)
        texts.*spare.text = client.Value(query, QLatin1String(spare.column)).toString();
}

} // namespace Database
