#include "CSkinImages.h"

namespace Vistrel {

void CSkinImages::SetButtonImage(DisplayButtonType button, VistrelBtnState state, const QImage& image)
{
    m_buttons.insert(qMakePair(int(button), int(state)), image.copy());
}

QImage CSkinImages::ButtonImage(DisplayButtonType button, VistrelBtnState state) const
{
    return m_buttons.value(qMakePair(int(button), int(state)));
}

void CSkinImages::SetPicture(Picture picture, const QImage& image)
{
    m_pictures.insert(picture, image.copy());
}

QImage CSkinImages::GetPicture(Picture picture) const
{
    return m_pictures.value(picture);
}

void CSkinImages::SetTooltip(DisplayButtonType button, const QString& text)
{
    m_tooltips.insert(button, text);
}

QString CSkinImages::Tooltip(DisplayButtonType button) const
{
    return m_tooltips.value(button);
}

} // namespace Vistrel
