/*
 * Gives setup pages their common ground: skin colours, pen and font, a shown flag, a button list
 * and default hooks. The constructor reads the skin from the shared setup container, so that
 * container has to exist before a page is built. The hooks do nothing and report no change or
 * success, so a page overrides just those it needs.
 */
#include "QMenuDialog.h"

#include "QTextColorButton.h"
#include "SetupSkinIds.h"
#include "SvSetupContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QPainter>

QMenuDialog::QMenuDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_pSetupContainer(SvSetupContainer::Get())
{
    // Embedded in its host, not a window of its own.
    if (parent)
        setWindowFlags(windowFlags() & ~Qt::WindowType_Mask);
    m_pSkin = m_pSetupContainer->skinEntry;
    SetBasicColors();
}

QMenuDialog::~QMenuDialog()
{
    DeleteAllMenu();
}

// Hiding a page that was not shown answers false, while hiding a shown one answers true. The flag
// follows calls made here; a direct setVisible does not update it.
bool QMenuDialog::ShowWindow(bool show)
{
    if (show == m_bShow)
        return m_bShow;
    setVisible(show);
    m_bShow = show;
    return true;
}

// May be called again later: a colour or line the skin lacks keeps its former value, and without a
// skin nothing changes.
void QMenuDialog::SetBasicColors()
{
    if (!m_pSkin)
        return;
    if (const QColor* colour = m_pSkin->get_skin_color(SetupSkinIds::kPageColour))
        m_backgroundColor = *colour;
    if (const GUI_SKIN::LINEINFO* line = m_pSkin->get_skin_line_info(SetupSkinIds::kPageLine)) {
        m_linePen.setWidth(line->width);
        m_linePen.setColor(line->color);
    }
    m_pFont = m_pSkin->get_font(SetupSkinIds::kPageFont);
}

// Deletes the buttons before the entries that point to them. Called from the destructor, it runs
// before QWidget deletes its children, so the button pointers are still good.
void QMenuDialog::DeleteAllMenu()
{
    for (QButtonItem* item : m_listButtons) {
        delete item->button;
        delete item;
    }
    m_listButtons.clear();
}

// Must be called from within a paintEvent, as it opens a painter on the widget.
void QMenuDialog::PaintPage()
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
    painter.setPen(m_linePen);
    painter.drawLine(0, 0, width() - 1, 0);
}

// Call it before the page is shown, because setWindowFlags hides a visible widget. The page must
// live on the heap, since closing deletes it.
void QMenuDialog::MakeFramelessPage()
{
    setWindowFlags(parentWidget() ? Qt::Widget | Qt::FramelessWindowHint : Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAttribute(Qt::WA_DeleteOnClose);
}

// QDialog turns Escape into reject; its own version would hide the page while m_bShow still says
// it is shown.
void QMenuDialog::reject() {}

void QMenuDialog::slotCheckClicked(int, bool) {}

void QMenuDialog::UpdateData(bool) {}

bool QMenuDialog::IsChange()
{
    return false;
}

bool QMenuDialog::InitDlgItem()
{
    return true;
}

int QMenuDialog::ApplyDlgItem()
{
    return 0;
}

int QMenuDialog::SaveToDlgItems()
{
    return 0;
}

int QMenuDialog::SaveToDlgItems(QGlobalConfig*, bool)
{
    return 0;
}

int QMenuDialog::LoadToDlgItems(QGlobalConfig*)
{
    return 0;
}

int QMenuDialog::LoadToDlgItems(int, QList<TySpDeviceInfo>*, QList<TySpDeviceGroupInfo>*, QList<TySpFavoriteInfo>*,
                                QList<TySpUserGroupInfo>*, QList<TySpUserInfo>*, TySpUserGroupInfo, TySpUserInfo)
{
    return 0;
}

int QMenuDialog::LoadToDlgItems(int, QList<TySpDeviceInfo>*, QList<TySpDeviceGroupInfo>*, QList<TySpFavoriteInfo>*,
                                QList<TySpUserGroupInfo>*, TySpUserGroupInfo)
{
    return 0;
}

int QMenuDialog::ChangeUserGroupConfigData(QSharedPointer<tagUserGroupStruct>)
{
    return 0;
}

void QMenuDialog::SetData(void*) {}

void QMenuDialog::OnShow() {}

void QMenuDialog::OnHide() {}
