/*
 * Builds the property panel for one selected map placement and runs its edit cycle.
 * MapCtrlManager::ShowDevice delivers a placement to slotDeviceChange, which fills the labels, the
 * colour box, the direction field and the preview. Later edits go only to the preview, and an
 * angle turned in the preview comes back into the field. The placement stays untouched until
 * slotSave reads the colour box and the field, so slotRollback can restore the display by loading
 * the same placement again.
 */
#include "PropertiesDockWidget.h"

#include "DevicePropertyView.h"
#include "MapCtrlManager.h"
#include "MapDeviceModel.h"
#include "MapSkinLook.h"
#include "PirelInputFactory.h"
#include "PixmapWidget.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "QJvScrollBar.h"
#include "QTextColorButton.h"

#include <Basis/Common/CSkinEntry.h>
#include <Basis/Common/MapPalette.h>

#include "S2DWTitleBar.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kDockWidth = 272;
constexpr int kLabelHeight = 28;
constexpr int kMaxShown = 35;
const QColor kEmptyColor(0, 72, 184);
const char kSeparator[] = " : ";

void SetWindowColour(QWidget* widget, const QColor* colour)
{
    if (!colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, *colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* NewSeparator(const QColor* colour, QWidget* parent)
{
    QPixmap line(238, 1);
    line.fill(colour ? *colour : QColor());
    auto* label = new QLabel(parent);
    label->setPixmap(line);
    return label;
}

// Parses as a double and cuts the fraction, because an angle from the preview can reach the field
// as "45.7", which gives 45 here while toInt() would reject it. Empty or non-numeric text gives 0.
int WholeDegrees(const QString& text)
{
    return int(text.toDouble());
}

} // namespace

PropertiesDockWidget::PropertiesDockWidget(MapCtrlManager* manager, const QString& title, QWidget* parent,
                                           Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_pManager(manager),
      m_pSkin(QGlobalConfig::GetInstance()->GetSkinLibrary()), m_sModel(tr("Model")), m_sName(tr("Device Name")),
      m_sGroup(tr("Device Group")), m_sColor(tr("Device Color")), m_sDirection(tr("Direction"))
{
    setFixedWidth(kDockWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* bar = new S2DWTitleBar(tr("Property"), m_pSkin, this);
    bar->setContentsMargins(0, 0, 0, 0);
    setTitleBarWidget(bar);
    SetWindowColour(this, m_pSkin ? m_pSkin->get_define_color(11) : nullptr);
    // The connections below need the widgets this creates.
    BuildContent();
    connect(m_pColorSelector, &QPirelCombobox::itemChange, this, &PropertiesDockWidget::slotDeviceColorChange);
    connect(m_pDirectionField, &QLineEdit::textChanged, this, &PropertiesDockWidget::slotInputDirection);
    connect(m_pPropertyView, &DevicePropertyView::deviceDirectionChange, this,
            &PropertiesDockWidget::slotViewDirectionChange);
    connect(m_pResetButton, &QAbstractButton::clicked, this, &PropertiesDockWidget::slotRollback);
    connect(m_pSaveButton, &QAbstractButton::clicked, this, &PropertiesDockWidget::slotSave);
    connect(manager, &MapCtrlManager::ShowDevice, this, &PropertiesDockWidget::slotDeviceChange);
    ClearDock();
}

PropertiesDockWidget::~PropertiesDockWidget()
{
    // The box goes first because it was filled with raw pointers to the entries, which must not
    // vanish while it can still use them. QObject takes the deleted box off its parent's child
    // list, so it is not deleted twice.
    delete m_pColorSelector;
    qDeleteAll(m_lstColorItems);
    delete m_pCustomColorItem;
}

// Makes a caption label such as "Model : ". Where the skin or its colour or font is missing, the
// label keeps its default look.
UI::QJvLabel* PropertiesDockWidget::NewInfoLabel(const QString& caption, QWidget* parent)
{
    auto* label = new UI::QJvLabel(caption + kSeparator, parent);
    label->setContentsMargins(0, 0, 0, 0);
    label->setIndent(0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (const QColor* colour = m_pSkin ? m_pSkin->get_define_color(8) : nullptr)
        label->setTextColor(*colour);
    if (const QFont* font = m_pSkin ? m_pSkin->get_font(37) : nullptr)
        label->setFont(*font);
    label->setFixedHeight(kLabelHeight);
    return label;
}

// Lays a caption and a field side by side, 74 + 8 + 156 = 238 pixels, the width of the separators
// and the preview too. Adding the field to the row's layout makes the row its parent, whatever
// parent it was created with.
QWidget* PropertiesDockWidget::NewRow(QWidget* parent, const QString& caption, QWidget* field)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 3, 0, 3);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    UI::QJvLabel* label = NewInfoLabel(caption, row);
    label->setFixedSize(74, 22);
    layout->addWidget(label);
    layout->addSpacing(8);
    field->setFixedSize(156, 22);
    layout->addWidget(field);
    return row;
}

void PropertiesDockWidget::BuildContent()
{
    auto* content = new UI::PixmapWidget(nullptr, QString());
    if (const QColor* colour = m_pSkin ? m_pSkin->get_define_color(10) : nullptr)
        content->setColors(*colour);
    auto* scroll = new QScrollArea(this);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidgetResizable(true);
    auto* bar = new UI::QJvScrollBar(Qt::Vertical, scroll);
    if (m_pSkin) {
        // The setter comes as a member pointer so that one lambda serves three parts of the bar; a
        // missing image set leaves that part as it is.
        auto images = [this](quint32 id, auto setter, UI::QJvScrollBar* target) {
            if (GUI_SKIN::BUTTONIMG* set = m_pSkin->get_button_image(id))
                (target->*setter)(set->img_normal, set->img_hover, set->img_pressed);
        };
        if (QPixmap* background = MapSkinLook::FirstImage(m_pSkin, 34))
            bar->setPixmapBG(background, background, background);
        images(30, &UI::QJvScrollBar::setPixmapAddLine, bar);
        images(31, &UI::QJvScrollBar::setPixmapSubLine, bar);
        images(35, &UI::QJvScrollBar::setPixmapSlider, bar);
        const int margin = m_pSkin->get_coordinate_size(26);
        bar->setSliderAdjustMargin(QMargins(margin, 0, -margin, 0));
    }
    scroll->setVerticalScrollBar(bar);
    scroll->setWidget(content);
    setWidget(scroll);

    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    layout->setContentsMargins(8, 10, 0, 10);
    layout->setAlignment(Qt::AlignTop);
    m_pModelLabel = NewInfoLabel(m_sModel, content);
    m_pNameLabel = NewInfoLabel(m_sName, content);
    m_pGroupLabel = NewInfoLabel(m_sGroup, content);
    layout->addWidget(m_pModelLabel);
    layout->addWidget(m_pNameLabel);
    layout->addWidget(m_pGroupLabel);
    layout->addWidget(NewSeparator(m_pSkin ? m_pSkin->get_define_color(16) : nullptr, content));
    layout->addWidget(NewSeparator(m_pSkin ? m_pSkin->get_define_color(9) : nullptr, content));
    layout->addSpacing(8);

    m_pColorSelector = CreatePirelComboBox(ePirelType(4), ePirelType(2), content);
    m_pColorSelector->setDropdownPm(MapSkinLook::FirstImage(m_pSkin, 42), MapSkinLook::FirstImage(m_pSkin, 43));
    // Red to White must be a contiguous run, since the position indexes both names and colours.
    // The list keeps the pointers for SelectColor to search and the destructor to delete.
    for (int position = MapPalette::Red; position <= MapPalette::White; ++position) {
        auto* item = new QPirelDroplistItemData(DLIS_Color);
        item->text = tr(MapPalette::Names[position]);
        item->color = MapPalette::Color(MapPalette::Position(position));
        m_lstColorItems << item;
        m_pColorSelector->insertitem(item);
    }
    layout->addWidget(NewRow(content, m_sColor, m_pColorSelector));

    m_pDirectionField = CreatePirelLineEdit(ePirelType(0), QString(), content, {});
    // Limits what can be typed; setText() bypasses validators, so a fraction from the preview
    // still gets in.
    m_pDirectionField->setValidator(new QIntValidator(0, 359, m_pDirectionField));
    m_pDirectionField->setPlaceholderText(QStringLiteral("0-359"));
    layout->addWidget(NewRow(content, m_sDirection, m_pDirectionField));
    layout->addSpacing(4);

    m_pPropertyView = new DevicePropertyView(m_pManager, nullptr);
    m_pPropertyView->setFixedSize(238, 212);
    layout->addWidget(m_pPropertyView);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->setContentsMargins(0, 8, 0, 10);
    buttons->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const GUI_SKIN::TEXT_BUTTON* look = m_pSkin ? m_pSkin->get_text_button_info(146) : nullptr;
    // The pairs carry addresses of the members so that the loop can assign them. Two buttons of
    // 115 with a gap of 8 again make 238 pixels.
    for (auto [button, text] : {std::pair{&m_pResetButton, tr("Reset")}, std::pair{&m_pSaveButton, tr("Save")}}) {
        *button = new UI::QTextColorButton(this, 4, QStringLiteral("Color Text Button"));
        MapSkinLook::ApplyTextButtonColours(*button, look);
        if (const QFont* font = m_pSkin ? m_pSkin->get_font(35) : nullptr)
            (*button)->setFont(*font);
        (*button)->SetSize(QSize(115, 34));
        (*button)->setText(text);
        (*button)->ActiveTooltip(text, 3000);
        (*button)->setContentsMargins(0, 0, 0, 0);
        buttons->addWidget(*button);
    }
    // Joining the outer layout also makes content the parent of both buttons, so they scroll with
    // the rest.
    layout->addLayout(buttons);
    layout->addStretch();
}

// Shortens in two steps: to the pixel width, then to 35 characters if the original text is longer
// than that. A 40-character text that fits the width comes out as its first 35 characters plus
// "..."; one of exactly 35 is limited by width alone.
QString PropertiesDockWidget::FittedText(const QString& text, const QFont& font, int width)
{
    const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    if (text.size() > kMaxShown)
        return elided.left(kMaxShown) + QStringLiteral("...");
    return elided;
}

// Resets only what is shown; dropping m_spDevice is up to the caller.
void PropertiesDockWidget::ClearDock()
{
    m_pModelLabel->setText(m_sModel + kSeparator);
    m_pNameLabel->setText(m_sName + kSeparator);
    m_pGroupLabel->setText(m_sGroup + kSeparator);
    m_pColorSelector->selectIndex(-1);
    m_pDirectionField->clear();
    // Set explicitly, because slotInputDirection ignores the empty text that clear() sends.
    m_pPropertyView->setDirection(0);
    m_pPropertyView->setDeviceColor(kEmptyColor);
}

// Both pointers must come by value: slotRollback passes the members, and the resets below would
// otherwise empty the arguments before they are read.
void PropertiesDockWidget::slotDeviceChange(TySpMapDevice spDevice, TySpMapDeviceGroup spGroup)
{
    m_spDevice.reset();
    m_spDeviceGroup.reset();
    // A placement whose dev_guid the manager cannot resolve to a device is treated like no
    // selection.
    const TySpDeviceInfo device = spDevice ? m_pManager->GetDeviceByUniqueKey(spDevice->dev_guid) : TySpDeviceInfo();
    if (!device) {
        ClearDock();
        return;
    }
    m_spDevice = spDevice;
    m_spDeviceGroup = spGroup;
    const QString groupName = spGroup ? spGroup->group_name : QString();
    const std::pair<UI::QJvLabel*, QString> lines[] = {{m_pModelLabel, m_sModel + kSeparator + MapDeviceModel::Of(*spDevice, device, QGlobalConfig::GetInstance())},
                                                       {m_pNameLabel, m_sName + kSeparator + spDevice->dev_name},
                                                       {m_pGroupLabel, m_sGroup + kSeparator + groupName}};
    for (const auto& [label, text] : lines)
        label->setText(FittedText(text, label->font(), label->width()));
    SelectColor(spDevice->dev_color);
    m_pDirectionField->setText(QString("%1").arg(spDevice->dev_direction));
    // Set directly as well, since the line above reaches the preview only when the field's text
    // really changes.
    m_pPropertyView->setDirection(spDevice->dev_direction);
    m_pPropertyView->setDeviceColor(QColor::fromRgb(spDevice->dev_color));
    m_pPropertyView->setPreAngle(spDevice->dev_angle_view);
}

// Selects the palette entry of this colour, or else a single reusable "Custom" entry. Both sides
// are compared as opaque colours, so a stored 0x000048B8 matches 0xFF0048B8.
void PropertiesDockWidget::SelectColor(quint32 rgb)
{
    for (QPirelDroplistItemData* item : m_lstColorItems) {
        if (item->color.rgb() == QColor::fromRgb(rgb).rgb()) {
            m_pColorSelector->selectItem(item);
            return;
        }
    }
    if (!m_pCustomColorItem) {
        // Kept out of m_lstColorItems, so the search above never matches it and the destructor
        // deletes it separately. Later unmatched colours overwrite this entry instead of adding
        // more.
        m_pCustomColorItem = new QPirelDroplistItemData(DLIS_Color);
        m_pColorSelector->insertitem(m_pCustomColorItem);
    }
    m_pCustomColorItem->text = tr("Custom");
    m_pCustomColorItem->color = QColor::fromRgb(rgb);
    m_pColorSelector->selectItem(m_pCustomColorItem);
}

void PropertiesDockWidget::slotDeviceColorChange()
{
    if (const QPirelDroplistItemData* current = m_pColorSelector->currentData())
        m_pPropertyView->setDeviceColor(current->color);
}

void PropertiesDockWidget::slotInputDirection(const QString& text)
{
    // An emptied field leaves the preview at its last angle while a new number is typed.
    if (!text.isEmpty())
        m_pPropertyView->setDirection(WholeDegrees(text));
}

void PropertiesDockWidget::slotViewDirectionChange(qreal value)
{
    // This fires textChanged, so slotInputDirection hands whole degrees back to the preview: 45.7
    // is shown as "45.7" and the preview is set to 45. QLineEdit stays silent when the text is
    // unchanged, which ends the round trip.
    m_pDirectionField->setText(QString("%1").arg(value));
}

void PropertiesDockWidget::slotRollback()
{
    if (m_spDevice)
        slotDeviceChange(m_spDevice, m_spDeviceGroup);
}

void PropertiesDockWidget::slotSave()
{
    const QPirelDroplistItemData* current = m_pColorSelector->currentData();
    if (!m_spDevice || !current)
        return;
    if (!m_spDeviceGroup) {
        qWarning().noquote() << QStringLiteral("[PropertiesDockWidget::slotSave] placement %1 has no device group, "
                                               "nothing stored")
                                    .arg(m_spDevice->map_dev_guid);
        return;
    }
    const quint32 rgb = current->color.rgb();
    m_spDevice->dev_color = rgb;
    m_spDevice->dev_outline_color = rgb;
    m_spDevice->dev_direction = WholeDegrees(m_pDirectionField->text());
    m_spDevice->is_changed = true;
    // The fields are written first, because both calls pass m_spDevice on and the receivers are to
    // see the new values.
    emit m_pManager->SignalCheckDevicePosition(m_spDevice);
    m_pManager->slotChangeMapDeviceInfo(m_spDevice);
}
