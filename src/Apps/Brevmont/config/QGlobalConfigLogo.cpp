// logo/info.xml: the branding of QGlobalConfig.
#include "QGlobalConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace {

const int kMajorCodeShift = 24;
const quint32 kMinorCodeMask = 0xFF;

QString LogoDir()
{
    return QStringLiteral("%1/logo/").arg(QCoreApplication::applicationDirPath());
}

// "<logo>/<name>"; empty when the name leads outside the logo folder.
QString LogoPath(const QString& name)
{
    const QString path = QStringLiteral("%1/logo/%2").arg(QCoreApplication::applicationDirPath(), name);
    if (name.isEmpty())
        return path;
    if (QDir::isAbsolutePath(name) || !QDir::cleanPath(path).startsWith(LogoDir())) {
        qWarning("[QGlobalConfig::InitCustomInfo] ERROR - %s names a file outside the logo folder",
                 qUtf8Printable(name));
        return QString();
    }
    return path;
}

QString ChildText(const QDomElement& parent, const char* name)
{
    return parent.firstChildElement(QLatin1String(name)).text();
}

QDomElement FindElement(const QDomDocument& document, const char* name)
{
    return document.elementsByTagName(QLatin1String(name)).at(0).toElement();
}

void SetPathIfGiven(QString& field, const QString& name)
{
    if (!name.isEmpty())
        field = LogoPath(name);
}

void SetSignedColorIfGiven(QColor& color, const QString& text)
{
    if (!text.isEmpty())
        color.setRgba(static_cast<QRgb>(text.toInt()));
}

void ReadDisplay(const QDomElement& display, _JVLOGO_INFO_T& info)
{
    SetPathIfGiven(info.BackgroundImage, ChildText(display, "BackgroundImage"));
    SetPathIfGiven(info.DisconnectImage, ChildText(display, "DisconnectImage"));
    SetPathIfGiven(info.LockImage, ChildText(display, "LockImage"));
    SetSignedColorIfGiven(info.LineColor, ChildText(display, "LineColor"));
    SetSignedColorIfGiven(info.SelectedLineColor, ChildText(display, "SelectedLineColor"));
}

void ReadIcons(const QDomElement& icons, _JVLOGO_INFO_T& info)
{
    const QDomElement menuButton = icons.firstChildElement(QStringLiteral("MenuButton"));
    if (!menuButton.isNull()) {
        info.Normal = LogoPath(ChildText(menuButton, "Normal"));
        info.Hover = LogoPath(ChildText(menuButton, "Hover"));
        info.Down = LogoPath(ChildText(menuButton, "Down"));
        info.Disable = LogoPath(ChildText(menuButton, "Disable"));
    }
    info.Login = LogoPath(ChildText(icons, "Login"));
    info.TabBackground = LogoPath(ChildText(icons, "TabBackground"));
    info.ExecIcon = LogoPath(ChildText(icons, "ExecIcon"));
}

void ReadSplash(const QDomElement& splash, _JVLOGO_INFO_T& info)
{
    const QString textColor = ChildText(splash, "TextColor");
    if (!textColor.isEmpty())
        info.TextColor.setRgba(textColor.toUInt());
    info.CopyRight = ChildText(splash, "CopyRight");
    const QString folder = LogoPath(ChildText(splash, "Folder"));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        info.SplashImages.append(file.absoluteFilePath());
}

} // namespace

void QGlobalConfig::InitCustomInfo()
{
    m_stLogoInfo.AppName = QStringLiteral("Selvanta2");
    m_stLogoInfo.ProductName = QStringLiteral("Selvanta2");

    QFile file(LogoPath(QStringLiteral("info.xml")));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return;
    const QDomElement clientInfo = FindElement(document, "ClientInfo");
    if (clientInfo.isNull())
        return;

    m_stLogoInfo.AppName = ChildText(clientInfo, "AppName");
    m_stLogoInfo.Company = ChildText(clientInfo, "Company");
    m_stLogoInfo.ProductName = ChildText(clientInfo, "ProductName");
    const quint32 nMajor = ChildText(clientInfo, "MajorCode").toUInt();
    const quint32 nMinor = ChildText(clientInfo, "MinorCode").toUInt();
    m_stLogoInfo.BrandingCode = (nMajor << kMajorCodeShift) | (nMinor & kMinorCodeMask);
    if (m_stLogoInfo.AppName.isEmpty())
        m_stLogoInfo.AppName = QStringLiteral("Selvanta2");

    const QDomElement update = clientInfo.firstChildElement(QStringLiteral("Update"));
    if (!update.isNull())
        m_stLogoInfo.URL = ChildText(update, "URL");

    const QDomElement display = FindElement(document, "Display");
    if (!display.isNull())
        ReadDisplay(display, m_stLogoInfo);
    const QDomElement icons = FindElement(document, "Icons");
    if (!icons.isNull())
        ReadIcons(icons, m_stLogoInfo);
    const QDomElement splash = FindElement(document, "Splash");
    if (!splash.isNull())
        ReadSplash(splash, m_stLogoInfo);
}
