#pragma once

#include "FamilyStyle.h"
#include "ManifestRow.h"

#include <QImage>

class QPainter;

// A picture made of the family's plate for the state, one glyph in the state's
// tint and the row's corner badges.
class GlyphPicture
{
public:
    static QImage render(const ManifestRow& row, const QString& sourceDir);

private:
    static void paintPlate(QPainter& p, const QSize& size, const FamilyStyle& style, const ManifestRow& row);
    static void paintGlyph(QPainter& p, const QSize& size, const FamilyStyle& style, const ManifestRow& row,
                           const QString& sourceDir);
    static void paintHint(QPainter& p, const QSize& size);
    static QRect glyphBox(const QSize& size, const FamilyStyle& style);
};
