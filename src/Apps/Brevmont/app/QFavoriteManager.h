#pragma once

#include "FavoriteStruct.h"

#include <QDomNodeList>
#include <QList>
#include <QRect>
#include <QString>

// Converts favorites between their records and their XML text (root JVFavorite).
class QFavoriteManager
{
public:
    QFavoriteManager() = default;
    virtual ~QFavoriteManager() = default;

    QString ConvertFavoriteStruct(const tagFavoriteStruct& favorite) const;
    // Text that is not XML gives a new record.
    tagFavoriteStruct ConvertFavoriteXml(const QString& strXml) const;
    QList<tagFavoritePanel> GetPanelInfo(const QDomNodeList& nodes) const;
    QList<tagFavoriteTab> GetTabInfo(const QDomNodeList& nodes) const;
    QList<tagFavoriteVideo> GetVideoInfo(const QDomNodeList& nodes) const;
    static QString ConvertRect(const QRect& rect);
    static QRect ConvertRect(const QString& strRect);
};
