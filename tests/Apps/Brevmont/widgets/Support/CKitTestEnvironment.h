#pragma once

#include "SvContainer.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace GUI_SKIN {
class CSkinEntry;
}

// The container a test hands to the widgets: the skin and no main window behind it.
class CTestContainer : public SvContainer
{
public:
    short COMMAND(unsigned int type, unsigned int kind, long long argument) override;
};

// The real skin library loaded as the program loads it, stored in the configuration
// hub and in one container; null while the library cannot be loaded.
class CKitTestEnvironment
{
public:
    static GUI_SKIN::CSkinEntry* Skin();
    static CTestContainer* Container();

    // Saves a grab under build/screenshots for people to look at; false when it cannot.
    static bool SaveScreenshot(const QImage& grab, const QString& fileName);
    // The colour drawn when colour is painted over the background, as the screen shows it.
    static QRgb Over(const QColor& colour, const QColor& background);
};
