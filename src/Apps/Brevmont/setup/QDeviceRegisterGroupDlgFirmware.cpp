// The firmware upgrade of the Devices page.
#include "QDeviceRegisterGroupDlg.h"

#include "CSetupFileChooser.h"
#include "QColorMessageBox.h"
#include "QFwUpgradeDlg.h"
#include "QSetupDeviceTreeView.h"
#include "SvSetupContainer.h"
#include "UpgradeInfo.h"

#include <QDir>

void QDeviceRegisterGroupDlg::FirmwareUpgrade()
{
    if (!m_pDeviceTree)
        return;
    QList<TySpDeviceInfo> devices;
    QStringList models;
    for (const QModelIndex& row : PickedRows()) {
        const TySpDeviceInfo device = m_pDeviceTree->getSelectIndexInfoEx(row);
        if (!device)
            continue;
        qDebug("[QDeviceRegisterGroupDlg::FirmwareUpgrade] ModelName : %s", qUtf8Printable(device->GetModelName()));
        qDebug("[QDeviceRegisterGroupDlg::FirmwareUpgrade] Model Type : %s", qUtf8Printable(device->GetModelType()));
        if (!models.contains(device->GetModelName()))
            models << device->GetModelName();
        devices << device;
    }
    if (devices.isEmpty())
        return;
    if (models.size() > 1) {
        QColorMessageBox warning(QColorMessageBox::Warning, QString(),
                                 tr("You can not update it at once some kind of model"), QColorMessageBox::DoneOnly,
                                 this, m_pSetupContainer->mainContainer);
        warning.exec();
        return;
    }
    const QString file = CSetupFileChooser::Choose(CSetupFileChooser::OpenFile, this, tr("Open File"),
                                                   QDir::currentPath(),
                                                   tr("%1 Files (*.%1);;All Files (*)").arg(QStringLiteral("img")));
    if (file.isEmpty())
        return;
    QList<_UPGRADE_INFO_T> records;
    for (const TySpDeviceInfo& device : qAsConst(devices))
        records << _UPGRADE_INFO_T::Of(device, file);
    if (!m_pFwUpgradeDlg)
        m_pFwUpgradeDlg = new QFwUpgradeDlg(nullptr);
    // Over the setup window: its boxes, shown while it is hidden, centre on it.
    m_pFwUpgradeDlg->move(window()->geometry().center() - m_pFwUpgradeDlg->rect().center());
    if (!m_pFwUpgradeDlg->BindUpgradeItems(records))
        return;
    EnableWindow(false);
    m_pFwUpgradeDlg->exec();
    EnableWindow(true);
    if (m_pFwUpgradeDlg->m_bCanceled) {
        delete m_pFwUpgradeDlg;
        m_pFwUpgradeDlg = nullptr;
    }
}
