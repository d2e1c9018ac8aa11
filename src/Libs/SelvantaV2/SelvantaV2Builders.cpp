/*
 * Builds the heap objects that fill the skin's tables: pictures, movies, icons, colour sets, fonts
 * and the records around them. A record builder gets its pictures from getPixmap or getMovie, adds
 * texts and attr through Describe, and in some cases passes the result to KeepIf, which swaps an
 * incomplete record for null. Colour sets come from constant tables and copy shared entries from
 * the define colours, which must therefore be loaded first. The file look-ups share m_workDir,
 * which starts at the program's folder and is moved to the resource images by the two-argument
 * getMovie.
 */
#include "SelvantaV2.h"

#include "SkinColourSetTables.h"
#include "SkinRecords.h"
#include "SkinValueTables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QMovie>
#include <QPixmap>

#include <utility>

namespace GUI_SKIN {

namespace {

// The first file of the folder named name + ".*", or an empty path.
QString FirstMatch(QDir dir, const QString& name)
{
    // An empty name would make the filter ".*", which matches dot files, and hidden files are
    // included below.
    if (name.isEmpty() || !dir.exists())
        return QString();
    dir.setFilter(QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    // The folder was passed by value, so these filters do not reach the caller's QDir. The name
    // acts as a wildcard pattern, so a * or ? in it would match other files.
    dir.setNameFilters({name + QStringLiteral(".*")});
    // Sorted by name, QDir's default: with both "logo.gif" and "logo.png" present, the gif is
    // taken.
    const QFileInfoList entries = dir.entryInfoList();
    return entries.isEmpty() ? QString() : entries.first().absoluteFilePath();
}

QPixmap* PixmapOfFile(const QString& path)
{
    // Null means that no file was found. A file that cannot be decoded still gives an object,
    // holding an empty picture.
    return path.isEmpty() ? nullptr : new QPixmap(path);
}

template <std::size_t N>
COLORSET* NewColourSet(const Tables::ColourSetRow (&table)[N], quint32 id, SelvantaV2& skin)
{
    auto* set = new COLORSET;
    const Tables::ColourSetRow* row = Tables::FindColourSet(table, id);
    // An unknown id yields a set with default, invalid colours rather than null, so callers can
    // rely on the pointer.
    if (!row)
        return set;
    for (int state = 0; state < StateCount; ++state) {
        const Tables::ColourEntry& entry = row->colours[state];
        // A negative define selects the row's own red, green and blue, fully opaque; 0 and above
        // is a define colour id, so 0 is already a look-up.
        if (entry.define < 0) {
            set->color[state] = QColor(entry.red, entry.green, entry.blue);
        } else if (const QColor* defined = skin.get_define_color(quint16(entry.define))) {
            // Copied by value, so the set does not depend on the define colour living on. If the
            // id is not found, this state stays invalid.
            set->color[state] = *defined;
        }
    }
    return set;
}

// Text 1 becomes the label, text 2 the group.
template <typename Record>
void Describe(Record& record, const QString& text1, const QString& text2, quint32 attr)
{
    // Both strings are new allocations stored over whatever the record held, so this should run
    // once per record.
    record.label_text = new QString(text1);
    record.group_text = new QString(text2);
    record.attr = attr;
}

// The record when it is complete; otherwise released, and null.
template <typename Record>
Record* KeepIf(Record* record, bool complete)
{
    if (complete)
        return record;
    Release(record);
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// Picture sources

QString SelvantaV2::programFolder()
{
    // The program may be started from anywhere: its own folder, not the current one.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QPixmap* SelvantaV2::getPixmap(const QString& name, quint32)
{
    // Every variant reads from the one images folder.
    if (name.isEmpty())
        return nullptr;
    // The name comes without extension: "logo" becomes ":/SelvantaV2/images/logo.png".
    return getPixmapToRc(m_resourceRoot + QStringLiteral("/images/") + name);
}

QPixmap* SelvantaV2::getPixmapToRc(const QString& path)
{
    // Never null; a missing resource shows only through isNull() on the picture. Null checks in
    // the builders therefore detect empty names, not absent files.
    return new QPixmap(path + QStringLiteral(".png"));
}

QPixmap* SelvantaV2::getPixmap(const QString& name, QDir dir)
{
    return PixmapOfFile(FirstMatch(dir, name));
}

QPixmap* SelvantaV2::getPixmapToFile(const QString& name)
{
    // Searches wherever m_workDir points now, so an earlier getMovie call with a variant changes
    // the folder used here. The fallback runs when no file matches, not when one fails to decode.
    if (QPixmap* pixmap = PixmapOfFile(FirstMatch(m_workDir, name)))
        return pixmap;
    return getDummyPixmap(name);
}

QPixmap* SelvantaV2::getDummyPixmap(const QString& name)
{
    // Looks for a real file in the images folder beside the program; only when that fails too does
    // the caller get null.
    if (QPixmap* pixmap = PixmapOfFile(FirstMatch(QDir(programFolder() + QStringLiteral("/images")), name)))
        return pixmap;
    qWarning("[SelvantaV2::getDummyPixmap] ERROR - Images load failure");
    return nullptr;
}

QMovie* SelvantaV2::getMovie(const QString& name, quint32)
{
    const QDir images(m_resourceRoot + QStringLiteral("/images"));
    // The change outlasts this call: later look-ups through m_workDir start from the resource
    // images as well.
    if (m_workDir.absolutePath() != images.absolutePath())
        m_workDir = images;
    return getMovie(name);
}

QMovie* SelvantaV2::getMovie(const QString& name)
{
    const QString path = FirstMatch(m_workDir, name);
    if (path.isEmpty())
        return nullptr;
    // The format is determined from the file itself, since the name was matched with any
    // extension.
    return new QMovie(path, QImageReader::imageFormat(path));
}

// ---------------------------------------------------------------------------
// Record builders

_STATICIMG* SelvantaV2::getStaticImages(QString name1, QString name2, QString name3, QString text1, QString text2,
                                        quint32 attr, quint32 variant)
{
    auto* set = new _STATICIMG;
    set->image_1 = getPixmap(name1, variant);
    // The second name goes to image_3 and the third to image_2. load_static_images passes one name
    // for all three, so it does not notice the crossing.
    set->image_3 = getPixmap(name2, variant);
    set->image_2 = getPixmap(name3, variant);
    Describe(*set, text1, text2, attr);
    return KeepIf(set, set->image_1 && set->image_2 && set->image_3);
}

PIXIMG* SelvantaV2::getPixmapImages(QString name, QString text1, QString text2, quint32 attr, quint32 variant)
{
    auto* image = new PIXIMG;
    image->pixmap = getPixmap(name, variant);
    Describe(*image, text1, text2, attr);
    // Null results only from an empty name.
    return KeepIf(image, image->pixmap != nullptr);
}

ICONIMG* SelvantaV2::getIconImages(QString base, QString text1, QString text2, quint32 attr, QString selected,
                                   QString disabled, QString active, QString normal)
{
    auto* record = new ICONIMG;
    record->icon = new QIcon;
    // The pairs refer to the parameters instead of copying them, which holds as long as the array
    // stays inside this call.
    const std::pair<QIcon::Mode, const QString&> modes[] = {
        {QIcon::Normal, normal}, {QIcon::Selected, selected}, {QIcon::Active, active}, {QIcon::Disabled, disabled}};
    for (const auto& [mode, suffix] : modes) {
        // An empty suffix gives the base picture itself; the mode is skipped only when base and
        // suffix are both empty. The icon keeps its own copy, so the picture can go at the end of
        // each round.
        const QScopedPointer<QPixmap> picture(getPixmap(base + suffix, 0));
        if (!picture)
            continue;
        record->icon->addPixmap(*picture, mode, QIcon::Off);
        if (mode == QIcon::Normal)
            record->size = picture->size();
    }
    Describe(*record, text1, text2, attr);
    // Returned without a completeness check, so an icon without any picture is still a valid
    // record, and its size is set only from the normal one.
    return record;
}

BUTTONIMG* SelvantaV2::getButtonImages(QString base, QString text1, QString text2, quint32 colourId, quint32 attr,
                                       quint32 variant, QString selected, QString disabled, QString hover,
                                       QString pressed, QString normal)
{
    auto* set = new BUTTONIMG;
    set->img_normal = getPixmap(base + normal, variant);
    set->img_pressed = getPixmap(base + pressed, variant);
    set->img_hover = getPixmap(base + hover, variant);
    set->img_disabled = getPixmap(base + disabled, variant);
    // Without the flag the selected suffix is ignored and the pointer is left as the record
    // initialises it.
    if (attr & BUTTONIMG::HasSelected)
        set->img_selected = getPixmap(base + selected, variant);
    if (attr & BUTTONIMG::HasColors)
        set->bg_colors = getButtonColors(colourId);
    Describe(*set, text1, text2, attr);
    // With HasColors the colour set alone decides, and since getButtonColors never returns null
    // such a set always passes. Otherwise normal, pressed and hover are required; a missing
    // disabled picture is accepted in both cases.
    const bool complete = (attr & BUTTONIMG::HasColors) ? set->bg_colors != nullptr
                                                        : set->img_normal && set->img_pressed && set->img_hover;
    return KeepIf(set, complete);
}

BUTTONIMG* SelvantaV2::getButtonImages(QString strip, QString text1, QString text2, quint32 colourId, quint32 attr,
                                       quint32 variant)
{
    const QScopedPointer<QPixmap> picture(getPixmap(strip, variant));
    if (!picture)
        return nullptr;
    const bool withSelected = attr & BUTTONIMG::HasSelected;
    // Whole-number division drops leftover columns at the right edge: a strip 203 wide with four
    // frames gives frames 50 wide and leaves 3 columns unused.
    const int frameWidth = picture->width() / (withSelected ? 5 : 4);
    auto frame = [&](int index) {
        return new QPixmap(picture->copy(index * frameWidth, 0, frameWidth, picture->height()));
    };

    auto* set = new BUTTONIMG;
    set->img_normal = frame(0);
    set->img_pressed = frame(1);
    set->img_hover = frame(2);
    if (withSelected)
        set->img_selected = frame(3);
    // The selected frame sits before the disabled one and pushes it back: in a strip 250 wide with
    // five frames, disabled starts at x = 200 instead of following hover directly.
    set->img_disabled = frame(withSelected ? 4 : 3);
    if (attr & BUTTONIMG::HasColors)
        set->bg_colors = getButtonColors(colourId);
    Describe(*set, text1, text2, attr);
    return set;
}

GIFIMG* SelvantaV2::getGifImage(QString name, QString text1, QString text2, quint32 attr, quint32 variant)
{
    auto* animation = new GIFIMG;
    animation->movie = getMovie(name, variant);
    Describe(*animation, text1, text2, attr);
    // A record without a movie is returned too; the check in load_gif_images accepts that for attr
    // 0.
    return animation;
}

TEXT_BUTTON* SelvantaV2::getTextButtonInfos(quint32 id, QString text1, QString text2, quint32 attr)
{
    auto* button = new TEXT_BUTTON;
    // One id indexes the size and all three colour tables. An id missing from them gives a 0 by 0
    // size or invalid colours, not a failure.
    button->size = getColorButtonSize(id);
    button->bg_colors = getTextButtonColors(id);
    button->line_colors = getLineButtonColors(id);
    button->text_colors = getTextColors(id);
    Describe(*button, text1, text2, attr);
    return button;
}

LINEINFO* SelvantaV2::getLineInfos(quint32 id)
{
    auto* line = new LINEINFO;
    // The loop does not stop at a match, so the last row with the id wins; with no match the line
    // keeps its default values.
    for (const Tables::LineRow& row : Tables::kLines) {
        if (row.id == id) {
            line->color.setRgb(row.red, row.green, row.blue, row.alpha);
            line->width = row.width;
        }
    }
    return line;
}

IMAGEINFO* SelvantaV2::getImageInfos(QString name1, QString name2, QString name3, QString name4, QString name5,
                                     quint32 variant)
{
    auto* info = new IMAGEINFO;
    const QString names[] = {name1, name2, name3, name4, name5};
    bool complete = true;
    for (int index = 0; index < 5; ++index) {
        info->image[index] = getPixmap(names[index], variant);
        complete = complete && info->image[index];
    }
    // All five pictures are needed: a single empty name releases the other four and gives null.
    return KeepIf(info, complete);
}

// ---------------------------------------------------------------------------
// Colour sets, sizes and fonts

COLORSET* SelvantaV2::getTextButtonColors(quint32 id)
{
    // The skin is handed over because the helper is a free function and reads the define colours
    // through the public getter.
    return NewColourSet(Tables::kTextButtonColours, id, *this);
}

COLORSET* SelvantaV2::getTextColors(quint32 id)
{
    return NewColourSet(Tables::kTextColours, id, *this);
}

COLORSET* SelvantaV2::getLineButtonColors(quint32 id)
{
    return NewColourSet(Tables::kLineButtonColours, id, *this);
}

COLORSET* SelvantaV2::getButtonColors(quint32 id)
{
    return NewColourSet(Tables::kButtonColours, id, *this);
}

QSize SelvantaV2::getColorButtonSize(quint32 id)
{
    return id < std::size(Tables::kColourButtonSizes) ? Tables::kColourButtonSizes[id] : QSize(0, 0);
}

QFont* SelvantaV2::createFontByPixcelSize(const QString& family, int pixelSize, int weight, bool italic)
{
    auto* font = new QFont(family, pixelSize, weight, italic);
    // The constructor takes its number as a point size, which depends on the screen's resolution;
    // this call replaces it with a fixed height in pixels.
    font->setPixelSize(pixelSize);
    font->setLetterSpacing(QFont::AbsoluteSpacing, 0.0);
    return font;
}

} // namespace GUI_SKIN
