#include "QTabDialog.h"

#include "SetupSkinIds.h"
#include "SvSetupContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHash>
#include <QPainter>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kMenuHeight = 60;

QHash<QByteArray, QTabDialog::PageMaker>& PageMakers()
{
    static QHash<QByteArray, QTabDialog::PageMaker> makers;
    return makers;
}

} // namespace

QTabDialog::QTabDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_pSetupContainer(SvSetupContainer::Get())
{
    // Embedded in the setup window's tab widget or in its owner.
    if (parent)
        setWindowFlags(windowFlags() & ~Qt::WindowType_Mask);
    m_pSkin = m_pSetupContainer->skinEntry;
}

QTabDialog::~QTabDialog()
{
    for (QWidget*& page : m_pages) {
        if (!page)
            continue;
        page->close();
        delete page;
        page = nullptr;
    }
    delete m_pMenu;
}

void QTabDialog::SetPageMaker(const QByteArray& className, PageMaker maker)
{
    if (maker)
        PageMakers().insert(className, std::move(maker));
    else
        PageMakers().remove(className);
}

void QTabDialog::CreateMenu()
{
    m_pMenu = new QMenuWidget(this, this);
    m_pMenu->setContentsMargins(0, 0, 0, 0);
    setMenuUi();
    if (m_pLayout) {
        // A dialog that laid itself out shows its menu in a row of its own.
        auto* row = new QHBoxLayout();
        row->setContentsMargins(20, 0, 20, 0);
        row->setSpacing(0);
        row->addWidget(m_pMenu);
        m_pLayout->addLayout(row);
        return;
    }
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(20, 0, 20, 1);
    m_pLayout->addWidget(m_pMenu);
    // A single-page host shows no menu.
    m_pMenu->hide();
}

void QTabDialog::AddPage(const char* className, const PageMaker& make, ESetupClassification, void*,
                         const QString& caption)
{
    if (!m_pMenu)
        CreateMenu();
    const PageMaker& maker = PageMakers().contains(className) ? PageMakers()[className] : make;
    QMenuDialog* page = maker(this);
    const int index = m_pMenu->AddMenu(caption);
    if (index < 0 || index >= kPageSlots) {
        qWarning("[QTabDialog::AddPage] ERROR - no page slot for menu item %d", index);
        m_pMenu->DeleteMenu(index);
        delete page;
        return;
    }
    m_pMenu->SetItemData(index, reinterpret_cast<quintptr>(page));
    page->setContentsMargins(0, 0, 0, 0);
    m_pages[index] = page;
    if (m_pLayout) {
        m_pLayout->addSpacing(0);
        m_pLayout->addWidget(page);
    }
    // Shown through its own record: a page shown behind it would stay on screen when
    // another page of the host is chosen.
    page->ShowWindow(true);
}

void QTabDialog::setMenuUi()
{
    if (!m_pMenu || !m_pSkin)
        return;
    if (const GUI_SKIN::LINEINFO* line = m_pSkin->get_skin_line_info(SetupSkinIds::kMenuLine))
        m_pMenu->SetLineInfo(line->width, line->color);
    const GUI_SKIN::TEXT_BUTTON* style = m_pSkin->get_text_button_info(SetupSkinIds::kMenuButton);
    if (!style)
        return;
    using S = GUI_SKIN::ButtonState;
    if (style->bg_colors) {
        const QColor* bg = style->bg_colors->color;
        m_pMenu->SetBackgroundMenuColors(bg[S::StateNormal], bg[S::StatePressed], bg[S::StateHover],
                                         bg[S::StateDisabled], bg[S::StateSelected]);
    }
    if (style->text_colors) {
        const QColor* fg = style->text_colors->color;
        m_pMenu->SetMenuFont(m_pSkin->get_font(SetupSkinIds::kMenuFont), fg[S::StateNormal], fg[S::StatePressed],
                             fg[S::StateHover], fg[S::StateDisabled], fg[S::StateSelected]);
    }
    m_pMenu->SetButtonSize(style->size);
    m_pMenu->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (const QColor* colour = m_pSkin->get_skin_color(SetupSkinIds::kPageColour))
        m_pMenu->SetBackgroundColor(*colour);
    m_pMenu->setFixedHeight(kMenuHeight);
}

void QTabDialog::SetLineInfo(int width, QColor colour)
{
    m_linePen.setWidth(width);
    m_linePen.setColor(colour);
}

QMenuDialog* QTabDialog::GetPage(int index) const
{
    return m_pMenu ? reinterpret_cast<QMenuDialog*>(static_cast<quintptr>(m_pMenu->GetItemData(index))) : nullptr;
}

void QTabDialog::UpdateData(bool) {}

void QTabDialog::SwitchPage(int index, bool update)
{
    if (!m_pMenu)
        return;
    for (int i = 0; i < m_pMenu->GetCount(); ++i) {
        QMenuDialog* page = GetPage(i);
        if (!page)
            continue;
        if (update && i == index)
            page->UpdateData(true);
        page->ShowWindow(i == index);
    }
}

void QTabDialog::OnMenuWigetSelChanged(QMenuWidget*, int index)
{
    SwitchPage(index, false);
}

void QTabDialog::OnMenuSelChanged(int index)
{
    SwitchPage(index, true);
}

void QTabDialog::slotChangeGroup(QString) {}

void QTabDialog::slotChangePermissionLevel(int) {}

void QTabDialog::PaintHost()
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
    painter.setPen(m_linePen);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}
