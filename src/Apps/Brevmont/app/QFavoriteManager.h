#pragma once

#include "DeviceInfo.h"
#include "FavoriteStruct.h"
#include "UserInfo.h"

#include <QDomNodeList>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>

class Brevmont;
class TabWidget;
namespace SELVANTAV2 {
class DispPanel;
class MainPanel;
} // namespace SELVANTAV2

// Converts favorites between their records and their XML text (root JVFavorite),
// captures main panels into panel records and rebuilds the workspace from a favorite.
// Capture and apply run on the GUI thread.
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
    QList<tagFavoriteTab> MakeTabInfo(TabWidget* tabs) const;
    // Every main panel of the window in its list order, for the user; no password.
    tagFavoriteStruct MakeWorkspace(const _JV_USER_INFO& user, Brevmont* window) const;
    // Replaces the popups and the main window's tabs with what the favorite holds and the
    // logged-in user may open; with no window, the main window. Nothing without a user.
    void ApplyFavorite(const tagFavoriteStruct& favorite, Brevmont* window = nullptr) const;
    // Whether one tab of the panel is allowed.
    static bool IsAllowPanel(QSharedPointer<_JV_USER_INFO> user, const tagFavoritePanel& panel);
    // Whether the user has the right that adding a tab of its kind needs.
    static bool IsAllowTab(QSharedPointer<_JV_USER_INFO> user, const tagFavoriteTab& tab);
    // The tab's layout, videos and page on a display panel.
    void AssignVideoChannel(const tagFavoriteTab& tab, SELVANTAV2::DispPanel* panel) const;
    static QString ConvertRect(const QRect& rect);
    static QRect ConvertRect(const QString& strRect);

private:
    // A panel record and the main panel the apply built for it.
    using BuiltPanel = QPair<const tagFavoritePanel*, SELVANTAV2::MainPanel*>;

    static void ClearWorkspace(Brevmont* window);
    QList<BuiltPanel> BuildPanels(const tagFavoriteStruct& favorite, const QSharedPointer<_JV_USER_INFO>& user,
                                  Brevmont* window) const;
    // A popup for the record; null when no tab of it could be made.
    SELVANTAV2::MainPanel* BuildPopup(const tagFavoritePanel& record, const QSharedPointer<_JV_USER_INFO>& user,
                                      Brevmont* window) const;
    static void RestoreSections(const tagFavoritePanel& record, SELVANTAV2::MainPanel* panel);
    static void RestoreWindow(const tagFavoritePanel& record, SELVANTAV2::MainPanel* panel, Brevmont* window);
    static void RestorePanel(const tagFavoritePanel& record, SELVANTAV2::MainPanel* panel, Brevmont* window);
    static void ConnectDevice(SELVANTAV2::DispPanel* panel, int slot, TySpDeviceInfo device);
};
