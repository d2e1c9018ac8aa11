#pragma once

#include <QProxyStyle>

namespace UI {

// The schedule grid's style: a header section (the corner button) is a plain fill in the
// palette's button colour with its text centred; everything else as the base style.
class QEventScheduleTableStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace UI
