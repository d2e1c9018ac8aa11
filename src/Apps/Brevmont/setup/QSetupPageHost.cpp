#include "QSetupPageHost.h"

QSetupPageHost::QSetupPageHost(QWidget* parent, Qt::WindowFlags flags)
    : QTabDialog(parent, flags)
{
}

void QSetupPageHost::UpdateData(bool flag)
{
    for (int i = 0; m_pMenu && i < m_pMenu->GetCount(); ++i) {
        if (QMenuDialog* page = GetPage(i))
            page->UpdateData(flag);
    }
}

void QSetupPageHost::LoadToDlgItems(QGlobalConfig* config)
{
    if (!config || !m_pMenu)
        return;
    for (int i = 0; i < m_pMenu->GetCount(); ++i) {
        QMenuDialog* page = GetPage(i);
        if (!page)
            return;
        page->LoadToDlgItems(config);
    }
}

qint64 QSetupPageHost::SaveToDlgItems(QGlobalConfig* config, bool flag)
{
    qint64 sum = 0;
    for (int i = 0; m_pMenu && i < m_pMenu->GetCount(); ++i) {
        QMenuDialog* page = GetPage(i);
        if (!page) {
            qWarning("[QSetupPageHost::SaveToDlgItems] ERROR - menu item %d of %s has no page", i,
                     metaObject()->className());
            return kEmptyPageSlot;
        }
        sum += page->SaveToDlgItems(config, flag);
    }
    return sum;
}

void QSetupPageHost::HideWindow()
{
    if (!m_pMenu)
        return;
    m_pMenu->hide();
    if (QMenuDialog* page = GetPage(m_pMenu->GetCurSel()))
        page->ShowWindow(false);
}

void QSetupPageHost::paintEvent(QPaintEvent*)
{
    PaintHost();
}
