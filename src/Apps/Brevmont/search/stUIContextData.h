#pragma once

#include <QDateTime>
#include <QString>

class QCommonTblListModel;

// One search type's state in the single-table search form, kept while the operator
// switches types. Owns its model.
struct stUIContextData
{
    stUIContextData(int total, int pageCount, int currentPage, QCommonTblListModel* model);
    ~stUIContextData();
    stUIContextData(const stUIContextData&) = delete;
    stUIContextData& operator=(const stUIContextData&) = delete;

    int nTotal = 0;
    int nPageCount = 1;
    int nCurrentPage = 0;
    QCommonTblListModel* pModel = nullptr;
    QString strKeyword;
    QDateTime dtStart;
    QDateTime dtEnd;
    bool bStartAll = false;
    bool bEndAll = false;
};
