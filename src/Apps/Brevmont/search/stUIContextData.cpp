/*
 * Holds the paging state around a heap-allocated result model, which the destructor deletes, so
 * nothing else may delete it.
 */
#include "stUIContextData.h"

#include "QCommonTblListModel.h"

#include <QDebug>

stUIContextData::stUIContextData(int total, int pageCount, int currentPage, QCommonTblListModel* model)
    : nTotal(total)
    , nPageCount(pageCount)
    , nCurrentPage(currentPage)
    , pModel(model)
{
}

stUIContextData::~stUIContextData()
{
    qDebug("~stUIContextData");
    delete pModel;
}
