/*
 * Checks the records SelvantaV2 builds from picture names, ids and attribute bits, and what it
 * returns for empty, unknown or missing input. One skin is loaded in initTestCase and shared by
 * the tests, which Qt Test runs in the order the slots are declared. A function ending in _data
 * supplies the rows that the test of the same name fetches. Compound records are held in Owned and
 * freed through Release, while pixmaps, fonts, movies and separate colour sets are deleted by a
 * plain QScopedPointer.
 */
#include "SelvantaV2.h"
#include "SkinRecords.h"

#include <QFile>
#include <QFont>
#include <QIcon>
#include <QMovie>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

using namespace GUI_SKIN;

namespace {

// QScopedPointer calls cleanup for a null pointer too, so Release also runs where a test expects
// no record.
template <typename Record>
struct Releaser
{
    static void cleanup(Record* record) { Release(record); }
};

template <typename Record>
using Owned = QScopedPointer<Record, Releaser<Record>>;

// A null set gives an empty list, which differs from five invalid colours, so comparing with
// kInvalid also proves that the set exists.
QList<QColor> Colours(const COLORSET* set)
{
    return set ? QList<QColor>(std::begin(set->color), std::end(set->color)) : QList<QColor>();
}

const QList<QColor> kInvalid{QColor(), QColor(), QColor(), QColor(), QColor()};

// A picture of one colour, written as a file.
bool WritePicture(const QString& path, const QColor& colour)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

// QColor ignores the alpha of a QRgb, so the 0 for a null picture would read as black; callers
// check the pointer first.
QRgb CornerOf(const QPixmap* picture)
{
    return picture ? picture->toImage().pixel(0, 0) : 0;
}

} // namespace

class SkinBuilderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stripForm_data();
    void stripForm();
    void suffixFormWithoutPictures_data();
    void suffixFormWithoutPictures();
    void pictureSources();
    void recordsWithEmptyNames();
    void textButtonInfos();
    void unknownColourSetsStayInvalid();
    void lineInfos();
    void fontsAreSetInPixels();
    void fileLookUpsSearchTheProgramFolder();
    void moviesComeFromTheImagesFolder();
    void cleanupTestCase();

private:
    SelvantaV2* m_skin = nullptr;
};

void SkinBuilderTest::initTestCase()
{
    m_skin = new SelvantaV2;
    // Has to be announced before loadGui logs it; an announced message that does not come fails
    // the test.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^load gui : \\d+$")));
    QVERIFY(m_skin->loadGui());
}

void SkinBuilderTest::stripForm_data()
{
    QTest::addColumn<QString>("strip");
    QTest::addColumn<int>("attr");
    // The frame each state is cut from, in the order normal, pressed, hover, disabled, selected; -1: none.
    QTest::addColumn<QList<int>>("frames");
    QTest::addColumn<bool>("colours");

    // Five frames of 40 px make 200 px. Here disabled is frame 4 and selected frame 3; in the 160
    // px strip disabled is frame 3 and selected has no picture.
    QTest::newRow("200 px, with selected") << "test_strip_five" << 0x08 << QList<int>{0, 1, 2, 4, 3} << false;
    QTest::newRow("160 px, without selected") << "test_strip_four" << 0x07 << QList<int>{0, 1, 2, 3, -1} << false;
    // 0x27 adds only 0x20 to the row above, and with it a colour set is expected.
    QTest::newRow("with colours") << "test_strip_four" << 0x27 << QList<int>{0, 1, 2, 3, -1} << true;
}

void SkinBuilderTest::stripForm()
{
    QFETCH(QString, strip);
    QFETCH(int, attr);
    QFETCH(QList<int>, frames);
    QFETCH(bool, colours);

    const QImage whole(QStringLiteral(":/SelvantaV2/images/") + strip + QStringLiteral(".png"));
    QVERIFY(!whole.isNull());
    const Owned<BUTTONIMG> set(m_skin->getButtonImages(strip, QStringLiteral("label"), QStringLiteral("group"), 1,
                                                       quint32(attr), 0));
    QVERIFY(set);
    const QPixmap* pictures[] = {set->img_normal, set->img_pressed, set->img_hover, set->img_disabled,
                                 set->img_selected};
    for (int state = 0; state < StateCount; ++state) {
        const int frame = frames[state];
        // A state without a picture must have a null pointer, not an empty pixmap.
        if (frame < 0) {
            QCOMPARE(pictures[state], nullptr);
            continue;
        }
        QVERIFY(pictures[state]);
        // Frame 4 of the five-frame strip, for example, covers x = 160 to 199.
        const QImage expected = whole.copy(frame * 40, 0, 40, whole.height());
        QCOMPARE(pictures[state]->size(), QSize(40, whole.height()));
        // The pixmap may come back in another pixel format, and images of different formats need
        // not compare equal, so the formats are matched first.
        QCOMPARE(pictures[state]->toImage().convertToFormat(expected.format()), expected);
    }
    QCOMPARE(set->bg_colors != nullptr, colours);
    QCOMPARE(*set->label_text, QStringLiteral("label"));
    QCOMPARE(*set->group_text, QStringLiteral("group"));
    QCOMPARE(set->attr, quint32(attr));

    // An empty strip name gives no record, even when the attributes ask for colours.
    QVERIFY(!m_skin->getButtonImages(QString(), QString(), QString(), 0, quint32(attr), 0));
}

void SkinBuilderTest::suffixFormWithoutPictures_data()
{
    QTest::addColumn<int>("attr");
    QTest::addColumn<bool>("built");
    // 39 is 0x27 and 7 is 0x07: with 0x20 the record is built for its colours alone, without it
    // there is nothing to build.
    QTest::newRow("colours only") << 39 << true;
    QTest::newRow("neither pictures nor colours") << 7 << false;
}

// An empty base name and empty suffixes name no picture at all.
void SkinBuilderTest::suffixFormWithoutPictures()
{
    QFETCH(int, attr);
    QFETCH(bool, built);
    const QString none;
    const Owned<BUTTONIMG> set(
        m_skin->getButtonImages(none, none, none, 0, quint32(attr), 0, none, none, none, none, none));
    QCOMPARE(bool(set), built);
    // For attribute 7 null is the expected result, and the checks below need a record.
    if (!set)
        return;
    for (const QPixmap* picture :
         {set->img_normal, set->img_pressed, set->img_hover, set->img_disabled, set->img_selected})
        QCOMPARE(picture, nullptr);
    QCOMPARE(Colours(set->bg_colors),
             (QList<QColor>{QColor(8, 23, 35), QColor(8, 23, 35), QColor(17, 33, 48), QColor(17, 33, 48),
                            QColor(17, 33, 48)}));
}

// An empty name gives a null pointer, but an unknown one gives a pixmap object that is itself
// null, so callers have two cases to check.
void SkinBuilderTest::pictureSources()
{
    QCOMPARE(m_skin->getPixmap(QString(), 0), nullptr);
    const QScopedPointer<QPixmap> strip(m_skin->getPixmap(QStringLiteral("test_strip_five"), 0));
    QVERIFY(strip && !strip->isNull());
    const QScopedPointer<QPixmap> missing(m_skin->getPixmap(QStringLiteral("no_such_picture"), 0));
    QVERIFY(missing && missing->isNull());
    // Every variant reads the one folder.
    const QScopedPointer<QPixmap> variant(m_skin->getPixmap(QStringLiteral("test_strip_five"), 2));
    QVERIFY(variant);
    QCOMPARE(variant->toImage(), strip->toImage());
}

// One empty name in these positions is enough to get no static image, picture or image info,
// whereas an icon record is built even so.
void SkinBuilderTest::recordsWithEmptyNames()
{
    const QString name = QStringLiteral("test_strip_five");
    const QString none;
    QVERIFY(!Owned<_STATICIMG>(m_skin->getStaticImages(name, none, name, name, name, 0, 0)));
    QVERIFY(!Owned<PIXIMG>(m_skin->getPixmapImages(none, name, name, 0, 0)));
    QVERIFY(!Owned<IMAGEINFO>(m_skin->getImageInfos(name, name, name, name, none, 0)));

    const Owned<IMAGEINFO> info(m_skin->getImageInfos(name, name, QStringLiteral("test_strip_four"), name, name, 0));
    QVERIFY(info);
    for (const QPixmap* image : info->image)
        QVERIFY(image && !image->isNull());
    // Only the third name differs, so finding that strip at index 2 ties the array to the order of
    // the arguments.
    QCOMPARE(info->image[2]->toImage(), QPixmap(QStringLiteral(":/SelvantaV2/images/test_strip_four.png")).toImage());

    const Owned<ICONIMG> icon(m_skin->getIconImages(none, name, none, 3, none, none, none, none));
    QVERIFY(icon && icon->icon);
    QVERIFY(icon->icon->isNull());
    // The size of a default QSize, since no picture gave it another one.
    QCOMPARE(icon->size, QSize(-1, -1));
    QCOMPARE(*icon->label_text, name);
    QCOMPARE(icon->attr, 3u);
}

void SkinBuilderTest::textButtonInfos()
{
    const Owned<TEXT_BUTTON> seven(m_skin->getTextButtonInfos(7, QStringLiteral("one"), QStringLiteral("two"), 47));
    QVERIFY(seven);
    QCOMPARE(seven->size, QSize(105, 40));
    const QColor dark(17, 33, 48);
    QCOMPARE(Colours(seven->bg_colors), (QList<QColor>{dark, dark, dark, dark, dark}));
    QCOMPARE(seven->line_colors->color[StateNormal], QColor(255, 255, 255));
    QCOMPARE(seven->text_colors->color[StatePressed], QColor(7, 139, 248));
    QCOMPARE(*seven->label_text, QStringLiteral("one"));
    QCOMPARE(*seven->group_text, QStringLiteral("two"));
    QCOMPARE(seven->attr, 47u);

    // Id 12 still gives a record, but with a size of zero.
    const Owned<TEXT_BUTTON> twelve(m_skin->getTextButtonInfos(12, QString(), QString(), 39));
    QVERIFY(twelve);
    QCOMPARE(twelve->size, QSize(0, 0));
}

void SkinBuilderTest::unknownColourSetsStayInvalid()
{
    // QScopedPointer can be neither copied nor moved, so this array relies on C++17 building its
    // elements in place.
    const QScopedPointer<COLORSET> sets[] = {
        QScopedPointer<COLORSET>(m_skin->getTextColors(200)),
        QScopedPointer<COLORSET>(m_skin->getButtonColors(9)),
        QScopedPointer<COLORSET>(m_skin->getTextButtonColors(15)),
        QScopedPointer<COLORSET>(m_skin->getLineButtonColors(144)),
    };
    for (const auto& set : sets)
        QCOMPARE(Colours(set.data()), kInvalid);
    QCOMPARE(m_skin->getColorButtonSize(11), QSize(0, 0));
    QCOMPARE(m_skin->getColorButtonSize(0xFFFFFFFFu), QSize(0, 0));
}

void SkinBuilderTest::lineInfos()
{
    const Owned<LINEINFO> four(m_skin->getLineInfos(4));
    QCOMPARE(four->color, QColor(7, 139, 248));
    QCOMPARE(four->width, 2);
    // Id 6 gives a record, not null, with an invalid colour and no width.
    const Owned<LINEINFO> six(m_skin->getLineInfos(6));
    QVERIFY(!six->color.isValid());
    QCOMPARE(six->width, 0);
}

void SkinBuilderTest::fontsAreSetInPixels()
{
    const QScopedPointer<QFont> font(m_skin->createFontByPixcelSize(QStringLiteral("NanumGothic"), 11, 50, false));
    QCOMPARE(font->pixelSize(), 11);
    QCOMPARE(font->weight(), 50);
    // A default QFont reports percentage spacing, so the absolute type shows that the spacing was
    // set, although it is zero.
    QCOMPARE(font->letterSpacingType(), QFont::AbsoluteSpacing);
    QCOMPARE(font->letterSpacing(), 0.0);
}

// "./" and "./images" of the file look-ups are the program's folder, wherever
// the program was started from.
void SkinBuilderTest::fileLookUpsSearchTheProgramFolder()
{
    // The process id keeps the name apart from files of another run in the same program folder.
    const QString name = QStringLiteral("skin_builder_test_%1").arg(QCoreApplication::applicationPid());
    const QDir program(QCoreApplication::applicationDirPath());
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    // This red picture will lie in the current folder; a look-up that went by that folder would
    // give red where null, green or blue is expected.
    QVERIFY(WritePicture(elsewhere.filePath(name + QStringLiteral(".png")), Qt::red));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    // Runs on every return, including that of a failed QVERIFY, and before elsewhere is destroyed,
    // so the temporary folder is no longer the current one when it is removed.
    auto restore = qScopeGuard([&] {
        QDir::setCurrent(previous);
        QFile::remove(program.filePath(name + QStringLiteral(".png")));
        QFile::remove(program.filePath(QStringLiteral("images/") + name + QStringLiteral(".png")));
    });

    // A folder given by the caller.
    const QScopedPointer<QPixmap> given(m_skin->getPixmap(name, QDir(elsewhere.path())));
    QVERIFY(given);
    QCOMPARE(QColor(CornerOf(given.data())), QColor(Qt::red));
    QCOMPARE(m_skin->getPixmap(name, QDir(elsewhere.filePath(QStringLiteral("none")))), nullptr);
    QCOMPARE(m_skin->getPixmap(QString(), QDir(elsewhere.path())), nullptr);

    // Nowhere in the program's folders.
    QTest::ignoreMessage(QtWarningMsg, "[SelvantaV2::getDummyPixmap] ERROR - Images load failure");
    // Only the red picture exists so far, so the look-up must warn and return null.
    QCOMPARE(m_skin->getPixmapToFile(name), nullptr);

    const bool madeImages = !program.exists(QStringLiteral("images"));
    QVERIFY(program.mkpath(QStringLiteral("images")));
    auto removeImages = qScopeGuard([&] {
        if (madeImages)
            program.rmdir(QStringLiteral("images"));
    });
    QVERIFY(WritePicture(program.filePath(QStringLiteral("images/") + name + QStringLiteral(".png")), Qt::green));
    // The program's folder itself has no such picture yet, so the one under images is found.
    const QScopedPointer<QPixmap> dummy(m_skin->getPixmapToFile(name));
    QVERIFY(dummy);
    QCOMPARE(QColor(CornerOf(dummy.data())), QColor(Qt::green));

    QVERIFY(WritePicture(program.filePath(name + QStringLiteral(".png")), Qt::blue));
    // Both files exist now; blue shows that the program's folder comes before images.
    const QScopedPointer<QPixmap> own(m_skin->getPixmapToFile(name));
    QVERIFY(own);
    QCOMPARE(QColor(CornerOf(own.data())), QColor(Qt::blue));
}

// PNG strips serve as movies here: a valid movie of format png shows that the file was found and
// recognised.
void SkinBuilderTest::moviesComeFromTheImagesFolder()
{
    const QScopedPointer<QMovie> movie(m_skin->getMovie(QStringLiteral("test_strip_five"), 0));
    QVERIFY(movie);
    QVERIFY(movie->isValid());
    QCOMPARE(movie->format(), QByteArray("png"));
    // Without a parent the movie belongs to the caller, so the QScopedPointer may delete it.
    QCOMPARE(movie->parent(), nullptr);
    // The working folder stays at the images.
    QVERIFY(QScopedPointer<QMovie>(m_skin->getMovie(QStringLiteral("test_strip_four"))));

    // A missing file leaves the movie pointer null, yet the record is built with its texts and
    // attributes.
    const Owned<GIFIMG> animation(m_skin->getGifImage(QStringLiteral("no_such_animation"), QStringLiteral("one"),
                                                      QStringLiteral("two"), 1, 0));
    QVERIFY(animation);
    QCOMPARE(animation->movie, nullptr);
    QCOMPARE(*animation->label_text, QStringLiteral("one"));
    QCOMPARE(animation->attr, 1u);
}

// Qt Test calls this even after a failed initTestCase, so the pointer is checked before use.
void SkinBuilderTest::cleanupTestCase()
{
    if (m_skin)
        m_skin->unloadGui();
}

// Pixmaps need a GUI application object, which QTEST_MAIN creates and QTEST_GUILESS_MAIN would
// not.
QTEST_MAIN(SkinBuilderTest)
#include "SkinBuilderTest.moc"
