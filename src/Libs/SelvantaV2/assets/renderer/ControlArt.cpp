#include "ControlArt.h"

#include "SkinPalette.h"

#include <QPainter>
#include <QPainterPath>

void ControlArt::buttonBody(QPainter& p, const ArtRequest& r)
{
    body(p, r, false);
}

void ControlArt::primaryButtonBody(QPainter& p, const ArtRequest& r)
{
    body(p, r, true);
}

void ControlArt::body(QPainter& p, const ArtRequest& r, bool primary)
{
    const QRectF body = QRectF(QPointF(0, 0), r.size).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor top, bottom, border;
    if (primary) {
        top = r.param == "over" ? QColor(14, 110, 190) : r.param == "press" ? QColor(4, 50, 90) : QColor(8, 84, 146);
        bottom = r.param == "over" ? QColor(8, 84, 150) : r.param == "press" ? QColor(5, 58, 102) : SkinPalette::define(2);
        border = r.param == "nor" ? QColor(12, 100, 175) : SkinPalette::define(0);
    } else {
        top = r.param == "over" ? QColor(26, 66, 100) : r.param == "press" ? SkinPalette::define(2) : QColor(30, 50, 69);
        bottom = r.param == "over" ? SkinPalette::define(3) : r.param == "press" ? QColor(5, 52, 92) : SkinPalette::skin(17);
        border = r.param == "nor" ? SkinPalette::define(4) : SkinPalette::define(0);
    }
    QLinearGradient g(0, 0, 0, r.size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QPen(border, 1.0));
    p.drawRoundedRect(body, 3, 3);
    p.setPen(QPen(r.param == "press" ? QColor(0, 0, 0, 80) : QColor(255, 255, 255, 28), 1.0));
    p.drawLine(QPointF(3, 1.5), QPointF(r.size.width() - 3, 1.5));
}

void ControlArt::checkbox(QPainter& p, const ArtRequest& r)
{
    const bool disabled = r.param.endsWith("dis");
    const bool ticked = r.param.startsWith("on");
    if (r.size.width() <= 12) {
        smallCheckbox(p, disabled);
        return;
    }
    const QRectF box = QRectF(2, 2, r.size.width() - 4, r.size.height() - 4).adjusted(0.5, 0.5, -0.5, -0.5);
    if (ticked) {
        p.setBrush(disabled ? SkinPalette::define(4) : SkinPalette::define(0));
        p.setPen(QPen(disabled ? SkinPalette::define(4) : SkinPalette::define(0).lighter(115), 1.0));
        p.drawRoundedRect(box, 2.5, 2.5);
        QPainterPath mark;
        mark.moveTo(box.left() + 3.5, box.center().y() + 0.2);
        mark.lineTo(box.left() + 6.6, box.center().y() + 3.2);
        mark.lineTo(box.right() - 3.2, box.top() + 4.2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(disabled ? SkinPalette::skin(2) : SkinPalette::light(), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(mark);
    } else {
        p.setBrush(disabled ? SkinPalette::skin(0) : SkinPalette::skin(1));
        p.setPen(QPen(disabled ? SkinPalette::define(4) : SkinPalette::define(7), 1.0));
        p.drawRoundedRect(box, 2.5, 2.5);
    }
}

void ControlArt::smallCheckbox(QPainter& p, bool disabled)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    const QColor body = disabled ? SkinPalette::define(4) : SkinPalette::define(0);
    p.setBrush(body);
    p.drawRect(1, 0, 10, 12);
    p.drawRect(0, 1, 12, 10);
    p.setBrush(disabled ? SkinPalette::skin(2) : SkinPalette::light());
    const int tick[][2] = {{2, 5}, {3, 6}, {4, 7}, {5, 6}, {6, 5}, {7, 4}, {8, 3}, {9, 2}};
    for (const auto& t : tick)
        p.drawRect(t[0], t[1], 1, 2);
}

void ControlArt::radio(QPainter& p, const ArtRequest& r)
{
    const bool disabled = r.param.endsWith("dis");
    const bool ticked = r.param.startsWith("on");
    const QRectF ring = QRectF(2, 2, r.size.width() - 4, r.size.height() - 4).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setBrush(disabled ? SkinPalette::skin(0) : SkinPalette::skin(1));
    const QColor edge = ticked ? (disabled ? SkinPalette::define(4) : SkinPalette::define(0))
                                 : (disabled ? SkinPalette::define(4) : SkinPalette::define(7));
    p.setPen(QPen(edge, ticked ? 1.6 : 1.0));
    p.drawEllipse(ring);
    if (ticked) {
        p.setPen(Qt::NoPen);
        p.setBrush(disabled ? SkinPalette::define(4) : SkinPalette::define(0));
        p.drawEllipse(ring.center(), ring.width() / 4.2, ring.height() / 4.2);
    }
}

void ControlArt::fill(QPainter& p, const ArtRequest& r)
{
    const QColor colour = r.param == "track" ? SkinPalette::skin(1)
                        : r.param == "over" ? SkinPalette::define(7)
                        : r.param == "press" ? SkinPalette::define(0) : SkinPalette::define(4);
    p.fillRect(QRect(QPoint(0, 0), r.size), colour);
}

void ControlArt::clear(QPainter&, const ArtRequest&)
{
}

void ControlArt::separator(QPainter& p, const ArtRequest& r)
{
    QLinearGradient g(0, 0, r.size.width(), 0);
    g.setColorAt(0, QColor(59, 83, 106, 0));
    g.setColorAt(0.5, SkinPalette::define(4));
    g.setColorAt(1, QColor(59, 83, 106, 0));
    p.fillRect(QRect(QPoint(0, 0), r.size), g);
}

void ControlArt::selectedBackground(QPainter& p, const ArtRequest& r)
{
    QLinearGradient g(0, 0, 0, r.size.height());
    g.setColorAt(0, QColor(6, 65, 114, 120));
    g.setColorAt(1, SkinPalette::define(2));
    p.fillRect(QRect(QPoint(0, 0), r.size), g);
    p.fillRect(QRect(0, r.size.height() - 2, r.size.width(), 2), SkinPalette::define(0));
}

void ControlArt::panelBackground(QPainter& p, const ArtRequest& r)
{
    QLinearGradient g(0, 0, 0, r.size.height());
    g.setColorAt(0, SkinPalette::skin(0));
    g.setColorAt(1, SkinPalette::skin(2));
    p.fillRect(QRect(QPoint(0, 0), r.size), g);
    p.fillRect(QRect(r.size.width() - 1, 0, 1, r.size.height()), SkinPalette::skin(1));
}

void ControlArt::rowBackground(QPainter& p, const ArtRequest& r)
{
    const bool selected = r.param == "sel";
    QLinearGradient g(0, 0, 0, r.size.height());
    g.setColorAt(0, selected ? QColor(8, 78, 136) : QColor(24, 66, 102));
    g.setColorAt(1, selected ? SkinPalette::define(2) : SkinPalette::define(3));
    p.fillRect(QRect(QPoint(0, 0), r.size), g);
    if (selected)
        p.fillRect(QRect(0, 0, 3, r.size.height()), SkinPalette::define(0));
    p.fillRect(QRect(0, r.size.height() - 1, r.size.width(), 1), selected ? SkinPalette::define(0) : SkinPalette::define(4));
}

void ControlArt::sectionBackground(QPainter& p, const ArtRequest& r)
{
    QLinearGradient g(0, 0, 0, r.size.height());
    g.setColorAt(0, SkinPalette::skin(0));
    g.setColorAt(1, SkinPalette::skin(2));
    p.fillRect(QRect(QPoint(0, 0), r.size), g);
    p.fillRect(QRect(0, 0, r.size.width(), 1), QColor(255, 255, 255, 18));
    p.fillRect(QRect(0, r.size.height() - 1, r.size.width(), 1), SkinPalette::skin(1));
}

void ControlArt::controlBarBackground(QPainter& p, const ArtRequest& r)
{
    const QRectF all(QPointF(0, 0), r.size);
    QLinearGradient g(0, 0, 0, r.size.height());
    g.setColorAt(0, SkinPalette::skin(0));
    g.setColorAt(1, SkinPalette::skin(2));
    p.setBrush(g);
    p.setPen(QPen(SkinPalette::define(4), 1.0));
    p.drawRoundedRect(all.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(QPen(QColor(255, 255, 255, 24), 1.0));
    p.drawLine(QPointF(4, 1.5), QPointF(r.size.width() - 4, 1.5));
}

void ControlArt::scheduleCell(QPainter& p, const ArtRequest& r)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    const bool on = r.param == "on";
    p.fillRect(QRect(QPoint(0, 0), r.size), on ? SkinPalette::define(0) : SkinPalette::skin(1));
    p.fillRect(QRect(0, 0, r.size.width(), 1), on ? SkinPalette::define(0).lighter(140) : SkinPalette::define(4));
    p.fillRect(QRect(0, 0, 1, r.size.height()), on ? SkinPalette::define(0).lighter(140) : SkinPalette::define(4));
    p.fillRect(QRect(r.size.width() - 1, 0, 1, r.size.height()), on ? SkinPalette::define(2) : SkinPalette::define(4));
    p.fillRect(QRect(0, r.size.height() - 1, r.size.width(), 1), on ? SkinPalette::define(2) : SkinPalette::define(4));
}
