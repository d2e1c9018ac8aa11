/*
 * Turns a favorite record into XML text and back. Writing nests Panel, Tab and Video elements
 * under one Favorite element; reading goes down the same levels, from ConvertFavoriteXml through
 * GetPanelInfo and GetTabInfo to GetVideoInfo, each of the last three collecting its records with
 * ReadElements. Writer and reader share nothing but the element and attribute names, so a name
 * changed on one side must change on the other, and texts saved under the old name then lose that
 * value. An attribute that is absent reads as an empty string, 0 or false rather than as an error.
 * No state is kept between calls.
 */
#include "QFavoriteManager.h"

#include "CXML.h"
#include "SeedEncryption.h"

#include <QDomDocument>

namespace {

// Put in front of the text by hand, because the document that is built holds no declaration node
// of its own.
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r";
const int kIndent = 1;
const int kRectParts = 4;

QString Attribute(const QDomNode& node, const char* name)
{
    return CXML::GetAttributeValue(&node, QLatin1String(name), QString());
}

// An absent or non-numeric attribute gives 0, since toInt returns 0 when it cannot convert.
int Int(const QDomNode& node, const char* name)
{
    return Attribute(node, name).toInt();
}

// Any non-zero number counts as set. A word such as "true" does not convert, so it reads as 0 and
// therefore as false; FlagText writes digits for this reason.
bool Flag(const QDomNode& node, const char* name)
{
    return Int(node, name) != 0;
}

QString FlagText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Looks only at the nodes of the list itself, not at their descendants, and keeps document order.
// Nodes of another name are skipped, so unknown elements between the wanted ones do no harm.
template <class Record, class Read> QList<Record> ReadElements(const QDomNodeList& nodes, const char* name, Read read)
{
    QList<Record> records;
    for (int i = 0; i < nodes.size(); ++i) {
        if (nodes.at(i).nodeName() == QLatin1String(name))
            records.append(read(nodes.at(i)));
    }
    return records;
}

} // namespace

// Panels, tabs and videos are written in list order, which is the order the reader gives back.
QString QFavoriteManager::ConvertFavoriteStruct(const tagFavoriteStruct& favorite) const
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("JVFavorite"));
    QDomElement element = document.createElement(QStringLiteral("Favorite"));
    element.setAttribute(QStringLiteral("loginID"), favorite.login_id);
    // No password is written as an empty attribute, not as the cipher text of nothing.
    element.setAttribute(QStringLiteral("loginPW"),
                         favorite.login_password.isEmpty() ? QString() : EncryptStrBySEED(favorite.login_password));
    element.setAttribute(QStringLiteral("name"), favorite.favorite_name);
    element.setAttribute(QStringLiteral("default"), FlagText(favorite.default_flag));
    for (const tagFavoritePanel& panel : favorite.panels) {
        QDomElement panelElement = document.createElement(QStringLiteral("Panel"));
        panelElement.setAttribute(QStringLiteral("index"), QString::number(panel.index));
        panelElement.setAttribute(QStringLiteral("SelectTabId"), QString::number(panel.selected_tab));
        panelElement.setAttribute(QStringLiteral("Rect"), ConvertRect(panel.rect));
        panelElement.setAttribute(QStringLiteral("IsFullScreen"), FlagText(panel.full_screen));
        panelElement.setAttribute(QStringLiteral("IsMaximized"), FlagText(panel.maximized));
        panelElement.setAttribute(QStringLiteral("IsMinimized"), FlagText(panel.minimized));
        panelElement.setAttribute(QStringLiteral("IsShowSideMenu"), FlagText(panel.side_panel_shown));
        panelElement.setAttribute(QStringLiteral("IsOpenDevice"), FlagText(panel.devices_open));
        panelElement.setAttribute(QStringLiteral("IsOpenGroup"), FlagText(panel.group_open));
        panelElement.setAttribute(QStringLiteral("IsOpenFavorite"), FlagText(panel.favorite_open));
        panelElement.setAttribute(QStringLiteral("IsOpenEvent"), FlagText(panel.event_open));
        for (const tagFavoriteTab& tab : panel.tabs) {
            QDomElement tabElement = document.createElement(QStringLiteral("Tab"));
            tabElement.setAttribute(QStringLiteral("id"), QString::number(tab.id));
            tabElement.setAttribute(QStringLiteral("ViewLayout"), QString::number(tab.view_layout));
            tabElement.setAttribute(QStringLiteral("page"), QString::number(tab.page));
            for (const tagFavoriteVideo& video : tab.videos) {
                QDomElement videoElement = document.createElement(QStringLiteral("Video"));
                videoElement.setAttribute(QStringLiteral("ch"), QString::number(video.channel_slot));
                videoElement.setAttribute(QStringLiteral("type"), QString::number(video.type));
                videoElement.setAttribute(QStringLiteral("deviceIndex"), QString::number(video.device_index));
                videoElement.setAttribute(QStringLiteral("deviceUniqueID"), video.device_unique_id);
                tabElement.appendChild(videoElement);
            }
            panelElement.appendChild(tabElement);
        }
        element.appendChild(panelElement);
    }
    root.appendChild(element);
    document.appendChild(root);
    return QLatin1String(kDeclaration) + document.toString(kIndent);
}

// The result starts as a new record and is filled only from Favorite elements directly under the
// root. Should there be several, the attributes of the last one win, because the loop runs on.
tagFavoriteStruct QFavoriteManager::ConvertFavoriteXml(const QString& strXml) const
{
    tagFavoriteStruct favorite;
    CXML xml;
    if (!xml.LoadXMLFromString(strXml))
        return favorite;
    const QDomNodeList children = xml.GetRoot().childNodes();
    for (int i = 0; i < children.size(); ++i) {
        const QDomNode node = children.at(i);
        if (node.nodeName() != QLatin1String("Favorite"))
            continue;
        favorite.login_id = Attribute(node, "loginID");
        bool ok = false;
        // ok starts as false, so the password is taken over only when the decryption reports
        // success; otherwise it is left empty and the rest of the favorite is still read.
        const QString password = DecryptStrBySEED(Attribute(node, "loginPW"), &ok);
        favorite.login_password = ok ? password : QString();
        favorite.favorite_name = Attribute(node, "name");
        favorite.default_flag = Flag(node, "default");
        if (node.hasChildNodes())
            favorite.panels = GetPanelInfo(node.childNodes());
    }
    return favorite;
}

QList<tagFavoritePanel> QFavoriteManager::GetPanelInfo(const QDomNodeList& nodes) const
{
    // The lambda captures this because it calls GetTabInfo for the next level down. A panel
    // without child nodes keeps the tab list of a new record.
    return ReadElements<tagFavoritePanel>(nodes, "Panel", [this](const QDomNode& node) {
        tagFavoritePanel panel;
        panel.index = Int(node, "index");
        panel.selected_tab = Int(node, "SelectTabId");
        panel.rect = ConvertRect(Attribute(node, "Rect"));
        panel.full_screen = Flag(node, "IsFullScreen");
        panel.maximized = Flag(node, "IsMaximized");
        panel.minimized = Flag(node, "IsMinimized");
        panel.side_panel_shown = Flag(node, "IsShowSideMenu");
        panel.devices_open = Flag(node, "IsOpenDevice");
        panel.group_open = Flag(node, "IsOpenGroup");
        panel.favorite_open = Flag(node, "IsOpenFavorite");
        panel.event_open = Flag(node, "IsOpenEvent");
        if (node.hasChildNodes())
            panel.tabs = GetTabInfo(node.childNodes());
        return panel;
    });
}

QList<tagFavoriteTab> QFavoriteManager::GetTabInfo(const QDomNodeList& nodes) const
{
    return ReadElements<tagFavoriteTab>(nodes, "Tab", [this](const QDomNode& node) {
        tagFavoriteTab tab;
        tab.id = Int(node, "id");
        tab.view_layout = Int(node, "ViewLayout");
        tab.page = Int(node, "page");
        if (node.hasChildNodes())
            tab.videos = GetVideoInfo(node.childNodes());
        return tab;
    });
}

QList<tagFavoriteVideo> QFavoriteManager::GetVideoInfo(const QDomNodeList& nodes) const
{
    return ReadElements<tagFavoriteVideo>(nodes, "Video", [](const QDomNode& node) {
        tagFavoriteVideo video;
        video.channel_slot = Int(node, "ch");
        video.type = Int(node, "type");
        video.device_index = Int(node, "deviceIndex");
        video.device_unique_id = Attribute(node, "deviceUniqueID");
        return video;
    });
}

// Writes width and height, not the right and bottom edges, because QRect::right() is left + width
// - 1. A window at 10,20 that is 800 wide and 600 high becomes "10,20,800,600", which the overload
// below reads back to the same rectangle.
QString QFavoriteManager::ConvertRect(const QRect& rect)
{
    return QStringLiteral("%1,%2,%3,%4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

// Anything but four parts gives a null rectangle, which is not valid, and RestoreWindow then
// leaves the geometry alone: "10,20,800" has three parts and is refused. Empty parts are kept and
// counted, so "10,,800,600" still has four and its missing top reads as 0.
QRect QFavoriteManager::ConvertRect(const QString& strRect)
{
    const QStringList parts = strRect.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != kRectParts)
        return QRect();
    return QRect(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt());
}
