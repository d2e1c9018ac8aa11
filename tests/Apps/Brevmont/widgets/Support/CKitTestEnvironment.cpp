/*
 * Gives the tests one shared skin and container, plus helpers for screenshots and expected
 * colours.
 */
#include "CKitTestEnvironment.h"

#include "QGlobalConfig.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

short CTestContainer::COMMAND(unsigned int, unsigned int, long long)
{
    return 0;
}

GUI_SKIN::CSkinEntry* CKitTestEnvironment::Skin()
{
    // Each call stores the result in both places again, a null one included.
    GUI_SKIN::CSkinEntry* skin = GetSkinLibrary();
    QGlobalConfig::GetInstance()->SetSkinLibrary(skin);
    Container()->SetSkinEntry(skin);
    return skin;
}

CTestContainer* CKitTestEnvironment::Container()
{
    static CTestContainer container;
    return &container;
}

bool CKitTestEnvironment::SaveScreenshot(const QImage& grab, const QString& fileName)
{
    // Without the environment variable, the parent of the executable's directory is used.
    const QDir build(qEnvironmentVariable("BREVMONT_BINARY_DIR", QCoreApplication::applicationDirPath() + "/.."));
    return build.mkpath(QStringLiteral("screenshots"))
        && grab.save(build.filePath(QStringLiteral("screenshots/") + fileName), "PNG");
}

QRgb CKitTestEnvironment::Over(const QColor& colour, const QColor& background)
{
    // The format is opaque, so black at alpha 128 over white yields about 127 per channel, with
    // full alpha.
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(background);
    QPainter(&pixel).fillRect(0, 0, 1, 1, colour);
    return pixel.pixel(0, 0);
}
