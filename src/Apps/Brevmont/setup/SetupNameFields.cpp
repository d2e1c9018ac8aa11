/*
 * Builds the parts of a setup page's rows: a top-aligned column, labels, edit fields and drop-down
 * lists, all sized and coloured from the skin. MakeColumn comes first, and AddRow then joins a
 * finished label and field into it. The field and selector builders return null after logging when
 * the skin lacks their description, so a caller tests the result before using it.
 */
#include "SetupNameFields.h"

#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "KitSkin.h"
#include "SetupSkin.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr quint32 kSelectorDescription = 4;
constexpr quint32 kSearchButtonImage = 21;
constexpr quint16 kFieldFont = 19;
constexpr quint16 kSelectorFont = 1;
constexpr int kFieldWidth = 305;
constexpr int kFieldHeight = 34;
constexpr int kLabelGap = 16;
constexpr int kRowGap = 12;

} // namespace

namespace SetupNameFields {

QColorLineEdit* MakeField(QWidget* page, GUI_SKIN::CSkinEntry* skin, const char* where, int width, quint32 look)
{
    const GUI_SKIN::TEXT_BUTTON* style = skin ? skin->get_text_button_info(look) : nullptr;
    // An entry that exists but lacks the ApplyColors bit or either colour table counts as missing
    // too, and is logged the same way.
    if (!style || !(style->attr & GUI_SKIN::TEXT_BUTTON::ApplyColors) || !style->bg_colors || !style->line_colors) {
        SetupSkin::ReportMissing(where, "coloured text button", look);
        return nullptr;
    }
    auto* field = new QColorLineEdit(page);
    KitSkin::DressEdit(field, *style, skin, kFieldFont, QSize(width, kFieldHeight));
    return field;
}

QColorLineEdit* MakeSearchField(QWidget* page, GUI_SKIN::CSkinEntry* skin, const char* where, int width,
                                quint32 look)
{
    QColorLineEdit* field = MakeField(page, skin, where, width, look);
    if (!field)
        return nullptr;
    field->setPlaceholderText(QCoreApplication::translate("SetupNameFields", "Search"));
    // The skin needs no test here, since MakeField returns a field only when there is a skin.
    // Without the image the field is still returned, just without the button pictures.
    if (GUI_SKIN::BUTTONIMG* images = skin->get_button_image(kSearchButtonImage))
        field->setButtonImages(images->img_normal, images->img_hover, images->img_pressed, images->img_selected,
                               images->img_disabled);
    return field;
}

UI::QColorComboBox* MakeSelector(QWidget* page, SvContainer* container, GUI_SKIN::CSkinEntry* skin,
                                 const char* where)
{
    const GUI_SKIN::TEXT_BUTTON* style = skin ? skin->get_text_button_info(kSelectorDescription) : nullptr;
    if (!style) {
        SetupSkin::ReportMissing(where, "text button", kSelectorDescription);
        return nullptr;
    }
    auto* selector = new UI::QColorComboBox(page, container);
    selector->ApplyDescription(*style);
    if (const QFont* font = skin->get_font(kSelectorFont))
        selector->setFont(*font);
    // The width is fixed, but the height comes from the description, unlike the fields' constant
    // 34.
    selector->setFixedSize(kFieldWidth, style->size.height());
    return selector;
}

// Needs a non-null skin, as the font look-up uses it directly. A missing font leaves the label its
// default one.
QLabel* MakeLabel(QWidget* page, GUI_SKIN::CSkinEntry* skin, const QString& text, quint16 colour, quint16 font,
                  int width)
{
    auto* label = new QLabel(text, page);
    QPalette palette = label->palette();
    const QColor textColour = KitSkin::TextColour(skin, colour);
    // Setting all three groups keeps the text colour the same when the window loses focus or the
    // label is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, textColour);
    label->setPalette(palette);
    if (const QFont* skinFont = skin->get_font(font))
        label->setFont(*skinFont);
    label->setFixedWidth(width);
    return label;
}

QVBoxLayout* MakeColumn(QWidget* page)
{
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 15, 20, 15);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(0);
    return column;
}

void AddRow(QBoxLayout* column, QLabel* label, QWidget* field)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignLeft);
    row->setSpacing(0);
    row->addWidget(label);
    row->addSpacing(kLabelGap);
    row->addWidget(field);
    column->addLayout(row);
    // The column's own spacing is 0, so this is the whole distance between rows; it also follows
    // the last one.
    column->addSpacing(kRowGap);
}

} // namespace SetupNameFields
