#pragma once

#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "FavoriteStruct.h"
#include "UserInfo.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class Brevmont;
class QGlobalConfig;
namespace UI {
class QJvSidePanel;
}

// The program's main window over a configuration of its own (the folders of a
// CProgramRig applied to this process), the built-in account logged in, and the records
// the side-panel tests store in its SQLite files.
class CSidePanelRig
{
public:
    static constexpr const char* kBuiltInId = "qorvy";
    static constexpr const char* kBuiltInPassword = "qorvy";
    // A camera model that no plug-in serves: its session never connects by itself.
    static constexpr int kNoPluginModel = 999;

    // Starts the main window and logs the built-in account in through the login dialog.
    bool Start();
    // The ordered shut-down of the main window.
    void Stop();

    Brevmont* Window() const { return m_pWindow; }
    QGlobalConfig* Hub() const;
    UI::QJvSidePanel* SidePanel() const;

    // Logs in with notice (every tree reloads); false when refused.
    bool LogIn(const QString& id = QLatin1String(kBuiltInId), const QString& password = QLatin1String(kBuiltInPassword));
    void LogOut();

    // Records stored in the configuration database, with the sequence given.
    TySpDeviceInfo AddCamera(const QString& name, int sequence, JV_DEVICE_TYPE type = JV_DEVICE_TYPE_ONVIF_CAMERA,
                             const QString& address = QStringLiteral("127.0.0.1"));
    TySpDeviceInfo AddRecorder(const QString& name, int sequence, const QList<int>& channelSequences);
    TySpDeviceGroupInfo AddGroup(const QString& name, int sequence, const TySpDeviceGroupInfo& parent,
                                 const QList<TySpDeviceInfo>& members);
    TySpFavoriteInfo AddFavorite(const QString& name, int sequence);
    // A user of the level who may use the devices and groups given, or every one when none.
    TySpUserInfo AddUser(const QString& id, int level, const QList<TySpDeviceInfo>& devices = {},
                         const QList<TySpDeviceGroupInfo>& groups = {});
    // Removes every device, group and favorite from memory and file.
    void Clear();

    // The live state as the status manager keeps it: the status entry's connection and
    // recording flags, then the device's update signal; a recorder's channels take the
    // connection too.
    static void SetOnline(const TySpDeviceInfo& device, bool connected, bool recording = false);

    // One column of a query on the configuration database file, row by row.
    QVariantList Column(const QString& sql, const QVariantList& values = {}) const;
    QString DatabasePath() const;
    // Makes the file refuse updates of the table, or accept them again.
    bool RefuseUpdates(const QString& table, bool refuse) const;

private:
    QSqlDatabase Side() const;

    Brevmont* m_pWindow = nullptr;
};
