/*
 * Fills the name page from a user record, checks what was typed and writes it back. LoadToDlgItems
 * keeps the record and the lists and presets the fields; the base class's save then calls Refusal
 * and, if that returns an empty text, WriteRecord. The mode decides the rules: adding needs an
 * unused login ID and a password, while modifying locks group and login ID and takes an empty
 * password as no change.
 */
#include "QUserNameDlg.h"

#include "QColorComboBox.h"
#include "QColorLineEdit.h"
#include "SetupNameFields.h"
#include "SvSetupContainer.h"
#include "UserEditorMode.h"

namespace {

constexpr quint16 kLabelColour = 26;
constexpr quint16 kLabelFont = 19;
constexpr int kLabelWidth = 94;

} // namespace

QUserNameDlg::QUserNameDlg(QWidget* parent, Qt::WindowFlags flags)
    : QUserNamePage(parent, flags)
{
    // If a field or the selector can not be made, m_pSelector stays null; isVerification then
    // refuses, and LoadToDlgItems stops before it touches the widgets.
    if (!CreateEditItems() || !CreateComboItems())
        return;
    CreateLabelItems();
    LayOutRows({m_pSelector, m_pName, m_pId, m_pPassword, m_pConfirm});
}

bool QUserNameDlg::CreateEditItems()
{
    QColorLineEdit** fields[] = {&m_pName, &m_pId, &m_pPassword, &m_pConfirm};
    for (QColorLineEdit** field : fields) {
        *field = SetupNameFields::MakeField(this, m_pSkin, "QUserNameDlg::CreateEditItems");
        if (!*field)
            return false;
    }
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pConfirm->setEchoMode(QLineEdit::Password);
    return true;
}

bool QUserNameDlg::CreateComboItems()
{
    m_pSelector = SetupNameFields::MakeSelector(this, m_pSetupContainer->mainContainer, m_pSkin,
                                                "QUserNameDlg::CreateComboItems");
    if (!m_pSelector)
        return false;
    // activated fires for a choice made by the user, not for setCurrentIndex, so LoadToDlgItems
    // does not emit signalChangeGroup.
    connect(m_pSelector, QOverload<int>::of(&QComboBox::activated), this, &QUserNameDlg::slotUserGroupChanged);
    return true;
}

void QUserNameDlg::CreateLabelItems()
{
    AddLabels({tr("Group"), tr("Name"), tr("Login ID"), tr("Password"), tr("Confirm")}, kLabelColour, kLabelFont,
              kLabelWidth);
}

int QUserNameDlg::LoadToDlgItems(int mode, QList<TySpDeviceInfo>*, QList<TySpDeviceGroupInfo>*,
                                 QList<TySpFavoriteInfo>*, QList<TySpUserGroupInfo>* userGroups,
                                 QList<TySpUserInfo>* users, TySpUserGroupInfo userGroup, TySpUserInfo user)
{
    if (!user)
        return 0;
    m_user = user;
    m_nMode = mode;
    // The lists are borrowed, not copied: Refusal and WriteRecord read them later, so the caller
    // must keep them alive that long.
    m_pUserGroups = userGroups;
    m_pUsers = users;
    if (!m_pSelector)
        return 0;
    const bool modify = mode == UserEditorMode::ModifyUser;
    m_pSelector->setEnabled(!modify);
    m_pId->setEnabled(!modify);
    m_pSelector->clear();
    for (const TySpUserGroupInfo& group : userGroups ? *userGroups : QList<TySpUserGroupInfo>())
        m_pSelector->addItem(group->user_group_name, group->user_group_guid);
    // findData gives -1 for an unknown group, and the selector then falls back to the first entry.
    const int given = userGroup ? m_pSelector->findData(userGroup->user_group_guid) : -1;
    m_pSelector->setCurrentIndex(given >= 0 ? given : 0);
    m_pName->setText(user->user_name);
    m_pId->setText(user->id);
    m_pPassword->clear();
    m_pConfirm->clear();
    return 0;
}

QString QUserNameDlg::Refusal() const
{
    if (m_pName->text().isEmpty())
        return tr("Empty name field.");
    const QString password = m_pPassword->text();
    const QString confirm = m_pConfirm->text();
    if (m_nMode == UserEditorMode::AddUser) {
        const QString id = m_pId->text();
        if (id.isEmpty())
            return tr("Empty login id field.");
        for (const TySpUserInfo& listed : m_pUsers ? *m_pUsers : QList<TySpUserInfo>()) {
            if (listed && listed->id == id)
                return tr("The user ID is already in use.");
        }
        if (password.isEmpty() || confirm.isEmpty())
            return tr(" Empty password & confirm field.");
    } else if (password.isEmpty()) {
        // An empty password when modifying means no change, so the confirmation is not compared.
        return QString();
    }
    if (confirm != password)
        return tr(" The password confirmation does not match.");
    return QString();
}

void QUserNameDlg::WriteRecord()
{
    const QString guid = m_pSelector->currentData().toString();
    for (const TySpUserGroupInfo& group : m_pUserGroups ? *m_pUserGroups : QList<TySpUserGroupInfo>()) {
        if (group && group->user_group_guid == guid) {
            m_user->user_group_guid = guid;
            break;
        }
    }
    m_user->user_name = m_pName->text();
    m_user->id = m_pId->text();
    // Saved before the field overwrites it, so that it can be put back. Modifying a user with
    // password P and empty fields: previous_password becomes P, password becomes empty, then P
    // again.
    m_user->previous_password = m_user->password;
    m_user->password = m_pPassword->text();
    if (m_nMode == UserEditorMode::ModifyUser && (m_pConfirm->text().isEmpty() || m_user->password.isEmpty()))
        m_user->password = m_user->previous_password;
}

void QUserNameDlg::slotUserGroupChanged(int)
{
    emit signalChangeGroup(m_pSelector->currentData().toString());
}
