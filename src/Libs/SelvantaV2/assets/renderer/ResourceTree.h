#pragma once

#include "Manifest.h"

#include <QByteArray>

// The text of the two resource collections under /SelvantaV2 and of the credits file.
class ResourceTree
{
public:
    static QString folderOf(const ManifestRow& row);
    static QByteArray qrc(const Manifest& manifest, int tree, const QStringList& extraFiles);
    static QByteArray credits(const Manifest& manifest);

private:
    static QString licenceOf(const ManifestRow& row);
};
