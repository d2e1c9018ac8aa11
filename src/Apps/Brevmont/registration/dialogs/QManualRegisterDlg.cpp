/*
 * Runs the form that adds a device by hand or changes a registered one. LoadToDlgItems fills the
 * fields from a private working record, setDeviceInfoFromUi writes them back, and Test, Load and
 * OK all start from that written record. The chosen device type decides through ApplyLook which
 * sections show. Load asks the device for its description and fills the form from it; OK probes
 * the device and hands the record out by signalDeviceRegister or signalDeviceModify, without
 * storing anything itself. Slow device calls run off the thread behind a wait dialog, which must
 * be closed before a message appears.
 */
#include "QManualRegisterDlg.h"

#include "CKelpoLookup.h"
#include "CLoginProbe.h"
#include "COffThreadCall.h"
#include "CManualRegisterTypes.h"
#include "CRangeValidator.h"
#include "ConnectChecked.h"
#include "KitSkin.h"
#include "QColorCheckBox.h"
#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QLoaddingDlg.h"
#include "QTextColorButton.h"
#include "RegistrationResult.h"
#include "SetupSkin.h"
#include "SvSetupContainer.h"
#include "Titlebar.h"

#include <Basis/Common/CSkinEntry.h>
#include <Scoutra/QDeviceInfo.h>
#include <Scoutra/Scoutra.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalMapper>
#include <QUrl>
#include <QUuid>
#include <QVBoxLayout>

#include <memory>

namespace {

using namespace CManualRegisterTypes;

constexpr quint16 kBackgroundColour = 16;
constexpr quint16 kBorderLine = 2;
constexpr quint16 kSeparatorLine = 3;
constexpr quint16 kWidthSize = 38;
constexpr quint16 kHeightSize = 39;
constexpr quint16 kTitleHeightSize = 51;
constexpr quint16 kTitleFont = 20;
constexpr quint16 kFont = 19;
constexpr quint16 kLabelColour = 26;
constexpr quint32 kButtonDescription = 0;
constexpr quint32 kEditDescription = 2;
constexpr quint32 kCheckDescription = 3;
constexpr quint32 kListDescription = 4;
constexpr quint32 kLoadImage = 102;
constexpr unsigned kTitleFlags = 36;
constexpr int kFieldHeight = 34;
constexpr int kRowHeight = 42;
constexpr unsigned long long kDescriptionWait = 5000;
constexpr int kBrandingVortel = 4;
// kMaxStreams caps what the stream lists offer. kAddModeStreams is what a new device starts with,
// both in those lists and as blank stream entries in PrepareStreams.
constexpr int kMaxStreams = 4;
constexpr int kAddModeStreams = 3;

enum Section { SectionA, SectionB, SectionC, SectionD, SectionE };
// These values index m_labels, which MakeLabels fills in the same order as its texts. A new label
// needs its place in both, and LCallbackPort has to stay last because it ends that loop.
enum Label {
    LDeviceType, LName, LAddress, LSetupPort, LVideoPort, LLoginId, LPassword, LProtocol, LHighStream,
    LLowStream, LOnvifUri, LChannel, LUseKelpo, LKelpoId, LSearchPort, LCallbackPort
};

// Model type and catalogue ids of a device registered without its description.
struct DefaultModel {
    JV_DEVICE_TYPE type;
    const char* modelType;
    qint64 modelId;
    qint64 protocolId;
};
// The first row doubles as the fallback of DefaultModelOf, so its position matters.
const DefaultModel kDefaultModels[] = {
    {JV_DEVICE_TYPE_ARDOVA_CAMERA, "SModel3", 6, 1}, {JV_DEVICE_TYPE_ARDOVA_NVR, "SNModel", 7, 2},
    {JV_DEVICE_TYPE_NVR, "SNModel2", 8, 3},          {JV_DEVICE_TYPE_ONVIF_CAMERA, "ONVIF", 9, 4},
    {JV_DEVICE_TYPE_VODO, "VODO", 10, 5},
};

// The typing of a record, kept while a description is compared with it.
struct Typing {
    explicit Typing(const DEVICE_INFO& record)
        : type(record.GetDeviceType()), modelType(record.GetModelType()), modelId(record.GetYVOModelID()),
          protocolId(record.GetYVOProtocolID()), manufactureId(record.GetManufactureID())
    {
    }
    // Puts back the five fields captured by the constructor; other changes made to the record in
    // between stay.
    void Restore(DEVICE_INFO& record) const
    {
        record.SetDeviceType(type);
        record.SetModelType(modelType);
        record.SetYVOModelID(modelId);
        record.SetYVOProtocolID(protocolId);
        record.SetManufactureID(manufactureId);
    }
    JV_DEVICE_TYPE type;
    QString modelType;
    qint64 modelId;
    qint64 protocolId;
    qint64 manufactureId;
};

// A type without a row gets the camera row, so the returned type can differ from the one asked
// for. SetDefaultModelType relies on this to turn such a device into a camera.
const DefaultModel& DefaultModelOf(JV_DEVICE_TYPE type)
{
    for (const DefaultModel& model : kDefaultModels) {
        if (model.type == type)
            return model;
    }
    return kDefaultModels[0];
}

QGlobalConfig* Config(SvSetupContainer* context)
{
    return context->setupConfig ? context->setupConfig : QGlobalConfig::GetInstance();
}

// An empty or non-numeric field gives 0, which is then stored as the port.
unsigned int PortOf(const QColorLineEdit* field)
{
    return field->text().toUInt();
}

} // namespace

QManualRegisterDlg::QManualRegisterDlg(QWidget* parent, Qt::WindowFlags flags, unsigned char mode)
    : QDialog(parent, flags), m_mode(mode), m_pContext(SvSetupContainer::Get()), m_pSkin(m_pContext->skinEntry)
{
    // Without a skin no widget is made. LoadToDlgItems and setDeviceInfoFromUi test m_pTypeList
    // for this case.
    if (!m_pSkin)
        return;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The dialog deletes itself when closed, so it has to be created with new, and its pointer is
    // invalid after Cancel or a successful OK.
    setAttribute(Qt::WA_DeleteOnClose);
    if (!BuildWidgets()) {
        qWarning("[QManualRegisterDlg::QManualRegisterDlg] the skin lacks an entry of the form");
        return;
    }
    const QString title = m_mode == Modify ? tr("Modify device") : tr("Add device");
    m_pTitleBar->setTitleName(title);
    setWindowTitle(title);
    // A registered device keeps its type, and ReadType follows the same rule when the form is read
    // back.
    m_pTypeList->setEnabled(m_mode != Modify);
    BuildLayout();
    // Has to follow BuildLayout, because ApplyLook shows and hides the sections and rows created
    // there.
    slotDeviceTypeChanged(PositionOfItem(IpCamera));
}

bool QManualRegisterDlg::BuildWidgets()
{
    const QColor* background = m_pSkin->get_skin_color(kBackgroundColour);
    if (!background || !SetupSkin::LinePen(m_pSkin, kBorderLine, "QManualRegisterDlg::BuildWidgets", &m_borderPen)
        || !SetupSkin::LinePen(m_pSkin, kSeparatorLine, "QManualRegisterDlg::BuildWidgets", &m_separatorPen))
        return false;
    m_background = *background;
    // The button clicks pass through this mapper: a click calls map(), the mapper sends the
    // button's id as mappedInt, this dialog repeats it as clicked(int), and slotClickedMenuButton
    // acts on it. It has to exist before MakeButtons connects to it.
    m_pMapper = new QSignalMapper(this);
    ConnectChecked(m_pMapper, SIGNAL(mappedInt(int)), this, SIGNAL(clicked(int)));
    ConnectChecked(this, SIGNAL(clicked(int)), this, SLOT(slotClickedMenuButton(int)));
    m_pTitleBar = new UI::Titlebar(this, m_pContext->mainContainer, kTitleFlags);
    m_pTitleBar->setFixedHeight(m_pSkin->get_coordinate_size(kTitleHeightSize));
    if (const QFont* font = m_pSkin->get_font(kTitleFont))
        m_pTitleBar->setTitleFont(*font);
    m_pTitleBar->setContentsMargins(10, 0, 5, 0);
    ConnectChecked(m_pTitleBar, SIGNAL(movePosition(QPoint)), this, SLOT(moveWindow(QPoint)));
    if (!MakeEdits() || !MakeButtons() || !MakeLists())
        return false;
    MakeLabels();
    return MakeCheckBoxes();
}

// Uses the skin's edit description without testing it; MakeEdits does that before the first call.
// A width of 0 leaves the width to the layout.
QColorLineEdit* QManualRegisterDlg::MakeEdit(const char* name, int width)
{
    auto* edit = new QColorLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    KitSkin::DressEdit(edit, *m_pSkin->get_text_button_info(kEditDescription), m_pSkin);
    if (const QFont* font = m_pSkin->get_font(kFont))
        edit->setFont(*font);
    if (width > 0)
        edit->setFixedWidth(width);
    edit->setFixedHeight(kFieldHeight);
    return edit;
}

bool QManualRegisterDlg::MakeEdits()
{
    const GUI_SKIN::TEXT_BUTTON* description = m_pSkin->get_text_button_info(kEditDescription);
    if (!description || !description->bg_colors || !description->line_colors)
        return false;
    m_pName = MakeEdit("name", 0);
    m_pLoginId = MakeEdit("loginId", 0);
    m_pOnvifUri = MakeEdit("onvifUri", 0);
    m_pKelpoId = MakeEdit("kelpoId", 0);
    m_pAddress = MakeEdit("address", 150);
    m_pSetupPort = MakeEdit("setupPort", 92);
    m_pSearchPort = MakeEdit("searchPort", 92);
    m_pCallbackPort = MakeEdit("callbackPort", 92);
    m_pVideoPort = MakeEdit("videoPort", 90);
    m_pPassword = MakeEdit("password", 0);
    m_pPassword->setEchoMode(QLineEdit::Password);
    // An explicit hide holds even when the row around the edit is shown, so the search row appears
    // without the callback port.
    m_pCallbackPort->hide();
    // Port fields take 1 to 65535, and each field owns its validator as parent. Text set by code
    // is not checked by it, so a record's port of 0 can still be displayed.
    for (QColorLineEdit* port : {m_pSetupPort, m_pSearchPort, m_pCallbackPort, m_pVideoPort})
        port->setValidator(new CRangeValidator(1, 65535, port));
    return true;
}

bool QManualRegisterDlg::MakeButtons()
{
    const GUI_SKIN::TEXT_BUTTON* description = m_pSkin->get_text_button_info(kButtonDescription);
    if (!description)
        return false;
    // A caption's position is its button's id, used both for the mapping and as index into
    // m_buttons. The order therefore has to follow TestButton, LoadButton, OkButton and
    // CancelButton.
    const QString texts[4] = {tr("Test Connection"), tr("Load"), tr("OK"), tr("Cancel")};
    for (int id = 0; id < 4; ++id) {
        auto* button = new UI::QTextColorButton(this, 4, QString());
        KitSkin::DressTextButton(button, description);
        if (const QFont* font = m_pSkin->get_font(kFont))
            button->setFont(*font);
        button->setFixedSize(description->size);
        button->setText(texts[id]);
        ConnectChecked(button, SIGNAL(clicked()), m_pMapper, SLOT(map()));
        m_pMapper->setMapping(button, id);
        m_buttons[id] = button;
    }
    m_buttons[LoadButton]->setFixedSize(118, kFieldHeight);
    // The picture is optional: a skin without it leaves Load with its caption alone.
    if (const GUI_SKIN::BUTTONIMG* images = m_pSkin->get_button_image(kLoadImage))
        m_buttons[LoadButton]->setImages(images->img_normal, images->img_hover, images->img_pressed,
                                         images->img_selected, images->img_disabled);
    return true;
}

// Like MakeEdit, this relies on its caller having tested the skin's list description.
UI::QColorComboBox* QManualRegisterDlg::MakeList(const char* name, int width)
{
    auto* list = new UI::QColorComboBox(this, m_pContext->mainContainer);
    list->setObjectName(QLatin1String(name));
    list->ApplyDescription(*m_pSkin->get_text_button_info(kListDescription));
    if (const QFont* font = m_pSkin->get_font(kFont))
        list->setFont(*font);
    list->setFixedSize(width, kFieldHeight);
    return list;
}

bool QManualRegisterDlg::MakeLists()
{
    if (!m_pSkin->get_text_button_info(kListDescription))
        return false;
    m_pTypeList = MakeList("deviceType", 380);
    m_pProtocolList = MakeList("protocol", 120);
    m_pHighList = MakeList("highStream", 120);
    m_pLowList = MakeList("lowStream", 120);
    m_pChannelList = MakeList("channel", 120);
    FillTypeList();
    // The item data carries the protocol value. SelectByData searches for it and
    // setDeviceInfoFromUi stores it, so neither depends on the order of the entries.
    m_pProtocolList->addItem(QStringLiteral("TCP"), ProtocolTcp);
    m_pProtocolList->addItem(QStringLiteral("HTTP"), ProtocolHttp);
    FillStreamLists(kMaxStreams);
    // activated reports a choice by the user, not a setCurrentIndex from code. That is why
    // LoadToDlgItems and FillFormFromDevice call slotDeviceTypeChanged themselves after moving the
    // selection.
    ConnectChecked(m_pTypeList, SIGNAL(activated(int)), this, SLOT(slotDeviceTypeChanged(int)));
    ConnectChecked(m_pProtocolList, SIGNAL(activated(int)), this, SLOT(slotConnectProtocolChanged(int)));
    ConnectChecked(m_pHighList, SIGNAL(activated(int)), this, SLOT(slotHighStreamChanged(int)));
    ConnectChecked(m_pLowList, SIGNAL(activated(int)), this, SLOT(slotLowStreamChanged(int)));
    ConnectChecked(m_pChannelList, SIGNAL(activated(int)), this, SLOT(slotNvrChannelChanged(int)));
    return true;
}

void QManualRegisterDlg::FillTypeList()
{
    const QString vortel = QStringLiteral("VORTEL");
    // The brand is in the top byte of the code: 0x04000012 shifted right by 24 is 4 and selects
    // the branded name, whatever the lower 24 bits hold.
    const bool branded = int(Config(m_pContext)->GetLogoInfo()->BrandingCode >> 24) == kBrandingVortel;
    m_pTypeList->addItem(tr("IP Camera"), IpCamera);
    m_pTypeList->addItem(tr("Onvif Camera"), OnvifCamera);
    m_pTypeList->addItem(branded ? vortel : tr("Recorder"), Recorder);
    // A recorder's camera can be changed here but not added by hand. Kuv and RecorderTypeA have no
    // entry at this point; LoadToDlgItems appends the one a registered recorder needs.
    if (m_mode == Modify)
        m_pTypeList->addItem(tr("NVR Camera"), NvrCamera);
}

QLabel* QManualRegisterDlg::MakeLabel(const QString& text, int width)
{
    auto* label = new QLabel(text, this);
    if (const QFont* font = m_pSkin->get_font(kFont))
        label->setFont(*font);
    if (const QColor* colour = m_pSkin->get_skin_text_color(kLabelColour)) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *colour);
        label->setPalette(palette);
    }
    label->setFixedWidth(width);
    // A label is found later by its position in this list, so an extra call between those of
    // MakeLabels would shift the ones behind it.
    m_labels << label;
    return label;
}

void QManualRegisterDlg::MakeLabels()
{
    const QString texts[] = {tr("Device Type"), tr("Name"), tr("Address"), tr("Setup Port"), tr("Video Port"),
                             tr("Login ID"), tr("Password"), tr("Protocol"), tr("High Stream"), tr("Low Stream"),
                             tr("Onvif Service URI"), tr("Channel"), tr("Use KELPO"), tr("KELPO User ID"),
                             tr("Search Port"), tr("Callback Port")};
    for (int index = 0; index <= LCallbackPort; ++index) {
        const int width = index == LVideoPort ? 67 : index == LLowStream ? 88 : index == LCallbackPort ? 78 : 100;
        MakeLabel(texts[index], width);
    }
    // Hidden on its own, like its edit, so that showing the search row does not bring it back.
    m_labels[LCallbackPort]->hide();
}

bool QManualRegisterDlg::MakeCheckBoxes()
{
    const GUI_SKIN::TEXT_BUTTON* description = m_pSkin->get_text_button_info(kCheckDescription);
    // Here the text colour is required, while MakeLabel goes on without it, because the boxes set
    // it for five states at once below.
    const QColor* text = m_pSkin->get_skin_text_color(kLabelColour);
    if (!description || !text)
        return false;
    m_pSsl = new UI::QColorCheckBox(this, m_pContext->mainContainer);
    m_pSsl->setObjectName(QStringLiteral("ssl"));
    m_pSsl->setText(QStringLiteral("SSL"));
    m_pSsl->setFixedSize(49, 20);
    m_pKelpoUse = new UI::QColorCheckBox(this, m_pContext->mainContainer);
    m_pKelpoUse->setObjectName(QStringLiteral("kelpoUse"));
    m_pKelpoUse->setFixedSize(20, 20);
    for (UI::QColorCheckBox* box : {m_pSsl, m_pKelpoUse}) {
        if (description->bg_colors) {
            const QColor* bg = description->bg_colors->color;
            box->setBackgroundColors(bg[0], bg[1], bg[2], bg[3], bg[4]);
        }
        box->setTextColors(*text, *text, *text, *text, *text);
        if (const QFont* font = m_pSkin->get_font(kFont))
            box->setFont(*font);
    }
    ConnectChecked(m_pKelpoUse, SIGNAL(stateChanged(int)), this, SLOT(slotKelpoStateChanged(int)));
    return true;
}

// Returns the widget that ApplyLook shows or hides as a whole and hands back the column its rows
// go into. BuildLayout reuses one column variable, so rows land in the section made last.
QWidget* QManualRegisterDlg::MakeSection(QVBoxLayout* outer, QVBoxLayout** column)
{
    auto* section = new QWidget(this);
    *column = new QVBoxLayout(section);
    (*column)->setContentsMargins(20, 8, 20, 0);
    (*column)->setSpacing(0);
    outer->addWidget(section);
    return section;
}

QWidget* QManualRegisterDlg::AddRow(QBoxLayout* column, QLabel* label, QWidget* field, int height)
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    // The row's items are label 0, gap 1, field 2 and stretch 3. BuildLayout depends on these
    // positions when it adds more widgets to a row.
    line->addWidget(label);
    line->addSpacing(16);
    line->addWidget(field);
    line->addStretch();
    // A height of 0 or less means the usual row height.
    row->setFixedHeight(height > 0 ? height : kRowHeight);
    column->addWidget(row);
    return row;
}

void QManualRegisterDlg::BuildLayout()
{
    auto* outer = new QVBoxLayout(this);
    const int border = m_borderPen.width();
    outer->setContentsMargins(border, border, border, border);
    outer->setSpacing(0);
    outer->addWidget(m_pTitleBar);
    QVBoxLayout* column = nullptr;

    m_sections[SectionA] = MakeSection(outer, &column);
    AddRow(column, m_labels[LDeviceType], m_pTypeList);
    AddRow(column, m_labels[LName], m_pName);
    QWidget* addressRow = AddRow(column, m_labels[LAddress], m_pAddress);
    auto* addressLine = static_cast<QHBoxLayout*>(addressRow->layout());
    // Inserting at 3 and 4 puts the gap and the Load button before the stretch, right beside the
    // address. Widgets appended with addWidget, like the video port below, land behind the stretch
    // at the right edge.
    addressLine->insertSpacing(3, 8);
    addressLine->insertWidget(4, m_buttons[LoadButton]);
    QWidget* portRow = AddRow(column, m_labels[LSetupPort], m_pSetupPort);
    auto* portLine = static_cast<QHBoxLayout*>(portRow->layout());
    portLine->insertSpacing(3, 8);
    portLine->insertWidget(4, m_pSsl);
    portLine->addWidget(m_labels[LVideoPort]);
    portLine->addWidget(m_pVideoPort);
    m_pOnvifRow = AddRow(column, m_labels[LOnvifUri], m_pOnvifUri);

    m_sections[SectionB] = MakeSection(outer, &column);
    AddRow(column, m_labels[LProtocol], m_pProtocolList);
    column->addSpacing(12);
    QWidget* streamRow = AddRow(column, m_labels[LHighStream], m_pHighList);
    auto* streamLine = static_cast<QHBoxLayout*>(streamRow->layout());
    // The row ends up as label, gap, high list, 36-pixel gap, low label, low list, stretch, so
    // both streams stand together at the left.
    streamLine->insertSpacing(3, 36);
    streamLine->insertWidget(4, m_labels[LLowStream]);
    streamLine->insertWidget(5, m_pLowList);

    m_sections[SectionC] = MakeSection(outer, &column);
    m_pSearchRow = AddRow(column, m_labels[LSearchPort], m_pSearchPort);
    static_cast<QHBoxLayout*>(m_pSearchRow->layout())->addWidget(m_labels[LCallbackPort]);
    static_cast<QHBoxLayout*>(m_pSearchRow->layout())->addWidget(m_pCallbackPort);
    AddRow(column, m_labels[LChannel], m_pChannelList);
    m_pKelpoUseRow = AddRow(column, m_labels[LUseKelpo], m_pKelpoUse, 40);
    m_pKelpoIdRow = AddRow(column, m_labels[LKelpoId], m_pKelpoId);
    column->addSpacing(8);

    m_sections[SectionD] = MakeSection(outer, &column);
    AddRow(column, m_labels[LLoginId], m_pLoginId);
    AddRow(column, m_labels[LPassword], m_pPassword);
    column->addStretch();

    m_sections[SectionE] = MakeSection(outer, &column);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 8);
    buttons->addWidget(m_buttons[TestButton]);
    buttons->addStretch();
    buttons->addWidget(m_buttons[OkButton]);
    buttons->addSpacing(8);
    buttons->addWidget(m_buttons[CancelButton]);
    column->addLayout(buttons);
    outer->addStretch();
    // The size does not depend on the device type; the room of hidden sections goes to the
    // stretches in the layout.
    setFixedSize(m_pSkin->get_coordinate_size(kWidthSize), m_pSkin->get_coordinate_size(kHeightSize));
}

int QManualRegisterDlg::PositionOfItem(int item) const
{
    // An item's value is not its place in the list. In Modify mode NvrCamera has the value 5 but
    // stands at position 3, behind the three entries added first. An item without an entry gives
    // -1.
    return m_pTypeList ? m_pTypeList->findData(item) : -1;
}

int QManualRegisterDlg::SelectedItem() const
{
    return m_pTypeList->currentIndex() < 0 ? -1 : m_pTypeList->currentData().toInt();
}

void QManualRegisterDlg::slotDeviceTypeChanged(int index)
{
    if (!m_pTypeList || index < 0 || index >= m_pTypeList->count())
        return;
    const int item = m_pTypeList->itemData(index).toInt();
    // Choosing the current type again changes nothing, so ports typed by the user are not reset to
    // the defaults. LoadToDlgItems sets m_nDeviceType to -1 to get past this test.
    if (item == m_nDeviceType)
        return;
    m_nDeviceType = item;
    ApplyLook(item);
    // The default ports belong to a new device; in Modify mode the fields hold the record's own
    // ports.
    if (m_mode == Add)
        ApplyAddModeValues(item);
    update();
}

// Shows the parts the item's table row asks for and leaves the form untouched for an item without
// a row. Apart from the protocol selection and the channel list, it changes no entered values.
void QManualRegisterDlg::ApplyLook(int item)
{
    const Look* look = Of(item);
    if (!look)
        return;
    m_sections[SectionD]->setVisible(look->loginRows);
    m_sections[SectionB]->setVisible(look->streams);
    m_sections[SectionC]->setVisible(look->recorderRows);
    if (look->recorderRows)
        m_sections[SectionC]->setFixedHeight(look->recorderHeight);
    m_pOnvifRow->setVisible(look->onvifRow);
    m_pSearchRow->setVisible(look->searchRow);
    m_pKelpoUseRow->setVisible(look->kelpoRows);
    m_pKelpoIdRow->setVisible(look->kelpoRows);
    // These widgets are switched one by one because they share their section with the type and
    // name rows, which stay visible.
    for (QWidget* widget : {static_cast<QWidget*>(m_labels[LAddress]), static_cast<QWidget*>(m_pAddress),
                            static_cast<QWidget*>(m_labels[LSetupPort]), static_cast<QWidget*>(m_pSetupPort),
                            static_cast<QWidget*>(m_labels[LVideoPort]), static_cast<QWidget*>(m_pVideoPort),
                            static_cast<QWidget*>(m_pSsl)})
        widget->setVisible(look->addressRows);
    // Load is offered for a new device; LoadToDlgItems hides it again for a registered one.
    m_buttons[LoadButton]->setVisible(look->loadButton && m_mode == Add);
    m_buttons[TestButton]->setVisible(look->testButton);
    if (look->protocol != 0) {
        SelectByData(m_pProtocolList, look->protocol);
        m_pProtocolList->setEnabled(!look->protocolLocked);
    }
    // In Modify mode LoadToDlgItems disables the channel list after entering the record's own
    // count, and the test on isEnabled keeps a later look from replacing it.
    if (!look->channels.isEmpty() && m_pChannelList->isEnabled())
        FillChannelList(look->channels);
    // With KELPO a recorder's address comes from the name lookup, so the field is closed while the
    // box is ticked. For the other types it opens again even if the box is still ticked from
    // before.
    if (item != NvrCamera)
        m_pAddress->setEnabled(!(item == Recorder && m_pKelpoUse->isChecked()));
}

// Overwrites the port fields with the type's defaults. Going from IP Camera to Recorder keeps 80
// as setup port and turns the video port from 554 into 9350. The look is used without a null test,
// so the item has to come from the type list.
void QManualRegisterDlg::ApplyAddModeValues(int item)
{
    const Look* look = Of(item);
    if (look->setupPort)
        m_pSetupPort->setText(QLatin1String(look->setupPort));
    if (look->videoPort)
        m_pVideoPort->setText(QLatin1String(look->videoPort));
    if (look->searchPort) {
        m_pSearchPort->setText(QLatin1String(look->searchPort));
        m_pCallbackPort->setText(QStringLiteral("8201"));
    }
}

void QManualRegisterDlg::SelectByData(UI::QColorComboBox* list, int data)
{
    // A value that is not in the list selects the first entry instead of none: a protocol other
    // than 2 or 3 shows as TCP.
    list->setCurrentIndex(qMax(0, list->findData(data)));
}

void QManualRegisterDlg::FillStreamLists(int count)
{
    for (UI::QColorComboBox* list : {m_pHighList, m_pLowList}) {
        list->clear();
        // Names count from 1 and the data from 0: a count of 6 is cut to 4 and gives Stream1 to
        // Stream4 with data 0 to 3. A count of 0 leaves both lists empty, which
        // setDeviceInfoFromUi takes as a sign to keep the record's streams.
        for (int stream = 0; stream < qMin(count, kMaxStreams); ++stream)
            list->addItem(QStringLiteral("Stream%1").arg(stream + 1), stream);
    }
}

void QManualRegisterDlg::FillChannelList(const QList<int>& channels)
{
    m_pChannelList->clear();
    for (int count : channels)
        m_pChannelList->addItem(QString::number(count), count);
    m_pChannelList->setCurrentIndex(0);
}

void QManualRegisterDlg::slotKelpoStateChanged(int state)
{
    // State 0 is unchecked: the address can then be typed, while a ticked box closes the field.
    m_pAddress->setEnabled(state == 0);
}

// Returns 1 when the form is filled, -1 for Modify mode without a record and -2 when the form has
// no widgets. The record is needed in Modify mode only.
int QManualRegisterDlg::LoadToDlgItems(QSharedPointer<DEVICE_INFO> record)
{
    if (m_mode == Modify && !record)
        return -1;
    if (!m_pTypeList)
        return -2;
    // The form works on its own record, so Cancel drops the entered values without touching the
    // caller's.
    if (!m_device)
        m_device = TySpDeviceInfo(new DEVICE_INFO);
    if (m_mode == Modify) {
        DEVICE_INFO::CopyEssentialData(*record, *m_device);
        // The list holds shared pointers, so the copy refers to the same child records as the
        // caller's device. UpdateChildDevice therefore changes the caller's children too.
        m_device->GetChildDevices() = record->GetChildDevices();
        KeepStreams(*record);
    }
    const int item = ItemOfDeviceType(m_device->GetDeviceType());
    // A recorder kept by its own type shows that type's entry.
    if (m_mode == Modify && (item == Kuv || item == RecorderTypeA) && PositionOfItem(item) < 0)
        m_pTypeList->addItem(item == Kuv ? tr("KUV") : tr("Recorder Type A"), item);
    m_pTypeList->setCurrentIndex(qMax(0, PositionOfItem(item)));
    m_pAddress->setText(m_device->GetAddress());
    m_pSsl->setChecked(m_device->GetEnableSSL());
    m_pSetupPort->setText(QString::number(m_device->GetSetupPort()));
    m_pVideoPort->setText(QString::number(m_device->GetStreamPort()));
    m_pSearchPort->setText(QString::number(m_device->GetSearchPort()));
    m_pOnvifUri->setText(m_device->GetOnvifServiceUri());
    // A new device starts with the login fields as they are; a registered one shows its stored
    // login.
    if (m_mode == Modify) {
        m_pLoginId->setText(m_device->GetLoginID());
        m_pPassword->setText(m_device->GetLoginPassword());
    }
    SelectByData(m_pProtocolList, int(m_device->GetProtocolType()));
    FillStreamLists(m_mode == Modify ? m_device->GetStreamInfoCount() : kAddModeStreams);
    // A stream number serves directly as list index, since entry n carries the data n. A number
    // past the end selects nothing: stream 5 in a list of three gives -1, and reading the form
    // back then leaves 5 in the record.
    m_pHighList->setCurrentIndex(int(m_device->GetHighStream()) < m_pHighList->count() ? int(m_device->GetHighStream()) : -1);
    m_pLowList->setCurrentIndex(int(m_device->GetLowStream()) < m_pLowList->count() ? int(m_device->GetLowStream()) : -1);
    m_pKelpoUse->setChecked(m_device->GetEnableKelpo());
    m_pKelpoId->setText(m_device->GetKelpoID());
    // Forces the slot to run in full even if the type is the one already shown. In Add mode it
    // then replaces the ports entered above with the type's defaults, so it has to come after
    // them.
    m_nDeviceType = -1;
    slotDeviceTypeChanged(PositionOfItem(item));
    // These steps come after the type change, because ApplyLook may have refilled the channel
    // list. A registered device shows its own channel count as the one entry, locked.
    if (m_mode == Modify) {
        m_buttons[LoadButton]->hide();
        FillChannelList({int(m_device->GetDeviceMaxChannel())});
        m_pChannelList->setEnabled(false);
        m_pName->setText(m_device->GetDeviceName(true));
    }
    return 1;
}

// The essential copy leaves the streams out; the record handed back keeps them.
void QManualRegisterDlg::KeepStreams(const DEVICE_INFO& record)
{
    // A record may hold its streams just as XML; in that case the working copy is rebuilt from
    // that text.
    if (record.GetStreamInfoCount() == 0) {
        DEVICE_INFO::StreamDataFromXml(*m_device, record.GetStreamUrlXml());
        return;
    }
    // Emptied first so that the record's streams are not added behind streams the copy already
    // has.
    m_device->RemoveAllStreamInfo();
    for (int index = 0; index < record.GetStreamInfoCount(); ++index) {
        _DEVICE_STREAM_INFO stream;
        if (record.GetStreamInfo(index, stream))
            m_device->AddStreamInfo(stream, false);
    }
}

QString QManualRegisterDlg::RecorderModelName() const
{
    const bool branded = int(Config(m_pContext)->GetLogoInfo()->BrandingCode >> 24) == kBrandingVortel;
    return branded ? QStringLiteral("VORTEL") : QStringLiteral("Ardova Recorder");
}

// Writes the form into the working record. Test, Load and OK call it before they contact the
// device, because Probe and Connection read the record and not the fields. It does nothing without
// a record or a type list.
void QManualRegisterDlg::setDeviceInfoFromUi()
{
    if (!m_device || !m_pTypeList)
        return;
    m_device->SetDeviceName(m_pName->text());
    QString address = m_pAddress->text().remove(QRegularExpression(QStringLiteral("\\s")));
    // A pasted URL is reduced to its host. A bare host name has no scheme and parses as a path, so
    // its host is empty and the text is kept as typed, without the white space removed above.
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.host().isEmpty())
        address = url.host(QUrl::FullyDecoded);
    m_device->SetAddress(address);
    m_device->SetEnableSSL(m_pSsl->isChecked());
    // The form has one setup port for two record fields: SSL decides whether it becomes the HTTPS
    // or the HTTP port, and the other one keeps its value.
    if (m_pSsl->isChecked())
        m_device->SetHTTPSPort(PortOf(m_pSetupPort));
    else
        m_device->SetHTTPPort(PortOf(m_pSetupPort));
    m_device->SetRTSPPort(PortOf(m_pVideoPort));
    // Needs the SSL flag and both ports from above, as it derives the remaining ports from them.
    SyncPorts();
    m_device->SetOnvifServiceUri(m_pOnvifUri->text());
    ReadType(SelectedItem());
    m_device->SetLoginID(m_pLoginId->text());
    m_device->SetLoginPassword(m_pPassword->text());
    m_device->SetEnableKelpo(m_pKelpoUse->isChecked());
    m_device->SetKelpoID(m_pKelpoId->text());
    // Empty lists (a recorder's streams, a camera's channels) leave the record as it is.
    if (m_pHighList->currentIndex() >= 0)
        m_device->SetHighStream(m_pHighList->currentData().toUInt());
    if (m_pLowList->currentIndex() >= 0)
        m_device->SetLowStream(m_pLowList->currentData().toUInt());
    m_device->SetProtocolType(m_pProtocolList->currentData().toUInt());
    if (m_pChannelList->currentIndex() >= 0)
        m_device->SetDeviceMaxChannel(m_pChannelList->currentData().toUInt());
}

// The stream, web server and setup ports follow the RTSP and the HTTP or HTTPS port.
void QManualRegisterDlg::SyncPorts()
{
    m_device->SetStreamPort(m_device->GetRTSPPort());
    // With SSL on, HTTPS port 443, HTTP port 80 and RTSP port 554, the stream port becomes 554 and
    // the web server and setup ports become 443.
    const unsigned int web = m_device->GetEnableSSL() ? m_device->GetHTTPSPort() : m_device->GetHTTPPort();
    m_device->SetWebServerPort(web);
    m_device->SetSetupPort(web);
}

void QManualRegisterDlg::ReadType(int item)
{
    // Both arrays are indexed by item, from IpCamera to RecorderTypeA. NvrCamera lies past their
    // end and leaves through the range test, so a recorder's camera keeps its type and model name.
    static const JV_DEVICE_TYPE kTypes[] = {JV_DEVICE_TYPE_ARDOVA_CAMERA, JV_DEVICE_TYPE_ONVIF_CAMERA,
                                            JV_DEVICE_TYPE_NVR, JV_DEVICE_TYPE_ARDOVA_NVR, JV_DEVICE_TYPE_VODO};
    const QString names[] = {QStringLiteral("IP Camera"), QStringLiteral("ONVIF Camera"), RecorderModelName(),
                             RecorderModelName(), QStringLiteral("Recorder Type A")};
    if (item < IpCamera || item > RecorderTypeA)
        return;
    // A model name already in the record, for example from Load, is not replaced by the general
    // one.
    if (m_device->GetModelName().isEmpty())
        m_device->SetModelName(names[item]);
    if (item == RecorderTypeA)
        m_device->SetSearchPort(PortOf(m_pSearchPort));
    // A device being changed keeps its type.
    if (m_mode == Modify)
        return;
    m_device->SetDeviceType(kTypes[item]);
    // These two types get their model type as soon as the form is read. For the others it stays
    // empty until Load or SetDefaultModelType supplies it.
    if (item == OnvifCamera || item == RecorderTypeA)
        m_device->SetModelType(QLatin1String(DefaultModelOf(kTypes[item]).modelType));
    if (item == RecorderTypeA) {
        m_device->SetYVOModelID(DefaultModelOf(JV_DEVICE_TYPE_VODO).modelId);
        m_device->SetYVOProtocolID(DefaultModelOf(JV_DEVICE_TYPE_VODO).protocolId);
        m_device->SetManufactureID(1);
    }
}

void QManualRegisterDlg::slotClickedMenuButton(int id)
{
    switch (id) {
    case TestButton: ConnectDeviceTest(); break;
    case LoadButton: LoadDevice(); break;
    case OkButton: SaveDevice(); break;
    case CancelButton: close(); break;
    default: break;
    }
}

void QManualRegisterDlg::moveWindow(QPoint delta)
{
    move(pos() + delta);
}

void QManualRegisterDlg::closeWindow()
{
    close();
}

void QManualRegisterDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void QManualRegisterDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setPen(m_separatorPen);
    // A line is drawn at the top of each visible section after the first, at the height the layout
    // gave it. This is why slotDeviceTypeChanged asks for a repaint after sections have moved.
    for (int section = SectionB; section <= SectionE; ++section) {
        QWidget* widget = m_sections[section];
        if (widget && widget->isVisible())
            painter.drawLine(0, widget->y(), width(), widget->y());
    }
    painter.setPen(m_borderPen);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// show() returns at once, so the caller goes on working while the modal window blocks input to the
// form. The dialog has no parent, and the caller has to end it through CloseWait.
QLoaddingDlg* QManualRegisterDlg::execLoadDialog(QString text)
{
    auto* wait = new QLoaddingDlg(text, nullptr, m_pContext->mainContainer);
    wait->setModal(true);
    wait->show();
    return wait;
}

void QManualRegisterDlg::CloseWait(QLoaddingDlg*& wait)
{
    if (wait)
        wait->slotClickedButton();
    // Clearing the caller's pointer makes a second call harmless: ReconcilePorts may close the
    // dialog in the middle of a load, and LoadDevice still calls CloseWait at its end.
    wait = nullptr;
}

void QManualRegisterDlg::ShowMessage(int icon, const QString& text)
{
    QColorMessageBox box(QColorMessageBox::Icon(icon), QString(), text, QColorMessageBox::DoneOnly, this,
                         m_pContext->mainContainer);
    box.exec();
}

// Checks the login with the record as it stands and returns a RegistrationResult code. The form
// has to be written into m_device beforehand.
int QManualRegisterDlg::Probe() const
{
    CLoginProbe::Options options;
    options.timeoutMs = CLoginProbe::kListTimeoutMs;
    options.skipVodo = true;
    options.substituteEmptyModel = true;
    options.nameService = true;
    // The device may take its whole time-out; the wait dialog turns meanwhile.
    return CLoginProbe(options, m_pDiscovery).checkLoginAside(m_device);
}

// Tries the entered connection and reports the outcome. The form's values stay in the working
// record, but no signal is sent, so nothing is registered or changed by a test.
void QManualRegisterDlg::ConnectDeviceTest()
{
    QLoaddingDlg* wait = execLoadDialog(tr("Please wait."));
    setDeviceInfoFromUi();
    const int code = m_device ? Probe() : int(REGISTRATION_NO_ANSWER);
    // Closed before the switch, so that the message box does not have to compete with the modal
    // wait dialog.
    CloseWait(wait);
    switch (code) {
    case REGISTRATION_OK: ShowMessage(QColorMessageBox::Information, tr("Successfully Connected")); break;
    case REGISTRATION_NO_ANSWER: ShowMessage(QColorMessageBox::Critical, tr("The connection failed.")); break;
    case REGISTRATION_LOGIN_REFUSED:
        ShowMessage(QColorMessageBox::Critical, tr("Invalid User ID or Password."));
        break;
    case REGISTRATION_NOT_SUPPORTED:
        ShowMessage(QColorMessageBox::Critical, tr("The model does not support."));
        break;
    case REGISTRATION_NAME_SERVICE:
        ShowMessage(QColorMessageBox::Critical,
                    QStringLiteral("%1(%2)").arg(QStringLiteral("The connection failed."), QStringLiteral("KELPO")));
        break;
    default: ShowMessage(QColorMessageBox::Critical, tr("The login failed.(unknown error)")); break;
    }
}

void QManualRegisterDlg::LoadDevice()
{
    QLoaddingDlg* wait = execLoadDialog(tr("Please wait."));
    // The wait dialog is passed by reference because a question about the ports may close it
    // early. An empty message means success.
    const QString message = LoadFromDevice(wait);
    CloseWait(wait);
    if (message.isEmpty())
        ShowMessage(QColorMessageBox::Information, tr("Successfully Loaded"));
    else
        ShowMessage(QColorMessageBox::Warning, message);
}

QString QManualRegisterDlg::LoadFromDevice(QLoaddingDlg*& wait)
{
    if (m_pAddress->text().isEmpty() && !m_pKelpoUse->isChecked())
        return tr("Please enter the address");
    if (!m_device)
        return LoadFailure(REGISTRATION_OTHER);
    setDeviceInfoFromUi();
    int code = REGISTRATION_OTHER;
    QString looked;
    // The lookup is made for a recorder with KELPO switched on. For other devices the looked-up
    // address stays empty and Connection falls back to the one in the record.
    if (IsNVRDevice(m_device->GetDeviceType()) && m_device->GetEnableKelpo()) {
        const QString id = m_device->GetKelpoID();
        COffThreadCall::Run([&code, &id, &looked] { code = CKelpoLookup::FromSettings().KELPO_Login(id, looked); });
        if (code != REGISTRATION_OK)
            return tr("Connect Failed.");
    }
    _CONNECTION_INFO_T connection = Connection(looked);
    std::unique_ptr<QDeviceInfo> description = FetchDescription(connection, &code);
    if (code != REGISTRATION_OK || !description)
        return LoadFailure(code);
    // Taken before the next call, which works on m_device itself and can change its typing.
    const Typing before(*m_device);
    const bool onvif = IsOnvifCamera(before.type);
    // The call stands left of the mode test so that it runs in Add mode too, where a type other
    // than the chosen one is accepted. In Modify mode a different type ends the load: the old
    // typing is put back and the form is not refilled.
    if (m_typing.DeviceTypeFromDeviceInfo(m_device, description.get(), onvif) != before.type && m_mode == Modify) {
        before.Restore(*m_device);
        return QStringLiteral("Because unlike the current equipment and loaded type of equipment, do not change.");
    }
    // Takes over the description after its type has been accepted, so a rejected device does not
    // reach this step.
    if (!m_typing.SetDeviceInfo(m_device, description.get()))
        return LoadFailure(REGISTRATION_OTHER);
    FillFormFromDevice(connection, wait);
    return QString();
}

_CONNECTION_INFO_T QManualRegisterDlg::Connection(const QString& lookedUp) const
{
    _CONNECTION_INFO_T connection;
    connection.bSSL = m_device->GetEnableSSL();
    // An address found by the name lookup goes before the stored one.
    connection.strAddress = lookedUp.isEmpty() ? m_device->GetAddress() : lookedUp;
    connection.strLoginID = m_device->GetLoginID();
    connection.strPassword = m_device->GetLoginPassword();
    connection.nPort = quint16(connection.bSSL ? m_device->GetHTTPSPort() : m_device->GetHTTPPort());
    return connection;
}

std::unique_ptr<QDeviceInfo> QManualRegisterDlg::FetchDescription(_CONNECTION_INFO_T connection, int* code) const
{
    // Leaves the code as the caller set it. Both callers start with REGISTRATION_OTHER, so a
    // missing discovery object counts as a failure.
    if (!m_pDiscovery)
        return {};
    _RT_DEVICEINFO result;
    result.nResult = *code;
    const unsigned short searchType = IsOnvifCamera(m_device->GetDeviceType()) ? 1 : 0;
    Scoutra* discovery = m_pDiscovery;
    // Has to be read here: inside the lambda the current thread would be the one doing the work.
    QThread* here = QThread::currentThread();
    std::unique_ptr<QDeviceInfo> description;
    // The device may take the whole time-out; the window repaints and the wait dialog turns.
    COffThreadCall::Run([&] {
        description.reset(discovery->GetDeviceInfo(&connection, searchType, kDescriptionWait, result));
        // Qt lets an object be moved only from the thread it lives in, so the description is
        // pushed over while still on the working thread. After that the dialog's thread can use it
        // and delete it.
        if (description)
            description->moveToThread(here);
    });
    *code = result.nResult;
    return description;
}

QString QManualRegisterDlg::LoadFailure(int code)
{
    switch (code) {
    case REGISTRATION_NO_ANSWER: return tr("Connect Failed.");
    case REGISTRATION_NOT_SUPPORTED: return tr("The model does not support.");
    case REGISTRATION_LOGIN_REFUSED: return tr("Invalid User ID or Password.");
    default: return tr("Failed to obtain device information. Please check the connection information.");
    }
}

void QManualRegisterDlg::FillFormFromDevice(const _CONNECTION_INFO_T& connection, QLoaddingDlg*& wait)
{
    const JV_DEVICE_TYPE type = m_device->GetDeviceType();
    const bool camera = type == JV_DEVICE_TYPE_ARDOVA_CAMERA || type == JV_DEVICE_TYPE_ONVIF_CAMERA;
    const bool recorder = type == JV_DEVICE_TYPE_ARDOVA_NVR || type == JV_DEVICE_TYPE_NVR;
    const int item = type == JV_DEVICE_TYPE_ONVIF_CAMERA ? OnvifCamera
                     : type == JV_DEVICE_TYPE_ARDOVA_NVR ? Kuv
                     : type == JV_DEVICE_TYPE_NVR        ? Recorder
                                                         : IpCamera;
    // A device that is not a camera counts as having no streams, which empties both stream lists
    // and keeps the record's own choice.
    const int streams = camera ? m_device->GetStreamInfoCount() : 0;
    // Types other than the two cameras and two recorders named above show a single channel.
    const int channels = camera || recorder ? int(m_device->GetDeviceMaxChannel()) : 1;
    const int position = qMax(0, PositionOfItem(item));
    m_pTypeList->setCurrentIndex(position);
    // After a load the type comes from the device and can no longer be chosen by hand.
    m_pTypeList->setEnabled(false);
    // Has to come before the lines below, because a type change may enter default ports and
    // channels that the loaded values then replace or are compared with.
    slotDeviceTypeChanged(position);
    m_pOnvifUri->setText(m_device->GetOnvifServiceUri());
    m_pSsl->setChecked(m_device->GetEnableSSL());
    ReconcilePorts(wait);
    m_pName->setText(m_device->GetDeviceName(true));
    FillLoadedStreams(streams);
    FillChannelList({channels});
    // The address found by the lookup goes into the field and the record, so the next reading of
    // the form keeps it.
    if (m_pKelpoUse->isChecked()) {
        m_pAddress->setText(connection.strAddress);
        m_device->SetAddress(connection.strAddress);
    }
}

void QManualRegisterDlg::ReconcilePorts(QLoaddingDlg*& wait)
{
    const bool ssl = m_device->GetEnableSSL();
    const unsigned int devicePort = ssl ? m_device->GetHTTPSPort() : m_device->GetHTTPPort();
    // Compares the two port fields with what the device reported. If both agree there is nothing
    // to ask and the wait dialog stays open.
    if (PortOf(m_pVideoPort) == m_device->GetStreamPort() && PortOf(m_pSetupPort) == devicePort)
        return;
    CloseWait(wait);
    const QString question = tr("Different input port and the device port. Do you want to change?")
                             + QStringLiteral("(%1, %2)").arg(m_device->GetStreamPort()).arg(m_device->GetWebServerPort());
    QColorMessageBox box(QColorMessageBox::Warning, QString(), question, QColorMessageBox::YesNo, this,
                         m_pContext->mainContainer);
    // On Yes the fields take the device's ports. With 554 typed and 8554 reported, the video port
    // field becomes 8554; otherwise the record goes back to 554, and SyncPorts carries that over
    // to the stream port.
    if (box.exec() == 1) {
        m_pVideoPort->setText(QString::number(m_device->GetStreamPort()));
        m_pSetupPort->setText(QString::number(devicePort));
        return;
    }
    m_device->SetRTSPPort(PortOf(m_pVideoPort));
    if (ssl)
        m_device->SetHTTPSPort(PortOf(m_pSetupPort));
    else
        m_device->SetHTTPPort(PortOf(m_pSetupPort));
    SyncPorts();
}

// A device without stream descriptions keeps the record's streams as they were.
void QManualRegisterDlg::FillLoadedStreams(int count)
{
    FillStreamLists(count);
    if (count == 0)
        return;
    const int shown = qMin(count, kMaxStreams);
    // A high stream past the shown ones leaves the list without a selection and the record
    // unchanged.
    m_pHighList->setCurrentIndex(int(m_device->GetHighStream()) < shown ? int(m_device->GetHighStream()) : -1);
    if (int(m_device->GetLowStream()) < shown) {
        m_pLowList->setCurrentIndex(int(m_device->GetLowStream()));
        return;
    }
    // The low stream is cut to the last one shown, in the list and in the record: with two streams
    // and a low stream of 2, entry 1 is selected and 1 is stored.
    m_pLowList->setCurrentIndex(shown - 1);
    m_device->SetLowStream(unsigned(shown - 1));
}

QString QManualRegisterDlg::FormCheck() const
{
    // The box counts for the Recorder entry alone. If it is still ticked after a change to a
    // camera type, the address is required as usual.
    const bool kelpo = SelectedItem() == Recorder && m_pKelpoUse->isChecked();
    if (m_pName->text().isEmpty())
        return tr("Please enter Device name.");
    if (m_pAddress->text().isEmpty() && !kelpo)
        return tr("Please enter IP address name.");
    if (kelpo && m_pKelpoId->text().isEmpty())
        return tr("Please enter KELPO User ID.");
    // An empty text means the form is complete; otherwise the first problem found is returned.
    return QString();
}

void QManualRegisterDlg::SaveDevice()
{
    QLoaddingDlg* wait = execLoadDialog(tr("Please wait."));
    // Checked before the form is read, so an incomplete form leaves the working record as it was.
    const QString problem = FormCheck();
    if (!problem.isEmpty()) {
        CloseWait(wait);
        ShowMessage(QColorMessageBox::Question, problem);
        return;
    }
    setDeviceInfoFromUi();
    int code = REGISTRATION_OK;
    // Changing a device leaves the code at REGISTRATION_OK, so the form closes whatever the probe
    // says; the probe's result travels with the signal. Only a new device can be refused here.
    if (m_mode == Modify)
        ModifyDevice();
    else
        code = RegisterDevice();
    CloseWait(wait);
    // A device that was refused stays in the form.
    if (code == REGISTRATION_OK)
        close();
}

void QManualRegisterDlg::SetDefaultModelType()
{
    m_device->SetManufactureID(1);
    const DefaultModel& model = DefaultModelOf(m_device->GetDeviceType());
    // A model type is present when Load or ReadType has set one. Such a device keeps it and gets
    // at most the missing catalogue ids.
    if (!m_device->GetModelType().isEmpty()) {
        // "Onvif Camera" names its model type but no catalogue entry: without one no
        // plug-in would ever connect the camera.
        if (m_device->GetYVOModelID() == 0 && m_device->GetModelType() == QLatin1String(model.modelType)) {
            m_device->SetYVOModelID(model.modelId);
            m_device->SetYVOProtocolID(model.protocolId);
        }
        return;
    }
    // A new IP camera saved without Load arrives here with an empty model type and gets "SModel3"
    // with model id 6 and protocol id 1.
    m_device->SetModelType(QLatin1String(model.modelType));
    m_device->SetYVOModelID(model.modelId);
    m_device->SetYVOProtocolID(model.protocolId);
    // Also reached through the fallback row, so the type is written again: a device whose type has
    // no row becomes a camera with one channel.
    if (model.type == JV_DEVICE_TYPE_ARDOVA_CAMERA) {
        m_device->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_CAMERA);
        m_device->SetDeviceMaxChannel(1);
    }
    if (model.type == JV_DEVICE_TYPE_VODO)
        m_device->SetModelName(QStringLiteral("Recorder Type A"));
}

bool QManualRegisterDlg::PrepareStreams()
{
    // A recorder gets child devices instead of streams of its own, and a failure there stops the
    // registration.
    if (IsNVRDevice(m_device->GetDeviceType()))
        return CDeviceTyping::AddChildDevice(m_device);
    // A camera that described no streams gets three blank ones with ids 0, 1 and 2, matching the
    // three entries a new form offers.
    if (m_device->GetStreamInfoCount() == 0) {
        m_device->RemoveAllStreamInfo();
        for (int stream = 0; stream < kAddModeStreams; ++stream) {
            _DEVICE_STREAM_INFO info;
            info.ucStreamID = static_cast<unsigned char>(stream);
            m_device->AddStreamInfo(info, false);
        }
    }
    // Written last, so the XML describes the finished stream list.
    m_device->SetStreamUrlXml(DEVICE_INFO::StreamDataToXml(*m_device));
    return true;
}

int QManualRegisterDlg::RegisterDevice()
{
    if (!m_device)
        return REGISTRATION_OTHER;
    setDeviceInfoFromUi();
    // Each attempt gets a new GUID, including a second OK after a refusal.
    m_device->SetGuid(QUuid::createUuid().toString());
    SyncPorts();
    SetDefaultModelType();
    // Has to be decided before PrepareStreams, which adds blank streams and would make the count
    // non-zero. It holds for an ONVIF camera that was not loaded or reported no streams.
    const bool streamless = IsOnvifCamera(m_device->GetDeviceType()) && m_device->GetStreamInfoCount() == 0;
    int code = streamless ? LoadOnvifMedia() : REGISTRATION_OK;
    // "Not supported" is let through here because the test after PrepareStreams reports it with
    // its own message.
    if (streamless && code != REGISTRATION_OK && code != REGISTRATION_NOT_SUPPORTED) {
        // Without its stream addresses the camera could not play: it is not registered.
        ShowMessage(QColorMessageBox::Critical, LoadFailure(code));
        return code;
    }
    if (!PrepareStreams())
        return REGISTRATION_OTHER;
    // A streamless camera has just answered a request with this login, so it is not probed a
    // second time.
    if (!streamless)
        code = Probe();
    // This refusal applies to ONVIF cameras. With another result, such as a refused login, the
    // device is still registered: the signal carries the code, and REGISTRATION_OK is returned so
    // that the form closes.
    if (code == REGISTRATION_NOT_SUPPORTED && IsOnvifCamera(m_device->GetDeviceType())) {
        ShowMessage(QColorMessageBox::Critical, tr("The model does not support."));
        return REGISTRATION_NOT_SUPPORTED;
    }
    emit signalDeviceRegister(m_device, code);
    return REGISTRATION_OK;
}

// An ONVIF camera saved without Load asks the camera for its streams and PTZ service, as
// Load would; the answer doubles as its login check.
int QManualRegisterDlg::LoadOnvifMedia()
{
    int code = REGISTRATION_OTHER;
    // The empty text stands for no looked-up address, so the record's own is used.
    const std::unique_ptr<QDeviceInfo> description = FetchDescription(Connection(QString()), &code);
    // A missing description is a failure even if the code says otherwise: REGISTRATION_OK is
    // turned into REGISTRATION_OTHER so that the caller does not go on without streams.
    if (!description)
        return code == REGISTRATION_OK ? int(REGISTRATION_OTHER) : code;
    m_typing.SetMedia(m_device, description.get());
    // As Load shows them: a low stream past the camera's last one becomes its last.
    FillLoadedStreams(m_device->GetStreamInfoCount());
    // A service URI typed by the user is kept. The one built here uses the web server port, which
    // SyncPorts has already set in RegisterDevice.
    if (m_device->GetOnvifServiceUri().isEmpty())
        m_device->SetOnvifServiceUri(CDeviceTyping::OnvifServiceUri(m_device->GetEnableSSL(), m_device->GetAddress(),
                                                                    m_device->GetWebServerPort()));
    return REGISTRATION_OK;
}

void QManualRegisterDlg::ModifyDevice()
{
    if (!m_device)
        return;
    setDeviceInfoFromUi();
    SyncPorts();
    // The result does not hold the change back; it is passed on for the receiver to judge.
    const int code = Probe();
    // Done before the signal, so the receiver finds the children already matching their recorder.
    UpdateChildDevice(m_device);
    emit signalDeviceModify(m_device, code);
}

bool QManualRegisterDlg::UpdateChildDevice(QSharedPointer<DEVICE_INFO> record)
{
    if (!record)
        return false;
    // Children are reached through their recorder, so they take over its address, ports, login,
    // protocol, MAC address, firmware version and GUID. Their names, channels and streams are left
    // alone. A new connection setting on the recorder has to be copied here as well, or its
    // cameras keep the old value.
    for (const TySpDeviceInfo& child : record->GetChildDevices()) {
        child->SetAddress(record->GetAddress());
        child->SetHTTPPort(record->GetHTTPPort());
        child->SetHTTPSPort(record->GetHTTPSPort());
        child->SetWebServerPort(record->GetWebServerPort());
        child->SetSearchPort(record->GetSearchPort());
        child->SetRTSPPort(record->GetRTSPPort());
        child->SetStreamPort(record->GetStreamPort());
        child->SetEnableSSL(record->GetEnableSSL());
        child->SetProtocolType(record->GetProtocolType());
        child->SetLoginID(record->GetLoginID());
        child->SetLoginPassword(record->GetLoginPassword());
        child->SetMACAddress(record->GetMACAddress());
        child->SetFirmwareVersion(record->GetFirmwareVersion());
        child->SetParentGuid(record->GetGuid());
    }
    return true;
}
