#pragma once

#include "VistrelDefine.h"

#include <QFont>
#include <QImage>
#include <QMap>
#include <QPair>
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
    };

    void SetButtonImage(DisplayButtonType button, VistrelBtnState state, const QImage& image);
    QImage ButtonImage(DisplayButtonType button, VistrelBtnState state) const;
    void SetPicture(Picture picture, const QImage& image);
    QImage GetPicture(Picture picture) const;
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
