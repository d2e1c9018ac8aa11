#include "AssetBuilder.h"

#include "AlertSound.h"
#include "ArtKit.h"
#include "ArtRegistry.h"
#include "GlyphPicture.h"
#include "IconFile.h"
#include "ResourceTree.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>

namespace {
const char kFontLicenceName[] = "fonts/COPYING-fonts-nanum.txt";

bool writeIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
        return true;
    current.close();
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}
}

bool AssetBuilder::run()
{
    if (!m_manifest.load(m_paths.manifest, m_paths.sourceDir)) {
        m_errors = m_manifest.errors();
        return false;
    }
    for (const char* folder : {"images", "fonts", "wav"})
        QDir().mkpath(m_paths.outDir + QLatin1Char('/') + QLatin1String(folder));
    for (const ManifestRow& row : m_manifest.rows())
        if (row.sourceKind != "copy")
            buildRow(row);
    for (const ManifestRow& row : m_manifest.rows())
        if (row.sourceKind == "copy")
            buildRow(row);
    QFile licence(m_paths.fontLicence);
    if (!licence.open(QIODevice::ReadOnly))
        m_errors << QStringLiteral("cannot read the font licence %1").arg(m_paths.fontLicence);
    else
        writeIfChanged(m_paths.outDir + '/' + kFontLicenceName, licence.readAll());
    for (int tree = 1; tree <= 2; ++tree) {
        const QStringList extra = tree == 1 ? QStringList{kFontLicenceName} : QStringList{};
        const QString name = tree == 1 ? "SelvantaV2.qrc" : "SelvantaV2_2.qrc";
        if (!writeIfChanged(m_paths.outDir + '/' + name, ResourceTree::qrc(m_manifest, tree, extra)))
            m_errors << QStringLiteral("cannot write %1").arg(name);
    }
    return m_errors.isEmpty();
}

QString AssetBuilder::outPath(const ManifestRow& row) const
{
    return m_paths.outDir + '/' + ResourceTree::folderOf(row) + '/' + row.name;
}

int AssetBuilder::frameNumber(const QString& name)
{
    static const QRegularExpression digits(QStringLiteral("_(\\d+)\\.png$"));
    const QRegularExpressionMatch m = digits.match(name);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QImage AssetBuilder::renderPicture(const ManifestRow& row, const QString& sourceDir)
{
    if (row.sourceKind != "paint")
        return GlyphPicture::render(row, sourceDir);
    QImage image(row.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const ArtRequest request{row.size, row.tint, frameNumber(row.name), sourceDir};
    ArtRegistry::function(row.sourceArg)(p, request);
    return image;
}

bool AssetBuilder::buildRow(const ManifestRow& row)
{
    if (row.sourceKind == "copy") {
        QFile original(m_paths.outDir + "/images/" + row.sourceArg);
        if (!original.open(QIODevice::ReadOnly)) {
            m_errors << QStringLiteral("%1: the copied picture was not made").arg(row.where());
            return false;
        }
        return writeFile(row, original.readAll());
    }
    if (row.sourceKind == "font") {
        QFile font(m_paths.fontDir + '/' + row.sourceArg);
        if (!font.open(QIODevice::ReadOnly)) {
            m_errors << QStringLiteral("%1: cannot read %2").arg(row.where(), font.fileName());
            return false;
        }
        return writeFile(row, font.readAll());
    }
    if (row.sourceKind == "sound")
        return writeFile(row, AlertSound::wav());
    if (row.sourceKind == "icon")
        return writeFile(row, iconBytes());
    const QImage image = renderPicture(row, m_paths.sourceDir);
    if (image.size() != row.size) {
        m_errors << QStringLiteral("%1: rendering failed").arg(row.where());
        return false;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return writeFile(row, png);
}

QByteArray AssetBuilder::iconBytes() const
{
    QVector<QImage> images;
    for (const int side : {16, 32, 48, 256}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        ArtKit::emblem(p, QRectF(0, 0, side, side), m_paths.sourceDir);
        p.end();
        images << image;
    }
    return IconFile::encode(images);
}

bool AssetBuilder::writeFile(const ManifestRow& row, const QByteArray& bytes)
{
    if (!writeIfChanged(outPath(row), bytes)) {
        m_errors << QStringLiteral("%1: cannot write %2").arg(row.where(), outPath(row));
        return false;
    }
    return true;
}
