#include "QUserGroupNameDlg.h"

#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "SetupNameFields.h"
#include "SvSetupContainer.h"
#include "UserEditorMode.h"

namespace {

constexpr quint16 kLabelColour = 2;
constexpr quint16 kLabelFont = 4;
constexpr int kLabelWidth = 102;

} // namespace

QUserGroupNameDlg::QUserGroupNameDlg(QWidget* parent, Qt::WindowFlags flags)
    : QUserNamePage(parent, flags)
{
    if (!CreateEditItems() || !CreateComboItems())
        return;
    CreateLabelItems();
    LayOutRows({m_pName, m_pSelector});
}

bool QUserGroupNameDlg::CreateEditItems()
{
    m_pName = SetupNameFields::MakeField(this, m_pSkin, "QUserGroupNameDlg::CreateEditItems");
    return m_pName != nullptr;
}

bool QUserGroupNameDlg::CreateComboItems()
{
    m_pSelector = SetupNameFields::MakeSelector(this, m_pSetupContainer->mainContainer, m_pSkin,
                                                "QUserGroupNameDlg::CreateComboItems");
    if (!m_pSelector)
        return false;
    m_pSelector->addItem(tr("Administrator"), 0);
    m_pSelector->addItem(tr("User"), 1);
    connect(m_pSelector, QOverload<int>::of(&QComboBox::activated), this, &QUserGroupNameDlg::slotUserGroupChanged);
    return true;
}

void QUserGroupNameDlg::CreateLabelItems()
{
    AddLabels({tr("Name"), tr("Level")}, kLabelColour, kLabelFont, kLabelWidth);
}

int QUserGroupNameDlg::LoadToDlgItems(int mode, QList<TySpDeviceInfo>*, QList<TySpDeviceGroupInfo>*,
                                      QList<TySpFavoriteInfo>*, QList<TySpUserGroupInfo>* userGroups,
                                      TySpUserGroupInfo userGroup)
{
    if (!userGroup)
        return -1;
    m_nMode = mode;
    m_group = userGroup;
    m_pUserGroups = userGroups;
    m_strLoadedName.clear();
    if (!m_pSelector)
        return 0;
    if (mode != UserEditorMode::ModifyGroup) {
        m_pSelector->setCurrentIndex(0);
        return 0;
    }
    m_pSelector->setEnabled(false);
    m_pName->setText(userGroup->user_group_name);
    m_strLoadedName = userGroup->user_group_name;
    const int level = m_pSelector->findData(userGroup->permission_level);
    if (level >= 0)
        m_pSelector->setCurrentIndex(level);
    return 0;
}

QString QUserGroupNameDlg::Refusal() const
{
    const QString name = m_pName->text();
    if (name.isEmpty())
        return tr("Empty name field.");
    if (m_nMode == UserEditorMode::ModifyGroup && name == m_strLoadedName)
        return QString();
    for (const TySpUserGroupInfo& listed : m_pUserGroups ? *m_pUserGroups : QList<TySpUserGroupInfo>()) {
        if (listed && listed->user_group_name == name)
            return tr("The user group name is already in use.");
    }
    return QString();
}

void QUserGroupNameDlg::WriteRecord()
{
    m_group->user_group_name = m_pName->text();
    m_group->permission_level = m_pSelector->currentData().toInt();
}

void QUserGroupNameDlg::slotUserGroupChanged(int index)
{
    emit signalChangePermissionLevel(index);
}
