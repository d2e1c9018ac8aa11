#pragma once

#include "DispViewMatrixInfo.h"

#include <QMap>
#include <QRectF>
#include <QString>

// One view layout: a grid of rows and columns and one rectangle per view, in grid cells.
class CLayoutItem
{
public:
    CLayoutItem() = default;
    explicit CLayoutItem(const _DISP_VIEW_MATRIX_INFO& info);
    explicit CLayoutItem(const QString& strXml);

    void SetViewInfo(const _DISP_VIEW_MATRIX_INFO& info);
    CLayoutItem& operator=(const _DISP_VIEW_MATRIX_INFO& info);

    bool Xml2Layout(QString strXml);
    QString Layout2Xml() const;
    void ReorderIndex();

    QString strName;
    int nViewLayout = 8;
    quint64 nNumberOfView = 0;
    QMap<int, QRectF> mapViews;
    int nRowCount = 0;
    int nColCount = 0;
    int nLayoutIndex = 0;
    QString strKey;
};
