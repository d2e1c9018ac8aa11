#pragma once

#include "Manifest.h"

#include <QHash>
#include <QImage>

// Renders every row of the manifest into the output folder, then writes the two
// resource collections. Any failure is reported with the row it belongs to.
class AssetBuilder
{
public:
    struct Paths {
        QString manifest;
        QString sourceDir;   // folder of the manifest, svg/ and adwaita/
        QString fontDir;     // where Debian installs the Nanum fonts
        QString fontLicence; // Debian's copyright file of the fonts
        QString outDir;
    };

    explicit AssetBuilder(const Paths& paths) : m_paths(paths) {}
    bool run();
    QStringList errors() const { return m_errors; }

    static QImage renderPicture(const ManifestRow& row, const QString& sourceDir);
    static int frameNumber(const QString& name);

private:
    bool buildRow(const ManifestRow& row);
    bool writeFile(const ManifestRow& row, const QByteArray& bytes);
    QByteArray iconBytes() const;
    QString outPath(const ManifestRow& row) const;

    Paths m_paths;
    Manifest m_manifest;
    QStringList m_errors;
};
