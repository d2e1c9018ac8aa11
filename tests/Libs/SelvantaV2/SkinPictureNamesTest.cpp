#include "CTestSkinLibrary.h"
#include "Manifest.h"
#include "SkinPictureNames.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace {

// Names the skin builds although no file carries them: those states and sets hold
// empty pictures.
const QSet<QString> kWithoutFile{
    QStringLiteral("ic_dropbox_open_disable"),
    QStringLiteral("ic_function_list_more_press"),
    QStringLiteral("rotation_ic_back_dis"),
    QStringLiteral("jov_icon_256"),
};

// Pictures the program opens by path, outside the skin's tables.
const QSet<QString> kOpenedByPath{
    QStringLiteral("thumbnail_connecting_image"),
    QStringLiteral("thumbnail_no_image"),
    QStringLiteral("map_ic_device_nor"),
};

QString Listed(QSet<QString> names)
{
    QStringList sorted = names.values();
    sorted.sort();
    return sorted.join(QLatin1Char(' '));
}

} // namespace

class SkinPictureNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtNamesAreTheManifestNames();
    void everyNamedPictureLoadsAtItsSize();

private:
    Manifest m_manifest;
    QHash<QString, QSize> m_pictures; // manifest picture name without ".png" -> size
};

void SkinPictureNamesTest::initTestCase()
{
    const QString path = QStringLiteral(SKIN_MANIFEST);
    QVERIFY2(m_manifest.load(path, QFileInfo(path).absolutePath()), qPrintable(m_manifest.errors().join('\n')));
    for (const ManifestRow& row : m_manifest.rows()) {
        if (row.isPicture())
            m_pictures.insert(row.name.chopped(4), row.size);
    }
    QVERIFY(!m_pictures.isEmpty());
}

void SkinPictureNamesTest::builtNamesAreTheManifestNames()
{
    const QSet<QString> built = SkinPictureNames::All();
    QSet<QString> listed(m_pictures.keyBegin(), m_pictures.keyEnd());
    QCOMPARE(Listed(built & kWithoutFile), Listed(kWithoutFile));
    QCOMPARE(Listed(listed & kWithoutFile), QString());
    QCOMPARE(Listed(listed & kOpenedByPath), Listed(kOpenedByPath));

    const QSet<QString> withFiles = built - kWithoutFile;
    const QSet<QString> forTables = listed - kOpenedByPath;
    QCOMPARE(Listed(withFiles - forTables), QString()); // built, but no file
    QCOMPARE(Listed(forTables - withFiles), QString()); // a file nothing builds
    QVERIFY(QFile::exists(QStringLiteral(":/SelvantaV2/images/jov_icon_256.ico")));
}

void SkinPictureNamesTest::everyNamedPictureLoadsAtItsSize()
{
    for (const QString& name : SkinPictureNames::All()) {
        const QImage picture = CTestSkinLibrary::FileImage(name);
        if (kWithoutFile.contains(name)) {
            QVERIFY2(picture.isNull(), qPrintable(name));
            continue;
        }
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QCOMPARE(picture.size(), m_pictures.value(name));
    }
}

QTEST_MAIN(SkinPictureNamesTest)
#include "SkinPictureNamesTest.moc"
