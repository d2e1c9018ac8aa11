// logo/info.xml beside the program: the branding that every configuration hub reads.
#include "QGlobalConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Each check puts an info.xml into a logo folder next to the test program, creates a QGlobalConfig
// and compares what GetLogoInfo returns. The data rows give the XML, a field name and the expected
// text; Describe turns the whole record into texts so that one test body can check strings,
// colours and the numeric code alike. The tests share that folder on disk, so init rebuilds it
// before a test or data row runs. The hub has to be created after the file is written and closed.
QString LogoDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/logo");
}

QString Color(const QColor& color)
{
    // The number is alpha, red, green, blue in hex without leading zeros, so opaque green is
    // ff00ff00 and a colour of value 0 is just "0".
    return QString::number(color.rgba(), 16);
}

QMap<QString, QString> Describe(const _JVLOGO_INFO_T& info)
{
    // The keys are the names used in the "field" column. An unknown name yields an empty string
    // from value(), which would equal an expected "", so a new row needs a matching key here.
    return {
        {"Company", info.Company},
        {"AppName", info.AppName},
        {"URL", info.URL},
        {"ProductName", info.ProductName},
        {"BackgroundImage", info.BackgroundImage},
        {"DisconnectImage", info.DisconnectImage},
        {"Normal", info.Normal},
        {"Login", info.Login},
        {"ExecIcon", info.ExecIcon},
        {"Splash", info.SplashImages.join(QLatin1Char('|'))},
        {"TextColor", Color(info.TextColor)},
        {"CopyRight", info.CopyRight},
        {"LineColor", Color(info.LineColor)},
        {"SelectedLineColor", Color(info.SelectedLineColor)},
        {"Code", QString::number(info.BrandingCode, 16)},
    };
}

QString Branding(const QString& clientInfo, const QString& rest = QString())
{
    // Both texts go in with one arg call, so a percent sign with a digit inside the first is not
    // taken for a marker. Without a second argument the document holds ClientInfo alone.
    return QStringLiteral("<?xml version=\"1.0\"?><Info><ClientInfo>%1</ClientInfo>%2</Info>").arg(clientInfo, rest);
}

} // namespace

class HubBrandingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void brandingIsRead_data();
    void brandingIsRead();
    void splashListsThePlainFilesOfItsFolder();
};

void HubBrandingTest::init()
{
    QDir(LogoDir()).removeRecursively();
    QVERIFY(QDir().mkpath(LogoDir()));
}

void HubBrandingTest::cleanupTestCase()
{
    QDir(LogoDir()).removeRecursively();
}

void HubBrandingTest::brandingIsRead_data()
{
    // The closing slash matters: the row with the empty menu image expects exactly this text.
    const QString logo = LogoDir() + QLatin1Char('/');
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // A null content means that no info.xml is written at all, which is different from writing an
    // empty one.
    QTest::newRow("no file, name") << QString() << "AppName" << "Selvanta2";
    QTest::newRow("no file, product") << QString() << "ProductName" << "Selvanta2";
    QTest::newRow("no file, code") << QString() << "Code" << "0";
    QTest::newRow("no file, line colour") << QString() << "LineColor" << "7dff7d7d";
    // XML that breaks off gives the same name as a missing file.
    QTest::newRow("not well-formed") << "<Info><ClientInfo>" << "AppName" << "Selvanta2";
    QTest::newRow("no client info") << "<Info><Display><LockImage>a.png</LockImage></Display></Info>"
                                    << "Company" << "";
    // An empty name falls back to the default name, while the next row shows that a missing
    // ProductName ends up empty once the file could be read.
    QTest::newRow("empty name") << Branding("<AppName></AppName><ProductName>P</ProductName>") << "AppName"
                                << "Selvanta2";
    QTest::newRow("missing product") << Branding("<AppName>A</AppName>") << "ProductName" << "";
    // The major code sits in the top byte and the minor code in the lowest: 3 * 2^24 + 7 is
    // 3000007 in hex.
    QTest::newRow("codes") << Branding("<MajorCode>3</MajorCode><MinorCode>7</MinorCode>") << "Code" << "3000007";
    // 258 is 0x102; its low byte 02 is kept and the upper part is dropped, so it does not spill
    // into the other bytes.
    QTest::newRow("minor code keeps its low byte")
        << Branding("<MajorCode>1</MajorCode><MinorCode>258</MinorCode>") << "Code" << "1000002";
    QTest::newRow("update URL") << Branding("<Update><URL>http://u</URL></Update>") << "URL" << "http://u";
    // An empty Normal is still joined to the logo folder, unlike the empty background in the next
    // row, which stays empty.
    QTest::newRow("empty menu image is the logo folder")
        << Branding({}, "<Icons><MenuButton><Normal></Normal></MenuButton></Icons>") << "Normal" << logo;
    QTest::newRow("empty background keeps the default")
        << Branding({}, "<Display><BackgroundImage></BackgroundImage></Display>") << "BackgroundImage" << "";
    QTest::newRow("image in the logo folder")
        << Branding({}, "<Display><DisconnectImage>off.png</DisconnectImage></Display>") << "DisconnectImage"
        << logo + "off.png";
    // A relative path that climbs out of the logo folder gives an empty text instead of a path;
    // the next row expects the same for an absolute path.
    QTest::newRow("image outside the logo folder")
        << Branding({}, "<Display><DisconnectImage>../../etc/passwd</DisconnectImage></Display>")
        << "DisconnectImage" << "";
    QTest::newRow("absolute image path")
        << Branding({}, "<Icons><ExecIcon>/etc/passwd</ExecIcon></Icons>") << "ExecIcon" << "";
    QTest::newRow("icons without menu button")
        << Branding({}, "<Icons><Login>in.png</Login></Icons>") << "Login" << logo + "in.png";
    // LineColor is read as a signed 32-bit number: -16711936 has the bits ff00ff00. The same bits
    // written as 4278255360 exceed 2147483647, and the next row expects 0 for them.
    QTest::newRow("opaque green as signed number")
        << Branding({}, "<Display><LineColor>-16711936</LineColor></Display>") << "LineColor" << "ff00ff00";
    QTest::newRow("opaque green beyond the signed range")
        << Branding({}, "<Display><LineColor>4278255360</LineColor></Display>") << "LineColor" << "0";
    // TextColor, unlike LineColor, accepts the unsigned spelling of the same bits.
    QTest::newRow("text colour as unsigned number")
        << Branding({}, "<Splash><TextColor>4278255360</TextColor></Splash>") << "TextColor" << "ff00ff00";
    QTest::newRow("copyright") << Branding("<Company>NOBRAND</Company>", "<Splash><CopyRight>(c) X</CopyRight></Splash>")
                               << "CopyRight" << "(c) X";
}

void HubBrandingTest::brandingIsRead()
{
    QFETCH(QString, content);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    // The block also closes the file at its end, so the buffered text is on disk before the hub is
    // created.
    if (!content.isNull()) {
        QFile file(LogoDir() + QStringLiteral("/info.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }
    const QGlobalConfig hub;
    QCOMPARE(Describe(*hub.GetLogoInfo()).value(field), expected);
}

void HubBrandingTest::splashListsThePlainFilesOfItsFolder()
{
    const QDir splash(LogoDir() + QStringLiteral("/splash"));
    // One call makes both the splash folder and a folder inside it; the inner folder must not turn
    // up among the images.
    QVERIFY(splash.mkpath(QStringLiteral("inner")));
    // Written as b, then a, so that the expected order a, b can't come from the order of creation.
    for (const char* name : {"b.png", "a.png"}) {
        QFile image(splash.filePath(QLatin1String(name)));
        QVERIFY(image.open(QIODevice::WriteOnly));
    }
    QFile file(LogoDir() + QStringLiteral("/info.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Branding({}, "<Splash><Folder>splash</Folder></Splash>").toUtf8());
    // Without closing here the text could still be in the buffer when the hub reads the file,
    // since this object lives until the end of the test.
    file.close();

    const QGlobalConfig hub;
    QCOMPARE(hub.GetLogoInfo()->SplashImages, (QStringList{splash.filePath("a.png"), splash.filePath("b.png")}));
}

QTEST_GUILESS_MAIN(HubBrandingTest)

#include "tst_HubBranding.moc"
