#pragma once

#include "VistrelDefine.h"

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QPair>
#include <QSize>
#include <QString>

namespace Vistrel {

// The pictures, font and tooltips a surface is handed for its on-video elements.
// Every picture is a copy; the giver keeps nothing alive for the surface.
class CSkinImages
{
public:
    enum Picture {
        Background,
        RotationInfoBackground,
        PtzBackground,
        PtzCenterArrow,
        HandleOver,
        HandleClick,
        FingerOver,
        FingerClick,
        StallMark,
    };

    // How an element looks at the moment; its face is the off or the on one.
    enum Look { Normal, Hover, Pressed, Disabled };

    void SetButtonImage(DisplayButtonType button, VistrelBtnState state, const QImage& image);
    QImage ButtonImage(DisplayButtonType button, VistrelBtnState state) const;
    // The picture an element shows: the state's own, else the normal picture of
    // the face (of the off face when the on face has none), dimmed when disabled.
    QImage Face(DisplayButtonType button, bool on, Look look) const;
    // The room an element takes: the larger of its two faces' normal pictures.
    QSize ElementSize(DisplayButtonType button) const;
    void SetPicture(Picture picture, const QImage& image);
    QImage GetPicture(Picture picture) const;
    // A mouse cursor from a hand picture; the fallback shape when there is none.
    QCursor Cursor(Picture picture, Qt::CursorShape fallback) const;
    void SetTooltip(DisplayButtonType button, const QString& text);
    QString Tooltip(DisplayButtonType button) const;
    void SetFont(const QFont& font) { m_font = font; }
    const QFont& Font() const { return m_font; }

private:
    QMap<QPair<int, int>, QImage> m_buttons;
    QMap<int, QImage> m_pictures;
    QMap<int, QString> m_tooltips;
    QFont m_font;
};

} // namespace Vistrel
