// Favorites of the main window: applying one from a favorite tree and keeping the
// restore favorite, periodically from the auto-restore thread and once at shut-down.
#include "Brevmont.h"

#include "QFavoriteManager.h"
#include "QGlobalConfig.h"

#include <Basis/Common/InformationKeys.h>

#include <QMutex>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

// While auto-restore is off or nobody is logged in, the thread looks again after this.
constexpr qint64 kIdleSleepMs = 10000;
// The stop flag is tested at least this often while the thread waits for a capture.
constexpr unsigned long kStopPollMs = 10;
// The period range the preferences offer, in minutes.
constexpr int kMinPeriodMinutes = 1;
constexpr int kMaxPeriodMinutes = 60;
constexpr qint64 kMinuteMs = 60000;

// A capture the GUI thread hands to the auto-restore thread.
struct CaptureRequest
{
    QMutex mutex;
    bool done = false;
    QString text;
};

} // namespace

void Brevmont::slotApplyFavorite(QString sFavoGuid)
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const TySpFavoriteInfo favorite = hub->GetFavorite(sFavoGuid);
    if (!favorite) {
        qWarning("[Brevmont::slotApplyFavorite] no favorite %s", qPrintable(sFavoGuid));
        return;
    }
    hub->GetFavoriteMgr()->ApplyFavorite(*favorite, this);
}

QString Brevmont::CaptureRestoreFavorite()
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const QString login = hub->Get_LoginUser();
    const TySpUserInfo user = login.isEmpty() ? TySpUserInfo() : hub->GetUser(login);
    if (!user)
        return QString();
    QFavoriteManager* manager = hub->GetFavoriteMgr();
    tagFavoriteStruct favorite = manager->MakeWorkspace(*user, this);
    favorite.favorite_name = QLatin1String(InformationKey::RestoreFavorite);
    favorite.default_flag = true;
    return manager->ConvertFavoriteStruct(favorite);
}

void Brevmont::UpsertRestoreFavorite()
{
    const QString text = CaptureRestoreFavorite();
    if (!text.isEmpty())
        QGlobalConfig::GetInstance()->UpsertInformations(QLatin1String(InformationKey::RestoreFavorite), text);
}

QString Brevmont::RequestRestoreCapture()
{
    auto request = std::make_shared<CaptureRequest>();
    QMetaObject::invokeMethod(
        this,
        [this, request] {
            // Nobody waits for a capture once the stop flag is set.
            const QString text = m_stopAutoRestore.IsSet() ? QString() : CaptureRestoreFavorite();
            QMutexLocker locker(&request->mutex);
            request->text = text;
            request->done = true;
        },
        Qt::QueuedConnection);
    while (!m_stopAutoRestore.IsSet()) {
        {
            QMutexLocker locker(&request->mutex);
            if (request->done)
                return request->text;
        }
        QThread::msleep(kStopPollMs);
    }
    return QString();
}

void Brevmont::thAutoRestore()
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    while (!m_stopAutoRestore.IsSet()) {
        if (!hub->m_stPreference.auto_restore_enable || !hub->IsLogined()) {
            m_stopAutoRestore.WaitFor(kIdleSleepMs);
            continue;
        }
        const int minutes = std::clamp(hub->m_stPreference.auto_restore_min, kMinPeriodMinutes, kMaxPeriodMinutes);
        const QString text = RequestRestoreCapture();
        if (!text.isEmpty())
            hub->UpsertInformations(QLatin1String(InformationKey::RestoreFavorite), text);
        m_stopAutoRestore.WaitFor(minutes * kMinuteMs);
    }
}

void Brevmont::StartAutoRestore()
{
    if (m_thAutoRestore.joinable())
        return;
    m_stopAutoRestore.Clear();
    m_thAutoRestore = std::thread(&Brevmont::thAutoRestore, this);
}

void Brevmont::StopAutoRestore()
{
    m_stopAutoRestore.Set();
    if (m_thAutoRestore.joinable())
        m_thAutoRestore.join();
}
