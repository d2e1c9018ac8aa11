#include "CTestSkinLibrary.h"

#include "CLibWrapBase.h"

#include <Basis/Common/LibraryNames.h>

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

CTestSkinLibrary::CTestSkinLibrary() : m_library(CLibWrapBase::LibraryFilePath(QLatin1String(LibraryNames::Skin)))
{
    // Stays loaded for the process, as in the program.
    m_library.load();
}

GUI_SKIN::CSkinEntry* CTestSkinLibrary::Create()
{
    using Initialize = GUI_SKIN::CSkinEntry* (*)();
    const auto initialize = reinterpret_cast<Initialize>(m_library.resolve("SKIN_Initialize"));
    return initialize ? initialize() : nullptr;
}

int CTestSkinLibrary::Call(const char* name)
{
    const auto function = reinterpret_cast<int (*)()>(m_library.resolve(name));
    return function ? function() : -1;
}

QImage CTestSkinLibrary::FileImage(const QString& name)
{
    return QImage(QStringLiteral(":/SelvantaV2/images/") + name + QStringLiteral(".png"));
}

bool CTestSkinLibrary::ShowsFile(const QPixmap* picture, const QString& name)
{
    const QImage file = FileImage(name);
    return picture && !file.isNull() && SameImage(picture->toImage(), file);
}

bool CTestSkinLibrary::SameImage(const QImage& a, const QImage& b)
{
    return a.size() == b.size()
        && a.convertToFormat(QImage::Format_ARGB32_Premultiplied) == b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool CTestSkinLibrary::SaveForReview(const QImage& grab, const QString& fileName)
{
    const QDir build(qEnvironmentVariable("BREVMONT_BINARY_DIR", QCoreApplication::applicationDirPath() + "/.."));
    return build.mkpath(QStringLiteral("screenshots"))
        && grab.save(build.filePath(QStringLiteral("screenshots/") + fileName), "PNG");
}
