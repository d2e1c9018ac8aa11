#pragma once

#include "LayoutItem.h"
#include "LayoutStruct.h"

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

// The view layouts of a display, keyed by view-layout number: the built-in grids 1 to 8
// and the operator's own layouts.
class CCustomLayout
{
public:
    static constexpr int BuiltInCount = 8;

    CCustomLayout() = default;
    explicit CCustomLayout(const QList<QSharedPointer<tagLayoutStruct>>& listRows);
    CCustomLayout(const CCustomLayout& other) = default;
    virtual CCustomLayout& operator=(const CCustomLayout& other);

    void Initialize();
    void SetCustomLayout(const QList<QSharedPointer<tagLayoutStruct>>& listRows);
    bool GetLayout(int nViewLayout, CLayoutItem& item) const;
    bool GetLayout(QString strKey, CLayoutItem& item) const;
    int AddLayout(CLayoutItem& item);
    int FindViewLayout() const;
    void SetLayout(int nViewLayout, CLayoutItem& item);
    void DeleteLayout(int nViewLayout);
    bool GetLayoutXml(int nViewLayout, QString& strXml) const;
    void Release();

    // The description of built-in grid 1 to 8.
    static const _DISP_VIEW_MATRIX_INFO& BuiltInGrid(int nViewLayout);

    QMap<int, CLayoutItem> mapLayouts;
};
