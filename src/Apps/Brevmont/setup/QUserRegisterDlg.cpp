/*
 * Edits user groups and users in a tree and a table and carries the result into the configuration.
 * LoadToDlgItems fills both views from QGlobalConfig, with a table model per group GUID; selecting
 * a group switches the table to its model. The add and modify buttons open editors on new or
 * copied records, and a saved editor changes the views, not the configuration. SaveToDlgItems
 * compares the views with the stored records by GUID and creates, updates or deletes what differs.
 * Listing the tree renumbers its shared group records, so lasting references go by GUID, not by
 * number.
 */
#include "QUserRegisterDlg.h"

#include "BuiltInAccount.h"
#include "CBuiltInAccount.h"
#include "KitSkin.h"
#include "QAddUserDlg.h"
#include "QAddUserGroupDlg.h"
#include "QColorLineEdit.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QTextColorButton.h"
#include "QUserGroupTreeView.h"
#include "QUserListModel.h"
#include "QUserTblView.h"
#include "SetupNameFields.h"
#include "SetupSkin.h"
#include "SetupUxCallback.h"
#include "SvSetupContainer.h"
#include "AuthorityTable.h"
#include "UserEditorMode.h"

#include <Basis/Common/CSkinEntry.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>
#include <QSet>
#include <QSignalMapper>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// look and image are keys into the skin; an empty caption leaves the button without text.
struct ButtonRecord
{
    int id;
    quint32 look;
    quint32 image;
    const char* caption;
};

// The order here is the order on the bar, since LayOut walks the buttons as they were created. The
// captions are only marked for translation here; CreateButtons translates them with tr().
const ButtonRecord kButtons[] = {
    {QUserRegisterDlg::AddGroupButton, 2, 71, ""},
    {QUserRegisterDlg::ModifyGroupButton, 2, 70, ""},
    {QUserRegisterDlg::DeleteGroupButton, 2, 73, ""},
    {QUserRegisterDlg::AddUserButton, 1, 71, QT_TRANSLATE_NOOP("QUserRegisterDlg", "Add User")},
    {QUserRegisterDlg::ModifyUserButton, 1, 70, QT_TRANSLATE_NOOP("QUserRegisterDlg", "User Modify")},
    {QUserRegisterDlg::DeleteUserButton, 1, 73, QT_TRANSLATE_NOOP("QUserRegisterDlg", "Delete")},
};

constexpr unsigned int kButtonAttributes = 12;
constexpr quint32 kUserButtonLook = 1;
constexpr quint16 kButtonFont = 19;
constexpr int kSearchWidth = 340;
constexpr int kTreeWidth = 304;
constexpr int kGap = 8;
constexpr int kSearchGap = 174;

// A group to edit without touching the one in the tree, so cancelling needs no undo. Null entries
// are dropped and the maps are keyed anew by GUID, but the device and favorite records themselves
// stay shared. child_groups is not copied; getGroupAllList rebuilds it.
TySpUserGroupInfo GroupCopy(const TySpUserGroupInfo& group)
{
    TySpUserGroupInfo copy(new tagUserGroupStruct);
    copy->unique_key = group->unique_key;
    copy->user_group_guid = group->user_group_guid;
    copy->parent_user_group_guid = group->parent_user_group_guid;
    copy->user_group_index = group->user_group_index;
    copy->parent_user_group_index = group->parent_user_group_index;
    copy->user_group_name = group->user_group_name;
    copy->permission_level = group->permission_level;
    copy->authority = group->authority;
    copy->allow_device = group->allow_device;
    copy->allow_favorite = group->allow_favorite;
    copy->allow_device_group = group->allow_device_group;
    for (const TySpDeviceInfo& device : group->allowed_devices) {
        if (device)
            copy->allowed_devices.insert(device->GetGuid(), device);
    }
    for (const TySpFavoriteInfo& favorite : group->allowed_favorites) {
        if (favorite)
            copy->allowed_favorites.insert(favorite->favorite_guid, favorite);
    }
    return copy;
}

TySpUserInfo UserCopy(const TySpUserInfo& user)
{
    TySpUserInfo copy(new _JV_USER_INFO);
    copy->permission_level = user->permission_level;
    copy->authority = user->authority;
    copy->user_index = user->user_index;
    copy->id = user->id;
    copy->password = user->password;
    // Starts from the current password, not from the previous_password of the source.
    copy->previous_password = user->password;
    copy->user_group_index = user->user_group_index;
    copy->allow_device = user->allow_device;
    copy->allow_favorite = user->allow_favorite;
    copy->allow_device_group = user->allow_device_group;
    copy->user_guid = user->user_guid;
    copy->user_name = user->user_name;
    copy->user_group_guid = user->user_group_guid;
    copy->unique_key = user->unique_key;
    for (const TySpDeviceInfo& device : user->allowed_devices) {
        if (device)
            copy->allowed_devices.insert(device->GetGuid(), device);
    }
    for (const TySpDeviceGroupInfo& group : user->allowed_device_groups) {
        if (group)
            copy->allowed_device_groups.insert(group->device_group_guid, group);
    }
    for (const TySpFavoriteInfo& favorite : user->allowed_favorites) {
        if (favorite)
            copy->allowed_favorites.insert(favorite->favorite_guid, favorite);
    }
    return copy;
}

// Whether two records allow the same records (the hub compares only how many).
template <class Record> bool SameAllowed(const Record& a, const Record& b)
{
    // Compares keys only: an allowed device whose own data changed does not make the records
    // differ here.
    return a->allowed_devices.keys() == b->allowed_devices.keys()
        && a->allowed_favorites.keys() == b->allowed_favorites.keys();
}

bool IsSameUser(const TySpUserInfo& a, const TySpUserInfo& b)
{
    return QGlobalConfig::IsEqualUserInfo(a, b) && SameAllowed(a, b)
        && a->allowed_device_groups.keys() == b->allowed_device_groups.keys();
}

bool IsSameGroup(const TySpUserGroupInfo& a, const TySpUserGroupInfo& b)
{
    return QGlobalConfig::IsEqualUserGroupInfo(a, b) && SameAllowed(a, b);
}

// Counts an accepted change of the setup copy; logs a refused one.
int Counted(bool accepted, const char* where, const char* what, const QString& name)
{
    if (!accepted)
        qWarning("[QUserRegisterDlg::%s] ERROR - the configuration refused to %s \"%s\"", where, what,
                 qPrintable(name));
    return accepted ? 1 : 0;
}

} // namespace

QUserRegisterDlg::QUserRegisterDlg(QWidget* parent, Qt::WindowFlags flags)
    : QMenuDialog(parent, flags)
    , m_pButtonMapper(new QSignalMapper(this))
{
    MakeFramelessPage();
    // A press goes from the button through the mapper to this dialog's clicked signal and on to
    // slotClickedMenuButton, carrying the button ID.
    connect(m_pButtonMapper, &QSignalMapper::mappedInt, this, &QUserRegisterDlg::clicked);
    connect(this, &QUserRegisterDlg::clicked, this, &QUserRegisterDlg::slotClickedMenuButton);
    m_pSearch = SetupNameFields::MakeSearchField(this, m_pSkin, "QUserRegisterDlg::QUserRegisterDlg", kSearchWidth);
    // A missing search field or skin entry ends the construction here, with m_pGroupTree and
    // m_pUserTable still null. LoadToDlgItems, SaveToDlgItems and the button handlers test for
    // that.
    if (!m_pSearch || !CreateButtons())
        return;
    connect(m_pSearch, &QColorLineEdit::signalSearchStart, this, &QUserRegisterDlg::slotSearchEditButton);
    CreateViews();
    LayOut();
}

bool QUserRegisterDlg::CreateButtons()
{
    for (const ButtonRecord& record : kButtons) {
        const GUI_SKIN::TEXT_BUTTON* look = m_pSkin->get_text_button_info(record.look);
        GUI_SKIN::BUTTONIMG* images = m_pSkin->get_button_image(record.image);
        if (!look || !images) {
            SetupSkin::ReportMissing("QUserRegisterDlg::CreateButtons", look ? "button image" : "text button",
                                     look ? record.image : record.look);
            return false;
        }
        auto* button = new UI::QTextColorButton(this, kButtonAttributes, QString());
        KitSkin::DressTextButton(button, look);
        if (look->line_colors) {
            const QColor* line = look->line_colors->color;
            using S = GUI_SKIN::ButtonState;
            button->setLineColors(line[S::StateNormal], line[S::StateHover], line[S::StatePressed],
                                  line[S::StateSelected], line[S::StateDisabled]);
        }
        button->setImages(images->img_normal, images->img_hover, images->img_pressed, images->img_selected,
                          images->img_disabled);
        if (const QFont* font = m_pSkin->get_font(kButtonFont))
            button->setFont(*font);
        // Buttons of look 1, the three user buttons, get a fixed 118 x 34; the others take their
        // size from the skin.
        button->SetSize(record.look == kUserButtonLook ? QSize(118, 34) : look->size);
        if (*record.caption)
            button->setText(tr(record.caption));
        connect(button, &QAbstractButton::clicked, m_pButtonMapper, QOverload<>::of(&QSignalMapper::map));
        // The mapper emits an ID only for a sender that has a mapping, so without this line the
        // connection above would have no effect.
        m_pButtonMapper->setMapping(button, record.id);
        m_listButtons.push_back(new QButtonItem{button, record.id});
    }
    return true;
}

void QUserRegisterDlg::CreateViews()
{
    SvContainer* container = m_pSetupContainer->mainContainer;
    m_pGroupTree = new QUserGroupTreeView(this, container);
    m_pGroupTree->setFixedWidth(kTreeWidth);
    m_pUserTable = new QUserTblView(this, container);
    connect(m_pSearch, &QLineEdit::textChanged, m_pUserTable, &QUserTblView::slotKeyboardSearch);
    connect(m_pGroupTree, &QUserGroupTreeView::signalCurrentChanged, this, &QUserRegisterDlg::slotCurrentGroupChanged);
    // A direct connection runs the slot inside the emit, so the user buttons are up to date before
    // the table's emit returns.
    connect(m_pUserTable, &QUserTblView::signalCurrentChanged, this, &QUserRegisterDlg::slotCurrentUserChanged,
            Qt::DirectConnection);
}

void QUserRegisterDlg::LayOut()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 0);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    buttons->setSpacing(0);
    for (const QButtonItem* item : m_listButtons) {
        buttons->addWidget(item->button);
        if (item->id != DeleteUserButton)
            buttons->addSpacing(kGap);
        // The search field sits after the last group button: 8 + 174 = 182 pixels of space, then
        // the field, then an expanding spacer that takes up the spare width and pushes the user
        // buttons to the far end.
        if (item->id == DeleteGroupButton) {
            buttons->addSpacing(kSearchGap);
            buttons->addWidget(m_pSearch);
            buttons->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
        }
    }
    column->addWidget(bar);
    column->addSpacing(kGap);
    auto* views = new QHBoxLayout();
    views->setContentsMargins(0, 0, 0, 0);
    views->setSpacing(0);
    views->addWidget(m_pGroupTree);
    views->addSpacing(kGap);
    views->addWidget(m_pUserTable);
    column->addLayout(views);
}

// Null for an ID without a button. The current-row slots use the result unchecked: the views whose
// signals call them are built only after CreateButtons has made all of kButtons.
QWidget* QUserRegisterDlg::Button(ButtonId id) const
{
    for (const QButtonItem* item : m_listButtons) {
        if (item->id == id)
            return item->button;
    }
    return nullptr;
}

int QUserRegisterDlg::LoadToDlgItems(QGlobalConfig* config)
{
    if (!config)
        return -1;
    m_pConfig = config;
    m_devices = config->GetAllDevice(true);
    m_deviceGroups = config->GetAllDeviceGroup(true);
    m_favorites = config->GetAllFavorite(true);
    m_userGroups = config->GetAllUserGroup(true);
    m_users = config->GetAllUser(true);
    if (!m_pGroupTree)
        return 0;
    m_pUserTable->BeginFill();
    for (const TySpUserGroupInfo& group : m_userGroups) {
        // The group's model is made and shown before its users go in, because AddUser hands the
        // table the user alone and ignores the group.
        AddUserGroup(config->GetUserGroup(group->parent_user_group_index), group);
        m_pUserTable->ChangeModel(group->user_group_guid);
        for (const TySpUserInfo& user : m_users) {
            if (user->user_group_guid == group->user_group_guid)
                AddUser(group, user);
        }
        // The group is recognised by name here and by its GUID from then on. In this page's record
        // it is allowed every loaded device and favorite, whatever was stored.
        if (group->user_group_name == QLatin1String(BuiltInAccount::GroupName)) {
            m_administratorGroup = group;
            m_strAdministratorGuid = group->user_group_guid;
            for (const TySpDeviceInfo& device : m_devices)
                group->allowed_devices.insert(device->GetGuid(), device);
            for (const TySpFavoriteInfo& favorite : m_favorites)
                group->allowed_favorites.insert(favorite->favorite_guid, favorite);
        }
    }
    m_pUserTable->EndFill();
    // Comes last, because a new current group runs slotCurrentGroupChanged, which shows that
    // group's model and selects its first user.
    if (m_administratorGroup)
        m_pGroupTree->setCurrentItem(m_administratorGroup);
    return 0;
}

// Rereads devices and device groups when called with show set, so later editors get the current
// ones. The administrator group's devices are cleared first, which also drops devices that no
// longer exist. User groups, users and favorites are not read again, so edits already made on the
// page stay.
void QUserRegisterDlg::UpdateData(bool show)
{
    if (!m_pConfig || !show)
        return;
    m_devices = m_pConfig->GetAllDevice(true);
    m_deviceGroups = m_pConfig->GetAllDeviceGroup(true);
    if (!m_administratorGroup)
        return;
    m_administratorGroup->allowed_devices.clear();
    for (const TySpDeviceInfo& device : m_devices)
        m_administratorGroup->allowed_devices.insert(device->GetGuid(), device);
}

void QUserRegisterDlg::AddUserGroup(TySpUserGroupInfo parent, TySpUserGroupInfo group)
{
    m_pGroupTree->insertItem(parent, group);
    m_pUserTable->AddModel(group->user_group_guid, false);
}

void QUserRegisterDlg::AddUser(TySpUserGroupInfo, TySpUserInfo user)
{
    m_pUserTable->insertItem(-1, user);
}

void QUserRegisterDlg::slotClickedMenuButton(int id)
{
    for (const QButtonItem* item : m_listButtons) {
        if (item->id == id)
            onMenuButton(id);
    }
}

void QUserRegisterDlg::onMenuButton(int id)
{
    switch (id) {
    case AddGroupButton:
        AddUserGroup();
        break;
    case ModifyGroupButton:
        ModifyUserGroupDlg();
        break;
    case DeleteGroupButton:
        DeleteUserGroup();
        break;
    case AddUserButton:
        AddUserDlg();
        break;
    case ModifyUserButton:
        ModifyUserDlg();
        break;
    case DeleteUserButton:
        DeleteUser();
        break;
    default:
        break;
    }
}

bool QUserRegisterDlg::IsAdministratorGroup(const TySpUserGroupInfo& group) const
{
    // The stored GUID is empty until a load finds the group; without this test a group that has no
    // GUID would match it.
    return group && !m_strAdministratorGuid.isEmpty() && group->user_group_guid == m_strAdministratorGuid;
}

// Login ID and name must both equal the built-in login ID. With built-in ID X, a user X named X
// matches, while a user X renamed to Y does not and is treated like other users.
bool QUserRegisterDlg::IsBuiltInAccount(const TySpUserInfo& user)
{
    const QString builtIn = CBuiltInAccount::Setting().GetLoginID();
    return user && user->id == builtIn && user->user_name == builtIn;
}

// Protected means not deletable: the built-in account and the user who is logged in now.
bool QUserRegisterDlg::IsProtectedUser(const TySpUserInfo& user) const
{
    return user && m_pConfig && (IsBuiltInAccount(user) || user->id == m_pConfig->Get_LoginUser());
}

void QUserRegisterDlg::slotCurrentGroupChanged(QString guid)
{
    for (const TySpUserGroupInfo& group : m_pGroupTree->getGroupAllList(false)) {
        if (group->user_group_guid != guid)
            continue;
        // The administrator group can be neither modified nor deleted. ModifyUserGroupDlg and
        // DeleteUserGroup check this again for themselves.
        const bool editable = !IsAdministratorGroup(group);
        Button(ModifyGroupButton)->setEnabled(editable);
        Button(DeleteGroupButton)->setEnabled(editable);
    }
    m_pUserTable->ChangeModel(guid);
    m_pUserTable->selectRow(0);
}

void QUserRegisterDlg::slotCurrentUserChanged(QString guid)
{
    const TySpUserInfo user = m_pUserTable->getSelectUserInfo(guid);
    if (!user)
        return;
    if (IsBuiltInAccount(user)) {
        Button(DeleteUserButton)->setEnabled(false);
        return;
    }
    Button(ModifyUserButton)->setEnabled(true);
    Button(DeleteUserButton)->setEnabled(!IsProtectedUser(user));
}

// Runs the editor modally and, if there is a window callback, keeps that window disabled
// meanwhile. saved is asked after exec() has returned, and its answer, not the dialog's result
// code, decides whether the edit counts.
bool QUserRegisterDlg::RunEditor(QDialog* editor, const std::function<bool()>& saved)
{
    SetupUxCallback* window = m_pSetupContainer->windowCallback;
    if (window)
        window->onEnableWindow(false);
    editor->exec();
    if (window)
        window->onEnableWindow(true);
    return saved();
}

void QUserRegisterDlg::Refuse(const QString& reason)
{
    qInfo().noquote() << "[QUserRegisterDlg::Refuse] INFO - refused:" << reason;
    Ask(QColorMessageBox::Warning, reason, QColorMessageBox::DoneOnly);
}

bool QUserRegisterDlg::Ask(int icon, const QString& text, int buttons)
{
    QColorMessageBox box(QColorMessageBox::Icon(icon), QString(), text, QColorMessageBox::ButtonRole(buttons), this,
                         m_pSetupContainer->mainContainer);
    return box.exec() == QDialog::Accepted;
}

void QUserRegisterDlg::AddUserGroup()
{
    if (!m_pGroupTree)
        return;
    // The editor is given this record itself to fill; if it is cancelled, the record never reaches
    // the views. The GUID is set up front because it names the group's table model and identifies
    // the group at the save.
    TySpUserGroupInfo group(new tagUserGroupStruct);
    group->user_group_guid = QUuid::createUuid().toString();
    group->authority = AuthorityTable::kAll;
    // The lists go to the editor by address, so they are declared before it and outlive it.
    QList<TySpUserGroupInfo> groups = m_pGroupTree->getGroupAllList(false);
    QAddUserGroupDlg editor(this, {}, m_pConfig);
    editor.LoadConfigData(UserEditorMode::AddGroup, &m_devices, &m_deviceGroups, &m_favorites, &groups, group);
    if (!RunEditor(&editor, [&] { return editor.IsSaveClicked(); }))
        return;
    AddUserGroup(TySpUserGroupInfo(), group);
    m_pGroupTree->setCurrentItem(group);
}

void QUserRegisterDlg::ModifyUserGroupDlg()
{
    const TySpUserGroupInfo selected = m_pGroupTree ? m_pGroupTree->getSelectIndexInfo() : TySpUserGroupInfo();
    if (!selected)
        return;
    if (IsAdministratorGroup(selected)) {
        Refuse(tr("The Administrator group can not be modified."));
        return;
    }
    // The editor gets the copy. Saving puts the copy into the tree; the configuration hears of it
    // in SaveUserGroupData.
    const TySpUserGroupInfo copy = GroupCopy(selected);
    QList<TySpUserGroupInfo> groups = m_pGroupTree->getGroupAllList(false);
    QAddUserGroupDlg editor(this, {}, m_pConfig);
    editor.LoadConfigData(UserEditorMode::ModifyGroup, &m_devices, &m_deviceGroups, &m_favorites, &groups, copy);
    if (RunEditor(&editor, [&] { return editor.IsSaveClicked(); }))
        m_pGroupTree->updateItem(TySpUserGroupInfo(), copy);
}

int QUserRegisterDlg::UsersBelow(const TySpUserGroupInfo& group) const
{
    int count = 0;
    // getGroupList starts with the group itself, so its own users count too. The count comes from
    // the models, not from the rows that a search leaves visible: a group with 2 users and
    // subgroups with 3 and 0 gives 5.
    for (const TySpUserGroupInfo& member : m_pGroupTree->getGroupList(group)) {
        if (const QUserListModel* model = m_pUserTable->GetModel(member->user_group_guid))
            count += model->rowCount();
    }
    return count;
}

void QUserRegisterDlg::DeleteUserGroup()
{
    const TySpUserGroupInfo selected = m_pGroupTree ? m_pGroupTree->getSelectIndexInfo() : TySpUserGroupInfo();
    if (IsAdministratorGroup(selected)) {
        Refuse(tr("The Administrator group can not be deleted."));
        return;
    }
    const int users = selected ? UsersBelow(selected) : 0;
    QString question = tr("Are you sure that you want to delete the selected user group(s)?");
    if (users > 0)
        question += QLatin1Char('\n') + tr("%1 user(s) will be deleted with it.").arg(users);
    if (!Ask(QColorMessageBox::Question, question, QColorMessageBox::OkCancel) || !selected)
        return;
    const QString loginGroup = GetLoginUserGroupGuid();
    // The logged-in user may sit in a subgroup, so the whole subtree is checked, not just the
    // selected group.
    if (!loginGroup.isEmpty() && IsExistUserGroup(selected, loginGroup)) {
        Ask(QColorMessageBox::Warning,
            tr("The selected user group can not be deleted. (Including the current login user information)"),
            QColorMessageBox::DoneOnly);
        return;
    }
    // removeItem() works on the current row, so the group asked about is made current first. Its
    // row goes only if the table has removed the group's model.
    m_pGroupTree->setCurrentItem(selected);
    if (m_pUserTable->RemoveModel(selected->user_group_guid))
        m_pGroupTree->removeItem();
}

void QUserRegisterDlg::AddUserDlg()
{
    const TySpUserGroupInfo group = m_pGroupTree ? m_pGroupTree->getSelectIndexInfo() : TySpUserGroupInfo();
    if (!group)
        return;
    TySpUserInfo user(new _JV_USER_INFO);
    user->permission_level = group->permission_level;
    user->authority = group->authority;
    user->user_group_index = group->user_group_index;
    user->user_group_guid = group->user_group_guid;
    user->user_guid = QUuid::createUuid().toString();
    QList<TySpUserGroupInfo> groups = m_pGroupTree->getGroupAllList(false);
    QList<TySpUserInfo> users;
    // Users of all groups are needed, not just of the selected one, because the name page refuses
    // a login ID that any listed user holds.
    GetUserAllListFromUi(users);
    QAddUserDlg editor(this, {}, m_pConfig);
    editor.LoadConfigData(UserEditorMode::AddUser, &m_devices, &m_deviceGroups, &m_favorites, &groups, &users, group,
                          user);
    if (!RunEditor(&editor, [&] { return editor.IsSaveClicked(); }))
        return;
    // The group may have been changed in the editor, so the permission level is taken from the one
    // chosen there.
    if (const TySpUserGroupInfo chosen = editor.CurrentGroup())
        user->permission_level = chosen->permission_level;
    // Making the user's group current switches the table to its model, so that the insert lands
    // there. With group A selected and B chosen in the editor, the tree moves to B before the user
    // is added.
    setCurrentUserGroup(user->user_group_guid);
    m_pUserTable->insertItem(-1, user);
}

TySpUserInfo QUserRegisterDlg::CurrentUser() const
{
    return m_pUserTable ? m_pUserTable->getSelectUserInfo(m_pUserTable->currentIndex()) : TySpUserInfo();
}

void QUserRegisterDlg::ModifyUserDlg()
{
    if (!m_pUserTable)
        return;
    const TySpUserInfo user = CurrentUser();
    if (!user) {
        Ask(QColorMessageBox::Warning, tr("Choose the user you want to edit."), QColorMessageBox::DoneOnly);
        return;
    }
    QList<TySpUserGroupInfo> groups = m_pGroupTree->getGroupAllList(false);
    TySpUserGroupInfo group;
    // Goes by GUID: the listing has just renumbered the groups, while the user may still hold an
    // older group number.
    for (const TySpUserGroupInfo& candidate : groups) {
        if (candidate->user_group_guid == user->user_group_guid)
            group = candidate;
    }
    if (!group) {
        Ask(QColorMessageBox::Warning, tr("This user is not included in the user group."),
            QColorMessageBox::DoneOnly);
        return;
    }
    const TySpUserInfo copy = UserCopy(user);
    QList<TySpUserInfo> users;
    GetUserAllListFromUi(users);
    QAddUserDlg editor(this, {}, m_pConfig);
    editor.LoadConfigData(UserEditorMode::ModifyUser, &m_devices, &m_deviceGroups, &m_favorites, &groups, &users,
                          group, copy);
    if (RunEditor(&editor, [&] { return editor.IsSaveClicked(); }))
        m_pUserTable->updateItem(copy);
}

void QUserRegisterDlg::DeleteUser()
{
    const TySpUserInfo user = CurrentUser();
    if (!user)
        return;
    if (IsProtectedUser(user)) {
        Refuse(IsBuiltInAccount(user) ? tr("The built-in account can not be deleted.")
                                      : tr("The current login user can not be deleted."));
        return;
    }
    m_pUserTable->removeItem(m_pUserTable->currentIndex());
}

// Adds the users of the tree's groups, in tree order, to the given list and returns the size of
// that whole list, so callers pass an empty one.
int QUserRegisterDlg::GetUserAllListFromUi(QList<TySpUserInfo>& users) const
{
    for (const TySpUserGroupInfo& group : m_pGroupTree->getGroupAllList(false)) {
        if (!group->user_group_guid.isEmpty())
            m_pUserTable->SelectModelList(group->user_group_guid, users);
    }
    return users.size();
}

// Reads the group from the page's users, so it reflects edits not yet saved. The result is empty
// when nobody is logged in or the user is not on the page.
QString QUserRegisterDlg::GetLoginUserGroupGuid() const
{
    const QString login = m_pConfig ? m_pConfig->Get_LoginUser() : QString();
    QList<TySpUserInfo> users;
    GetUserAllListFromUi(users);
    for (const TySpUserInfo& user : users) {
        if (!user->user_guid.isEmpty() && !user->user_group_guid.isEmpty() && !login.isEmpty() && user->id == login)
            return user->user_group_guid;
    }
    return QString();
}

bool QUserRegisterDlg::IsExistUserGroup(TySpUserGroupInfo group, QString guid) const
{
    for (const TySpUserGroupInfo& member : m_pGroupTree->getGroupList(group)) {
        if (member->user_group_guid == guid)
            return true;
    }
    return false;
}

void QUserRegisterDlg::setCurrentUserGroup(QString guid)
{
    for (const TySpUserGroupInfo& group : m_pGroupTree->getGroupAllList(false)) {
        if (group->user_group_guid == guid)
            m_pGroupTree->setCurrentItem(group);
    }
}

// Returns how many changes the configuration accepted, users and groups together. 0 can also mean
// that there is no configuration or that the views were not built.
int QUserRegisterDlg::SaveToDlgItems(QGlobalConfig* config, bool)
{
    if (!config || !m_pGroupTree)
        return 0;
    return SaveUserData(config) + SaveUserGroupData(config);
}

// Matches users by GUID in three passes: rights are cut to those of the group, stored users gone
// from the page are deleted, and the page's users are created or updated.
int QUserRegisterDlg::SaveUserData(QGlobalConfig* config)
{
    QList<TySpUserInfo> pageUsers;
    GetUserAllListFromUi(pageUsers);
    QMap<QString, TySpUserGroupInfo> treeGroups;
    for (const TySpUserGroupInfo& group : m_pGroupTree->getGroupAllList(false))
        treeGroups.insert(group->user_group_guid, group);
    QSet<QString> pageGuids;
    for (const TySpUserInfo& user : pageUsers) {
        // A user can not keep a right that the group lacks: authority 6 (110) in a group with 3
        // (011) becomes 2 (010). A user whose group is not in the tree keeps the value.
        if (const TySpUserGroupInfo group = treeGroups.value(user->user_group_guid))
            user->authority &= group->authority;
        pageGuids.insert(user->user_guid);
    }
    // By GUID: the tree renumbers the groups in place whenever it lists them, the users keep
    // their old numbers until the groups are saved.
    QSet<QString> groupGuids;
    for (const TySpUserGroupInfo& group : config->GetAllUserGroup(true))
        groupGuids.insert(group->user_group_guid);

    int count = 0;
    // Fetched once, before any change, so the deletions and the later search for existing users
    // work from the same list.
    const QList<TySpUserInfo> stored = config->GetAllUser(true);
    for (const TySpUserInfo& user : stored) {
        // Users of no group are not on the page and stay; so does the logged-in one. The
        // built-in account leaves the page only renamed (its delete refuses it otherwise),
        // and then goes like any other user.
        if (user->user_guid.isEmpty() || pageGuids.contains(user->user_guid)
            || !groupGuids.contains(user->user_group_guid) || user->id == config->Get_LoginUser())
            continue;
        // Deletions come before creations: if user u1 was deleted and a new u1 with another GUID
        // was added, the old one has been dealt with by the time CreateUser is called.
        count += Counted(config->DeleteUser(user->id, false), "SaveUserData", "delete the user", user->id);
    }
    for (TySpUserInfo user : pageUsers) {
        if (user->user_guid.isEmpty())
            continue;
        TySpUserInfo found;
        for (const TySpUserInfo& candidate : stored) {
            if (candidate->user_guid == user->user_guid)
                found = candidate;
        }
        // A GUID that is not stored means a new user. An unchanged user is neither written nor
        // counted.
        if (!found)
            count += Counted(config->CreateUser(user, false), "SaveUserData", "create the user", user->id);
        else if (!IsSameUser(found, user))
            count += Counted(config->UpdateUser(user, false), "SaveUserData", "update the user", user->id);
    }
    return count;
}

int QUserRegisterDlg::SaveUserGroupData(QGlobalConfig* config)
{
    const QList<TySpUserGroupInfo> stored = config->GetAllUserGroup(true);
    // This listing gives the groups their numbers and child lists for the save, following the tree
    // as it now stands. If B was deleted from A=1, B=2, C=3, then C becomes 2.
    const QList<TySpUserGroupInfo> treeGroups = m_pGroupTree->getGroupAllList(false);
    QSet<QString> treeGuids;
    for (const TySpUserGroupInfo& group : treeGroups)
        treeGuids.insert(group->user_group_guid);
    int count = 0;
    // Stored groups without a GUID are kept, as there is nothing to match them by.
    for (const TySpUserGroupInfo& group : stored) {
        if (!group->user_group_guid.isEmpty() && !treeGuids.contains(group->user_group_guid))
            count += Counted(config->DeleteUserGroup(group->user_group_guid, false), "SaveUserGroupData",
                             "delete the user group", group->user_group_name);
    }
    for (TySpUserGroupInfo group : treeGroups) {
        if (group->user_group_guid.isEmpty())
            continue;
        QList<TySpUserInfo> members;
        m_pUserTable->SelectModelList(group->user_group_guid, members);
        // Users follow their group's number: in the example above, C's users go from 3 to 2. This
        // is done before the comparison and for unchanged groups too, since a number can shift
        // without any edit to the group itself.
        for (const TySpUserInfo& user : members) {
            user->user_group_index = group->user_group_index;
            user->user_group_guid = group->user_group_guid;
        }
        TySpUserGroupInfo found;
        for (const TySpUserGroupInfo& candidate : stored) {
            if (candidate->user_group_guid == group->user_group_guid)
                found = candidate;
        }
        if (!found) {
            count += Counted(config->CreateUserGroup(group, false), "SaveUserGroupData", "create the user group",
                             group->user_group_name);
            continue;
        }
        if (!IsSameGroup(found, group))
            count += Counted(config->UpdateUserGroup(group, false), "SaveUserGroupData", "update the user group",
                             group->user_group_name);
    }
    return count;
}

void QUserRegisterDlg::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), m_backgroundColor);
}
