#include "QAssignIpDlg.h"

#include "QColorCheckBox.h"
#include "QColorIpEdit.h"
#include "QTextColorButton.h"
#include "KitSkin.h"
#include "RegistrationSkin.h"
#include "SetupSkin.h"
#include "SvSetupContainer.h"
#include "Titlebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr quint16 kBackgroundColour = 9;
constexpr quint16 kFont = 19;
constexpr quint16 kNoteFont = 21;
constexpr quint16 kCaptionColour = 26;
constexpr quint16 kValueColour = 27;
constexpr quint16 kCheckTextColour = 26;
constexpr quint32 kButtonStyle = 0;
constexpr quint32 kCheckStyle = 3;
constexpr quint16 kWidthSize = 42;
constexpr quint16 kHeightSize = 43;
constexpr int kMultiLess = 85;
constexpr int kEditSectionHeight = 173;
constexpr int kButtonSectionHeight = 50;
const QSize kEditSize(130, 34);

struct CaptionRecord {
    char text[64];
    quint16 font;
    int width;
};

const CaptionRecord g_captions[8] = {
    {QT_TRANSLATE_NOOP("QAssignIpDlg", "Device Information"), 21, 137},
    {QT_TRANSLATE_NOOP("QAssignIpDlg", "Model"), 19, 70},
    {QT_TRANSLATE_NOOP("QAssignIpDlg", "Name"), 19, 70},
    {QT_TRANSLATE_NOOP("QAssignIpDlg", "IP"), 19, 70},
    {QT_TRANSLATE_NOOP("QAssignIpDlg", "MAC"), 19, 70},
    {QT_TRANSLATE_NOOP("QAssignIpDlg", "IP Address"), 19, 70},
    {QT_TRANSLATE_NOOP("QAssignIpDlg", "Subnet"), 19, 70},
    {QT_TRANSLATE_NOOP("QAssignIpDlg", "Gateway"), 19, 70},
};

QHBoxLayout* Row(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft);
    row->setSpacing(0);
    column->addLayout(row);
    return row;
}

} // namespace

QAssignIpDlg::QAssignIpDlg(QWidget* parent, Qt::WindowFlags flags, _DEVICE_INFO_T* device, unsigned char loadMode)
    : QDialog(parent, flags), m_pContext(SvSetupContainer::Get()), m_pSkin(m_pContext->skinEntry),
      m_ucLoadMode(loadMode), m_pDevice(device)
{
    if (m_pSkin)
        initialize();
}

void QAssignIpDlg::initialize()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    InitDlgItems();
    BuildLayout();
    setWindowTitle(tr("Assign IP Address"));
    setFixedSize(m_pSkin->get_coordinate_size(kWidthSize), m_pSkin->get_coordinate_size(kHeightSize));
}

bool QAssignIpDlg::InitDlgItems()
{
    setColors();
    if (!RegistrationSkin::FramePens(m_pSkin, "QAssignIpDlg::InitDlgItems", &m_borderPen, &m_separatorPen))
        return false;
    m_pTitleBar = RegistrationSkin::MakeTitleBar(this, m_pContext, tr("Assign IP Address"));
    connect(m_pTitleBar, &UI::Titlebar::movePosition, this, &QAssignIpDlg::moveWindow);
    if (!MakeEdits() || !MakeButtons())
        return false;
    MakeLabels();
    return MakeCheckBox();
}

void QAssignIpDlg::setColors()
{
    if (const QColor* colour = m_pSkin->get_skin_color(kBackgroundColour))
        m_background = *colour;
}

bool QAssignIpDlg::MakeEdits()
{
    const GUI_SKIN::TEXT_BUTTON* style = m_pSkin->get_text_button_info(RegistrationSkin::kEditButton);
    if (!RegistrationSkin::CanDressEdit(style)) {
        SetupSkin::ReportMissing("QAssignIpDlg::MakeEdits", "coloured text button", RegistrationSkin::kEditButton);
        return false;
    }
    for (QColorIpEdit** edit : {&m_pAddress, &m_pMask, &m_pGateway}) {
        *edit = new QColorIpEdit(this);
        (*edit)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        KitSkin::DressEdit(*edit, *style, m_pSkin, RegistrationSkin::kEditFont, kEditSize);
    }
    return true;
}

bool QAssignIpDlg::MakeButtons()
{
    const GUI_SKIN::TEXT_BUTTON* style = m_pSkin->get_text_button_info(kButtonStyle);
    if (!style) {
        SetupSkin::ReportMissing("QAssignIpDlg::MakeButtons", "text button", kButtonStyle);
        return false;
    }
    m_pOk = RegistrationSkin::MakeTextButton(this, m_pSkin, *style, tr("OK"), style->size);
    m_pCancel = RegistrationSkin::MakeTextButton(this, m_pSkin, *style, tr("Cancel"), style->size);
    connect(m_pOk, &QAbstractButton::clicked, this, &QAssignIpDlg::slotOk);
    connect(m_pCancel, &QAbstractButton::clicked, this, &QAssignIpDlg::slotCancel);
    return true;
}

QLabel* QAssignIpDlg::Caption(int index)
{
    const CaptionRecord& caption = g_captions[index];
    return RegistrationSkin::MakeLabel(this, m_pSkin, tr(caption.text), caption.font,
                                       KitSkin::TextColour(m_pSkin, kCaptionColour), caption.width);
}

void QAssignIpDlg::MakeLabels()
{
    for (int index = 0; index < 8; ++index)
        m_captions[index] = Caption(index);
    for (QLabel*& value : m_values)
        value = RegistrationSkin::MakeLabel(this, m_pSkin, QString(), kFont,
                                            KitSkin::TextColour(m_pSkin, kValueColour), 0);
    m_pNote = RegistrationSkin::MakeLabel(
        this, m_pSkin,
        tr("Run at startup from multiple ip change ip address while sequentially increasing the change.subnet, "
           "Gateway will be changes to the information entered."),
        kNoteFont, KitSkin::TextColour(m_pSkin, kCaptionColour), 0);
    m_pNote->setWordWrap(true);
    m_pNote->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

bool QAssignIpDlg::MakeCheckBox()
{
    const GUI_SKIN::TEXT_BUTTON* style = m_pSkin->get_text_button_info(kCheckStyle);
    if (!style) {
        SetupSkin::ReportMissing("QAssignIpDlg::MakeCheckBox", "text button", kCheckStyle);
        return false;
    }
    m_pDhcp = new UI::QColorCheckBox(this, m_pContext->mainContainer);
    if ((style->attr & GUI_SKIN::TEXT_BUTTON::ApplyColors) && style->bg_colors) {
        using S = GUI_SKIN::ButtonState;
        const QColor* bg = style->bg_colors->color;
        const QColor text = KitSkin::TextColour(m_pSkin, kCheckTextColour);
        m_pDhcp->setBackgroundColors(bg[S::StateNormal], bg[S::StateHover], bg[S::StatePressed],
                                     bg[S::StateSelected], bg[S::StateDisabled]);
        m_pDhcp->setTextColors(text, text, text, text, text);
    }
    if (const QFont* font = m_pSkin->get_font(kFont))
        m_pDhcp->setFont(*font);
    m_pDhcp->setText(tr("Use DHCP"));
    connect(m_pDhcp, &QCheckBox::stateChanged, this, &QAssignIpDlg::slotUseDhcp);
    return true;
}

QWidget* QAssignIpDlg::AddSection(QVBoxLayout* column, const QMargins& margins)
{
    auto* section = new QWidget(this);
    section->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(margins);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(0);
    column->addWidget(section);
    return section;
}

void QAssignIpDlg::BuildLayout()
{
    QVBoxLayout* column = RegistrationSkin::MakeColumn(this, m_borderPen.width());
    if (m_pTitleBar)
        column->addWidget(m_pTitleBar);
    if (!m_pDhcp)
        return;
    const QMargins sectionMargins(20, 14, 20, 14);
    m_pDeviceSection = AddSection(column, sectionMargins);
    auto* device = static_cast<QVBoxLayout*>(m_pDeviceSection->layout());
    device->addSpacing(2);
    Row(device)->addWidget(m_captions[0]);
    device->addSpacing(22);
    for (int index = 0; index < 4; ++index) {
        QHBoxLayout* row = Row(device);
        row->addSpacing(20);
        row->addWidget(m_captions[1 + index]);
        row->addSpacing(20);
        row->addWidget(m_values[index]);
        device->addSpacing(18);
    }
    // The note needs four lines in the height the hidden device section leaves.
    m_pNoteSection = AddSection(column, QMargins(20, 10, 20, 0));
    m_pNoteSection->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* note = static_cast<QVBoxLayout*>(m_pNoteSection->layout());
    Row(note)->addWidget(m_pNote);
    note->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Expanding));
    m_pEditSection = AddSection(column, sectionMargins);
    m_pEditSection->setFixedHeight(kEditSectionHeight);
    auto* edits = static_cast<QVBoxLayout*>(m_pEditSection->layout());
    QColorIpEdit* const fields[3] = {m_pAddress, m_pMask, m_pGateway};
    for (int index = 0; index < 3; ++index) {
        QHBoxLayout* row = Row(edits);
        row->setContentsMargins(0, 1, 0, 0);
        row->addWidget(m_captions[5 + index]);
        row->addSpacing(40);
        row->addWidget(fields[index]);
        if (index == 0) {
            row->addSpacing(8);
            row->addWidget(m_pDhcp);
        }
        edits->addSpacing(10);
    }
    m_pButtonSection = AddSection(column, QMargins(20, 8, 20, 8));
    m_pButtonSection->setFixedHeight(kButtonSectionHeight);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(0);
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addSpacing(8);
    buttons->addWidget(m_pCancel);
    static_cast<QVBoxLayout*>(m_pButtonSection->layout())->addLayout(buttons);
}

void QAssignIpDlg::setMultiSelect(bool multi)
{
    m_bMultiSelect = multi;
    if (!m_pSkin || !m_pDeviceSection)
        return;
    m_pNoteSection->setVisible(multi);
    m_pDeviceSection->setVisible(!multi);
    if (multi)
        setFixedSize(m_pSkin->get_coordinate_size(kWidthSize),
                     m_pSkin->get_coordinate_size(kHeightSize) - kMultiLess);
}

void QAssignIpDlg::LoadToDlgItems()
{
    if (m_ucLoadMode != 0 || !m_pDevice || !m_pDhcp)
        return;
    const _DEVICE_INFO_T& device = *m_pDevice;
    const QString values[4] = {QString::fromUtf8(device.szModel), QString::fromUtf8(device.szDeviceName),
                               QString::fromLatin1(device.szIPAddress), QString::fromLatin1(device.szMacAddress)};
    for (int index = 0; index < 4; ++index)
        m_values[index]->setText(values[index]);
    const QPair<QColorIpEdit*, QString> fields[3] = {{m_pAddress, QString::fromLatin1(device.szIPAddress)},
                                                     {m_pMask, QString::fromLatin1(device.szSubnetMask)},
                                                     {m_pGateway, QString::fromLatin1(device.szGateway)}};
    for (const auto& field : fields) {
        if (!field.second.isEmpty())
            field.first->setText(field.second);
    }
}

void QAssignIpDlg::slotOk()
{
    if (m_pAddress) {
        strIPAddress = m_pAddress->text();
        strSubnetMask = m_pMask->text();
        strGateway = m_pGateway->text();
    }
    if (m_pDhcp)
        bUseDhcp = m_pDhcp->isChecked();
    close();
}

void QAssignIpDlg::slotCancel()
{
    strIPAddress.clear();
    strSubnetMask.clear();
    strGateway.clear();
    close();
}

void QAssignIpDlg::slotUseDhcp(int state)
{
    for (QColorIpEdit* edit : {m_pAddress, m_pMask, m_pGateway})
        edit->setEnabled(state == Qt::Unchecked);
}

void QAssignIpDlg::moveWindow(QPoint offset)
{
    move(pos() + offset);
}

void QAssignIpDlg::closeWindow()
{
    close();
}

void QAssignIpDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    LoadToDlgItems();
}

void QAssignIpDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    if (m_pEditSection && m_pButtonSection) {
        painter.setPen(m_separatorPen);
        for (const QWidget* section : {m_pEditSection, m_pButtonSection})
            painter.drawLine(0, section->y(), width(), section->y());
    }
    painter.setPen(m_borderPen);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
