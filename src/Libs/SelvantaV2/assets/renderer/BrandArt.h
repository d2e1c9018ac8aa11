#pragma once

#include "ArtRequest.h"

#include <QPointF>

// Pictures that carry the program emblem: menu button, login logo, splash frames and
// the picture of an empty video view.
class BrandArt
{
public:
    static void menuLogo(QPainter& p, const ArtRequest& r);
    static void loginLogo(QPainter& p, const ArtRequest& r);
    static void splash(QPainter& p, const ArtRequest& r);
    static void videoLogo(QPainter& p, const ArtRequest& r);

private:
    static void splashBackground(QPainter& p, const QSize& size);
    static void splashOrbit(QPainter& p, const QPointF& centre, double radius, int frame);
    static void splashViews(QPainter& p, const QPointF& topLeft, int frame);
};
