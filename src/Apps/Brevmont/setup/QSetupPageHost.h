#pragma once

#include "QTabDialog.h"

// What the single-page hosts of the setup window share: loading, collecting, telling
// and hiding their pages in menu order.
class QSetupPageHost : public QTabDialog
{
    Q_OBJECT

public:
    // A page slot of an existing menu item that holds no page.
    static constexpr qint64 kEmptyPageSlot = -2;

    QSetupPageHost(QWidget* parent, Qt::WindowFlags flags);

    void UpdateData(bool flag) override;
    void LoadToDlgItems(QGlobalConfig* config);
    // The sum of the pages' results; kEmptyPageSlot at the first empty page slot.
    qint64 SaveToDlgItems(QGlobalConfig* config, bool flag);
    void HideWindow();

protected:
    // Adds the host's page under caption and selects it.
    template <class Page> bool InitHostPage(ESetupClassification classification, const QString& caption)
    {
        InitMenu<Page>(classification, nullptr, caption);
        m_pMenu->slotClickedMenuButton(1);
        return true;
    }
    void paintEvent(QPaintEvent* event) override;
};
