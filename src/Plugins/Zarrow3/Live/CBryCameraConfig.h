#pragma once

#include <QString>

// The fisheye setting a recorder's camera configuration text gives: a lens model
// line makes the camera a fisheye camera with that lens; else an options line
// naming fisheye makes it one with the lens "default".
struct CBryCameraConfig {
    bool fisheye = false;
    QString lensModel;

    void Parse(const QString& text);
    void Clear() { *this = CBryCameraConfig(); }
};
