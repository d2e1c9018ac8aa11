#pragma once

#include "ArtRequest.h"

#include <QRectF>

// Larger illustrations: a main panel being dragged, a tab being dropped and the
// export and import of a settings backup.
class IllustrationArt
{
public:
    static void tabMove(QPainter& p, const ArtRequest& r);
    static void tabIn(QPainter& p, const ArtRequest& r);
    static void backupExport(QPainter& p, const ArtRequest& r);
    static void backupImport(QPainter& p, const ArtRequest& r);

private:
    static void backup(QPainter& p, const ArtRequest& r, bool exporting);
    static void database(QPainter& p, const QRectF& rect);
    static void drive(QPainter& p, const QRectF& rect);
    static void arrow(QPainter& p, const QPointF& from, const QPointF& to);
};
