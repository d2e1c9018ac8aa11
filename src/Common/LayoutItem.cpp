/*
 * Converts a view layout between packed matrix info, XML text and the members of the object.
 * SetViewInfo and Xml2Layout both empty mapViews and refill it, with the view number as key, and
 * Layout2Xml writes it out in key order. SetViewInfo also resets the layout index and the key,
 * while Xml2Layout leaves those two as they were. ReorderIndex closes the gaps that reading XML
 * can leave between the keys.
 */
#include "LayoutItem.h"

#include "CXML.h"

#include <QStringList>

#include <cmath>
#include <cstring>
#include <limits>

namespace {
// A grid coordinate written as an integer, the fraction dropped.
int TruncateCoordinate(qreal value)
{
    // NaN and the infinities have no integer value, so they become 0.
    if (!std::isfinite(value))
        return 0;
    const qreal truncated = std::trunc(value);
    // The limits are tested before the cast, because casting a floating value outside the int
    // range is undefined. So 3e9 gives 2147483647, while -2.7 simply gives -2.
    if (truncated >= qreal(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (truncated <= qreal(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}

QString EscapeAttribute(const QString& strText)
{
    const int nNul = strText.indexOf(QChar(0));
    QString strEscaped = nNul < 0 ? strText : strText.left(nNul);
    // The ampersand must go first: done later, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    strEscaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    strEscaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    strEscaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    strEscaped.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return strEscaped;
}

int ToInt(const QString& strText)
{
    // Text that is not a number gives 0, so a missing attribute reads as 0 and not as the member's
    // default.
    return strText.trimmed().toInt(nullptr, 10);
}

QString Attribute(QDomNode& node, const char* pszName)
{
    return CXML::GetAttributeValue(&node, QLatin1String(pszName), QString());
}
} // namespace

CLayoutItem::CLayoutItem(const _DISP_VIEW_MATRIX_INFO& info)
{
    SetViewInfo(info);
}

CLayoutItem::CLayoutItem(const QString& strXml)
{
    Xml2Layout(strXml);
}

CLayoutItem& CLayoutItem::operator=(const _DISP_VIEW_MATRIX_INFO& info)
{
    SetViewInfo(info);
    return *this;
}

void CLayoutItem::SetViewInfo(const _DISP_VIEW_MATRIX_INFO& info)
{
    mapViews.clear();
    // strnlen stops at the size of the field, so a name that fills it without a terminator is
    // still read within bounds.
    strName = QString::fromUtf8(info.szName, static_cast<int>(strnlen(info.szName, sizeof(info.szName))));
    nViewLayout = info.nViewLayout;
    nNumberOfView = info.nNumberOfView;
    nRowCount = info.nRowCount;
    nColCount = info.nColCount;
    if (info.pCells) {
        int nView = 0;
        // Four signed bytes make a view: left, top, right and bottom. The bytes 1, 0, 3, 2 become
        // x 1, y 0, width 2, height 2. A rest of fewer than four bytes is ignored.
        for (int nUsed = 0; nUsed + 4 <= info.nCellBytes; nUsed += 4, ++nView) {
            const qint8* pCell = info.pCells + nUsed;
            mapViews.insert(nView, QRectF(pCell[0], pCell[1], pCell[2] - pCell[0], pCell[3] - pCell[1]));
        }
    }
    nLayoutIndex = 0;
    strKey.clear();
}

bool CLayoutItem::Xml2Layout(QString strXml)
{
    // Emptied before the text is parsed, so a failed load loses the old rectangles while the other
    // members keep their values.
    mapViews.clear();

    CXML xml;
    if (!xml.LoadXMLFromString(strXml))
        return false;
    QDomNode root = xml.GetRoot();
    if (CXML::GetNodeName(root) != QLatin1String("Layout"))
        return false;

    strName = Attribute(root, "Name");
    nViewLayout = ToInt(Attribute(root, "ViewLayout"));
    nNumberOfView = Attribute(root, "NumberOfView").trimmed().toULongLong(nullptr, 10);
    nRowCount = ToInt(Attribute(root, "RowCount"));
    nColCount = ToInt(Attribute(root, "ColCount"));

    const QDomNodeList children = root.childNodes();
    if (children.isEmpty())
        return false;

    // A view's number is its position among the child nodes; its Index is not consulted.
    for (int nPosition = 0; nPosition < children.size(); ++nPosition) {
        QDomNode child = children.at(nPosition);
        if (CXML::GetNodeName(child) != QLatin1String("View"))
            continue;
        const QStringList listParts = Attribute(child, "Rect").split(QLatin1Char(','));
        if (listParts.size() != 4)
            continue;
        // Here the last two numbers are width and height, as Layout2Xml writes them, not corners
        // as in the packed cells. Skipped nodes still use up a position: views at nodes 0 and 2
        // get the keys 0 and 2.
        mapViews.insert(nPosition, QRectF(ToInt(listParts[0]), ToInt(listParts[1]), ToInt(listParts[2]),
                                          ToInt(listParts[3])));
    }
    return true;
}

QString CLayoutItem::Layout2Xml() const
{
    QString strXml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    // One pass over all markers, so a name holding "%2" stays as it is.
    strXml += QStringLiteral("<Layout Name = \"%1\" ViewLayout = \"%2\" NumberOfView = \"%3\" RowCount = \"%4\" "
                             "ColCount = \"%5\">")
                  .arg(EscapeAttribute(strName), QString::number(nViewLayout), QString::number(nNumberOfView),
                       QString::number(nRowCount), QString::number(nColCount));
    for (auto it = mapViews.constBegin(); it != mapViews.constEnd(); ++it) {
        const QRectF& rect = it.value();
        strXml += QStringLiteral("<View Index = \"%1\" Rect = \"%2, %3, %4, %5\"/>")
                      .arg(it.key())
                      .arg(TruncateCoordinate(rect.x()))
                      .arg(TruncateCoordinate(rect.y()))
                      .arg(TruncateCoordinate(rect.width()))
                      .arg(TruncateCoordinate(rect.height()));
    }
    strXml += QStringLiteral("</Layout>");
    return strXml;
}

void CLayoutItem::ReorderIndex()
{
    QMap<int, QRectF> mapReordered;
    int nView = 0;
    // QMap is walked in ascending key order, so the views keep their order: the keys 0, 2, 5
    // become 0, 1, 2.
    for (const QRectF& rect : qAsConst(mapViews))
        mapReordered.insert(nView++, rect);
    mapViews = mapReordered;
}
