#include "QUserAuthorityDlg.h"

#include "QAuthTblView.h"
#include "SvSetupContainer.h"
#include "AuthorityTable.h"
#include "UserEditorMode.h"

#include <QVBoxLayout>

namespace {

constexpr int kTableHeight = 418;
const QList<quint64> kRowMasks{UserAuthority::Live,     UserAuthority::Ptz,    UserAuthority::Audio,
                               UserAuthority::SnapShot, UserAuthority::Playback, UserAuthority::Backup,
                               UserAuthority::Status,   UserAuthority::Log,    UserAuthority::Map};

} // namespace

QUserAuthorityDlg::QUserAuthorityDlg(QWidget* parent, Qt::WindowFlags flags)
    : QMenuDialog(parent, flags)
{
    MakeFramelessPage();
    CreateTableItems();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(0);
    layout->addSpacing(16);
    layout->addWidget(m_pView);
    layout->addSpacerItem(new QSpacerItem(10, 35, QSizePolicy::Expanding, QSizePolicy::Fixed));
    InsertAuthority(0);
}

void QUserAuthorityDlg::CreateTableItems()
{
    m_pView = new QAuthTblView(this, m_pSetupContainer->mainContainer);
    m_pView->setFixedHeight(kTableHeight);
    m_pView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void QUserAuthorityDlg::InsertAuthority(quint64 checked)
{
    for (quint64 mask : kRowMasks)
        m_pView->insertItem(-1, mask, checked & mask);
}

void QUserAuthorityDlg::enableAuthority(quint64 mask)
{
    for (const AuthorityTable::Entry& entry : AuthorityTable::Table())
        m_pView->enableItem(entry.mask, mask & entry.mask);
}

void QUserAuthorityDlg::updateAuthority(quint64 mask)
{
    for (const AuthorityTable::Entry& entry : AuthorityTable::Table())
        m_pView->updateItem(entry.mask, mask & entry.mask);
}

quint64 QUserAuthorityDlg::GrantedMask() const
{
    quint64 granted = 0;
    for (int row = 0; row < m_pView->getRowCount(); ++row) {
        if (m_pView->isGrantedItem(row))
            granted |= m_pView->getSelectPermission(row);
    }
    return granted;
}

int QUserAuthorityDlg::LoadToDlgItems(int mode, QList<TySpDeviceInfo>*, QList<TySpDeviceGroupInfo>*,
                                      QList<TySpFavoriteInfo>*, QList<TySpUserGroupInfo>*, QList<TySpUserInfo>*,
                                      TySpUserGroupInfo userGroup, TySpUserInfo user)
{
    m_nMode = mode;
    if (!userGroup)
        return -1;
    m_group = userGroup;
    if (!m_pView)
        return -2;
    if (!user)
        return -3;
    m_user = user;
    enableAuthority(m_group->authority);
    updateAuthority(m_user->authority & m_group->authority);
    return 0;
}

int QUserAuthorityDlg::LoadToDlgItems(int mode, QList<TySpDeviceInfo>*, QList<TySpDeviceGroupInfo>*,
                                      QList<TySpFavoriteInfo>*, QList<TySpUserGroupInfo>*,
                                      TySpUserGroupInfo userGroup)
{
    m_nMode = mode;
    if (!userGroup)
        return -1;
    m_group = userGroup;
    if (!m_pView)
        return -2;
    updateAuthority(m_group->authority);
    return 0;
}

int QUserAuthorityDlg::ChangeUserGroupConfigData(TySpUserGroupInfo userGroup)
{
    if (!m_pView)
        return -1;
    if (!userGroup)
        return -2;
    if (UserEditorMode::IsUser(m_nMode)) {
        m_group = userGroup;
        enableAuthority(userGroup->authority);
        updateAuthority(userGroup->authority);
    } else if (UserEditorMode::IsGroup(m_nMode)) {
        userGroup->authority = AuthorityTable::ForLevel(userGroup->permission_level);
        updateAuthority(userGroup->authority);
    }
    return 0;
}

int QUserAuthorityDlg::SaveToDlgItems()
{
    if (UserEditorMode::IsUser(m_nMode)) {
        if (!m_user)
            return -1;
        const quint64 groupMask = m_group ? m_group->authority : 0;
        m_user->authority = GrantedMask() | (m_user->authority & groupMask & AuthorityTable::kUnlisted);
        if (!(m_user->authority & AuthorityTable::kViewing)) {
            m_strMessage = tr("you have to choice one of \"live\" or \"playback\" or \"status\".");
            return -5;
        }
        return 0;
    }
    if (!UserEditorMode::IsGroup(m_nMode))
        return -4;
    if (!m_group)
        return -1;
    m_group->authority = GrantedMask() | (m_group->authority & AuthorityTable::kUnlisted);
    return 0;
}

void QUserAuthorityDlg::paintEvent(QPaintEvent*)
{
    PaintPage();
}
