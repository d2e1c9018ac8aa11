#include "QUserGroupNameDlg.h"

#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "SetupNameFields.h"
#include "SvSetupContainer.h"
#include "UserEditorMode.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr quint16 kLabelColour = 2;
constexpr quint16 kLabelFont = 4;
constexpr int kLabelWidth = 102;

} // namespace

QUserGroupNameDlg::QUserGroupNameDlg(QWidget* parent, Qt::WindowFlags flags)
    : QMenuDialog(parent, flags)
{
    MakeFramelessPage();
    if (!CreateEditItems() || !CreateComboItems())
        return;
    CreateLabelItems();
    QVBoxLayout* column = SetupNameFields::MakeColumn(this);
    SetupNameFields::AddRow(column, m_labels[0], m_pName);
    SetupNameFields::AddRow(column, m_labels[1], m_pLevel);
}

bool QUserGroupNameDlg::CreateEditItems()
{
    m_pName = SetupNameFields::MakeField(this, m_pSkin, "QUserGroupNameDlg::CreateEditItems");
    return m_pName != nullptr;
}

bool QUserGroupNameDlg::CreateComboItems()
{
    m_pLevel = SetupNameFields::MakeSelector(this, m_pSetupContainer->mainContainer, m_pSkin,
                                             "QUserGroupNameDlg::CreateComboItems");
    if (!m_pLevel)
        return false;
    m_pLevel->addItem(tr("Administrator"), 0);
    m_pLevel->addItem(tr("User"), 1);
    connect(m_pLevel, QOverload<int>::of(&QComboBox::activated), this, &QUserGroupNameDlg::slotUserGroupChanged);
    return true;
}

void QUserGroupNameDlg::CreateLabelItems()
{
    for (const QString& text : {tr("Name"), tr("Level")})
        m_labels << SetupNameFields::MakeLabel(this, m_pSkin, text, kLabelColour, kLabelFont, kLabelWidth);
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
    if (!m_pLevel)
        return 0;
    if (mode != UserEditorMode::ModifyGroup) {
        m_pLevel->setCurrentIndex(0);
        return 0;
    }
    m_pLevel->setEnabled(false);
    m_pName->setText(userGroup->user_group_name);
    m_strLoadedName = userGroup->user_group_name;
    const int level = m_pLevel->findData(userGroup->permission_level);
    if (level >= 0)
        m_pLevel->setCurrentIndex(level);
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

bool QUserGroupNameDlg::isVerification()
{
    if (!m_pLevel)
        return false;
    m_strMessage = Refusal();
    return m_strMessage.isEmpty();
}

int QUserGroupNameDlg::SaveToDlgItems()
{
    if (!m_group)
        return -1;
    if (!isVerification())
        return -2;
    m_group->user_group_name = m_pName->text();
    m_group->permission_level = m_pLevel->currentData().toInt();
    return 0;
}

void QUserGroupNameDlg::slotUserGroupChanged(int index)
{
    emit signalChangePermissionLevel(index);
}

void QUserGroupNameDlg::paintEvent(QPaintEvent*)
{
    PaintPage();
}
