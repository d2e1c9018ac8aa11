/*
 * Turns manifest rows into two kinds of text: the resource collection for one tree and the credits
 * list. Both keep the manifest's row order and build each path with folderOf, so a file has the
 * same path in either text. The licence wording is chosen from the row's source kind alone.
 */
#include "ResourceTree.h"

QString ResourceTree::folderOf(const ManifestRow& row)
{
    if (row.sourceKind == "font")
        return QStringLiteral("fonts");
    if (row.sourceKind == "sound")
        return QStringLiteral("wav");
    // Every kind other than font and sound lands here, including one that is not known.
    return QStringLiteral("images");
}

QByteArray ResourceTree::qrc(const Manifest& manifest, int tree, const QStringList& extraFiles)
{
    QByteArray out = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/SelvantaV2\">\n";
    // The tree number picks the rows, so each collection needs its own call.
    for (const ManifestRow& row : manifest.rows())
        if (row.tree == tree)
            out += "    <file>" + (folderOf(row) + '/' + row.name).toUtf8() + "</file>\n";
    // Extra files are written as given, with no folder put in front, so the caller must pass their
    // full path within the collection.
    for (const QString& file : extraFiles)
        out += "    <file>" + file.toUtf8() + "</file>\n";
    out += "</qresource>\n</RCC>\n";
    return out;
}

QString ResourceTree::licenceOf(const ManifestRow& row)
{
    if (row.sourceKind == "adwaita")
        return QStringLiteral("Adwaita icon theme %1 (Debian adwaita-icon-theme), CC-BY-SA-3.0 or LGPL-3, "
                              "see adwaita/copyright").arg(row.sourceArg);
    if (row.sourceKind == "font")
        return QStringLiteral("Nanum fonts (Debian fonts-nanum, fonts-nanum-extra), unmodified, OFL-1.1, "
                              "see fonts/COPYING-fonts-nanum.txt");
    if (row.sourceKind == "copy")
        return QStringLiteral("same picture as %1").arg(row.sourceArg);
    if (row.sourceKind == "svg")
        return QStringLiteral("brevmont's own drawing svg/%1").arg(row.sourceArg);
    if (row.sourceKind == "icon")
        return QStringLiteral("brevmont's own drawing svg/emblem.svg, svg/emblem-small.svg");
    if (row.sourceKind == "sound")
        return QStringLiteral("brevmont's own synthesis (renderer/AlertSound.cpp)");
    // The fallback for the remaining kinds. The two-argument form of arg fills both places in one
    // pass, so a percent sign in the first value is not taken for a marker.
    return QStringLiteral("brevmont's own drawing (renderer, %1 %2)").arg(row.sourceKind, row.sourceArg);
}

QByteArray ResourceTree::credits(const Manifest& manifest)
{
    QByteArray out = "Credits of the skin resources: every file, where it comes from and its licence.\n"
                     "Generated from SelvantaV2.manifest by the renderer; the build checks that it is current.\n\n";
    for (const ManifestRow& row : manifest.rows())
        out += (folderOf(row) + '/' + row.name + "  " + licenceOf(row) + '\n').toUtf8();
    return out;
}
