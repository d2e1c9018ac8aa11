#pragma once

#include "MapSpareTexts.h"

class QSqlQuery;

namespace Database {

class QLedgrinClient;

// The columns res1 to res5 of the e-map tables.
void BindSpareTexts(QSqlQuery& query, const stMapSpareTexts& texts);
void ReadSpareTexts(const QLedgrinClient& client, const QSqlQuery& query, stMapSpareTexts& texts);

} // namespace Database
