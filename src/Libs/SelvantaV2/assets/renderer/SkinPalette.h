#pragma once

#include <QColor>
#include <QString>

// The skin's colour tables as the pictures use them, and the colours of each state tint.
class SkinPalette
{
public:
    static QColor define(int id);       // define colours 0 to 16
    static QColor skin(int id);         // skin colours 0 to 17
    static QColor line(int id);         // line colours 0 to 5

    static bool isTint(const QString& tint);
    static QColor glyph(const QString& tint);   // glyph colour of a tint
    static QColor accent(const QString& tint);  // colour of the accent parts of a glyph
    static QColor light();                      // colour of knocked-out parts of a glyph

    static QColor alarm() { return define(12); }
    static QColor ok() { return define(13); }
    static QColor warn() { return QColor(240, 168, 32); }
    static QColor eventColour(const QString& kind);   // timeline event kinds
};
