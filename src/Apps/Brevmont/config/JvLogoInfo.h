#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// The branding of the program, read from logo/info.xml beside it.
struct _JVLOGO_INFO_T
{
    QString Company;
    QString AppName = QStringLiteral("Selvanta2");
    QString URL;
    QString ProductName = QStringLiteral("Selvanta2");
    QString BackgroundImage;
    QString DisconnectImage;
    QString LockImage;
    QString Normal;
    QString Hover;
    QString Down;
    QString Disable;
    QString Login;
    QString TabBackground;
    QString ExecIcon;
    QStringList SplashImages;
    QColor TextColor = QColor(255, 255, 255, 0);
    QString CopyRight;
    QColor LineColor = QColor(255, 125, 125, 125);
    QColor SelectedLineColor = QColor(255, 0, 255, 0);
    quint32 BrandingCode = 0;
};
