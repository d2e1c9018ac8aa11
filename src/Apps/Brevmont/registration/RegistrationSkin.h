#pragma once

#include <Basis/Common/CSkinEntry.h>

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

class QColorLineEdit;
class QHBoxLayout;
class QLabel;
class QPainter;
class QPen;
class QRect;
class QVBoxLayout;
class QWidget;
struct SvSetupContainer;
namespace UI {
class QTextColorButton;
class Titlebar;
} // namespace UI

// What the registration dialogs build alike from the skin: title bars, text buttons,
// labels, coloured edits and the framed background.
namespace RegistrationSkin {

constexpr quint16 kEditFont = 19;
constexpr quint32 kEditButton = 2;

// The border pen (line style 2) and separator pen (line style 3); false (logged for where)
// when the skin lacks either.
bool FramePens(GUI_SKIN::CSkinEntry* skin, const char* where, QPen* border, QPen* separator);

// Whether a text button can colour an edit: background and line colours present.
bool CanDressEdit(const GUI_SKIN::TEXT_BUTTON* style);

// The dialogs' title bar (title only) with its height, font and margins; the caller
// connects its movePosition(QPoint).
UI::Titlebar* MakeTitleBar(QWidget* owner, SvSetupContainer* context, const QString& title);

// A text button (style 4) in the text button's colours and font 19 with that caption.
UI::QTextColorButton* MakeTextButton(QWidget* owner, GUI_SKIN::CSkinEntry* skin, const GUI_SKIN::TEXT_BUTTON& style,
                                     const QString& text, QSize size);

// A label in that skin font and text colour; a width above 0 fixes it.
QLabel* MakeLabel(QWidget* owner, GUI_SKIN::CSkinEntry* skin, const QString& text, quint16 font, const QColor& colour,
                  int width);

// The login ID and password edits in the colours of text button 2, which must carry its
// colours; false (logged for where) when it does not.
bool MakeLoginEdits(QWidget* owner, GUI_SKIN::CSkinEntry* skin, const char* where, QSize size, QColorLineEdit** loginId,
                    QColorLineEdit** password);

// The dialogs' outer column: margins of the border's width, top-aligned, no spacing.
QVBoxLayout* MakeColumn(QWidget* owner, int border);
// A row of the column: margins 20 left and right, left-aligned, no spacing.
QHBoxLayout* AddRow(QVBoxLayout* column);
// The bottom strip, 50 pixels high: the left widgets, a stretch, then the right ones,
// 8 pixels apart.
QWidget* MakeButtonStrip(QWidget* owner, const QList<QWidget*>& left, const QList<QWidget*>& right);

// Background, a separator line that far above the bottom, and the outline.
void PaintFrame(QPainter& painter, const QRect& rect, const QColor& background, const QPen& separator,
                const QPen& border, int separatorFromBottom);

} // namespace RegistrationSkin
