/*
 * Builds the scrolling property panel and moves values between its inputs and one map record. A
 * record arrives through slotDeviceChange, which fills the shared inputs and then lets ShowDevice
 * or ShowFigure fill the rest and choose the visible rows. The direction and angle edits and the
 * preview update each other through signals. slotSave writes the inputs into the record, hands it
 * to the manager and loads it again. m_bFilling marks selections made by code, and m_items owns
 * the entries that the drop-down lists point to.
 */
#include "QMapPropertiesWidget.h"

#include "CRangeValidator.h"
#include "DevicePropertyView.h"
#include "KitSkin.h"
#include "MapCtrlManager.h"
#include "MapDeviceModel.h"
#include "MapSkinLook.h"
#include "MapGeometry.h"
#include "PirelFactory.h"
#include "PirelInputFactory.h"
#include "PixmapWidget.h"
#include "QMapColorDlg.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "QJvScrollBar.h"
#include "QPirelButton.h"
#include "QPirelCombobox.h"
#include "QPirelDroplistItemData.h"
#include "QPirelLineEdit.h"

#include <Basis/Common/CSkinEntry.h>
#include <Basis/Common/MapPalette.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 340;
constexpr int kMaxLine = 42;
// The dev_main_type of a drawn figure; slotDeviceChange treats 0 to 4 as devices.
constexpr int kFigureType = 6;
const QString kSeparator = QStringLiteral(" : ");
const char* const kStrokeNames[] = {QT_TRANSLATE_NOOP("QMapPropertiesWidget", "None"), "", "", "", "", ""};

// Limits the text to 42 characters plus the dots, so a cut line has 45.
QString Cut(const QString& line)
{
    return line.size() > kMaxLine ? line.left(kMaxLine) + QStringLiteral("...") : line;
}

// Goes through double because the preview may put a fraction into an edit: "12.7" gives 12. Text
// that is no number gives 0.
int Whole(const QString& text)
{
    return int(text.toDouble());
}

QString Shortest(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'g', -1);
}

} // namespace

QMapPropertiesWidget::QMapPropertiesWidget(MapCtrlManager* manager, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_pManager(manager), m_pSkin(QGlobalConfig::GetInstance()->GetSkinLibrary())
{
    // Without a skin nothing is built or connected: the input pointers stay null and the manager's
    // signals do not reach the slots that use them.
    if (!m_pSkin)
        return;
    // Has to come before the connections, which need the widgets it creates.
    Build();
    connect(manager, &MapCtrlManager::ShowDevice, this, &QMapPropertiesWidget::slotDeviceChange);
    connect(manager, &MapCtrlManager::ShowMap, this, &QMapPropertiesWidget::slotMapChange);
    connect(m_pPreview, &DevicePropertyView::deviceDirectionChange, this,
            &QMapPropertiesWidget::slotViewDirectionChange);
    connect(m_pPreview, &DevicePropertyView::signalPreAngleChange, this, &QMapPropertiesWidget::slotPreAngleChange);
    connect(m_pDirection, &QLineEdit::textChanged, this, &QMapPropertiesWidget::slotInputDirection);
    connect(m_pAngle, &QLineEdit::textChanged, this, &QMapPropertiesWidget::slotInputAngle);
    connect(m_pDeviceColour, &QPirelCombobox::itemChange, this, &QMapPropertiesWidget::slotDevColorChange);
    connect(static_cast<QPirelButton*>(m_pSave), &QPirelButton::clicked, this, &QMapPropertiesWidget::slotSave);
    connect(static_cast<QPirelButton*>(m_pReset), &QPirelButton::clicked, this, &QMapPropertiesWidget::slotRollback);
}

// Defined here, where QPirelDroplistItemData is a complete type; the header only declares it, and
// the unique_ptr elements of m_items need the full type to delete it.
QMapPropertiesWidget::~QMapPropertiesWidget() = default;

QSize QMapPropertiesWidget::sizeHint() const
{
    return QSize(QWidget::sizeHint().width(), minimumSizeHint().height());
}

// A width of 0 leaves the label free to stretch and fixes only its height. The label is created
// without a parent, so the caller has to put it into a layout.
UI::QJvLabel* QMapPropertiesWidget::NewText(const QString& text, QSize size)
{
    auto* label = new UI::QJvLabel(text);
    label->setContentsMargins(0, 0, 0, 0);
    label->setIndent(0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextColor(KitSkin::DefineColour(m_pSkin, 8));
    if (const QFont* font = m_pSkin->get_font(37))
        label->setFont(*font);
    if (size.width() > 0)
        label->setFixedSize(size);
    else
        label->setFixedHeight(size.height());
    return label;
}

// Fills a list with the first count palette colours and then "Custom". That entry has to stay
// last, since SelectColour takes the last one as the slot for colours outside the palette. The
// count is one past the last position wanted, hence the + 1 at the calls.
QPirelCombobox* QMapPropertiesWidget::NewColourList(int count)
{
    QPirelCombobox* list = CreatePirelComboBox(ePirelType(5), ePirelType(2), this);
    list->setFixedSize(180, 22);
    list->setDropdownPm(MapSkinLook::FirstImage(m_pSkin, 42), MapSkinLook::FirstImage(m_pSkin, 43));
    for (int position = 0; position < count; ++position) {
        auto item = std::make_unique<QPirelDroplistItemData>(DLIS_Color);
        item->text = tr(MapPalette::Names[position]);
        item->color = MapPalette::Color(MapPalette::Position(position));
        // The list gets a plain pointer while m_items keeps ownership; moving the unique_ptr
        // afterwards does not move the entry itself.
        list->insertitem(item.get());
        m_items.push_back(std::move(item));
    }
    auto custom = std::make_unique<QPirelDroplistItemData>(DLIS_Color);
    custom->text = tr("Custom");
    custom->color = MapPalette::Color(MapPalette::Custom);
    custom->value = MapPalette::Custom;
    list->insertitem(custom.get());
    m_items.push_back(std::move(custom));
    connect(list, &QPirelCombobox::itemChange, this, [this, list] {
        const QPirelDroplistItemData* current = list->currentData();
        // Without the m_bFilling test, loading a record whose colour is not in the palette would
        // open the colour dialog.
        if (!m_bFilling && current && current->value == MapPalette::Custom)
            PickCustom(list);
    });
    return list;
}

// Expects "Custom" to be the current entry, as the handler in NewColourList has checked. The
// dialog is modal; if it is cancelled, the entry keeps its earlier colour and no opacity is noted.
void QMapPropertiesWidget::PickCustom(QPirelCombobox* list)
{
    QPirelDroplistItemData* custom = list->currentData();
    QMapColorDlg picker(this);
    QColor shown = custom->color;
    shown.setAlpha(OpacityOf(list, 255));
    picker.SetColor(shown);
    picker.exec();
    if (!picker.okClicked)
        return;
    const QColor chosen = picker.color();
    // The entry holds the opaque colour and m_pickedAlpha the opacity, because the record stores
    // the two in separate fields.
    custom->color = QColor(chosen.rgb());
    m_pickedAlpha.insert(list, chosen.alpha());
    // Keeps the selection below from opening the dialog a second time.
    const QScopedValueRollback<bool> filling(m_bFilling, true);
    list->selectItem(custom);
    // Called directly so that the preview gets the new colour even if selecting the entry that is
    // already current sends no signal.
    if (list == m_pDeviceColour)
        slotDevColorChange();
}

// An opacity picked since the record was loaded wins over the stored one: after a pick of 128 the
// result is 128, whatever the record holds. The text area list has no stored opacity here and gets
// the fallback, as do all lists when no record is loaded.
int QMapPropertiesWidget::OpacityOf(QPirelCombobox* list, int fallback) const
{
    if (m_pickedAlpha.contains(list))
        return m_pickedAlpha.value(list);
    if (!m_spRecord)
        return fallback;
    if (list == m_pDeviceColour)
        return int(m_spRecord->dev_op_color);
    if (list == m_pTextColour)
        return int(m_spRecord->dev_text_op_color);
    if (list == m_pLineColour)
        return int(m_spRecord->dev_outline_op_color);
    return fallback;
}

QPirelLineEdit* QMapPropertiesWidget::NewEdit(QSize size, int bottom, int top)
{
    QPirelLineEdit* edit = CreatePirelLineEdit(ePirelType(1), QString(), this, {});
    edit->setFixedSize(size);
    // Equal limits mean free text, as for the device name, which passes 0 and 0.
    if (top > bottom)
        edit->setValidator(new CRangeValidator(bottom, top, edit));
    return edit;
}

// Returns the row widget so that the caller can hide caption, colon and input together. Adding the
// input to the layout also makes it a child of the row.
QWidget* QMapPropertiesWidget::AddRow(QBoxLayout* column, const QString& caption, QWidget* input, int captionWidth)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 3, 0, 3);
    layout->setSpacing(0);
    layout->addWidget(NewText(caption, QSize(captionWidth, 22)));
    UI::QJvLabel* colon = NewText(kSeparator, QSize(3, 28));
    colon->setAlignment(Qt::AlignCenter);
    layout->addWidget(colon);
    layout->addSpacing(5);
    layout->addWidget(input);
    layout->addStretch();
    column->addWidget(row);
    return row;
}

// Creates each widget once; later changes only show, hide or fill them. The order of the AddRow
// calls is the order on screen, with device and figure rows in one column.
void QMapPropertiesWidget::Build()
{
    setFixedWidth(kWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* content = new UI::PixmapWidget(nullptr, QString());
    content->setColors(QColor(6, 15, 22));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 4, 17, 10);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignTop);

    m_pInfo = new QWidget(content);
    auto* info = new QVBoxLayout(m_pInfo);
    info->setContentsMargins(0, 0, 0, 8);
    info->setSpacing(0);
    // Iterates by reference so that the new labels are stored in m_info itself.
    for (UI::QJvLabel*& line : m_info) {
        line = NewText(QString(), QSize(0, 22));
        info->addWidget(line);
    }
    info->addWidget(MapSkinLook::NewLineLabel(KitSkin::DefineColour(m_pSkin, 16), QSize(288, 1), m_pInfo));
    info->addWidget(MapSkinLook::NewLineLabel(KitSkin::DefineColour(m_pSkin, 9), QSize(288, 1), m_pInfo));
    column->addWidget(m_pInfo);

    m_pGroup = CreatePirelComboBox(ePirelType(5), ePirelType(2), this);
    m_pGroup->setFixedSize(180, 22);
    m_pGroup->setDropdownPm(MapSkinLook::FirstImage(m_pSkin, 42), MapSkinLook::FirstImage(m_pSkin, 43));
    m_pGroupRow = AddRow(column, tr("Device Group"), m_pGroup, 100);
    m_pName = NewEdit(QSize(180, 22), 0, 0);
    AddRow(column, tr("Device Name"), m_pName, 100);
    m_pTextColour = NewColourList(MapPalette::White + 1);
    AddRow(column, tr("Text Color"), m_pTextColour, 100);
    m_pTextAreaColour = NewColourList(MapPalette::White + 1);
    AddRow(column, tr("Text Area Color"), m_pTextAreaColour, 100);
    m_pDeviceColour = NewColourList(MapPalette::Black + 1);
    m_pDeviceColourRow = AddRow(column, tr("Device Color"), m_pDeviceColour, 100);

    m_pSector = new QWidget(content);
    auto* sector = new QHBoxLayout(m_pSector);
    sector->setContentsMargins(0, 0, 0, 0);
    sector->setSpacing(0);
    auto* values = new QVBoxLayout;
    values->setSpacing(4);
    m_pRadius = NewEdit(QSize(80, 22), 0, 1000);
    m_pDirection = NewEdit(QSize(80, 22), 0, 359);
    m_pAngle = NewEdit(QSize(80, 22), 0, 359);
    for (auto [caption, edit] : {std::pair{tr("Radius"), m_pRadius}, std::pair{tr("Direction"), m_pDirection},
                                 std::pair{tr("Angle"), m_pAngle}}) {
        values->addWidget(NewText(caption, QSize(80, 22)));
        values->addWidget(edit);
    }
    values->addWidget(NewText(QString(), QSize(80, 32)));
    sector->addLayout(values);
    sector->addSpacing(28);
    m_pPreview = new DevicePropertyView(m_pManager, m_pSector);
    m_pPreview->setFixedSize(180, 180);
    m_pPreview->setEnableMouseHandle(true);
    sector->addWidget(m_pPreview, 0, Qt::AlignTop);
    sector->addStretch();
    column->addWidget(m_pSector);

    m_pLineStyle = CreatePirelComboBox(ePirelType(5), ePirelType(2), this);
    m_pLineStyle->setFixedSize(180, 22);
    m_pLineStyle->setDropdownPm(MapSkinLook::FirstImage(m_pSkin, 42), MapSkinLook::FirstImage(m_pSkin, 43));
    // An entry's position equals its value, so a stored style can be selected by index when a
    // record is loaded and written back from the value on Save.
    for (int style = 0; style < 6; ++style) {
        auto item = std::make_unique<QPirelDroplistItemData>(DLIS_Stroke);
        item->lineStyle = style;
        item->value = quint64(style);
        item->text = style == 0 ? tr(kStrokeNames[0]) : QString();
        m_pLineStyle->insertitem(item.get());
        m_items.push_back(std::move(item));
    }
    m_pLineStyleRow = AddRow(column, tr("Line Style"), m_pLineStyle, 100);
    m_pLineColour = NewColourList(MapPalette::White + 1);
    m_pLineColourRow = AddRow(column, tr("Line Color"), m_pLineColour, 100);
    m_pLineWidth = NewEdit(QSize(180, 22), 1, 100);
    m_pLineWidthRow = AddRow(column, tr("Line Width"), m_pLineWidth, 100);
    auto* size = new QWidget(content);
    auto* sizeLayout = new QHBoxLayout(size);
    sizeLayout->setContentsMargins(0, 0, 0, 0);
    sizeLayout->setSpacing(10);
    m_pWidth = NewEdit(QSize(85, 22), 0, 10000);
    m_pHeight = NewEdit(QSize(85, 22), 0, 10000);
    sizeLayout->addWidget(m_pWidth);
    sizeLayout->addWidget(m_pHeight);
    m_pSizeRow = AddRow(column, tr("Size(w*h)"), size, 100);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 8, 0, 10);
    buttons->setSpacing(8);
    // Holds the addresses of the members, so the loop assigns m_pReset and m_pSave themselves.
    for (auto [target, text] : {std::pair{&m_pReset, tr("Reset")}, std::pair{&m_pSave, tr("Save")}}) {
        *target = CreatePirelButton(ePirelType(2), QSize(140, 34), text, 67, eImgType(2), this,
                                    QPirelButton::eBA_None);
        buttons->addWidget(*target);
    }
    column->addLayout(buttons);
    column->addStretch();

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the width of the viewport; only the height scrolls.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* bar = new UI::QJvScrollBar(Qt::Vertical, scroll);
    KitSkin::DressListScrollBar(m_pSkin, bar);
    scroll->setVerticalScrollBar(bar);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // These two come last because they touch rows and inputs created throughout this method.
    SetLayout(true);
    Clear();
}

// Sets the basic rows for a device or a figure. ShowFigure hides further rows afterwards, so it
// has to call this first.
void QMapPropertiesWidget::SetLayout(bool device)
{
    m_pInfo->setVisible(device);
    m_pGroupRow->setVisible(device);
    m_pSector->setVisible(device);
    // Shown in both layouts, and set explicitly because ShowFigure hides it for a line.
    m_pDeviceColourRow->setVisible(true);
    for (QWidget* row : {m_pLineStyleRow, m_pLineColourRow, m_pLineWidthRow, m_pSizeRow})
        row->setVisible(!device);
}

bool QMapPropertiesWidget::isDeviceLayout() const
{
    // isHidden() reports the row's own state, so the answer holds even while the whole panel is
    // not on screen; isVisible() would then be false.
    return !m_pSector->isHidden();
}

// The index must be 0, 1 or 2 (model, address, MAC); it is not checked.
QString QMapPropertiesWidget::infoLine(int index) const
{
    return m_info[index]->text();
}

void QMapPropertiesWidget::SelectColour(QPirelCombobox* list, quint32 rgb)
{
    const QList<QPirelDroplistItemData*> items = list->getStyleItemList(DLIS_Color);
    // Stops before the last entry, "Custom", which takes the colour if no palette entry matches.
    // Both sides are compared as opaque colours, so 0x00FF0000 matches a red stored as 0xFFFF0000.
    // The first match wins.
    for (int i = 0; i + 1 < items.size(); ++i) {
        if (items[i]->color.rgb() == QColor::fromRgb(rgb).rgb()) {
            list->selectIndex(i);
            return;
        }
    }
    items.last()->color = QColor::fromRgb(rgb);
    list->selectIndex(items.size() - 1);
}

// Gives 0 when nothing is selected. Otherwise the alpha byte is always 255, so red is 0xFFFF0000;
// opacity is saved separately.
quint32 QMapPropertiesWidget::ColourOf(QPirelCombobox* list)
{
    const QPirelDroplistItemData* current = list->currentData();
    return current ? current->color.rgb() : 0;
}

void QMapPropertiesWidget::slotDeviceChange(const TySpMapDevice& record, TySpMapDeviceGroup group)
{
    m_spRecord.reset();
    m_spGroup.reset();
    // Picked opacities belong to the record shown before and must not be saved into the next one.
    m_pickedAlpha.clear();
    const QScopedValueRollback<bool> filling(m_bFilling, true);
    if (!record) {
        Clear();
        return;
    }
    m_spRecord = record;
    m_spGroup = group;
    m_pName->setText(record->dev_name);
    SelectColour(m_pTextColour, record->dev_text_color);
    SelectColour(m_pTextAreaColour, record->dev_text_bg_color);
    SelectColour(m_pDeviceColour, record->dev_color);
    SelectColour(m_pLineColour, record->dev_outline_color);
    // dev_direction has two uses: the line style of a figure and the viewing direction of a
    // device. A direction such as 90 is no style, so the range check leaves the list as it was.
    if (record->dev_direction >= 0 && record->dev_direction < 6)
        m_pLineStyle->selectIndex(record->dev_direction);
    m_pLineWidth->setText(QString::number(record->dev_reach));
    // A main type outside 0 to 4 and 6 fills the shared inputs above and leaves the layout
    // unchanged.
    if (record->dev_main_type >= 0 && record->dev_main_type <= 4)
        ShowDevice(m_pManager->GetDeviceByUniqueKey(record->dev_guid));
    else if (record->dev_main_type == kFigureType)
        ShowFigure();
}

// The device may be null, for example when the manager does not find the record's key; address and
// MAC then stay empty after their captions.
void QMapPropertiesWidget::ShowDevice(const TySpDeviceInfo& device)
{
    const QString model = MapDeviceModel::Of(*m_spRecord, device, m_pManager->DeviceConfig());
    m_info[0]->setText(Cut(tr("Model") + kSeparator + model));
    m_info[1]->setText(Cut(tr("Address") + kSeparator + (device ? device->GetAddress() : QString())));
    m_info[2]->setText(Cut(tr("Mac") + kSeparator + (device ? device->GetMACAddress() : QString())));
    m_pGroup->removeitemAll();
    int current = -1;
    for (const QString& id : m_pManager->GetMapToMapDeviceGroup(m_spRecord->map_guid)) {
        const TySpMapDeviceGroup group = m_pManager->GetMapDeviceGroup(id);
        if (!group)
            continue;
        auto item = std::make_unique<QPirelDroplistItemData>(DLIS_Text);
        item->text = group->group_name;
        item->userData = QVariant::fromValue(group);
        m_pGroup->insertitem(item.get());
        // The entry was just appended, so its index is the list size minus one. Groups are matched
        // by name, and the first match is kept.
        if (current < 0 && m_spGroup && group->group_name == m_spGroup->group_name)
            current = int(m_pGroup->getStyleItemList(DLIS_Text).size()) - 1;
        m_items.push_back(std::move(item));
    }
    if (current >= 0)
        m_pGroup->selectIndex(current);
    m_pRadius->setText(QString::number(m_spRecord->dev_reach));
    m_pDirection->setText(QString::number(m_spRecord->dev_direction));
    m_pAngle->setText(QString::number(m_spRecord->dev_angle_view));
    m_nDirection = m_spRecord->dev_direction;
    m_nAngle = m_spRecord->dev_angle_view;
    // The preview is set directly as well, because setText sends textChanged only when the text
    // differs from what the edit already shows.
    m_pPreview->setOriginalAngle(m_nAngle);
    m_pPreview->setDirection(m_nDirection);
    m_pPreview->setPreAngle(m_nAngle);
    SetLayout(true);
}

// The rows left visible depend on the sub type: a line has neither fill colour nor size, while 18
// and 19 have no line rows.
void QMapPropertiesWidget::ShowFigure()
{
    SetLayout(false);
    const int sub = m_spRecord->dev_sub_type;
    if (sub == stMapdevice::SubTypeCircle || sub == stMapdevice::SubTypeRect) {
        const QPointF corner = MapGeometry::FigurePoint(*m_spRecord);
        // The size is the distance from the record's point to the opposite corner: a point at
        // (100, 50) and a corner at (120, 80) give 20 and 30.
        m_pWidth->setText(Shortest(corner.x() - m_spRecord->gm_point_x));
        m_pHeight->setText(Shortest(corner.y() - m_spRecord->gm_point_y));
    } else if (sub == stMapdevice::SubTypeLine) {
        m_pDeviceColourRow->hide();
        m_pSizeRow->hide();
    } else if (sub == 18 || sub == 19) {
        for (QWidget* row : {m_pLineStyleRow, m_pLineColourRow, m_pLineWidthRow})
            row->hide();
    }
}

// Empties the device inputs without changing the layout. Once the signals are connected, the
// angle's "0" reaches the preview through textChanged.
void QMapPropertiesWidget::Clear()
{
    for (int i = 0; i < 3; ++i)
        m_info[i]->setText((i == 0 ? tr("Model") : i == 1 ? tr("Address") : tr("Mac")) + kSeparator);
    m_pGroup->removeitemAll();
    m_pName->clear();
    for (QPirelLineEdit* edit : {m_pRadius, m_pDirection, m_pAngle})
        edit->setText(QStringLiteral("0"));
    m_nDirection = m_nAngle = 0;
    m_pPreview->setDirection(0);
}

// An emptied edit leaves the preview as it is, so that it does not write "0" back.
void QMapPropertiesWidget::slotInputDirection(const QString& text)
{
    if (!text.isEmpty())
        m_pPreview->setDirection(Whole(text));
}

void QMapPropertiesWidget::slotInputAngle(const QString& text)
{
    if (!text.isEmpty())
        m_pPreview->setPreAngle(Whole(text));
}

void QMapPropertiesWidget::slotDevColorChange()
{
    if (const QPirelDroplistItemData* current = m_pDeviceColour->currentData())
        m_pPreview->setDeviceColor(current->color);
}

// Setting the text calls slotInputDirection, which passes the number back to the preview. The
// chain ends once the text no longer changes: 90.0 becomes "90", and setting "90" again sends no
// signal.
void QMapPropertiesWidget::slotViewDirectionChange(const qreal value)
{
    m_pDirection->setText(Shortest(value));
}

void QMapPropertiesWidget::slotPreAngleChange(const qreal value)
{
    m_pAngle->setText(Shortest(value));
}

void QMapPropertiesWidget::slotSave()
{
    if (!m_spRecord)
        return;
    TySpMapDevice record = m_spRecord;
    TySpMapDeviceGroup target;
    record->dev_name = m_pName->text();
    record->dev_text_color = ColourOf(m_pTextColour);
    record->dev_text_op_color = m_pickedAlpha.value(m_pTextColour, 255);
    record->dev_text_bg_color = ColourOf(m_pTextAreaColour);
    // On a device the outline follows the device colour; the figure branch below overwrites it
    // with the line colour.
    record->dev_color = record->dev_outline_color = ColourOf(m_pDeviceColour);
    // Without a new pick the stored opacity stays.
    record->dev_op_color = m_pickedAlpha.value(m_pDeviceColour, int(record->dev_op_color));
    if (record->dev_sub_type >= 0 && record->dev_sub_type <= 8) {
        const QPirelDroplistItemData* chosen = m_pGroup->currentData();
        // With no group selected, the record stays in the group it was loaded with.
        target = chosen ? chosen->userData.value<TySpMapDeviceGroup>() : m_spGroup;
        record->dev_reach = m_pRadius->text().toInt();
        record->dev_direction = m_nDirection = m_pDirection->text().toInt();
        record->dev_angle_view = m_nAngle = m_pAngle->text().toInt();
    } else {
        // Figures belong to a group of their own for each map, found by a guid derived from the
        // map's. Without that group the method returns before the manager is told anything.
        target = m_pManager->GetMapDeviceGroup(MapGeometry::FigureGroupGuid(record->map_guid));
        if (!target) {
            qWarning().noquote() << QStringLiteral("[QMapPropertiesWidget::slotSave] figure %1 not saved: its map "
                                                   "has no figure group")
                                        .arg(record->map_dev_guid);
            return;
        }
        const QPirelDroplistItemData* style = m_pLineStyle->currentData();
        // The value is the style number from Build; with nothing selected the stored style stays.
        record->dev_direction = style ? int(style->value) : record->dev_direction;
        record->dev_outline_color = ColourOf(m_pLineColour);
        record->dev_outline_op_color = m_pickedAlpha.value(m_pLineColour, 255);
        record->dev_reach = m_pLineWidth->text().toInt();
    }
    record->MarkChanged();
    // Sent before the manager takes the change, so directly connected slots see the record first.
    emit m_pManager->SignalCheckDevicePosition(record);
    m_pManager->slotChangeMapDeviceInfo(record);
    // Moves the record only when both groups are known and differ; otherwise the change call above
    // is enough.
    if (m_spGroup && target && m_spGroup->group_guid != target->group_guid)
        m_pManager->UpdateMapDevice(m_spGroup->group_guid, target->group_guid, record, true);
    // Makes the target the current group and drops the picked opacities. After a move from A to B,
    // a second Save then compares against B and does not move the record again.
    slotDeviceChange(record, target);
    emit m_pManager->signalChangeMapConfig(true);
}

void QMapPropertiesWidget::slotRollback()
{
    if (m_spRecord)
        slotDeviceChange(m_spRecord, m_spGroup);
}
