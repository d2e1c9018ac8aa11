#include "QGlobalConfig.h"

#include "Basis/Common/DatabaseNames.h"
#include "BuiltInAccount.h"
#include "CBuiltInAccount.h"
#include "CPrivateFiles.h"
#include "CScratchFiles.h"
#include "CSqliteFiles.h"
#include "QActiveLogDatabase.h"
#include "QConfigDatabase.h"
#include "QConfigDatabaseFile.h"
#include "QEventDatabase.h"
#include "QFavoriteManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QUuid>
#include <QReadLocker>
#include <QWriteLocker>

namespace {

const int kBuiltInAuthority = 4095;
const int kBuiltInPermissionLevel = 0;

QString WorkFilePath(const QString& workDir, const char* fileName)
{
    return workDir + QLatin1Char('/') + QLatin1String(fileName);
}

} // namespace

QGlobalConfig* QGlobalConfig::pGlobalConfig = nullptr;
QMutex QGlobalConfig::initGloblaConfigMutex;

QGlobalConfig* QGlobalConfig::GetInstance()
{
    QMutexLocker lock(&initGloblaConfigMutex);
    if (!pGlobalConfig)
        pGlobalConfig = new QGlobalConfig();
    return pGlobalConfig;
}

void QGlobalConfig::SetInstance(QGlobalConfig* pHub)
{
    QMutexLocker lock(&initGloblaConfigMutex);
    pGlobalConfig = pHub;
}

QGlobalConfig::QGlobalConfig(QObject* parent)
    : CDataStore(nullptr, nullptr)
{
    Q_UNUSED(parent);
    qRegisterMetaType<_JVDEVICE_EVENT_INFO_T>("JVDEVICE_EVENT_INFO_T");
    InitCustomInfo();
    m_nChangeConfig = 0;
    m_customLayout.Initialize();
}

QGlobalConfig::~QGlobalConfig()
{
    m_customLayout.Release();
    ReleaseRecordLinks();
    delete m_pFavoriteMgr;
}

void QGlobalConfig::init()
{
    initWorkDirAndCatalogues();
    // Files of earlier starts, or of older versions, become private before any is read.
    CPrivateFiles::Tighten(m_strWorkDir);
    initConfigDatabase();
    initActiveLogDatabase();
    initEventDatabase();
    initLoadData();
}

void QGlobalConfig::initCopy()
{
    initWorkDirAndCatalogues();
    initLoadData();
}

void QGlobalConfig::initWorkDirAndCatalogues()
{
    m_strWorkDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    CPrivateFiles::MakeFolder(m_strWorkDir);
    qDebug() << "JOV2 WorkDir" << m_strWorkDir;
    qDebug() << "JOV2 ApplicationDir" << QCoreApplication::applicationDirPath();

    CDataStore::Initialize();
    m_modelDefineUtil.Initialize(QCoreApplication::applicationDirPath() + QStringLiteral("/ModelList.xml"));
    if (!m_pFavoriteMgr)
        m_pFavoriteMgr = new QFavoriteManager();
    m_clrCaptionBg = QColor(0, 0, 0, 153);
}

void QGlobalConfig::ApplyPendingRestore(const QString& strDbPath)
{
    // The journal of an unfinished write of the old database goes with it, and the
    // restored file brings its own: neither may be played back into the other.
    const QString strBackupPath = WorkFilePath(m_strWorkDir, DatabaseName::ConfigDatabaseBackupFile);
    if (!QFile::exists(strBackupPath)) {
        qDebug() << "Backup DB is nothing";
        return;
    }
    const QString strStamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString strFault = Database::QConfigDatabaseFile::Fault(strBackupPath);
    if (!strFault.isEmpty()) {
        const QString strAside = strBackupPath + QStringLiteral(".rejected-") + strStamp;
        const bool bAside = CSqliteFiles::Move(strBackupPath, strAside);
        qWarning().noquote() << QStringLiteral("[QGlobalConfig::ApplyPendingRestore] ERROR - the staged configuration "
                                               "%1 is not used (%2)%3; the program starts with %4")
                                    .arg(strBackupPath, strFault,
                                         bAside ? QStringLiteral(", set aside as ") + strAside : QString(), strDbPath);
        return;
    }
    const QString strKept = strDbPath + QStringLiteral(".before-restore-") + strStamp;
    if (!CSqliteFiles::Move(strDbPath, strKept)) {
        qWarning().noquote() << "[QGlobalConfig::ApplyPendingRestore] ERROR - ConfigDB Remove Failure; the program "
                                "starts with"
                             << strDbPath;
        return;
    }
    if (!CSqliteFiles::Move(strBackupPath, strDbPath)) {
        CSqliteFiles::Move(strKept, strDbPath);
        qWarning().noquote() << "[QGlobalConfig::ApplyPendingRestore] ERROR - ConfigBackupDB Rename Failure; the "
                                "program starts with"
                             << strDbPath;
        return;
    }
    qInfo().noquote() << QStringLiteral("[QGlobalConfig::ApplyPendingRestore] the program starts with the restored "
                                        "configuration %1; the previous one is kept as %2")
                             .arg(strDbPath, strKept);
}

void QGlobalConfig::OpenConfigDatabase(const QString& strDbPath)
{
    Database::QConfigDatabase* pDatabase = Database::QConfigDatabase::GetInstance();
    auto open = [&] {
        CPrivateFiles::Reserve(strDbPath);
        pDatabase->initLedgrin(strDbPath, QLatin1String(DatabaseDriver::Sqlite), QString(), QString(), QString(),
                               QString());
    };
    const bool bExisted = QFile::exists(strDbPath);
    open();
    const QString strDamage = bExisted ? pDatabase->damage().simplified() : QString();
    if (strDamage.isEmpty())
        return;
    pDatabase->closeLedgrin();
    const QString strKept
        = strDbPath + QDateTime::currentDateTime().toString(QStringLiteral("'.damaged-'yyyyMMdd-HHmmss"));
    if (CSqliteFiles::Move(strDbPath, strKept)) {
        m_strStartupNotice = QStringLiteral("The configuration database %1 is damaged (%2). It was kept unchanged as %3; "
                                            "the program starts with a new configuration.")
                                 .arg(strDbPath, strDamage, strKept);
    } else {
        m_strStartupNotice = QStringLiteral("The configuration database %1 is damaged (%2) and could not be set aside "
                                            "as %3; the program goes on with it.")
                                 .arg(strDbPath, strDamage, strKept);
    }
    qWarning().noquote() << "[QGlobalConfig::OpenConfigDatabase] ERROR -" << m_strStartupNotice;
    open();
}

void QGlobalConfig::initConfigDatabase()
{
    Database::QConfigDatabase* pDatabase = Database::QConfigDatabase::GetInstance();
    const QString strDbPath = WorkFilePath(m_strWorkDir, DatabaseName::ConfigDatabaseFile);
    // What an export or an import killed half-way left beside its files.
    CScratchFiles::RemoveLeftovers(m_strWorkDir);
    ApplyPendingRestore(strDbPath);
    OpenConfigDatabase(strDbPath);
    pDatabase->createTable();

    if (!pDatabase->isExistAdminAccount()) {
        int nGroupIndex = pDatabase->GetExistAdminGroupIndex();
        if (nGroupIndex == -1) {
            TySpUserGroupInfo spGroup(new tagUserGroupStruct());
            spGroup->user_group_name = QCoreApplication::translate("Database::QConfigDatabase", BuiltInAccount::GroupName);
            spGroup->permission_level = kBuiltInPermissionLevel;
            spGroup->authority = kBuiltInAuthority;
            if (pDatabase->insertTblUserGroups(spGroup))
                nGroupIndex = spGroup->user_group_index;
        }
        TySpUserInfo spUser(new _JV_USER_INFO());
        spUser->id = CBuiltInAccount::Setting().GetLoginID();
        spUser->password = CBuiltInAccount::Setting().GetPassword();
        spUser->user_name = spUser->id;
        spUser->user_group_index = nGroupIndex;
        spUser->permission_level = kBuiltInPermissionLevel;
        spUser->authority = kBuiltInAuthority;
        spUser->full_access = true;
        if (!pDatabase->insertTblUsers(spUser))
            qWarning("[QGlobalConfig::initConfigDatabase] ERROR - the built-in account could not be stored");
    }

    if (!pDatabase->isExistDefaultLayout())
        pDatabase->insertTblDefaultLayouts();

    if (!pDatabase->isExistRootMapGroup()) {
        TySpMapGroup spRoot(new stMapGroup());
        spRoot->map_group_guid = QStringLiteral("root");
        spRoot->map_group_name = QStringLiteral("Root");
        spRoot->parent_map_group_guid = QLatin1String("");
        spRoot->sequence = 0;
        pDatabase->insertTblMapGroup(spRoot);
    }
}

void QGlobalConfig::initActiveLogDatabase()
{
    Database::QActiveLogDatabase* pDatabase = Database::QActiveLogDatabase::GetInstance();
    const QString strDbPath = WorkFilePath(m_strWorkDir, DatabaseName::ActiveLogDatabaseFile);
    CPrivateFiles::Reserve(strDbPath);
    pDatabase->initLedgrin(strDbPath,
                           QLatin1String(DatabaseDriver::Sqlite), QString(), QString(), QString(), QString());
    pDatabase->createTable();
}

void QGlobalConfig::initEventDatabase()
{
    Database::QEventDatabase* pDatabase = Database::QEventDatabase::GetInstance();
    const QString strDbPath = WorkFilePath(m_strWorkDir, DatabaseName::EventDatabaseFile);
    CPrivateFiles::Reserve(strDbPath);
    pDatabase->initLedgrin(strDbPath,
                           QLatin1String(DatabaseDriver::Sqlite), QString(), QString(), QString(), QString());
    pDatabase->createTable();
}

void QGlobalConfig::initLoadData()
{
    m_bLoadComplete = true;
    initLoadInformations();
    initLoadDevices();
    initLoadDeviceGroups();
    initLoadFavorite();
    initLoadLayout();
    initLoadUserGroups();
    initLoadUsers();
    initLoadEventPolicy();
    initLoadPreference();
    initLoadMaps();
}

void QGlobalConfig::initLoadMaps()
{
    initLoadMapDeviceGroupToDevice();
    initLoadMapGroupToMap();
    initLoadMapDevice();
    initLoadMapDeviceGroup();
    initLoadMap();
    initLoadMapGroup();
    checkLostMapData();
}

void QGlobalConfig::initLoadInformations()
{
    QMap<QString, QString> mapInformations;
    if (!Database::QConfigDatabase::GetInstance()->selectTblInformations(mapInformations))
        return;
    QWriteLocker lock(&m_lckConfig);
    m_mapInformations = mapInformations;
}

void QGlobalConfig::ReleaseRecordLinks()
{
    QReadLocker lock(&m_lckConfig);
    for (const TySpDeviceInfo& spDevice : qAsConst(m_mapDevices))
        spDevice->RemoveAllGroup();
    for (const TySpDeviceGroupInfo& spGroup : qAsConst(m_mapDeviceGroups))
        spGroup->child_groups.clear();
    for (const TySpUserGroupInfo& spGroup : qAsConst(m_mapUserGroups))
        spGroup->child_groups.clear();
}

void QGlobalConfig::SetChangeConfig(quint16 nMask)
{
    if (nMask == 0) {
        m_nChangeConfig = 0;
        return;
    }
    m_nChangeConfig |= nMask & (ChangeDevices | ChangeUsers | ChangeEvents | ChangeMaps);
}

void QGlobalConfig::ImportDatabase(const QString& strStatement)
{
    emit signalImportDatabase(strStatement);
}

void QGlobalConfig::ImportEventDatabase(const QString& strStatement, const QByteArray& inData,
                                        const QByteArray& outData, const QByteArray& scheduleData)
{
    emit signalImportEventDatabase(strStatement, inData, outData, scheduleData);
}

void QGlobalConfig::UpdateConfigDatabase()
{
    emit signalUpdateConfigDatabase();
}

void QGlobalConfig::DeleteLogPeriod()
{
    const QDateTime cutoff = QDateTime::currentDateTime().addMonths(-m_stPreference.log_storage_period);
    Database::QActiveLogDatabase::GetInstance()->DeleteLogPeriod(cutoff);
}

QString QGlobalConfig::CreateGUID()
{
    return QUuid::createUuid().toString();
}

int QGlobalConfig::GetPBStreamType() const
{
    switch (m_stPreference.live_stream) {
    case LIVE_STREAM_1:
        return 0;
    case LIVE_STREAM_2:
        return 1;
    default:
        return 2;
    }
}

int QGlobalConfig::GetLiveStreamType() const
{
    return GetPBStreamType();
}
