#pragma once

#include <Basis/Common/CSkinEntry.h>

#include <QByteArray>
#include <QDir>
#include <QMap>
#include <QString>

namespace GUI_SKIN {

// Five pictures in argument order.
struct IMAGEINFO
{
    QPixmap* image[5] = {};
};

// The skin: every font, colour, line style, picture set, text button and sound
// of the user interface in tables by id, filled once by loadGui. It owns every
// record and what the records point to; unloadGui releases them and the object.
class SelvantaV2 final : public CSkinEntry
{
public:
    SelvantaV2();

    bool loadGui() override;
    bool is_loaded() override;
    void unloadGui() override;
    float get_float_value() override;
    qint64 get_long_value() override;
    qint32 get_int_value() override;
    qint32 get_coordinate_size(quint16 id) override;
    QFont* get_font(quint16 id) override;
    QColor* get_skin_color(quint16 id) override;
    QColor* get_skin_text_color(quint16 id) override;
    QColor* get_define_color(quint16 id) override;
    _STATICIMG* get_static_image(quint16 id) override;
    BUTTONIMG* get_button_image(quint32 id) override;
    TEXT_BUTTON* get_text_button_info(quint32 id) override;
    LINEINFO* get_skin_line_info(quint16 id) override;
    ICONIMG* get_icon_image(quint16 id) override;
    PIXIMG* get_pixmap_image(quint32 id) override;
    GIFIMG* get_gif_image(quint32 id) override;
    QString get_wav_path(quint32 id) override;
    bool load_display_lib_images(CVistrel* display) override;

    QCursor* get_skin_cursor(quint16 id);

    // Loaders, in the order loadGui runs them, and the two last steps.
    bool load_define_color();
    bool load_skin_font();
    bool load_skin_color();
    bool load_skin_text_color();
    bool load_skin_line_info();
    bool load_static_images();
    bool load_button_images();
    bool load_icon_images();
    bool load_text_buttons();
    bool load_pixmap_images();
    bool load_gif_images();
    bool initWavSound();

    // Picture sources. Every returned object is new and owned by the caller.
    // An empty name gives null; a name without a resource an empty picture.
    QPixmap* getPixmap(const QString& name, quint32 variant);
    QPixmap* getPixmapToRc(const QString& path);
    QPixmap* getPixmap(const QString& name, QDir dir);
    QPixmap* getPixmapToFile(const QString& name);
    QPixmap* getDummyPixmap(const QString& name);
    QMovie* getMovie(const QString& name, quint32 variant);
    QMovie* getMovie(const QString& name);

    // Record builders; text 1 becomes label_text and text 2 group_text.
    _STATICIMG* getStaticImages(QString name1, QString name2, QString name3, QString text1, QString text2,
                                quint32 attr, quint32 variant);
    PIXIMG* getPixmapImages(QString name, QString text1, QString text2, quint32 attr, quint32 variant);
    ICONIMG* getIconImages(QString base, QString text1, QString text2, quint32 attr, QString selected,
                           QString disabled, QString active, QString normal);
    BUTTONIMG* getButtonImages(QString base, QString text1, QString text2, quint32 colourId, quint32 attr,
                               quint32 variant, QString selected, QString disabled, QString hover, QString pressed,
                               QString normal);
    // The states cut from one strip of four frames (five with a selected picture).
    BUTTONIMG* getButtonImages(QString strip, QString text1, QString text2, quint32 colourId, quint32 attr,
                               quint32 variant);
    GIFIMG* getGifImage(QString name, QString text1, QString text2, quint32 attr, quint32 variant);
    TEXT_BUTTON* getTextButtonInfos(quint32 id, QString text1, QString text2, quint32 attr);
    LINEINFO* getLineInfos(quint32 id);
    IMAGEINFO* getImageInfos(QString name1, QString name2, QString name3, QString name4, QString name5,
                             quint32 variant);

    // Colour sets by id; an unknown id leaves the five colours invalid.
    COLORSET* getTextButtonColors(quint32 id);
    COLORSET* getTextColors(quint32 id);
    COLORSET* getLineButtonColors(quint32 id);
    COLORSET* getButtonColors(quint32 id);
    QSize getColorButtonSize(quint32 id);
    QFont* createFontByPixcelSize(const QString& family, int pixelSize, int weight, bool italic);

private:
    ~SelvantaV2() = default;

    // The folder the file look-ups start from.
    static QString programFolder();
    void set_default_entry();
    // Releases every record of every table, with what the records own.
    void releaseTables();

    quint16 m_entry[6] = {};
    QMap<quint32, QFont*> m_fonts;
    QMap<quint32, QColor*> m_skinColors;
    QMap<quint32, QColor*> m_skinTextColors;
    QMap<quint32, QColor*> m_defineColors;
    QMap<quint32, QCursor*> m_cursors;
    QMap<quint32, _STATICIMG*> m_staticImages;
    QMap<quint32, BUTTONIMG*> m_buttonImages;
    QMap<quint32, TEXT_BUTTON*> m_textButtons;
    QMap<quint32, ICONIMG*> m_iconImages;
    QMap<quint32, PIXIMG*> m_pixmapImages;
    QMap<quint32, LINEINFO*> m_lineInfos;
    QMap<quint32, GIFIMG*> m_gifImages;
    QMap<quint32, QString> m_wavPaths;
    qint32 m_intValue = -1;
    QByteArray m_description;
    qint64 m_longValue = 0;
    QString m_resourceRoot;
    QDir m_workDir;
    float m_floatValue = 1.0f;
    bool m_loaded = false;
};

} // namespace GUI_SKIN
