#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRgb>

// Colours, pens and font shared by the windows.
namespace InterfaceStyle {
constexpr QRgb ColorA = qRgb(91, 120, 143);
constexpr QRgb ColorB = qRgb(17, 33, 48);  // playback control bar
constexpr QRgb ColorC = qRgb(42, 70, 92);
constexpr QRgb ColorD = qRgb(6, 15, 22);   // timeline and scroll scene background

constexpr char FontFamily[] = "NanumGothic";
constexpr int FontPointSize = 11;

inline QPen Pen(QRgb color)
{
    return QPen(QBrush(QColor(color), Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::FlatCap,
                Qt::BevelJoin);
}

// The timeline background pens, made from colours A, B and C.
inline QPen PenA() { return Pen(ColorA); }
inline QPen PenB() { return Pen(ColorB); }
inline QPen PenC() { return Pen(ColorC); }

inline QFont Font()
{
    return QFont(QString::fromLatin1(FontFamily), FontPointSize, QFont::Normal, false);
}
} // namespace InterfaceStyle
