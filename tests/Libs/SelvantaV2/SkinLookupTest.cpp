/*
 * Asks the skin object for its records, by method and also by place in its virtual table, and
 * compares them with values written out in the tests. The slots depend on their order: the first
 * looks at the library's resources before a skin exists, the second creates m_skin and loads it,
 * and init then stops later tests that find no loaded skin. From there on, pairs of a _data
 * function and a check go through chosen ids of the tables. Holds, Colours and TextOf turn
 * pointers, null included, into something that can be compared.
 */
#include "CTestSkinLibrary.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>
#include <QtTest>

#include <functional>

using namespace GUI_SKIN;

using LookUp = std::function<const void*(CSkinEntry*)>;
Q_DECLARE_METATYPE(LookUp)

namespace {

// A picture a record state should hold: a file's name, no picture at all, or an
// empty picture (its file does not exist).
const QString kNoPicture = QStringLiteral("-");
// Not the same as no picture: here the pixmap object exists but is null.
const QString kEmptyPicture = QStringLiteral("!");

// The two marks are tested first, because they are no file names. A null pointer fails for
// kEmptyPicture, and a pointer to any pixmap, even an empty one, fails for kNoPicture.
bool Holds(const QPixmap* picture, const QString& expected)
{
    if (expected == kNoPicture)
        return picture == nullptr;
    if (expected == kEmptyPicture)
        return picture && picture->isNull();
    return CTestSkinLibrary::ShowsFile(picture, expected);
}

// A missing set becomes an empty list, so a test row can expect no colours by giving an empty
// list; an existing set gives its whole array.
QList<QColor> Colours(const COLORSET* set)
{
    return set ? QList<QColor>(std::begin(set->color), std::end(set->color)) : QList<QColor>();
}

QList<QColor> Rgb(std::initializer_list<std::array<int, 3>> values)
{
    QList<QColor> colours;
    for (const auto& value : values)
        colours.append(QColor(value[0], value[1], value[2]));
    return colours;
}

// A null pointer becomes visible text, so it cannot be mistaken for an empty string, which several
// records are expected to hold.
QString TextOf(const QString* text)
{
    return text ? *text : QStringLiteral("<null>");
}

// Calls the operation in the given place of the skin's table of virtual operations,
// as a program built against another copy of the interface would.
template <typename Result, typename... Args>
Result CallSlot(CSkinEntry* skin, int slot, Args... args)
{
    // Under the Itanium C++ ABI, which the _Z names below also follow, an object with virtual
    // functions starts with a pointer to its table, and the entries used here are plain function
    // addresses.
    void** table = *reinterpret_cast<void***>(skin);
    // The object goes in as the first argument, where a member function expects this. Result and
    // Args must be the operation's exact types: CallSlot<qint32>(m_skin, 6, quint16(63)) calls
    // entry 6 as a function that takes the skin and a quint16.
    return reinterpret_cast<Result (*)(CSkinEntry*, Args...)>(table[slot])(skin, args...);
}

} // namespace

class SkinLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void resourcesComeWithTheLibrary();
    void loadsOnceAfterConstruction();
    void operationsKeepTheirSlots();
    void coordinateSizes_data();
    void coordinateSizes();
    void defineColours_data();
    void defineColours();
    void fonts_data();
    void fonts();
    void everyFontIsSetInPixels();
    void onlyLineFourIsTwoPixelsWide();
    void firstUnknownIdsGiveNull_data();
    void firstUnknownIdsGiveNull();
    void textButtons_data();
    void textButtons();
    void buttonSets_data();
    void buttonSets();
    void icons_data();
    void icons();
    void singlePictures_data();
    void singlePictures();
    void cleanupTestCase();

private:
    CTestSkinLibrary m_library;
    // Null until loadsOnceAfterConstruction creates the object; initTestCase leaves it so because
    // the resource test must run before any skin exists.
    CSkinEntry* m_skin = nullptr;
};

void SkinLookupTest::initTestCase()
{
    QVERIFY2(m_library.IsLoaded(), qPrintable(m_library.ErrorString()));
}

// Qt Test calls this before each test function and each of its data rows; a failed check here
// keeps the test from running.
void SkinLookupTest::init()
{
    // The checks after the first load need the loaded skin.
    const QByteArray test = QTest::currentTestFunction();
    // The two named tests run before the skin is loaded, so they are let through. Running a later
    // test alone by name fails here, since nothing has loaded the skin.
    if (test != "resourcesComeWithTheLibrary" && test != "loadsOnceAfterConstruction")
        QVERIFY2(m_skin && m_skin->is_loaded(), "no loaded skin");
}

// The resource trees are there as soon as the library is, before any skin exists;
// the library's functions unregister and register them again.
void SkinLookupTest::resourcesComeWithTheLibrary()
{
    const QString icon = QStringLiteral(":/SelvantaV2/images/jov_icon_256.ico");
    const QString sound = QStringLiteral(":/SelvantaV2/wav/selvanta_sound_1.wav");
    const QString splash = QStringLiteral(":/SelvantaV2/images/splash_screen_01.png");
    QVERIFY(QFile::exists(icon));
    QVERIFY(QFile::exists(sound));
    QVERIFY(QFile::exists(splash));

    // The resource compiler's functions, by their C++ names.
    QCOMPARE(m_library.Call("_Z28qCleanupResources_SelvantaV2v"), 1);
    QVERIFY(!QFile::exists(icon));
    QVERIFY(QFile::exists(splash));
    // In the mangled names, the number is the length of the function's name and the final v stands
    // for no parameters: qCleanupResources_SelvantaV2_2 has 30 characters. Each of the two trees
    // has its own pair of functions.
    QCOMPARE(m_library.Call("_Z30qCleanupResources_SelvantaV2_2v"), 1);
    QVERIFY(!QFile::exists(splash));
    // Both trees must come back, since the next test reads a font below the same :/SelvantaV2
    // prefix.
    QCOMPARE(m_library.Call("_Z25qInitResources_SelvantaV2v"), 1);
    QCOMPARE(m_library.Call("_Z27qInitResources_SelvantaV2_2v"), 1);
    QVERIFY(QFile::exists(icon));
    QVERIFY(QFile::exists(sound));
    QVERIFY(QFile::exists(splash));
}

// Walks one object through its life: created, loaded, loaded again. The first load must return
// true and the second false, without touching the records.
void SkinLookupTest::loadsOnceAfterConstruction()
{
    m_skin = m_library.Create();
    QVERIFY(m_skin);
    QVERIFY(!m_skin->is_loaded());
    QCOMPARE(m_skin->get_float_value(), 1.0f);
    QCOMPARE(m_skin->get_long_value(), qint64(5));
    QCOMPARE(m_skin->get_int_value(), 2);

    // Stored as functions returning const void*, so that one loop can test lookups with different
    // pointer types. Id 0 is known in several of these tables after loading, such as fonts and
    // button sets, so null here comes from the missing load and not from the id.
    const std::function<const void*()> lookUps[] = {
        [&] { return m_skin->get_font(0); },          [&] { return m_skin->get_skin_color(0); },
        [&] { return m_skin->get_skin_text_color(0); }, [&] { return m_skin->get_define_color(0); },
        [&] { return m_skin->get_static_image(0); },  [&] { return m_skin->get_button_image(0); },
        [&] { return m_skin->get_text_button_info(0); }, [&] { return m_skin->get_skin_line_info(0); },
        [&] { return m_skin->get_icon_image(0); },    [&] { return m_skin->get_pixmap_image(0); },
    };
    for (const auto& lookUp : lookUps)
        QCOMPARE(lookUp(), nullptr);
    QCOMPARE(m_skin->get_wav_path(0), QString());

    // Nothing to release yet: the object stays.
    m_skin->unloadGui();
    QVERIFY(!m_skin->is_loaded());
    QTest::ignoreMessage(QtWarningMsg, "[SelvantaV2::load_display_lib_images] ERROR - no display surface");
    QVERIFY(!m_skin->load_display_lib_images(nullptr));

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^load gui : \\d+$")));
    QVERIFY(m_skin->loadGui());
    QVERIFY(m_skin->is_loaded());
    QCOMPARE(m_skin->get_wav_path(0), QStringLiteral("qrc:/SelvantaV2/wav/selvanta_sound_1.wav"));
    QCOMPARE(m_skin->get_wav_path(1), QString());

    // A second load registers the three fonts again and changes no table.
    const QString font = QStringLiteral(":/SelvantaV2/fonts/NanumGothic.ttf");
    // Registering a font returns a number, and two probes around the load tell how many fonts it
    // registered. If the first load took 0 to 2, this probe gets 3, the second load 4 to 6 and the
    // next probe 7: a difference of 4 for three fonts.
    const int before = QFontDatabase::addApplicationFont(font);
    // Addresses are kept, not values: finding the same ones later shows that the records were not
    // replaced.
    const void* records[] = {m_skin->get_font(27), m_skin->get_define_color(3), m_skin->get_static_image(1),
                             m_skin->get_button_image(2), m_skin->get_text_button_info(7),
                             m_skin->get_skin_line_info(4), m_skin->get_icon_image(5), m_skin->get_pixmap_image(9)};
    QVERIFY(!m_skin->loadGui());
    const int after = QFontDatabase::addApplicationFont(font);
    QCOMPARE(after - before, 4);
    // The probes are taken out only after both numbers have been read, so that the second probe
    // cannot reuse the first one's number.
    QFontDatabase::removeApplicationFont(before);
    QFontDatabase::removeApplicationFont(after);
    const void* again[] = {m_skin->get_font(27), m_skin->get_define_color(3), m_skin->get_static_image(1),
                           m_skin->get_button_image(2), m_skin->get_text_button_info(7),
                           m_skin->get_skin_line_info(4), m_skin->get_icon_image(5), m_skin->get_pixmap_image(9)};
    QVERIFY(std::equal(std::begin(records), std::end(records), std::begin(again)));
    // Two lists of null pointers would be equal too.
    for (const void* record : records)
        QVERIFY(record);
}

// Each place of the table of operations does what its operation does, whatever
// the names in this build's copy of the interface.
void SkinLookupTest::operationsKeepTheirSlots()
{
    QVERIFY(m_skin);
    // Slot 1 answers like is_loaded. Slot 2 is left out here, as it unloads the skin;
    // cleanupTestCase calls it at the end.
    QCOMPARE(CallSlot<bool>(m_skin, 1), true);
    QCOMPARE(CallSlot<float>(m_skin, 3), 1.0f);
    QCOMPARE(CallSlot<qint64>(m_skin, 4), qint64(5));
    QCOMPARE(CallSlot<qint32>(m_skin, 5), 2);
    // The arguments carry explicit types because CallSlot deduces the operation's signature from
    // them; a plain 63 would make it an int parameter. The value 441 for id 63 is the one
    // coordinateSizes expects from the method.
    QCOMPARE(CallSlot<qint32>(m_skin, 6, quint16(63)), 441);
    QCOMPARE(CallSlot<QFont*>(m_skin, 7, quint16(27))->pixelSize(), 12);
    QCOMPARE(*CallSlot<QColor*>(m_skin, 8, quint16(6)), QColor(6, 65, 114));
    QCOMPARE(*CallSlot<QColor*>(m_skin, 9, quint16(5)), QColor(54, 66, 77));
    QCOMPARE(CallSlot<QColor*>(m_skin, 10, quint16(15))->alpha(), 51);
    QCOMPARE(*CallSlot<_STATICIMG*>(m_skin, 11, quint16(1))->label_text, QStringLiteral("search_over_bg_variable"));
    QCOMPARE(*CallSlot<BUTTONIMG*>(m_skin, 12, quint32(2))->label_text, QStringLiteral("exit button"));
    QCOMPARE(CallSlot<TEXT_BUTTON*>(m_skin, 13, quint32(7))->size, QSize(105, 40));
    QCOMPARE(CallSlot<LINEINFO*>(m_skin, 14, quint16(4))->width, 2);
    QVERIFY(CallSlot<ICONIMG*>(m_skin, 15, quint16(5))->icon);
    QCOMPARE(*CallSlot<PIXIMG*>(m_skin, 16, quint32(9))->group_text, QStringLiteral("export_handle"));
    QCOMPARE(CallSlot<GIFIMG*>(m_skin, 17, quint32(0)), nullptr);
    QCOMPARE(CallSlot<QString>(m_skin, 18, quint32(0)), QStringLiteral("qrc:/SelvantaV2/wav/selvanta_sound_1.wav"));
    QTest::ignoreMessage(QtWarningMsg, "[SelvantaV2::load_display_lib_images] ERROR - no display surface");
    // A bare nullptr would be deduced as std::nullptr_t, hence the cast.
    QCOMPARE(CallSlot<bool>(m_skin, 19, static_cast<CVistrel*>(nullptr)), false);
    QCOMPARE(CallSlot<bool>(m_skin, 0), false);
}

// An unknown id gives 0, so a row of size 0 stands for an id outside the table. With 63 as the
// last id the table has 64 entries; 64 is the first id past it and 65535 the largest a quint16 can
// hold.
void SkinLookupTest::coordinateSizes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("size");
    QTest::newRow("main window width") << 0 << 1366;
    QTest::newRow("main window height") << 1 << 768;
    QTest::newRow("last entry") << 63 << 441;
    QTest::newRow("first id past the table") << 64 << 0;
    QTest::newRow("largest id") << 65535 << 0;
}

void SkinLookupTest::coordinateSizes()
{
    QFETCH(int, id);
    QFETCH(int, size);
    QCOMPARE(m_skin->get_coordinate_size(quint16(id)), size);
}

// Entries 1 and 5 repeat the colour before them with less alpha: 102 is 40 % of 255 and 76 about
// 30 %. The check therefore compares rgba(), as rgb() would lose the difference.
void SkinLookupTest::defineColours_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("0") << 0 << QColor(10, 133, 235, 255);
    QTest::newRow("1: 0 with alpha 102") << 1 << QColor(10, 133, 235, 102);
    QTest::newRow("5: 4 with alpha 76") << 5 << QColor(59, 83, 106, 76);
    QTest::newRow("15: alpha 51") << 15 << QColor(250, 250, 250, 51);
}

void SkinLookupTest::defineColours()
{
    QFETCH(int, id);
    QFETCH(QColor, colour);
    const QColor* found = m_skin->get_define_color(quint16(id));
    QVERIFY(found);
    QCOMPARE(found->rgba(), colour.rgba());
}

// Weights are on the 0 to 99 scale of Qt 5, where 25 is light, 50 normal, 63 demi-bold and 75
// bold.
void SkinLookupTest::fonts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");
    QTest::newRow("0: light") << 0 << 8 << 25;
    QTest::newRow("3: demi-bold") << 3 << 8 << 63;
    QTest::newRow("26: largest") << 26 << 22 << 50;
    QTest::newRow("27: overlay font") << 27 << 12 << 75;
}

void SkinLookupTest::fonts()
{
    QFETCH(int, id);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    const QFont* font = m_skin->get_font(quint16(id));
    QVERIFY(font);
    QCOMPARE(font->pixelSize(), pixelSize);
    QCOMPARE(font->weight(), weight);
}

// Goes through ids 0 to 63 and skips those without a font, so gaps in the numbering are allowed;
// the count at the end keeps fonts from vanishing unnoticed.
void SkinLookupTest::everyFontIsSetInPixels()
{
    int fonts = 0;
    for (quint16 id = 0; id < 64; ++id) {
        const QFont* font = m_skin->get_font(id);
        if (!font)
            continue;
        ++fonts;
        QCOMPARE(font->family(), QStringLiteral("NanumGothic"));
        // QFont reports a point size of -1 when the size was set in pixels.
        QCOMPARE(font->pointSize(), -1);
        QVERIFY2(font->pixelSize() >= 8 && font->pixelSize() <= 22, qPrintable(QString::number(id)));
        QVERIFY(!font->italic());
        // A new QFont spaces letters by percentage, so this shows that the spacing was set
        // explicitly, to zero pixels.
        QCOMPARE(font->letterSpacingType(), QFont::AbsoluteSpacing);
        QCOMPARE(font->letterSpacing(), 0.0);
    }
    // Fits ids 0 to 40 without 7 and 8, or 41 - 2; firstUnknownIdsGiveNull has 7, 8 and 41 as
    // unknown.
    QCOMPARE(fonts, 39);
}

void SkinLookupTest::onlyLineFourIsTwoPixelsWide()
{
    QList<int> wide;
    for (quint16 id = 0; id < 64; ++id) {
        const LINEINFO* line = m_skin->get_skin_line_info(id);
        if (line && line->width == 2)
            wide.append(id);
    }
    QCOMPARE(wide, QList<int>{4});
    QCOMPARE(m_skin->get_skin_line_info(4)->color, QColor(7, 139, 248));
    QCOMPARE(m_skin->get_skin_line_info(0)->width, 1);
}

// Each lambda has a type of its own, so the casts to LookUp give the rows the type of the column.
// Some ids lie in a gap of a table and others past its end: text buttons 145 and 146 exist, while
// 144 and 147 do not.
void SkinLookupTest::firstUnknownIdsGiveNull_data()
{
    QTest::addColumn<LookUp>("lookUp");
    QTest::newRow("font 7") << LookUp([](CSkinEntry* skin) { return skin->get_font(7); });
    QTest::newRow("font 8") << LookUp([](CSkinEntry* skin) { return skin->get_font(8); });
    QTest::newRow("font 41") << LookUp([](CSkinEntry* skin) { return skin->get_font(41); });
    QTest::newRow("skin colour 18") << LookUp([](CSkinEntry* skin) { return skin->get_skin_color(18); });
    QTest::newRow("text colour 33") << LookUp([](CSkinEntry* skin) { return skin->get_skin_text_color(33); });
    QTest::newRow("define colour 17") << LookUp([](CSkinEntry* skin) { return skin->get_define_color(17); });
    QTest::newRow("static image 6") << LookUp([](CSkinEntry* skin) { return skin->get_static_image(6); });
    QTest::newRow("button set 129") << LookUp([](CSkinEntry* skin) { return skin->get_button_image(129); });
    QTest::newRow("text button 15") << LookUp([](CSkinEntry* skin) { return skin->get_text_button_info(15); });
    QTest::newRow("text button 144") << LookUp([](CSkinEntry* skin) { return skin->get_text_button_info(144); });
    QTest::newRow("text button 147") << LookUp([](CSkinEntry* skin) { return skin->get_text_button_info(147); });
    QTest::newRow("line 6") << LookUp([](CSkinEntry* skin) { return skin->get_skin_line_info(6); });
    QTest::newRow("icon 51") << LookUp([](CSkinEntry* skin) { return skin->get_icon_image(51); });
    QTest::newRow("single picture 63") << LookUp([](CSkinEntry* skin) { return skin->get_pixmap_image(63); });
    QTest::newRow("animation 0") << LookUp([](CSkinEntry* skin) { return skin->get_gif_image(0); });
}

void SkinLookupTest::firstUnknownIdsGiveNull()
{
    QFETCH(LookUp, lookUp);
    QCOMPARE(lookUp(m_skin), nullptr);
    // Asking again adds nothing.
    QCOMPARE(lookUp(m_skin), nullptr);
}

void SkinLookupTest::textButtons_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("attr");
    QTest::addColumn<QList<QColor>>("background");
    QTest::addColumn<QList<QColor>>("border");
    QTest::addColumn<QList<QColor>>("text");

    // An empty list means that the row does not check colours. The attributes are written in
    // decimal here: 39 is 0x27, and 47 is 0x2F, which adds bit 3.
    const QList<QColor> any;
    QTest::newRow("3") << 3 << QSize(20, 20) << 39 << any << any << any;
    QTest::newRow("7") << 7 << QSize(105, 40) << 47
                       << Rgb({{17, 33, 48}, {17, 33, 48}, {17, 33, 48}, {17, 33, 48}, {17, 33, 48}})
                       << Rgb({{255, 255, 255}, {7, 139, 248}, {255, 255, 255}, {255, 255, 255}, {7, 139, 248}})
                       << Rgb({{255, 255, 255}, {7, 139, 248}, {255, 255, 255}, {255, 255, 255}, {7, 139, 248}});
    QTest::newRow("12") << 12 << QSize(0, 0) << 39 << any << any << any;
    // Made of define colours 11, 2, 10, 9, 4, 14, 15 and 8.
    QTest::newRow("145") << 145 << QSize(0, 0) << 39
                         << Rgb({{5, 16, 25}, {6, 65, 114}, {8, 23, 35}, {5, 16, 25}, {6, 65, 114}})
                         << Rgb({{5, 16, 25}, {6, 65, 114}, {8, 23, 35}, {5, 16, 25}, {6, 65, 114}})
                         << QList<QColor>{QColor(250, 250, 250), QColor(250, 250, 250), QColor(170, 190, 206),
                                          QColor(250, 250, 250, 51), QColor(170, 190, 206)};
    QTest::newRow("146") << 146 << QSize(0, 0) << 39
                         << Rgb({{5, 16, 25}, {6, 65, 114}, {17, 33, 48}, {59, 83, 106}, {6, 65, 114}})
                         << Rgb({{59, 83, 106}, {6, 65, 114}, {17, 33, 48}, {59, 83, 106}, {6, 65, 114}})
                         << QList<QColor>{QColor(250, 250, 250), QColor(250, 250, 250), QColor(170, 190, 206),
                                          QColor(250, 250, 250, 51), QColor(170, 190, 206)};
}

void SkinLookupTest::textButtons()
{
    QFETCH(int, id);
    QFETCH(QSize, size);
    QFETCH(int, attr);
    QFETCH(QList<QColor>, background);
    QFETCH(QList<QColor>, border);
    QFETCH(QList<QColor>, text);

    const TEXT_BUTTON* button = m_skin->get_text_button_info(quint32(id));
    QVERIFY(button);
    QCOMPARE(button->size, size);
    QCOMPARE(button->attr, quint32(attr));
    // Checked for all rows, also those that list no colours, since Colours would turn a missing
    // set into an empty list.
    QVERIFY(button->bg_colors && button->line_colors && button->text_colors);
    if (!background.isEmpty()) {
        QCOMPARE(Colours(button->bg_colors), background);
        QCOMPARE(Colours(button->line_colors), border);
        QCOMPARE(Colours(button->text_colors), text);
    }
    // TextOf gives <null> for a missing text, so the text objects must exist and be empty.
    QCOMPARE(TextOf(button->label_text), QString());
    QCOMPARE(TextOf(button->group_text), QString());
}

// In these rows two attribute bits follow the contents: 0x20 goes with background colours and 0x8
// with a selected picture. Set 2 has colours and no selected picture, which gives 0x27; set 25 has
// a selected picture and no colours, which gives 0xF.
void SkinLookupTest::buttonSets_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("states"); // normal, pressed, hover, disabled, selected
    QTest::addColumn<int>("attr");
    QTest::addColumn<QList<QColor>>("colours");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("group");

    const QString none = kNoPicture, empty = kEmptyPicture;
    const QList<QColor> noColours;
    const QList<QColor> set0 = Rgb({{8, 23, 35}, {8, 23, 35}, {17, 33, 48}, {17, 33, 48}, {17, 33, 48}});
    const QList<QColor> sets2to8 = Rgb({{5, 16, 25}, {6, 65, 114}, {17, 33, 48}, {5, 16, 25}, {5, 16, 25}});
    const QStringList exit{QStringLiteral("btn_top_exit_nor"), QStringLiteral("btn_top_exit_press"),
                           QStringLiteral("btn_top_exit_over"), QStringLiteral("btn_top_exit_dis"), none};

    QTest::newRow("0: colours only") << 0 << QStringList{none, none, none, none, none} << 0x27 << set0
                                     << "tab header" << "main tab";
    QTest::newRow("2") << 2 << exit << 0x27 << sets2to8 << "exit button" << "main title";
    QTest::newRow("5: colour set 4")
        << 5
        << QStringList{"btn_top_restore_nor", "btn_top_restore_press", "btn_top_restore_over", "btn_top_restore_dis",
                       none}
        << 0x27 << sets2to8 << "normal button" << "main title";
    QTest::newRow("8: one file in four states")
        << 8 << QStringList{"btn_tab_delete", "btn_tab_delete", "btn_tab_delete", "btn_tab_delete", none} << 0x27
        << sets2to8 << "corner button" << "main tab";
    QTest::newRow("25: states crossed")
        << 25 << QStringList{"ic_group_nor", "ic_group_over", "ic_group_nor", "ic_group_sel", "ic_group_sel"} << 0xF
        << noColours << "" << "";
    QTest::newRow("34: one file in five states")
        << 34 << QStringList{"scroll_bar_bg", "scroll_bar_bg", "scroll_bar_bg", "scroll_bar_bg", "scroll_bar_bg"}
        << 0xF << noColours << "" << "";
    // The disabled state has a pixmap object without a picture, the selected state no object at
    // all, so the row needs both marks.
    QTest::newRow("43: disabled file missing")
        << 43 << QStringList{"ic_dropbox_open", "ic_dropbox_open", "ic_dropbox_open", empty, none} << 0x7 << noColours
        << "" << "";
    QTest::newRow("48: group with a leading blank")
        << 48
        << QStringList{"ic_add_bookmark_nor", "ic_add_bookmark_press", "ic_add_bookmark_over", "ic_add_bookmark_dis",
                       none}
        << 0x7 << noColours << "playback func" << " Add bookmark";
    // All five states have pictures, yet only bit 3 is set, so the lower bits cannot be derived
    // from the pictures.
    QTest::newRow("53: selected without bits 0 to 2")
        << 53
        << QStringList{"btn_control_slide_nor", "btn_control_slide_press", "btn_control_slide_over",
                       "btn_control_slide_dis", "btn_control_slide_press"}
        << 0x8 << noColours << "PB_TOOLBT" << "Export Status";
    QTest::newRow("108: no selected picture")
        << 108
        << QStringList{"btn_checkbox_small_on_nor", "btn_checkbox_small_on_nor", "btn_checkbox_small_on_nor",
                       "btn_checkbox_small_on_dis", none}
        << 0x7 << noColours << "" << "";
}

void SkinLookupTest::buttonSets()
{
    QFETCH(int, id);
    QFETCH(QStringList, states);
    QFETCH(int, attr);
    QFETCH(QList<QColor>, colours);
    QFETCH(QString, label);
    QFETCH(QString, group);

    const BUTTONIMG* set = m_skin->get_button_image(quint32(id));
    QVERIFY(set);
    // The order follows the states column: normal, pressed, hover, disabled, selected. The first
    // loop below indexes both lists with one number.
    const QPixmap* pictures[] = {set->img_normal, set->img_pressed, set->img_hover, set->img_disabled,
                                 set->img_selected};
    for (int state = 0; state < StateCount; ++state)
        QVERIFY2(Holds(pictures[state], states[state]), qPrintable(QStringLiteral("state %1").arg(state)));
    // Each state owns its picture, also where several show one file.
    for (int state = 0; state < StateCount; ++state) {
        // Compares the ten pairs of five states by address. A state without a picture is exempt,
        // since two null pointers are equal.
        for (int other = state + 1; other < StateCount; ++other)
            QVERIFY(!pictures[state] || pictures[state] != pictures[other]);
    }
    QCOMPARE(set->attr, quint32(attr));
    QCOMPARE(Colours(set->bg_colors), colours);
    QCOMPARE(TextOf(set->label_text), label);
    QCOMPARE(TextOf(set->group_text), group);
}

void SkinLookupTest::icons_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("modes"); // Normal, Active, Selected, Disabled
    QTest::newRow("5: sort mark") << 5
                                  << QStringList{"ic_jov_setup_list_name_down", "ic_jov_setup_list_name_up",
                                                 "ic_jov_setup_list_name_up", "ic_jov_setup_list_name_up"};
    QTest::newRow("36: misspelt name") << 36
                                       << QStringList{"ic_menu_list_camera_unknwon_nor", "ic_menu_list_camera_unknwon_nor",
                                                      "ic_menu_list_camera_unknwon_nor",
                                                      "ic_menu_list_camera_unknwon_nor"};
    QTest::newRow("50: pressed picture when disabled")
        << 50 << QStringList{"btn_playback_nor", "btn_playback_nor", "btn_playback_nor", "btn_playback_press"};
}

void SkinLookupTest::icons()
{
    QFETCH(int, id);
    QFETCH(QStringList, modes);

    const ICONIMG* record = m_skin->get_icon_image(quint16(id));
    QVERIFY(record && record->icon);
    // The record's size must be that of its Normal file, and asking the icon for just that size
    // avoids scaling before the comparison.
    const QSize size = CTestSkinLibrary::FileImage(modes.front()).size();
    QVERIFY(!size.isEmpty());
    QCOMPARE(record->size, size);
    // QIcon::Mode numbers its modes Normal, Disabled, Active, Selected; this array puts them in
    // the order of the modes column.
    const QIcon::Mode order[] = {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled};
    for (int index = 0; index < 4; ++index) {
        // Without a picture of its own for Disabled, a QIcon derives a greyed one, so a match with
        // the file points to a picture set for that mode.
        const QPixmap picture = record->icon->pixmap(size, order[index], QIcon::Off);
        QVERIFY2(CTestSkinLibrary::ShowsFile(&picture, modes[index]), qPrintable(modes[index]));
    }
    QCOMPARE(TextOf(record->label_text), QString());
    QCOMPARE(TextOf(record->group_text), QString());
    QCOMPARE(record->attr, 0u);
}

void SkinLookupTest::singlePictures_data()
{
    QTest::addColumn<bool>("isStatic");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("group");
    QTest::newRow("pixmap 0") << false << 0 << "tab_move_thumbnail" << "main title" << "cursor";
    QTest::newRow("pixmap 9") << false << 9 << "export_crop_handle" << "time line" << "export_handle";
    QTest::newRow("pixmap 20: no texts") << false << 20 << "ic_list_status_complete" << "" << "";
    QTest::newRow("pixmap 40: its name twice") << false << 40 << "splash_screen_01" << "splash_screen_01"
                                               << "splash_screen_01";
    QTest::newRow("static 0") << true << 0 << "menu_bg_variable" << "menu_bg_variable" << "menu_bg_variable";
    // The three images exist but are null, while label and group still carry the name.
    QTest::newRow("static 5: icon file only") << true << 5 << kEmptyPicture << "jov_icon_256" << "jov_icon_256";
}

// One pair of functions serves two tables; isStatic picks which. A static record has three images,
// and each must show the same picture.
void SkinLookupTest::singlePictures()
{
    QFETCH(bool, isStatic);
    QFETCH(int, id);
    QFETCH(QString, picture);
    QFETCH(QString, label);
    QFETCH(QString, group);

    if (isStatic) {
        const _STATICIMG* set = m_skin->get_static_image(quint16(id));
        QVERIFY(set);
        QVERIFY(Holds(set->image_1, picture) && Holds(set->image_2, picture) && Holds(set->image_3, picture));
        QCOMPARE(TextOf(set->label_text), label);
        QCOMPARE(TextOf(set->group_text), group);
        QCOMPARE(set->attr, 0u);
    } else {
        const PIXIMG* image = m_skin->get_pixmap_image(quint32(id));
        QVERIFY(image);
        QVERIFY(Holds(image->pixmap, picture));
        QCOMPARE(TextOf(image->label_text), label);
        QCOMPARE(TextOf(image->group_text), group);
        QCOMPARE(image->attr, 0u);
    }
}

// Runs after the last test; slot 2 is the place of unloadGui, and nothing uses m_skin afterwards.
// A null m_skin is left alone, as when the library never loaded.
void SkinLookupTest::cleanupTestCase()
{
    // Through its place in the table, as the program calls it.
    if (m_skin)
        CallSlot<void>(m_skin, 2);
}

QTEST_MAIN(SkinLookupTest)
#include "SkinLookupTest.moc"
