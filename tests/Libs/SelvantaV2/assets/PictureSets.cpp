/*
 * Sorts picture names into sets by their common base. of() goes through the manifest once and
 * compares a row only with the last set, so members of one set must stand next to each other.
 */
#include "PictureSets.h"

#include <QRegularExpression>

QString PictureSets::stateOf(const QString& name)
{
    static const QRegularExpression state(QStringLiteral("_(nor|press|over|dis|sel|hint|dimed|down|up)\\.png$"));
    const QRegularExpressionMatch m = state.match(name);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString PictureSets::baseOf(const QString& name)
{
    // a_nor.png, a_12.png and a.png all give the base a.
    static const QRegularExpression suffix(
        QStringLiteral("(_(nor|press|over|dis|sel|hint|dimed|down|up)|_\\d+)?\\.png$"));
    QString base = name;
    return base.remove(suffix);
}

QVector<PictureSet> PictureSets::of(const Manifest& manifest)
{
    QVector<PictureSet> sets;
    for (const ManifestRow& row : manifest.rows()) {
        if (!row.isPicture())
            continue;
        const QString base = baseOf(row.name);
        if (sets.isEmpty() || sets.last().base != base)
            sets.append(PictureSet{base, {}, false});
        sets.last().members.append(&row);
        if (!stateOf(row.name).isEmpty())
            sets.last().states = true;
    }
    return sets;
}
