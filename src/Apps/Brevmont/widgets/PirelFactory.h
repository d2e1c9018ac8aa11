#pragma once

#include "QPirelButton.h"

#include <QColor>
#include <QSize>
#include <QString>

class QFrame;
class QWidget;

// Style index of the factories; its meaning is private to each factory.
enum ePirelType : int {};

// Where a button's five state pictures come from: 0 an icon rendered per state,
// 1 one single picture, 2 the pictures of a button picture set; others set none.
enum eImgType : int {};

// A new button of style 0 to 8 dressed from the skin, with the caller's attributes
// added to the style's; null for any other style. The text is shown by the text
// styles 1 to 4, the image id used by the picture styles 0 and 3 to 8. A size with
// both dimensions 0 or more is fixed; (-1, -1) leaves the size free.
QPirelButton* CreatePirelButton(ePirelType type, QSize size, QString text, unsigned int imageId, eImgType imageType,
                                QWidget* parent, QPirelButton::eBtnAttribute attribute);

// One-pixel separator lines in colour, without parent.
QFrame* CreateHLineFrame(QColor colour, int lineWidth);
QFrame* CreateVLineFrame(QColor colour, int lineWidth);
