/*
 * Reads the manifest text into rows and checks them before anything is rendered. Parsing comes
 * first, then the checks of single rows, then those between rows, which need the complete list.
 * Problems are collected in m_errors and do not stop the run, so one load reports as many as it
 * can. Nothing is cleared at the start, so a second load on the same object adds to the rows and
 * errors of the first.
 */
#include "Manifest.h"

#include "ArtRegistry.h"
#include "FamilyStyle.h"
#include "PixelGlyphs.h"
#include "SkinPalette.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace {
const QStringList kSourceKinds = {"svg", "adwaita", "pixel", "paint", "copy", "icon", "sound", "font"};
const QStringList kBadges = {"reg", "event", "rec", "war"};
}

bool Manifest::load(const QString& path, const QString& sourceDir)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_errors << QStringLiteral("cannot open manifest %1").arg(path);
        return false;
    }
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Blank and comment lines are counted too, so that reported numbers match the file.
        ++number;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith('#'))
            continue;
        // The result can be ignored: a malformed line has already recorded its error and adds no
        // row.
        parseLine(line, number);
    }
    QSet<QString> names;
    for (const ManifestRow& row : qAsConst(m_rows)) {
        // A duplicate stays in the list and is still checked, but find returns the first row of
        // that name.
        if (names.contains(row.name))
            fail(row, QStringLiteral("duplicate name"));
        names.insert(row.name);
        checkRow(row, sourceDir);
    }
    checkCopies();
    return m_errors.isEmpty();
}

const ManifestRow* Manifest::find(const QString& name) const
{
    // The returned pointer refers into m_rows and is valid only while that list is unchanged.
    for (const ManifestRow& row : m_rows)
        if (row.name == name)
            return &row;
    return nullptr;
}

bool Manifest::parseLine(const QString& line, int number)
{
    // Seven columns without spaces are followed by a description that takes the rest of the line
    // and may contain spaces. A row must start in the first column, because leading blanks prevent
    // the match.
    static const QRegularExpression columns(
        QStringLiteral("^(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+(.+)$"));
    const QRegularExpressionMatch m = columns.match(line);
    ManifestRow row;
    row.line = number;
    if (!m.hasMatch()) {
        // The first word serves as the name, so that the error can still point at the row.
        row.name = line.section(' ', 0, 0, QString::SectionSkipEmpty);
        fail(row, QStringLiteral("needs eight columns: name size tree family source tint badge description"));
        return false;
    }
    row.name = m.captured(1);
    row.sizeText = m.captured(2);
    // Text that is no number becomes 0, which checkRow rejects.
    row.tree = m.captured(3).toInt();
    row.family = m.captured(4);
    // Only the first colon splits: "svg:a.svg" gives kind "svg" and argument "a.svg", and later
    // colons stay in the argument.
    row.sourceKind = m.captured(5).section(':', 0, 0);
    row.sourceArg = m.captured(5).section(':', 1);
    row.tint = m.captured(6);
    row.badge = m.captured(7);
    row.description = m.captured(8).trimmed();
    static const QRegularExpression sizeForm(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch s = sizeForm.match(row.sizeText);
    // Without a match the size keeps its invalid default, which checkRow reports for pictures
    // only, so other files may put any placeholder here.
    if (s.hasMatch())
        row.size = QSize(s.captured(1).toInt(), s.captured(2).toInt());
    m_rows << row;
    return true;
}

void Manifest::checkRow(const ManifestRow& row, const QString& sourceDir)
{
    // Every test runs even after an earlier one has failed, so a single row can add several
    // errors.
    static const QRegularExpression nameForm(QStringLiteral("^[a-z0-9_]+\\.(png|ico|wav)$|^NanumGothic\\w*\\.ttf$"));
    if (!nameForm.match(row.name).hasMatch())
        fail(row, QStringLiteral("bad file name"));
    if (row.tree != 1 && row.tree != 2)
        fail(row, QStringLiteral("tree must be 1 or 2"));
    if (!kSourceKinds.contains(row.sourceKind))
        fail(row, QStringLiteral("unknown source kind '%1'").arg(row.sourceKind));
    if (row.isPicture() && (row.size.width() <= 0 || row.size.height() <= 0))
        fail(row, QStringLiteral("zero or unreadable size '%1'").arg(row.sizeText));
    if (row.isPicture() && (row.size.width() > 2048 || row.size.height() > 2048))
        fail(row, QStringLiteral("size '%1' too large").arg(row.sizeText));
    if (row.isPicture() && !FamilyStyle::isKnown(row.family))
        fail(row, QStringLiteral("unknown family '%1'").arg(row.family));
    // A lone "-" means no badge. Otherwise names are joined with "+", as in "rec+war", and an
    // empty part counts as unknown.
    for (const QString& badge : row.badge.split('+')) {
        if (row.badge != "-" && !kBadges.contains(badge))
            fail(row, QStringLiteral("unknown badge '%1'").arg(badge));
    }
    if (row.sourceKind == "svg" || row.sourceKind == "adwaita") {
        const QString file = sourceDir + '/' + row.sourceKind + '/' + row.sourceArg;
        if (!QFileInfo::exists(file))
            fail(row, QStringLiteral("missing SVG %1").arg(file));
    }
    if ((row.sourceKind == "svg" || row.sourceKind == "adwaita") && row.isPicture()
        && qMax(row.size.width(), row.size.height()) <= 12)
        fail(row, QStringLiteral("pictures of 12 px or less are drawn on whole pixels, not from an SVG"));
    if (row.sourceKind == "pixel" && !PixelGlyphs::isKnown(row.sourceArg))
        fail(row, QStringLiteral("unknown pixel glyph '%1'").arg(row.sourceArg));
    if (row.sourceKind == "paint" && !ArtRegistry::isKnown(row.sourceArg))
        fail(row, QStringLiteral("unknown painter '%1'").arg(row.sourceArg));
    const bool glyph = row.sourceKind == "svg" || row.sourceKind == "adwaita" || row.sourceKind == "pixel";
    if (glyph && !SkinPalette::isTint(row.tint))
        fail(row, QStringLiteral("unknown tint '%1'").arg(row.tint));
    // Painter rows use the tint column for the painter's own parameter, so it is checked against
    // that painter and not against the palette.
    if (row.sourceKind == "paint" && !ArtRegistry::acceptsParameter(row.sourceArg, row.tint))
        fail(row, QStringLiteral("painter '%1' does not take '%2'").arg(row.sourceArg, row.tint));
    // Both sides must agree: picture files need a glyph, paint or copy source, and icon, sound and
    // font sources need a file that is no picture.
    if (row.isPicture() != (glyph || row.sourceKind == "paint" || row.sourceKind == "copy"))
        fail(row, QStringLiteral("source kind '%1' does not make this kind of file").arg(row.sourceKind));
}

void Manifest::checkCopies()
{
    for (const ManifestRow& row : qAsConst(m_rows)) {
        if (row.sourceKind != "copy")
            continue;
        const ManifestRow* original = find(row.sourceArg);
        // Copying a copy is refused, which rules out chains, loops and a row naming itself. The
        // original may stand later in the file, since all rows are loaded by now.
        if (!original || original->sourceKind == "copy")
            fail(row, QStringLiteral("copies '%1', which is no rendered row").arg(row.sourceArg));
        else if (original->size != row.size)
            fail(row, QStringLiteral("copies '%1' of another size").arg(row.sourceArg));
    }
}

void Manifest::fail(const ManifestRow& row, const QString& what)
{
    m_errors << QStringLiteral("%1: %2").arg(row.where(), what);
}
