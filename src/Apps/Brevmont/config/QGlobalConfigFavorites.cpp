// The favorites and user view layouts of QGlobalConfig.
#include "QGlobalConfig.h"

#include "QActiveLogDatabase.h"
#include "QConfigDatabase.h"
#include "QFavoriteManager.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

namespace {

void AddUserLog(_UserLogType eKind, const QString& strUser, const QString& strText)
{
    Database::QActiveLogDatabase::GetInstance()->addUserLog(eKind, strUser, QString(), strText);
}

template <class Record> void SortByIndex(QList<Record>& listRecords, qint64 Record::element_type::*pIndex)
{
    std::sort(listRecords.begin(), listRecords.end(),
              [pIndex](const Record& a, const Record& b) { return (*a).*pIndex < (*b).*pIndex; });
}

// The index text without the parts that read as nIndex.
QString WithoutIndex(const QString& strIndexes, qint64 nIndex)
{
    QStringList listKept;
    for (const QString& strPart : strIndexes.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
        if (strPart.toInt(nullptr, 10) != nIndex)
            listKept.append(strPart);
    }
    return listKept.join(QLatin1Char(','));
}

CLayoutItem LayoutItemOf(const tagLayoutStruct& layout)
{
    CLayoutItem item(layout.strLayoutXml);
    item.strKey = layout.strGuid;
    item.nLayoutIndex = static_cast<int>(layout.nLayoutIndex);
    return item;
}

} // namespace

void QGlobalConfig::initLoadFavorite()
{
    QList<TySpFavoriteInfo> listFavorites;
    Database::QConfigDatabase::GetInstance()->selectTblFavorites(listFavorites);
    for (const TySpFavoriteInfo& spFavorite : qAsConst(listFavorites)) {
        if (spFavorite->favorite_guid.isEmpty())
            spFavorite->favorite_guid = CreateGUID();
        const tagFavoriteStruct parsed = m_pFavoriteMgr->ConvertFavoriteXml(spFavorite->favorite_xml);
        spFavorite->login_id = parsed.login_id;
        spFavorite->login_password = parsed.login_password;
        spFavorite->default_flag = parsed.default_flag;
        spFavorite->panels = parsed.panels;
        QWriteLocker lock(&m_lckConfig);
        m_mapFavorites.insert(spFavorite->favorite_guid, spFavorite);
        if (spFavorite->default_flag)
            m_strStartupFavorite = spFavorite->favorite_guid;
    }
}

TySpFavoriteInfo QGlobalConfig::GetFavorite(const int& nIndex)
{
    return FindFirst(m_mapFavorites,
                     [nIndex](const tagFavoriteStruct& favorite) { return favorite.favorite_index == nIndex; });
}

TySpFavoriteInfo QGlobalConfig::GetFavorite(const QString& strGuid)
{
    QReadLocker lock(&m_lckConfig);
    return m_mapFavorites.value(strGuid);
}

QString QGlobalConfig::GetStartupFavorite()
{
    QReadLocker lock(&m_lckConfig);
    return m_strStartupFavorite;
}

QList<TySpFavoriteInfo> QGlobalConfig::GetAllFavorite(bool allFavorites)
{
    return ListForLoginUser(
        m_mapFavorites, allFavorites,
        [this](const QString& strLogin, const tagFavoriteStruct& favorite) {
            return IsUserFavorite(strLogin, favorite.favorite_guid);
        },
        [](const TySpFavoriteInfo& a, const TySpFavoriteInfo& b) { return a->favorite_index < b->favorite_index; });
}

bool QGlobalConfig::CreateFavorite(TySpFavoriteInfo& spFavorite, bool writeDb)
{
    if (!spFavorite)
        return false;
    const QString strLogin = Get_LoginUser();
    const TySpUserInfo spUser = writeDb ? GetUser(strLogin) : TySpUserInfo();
    if (writeDb && !spUser) {
        qWarning("[QGlobalConfig::CreateFavorite] ERROR - nobody is logged in to own the favorite");
        return false;
    }
    if (writeDb && !Database::QConfigDatabase::GetInstance()->insertTblFavorites(spFavorite))
        return false;
    if (writeDb)
        AddUserLog(USERLOG_FAVORITE_ADD, strLogin, QString());
    if (spFavorite->favorite_guid.isEmpty())
        spFavorite->favorite_guid = CreateGUID();
    {
        QWriteLocker lock(&m_lckConfig);
        m_mapFavorites.insert(spFavorite->favorite_guid, spFavorite);
        if (spFavorite->default_flag)
            m_strStartupFavorite = spFavorite->favorite_guid;
    }
    if (spUser && !spUser->allowed_favorites.contains(spFavorite->favorite_guid)) {
        spUser->allowed_favorites.insert(spFavorite->favorite_guid, spFavorite);
        QList<TySpFavoriteInfo> listAllowed = spUser->allowed_favorites.values();
        SortByIndex(listAllowed, &tagFavoriteStruct::favorite_index);
        spUser->allow_favorite = FavoriteListToString(listAllowed);
        TySpUserInfo spWritten = spUser;
        UpdateUser(spWritten, true);
    }
    return true;
}

bool QGlobalConfig::DeleteFavorite(const QString& strGuid, bool writeDb)
{
    const TySpFavoriteInfo spFavorite = GetFavorite(strGuid);
    if (!spFavorite)
        return false;
    if (writeDb) {
        if (!Database::QConfigDatabase::GetInstance()->deleteTblFavorites(static_cast<int>(spFavorite->favorite_index)))
            return false;
        AddUserLog(USERLOG_FAVORITE_DELETE, Get_LoginUser(), QString());
    }
    for (TySpUserInfo& spUser : GetAllUser()) {
        if (spUser->allowed_favorites.remove(strGuid) == 0)
            continue;
        spUser->allow_favorite = WithoutIndex(spUser->allow_favorite, spFavorite->favorite_index);
        if (writeDb && !Database::QConfigDatabase::GetInstance()->updateTblUsers(spUser))
            qWarning("[QGlobalConfig::DeleteFavorite] ERROR - user %d could not be written", spUser->user_index);
    }
    QWriteLocker lock(&m_lckConfig);
    if (m_strStartupFavorite == strGuid)
        m_strStartupFavorite.clear();
    return m_mapFavorites.remove(strGuid) > 0;
}

bool QGlobalConfig::UpdateFavorite(const QString& strGuid)
{
    const TySpFavoriteInfo spFavorite = GetFavorite(strGuid);
    if (!spFavorite || !Database::QConfigDatabase::GetInstance()->updateTblFavorites(spFavorite))
        return false;
    {
        // The start-up favorite follows the stored flag.
        QWriteLocker lock(&m_lckConfig);
        if (spFavorite->default_flag)
            m_strStartupFavorite = strGuid;
        else if (m_strStartupFavorite == strGuid)
            m_strStartupFavorite.clear();
    }
    AddUserLog(USERLOG_FAVORITE_MODIFY, Get_LoginUser(), spFavorite->favorite_name);
    return true;
}

bool QGlobalConfig::UpdateFavoriteDB()
{
    QList<TySpFavoriteInfo> listFavorites;
    {
        QReadLocker lock(&m_lckConfig);
        listFavorites = m_mapFavorites.values();
    }
    bool bAllWritten = true;
    for (const TySpFavoriteInfo& spFavorite : qAsConst(listFavorites)) {
        if (!Database::QConfigDatabase::GetInstance()->updateTblFavorites(spFavorite)) {
            qWarning("[QGlobalConfig::UpdateFavoriteDB] ERROR - favorite %lld could not be written",
                     spFavorite->favorite_index);
            bAllWritten = false;
        }
    }
    return bAllWritten;
}

QString QGlobalConfig::FavoriteListToString(QList<TySpFavoriteInfo> listFavorites)
{
    QList<qint64> listIndexes;
    for (const TySpFavoriteInfo& spFavorite : qAsConst(listFavorites)) {
        if (spFavorite)
            listIndexes.append(spFavorite->favorite_index);
    }
    return IndexesToText(listIndexes);
}

QList<TySpFavoriteInfo> QGlobalConfig::FavoriteListFromString(QString strIndexes)
{
    return RecordsFromText(strIndexes, [this](int nIndex) { return GetFavorite(nIndex); });
}

void QGlobalConfig::initLoadLayout()
{
    QList<QSharedPointer<tagLayoutStruct>> listLayouts;
    Database::QConfigDatabase::GetInstance()->selectTblLayouts(listLayouts);
    QWriteLocker lock(&m_lckConfig);
    m_customLayout.Release();
    QList<QSharedPointer<tagLayoutStruct>> listUnnumbered;
    for (const QSharedPointer<tagLayoutStruct>& spLayout : qAsConst(listLayouts)) {
        if (spLayout->strGuid.isEmpty())
            spLayout->strGuid = CreateGUID();
        m_mapLayouts.insert(spLayout->strGuid, spLayout);
        CLayoutItem item;
        if (spLayout->nViewLayout > 0 && !m_customLayout.GetLayout(spLayout->nViewLayout, item)) {
            CLayoutItem stored = LayoutItemOf(*spLayout);
            m_customLayout.SetLayout(spLayout->nViewLayout, stored);
        } else {
            listUnnumbered.append(spLayout);
        }
    }
    // Rows without a number of their own take the lowest free ones, in row order.
    for (const QSharedPointer<tagLayoutStruct>& spLayout : qAsConst(listUnnumbered)) {
        CLayoutItem item = LayoutItemOf(*spLayout);
        spLayout->nViewLayout = m_customLayout.AddLayout(item);
    }
}

QList<QSharedPointer<tagLayoutStruct>> QGlobalConfig::GetAllLayout()
{
    QList<QSharedPointer<tagLayoutStruct>> listLayouts;
    {
        QReadLocker lock(&m_lckConfig);
        listLayouts = m_mapLayouts.values();
    }
    SortByIndex(listLayouts, &tagLayoutStruct::nLayoutIndex);
    return listLayouts;
}

QSharedPointer<tagLayoutStruct> QGlobalConfig::GetLayout(const int& nIndex)
{
    return FindFirst(m_mapLayouts, [nIndex](const tagLayoutStruct& layout) { return layout.nLayoutIndex == nIndex; });
}

QSharedPointer<tagLayoutStruct> QGlobalConfig::GetLayout(const QString& strGuid)
{
    QReadLocker lock(&m_lckConfig);
    return m_mapLayouts.value(strGuid);
}

bool QGlobalConfig::CreateLayout(QSharedPointer<tagLayoutStruct>& spLayout)
{
    if (!spLayout)
        return false;
    {
        QReadLocker lock(&m_lckConfig);
        CLayoutItem used;
        if (spLayout->nViewLayout <= 0 || m_customLayout.GetLayout(spLayout->nViewLayout, used))
            spLayout->nViewLayout = m_customLayout.FindViewLayout();
    }
    if (!Database::QConfigDatabase::GetInstance()->insertTblLayouts(spLayout))
        return false;
    if (spLayout->strGuid.isEmpty())
        spLayout->strGuid = CreateGUID();
    {
        QWriteLocker lock(&m_lckConfig);
        m_mapLayouts.insert(spLayout->strGuid, spLayout);
        CLayoutItem item = LayoutItemOf(*spLayout);
        m_customLayout.SetLayout(spLayout->nViewLayout, item);
    }
    AddUserLog(USERLOG_CUSTOM_LAYOUT_ADD, Get_LoginUser(), spLayout->strLayoutName);
    return true;
}

bool QGlobalConfig::DeleteLayout(const QString& strGuid)
{
    const QSharedPointer<tagLayoutStruct> spLayout = GetLayout(strGuid);
    if (!spLayout || !Database::QConfigDatabase::GetInstance()->deleteTblLayouts(static_cast<int>(spLayout->nLayoutIndex)))
        return false;
    {
        QWriteLocker lock(&m_lckConfig);
        m_customLayout.DeleteLayout(spLayout->nViewLayout);
        m_mapLayouts.remove(strGuid);
    }
    AddUserLog(USERLOG_CUSTOM_LAYOUT_DELETE, Get_LoginUser(), spLayout->strLayoutName);
    return true;
}

bool QGlobalConfig::UpdateLayout(const QString& strGuid)
{
    const QSharedPointer<tagLayoutStruct> spLayout = GetLayout(strGuid);
    // The layout set changes only with the stored row.
    if (!spLayout || !Database::QConfigDatabase::GetInstance()->updateTblLayouts(spLayout))
        return false;
    QWriteLocker lock(&m_lckConfig);
    CLayoutItem item = LayoutItemOf(*spLayout);
    m_customLayout.SetLayout(spLayout->nViewLayout, item);
    return true;
}

bool QGlobalConfig::UpdateLayoutDB()
{
    for (const QSharedPointer<tagLayoutStruct>& spLayout : GetAllLayout())
        Database::QConfigDatabase::GetInstance()->updateTblLayouts(spLayout);
    return true;
}
