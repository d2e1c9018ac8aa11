#pragma once

#include <Basis/Common/CSkinEntry.h>

#include <QImage>
#include <QLibrary>
#include <QString>

class QPixmap;

// The skin library opened by name from the program's folder, as the program opens
// it, and the picture files of its resources.
class CTestSkinLibrary
{
public:
    CTestSkinLibrary();

    bool IsLoaded() const { return m_library.isLoaded(); }
    QString ErrorString() const { return m_library.errorString(); }
    // A new skin from SKIN_Initialize; null when the entry is missing.
    GUI_SKIN::CSkinEntry* Create();
    // Calls one of the library's exported int functions without arguments; -1 when missing.
    int Call(const char* name);

    // The resource file of a picture name, as an image; null for a missing file.
    static QImage FileImage(const QString& name);
    // True when the picture shows the file of the name pixel for pixel.
    static bool ShowsFile(const QPixmap* picture, const QString& name);
    static bool SameImage(const QImage& a, const QImage& b);
    // Saves a grab for people to look at under build/screenshots; false when it cannot.
    static bool SaveForReview(const QImage& grab, const QString& fileName);

private:
    QLibrary m_library;
};
