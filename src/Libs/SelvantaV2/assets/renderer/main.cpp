// Renders the skin's pictures, icon, sound and font copies from the manifest.
// Usage: SelvantaV2Render <manifest> <font dir> <font licence> <out dir> [--write-credits | --check-credits]

#include "AssetBuilder.h"
#include "ResourceTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

namespace {
int report(const QStringList& errors)
{
    for (const QString& error : errors)
        std::fprintf(stderr, "SelvantaV2Render: %s\n", qPrintable(error));
    return errors.isEmpty() ? 0 : 1;
}

int credits(const QString& manifestPath, bool write)
{
    Manifest manifest;
    if (!manifest.load(manifestPath, QFileInfo(manifestPath).absolutePath()))
        return report(manifest.errors());
    const QString path = QFileInfo(manifestPath).absolutePath() + "/CREDITS.txt";
    const QByteArray expected = ResourceTree::credits(manifest);
    QFile file(path);
    if (write)
        return (file.open(QIODevice::WriteOnly) && file.write(expected) == expected.size()) ? 0 : 1;
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != expected)
        return report({QStringLiteral("%1 does not match the manifest; run the renderer with --write-credits").arg(path)});
    return 0;
}
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: %s <manifest> <font dir> <font licence> <out dir> [--write-credits]\n", argv[0]);
        return 2;
    }
    AssetBuilder::Paths paths{args[1], QFileInfo(args[1]).absolutePath(), args[2], args[3], args[4]};
    if (args.contains("--write-credits"))
        return credits(paths.manifest, true);
    if (credits(paths.manifest, false) != 0)
        return 1;
    for (const char* font : {"NanumGothic.ttf", "NanumGothicBold.ttf", "NanumGothicExtraBold.ttf"})
        QFontDatabase::addApplicationFont(paths.fontDir + QLatin1Char('/') + QLatin1String(font));
    AssetBuilder builder(paths);
    builder.run();
    return report(builder.errors());
}
