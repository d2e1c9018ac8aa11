/*
 * Creates line edits, search fields, check boxes, radio boxes and combo boxes dressed from the
 * skin. Each factory checks its style number against the last valid row, returns null if it is out
 * of range, and otherwise applies that row of a constant table. Check and radio boxes share
 * ApplyToggleStyle(); a search field is put together from a line edit and a button made by the
 * other factories. A combo box takes two independent styles, one for the face and one for the drop
 * list.
 */
#include "PirelInputFactory.h"

#include "KitSkin.h"
#include "QGlobalConfig.h"
#include "QJvScrollBar.h"
#include "QJvScrollBarStyle.h"

#include <Basis/Common/CSkinEntry.h>

#include <QCoreApplication>

namespace {

using KitSkin::DefineColour;
using KitSkin::kNone;
using Edit = QPirelLineEdit;

GUI_SKIN::CSkinEntry* Skin()
{
    return QGlobalConfig::GetInstance()->GetSkinLibrary();
}

bool InRange(int value, int last)
{
    // The bound is inclusive: it is the last row number, so a table of five rows is checked with
    // 4. It has to be raised along with the table.
    return value >= 0 && value <= last;
}

// One style of CreatePirelLineEdit; background ids in the order normal, over, empty,
// focus, disable.
struct LineEditStyle
{
    int attributes;
    int margin; // left and right text margin
    int font;
    int backgrounds[5];
    // When false, backgrounds and border are never applied, so the kNone ids of such a row are not
    // looked up.
    bool framed;
};

constexpr int kFramed = Edit::eLEA_Normal | Edit::eLEA_DrawBGColor | Edit::eLEA_DrawBorder;
constexpr LineEditStyle kLineEditStyles[] = {
    {kFramed, 12, 37, {11, 9, 11, 11, 11}, true},
    {kFramed, 12, 37, {9, 10, 9, 9, 9}, true},
    {Edit::eLEA_Normal, 0, 31, {kNone, kNone, kNone, kNone, kNone}, false},
    {Edit::eLEA_Normal, 0, 37, {kNone, kNone, kNone, kNone, kNone}, false},
    {kFramed, 12, 37, {11, 10, 11, 11, 11}, true},
};

// The picture sets and caption of a check or radio box type.
struct ToggleStyle
{
    bool label;
    quint32 onImage;
    int offImage; // kNone: no off pictures
    int textColour;
};

// The row number is the type. Check box 1 has a caption in colour 14, on pictures from set 79 and
// off pictures from set 78; check box 2 has on pictures only.
constexpr ToggleStyle kCheckStyles[] = {{false, 79, 78, kNone}, {true, 79, 78, 14}, {false, 108, kNone, kNone}};
constexpr ToggleStyle kRadioStyles[] = {{false, 110, 109, kNone}, {true, 110, 109, 15}};

void ApplyToggleStyle(GUI_SKIN::CSkinEntry* skin, const ToggleStyle& style, const QString& text,
                      QPirelToggleBox* box)
{
    // If the skin lacks the set, the box keeps the pictures it has.
    if (const GUI_SKIN::BUTTONIMG* on = skin->get_button_image(style.onImage))
        box->SetOnImage(on->img_normal, on->img_hover, on->img_pressed, on->img_selected, on->img_disabled);
    if (style.offImage != kNone) {
        if (const GUI_SKIN::BUTTONIMG* off = skin->get_button_image(quint32(style.offImage)))
            box->SetOffImage(off->img_normal, off->img_hover, off->img_pressed, off->img_selected, off->img_disabled);
    }
    // Boxes without a caption end here, so the kNone text colour of their rows is never used.
    if (!style.label)
        return;
    QFont* font = skin->get_font(37);
    box->SetFont(font, font, font, font, font);
    const QColor colour = DefineColour(skin, style.textColour);
    box->SetTextColor(colour, colour, colour, colour, colour);
    box->SetText(text);
    box->SetTextMargin(QMargins(8, 0, 0, 0));
}

// Face colours by combo style: background, border, text; combo style 2 sets nothing.
struct FaceColours
{
    int background;
    int border;
    int text;
};

// The row number is the combo style. Row 2 only holds the place so that the later styles keep
// their numbers.
constexpr FaceColours kFaceColours[] = {{11, 11, 14}, {10, 16, 14}, {kNone, kNone, kNone}, {9, 16, 14},
                                        {11, 11, 14}, {9, 9, 14},   {9, 16, 14}};
constexpr int kUndressedFace = 2;
// The values follow the state order of the PaletteData arrays and serve as indexes into them.
enum PaletteSlot { Normal = 0, Over = 1, Pressed = 2, Selected = 3, Disabled = 4 };

PaletteData FacePalette(GUI_SKIN::CSkinEntry* skin, int comboStyle)
{
    PaletteData palette;
    // Returns the palette as constructed: no font, alignment 0 and invalid colours, which count as
    // not set.
    if (comboStyle == kUndressedFace)
        return palette;
    const FaceColours& colours = kFaceColours[comboStyle];
    // Fills all five states first; the single states are overwritten afterwards, so this order
    // matters. Style 1 ends up with background 10 except 2 when pressed, and text 14 except 15
    // when disabled.
    palette.setColor(DefineColour(skin, colours.background), DefineColour(skin, colours.border),
                     DefineColour(skin, colours.text));
    palette.backgroundColors[Pressed] = DefineColour(skin, 2);
    palette.textColors[Disabled] = DefineColour(skin, 15);
    palette.font = skin->get_font(37);
    palette.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return palette;
}

PaletteData ListPalette(GUI_SKIN::CSkinEntry* skin, int dropStyle)
{
    PaletteData palette;
    // Background and border start from the same id 4; the lines below then single out the pressed,
    // hovered, disabled and, for some styles, selected states.
    palette.setColor(DefineColour(skin, 4), DefineColour(skin, 4), DefineColour(skin, 14));
    palette.backgroundColors[Pressed] = DefineColour(skin, 2);
    palette.borderColors[Over] = DefineColour(skin, 0);
    palette.textColors[Disabled] = DefineColour(skin, 15);
    // Drop styles 1 and 4 keep background 4 for the selected entry.
    if (dropStyle == 0 || dropStyle == 2 || dropStyle == 3)
        palette.backgroundColors[Selected] = DefineColour(skin, 0);
    palette.font = skin->get_font(37);
    palette.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return palette;
}

void AddListScrollBar(GUI_SKIN::CSkinEntry* skin, QPirelCombobox* combo)
{
    auto* bar = new UI::QJvScrollBar(Qt::Vertical, combo);
    // The style lives as long as the combo box; the bar, inside the drop list, goes first.
    auto* style = new UI::QJvScrollBarStyle();
    // Setting a style on a widget does not hand over ownership, so the combo box is made its
    // parent and frees it.
    style->setParent(combo);
    style->setPM_ScrollBarExtent(skin->get_coordinate_size(30));
    bar->setStyle(style);
    KitSkin::DressListScrollBar(skin, bar);
    combo->setVerticalScrollBar(bar);
}

} // namespace

QPirelLineEdit* CreatePirelLineEdit(ePirelType type, QString text, QWidget* parent,
                                    QFlags<QPirelLineEdit::eLineEditAttribute> attribute)
{
    const int index = static_cast<int>(type);
    if (!InRange(index, 4))
        return nullptr;
    const LineEditStyle& style = kLineEditStyles[index];
    GUI_SKIN::CSkinEntry* skin = Skin();
    // The caller's attributes come on top of the style's and cannot remove them.
    auto* edit = new QPirelLineEdit(parent, QFlags<Edit::eLineEditAttribute>(style.attributes) | attribute);
    edit->SetTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
    edit->setTextMargins(style.margin, 0, style.margin, 0);
    edit->SetTextCursorWidth(1);
    // The text is shown as a hint while the field is empty; it does not become its content.
    edit->setPlaceholderText(text);
    edit->SetFont(skin->get_font(quint16(style.font)));
    edit->SetTextColor(DefineColour(skin, 14), DefineColour(skin, 8), DefineColour(skin, 7), DefineColour(skin, 14),
                       DefineColour(skin, 15));
    edit->SetHilightColor(DefineColour(skin, 1));
    edit->SetHilightTextColor(DefineColour(skin, 14));
    if (style.framed) {
        const int* b = style.backgrounds;
        edit->SetBackgroundColors(DefineColour(skin, b[0]), DefineColour(skin, b[1]), DefineColour(skin, b[2]),
                                  DefineColour(skin, b[3]), DefineColour(skin, b[4]));
        // A frame only while focused.
        edit->SetBorderColors(QColor(), QColor(), QColor(), DefineColour(skin, 0), QColor());
        edit->SetBorderWidth(1);
    }
    return edit;
}

// The text argument is ignored: hint and tooltip are set here, and only the tooltip is translated.
QPirelSearch* CreatePirelSearch(ePirelType type, QString, QWidget* parent)
{
    const int index = static_cast<int>(type);
    if (!InRange(index, 1))
        return nullptr;
    GUI_SKIN::CSkinEntry* skin = Skin();
    // Styles 3 and 2 are the unframed ones, because the search widget around the edit supplies
    // background and border. They differ in font: 37 for type 0, 31 for type 1.
    QPirelLineEdit* edit = CreatePirelLineEdit(ePirelType(index == 0 ? 3 : 2), QStringLiteral("Search"), parent,
                                               QPirelLineEdit::eLEA_None);
    QPirelButton* button =
        CreatePirelButton(ePirelType(8), QSize(22, 22), QString(), 21, eImgType(2), parent, QPirelButton::eBA_None);
    button->SetTooltip(QCoreApplication::translate("QPirelSearch", "Search"), 3000);
    auto* search = new QPirelSearch(edit, button, parent);
    // The pixmap widget's order: normal, pressed, hover, disabled, selected.
    const int rest = index == 0 ? 11 : 10;
    const int hover = index == 0 ? 10 : 9;
    const QColor r = DefineColour(skin, rest);
    // Hover comes third here, not second as in PaletteData, so colours cannot be carried over by
    // position.
    search->setColors(r, r, DefineColour(skin, hover), r, r);
    // Only the last place, the selected state, gets a border colour.
    search->setBorderColor(QColor(), QColor(), QColor(), QColor(), DefineColour(skin, 0));
    search->setBorderWidth(1);
    return search;
}

QPirelCheckBox* CreatePirelCheckBox(ePirelType type, QString text, QWidget* parent)
{
    const int index = static_cast<int>(type);
    if (!InRange(index, 2))
        return nullptr;
    const ToggleStyle& style = kCheckStyles[index];
    // The attribute and ApplyToggleStyle() both depend on the row's label flag, so a caption is
    // set exactly when the box is told to draw one.
    auto* box = new QPirelCheckBox(parent, style.label ? QPirelCheckBox::eCA_DrawLabel : QPirelCheckBox::eCA_None);
    ApplyToggleStyle(Skin(), style, text, box);
    return box;
}

QPirelRadioBox* CreatePirelRadioBox(ePirelType type, QString text, QWidget* parent)
{
    const int index = static_cast<int>(type);
    if (!InRange(index, 1))
        return nullptr;
    const ToggleStyle& style = kRadioStyles[index];
    // Works like the check box, with two types; type 1 has its caption in colour 15.
    auto* box = new QPirelRadioBox(parent, style.label ? QPirelRadioBox::eRA_DrawLabel : QPirelRadioBox::eRA_None);
    ApplyToggleStyle(Skin(), style, text, box);
    return box;
}

QPirelCombobox* CreatePirelComboBox(ePirelType comboStyle, ePirelType dropStyle, QWidget* parent)
{
    const int face = static_cast<int>(comboStyle);
    const int list = static_cast<int>(dropStyle);
    // Both numbers are checked before anything is created: 6 with 4 is accepted, 6 with 5 gives
    // null.
    if (!InRange(face, 6) || !InRange(list, 4))
        return nullptr;
    GUI_SKIN::CSkinEntry* skin = Skin();
    auto* combo = new QPirelCombobox(FacePalette(skin, face), ListPalette(skin, list), parent);
    // Comes after construction because the combo box becomes the parent of both the scroll bar and
    // its style.
    AddListScrollBar(skin, combo);
    return combo;
}
