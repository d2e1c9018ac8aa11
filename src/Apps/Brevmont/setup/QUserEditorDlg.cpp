#include "QUserEditorDlg.h"

#include "KitSkin.h"
#include "QColorMessageBox.h"
#include "QTextColorButton.h"
#include "SvSetupContainer.h"
#include "Titlebar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr quint16 kBackgroundColour = 16;
constexpr quint16 kBorderLine = 2;
constexpr quint16 kSeparatorLine = 3;
constexpr quint32 kButtonLook = 0;
constexpr quint16 kButtonFont = 19;
constexpr quint16 kTitleFont = 20;
constexpr quint16 kTitleHeight = 51;
constexpr quint16 kDialogWidth = 48;
constexpr quint16 kDialogHeight = 49;
constexpr unsigned int kTitleFlags = 36;
constexpr unsigned int kButtonAttributes = 4;
constexpr int kPageHeight = 468;
constexpr int kButtonBarHeight = 50;
constexpr int kToolTipMs = 3000;

} // namespace

QUserEditorDlg::QUserEditorDlg(QWidget* parent, Qt::WindowFlags flags, QGlobalConfig* config, const QString& title)
    : QTabDialog(parent, flags)
    , m_pConfig(config)
    , m_strTitle(title)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    if (const QColor* colour = m_pSkin->get_skin_color(kBackgroundColour))
        m_backgroundColor = *colour;
    const GUI_SKIN::LINEINFO* border = m_pSkin->get_skin_line_info(kBorderLine);
    const GUI_SKIN::TEXT_BUTTON* look = m_pSkin->get_text_button_info(kButtonLook);
    if (!border || !look) {
        qWarning("[QUserEditorDlg::QUserEditorDlg] ERROR - the skin has no line %u or text button %u", kBorderLine,
                 kButtonLook);
        return;
    }
    m_borderPen = QPen(border->color, border->width);
    m_pTitleBar = new UI::Titlebar(this, m_pSetupContainer->mainContainer, kTitleFlags);
    m_pTitleBar->setTitleName(title);
    m_pTitleBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTitleBar->setFixedHeight(m_pSkin->get_coordinate_size(kTitleHeight));
    if (const QFont* font = m_pSkin->get_font(kTitleFont))
        m_pTitleBar->setTitleFont(*font);
    m_pTitleBar->setContentsMargins(10, 0, 5, 0);
    connect(m_pTitleBar, &UI::Titlebar::movePosition, this, &QUserEditorDlg::moveWindow);
    CreateButtons(look);

    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(border->width, border->width, border->width, border->width);
    m_pLayout->setAlignment(Qt::AlignTop);
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(m_pTitleBar);
    m_pLayout->addSpacing(10);
}

void QUserEditorDlg::CreateButtons(const GUI_SKIN::TEXT_BUTTON* look)
{
    m_pButtonBar = new QWidget(this);
    m_pButtonBar->setFixedHeight(kButtonBarHeight);
    m_pButtonBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pButtonBar->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout(m_pButtonBar);
    row->setContentsMargins(20, 8, 20, 8);
    row->setSpacing(0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (auto [button, text] : {std::pair{&m_pOkButton, tr("OK")}, std::pair{&m_pCancelButton, tr("Cancel")}}) {
        *button = new UI::QTextColorButton(m_pButtonBar, kButtonAttributes, QString());
        KitSkin::DressTextButton(*button, look);
        (*button)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (const QFont* font = m_pSkin->get_font(kButtonFont))
            (*button)->setFont(*font);
        (*button)->setFixedSize(look->size);
        (*button)->setToolTip(text);
        (*button)->setToolTipDuration(kToolTipMs);
        (*button)->setText(text);
        (*button)->setContentsMargins(0, 0, 0, 0);
        row->addSpacing(8);
        row->addWidget(*button);
    }
    connect(m_pOkButton, &QAbstractButton::clicked, this, &QUserEditorDlg::slotSaveConfig);
    connect(m_pCancelButton, &QAbstractButton::clicked, this, &QUserEditorDlg::closeWindow);
}

void QUserEditorDlg::ConnectPage(int index)
{
    QMenuDialog* page = GetPage(index);
    if (!page)
        return;
    connect(page, &QMenuDialog::signalChangeGroup, this, &QUserEditorDlg::slotChangeGroup);
    connect(page, &QMenuDialog::signalChangePermissionLevel, this, &QUserEditorDlg::slotChangePermissionLevel);
    page->setFixedHeight(kPageHeight);
    page->ShowWindow(false);
}

void QUserEditorDlg::FinishPages()
{
    if (!HasFrame())
        return;
    m_pLayout->addWidget(m_pButtonBar);
    setFixedSize(m_pSkin->get_coordinate_size(kDialogWidth), m_pSkin->get_coordinate_size(kDialogHeight));
    const GUI_SKIN::LINEINFO* separator = m_pSkin->get_skin_line_info(kSeparatorLine);
    if (!separator || !m_pMenu)
        return;
    m_separatorPen = QPen(separator->color, separator->width);
    m_bSeparator = true;
    m_pMenu->slotClickedMenuButton(1);
    m_pMenu->SetCurSel(0);
    OnMenuSelChanged(0);
}

void QUserEditorDlg::SetTitle(const QString& title)
{
    m_strTitle = title;
    if (m_pTitleBar)
        m_pTitleBar->setTitleName(title);
}

void QUserEditorDlg::HidePage(int index)
{
    if (!m_pMenu)
        return;
    m_pMenu->HiddenMenu(index + 1);
    m_hiddenPages.insert(index);
}

int QUserEditorDlg::LoadPages(const std::function<void(QMenuDialog*)>& load)
{
    if (!m_pMenu)
        return -2;
    for (int index = 0; index < m_pMenu->GetCount(); ++index) {
        QMenuDialog* page = GetPage(index);
        if (!page)
            return -2;
        load(page);
    }
    return 0;
}

int QUserEditorDlg::ChangeUserGroupConfigData(TySpUserGroupInfo group)
{
    return LoadPages([&](QMenuDialog* page) { page->ChangeUserGroupConfigData(group); });
}

void QUserEditorDlg::UpdateData(int index)
{
    if (index < 0 || !m_pMenu)
        return;
    m_pMenu->SetCurSel(index);
    OnMenuSelChanged(index);
}

void QUserEditorDlg::slotSaveConfig()
{
    if (!m_pMenu)
        return;
    for (int index = 0; index < m_pMenu->GetCount(); ++index) {
        if (m_hiddenPages.contains(index))
            continue;
        QMenuDialog* page = GetPage(index);
        if (!page)
            return;
        if (page->SaveToDlgItems() != 0) {
            ShowRefusal(index, page->MessageText());
            return;
        }
    }
    m_bSaved = true;
    close();
}

void QUserEditorDlg::ShowRefusal(int index, const QString& message)
{
    if (message.isEmpty())
        return;
    m_pMenu->slotClickedMenuButton(index + 1);
    QColorMessageBox box(QColorMessageBox::Warning, QString(), message, QColorMessageBox::DoneOnly, this,
                         m_pSetupContainer->mainContainer);
    box.exec();
}

void QUserEditorDlg::closeWindow()
{
    m_bSaved = false;
    close();
}

void QUserEditorDlg::moveWindow(QPoint offset)
{
    move(pos() + offset);
}

void QUserEditorDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
    painter.setPen(m_borderPen);
    const int inset = m_borderPen.width() / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    if (!m_bSeparator || !m_pButtonBar)
        return;
    painter.setPen(m_separatorPen);
    const int y = m_pButtonBar->y();
    painter.drawLine(m_borderPen.width(), y, width() - 1 - m_borderPen.width(), y);
}
