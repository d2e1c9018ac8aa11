/*
 * Draws the gallery of a loaded skin once, keeps the result in m_grab and compares cells cut from
 * it with the picture files, colours and fonts they stand for. The gallery's Find gives a cell's
 * rectangle and background, from which Composed and Over build the expected pixels. One test
 * compares the grab with the window on the screen, so the others can work on the grab alone. The
 * window and m_grab come from initTestCase, and cleanupTestCase deletes the window before it
 * unloads the skin.
 */
#include "CSkinGallery.h"
#include "CTestSkinLibrary.h"
#include "SkinPictureNames.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace Tables = GUI_SKIN::Tables;
using Kind = CSkinGallery::Kind;

namespace {

// A cell's background with the picture of the file drawn 1:1 at its top left.
QImage Composed(const CSkinGallery::Cell& cell, const QString& file)
{
    // The format matches m_grab, so the images can be compared with ==. The fill shows through
    // transparent parts of the picture; an empty file name leaves a bare background, the look of a
    // cell without a picture.
    QImage image(cell.rect.size(), QImage::Format_RGB32);
    image.fill(cell.background);
    QPainter painter(&image);
    if (!file.isEmpty())
        painter.drawImage(0, 0, CTestSkinLibrary::FileImage(file));
    return image;
}

// Blends by painting one pixel. An opaque colour comes out unchanged; (250, 250, 250) with alpha
// 51, a fifth, gives about 50 per channel over black.
QRgb Over(const QColor& colour, const QColor& background)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(background);
    QPainter(&pixel).fillRect(0, 0, 1, 1, colour);
    return pixel.pixel(0, 0);
}

// The families a process sees apart from fontconfig's generic names, which stand for no file.
QStringList RealFamilies()
{
    QStringList families = QFontDatabase().families();
    for (const char* generic : {"Monospace", "Sans Serif", "Serif"})
        families.removeAll(QLatin1String(generic));
    return families;
}

} // namespace

class SkinGalleryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowShowsTheGallery();
    void buttonCellsShowTheirFiles();
    void iconCellsShowTheirFiles();
    void pictureCellsShowTheirFiles();
    void namedCellsShowTheirFiles_data();
    void namedCellsShowTheirFiles();
    void swatchesAndLinesHaveTheirColours();
    void overlayFontIsNanumGothicBold();
    void cleanupTestCase();

private:
    QImage CellOf(Kind kind, int id, int state = 0) const;
    bool Shows(Kind kind, int id, int state, const QString& file) const;

    CTestSkinLibrary m_library;
    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    QScrollArea* m_window = nullptr;
    CSkinGallery* m_gallery = nullptr;
    QImage m_grab;
};

// The family list must be read before loadGui, which registers the skin's own fonts;
// overlayFontIsNanumGothicBold looks at the list again after it.
void SkinGalleryTest::initTestCase()
{
    // Only the skin's fonts exist in this process.
    QCOMPARE(RealFamilies(), QStringList());

    QVERIFY2(m_library.IsLoaded(), qPrintable(m_library.ErrorString()));
    m_skin = m_library.Create();
    QVERIFY(m_skin);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^load gui : \\d+$")));
    QVERIFY(m_skin->loadGui());

    m_window = new QScrollArea;
    m_gallery = new CSkinGallery(m_skin);
    m_window->setWidget(m_gallery);
    m_window->setWindowTitle(QStringLiteral("Skin gallery"));
    m_window->resize(1260, 960);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // grab() renders the whole widget, including the rows scrolled out of sight, so cells far down
    // can be checked without scrolling.
    m_grab = m_gallery->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(CTestSkinLibrary::SaveForReview(m_grab, QStringLiteral("skin_gallery.png")));
}

// The window on the screen shows what the gallery draws.
void SkinGalleryTest::windowShowsTheGallery()
{
    QWidget* viewport = m_window->viewport();
    const QPoint offset = viewport->mapTo(m_window, QPoint(0, 0));
    // Only the part covered by both counts: a 1240 by 940 viewport over a 1200 by 5000 gallery
    // gives 1200 by 940. Nothing is scrolled, so it starts at the gallery's top left.
    const QSize visible = viewport->size().boundedTo(m_gallery->size());
    QImage screen;
    const bool same = QTest::qWaitFor(
        [&] {
            screen = m_window->screen()
                         ->grabWindow(m_window->winId(), offset.x(), offset.y(), visible.width(), visible.height())
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32);
            return screen == m_grab.copy(QRect(QPoint(), visible));
        },
        10000);
    QVERIFY(CTestSkinLibrary::SaveForReview(screen, QStringLiteral("skin_gallery_window.png")));
    QVERIFY(same);
}

QImage SkinGalleryTest::CellOf(Kind kind, int id, int state) const
{
    const CSkinGallery::Cell* cell = m_gallery->Find(kind, id, state);
    return cell ? m_grab.copy(cell->rect) : QImage();
}

// False when there is no such cell or when a single pixel differs from the background with the
// file's picture on it.
bool SkinGalleryTest::Shows(Kind kind, int id, int state, const QString& file) const
{
    const CSkinGallery::Cell* cell = m_gallery->Find(kind, id, state);
    return cell && m_grab.copy(cell->rect) == Composed(*cell, file);
}

void SkinGalleryTest::buttonCellsShowTheirFiles()
{
    int cells = 0;
    for (const Tables::ButtonImageRow& row : Tables::kButtonImages) {
        const QStringList files = SkinPictureNames::ButtonStates(row);
        for (int state = 0; state < GUI_SKIN::StateCount; ++state) {
            const QString& file = files[state];
            QVERIFY2(Shows(Kind::Button, int(row.id), state, file),
                     qPrintable(QStringLiteral("set %1 state %2: %3").arg(row.id).arg(state).arg(file)));
            ++cells;
        }
    }
    // 129 sets of 5 states make 645 checks; a shorter table would pass the loop but not this.
    QCOMPARE(cells, 129 * 5);
}

void SkinGalleryTest::iconCellsShowTheirFiles()
{
    for (const Tables::IconImageRow& row : Tables::kIconImages) {
        const QStringList files = SkinPictureNames::IconModes(row);
        for (int mode = 0; mode < 4; ++mode)
            QVERIFY2(Shows(Kind::Icon, int(row.id), mode, files[mode]),
                     qPrintable(QStringLiteral("icon %1 mode %2").arg(row.id).arg(mode)));
    }
    QVERIFY(!m_gallery->Find(Kind::Icon, 51));
}

void SkinGalleryTest::pictureCellsShowTheirFiles()
{
    for (const Tables::PixmapImageRow& row : Tables::kPixmapImages)
        QVERIFY2(Shows(Kind::Pixmap, int(row.id), 0, QLatin1String(row.name)), row.name);
    QVERIFY(!m_gallery->Find(Kind::Pixmap, 63));
}

// The loops above take their names from the tables and would follow a wrong name there; these rows
// spell the names out.
void SkinGalleryTest::namedCellsShowTheirFiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("file");
    // Set 25 crosses its states: pressed shows the file named over, hover the one named nor.
    QTest::newRow("set 25 pressed") << int(Kind::Button) << 25 << int(GUI_SKIN::StatePressed) << "ic_group_over";
    QTest::newRow("set 25 hover") << int(Kind::Button) << 25 << int(GUI_SKIN::StateHover) << "ic_group_nor";
    QTest::newRow("set 2 hover") << int(Kind::Button) << 2 << int(GUI_SKIN::StateHover) << "btn_top_exit_over";
    QTest::newRow("set 43 disabled: nothing") << int(Kind::Button) << 43 << int(GUI_SKIN::StateDisabled) << "";
    QTest::newRow("icon 5 Normal") << int(Kind::Icon) << 5 << 0 << "ic_jov_setup_list_name_down";
    // State 2 means Selected in the gallery's own order; in QIcon::Mode, Selected is 3.
    QTest::newRow("icon 5 Selected") << int(Kind::Icon) << 5 << 2 << "ic_jov_setup_list_name_up";
    QTest::newRow("picture 19") << int(Kind::Pixmap) << 19 << 0 << "logo_login_popup";
}

void SkinGalleryTest::namedCellsShowTheirFiles()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(int, state);
    QFETCH(QString, file);
    QVERIFY(Shows(Kind(kind), id, state, file));
}

void SkinGalleryTest::swatchesAndLinesHaveTheirColours()
{
    const QColor background = m_gallery->Background();
    int swatches = 0;
    for (const CSkinGallery::Cell& cell : m_gallery->Cells()) {
        const quint16 id = quint16(cell.id);
        // Picks the lookup that fits the cell's kind. Other kinds give null and go on to the check
        // for lines or are skipped.
        const QColor* colour = cell.kind == Kind::DefineColour ? m_skin->get_define_color(id)
                             : cell.kind == Kind::SkinColour   ? m_skin->get_skin_color(id)
                             : cell.kind == Kind::TextColour   ? m_skin->get_skin_text_color(id)
                                                               : nullptr;
        if (colour) {
            QCOMPARE(m_grab.pixel(cell.rect.center()), Over(*colour, background));
            ++swatches;
        } else if (cell.kind == Kind::Line) {
            QCOMPARE(m_grab.pixel(cell.rect.center()), Over(m_skin->get_skin_line_info(id)->color, background));
        }
    }
    // 17 define colours, 18 skin colours and 33 text colours, 68 in all. A colour the skin did not
    // find would give null, go uncounted and show up here.
    QCOMPARE(swatches, 17 + 18 + 33);
    // Define colour 15 is a faint white: it shows blended.
    QVERIFY(Over(*m_skin->get_define_color(15), background) != QColor(250, 250, 250).rgb());
}

// With no font of the system in sight, font 27 draws with the skin's bold face at 12 px.
void SkinGalleryTest::overlayFontIsNanumGothicBold()
{
    // Without this, the loop below would pass on an empty list.
    QVERIFY(!RealFamilies().isEmpty());
    for (const QString& family : RealFamilies())
        QVERIFY2(family.startsWith(QLatin1String("NanumGothic")), qPrintable(family));
    const QFont& font = *m_skin->get_font(27);
    // QFont tells what was asked for, QFontInfo what was matched.
    const QFontInfo info(font);
    QCOMPARE(info.family(), QStringLiteral("NanumGothic"));
    QVERIFY(info.bold());
    QCOMPARE(info.pixelSize(), 12);

    // It draws with the outlines of the skin's own bold face. Of the three files,
    // NanumGothicBold.ttf declares itself demi-bold and NanumGothicExtraBold.ttf
    // bold, so the font database serves weight 75 from the latter.
    const QRawFont drawn = QRawFont::fromFont(font);
    QCOMPARE(drawn.familyName(), QStringLiteral("NanumGothic"));
    QCOMPARE(drawn.weight(), int(QFont::Bold));
    // glyf is the TrueType table of glyph outlines. Equal bytes tell which file the face comes
    // from; the family name alone cannot.
    const QByteArray outlines = drawn.fontTable("glyf");
    QVERIFY(!outlines.isEmpty());
    QCOMPARE(outlines, QRawFont(QStringLiteral(":/SelvantaV2/fonts/NanumGothicExtraBold.ttf"), 12).fontTable("glyf"));
    // The regular face must differ; otherwise the comparison above could not tell the files apart.
    QVERIFY(outlines != QRawFont(QStringLiteral(":/SelvantaV2/fonts/NanumGothic.ttf"), 12).fontTable("glyf"));

    const QString sample = CSkinGallery::FontSample(27, font);

    // The gallery's line equals the text drawn with that face and size.
    const CSkinGallery::Cell* cell = m_gallery->Find(Kind::Font, 27);
    QVERIFY(cell);
    // Built from plain values instead of font 27, so that the expected line does not depend on the
    // record under test.
    QFont face(QStringLiteral("NanumGothic"));
    face.setPixelSize(12);
    face.setBold(true);
    QImage expected(cell->rect.size(), QImage::Format_RGB32);
    expected.fill(cell->background);
    {
        QPainter painter(&expected);
        painter.setFont(face);
        painter.setPen(*m_skin->get_skin_text_color(0));
        painter.drawText(QRect(QPoint(), cell->rect.size()), Qt::AlignLeft | Qt::AlignTop, sample);
    }
    const QImage shown = CellOf(Kind::Font, 27);
    QCOMPARE(shown, expected);
    // Two blank cells would be equal as well, so the cell must hold some ink.
    QVERIFY(shown != Composed(*cell, QString()));
}

void SkinGalleryTest::cleanupTestCase()
{
    // The gallery was made from the skin and goes first. The scroll area owns it, so deleting the
    // window deletes both.
    delete m_window;
    if (m_skin)
        m_skin->unloadGui();
}

QTEST_MAIN(SkinGalleryTest)
#include "SkinGalleryTest.moc"
