/*
 * Builds the widgets of the preference pages in one set of colours, fonts and sizes, so that a
 * page only has to place them. Fonts, combo and check box colours and the browse pictures are
 * looked up in the skin library at each call, while the colours of labels, edits and lines are
 * fixed here. A missing skin or skin entry is no error: that part of the dressing is skipped and
 * the widget is still returned. Nothing is remembered between calls.
 */
#include "PreferenceLook.h"

#include "PirelFactory.h"
#include "PsButton.h"
#include "QColorCheckBox.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace PreferenceLook {

namespace {

constexpr quint16 kCaptionFont = 21;
constexpr quint16 kItemFont = 19;
constexpr quint32 kComboStyle = 9;
constexpr quint32 kCheckStyle = 3;
constexpr quint32 kBrowsePictures = 93;
constexpr int kCaptionHeight = 40;

// May be null, so the callers here test it before asking it for an entry.
GUI_SKIN::CSkinEntry* Skin()
{
    return QGlobalConfig::GetInstance()->GetSkinLibrary();
}

// Without a skin or without that font the widget keeps the font it already has.
void SetSkinFont(QWidget* widget, quint16 id)
{
    if (const QFont* font = Skin() ? Skin()->get_font(id) : nullptr)
        widget->setFont(*font);
}

UI::QJvLabel* MakeLabel(const QString& text, QWidget* parent, const QColor& colour, quint16 font)
{
    auto* label = new UI::QJvLabel(text, parent);
    label->setTextColor(colour);
    SetSkinFont(label, font);
    return label;
}

// Hands the five state colours of a text-button description that carries colours to the
// widget, in the widget's order normal, hover, pressed, selected, disabled.
template <class Widget> const GUI_SKIN::TEXT_BUTTON* Dress(Widget* widget, quint32 style)
{
    // The colours are handed over only when the description is flagged as carrying them and both
    // tables exist. The tables are indexed by state name, so their own order need not match the
    // widget's argument order.
    const GUI_SKIN::TEXT_BUTTON* info = Skin() ? Skin()->get_text_button_info(style) : nullptr;
    if (info && (info->attr & GUI_SKIN::TEXT_BUTTON::ApplyColors) && info->bg_colors && info->text_colors) {
        using S = GUI_SKIN::ButtonState;
        const QColor* bg = info->bg_colors->color;
        const QColor* fg = info->text_colors->color;
        widget->setBackgroundColors(bg[S::StateNormal], bg[S::StateHover], bg[S::StatePressed], bg[S::StateSelected],
                                    bg[S::StateDisabled]);
        widget->setTextColors(fg[S::StateNormal], fg[S::StateHover], fg[S::StatePressed], fg[S::StateSelected],
                              fg[S::StateDisabled]);
    }
    SetSkinFont(widget, kItemFont);
    // Returned even when it carried no colours, so that a caller can still take the size from it;
    // null when there is no description.
    return info;
}

} // namespace

QColor ItemColour(int alpha)
{
    // The alpha runs from 0 to 255, so 77 leaves about 30 percent opacity.
    return QColor(89, 106, 119, alpha);
}

UI::QJvLabel* MakeCaption(const QString& text, QWidget* parent)
{
    UI::QJvLabel* label = MakeLabel(text, parent, QColor(71, 108, 145), kCaptionFont);
    label->setFixedHeight(kCaptionHeight);
    return label;
}

UI::QJvLabel* MakeItemLabel(const QString& text, QWidget* parent)
{
    return MakeLabel(text, parent, ItemColour(), kItemFont);
}

UI::QJvLabel* MakeItemLabel(const QString& text, QWidget* parent, QSize size)
{
    UI::QJvLabel* label = MakeItemLabel(text, parent);
    label->setFixedSize(size);
    return label;
}

UI::QColorComboBox* MakeCombo(QWidget* parent)
{
    auto* combo = new UI::QColorComboBox(parent, QGlobalConfig::GetInstance()->GetSvContainer());
    // A description without a valid size leaves the combo to its own size hint and the layout.
    if (const GUI_SKIN::TEXT_BUTTON* info = Dress(combo, kComboStyle); info && info->size.isValid())
        combo->setFixedSize(info->size);
    return combo;
}

UI::QColorCheckBox* MakeCheckBox(QWidget* parent)
{
    auto* box = new UI::QColorCheckBox(parent, QGlobalConfig::GetInstance()->GetSvContainer());
    Dress(box, kCheckStyle);
    box->setFixedSize(20, 20);
    return box;
}

QColorLineEdit* MakeEdit(QWidget* parent, QSize size)
{
    auto* edit = new QColorLineEdit(parent);
    const QColor text = ItemColour();
    // One of the four colours in each set stands out: the third for text and border, the second
    // for the background.
    edit->setTextColor(text, text, QColor(255, 255, 255), text);
    const QColor background(12, 23, 34);
    edit->setBackGroundColor(background, QColor(15, 28, 41), background, background);
    const QColor border(0, 0, 0);
    edit->setBorderColors(border, border, QColor(28, 45, 63), border);
    edit->setDrawBorder(true, 1);
    SetSkinFont(edit, kItemFont);
    edit->setFixedSize(size);
    return edit;
}

UI::PsButton* MakeBrowseButton(QWidget* parent)
{
    auto* button = new UI::PsButton(parent, 0, QStringLiteral("Push Button"));
    // Without the image set the button is returned with no pictures loaded.
    if (const GUI_SKIN::BUTTONIMG* images = Skin() ? Skin()->get_button_image(kBrowsePictures) : nullptr)
        button->LoadImageEx(images->img_normal, images->img_hover, images->img_pressed, images->img_selected,
                            images->img_disabled, 5);
    return button;
}

QFrame* MakeLine()
{
    return CreateHLineFrame(QColor(24, 42, 60), 1);
}

QWidget* MakeGroup(QWidget* parent, QSize size, int left, int top, int right, int bottom, QVBoxLayout** layout)
{
    auto* group = new QWidget(parent);
    // A default QSize() is -1 by -1 and thus invalid, which leaves the group free to grow with its
    // layout.
    if (size.isValid())
        group->setFixedSize(size);
    *layout = new QVBoxLayout(group);
    (*layout)->setContentsMargins(left, top, right, bottom);
    (*layout)->setSpacing(0);
    return group;
}

QHBoxLayout* AddRow(QBoxLayout* column, int left, int top, int right, int bottom)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(left, top, right, bottom);
    row->setSpacing(0);
    // The row is made without a parent; adding it hands it to the column, which then owns it.
    column->addLayout(row);
    return row;
}

void AddFiller(QBoxLayout* column, QWidget* parent)
{
    auto* filler = new QWidget(parent);
    // Expanding both ways, it takes up the spare height, so the entries added before it stay
    // together at the top.
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(filler);
}

} // namespace PreferenceLook
