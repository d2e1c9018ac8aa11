/*
 * Builds buttons and separator lines that take their look from the skin. A button's style number
 * picks a row of kStyles; the row supplies colours, font and attributes, while
 * ApplyLayoutSettings() chooses alignment and margins from the same number. CreatePirelButton()
 * creates the button first and then lets the Apply helpers dress it one aspect at a time. The
 * helpers skip what a row marks with kNone or what the skin lacks, which leaves the button's own
 * defaults in place.
 */
#include "PirelFactory.h"

#include "KitPalette.h"
#include "KitSkin.h"
#include "QGlobalConfig.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFrame>
#include <QIcon>

namespace {

using Button = QPirelButton;
using KitSkin::DefineColour;
using KitSkin::kNone;

// One style of CreatePirelButton. Colour ids are define colours in the order normal,
// over, pressed, selected, disabled; kNone is "not set".
struct ButtonStyle
{
    int attributes;
    // Decides whether the text colours and the caller's text are applied at all.
    bool textStyle;
    int font;
    int textColours[5];
    int backgroundColours[5];
    int borderColour;
    // When false, the selected state is handed a null picture, whatever the source offers.
    bool selectedPicture;
};

// The row number is the style number, so rows may be appended but not reordered. Style 3, for
// example, uses font 37, background 11 at rest, 10 when over and 2 when pressed, and has no
// border.
constexpr ButtonStyle kStyles[] = {
    {0x1d, false, kNone, {kNone, kNone, kNone, kNone, kNone}, {9, 10, 2, kNone, 9}, kNone, true},
    {0x25, true, 33, {14, 8, 14, kNone, 15}, {11, 10, 2, kNone, 11}, kNone, true},
    {0x7a5, true, 33, {14, 8, 14, kNone, 15}, {11, 10, 2, kNone, 11}, 9, true},
    {0x35, true, 37, {14, 8, 14, kNone, 15}, {11, 10, 2, kNone, 11}, kNone, false},
    {0x7b5, true, 35, {7, 8, 14, kNone, 7}, {10, 9, 2, kNone, 10}, 16, false},
    {0x17, false, kNone, {kNone, kNone, kNone, kNone, kNone}, {10, 9, 2, 10, 10}, kNone, true},
    {0x15, false, kNone, {kNone, kNone, kNone, kNone, kNone}, {11, 10, 2, kNone, 11}, kNone, true},
    {0x15, false, kNone, {kNone, kNone, kNone, kNone, kNone}, {kNone, 9, 2, kNone, kNone}, kNone, true},
    {0x11, false, kNone, {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone}, kNone, true},
};
constexpr int kStyleCount = int(sizeof(kStyles) / sizeof(kStyles[0]));

void ApplyLayoutSettings(int type, Button* button)
{
    // The cases repeat the row numbers of kStyles; a row added there lands in the default branch
    // unless it gets a case here.
    switch (type) {
    case 1:
    case 2:
        button->SetTextAlign(Qt::AlignCenter);
        button->SetContentsMargins(QMargins(12, 0, 12, 0));
        break;
    case 3:
        // Style 3 puts the text ahead of the picture and aligns it left; style 4 does the reverse
        // and centres both.
        button->SetDrawPriority({Button::eBDP_Text, Button::eBDP_Image, Button::eBDP_Movie});
        button->SetTextWidthType(Button::eBTW_Fill);
        button->SetDrawImageScale(Button::eBDS_Align);
        button->SetImageAlign(Qt::AlignCenter);
        button->SetTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
        button->SetContentsMargins(QMargins(12, 0, 12, 0));
        button->SetSpacing(8);
        break;
    case 4:
        button->SetDrawPriority({Button::eBDP_Image, Button::eBDP_Text, Button::eBDP_Movie});
        button->SetTextWidthType(Button::eBTW_Text);
        button->SetDrawImageScale(Button::eBDS_Align);
        button->SetImageAlign(Qt::AlignCenter);
        button->SetTextAlign(Qt::AlignCenter);
        button->SetContentsMargins(QMargins(0, 0, 0, 0));
        button->SetSpacing(0);
        button->SetMarginType(Button::eBMT_Weight);
        button->SetMarginWeight(1.0, 1.0);
        break;
    default: // the picture styles 0 and 5 to 8
        button->SetDrawImageScale(Button::eBDS_Align);
        button->SetImageAlign(Qt::AlignCenter);
        button->SetContentsMargins(QMargins(0, 0, 0, 0));
        break;
    }
}

void ApplyColours(GUI_SKIN::CSkinEntry* skin, const ButtonStyle& style, Button* button)
{
    if (style.font != kNone)
        button->SetFont(skin->get_font(quint16(style.font)));
    if (style.textStyle) {
        const int* t = style.textColours;
        button->SetTextColor(DefineColour(skin, t[0]), DefineColour(skin, t[1]), DefineColour(skin, t[2]),
                             DefineColour(skin, t[3]), DefineColour(skin, t[4]));
    }
    const int* b = style.backgroundColours;
    // Set for every style, even style 8, whose five ids are all kNone.
    button->SetBackgroundColors(DefineColour(skin, b[0]), DefineColour(skin, b[1]), DefineColour(skin, b[2]),
                                DefineColour(skin, b[3]), DefineColour(skin, b[4]));
}

void ApplyBorder(GUI_SKIN::CSkinEntry* skin, const ButtonStyle& style, Button* button)
{
    if (style.borderColour == kNone)
        return;
    const QColor colour = DefineColour(skin, style.borderColour);
    // One colour serves all five states. Only styles 2 and 4 get here, with colours 9 and 16.
    button->SetBorderColors(colour, colour, colour, colour, colour);
    button->SetBorderWidth(1);
}

void ApplyIconPictures(GUI_SKIN::CSkinEntry* skin, unsigned int imageId, bool selectedPicture, Button* button)
{
    // The lookup takes 16-bit ids, so an icon id must not exceed 65535.
    const GUI_SKIN::ICONIMG* record = skin->get_icon_image(quint16(imageId));
    if (!record || !record->icon)
        return;
    // Renders a new pixmap for each state at the size stored in the record; the shared pointer
    // passes its ownership along.
    const auto render = [record](QIcon::Mode mode) {
        return QSharedPointer<QPixmap>::create(record->icon->pixmap(record->size, mode, QIcon::Off));
    };
    // The states run normal, over, pressed, selected, disabled. Over and pressed both use the
    // Active mode, as QIcon has no mode for pressed.
    button->SetImage(render(QIcon::Normal), render(QIcon::Active), render(QIcon::Active),
                     selectedPicture ? render(QIcon::Selected) : QSharedPointer<QPixmap>(),
                     render(QIcon::Disabled));
}

void ApplyPictures(GUI_SKIN::CSkinEntry* skin, unsigned int imageId, int imageType, bool selectedPicture,
                   Button* button)
{
    if (imageType == 0) {
        ApplyIconPictures(skin, imageId, selectedPicture, button);
    } else if (imageType == 1) {
        const GUI_SKIN::PIXIMG* record = skin->get_pixmap_image(imageId);
        QPixmap* picture = record ? record->pixmap : nullptr;
        // The same pointer serves each state. An unknown id passes null pictures here, whereas the
        // other two sources then leave the button untouched.
        button->SetImage(picture, picture, picture, selectedPicture ? picture : nullptr, picture);
    } else if (imageType == 2) {
        const GUI_SKIN::BUTTONIMG* record = skin->get_button_image(imageId);
        if (record)
            button->SetImage(record->img_normal, record->img_hover, record->img_pressed,
                             selectedPicture ? record->img_selected : nullptr, record->img_disabled);
    }
}

// The highlight behind a selected picture button.
void ApplySelectedBackground(GUI_SKIN::CSkinEntry* skin, Button* button)
{
    const GUI_SKIN::BUTTONIMG* record = skin->get_button_image(107);
    // Only the fourth place, the selected state, gets a picture.
    button->SetBackgroundImage(nullptr, nullptr, nullptr, record ? record->img_selected : nullptr, nullptr);
}

void ApplySize(const QSize& size, Button* button)
{
    // Both dimensions must be given: (22, 22) is fixed, while (80, -1) leaves the width free as
    // well.
    if (size.width() >= 0 && size.height() >= 0)
        button->setFixedSize(size);
}

QFrame* CreateLineFrame(const QColor& colour, int lineWidth, QFrame::Shape shape)
{
    auto* frame = new QFrame(nullptr, Qt::WindowFlags());
    // Both roles get the colour, so the line looks the same whether the frame draws with the
    // foreground or the background.
    KitPalette::SetColour(frame, frame->foregroundRole(), colour);
    KitPalette::SetColour(frame, frame->backgroundRole(), colour);
    frame->setWindowFlags(frame->windowFlags() | Qt::FramelessWindowHint);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(lineWidth);
    // The widget stays one pixel thick whatever lineWidth is, and is free to stretch along the
    // line.
    if (shape == QFrame::HLine)
        frame->setFixedHeight(1);
    else
        frame->setFixedWidth(1);
    return frame;
}

} // namespace

QPirelButton* CreatePirelButton(ePirelType type, QSize size, QString text, unsigned int imageId, eImgType imageType,
                                QWidget* parent, QPirelButton::eBtnAttribute attribute)
{
    // The enum has no named values, so any int can arrive; it is checked before it indexes the
    // table and before anything is allocated.
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kStyleCount)
        return nullptr;
    const ButtonStyle& style = kStyles[index];
    GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary();
    // The caller can add attributes but not take a style's away: 0x15 with 0x02 added gives 0x17.
    auto* button = new QPirelButton(parent, QFlags<Button::eBtnAttribute>(style.attributes) | attribute);
    ApplyLayoutSettings(index, button);
    ApplyColours(skin, style, button);
    // Styles 1 and 2 show text alone, so their image id and type are ignored.
    if (index != 1 && index != 2)
        ApplyPictures(skin, imageId, static_cast<int>(imageType), style.selectedPicture, button);
    if (index == 0)
        ApplySelectedBackground(skin, button);
    ApplyBorder(skin, style, button);
    ApplySize(size, button);
    // For the picture styles the text argument is dropped.
    if (style.textStyle)
        button->setText(text);
    return button;
}

QFrame* CreateHLineFrame(QColor colour, int lineWidth)
{
    return CreateLineFrame(colour, lineWidth, QFrame::HLine);
}

QFrame* CreateVLineFrame(QColor colour, int lineWidth)
{
    return CreateLineFrame(colour, lineWidth, QFrame::VLine);
}
