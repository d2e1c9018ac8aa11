#pragma once

#include <QSize>
#include <QString>

// One file of the skin resources as the manifest lists it.
struct ManifestRow
{
    int line = 0;           // line number in the manifest, for messages
    QString name;           // file name with suffix
    QString sizeText;       // "WxH", icon sizes "16,32,48,256", or "-"
    QSize size;             // pixel size of a picture
    int tree = 1;           // 1: SelvantaV2.qrc, 2: SelvantaV2_2.qrc
    QString family;         // look family: stroke weight, plates, backing
    QString sourceKind;     // svg, adwaita, pixel, paint, copy, icon, sound, font
    QString sourceArg;      // file, painter or row the source names
    QString tint;           // state tint or painter parameter
    QString badge;          // corner badges joined by '+', or "-"
    QString description;    // what the picture shows

    bool isPicture() const { return name.endsWith(QLatin1String(".png")); }
    QString where() const { return QStringLiteral("manifest line %1 (%2)").arg(line).arg(name); }
};
