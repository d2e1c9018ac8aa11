/*
 * Runs the dialog that creates or changes a device group. The constructor builds the widgets from
 * skin descriptions, then BindGroupItems must run before the dialog is shown: it fills the parent
 * box, prepares the result group and loads both device tables through slotGroupSelectChanged.
 * Checking a row in the left table adds its device to m_listSelected and the right table, and
 * unchecking removes it from both. OK stores the name and parent and sets m_bAccepted, and the
 * opener reads the results from the members.
 */
#include "QAddGroupDlg.h"

#include "KitSkin.h"
#include "QAddGroupCallback.h"
#include "QCmnSetupTblView.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QColorMessageBox.h"
#include "QTextColorButton.h"
#include "SetupMetaTypes.h"
#include "SetupSkin.h"
#include "SvSetupContainer.h"
#include "Titlebar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// Keys for separate skin lookups, so equal numbers need not be related: 21 is a font for the hint
// and an image for the search edit.
constexpr quint16 kBackgroundColour = 16;
constexpr quint16 kBorderLine = 2;
constexpr quint16 kSeparatorLine = 3;
constexpr quint16 kTitleHeight = 51;
constexpr quint16 kTitleFont = 20;
constexpr quint16 kFont = 19;
constexpr quint16 kHintFont = 21;
constexpr quint16 kLabelColour = 26;
constexpr quint16 kHintColour = 28;
constexpr quint32 kButtonDescription = 0;
constexpr quint32 kEditDescription = 2;
constexpr quint32 kComboDescription = 4;
constexpr quint32 kSearchImage = 21;
constexpr quint32 kArrowImage = 99;
constexpr quint16 kWidthSize = 46;
constexpr quint16 kHeightSize = 47;
constexpr unsigned int kTitleFlags = 36;
constexpr int kTableHeight = 306;
// Painted at a fixed height, independent of the layout. It has to fall into the 17 pixel gap under
// the name row, so a change to the title height or to the rows above it needs a new value here.
constexpr int kSeparatorY = 132;

// The column takes ownership of the row through addLayout, so callers only fill it.
QHBoxLayout* AddRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(0);
    column->addLayout(row);
    return row;
}

// Compares by guid because the same device may arrive as different objects. A null never matches,
// not even another null.
bool SameGuid(const TySpDeviceInfo& a, const TySpDeviceInfo& b)
{
    return a && b && a->GetGuid() == b->GetGuid();
}

} // namespace

QAddGroupDlg::QAddGroupDlg(QWidget* parent, QAddGroupCallback* callback, unsigned char mode)
    : QDialog(parent)
    , m_nMode(mode)
    , m_pCallback(callback)
{
    SvSetupContainer* context = SvSetupContainer::Get();
    m_pSkin = context->skinEntry;
    m_pContainer = context->mainContainer;
    RegisterSetupMetaTypes();
    // Without a skin no widget is created, and BindGroupItems then returns at once because the
    // parent box is null.
    if (m_pSkin)
        initialize();
}

void QAddGroupDlg::initialize()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // With a translucent, frameless window nothing is drawn by default, so paintEvent has to fill
    // the background and draw the border.
    setAttribute(Qt::WA_TranslucentBackground);
    if (!InitDlgItems())
        return;
    // Connected here because the edit and the table come from different creation steps and both
    // must exist. Each change of the text goes to the left table only.
    connect(m_pSearchEdit, &QLineEdit::textChanged, m_pAllTable, &QCmnSetupTblView::slotKeyboardSearch);
    BuildLayout();
}

// The order matters: the background colour is read before CreateButtonItems uses it for the arrow,
// and the parent box is made after the steps that can fail. A non-null m_pParentBox therefore
// means that the other widgets exist too, which is what BindGroupItems relies on. On false the
// dialog gets no layout.
bool QAddGroupDlg::InitDlgItems()
{
    if (const QColor* colour = m_pSkin->get_skin_color(kBackgroundColour))
        m_backgroundColour = *colour;
    if (!SetupSkin::LinePen(m_pSkin, kBorderLine, "QAddGroupDlg::InitDlgItems", &m_borderPen)
        || !SetupSkin::LinePen(m_pSkin, kSeparatorLine, "QAddGroupDlg::InitDlgItems", &m_separatorPen))
        return false;
    m_pTitleBar = new UI::Titlebar(this, m_pContainer, kTitleFlags);
    m_pTitleBar->setTitleName(m_nMode == AddMode ? tr("Add Group") : tr("Modify Group"));
    m_pTitleBar->setFixedHeight(m_pSkin->get_coordinate_size(kTitleHeight));
    if (const QFont* font = m_pSkin->get_font(kTitleFont))
        m_pTitleBar->setTitleFont(*font);
    m_pTitleBar->setContentsMargins(10, 0, 5, 0);
    connect(m_pTitleBar, &UI::Titlebar::movePosition, this, &QAddGroupDlg::moveWindow);
    if (!CreateButtonItems())
        return false;
    CreateLabelItems();
    if (!CreateEditItems() || !CreateComboItems())
        return false;
    CreateTableItems();
    return true;
}

bool QAddGroupDlg::CreateButtonItems()
{
    const GUI_SKIN::TEXT_BUTTON* description = m_pSkin->get_text_button_info(kButtonDescription);
    if (!description) {
        SetupSkin::ReportMissing("QAddGroupDlg::CreateButtonItems", "text button", kButtonDescription);
        return false;
    }
    auto makeButton = [&](const QString& text) {
        auto* button = new UI::QTextColorButton(this, 4, QString());
        KitSkin::DressTextButton(button, description);
        if (const QFont* font = m_pSkin->get_font(kFont))
            button->setFont(*font);
        button->setFixedSize(description->size);
        button->setText(text);
        return button;
    };
    m_pOkButton = makeButton(tr("OK"));
    m_pCancelButton = makeButton(tr("Cancel"));
    connect(m_pOkButton, &QAbstractButton::clicked, this, &QAddGroupDlg::slotOkButton);
    connect(m_pCancelButton, &QAbstractButton::clicked, this, &QAddGroupDlg::slotCancelButton);

    m_pArrow = new UI::QTextColorButton(this, 12, QString());
    if (GUI_SKIN::BUTTONIMG* images = m_pSkin->get_button_image(kArrowImage)) {
        m_pArrow->setImages(images->img_normal, images->img_hover, images->img_pressed, images->img_selected,
                            images->img_disabled);
        if (images->img_normal)
            m_pArrow->setFixedSize(images->img_normal->size());
    }
    // The five state colours all equal the dialog background and the button is disabled, so the
    // arrow is mere decoration between the tables.
    m_pArrow->setBackgroundColors(m_backgroundColour, m_backgroundColour, m_backgroundColour, m_backgroundColour,
                                  m_backgroundColour);
    m_pArrow->setEnabled(false);
    return true;
}

// A colour or font the skin lacks leaves the label's default in place, unlike the button
// descriptions, whose absence stops the setup.
QLabel* QAddGroupDlg::MakeLabel(const QString& text, quint16 colour, quint16 font, int width)
{
    auto* label = new QLabel(text, this);
    QPalette palette = label->palette();
    if (const QColor* skinColour = m_pSkin->get_skin_text_color(colour))
        palette.setColor(QPalette::WindowText, *skinColour);
    label->setPalette(palette);
    if (const QFont* skinFont = m_pSkin->get_font(font))
        label->setFont(*skinFont);
    label->setFixedWidth(width);
    return label;
}

void QAddGroupDlg::CreateLabelItems()
{
    // BuildLayout takes these by position: 0 beside the parent box, 1 beside the name edit, 2
    // above the right table. The equal width of 45 lines up the two inputs.
    m_labels << MakeLabel(tr("Group"), kLabelColour, kFont, 45) << MakeLabel(tr("Name"), kLabelColour, kFont, 45)
             << MakeLabel(tr("Selected device list"), kLabelColour, kFont, 277);
    m_pHintLabel = MakeLabel(tr("Please select the device you want to add to the group"), kHintColour, kHintFont, 470);
}

bool QAddGroupDlg::CreateEditItems()
{
    const GUI_SKIN::TEXT_BUTTON* description = m_pSkin->get_text_button_info(kEditDescription);
    // The description must carry the colour flag and both colour tables. Otherwise the step fails
    // before either edit is created.
    if (!description || !(description->attr & GUI_SKIN::TEXT_BUTTON::ApplyColors) || !description->bg_colors
        || !description->line_colors) {
        SetupSkin::ReportMissing("QAddGroupDlg::CreateEditItems", "coloured text button", kEditDescription);
        return false;
    }
    m_pNameEdit = new QColorLineEdit(this);
    SetupSkin::DressEdit(m_pSkin, m_pNameEdit, *description);
    m_pNameEdit->setFixedSize(305, 34);
    m_pSearchEdit = new QColorLineEdit(this);
    SetupSkin::DressEdit(m_pSkin, m_pSearchEdit, *description);
    m_pSearchEdit->setFixedSize(277, 34);
    m_pSearchEdit->setPlaceholderText(tr("Search"));
    if (GUI_SKIN::BUTTONIMG* images = m_pSkin->get_button_image(kSearchImage))
        m_pSearchEdit->setButtonImages(images->img_normal, images->img_hover, images->img_pressed,
                                       images->img_selected, images->img_disabled);
    connect(m_pSearchEdit, &QColorLineEdit::signalSearchStart, this, &QAddGroupDlg::slotSearchEditButton);
    return true;
}

bool QAddGroupDlg::CreateComboItems()
{
    const GUI_SKIN::TEXT_BUTTON* description = m_pSkin->get_text_button_info(kComboDescription);
    if (!description) {
        SetupSkin::ReportMissing("QAddGroupDlg::CreateComboItems", "text button", kComboDescription);
        return false;
    }
    m_pParentBox = new UI::QColorComboBox(this, m_pContainer);
    m_pParentBox->ApplyDescription(*description);
    if (const QFont* font = m_pSkin->get_font(kFont))
        m_pParentBox->setFont(*font);
    m_pParentBox->SetSize(QSize(305, 34));
    // The parent can be chosen only for a new group; when modifying, the box just shows the one
    // BindGroupItems preselected.
    m_pParentBox->setEnabled(m_nMode == AddMode);
    // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so filling
    // the box does not reload the tables once per item.
    connect(m_pParentBox, QOverload<int>::of(&QComboBox::activated), this, &QAddGroupDlg::slotGroupSelectChanged);
    return true;
}

void QAddGroupDlg::CreateTableItems()
{
    m_pAllTable = new QCmnSetupTblView(this, m_pContainer, true);
    m_pAllTable->setFixedHeight(kTableHeight);
    m_pSelectedTable = new QCmnSetupTblView(this, m_pContainer, false);
    m_pSelectedTable->setFixedHeight(kTableHeight);
}

void QAddGroupDlg::BuildLayout()
{
    auto* column = new QVBoxLayout(this);
    // Margins as wide as the border pen keep the child widgets from covering the painted frame.
    const int border = m_borderPen.width();
    column->setContentsMargins(border, border, border, border);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(0);
    column->addWidget(m_pTitleBar);
    column->addSpacing(8);
    QHBoxLayout* group = AddRow(column);
    group->addWidget(m_labels[0]);
    group->addSpacing(16);
    group->addWidget(m_pParentBox);
    group->addStretch();
    column->addSpacing(8);
    QHBoxLayout* name = AddRow(column);
    name->addWidget(m_labels[1]);
    name->addSpacing(16);
    name->addWidget(m_pNameEdit);
    name->addStretch();
    column->addSpacing(17);
    QHBoxLayout* search = AddRow(column);
    search->addWidget(m_pSearchEdit);
    search->addSpacing(50);
    search->addWidget(m_labels[2]);
    search->addStretch();
    column->addSpacing(8);
    QHBoxLayout* tables = AddRow(column);
    tables->addWidget(m_pAllTable);
    tables->addSpacing(12);
    tables->addWidget(m_pArrow);
    tables->addSpacing(12);
    tables->addWidget(m_pSelectedTable);
    column->addSpacing(40);
    QHBoxLayout* hint = AddRow(column);
    hint->addWidget(m_pHintLabel);
    hint->addStretch();
    column->addSpacing(21);
    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(50);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(20, 8, 20, 8);
    buttons->setSpacing(0);
    buttons->addStretch();
    buttons->addWidget(m_pOkButton);
    buttons->addSpacing(8);
    buttons->addWidget(m_pCancelButton);
    column->addWidget(bottom);
    setFixedSize(m_pSkin->get_coordinate_size(kWidthSize), m_pSkin->get_coordinate_size(kHeightSize));
}

void QAddGroupDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColour);
    painter.setPen(m_separatorPen);
    painter.drawLine(0, kSeparatorY, width(), kSeparatorY);
    // The lower line lies 51 pixels above the bottom edge, to go with the 50 pixel button strip of
    // BuildLayout.
    painter.drawLine(0, height() - 51, width(), height() - 51);
    painter.setPen(m_borderPen);
    painter.setBrush(Qt::NoBrush);
    // With a one pixel pen, drawRect reaches one pixel past the rectangle's width and height, so
    // without the -1 the right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Meant for one call per dialog, since the box is not cleared and a second call would append the
// groups again. A parentGuid that matches no listed group leaves the root entry at index 0
// selected.
void QAddGroupDlg::BindGroupItems(QList<TySpDeviceGroupInfo>& groups, QString parentGuid, QString groupGuid)
{
    if (!m_pParentBox)
        return;
    TySpDeviceGroupInfo root(new _DEVICE_GROUP_INFO);
    root->device_group_name = tr("Root Group");
    if (!m_spParentGroup)
        m_spParentGroup.reset(new _DEVICE_GROUP_INFO);
    // slotOkButton writes through m_spGroup without a check, so it has to exist before OK can be
    // pressed.
    if (!m_spGroup)
        m_spGroup.reset(new _DEVICE_GROUP_INFO);
    m_pParentBox->addItem(root->device_group_name, QVariant::fromValue(root));
    int preselect = 0;
    for (const TySpDeviceGroupInfo& group : groups) {
        if (!group)
            continue;
        // The page's "All Group" is never a parent; a group the operator named so is.
        if (group->flag) {
            // Kept because slotGroupSelectChanged asks the callback for this group's list to fill
            // the left table.
            m_strAllGroupGuid = group->device_group_guid;
            continue;
        }
        m_pParentBox->addItem(group->device_group_name, QVariant::fromValue(group));
        // Taken from the box rather than the loop, since skipped groups get no entry. For the
        // flagged group, A and B with B as parent, the entries are root 0, A 1 and B 2, so
        // preselect is 2.
        if (group->device_group_guid == parentGuid)
            preselect = m_pParentBox->count() - 1;
        if (group->device_group_guid == groupGuid) {
            // Copied field by field, so a new name entered here does not change the opener's group
            // object.
            m_spGroup->unique_key = group->unique_key;
            m_spGroup->device_group_guid = group->device_group_guid;
            m_spGroup->device_group_name = group->device_group_name;
            if (m_nMode == ModifyMode)
                m_pNameEdit->setText(group->device_group_name);
        }
    }
    m_pParentBox->setCurrentIndex(preselect);
    // Called by hand because setCurrentIndex does not emit activated. It must follow the loop,
    // which finds m_strAllGroupGuid.
    slotGroupSelectChanged(preselect);
}

// Reads the current entry of the box instead of the index. Every call starts the selection afresh,
// so choosing another parent discards the devices picked so far.
void QAddGroupDlg::slotGroupSelectChanged(int)
{
    m_spParentGroup = m_pParentBox->currentData().value<TySpDeviceGroupInfo>();
    m_listSelected.clear();
    m_mapAll.clear();
    m_pSelectedTable->clear();
    if (m_pCallback)
        m_pCallback->onBindingItems(m_strAllGroupGuid, m_mapAll);
    BindDeviceAllTblItems(m_mapAll);
    if (m_nMode != ModifyMode || !m_pCallback)
        return;
    QMap<int, TySpDeviceInfo> members;
    m_pCallback->onBindingItems(m_spGroup->device_group_guid, members);
    // When modifying, the present members go back into the selection and are marked in the left
    // table, which must already be filled. Passing false keeps the channel warning away while
    // loading.
    for (const TySpDeviceInfo& device : qAsConst(members)) {
        AddSelectTblItems(device, false);
        m_pAllTable->updateItem(device, true);
    }
}

void QAddGroupDlg::BindDeviceAllTblItems(QMap<int, TySpDeviceInfo> devices)
{
    m_pAllTable->clear();
    // QMap iterates in ascending key order, so the rows keep the order the callback numbered them
    // in.
    for (const TySpDeviceInfo& device : qAsConst(devices))
        m_pAllTable->insertItem(-1, device);
}

int QAddGroupDlg::ChannelCount(const TySpDeviceInfo& device)
{
    if (!device)
        return 0;
    // A device with a parent is one channel of it and counts 1; a recorder with 16 children counts
    // 16.
    return device->GetParentDeviceIndex() != 0 ? 1 : device->GetChildDeviceCount();
}

void QAddGroupDlg::slotCheckClicked(int row, bool checked)
{
    const TySpDeviceInfo device = m_pAllTable->getSelectIndexInfoEx(row);
    if (!device)
        return;
    if (checked)
        AddSelectTblItems(device, true);
    else
        DeleteSelectTblItems(device);
}

void QAddGroupDlg::AddSelectTblItems(TySpDeviceInfo device, bool checkedByOperator)
{
    if (checkedByOperator) {
        int selected = 0;
        for (const TySpDeviceInfo& each : qAsConst(m_listSelected))
            selected += ChannelCount(each);
        // Warns only when this device crosses the limit, and adds it all the same. With 48
        // selected, 16 more make 64 and pass silently; with 60, 16 more make 76 and warn, and
        // later additions stay silent because the sum is already above 64.
        if (selected <= kMaxChannels && selected + ChannelCount(device) > kMaxChannels)
            Warn(tr("Panel MAX.CH Over"));
    }
    // The list and the right table change together here and in DeleteSelectTblItems; the opener
    // gets the list.
    m_listSelected << device;
    m_pSelectedTable->insertItem(-1, device);
}

void QAddGroupDlg::DeleteSelectTblItems(TySpDeviceInfo device)
{
    for (int i = 0; i < m_listSelected.size(); ++i) {
        if (SameGuid(m_listSelected.at(i), device)) {
            // takeAt removes the device from the list and hands over the stored object, so the
            // table is given the same one that was inserted. Only the first match goes, and an
            // unknown device changes nothing.
            m_pSelectedTable->removeItem(m_listSelected.takeAt(i));
            return;
        }
    }
}

void QAddGroupDlg::Warn(const QString& text)
{
    QColorMessageBox box(QColorMessageBox::Warning, QString(), text, QColorMessageBox::DoneOnly, this, m_pContainer);
    // Blocks in its own event loop until the message is closed, so callers continue only
    // afterwards.
    box.exec();
}

void QAddGroupDlg::slotOkButton()
{
    if (m_pNameEdit->text().isEmpty()) {
        Warn(tr("Please enter the group name."));
        return;
    }
    m_spParentGroup = m_pParentBox->currentData().value<TySpDeviceGroupInfo>();
    // A new group gets a fresh guid; a modified one keeps the guid copied in BindGroupItems, so it
    // still names the same group.
    if (m_nMode == AddMode)
        m_spGroup->device_group_guid = QUuid::createUuid().toString();
    m_spGroup->device_group_name = m_pNameEdit->text();
    // close() ends exec() with the rejected result even after OK, so this flag is what tells the
    // two buttons apart.
    m_bAccepted = true;
    close();
}

void QAddGroupDlg::slotCancelButton()
{
    m_bAccepted = false;
    close();
}

void QAddGroupDlg::moveWindow(QPoint offset)
{
    // The offset is relative to the present position, as the title bar reports a movement and not
    // a target point.
    move(pos() + offset);
}

void QAddGroupDlg::closeWindow()
{
    close();
}
