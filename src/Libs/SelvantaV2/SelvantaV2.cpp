/*
 * Fills the skin's tables from constant rows and hands out their records by id. loadGui runs the
 * loaders in a fixed order; each turns its rows into heap records through the builder methods,
 * stores them in a map, and in several cases checks the finished map. The getters then look
 * records up and return pointers that stay the skin's property. Define colours come first because
 * later colour sets copy from them. m_loaded is set after the last step, and unloadGui, which acts
 * only on a loaded skin, ends the object itself.
 */
#include "SelvantaV2.h"

#include "SkinImageTables.h"
#include "SkinRecords.h"
#include "SkinValueTables.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QMovie>
#include <QPixmap>

namespace GUI_SKIN {

namespace {

// The qrc: prefix is the URL form of a resource path; file classes such as QFile expect the ":/"
// form that m_resourceRoot uses.
constexpr char kSoundPath[] = "qrc:/SelvantaV2/wav/selvanta_sound_1.wav";

QColor* NewColour(const Tables::ColourRow& row)
{
    auto* colour = new QColor;
    colour->setRgb(row.red, row.green, row.blue, row.alpha);
    return colour;
}

template <std::size_t N>
bool LoadColours(QMap<quint32, QColor*>& table, const Tables::ColourRow (&rows)[N])
{
    for (const Tables::ColourRow& row : rows)
        Store(table, row.id, NewColour(row));
    // The predicate accepts any colour it is given, so the verdict rests on what EveryId itself
    // checks.
    return EveryId(table, [](const QColor&) { return true; });
}

// Turns a null table entry into an empty string. For a picture name that leads to no picture at
// all, since getPixmap answers an empty name with null.
QString Text(const char* text)
{
    return QString::fromLatin1(text ? text : "");
}

} // namespace

// Loads nothing yet. The application object should exist first: without it programFolder gives an
// empty path, which QDir takes as the current directory.
SelvantaV2::SelvantaV2() : m_resourceRoot(QStringLiteral(":/SelvantaV2")), m_workDir(programFolder())
{
    set_default_entry();
}

void SelvantaV2::set_default_entry()
{
    // Must not have more elements than m_entry, which holds six: std::copy does not check the
    // target's size.
    const quint16 entry[] = {1, 0, 0, 0, 8, 64};
    std::copy(std::begin(entry), std::end(entry), m_entry);
    m_intValue = 2;
    m_description = QByteArrayLiteral("SelvantaV2 skin module");
    m_longValue = 5;
}

bool SelvantaV2::loadGui()
{
    // The cast gives null both without an application object and with a plain QCoreApplication;
    // QPixmap needs a QGuiApplication.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        qWarning("[SelvantaV2::loadGui] ERROR - pictures and fonts need a GUI application; nothing loaded");
        return false;
    }
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    for (const char* file : Tables::kFontFiles)
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    // A repeated call on a loaded skin also returns false and leaves the tables alone, so false
    // does not prove that the skin is empty; is_loaded tells the two cases apart.
    if (m_loaded)
        return false;
    // A failed earlier run may have left records behind.
    releaseTables();

    // Has to run before the button images and text buttons: their colour sets fetch entries
    // through get_define_color, and an entry not found there stays an invalid colour.
    if (!load_define_color())
        return false;
    load_skin_font();
    load_skin_color();
    // The first loader to fail stops the chain. Records stored so far remain in the tables until
    // the next loadGui clears them.
    if (!load_skin_text_color() || !load_skin_line_info() || !load_static_images() || !load_button_images()
        || !load_icon_images())
        return false;
    load_text_buttons();
    if (!load_pixmap_images() || !load_gif_images())
        return false;
    initWavSound();

    // Set only here, so a load that stopped halfway still counts as not loaded.
    m_loaded = true;
    qDebug("load gui : %d", int(QDateTime::currentMSecsSinceEpoch() - started));
    return true;
}

bool SelvantaV2::is_loaded()
{
    return m_loaded;
}

// Ends the life of the skin, so it must have been created with new; the private destructor rules
// out a stack object. Afterwards neither the skin nor a pointer obtained from its getters may be
// used.
void SelvantaV2::unloadGui()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    releaseTables();
    // Has to stay the last statement, as no member may be touched after it.
    delete this;
}

void SelvantaV2::releaseTables()
{
    ReleaseAll(m_fonts);
    ReleaseAll(m_skinColors);
    ReleaseAll(m_skinTextColors);
    ReleaseAll(m_staticImages);
    ReleaseAll(m_buttonImages);
    ReleaseAll(m_iconImages);
    ReleaseAll(m_cursors);
    ReleaseAll(m_lineInfos);
    ReleaseAll(m_textButtons);
    ReleaseAll(m_pixmapImages);
    ReleaseAll(m_gifImages);
    ReleaseAll(m_defineColors);
    m_wavPaths.clear();
}

float SelvantaV2::get_float_value()
{
    return m_floatValue;
}

qint64 SelvantaV2::get_long_value()
{
    return m_longValue;
}

qint32 SelvantaV2::get_int_value()
{
    return m_intValue;
}

qint32 SelvantaV2::get_coordinate_size(quint16 id)
{
    // The id is the index into the table; one past the end or beyond gives 0.
    return id < std::size(Tables::kCoordinateSizes) ? Tables::kCoordinateSizes[id] : 0;
}

QFont* SelvantaV2::get_font(quint16 id)
{
    // The map is keyed with 32 bits but this id has 16, so a font stored above 65535 could not be
    // reached from here.
    return Find(m_fonts, id);
}

QColor* SelvantaV2::get_skin_color(quint16 id)
{
    return Find(m_skinColors, id);
}

QColor* SelvantaV2::get_skin_text_color(quint16 id)
{
    return Find(m_skinTextColors, id);
}

QColor* SelvantaV2::get_define_color(quint16 id)
{
    return Find(m_defineColors, id);
}

_STATICIMG* SelvantaV2::get_static_image(quint16 id)
{
    return Find(m_staticImages, id);
}

BUTTONIMG* SelvantaV2::get_button_image(quint32 id)
{
    return Find(m_buttonImages, id);
}

TEXT_BUTTON* SelvantaV2::get_text_button_info(quint32 id)
{
    return Find(m_textButtons, id);
}

LINEINFO* SelvantaV2::get_skin_line_info(quint16 id)
{
    return Find(m_lineInfos, id);
}

ICONIMG* SelvantaV2::get_icon_image(quint16 id)
{
    return Find(m_iconImages, id);
}

PIXIMG* SelvantaV2::get_pixmap_image(quint32 id)
{
    return Find(m_pixmapImages, id);
}

GIFIMG* SelvantaV2::get_gif_image(quint32 id)
{
    return Find(m_gifImages, id);
}

QCursor* SelvantaV2::get_skin_cursor(quint16 id)
{
    return Find(m_cursors, id);
}

QString SelvantaV2::get_wav_path(quint32 id)
{
    // value() returns an empty string for an unknown id and adds no entry, unlike operator[].
    return m_wavPaths.value(id);
}

// ---------------------------------------------------------------------------
// Loaders

bool SelvantaV2::load_define_color()
{
    return LoadColours(m_defineColors, Tables::kDefineColours);
}

bool SelvantaV2::load_skin_font()
{
    for (const Tables::FontRow& row : Tables::kFonts) {
        Store(m_fonts, row.id,
              createFontByPixcelSize(QString::fromLatin1(Tables::kFontFamily), row.pixelSize, row.weight, false));
    }
    return true;
}

bool SelvantaV2::load_skin_color()
{
    // The verdict is dropped on purpose of the return below: this loader reports true in every
    // case.
    LoadColours(m_skinColors, Tables::kSkinColours);
    return true;
}

bool SelvantaV2::load_skin_text_color()
{
    return LoadColours(m_skinTextColors, Tables::kSkinTextColours);
}

bool SelvantaV2::load_skin_line_info()
{
    // getLineInfos searches kLines again by id, so passing the id is enough; if two rows shared an
    // id, both passes would store the values of the later one.
    for (const Tables::LineRow& row : Tables::kLines)
        Store(m_lineInfos, row.id, getLineInfos(row.id));
    return EveryId(m_lineInfos, [](const LINEINFO&) { return true; });
}

bool SelvantaV2::load_static_images()
{
    // The id is the position in the table, so inserting a name in the middle renumbers all that
    // follow. A null name still uses up its number.
    quint32 id = 0;
    for (const char* name : Tables::kStaticImages) {
        const QString text = Text(name);
        Store(m_staticImages, id++, getStaticImages(text, text, text, text, text, 0, 0));
    }
    // A set with attr 0 passes even without pictures, and the sets built above all have attr 0.
    return EveryId(m_staticImages, [](const _STATICIMG& set) {
        return (set.image_1 && set.image_3 && set.image_2) || set.attr == 0;
    });
}

bool SelvantaV2::load_button_images()
{
    for (const Tables::ButtonImageRow& row : Tables::kButtonImages) {
        const Tables::ButtonPattern& pattern = Tables::PatternOf(row);
        // The last five arguments are all strings in the order selected, disabled, hover, pressed,
        // normal; swapping two would compile and show the wrong state.
        Store(m_buttonImages, row.id,
              getButtonImages(Text(row.base), Text(row.description), Text(row.group), row.colourSet, pattern.flags,
                              0, Text(pattern.selected), Text(pattern.disabled), Text(pattern.hover),
                              Text(pattern.pressed), Text(pattern.normal)));
    }
    // Checks that what the flags promise is there. The selected picture is tested only here, as
    // getButtonImages does not require it.
    return EveryId(m_buttonImages, [](const BUTTONIMG& set) {
        const bool coloursPresent = !(set.attr & BUTTONIMG::HasColors) || set.bg_colors;
        const bool selectedPresent = !(set.attr & BUTTONIMG::HasSelected) || set.img_selected;
        return coloursPresent && selectedPresent;
    });
}

bool SelvantaV2::load_icon_images()
{
    for (const Tables::IconImageRow& row : Tables::kIconImages) {
        const Tables::IconPattern& pattern = Tables::PatternOf(row);
        Store(m_iconImages, row.id,
              getIconImages(Text(row.base), QString(), QString(), 0, Text(pattern.selected), Text(pattern.disabled),
                            Text(pattern.active), Text(pattern.normal)));
    }
    return EveryId(m_iconImages, [](const ICONIMG& icon) { return icon.icon || icon.attr == 0; });
}

bool SelvantaV2::load_text_buttons()
{
    for (const Tables::TextButtonRow& row : Tables::kTextButtons)
        Store(m_textButtons, row.id, getTextButtonInfos(row.id, QString(), QString(), row.attr));
    return true;
}

bool SelvantaV2::load_pixmap_images()
{
    for (const Tables::PixmapImageRow& row : Tables::kPixmapImages) {
        const QString name = Text(row.name);
        // Both stay empty unless the row asks for its own texts or for the picture name in their
        // place.
        QString description, group;
        if (row.texts == Tables::PixmapTexts::Own) {
            description = Text(row.description);
            group = Text(row.group);
        } else if (row.texts == Tables::PixmapTexts::Name) {
            description = group = name;
        }
        Store(m_pixmapImages, row.id, getPixmapImages(name, description, group, 0, 0));
    }
    return EveryId(m_pixmapImages, [](const PIXIMG& image) { return image.pixmap || image.attr == 0; });
}

bool SelvantaV2::load_gif_images()
{
    // qAsConst keeps the loop from detaching the map, which the non-const begin() may do.
    for (const GIFIMG* animation : qAsConst(m_gifImages)) {
        if (animation && !animation->movie && animation->attr != 0)
            return false;
    }
    return true;
}

bool SelvantaV2::initWavSound()
{
    // Only the path is stored, under id 0; whether the resource exists is not tested.
    m_wavPaths.insert(0, QString::fromLatin1(kSoundPath));
    return true;
}

} // namespace GUI_SKIN
