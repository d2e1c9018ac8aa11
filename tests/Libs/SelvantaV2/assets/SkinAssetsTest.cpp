// Checks the skin resources through :/SelvantaV2/ against the manifest, and the
// renderer's own guarantees: identical output on a second run, bad rows refused.

#include "Manifest.h"
#include "PictureSets.h"
#include "SkinPalette.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFontDatabase>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <cmath>

namespace {
// Whatever is neither a font nor a sound is looked for among the images, the .ico file included.
QString resourcePath(const ManifestRow& row)
{
    const QString folder = row.name.endsWith(".ttf") ? "fonts" : row.name.endsWith(".wav") ? "wav" : "images";
    return QStringLiteral(":/SelvantaV2/%1/%2").arg(folder, row.name);
}

// A file that can't be opened reads as empty, so two missing files compare equal. The font test
// therefore checks for empty content before it compares.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pixels of near-full cover whose colour is within a small distance of the wanted one.
int pixelsNear(const QImage& image, const QColor& wanted)
{
    // The distance is the sum of the three channel differences: for a wanted (120, 190, 255) the
    // pixel (110, 180, 250) is 25 away and counts. ARGB32 holds colours not multiplied by their
    // alpha, so a soft edge doesn't darken them.
    int count = 0;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            if (qAlpha(p) >= 200 && std::abs(qRed(p) - wanted.red()) + std::abs(qGreen(p) - wanted.green())
                                        + std::abs(qBlue(p) - wanted.blue()) <= 30)
                ++count;
        }
    return count;
}

// The picture laid opaque on a background, so only what a person sees is compared.
QImage onBackground(const QImage& image, const QColor& background)
{
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(background);
    // The painter is a temporary that ends with this statement, before the image is returned.
    QPainter(&out).drawImage(0, 0, image);
    return out;
}

// Gives the renderer's exit code, or -1 if it did not start, ran longer than two minutes or
// crashed. The error text is filled in only once the process has finished. The offscreen platform
// lets it run without a display, and leak detection is turned off so that a leak report can't
// change the exit code.
int runRenderer(const QString& manifest, const QString& outDir, QString* errors = nullptr)
{
    QProcess renderer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    renderer.setProcessEnvironment(env);
    renderer.start(SELVANTA_RENDERER, {manifest, "/usr/share/fonts/truetype/nanum",
                                       "/usr/share/doc/fonts-nanum/copyright", outDir});
    if (!renderer.waitForFinished(120000))
        return -1;
    if (errors)
        *errors = QString::fromUtf8(renderer.readAllStandardError());
    return renderer.exitStatus() == QProcess::NormalExit ? renderer.exitCode() : -1;
}
}

class SkinAssetsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRowIsPresentAtItsSize();
    void absentNamesStayAbsent_data();
    void absentNamesStayAbsent();
    void noPictureIsEmptyOrFlat();
    void statesOfASetDifferAndShowTheirTints();
    void noTwoFilesAreIdenticalUnlessDeclared();
    void iconHoldsFourImages();
    void alertSoundHasTheCanonicalHeader();
    void fontsAreDebiansAndRegisterAsNanumGothic();
    void englishTranslationLoads();
    void renderingTwiceGivesIdenticalBytes();
    void badRowFailsNamingIt_data();
    void badRowFailsNamingIt();

private:
    // Loaded once in initTestCase() and only read afterwards. If loading fails, Qt Test runs none
    // of the test functions.
    Manifest m_manifest;
};

void SkinAssetsTest::initTestCase()
{
    QVERIFY2(m_manifest.load(SELVANTA_MANIFEST, QFileInfo(SELVANTA_MANIFEST).absolutePath()),
             qPrintable(m_manifest.errors().join('\n')));
}

void SkinAssetsTest::everyRowIsPresentAtItsSize()
{
    int pictures = 0;
    for (const ManifestRow& row : m_manifest.rows()) {
        QVERIFY2(QFile::exists(resourcePath(row)), qPrintable(row.where()));
        if (!row.isPicture())
            continue;
        ++pictures;
        QImageReader reader(resourcePath(row));
        QCOMPARE(reader.format(), QByteArray("png"));
        QVERIFY2(reader.size() == row.size, qPrintable(row.where()));
    }
    // Fixes the number of pictures, so a row lost from the manifest is noticed although all
    // remaining rows pass. Adding or removing a picture means changing it.
    QCOMPARE(pictures, 649);
}

void SkinAssetsTest::absentNamesStayAbsent_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"ic_dropbox_open_disable.png", "ic_function_list_more_press.png",
                             "rotation_ic_back_dis.png", "jov_icon_256.png"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Looks in both places, because a file can be in the resources without having a row in the
// manifest.
void SkinAssetsTest::absentNamesStayAbsent()
{
    QFETCH(QString, name);
    QVERIFY(!QFile::exists(":/SelvantaV2/images/" + name));
    QVERIFY(!m_manifest.find(name));
}

void SkinAssetsTest::noPictureIsEmptyOrFlat()
{
    for (const ManifestRow& row : m_manifest.rows()) {
        // Pictures of the fill family may be one flat colour. For the others, an image that fails
        // to load has no pixels, so it doesn't vary and fails here too.
        if (!row.isPicture() || row.family == "fill")
            continue;
        const QImage image = QImage(resourcePath(row)).convertToFormat(QImage::Format_ARGB32);
        bool varies = false;
        for (int y = 0; y < image.height() && !varies; ++y)
            for (int x = 0; x < image.width() && !varies; ++x)
                varies = image.pixel(x, y) != image.pixel(0, 0);
        QVERIFY2(varies, qPrintable(row.where() + " is one flat colour"));
    }
}

// Checks each set of states in three steps: glyphs show their tint, no two states look alike on
// skin colour 0, and no two differ in opacity alone. The last step reads both pictures at the same
// coordinates, so it expects the states of a set to be equally large.
void SkinAssetsTest::statesOfASetDifferAndShowTheirTints()
{
    const QColor background = SkinPalette::skin(0);
    for (const PictureSet& set : PictureSets::of(m_manifest)) {
        if (!set.states || set.members.size() < 2)
            continue;
        QVector<QImage> seen;
        for (const ManifestRow* row : set.members) {
            const QImage image(resourcePath(*row));
            seen << onBackground(image, background);
            const bool glyph = row->sourceKind == "svg" || row->sourceKind == "adwaita" || row->sourceKind == "pixel";
            if (glyph)
                QVERIFY2(pixelsNear(image, SkinPalette::glyph(row->tint)) > 0,
                         qPrintable(row->where() + " does not show its tint " + row->tint));
        }
        for (int i = 0; i < seen.size(); ++i)
            for (int j = i + 1; j < seen.size(); ++j)
                QVERIFY2(seen[i] != seen[j], qPrintable(set.members[i]->where() + " looks like " + set.members[j]->name));
        // the states differ in colour, not only in how opaque they are
        for (int i = 0; i < set.members.size(); ++i)
            for (int j = i + 1; j < set.members.size(); ++j) {
                QImage a = QImage(resourcePath(*set.members[i])).convertToFormat(QImage::Format_ARGB32);
                QImage b = QImage(resourcePath(*set.members[j])).convertToFormat(QImage::Format_ARGB32);
                // One background can hide a difference: a half-opaque black pixel and an empty one
                // look the same on black but not on white.
                QVERIFY2(onBackground(a, Qt::black) != onBackground(b, Qt::black)
                             || onBackground(a, Qt::white) != onBackground(b, Qt::white),
                         qPrintable(set.members[i]->where()));
                bool colourDiffers = false;
                for (int y = 0; y < a.height() && !colourDiffers; ++y)
                    for (int x = 0; x < a.width() && !colourDiffers; ++x) {
                        const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
                        const bool bothShown = qAlpha(pa) > 128 && qAlpha(pb) > 128;
                        // Full white against white at alpha 140 has equal colour bits and doesn't
                        // count as a difference. A pixel that is absent in one state and nearly
                        // solid in the other does, since the shape itself has changed.
                        const bool onlyOneShown = qMin(qAlpha(pa), qAlpha(pb)) == 0 && qMax(qAlpha(pa), qAlpha(pb)) > 200;
                        colourDiffers = (bothShown && (pa & 0xffffff) != (pb & 0xffffff)) || onlyOneShown;
                    }
                QVERIFY2(colourDiffers, qPrintable(set.members[i]->where() + " differs from " + set.members[j]->name
                                                   + " only in transparency"));
            }
    }
}

// Keeps the first row seen for each content hash and compares later rows with that one only. If B
// copies A and C copies B, C is held against A and fails, so a copy has to name the first row with
// that content.
void SkinAssetsTest::noTwoFilesAreIdenticalUnlessDeclared()
{
    QHash<QByteArray, QString> byHash;
    for (const ManifestRow& row : m_manifest.rows()) {
        const QByteArray hash = QCryptographicHash::hash(readAll(resourcePath(row)), QCryptographicHash::Sha256);
        if (byHash.contains(hash)) {
            const QString other = byHash.value(hash);
            const ManifestRow* first = m_manifest.find(other);
            const bool declared = (row.sourceKind == "copy" && row.sourceArg == other)
                               || (first->sourceKind == "copy" && first->sourceArg == row.name);
            QVERIFY2(declared, qPrintable(row.where() + " is identical to " + other));
            continue;
        }
        byHash.insert(hash, row.name);
    }
    // The other direction: a row declared as a copy must really have the same bytes as its source.
    for (const ManifestRow& row : m_manifest.rows())
        if (row.sourceKind == "copy")
            QCOMPARE(readAll(resourcePath(row)), readAll(":/SelvantaV2/images/" + row.sourceArg));
}

void SkinAssetsTest::iconHoldsFourImages()
{
    QImageReader reader(":/SelvantaV2/images/jov_icon_256.ico");
    QCOMPARE(reader.imageCount(), 4);
    QList<int> sides;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        QVERIFY(image.hasAlphaChannel());
        sides << image.width();
    }
    // The order of the images within the icon file doesn't matter, so the sides are sorted before
    // they are compared.
    std::sort(sides.begin(), sides.end());
    QCOMPARE(sides, (QList<int>{16, 32, 48, 256}));
}

void SkinAssetsTest::alertSoundHasTheCanonicalHeader()
{
    const QByteArray wav = readAll(":/SelvantaV2/wav/selvanta_sound_1.wav");
    QVERIFY(wav.size() > 44);
    // Everything after the 44 header bytes counts as sample data; both length fields of the
    // expected header are derived from it.
    const quint32 data = quint32(wav.size() - 44);
    QByteArray header;
    QDataStream s(&header, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    s << quint32(36 + data);
    s.writeRawData("WAVEfmt ", 8);
    // Plain PCM, two channels of 16 bits at 44100 Hz: 4 bytes for each pair of samples, hence
    // 44100 * 4 = 176400 bytes a second. The fields must be written in this order and width.
    s << quint32(16) << quint16(1) << quint16(2) << quint32(44100) << quint32(176400) << quint16(4) << quint16(16);
    s.writeRawData("data", 4);
    s << data;
    QCOMPARE(wav.left(44), header);
    const double seconds = data / 176400.0;
    QVERIFY2(seconds > 0.8 && seconds < 1.3, qPrintable(QString::number(seconds)));
    // The samples are read in the machine's own byte order, so this expects a little-endian
    // machine.
    const qint16* samples = reinterpret_cast<const qint16*>(wav.constData() + 44);
    int peak = 0;
    for (quint32 i = 0; i < data / 2; ++i)
        peak = qMax(peak, std::abs(int(samples[i])));
    // Full scale is 32768, so a peak of 16384 gives about -6.0 dB and lies within the limits.
    const double dbfs = 20.0 * std::log10(peak / 32768.0);
    QVERIFY2(dbfs > -7.5 && dbfs < -5.0, qPrintable(QString::number(dbfs)));
    QVERIFY(std::abs(samples[0]) < 200 && std::abs(samples[data / 2 - 1]) < 200);   // faded in and out
}

void SkinAssetsTest::fontsAreDebiansAndRegisterAsNanumGothic()
{
    for (const char* file : {"NanumGothic.ttf", "NanumGothicBold.ttf", "NanumGothicExtraBold.ttf"}) {
        const QByteArray shipped = readAll(QStringLiteral(":/SelvantaV2/fonts/") + file);
        QVERIFY(!shipped.isEmpty());
        // Compares with the fonts installed on the machine, so the test needs the Nanum package
        // there, in the version the resources were made from.
        QCOMPARE(shipped, readAll(QStringLiteral("/usr/share/fonts/truetype/nanum/") + file));
    }
    for (const char* file : {"NanumGothic.ttf", "NanumGothicBold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/SelvantaV2/fonts/") + file);
        QVERIFY(id >= 0);
        QVERIFY2(QFontDatabase::applicationFontFamilies(id).contains("NanumGothic"),
                 qPrintable(QFontDatabase::applicationFontFamilies(id).join(',')));
    }
    QVERIFY(QFile::exists(":/SelvantaV2/fonts/COPYING-fonts-nanum.txt"));
}

void SkinAssetsTest::englishTranslationLoads()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(BREVMONT_BIN_DIR "/translations/brevmont_en.qm")));
    QCOMPARE(translator.language(), QStringLiteral("en"));
}

// Renders the manifest into an empty folder and compares it file by file with the output of the
// build. The paths below both roots are the same: what follows SELVANTA_RENDERED is appended to
// the new folder. A file missing from the second run reads as empty and so differs from one with
// content.
void SkinAssetsTest::renderingTwiceGivesIdenticalBytes()
{
    QTemporaryDir out;
    QString errors;
    QCOMPARE(runRenderer(SELVANTA_MANIFEST, out.path(), &errors), 0);
    int compared = 0;
    QDirIterator it(SELVANTA_RENDERED, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(".stamp"))
            continue;
        const QString again = out.path() + path.mid(QString(SELVANTA_RENDERED).size());
        QVERIFY2(readAll(path) == readAll(again), qPrintable(path));
        ++compared;
    }
    // Guards against an empty or partly filled output folder, where the loop would pass after
    // comparing little.
    QVERIFY(compared >= 650);
}

void SkinAssetsTest::badRowFailsNamingIt_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("why");
    const QString good = "a_nor.png 10x10 1 art paint:loading - - fine\n";
    QTest::newRow("unknown source") << good + "b_nor.png 10x10 1 art brush:loading - - bad\n" << "unknown source kind";
    QTest::newRow("missing svg") << good + "b_nor.png 20x20 1 side svg:nothing.svg nor - bad\n" << "missing SVG";
    QTest::newRow("zero size") << good + "b_nor.png 0x10 1 art paint:loading - - bad\n" << "zero or unreadable size";
    // The first letter of the good row is a, so this builds a second a_nor.png. That is why
    // badRowFailsNamingIt() expects another name for this row alone.
    QTest::newRow("duplicate name") << good + good.left(1) + "_nor.png 10x10 1 art paint:loading - - again\n"
                                    << "duplicate name";
    QTest::newRow("unknown painter") << good + "b_nor.png 10x10 1 art paint:nothing - - bad\n" << "unknown painter";
    QTest::newRow("short row") << good + "b_nor.png 10x10 1\n" << "needs eight columns";
    QTest::newRow("tiny from svg") << good + "b_nor.png 12x12 1 side svg:camera.svg nor - bad\n" << "pictures of 12 px or less";
    QTest::newRow("unknown tint") << good + "b_nor.png 20x20 1 side pixel:plus pink - bad\n" << "unknown tint";
}

void SkinAssetsTest::badRowFailsNamingIt()
{
    QFETCH(QString, rows);
    QFETCH(QString, why);
    const QString named = QTest::currentDataTag() == QByteArray("duplicate name") ? "line 2 (a_nor.png)"
                                                                                 : "line 2 (b_nor.png)";
    QTemporaryDir dir;
    QFile manifest(dir.filePath("bad.manifest"));
    QVERIFY(manifest.open(QIODevice::WriteOnly));
    manifest.write(rows.toUtf8());
    // Closing writes the buffered rows out before the renderer, a separate process, reads them.
    manifest.close();
    QString errors;
    QVERIFY(runRenderer(manifest.fileName(), dir.filePath("out"), &errors) != 0);
    QVERIFY2(errors.contains(named + ": " + why), qPrintable(errors));
    // A refused manifest must leave no resource list behind that a build could pick up.
    QVERIFY(!QFile::exists(dir.filePath("out/SelvantaV2.qrc")));
}

QTEST_MAIN(SkinAssetsTest)
#include "SkinAssetsTest.moc"
