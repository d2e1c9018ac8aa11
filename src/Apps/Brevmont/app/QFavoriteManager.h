#pragma once

#include "FavoriteStruct.h"

#include <QDomNodeList>
#include <QList>
#include <QRect>
#include <QString>

namespace SELVANTAV2 {
class MainPanel;
}

// Converts favorites between their records and their XML text (root JVFavorite) and
// captures main panels into panel records.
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
    // The panel record of a main panel: its id, the kind of its current tab, whether its
    // side panel shows, and the rectangle and state of its window (the main window for
    // the embedded panel, the panel itself for a popup).
    tagFavoritePanel MakeFavoriteStruct(SELVANTAV2::MainPanel* panel) const;
    static QString ConvertRect(const QRect& rect);
    static QRect ConvertRect(const QString& strRect);
};
