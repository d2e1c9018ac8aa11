/*
 * Runs the program's real main window inside the test process and fills its configuration with
 * records for the side panel. Start brings the window up and gets through the login dialog, and
 * Stop takes it down again. The Add methods, Clear and the login calls all go through the
 * QGlobalConfig singleton that Hub returns, so the program learns of each change in the usual way.
 * Column and RefuseUpdates go round it: they use a separate SQLite connection to the same database
 * file, to read what was really stored or to make writes fail.
 */
#include "CSidePanelRig.h"

#include "Brevmont.h"
#include "DevStatus.h"
#include "MainPanel.h"
#include "QDeviceEventManager.h"
#include "QFavoriteManager.h"
#include "QGlobalConfig.h"
#include "QProgramLogin.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QUuid>

namespace {

// Upper limit in milliseconds for the login in Start.
constexpr int kLoginMs = 30000;

} // namespace

// False means that the window has no skin entry, the login did not register in time or the window
// was not exposed. The window pointer stays set in these cases, so Stop still has something to
// close.
bool CSidePanelRig::Start()
{
    // Both names are set before the instance exists, because QSettings and QStandardPaths derive
    // their locations from them.
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    Brevmont::SetStartPause(0);
    m_pWindow = Brevmont::GetInstance();
    // The login dialog opens from the event loop; the built-in account logs in.
    QTimer login;
    // Each tick does nothing until the login dialog is the active modal widget, so it does not
    // matter when the dialog opens.
    QObject::connect(&login, &QTimer::timeout, [] {
        auto* dialog = qobject_cast<UI::QProgramLogin*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The fields are told apart only by their order among the dialog's children: the first
        // takes the id, the second the password.
        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        fields.at(0)->setText(QLatin1String(kBuiltInId));
        fields.at(1)->setText(QLatin1String(kBuiltInPassword));
        QTest::keyClick(fields.at(1), Qt::Key_Return);
    });
    // Armed before the window starts, and it ticks in whichever event loop is running, a modal
    // dialog's own loop included. The timer is a local, so it ends with this method.
    login.start(20);
    m_pWindow->Start();
    if (!m_pWindow->GetSkinEntry())
        return false;
    m_pWindow->show();
    // The wait processes events, which lets the dialog open and the timer fill it in. Exposure is
    // checked only once the login has succeeded.
    return QTest::qWaitFor([] { return QGlobalConfig::GetInstance()->IsLogined(); }, kLoginMs)
        && QTest::qWaitForWindowExposed(m_pWindow);
}

// Without a window this does nothing, so a second call has no effect.
void CSidePanelRig::Stop()
{
    if (!m_pWindow)
        return;
    m_pWindow->closeWindowEx();
    Brevmont::DeleteInstance();
    // SidePanel tests this pointer and gives null from here on.
    m_pWindow = nullptr;
}

QGlobalConfig* CSidePanelRig::Hub() const
{
    return QGlobalConfig::GetInstance();
}

UI::QJvSidePanel* CSidePanelRig::SidePanel() const
{
    SELVANTAV2::MainPanel* panel = m_pWindow ? m_pWindow->GetMainPanel(0) : nullptr;
    return panel ? panel->getSidePanelWidget() : nullptr;
}

bool CSidePanelRig::LogIn(const QString& id, const QString& password)
{
    return Hub()->Set_LoginUser(id, password, true);
}

// A logout is the same call as a login, with an empty id and password.
void CSidePanelRig::LogOut()
{
    Hub()->Set_LoginUser(QString(), QString(), true);
}

// Gives a null pointer when either the creation or the later update is refused.
TySpDeviceInfo CSidePanelRig::AddCamera(const QString& name, int sequence, JV_DEVICE_TYPE type, const QString& address)
{
    TySpDeviceInfo camera(new DEVICE_INFO);
    camera->SetDeviceType(type);
    camera->SetDeviceName(name);
    camera->SetYVOModelID(kNoPluginModel);
    camera->SetAddress(address);
    camera->SetLoginID(QStringLiteral("admin"));
    camera->SetLoginPassword(QStringLiteral("pw"));
    if (!Hub()->CreateDevice(camera, true, true))
        return {};
    // Set after the creation, so a second write is needed to store it.
    camera->SetSequence(unsigned(sequence));
    return Hub()->UpdateDevice(camera, true) ? camera : TySpDeviceInfo();
}

// The recorder is stored first because its channels need its device index as their parent. Channel
// numbers count from 0 and names from 1: name "N" with sequences {3, 1} gives "N-1" on channel 0
// with sequence 3 and "N-2" on channel 1 with sequence 1.
TySpDeviceInfo CSidePanelRig::AddRecorder(const QString& name, int sequence, const QList<int>& channelSequences)
{
    TySpDeviceInfo recorder = AddCamera(name, sequence, JV_DEVICE_TYPE_ARDOVA_NVR);
    if (!recorder)
        return {};
    for (int channel = 0; channel < channelSequences.size(); ++channel) {
        TySpDeviceInfo child(new DEVICE_INFO);
        child->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_NVR_CAM);
        child->SetDeviceName(QStringLiteral("%1-%2").arg(name).arg(channel + 1));
        child->SetDeviceChannel(channel);
        child->SetParentDeviceIndex(recorder->GetDeviceIndex());
        if (!Hub()->CreateDevice(child, true, true))
            return {};
        // The channels get no update call of their own; the recorder's update after the loop is
        // the only one that follows.
        child->SetSequence(unsigned(channelSequences.at(channel)));
    }
    return Hub()->UpdateDevice(recorder, true) ? recorder : TySpDeviceInfo();
}

TySpDeviceGroupInfo CSidePanelRig::AddGroup(const QString& name, int sequence, const TySpDeviceGroupInfo& parent,
                                            const QList<TySpDeviceInfo>& members)
{
    TySpDeviceGroupInfo group(new _DEVICE_GROUP_INFO);
    group->device_group_name = name;
    group->sequence = sequence;
    // Without a parent the group is stored with parent index 0.
    group->parent_device_group_index = parent ? parent->device_group_index : 0;
    group->device_list = QGlobalConfig::DeviceListToString(members, true);
    if (!Hub()->CreateDeviceGroup(group, true))
        return {};
    // The new row numbers itself; the group takes the sequence given.
    group->sequence = sequence;
    // Only the guid is passed, so the sequence set above counts only if the hub holds this same
    // object.
    return Hub()->UpdateDeviceGroup(group->device_group_guid) ? group : TySpDeviceGroupInfo();
}

// The favorite belongs to the user logged in at the time of the call, so log in as the intended
// owner first.
TySpFavoriteInfo CSidePanelRig::AddFavorite(const QString& name, int sequence)
{
    TySpFavoriteInfo favorite(new tagFavoriteStruct);
    favorite->favorite_name = name;
    favorite->sequence = sequence;
    favorite->login_id = Hub()->Get_LoginUser();
    // The XML is made from the record itself, so name, sequence and owner must be filled in before
    // this line.
    favorite->favorite_xml = Hub()->GetFavoriteMgr()->ConvertFavoriteStruct(*favorite);
    if (!Hub()->CreateFavorite(favorite, true))
        return {};
    favorite->sequence = sequence;
    return Hub()->UpdateFavorite(favorite->favorite_guid) ? favorite : TySpFavoriteInfo();
}

TySpUserInfo CSidePanelRig::AddUser(const QString& id, int level, const QList<TySpDeviceInfo>& devices,
                                    const QList<TySpDeviceGroupInfo>& groups)
{
    TySpUserInfo user(new _JV_USER_INFO);
    user->id = id;
    user->password = QStringLiteral("pw");
    user->permission_level = level;
    user->authority = 4095;
    // One device or one group is enough to turn full access off; it is on only when both lists are
    // empty.
    user->full_access = devices.isEmpty() && groups.isEmpty();
    user->all_favorites = true;
    for (const TySpDeviceInfo& device : devices)
        user->allowed_devices.insert(device->GetGuid(), device);
    for (const TySpDeviceGroupInfo& group : groups)
        user->allowed_device_groups.insert(group->device_group_guid, group);
    return Hub()->CreateUser(user, false) ? user : TySpUserInfo();
}

// Favorites and groups go before the devices they may refer to. Users made by AddUser are not
// touched.
void CSidePanelRig::Clear()
{
    for (TySpFavoriteInfo favorite : Hub()->GetAllFavorite(true))
        Hub()->DeleteFavorite(favorite->favorite_guid, true);
    for (TySpDeviceGroupInfo group : Hub()->GetAllDeviceGroup(true))
        Hub()->DeleteDeviceGroup(group, true);
    for (TySpDeviceInfo device : Hub()->GetAllDevice(true)) {
        // Recorder channels are not deleted one by one here, only the devices that stand on their
        // own.
        if (!IsNVRCamera(device->GetDeviceType()))
            Hub()->DeleteDevice(device, true);
    }
}

// The recording flag is not handed down: a recorder set to connected and recording leaves its
// channels connected but not recording.
void CSidePanelRig::SetOnline(const TySpDeviceInfo& device, bool connected, bool recording)
{
    // A recorder's channels follow its connection, as the status manager writes them.
    for (const TySpDeviceInfo& channel : device->GetChildDevices())
        SetOnline(channel, connected);
    QSharedPointer<_DEVSTATUS> status;
    // A device without a status entry still gets its new tree state and the signal below.
    if (QDeviceEventManager::GetInstance()->GetDeviceStatus(device->GetGuid(), status)) {
        status->SetConnected(connected);
        status->SetRecordVideo(recording);
    }
    device->SetDeviceStatus(connected ? TREE_CAMERA_CONNECTED : TREE_CAMERA_DISCONNECTED);
    // Comes last, so that whoever reacts to the signal reads the new state.
    emit device->signalUpdate();
}

QString CSidePanelRig::DatabasePath() const
{
    return QDir(Hub()->GetWorkDir()).filePath(QStringLiteral("configDatabase.db3"));
}

// The connection is opened on first use and then found again by its name, which keeps it apart
// from the program's own connections.
QSqlDatabase CSidePanelRig::Side() const
{
    const QString name = QStringLiteral("side-panel-test");
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    QSqlDatabase side = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    side.setDatabaseName(DatabasePath());
    // Lets SQLite wait up to two seconds for a lock held by the program instead of failing at
    // once. Options take effect only when set before open.
    side.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    side.open();
    return side;
}

// Values are bound to the placeholders in the order given. A failed query logs a warning and
// returns an empty list, just as a query without rows does.
QVariantList CSidePanelRig::Column(const QString& sql, const QVariantList& values) const
{
    QSqlQuery query(Side());
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    QVariantList column;
    if (!query.exec()) {
        qWarning("query failed: %s", qUtf8Printable(query.lastError().text()));
        return column;
    }
    while (query.next())
        column << query.value(0);
    return column;
}

// The trigger is stored in the database file, so it also stops updates made over the program's
// connection; inserts and deletes still pass. It fires per row, so an update that matches no row
// succeeds. Refusing twice, or accepting without a refusal in place, returns false.
bool CSidePanelRig::RefuseUpdates(const QString& table, bool refuse) const
{
    QSqlQuery query(Side());
    const QString trigger = QStringLiteral("refuse_%1").arg(table);
    return query.exec(refuse ? QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON %2 BEGIN SELECT RAISE(ABORT, "
                                              "'refused'); END;")
                                   .arg(trigger, table)
                             : QStringLiteral("DROP TRIGGER %1;").arg(trigger));
}
