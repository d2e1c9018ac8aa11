// Mouse events through the windows, as the window system gives them, with the held button.
#define QTEST_QPA_MOUSE_HANDLING

#include "FavoriteTesting.h"

#include "Brevmont.h"
#include "CAppRig.h"
#include "CBuiltInLogin.h"
#include "CEngineFixture.h"
#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "QFavoriteManager.h"
#include "QGlobalConfig.h"
#include "QJvToolBoxItem.h"
#include "ScreenProbe.h"
#include "TabBar.h"
#include "TabWidget.h"

#include <Basis/Common/InformationKeys.h>

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include <cstdio>

namespace FavoriteTesting {

// The extern declarations in the header give these arrays external linkage; a const at namespace
// scope would otherwise be local to this file.
const char kUser[] = "viewer";
const char kPassword[] = "Fav0rite-road";
const char kBuiltInId[] = "qorvy";
const char kBuiltInPassword[] = "qorvy";

namespace {

constexpr int kGenericCameraModel = 6;

} // namespace

bool RunChild(const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), QStringList());
    // The child gets 240 s. A timeout, a crash or a failed start all leave this false, yet
    // whatever the child printed is still passed on below.
    const bool finished = process.waitForFinished(240000) && process.exitStatus() == QProcess::NormalExit;
    if (process.state() != QProcess::NotRunning)
        process.kill();
    const QByteArray output = process.readAllStandardOutput();
    const QByteArray errors = process.readAllStandardError();
    fwrite(output.constData(), 1, size_t(output.size()), stdout);
    fwrite(errors.constData(), 1, size_t(errors.size()), stderr);
    fflush(stdout);
    if (!finished)
        return false;
    if (process.exitCode() == 0)
        return true;
    // The leak checker's own tracer may crash at exit (a sanitizer fault, seen on main
    // too); a run whose every test function passed before that counts as passed.
    const bool tracerCrashed = errors.contains("Tracer caught signal") &&
                               errors.contains("LeakSanitizer has encountered a fatal error");
    // Qt Test ends with a line such as "Totals: 9 passed, 0 failed, 0 skipped". The comma and
    // space before the zero keep "10 failed" from matching.
    const bool allPassed = output.contains("Totals: ") && output.contains(" passed, 0 failed,");
    if (tracerCrashed && allPassed)
        qWarning("RunChild: the leak checker crashed after every test function passed");
    return tracerCrashed && allPassed;
}

// Does nothing when there is no window or it is already shutting down, so it may also follow a
// phase that ended properly.
void CloseProgramLeftRunning()
{
    if (Brevmont* window = Brevmont::GetExisting(); window && !window->IsShuttingDown())
        window->closeWindowEx();
}

Brevmont* StartProgram(const std::function<void()>& beforeLogin)
{
    Brevmont::SetStartPause(0);
    Brevmont* window = Brevmont::GetInstance();
    // Made before Start and alive until this function returns, so the login helper is in place for
    // the whole start-up. Both waits below run the event loop, and either one timing out gives
    // null.
    CBuiltInLogin login(beforeLogin);
    window->Start();
    window->show();
    if (!QTest::qWaitFor([] { return QGlobalConfig::GetInstance()->IsLogined(); }, 20000))
        return nullptr;
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

TySpDeviceInfo AddCamera(QGlobalConfig* hub, quint16 rtspPort, quint16 onvifPort)
{
    const QString server = QStringLiteral("rtsp://127.0.0.1:%1").arg(rtspPort);
    TySpDeviceInfo camera = CEngineFixture::CameraRecord(kGenericCameraModel, QStringLiteral("favorite camera"),
                                                         server + "/stream1", server + "/stream2");
    // The device address carries the ONVIF port, while the stream URLs above carry the RTSP port,
    // because two separate test servers play one camera.
    camera->SetAddress(QStringLiteral("127.0.0.1:%1").arg(onvifPort));
    camera->SetStreamPort(554);
    // Stored with the record, so the camera plays again after a restart.
    camera->SetStreamUrlXml(DEVICE_INFO::StreamDataToXml(*camera));
    camera->SetWebServerPort(rtspPort);
    camera->SetLoginID(kUser);
    camera->SetLoginPassword(kPassword);
    // A null result tells the caller that the hub did not take the record.
    return hub->CreateDevice(camera, true, true) ? camera : TySpDeviceInfo();
}

void DragTabOut(SELVANTAV2::MainPanel* panel, int index)
{
    TabBar* bar = panel->GetTabWidget()->GetTabBar();
    const QPoint start = bar->tabRect(index).center();
    // QTest wants positions relative to the widget, so the drop point, 60 pixels in from the
    // screen's bottom right corner, is turned into tab bar coordinates.
    const QPoint away = bar->mapFromGlobal(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(60, 60));
    // The cursor itself goes to the target too, so code that asks QCursor and code that reads the
    // events agree on the drop point.
    QCursor::setPos(bar->mapToGlobal(away));
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    // A first step of 30 pixels at tab height exceeds Qt's default drag distance of 10, so the
    // drag can begin before the long jump away from the bar.
    QTest::mouseMove(bar, start + QPoint(30, 0));
    QTest::mouseMove(bar, away);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, away);
}

void ClickSectionHeader(UI::QJvToolBoxItem* section)
{
    QTest::mouseClick(section->getHeader(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
}

SELVANTAV2::LivePanel* Live(Brevmont* window, EPrimaryClassification kind)
{
    for (SELVANTAV2::MainPanel* main : window->GetMainPanel()) {
        TabWidget* tabs = main->GetTabWidget();
        // The first main panel with such a tab ends the search. A kind whose display is no
        // LivePanel also gives null, through the cast.
        if (const int index = tabs->GetTabIndex(kind); index >= 0)
            return qobject_cast<SELVANTAV2::LivePanel*>(tabs->Display(index));
    }
    return nullptr;
}

QList<int> TabKinds(SELVANTAV2::MainPanel* panel)
{
    QList<int> kinds;
    TabWidget* tabs = panel->GetTabWidget();
    for (int i = 0; i < tabs->count(); ++i)
        kinds << tabs->Display(i)->getClassification();
    return kinds;
}

QList<SELVANTAV2::MainPanel*> Popups(Brevmont* window)
{
    QList<SELVANTAV2::MainPanel*> popups;
    for (SELVANTAV2::MainPanel* panel : window->GetMainPanel()) {
        if (panel->IsPopup())
            popups << panel;
    }
    return popups;
}

tagFavoriteVideo Video(int slot, const TySpDeviceInfo& device)
{
    tagFavoriteVideo video;
    video.channel_slot = slot;
    video.device_index = device->GetDeviceIndex();
    video.device_unique_id = device->GetUniqueKey();
    return video;
}

tagFavoriteTab Tab(int kind, int layout, int page, const QList<tagFavoriteVideo>& videos)
{
    tagFavoriteTab tab;
    tab.id = kind;
    tab.view_layout = layout;
    tab.page = page;
    tab.videos = videos;
    return tab;
}

tagFavoritePanel Panel(int index, const QRect& rect, const QList<tagFavoriteTab>& tabs)
{
    tagFavoritePanel panel;
    panel.index = index;
    panel.rect = rect;
    panel.tabs = tabs;
    // Holds the kind of the first tab, not its position, because Tab stores the kind as the id; -1
    // stands for a panel without tabs.
    panel.selected_tab = tabs.isEmpty() ? -1 : tabs.first().id;
    return panel;
}

tagFavoriteStruct Favorite(const QString& name, const QList<tagFavoritePanel>& panels, bool isDefault)
{
    tagFavoriteStruct favorite;
    favorite.favorite_name = name;
    favorite.login_id = kBuiltInId;
    favorite.default_flag = isDefault;
    favorite.panels = panels;
    // Converted last, since the text is made from the fields set above; a field changed afterwards
    // would be missing from favorite_xml.
    favorite.favorite_xml = QGlobalConfig::GetInstance()->GetFavoriteMgr()->ConvertFavoriteStruct(favorite);
    return favorite;
}

QString DataFolder(const QString& rigRoot)
{
    return rigRoot + QStringLiteral("/data/") + QCoreApplication::applicationName();
}

QString StoredRestoreFavorite(const QString& dataFolder)
{
    QString value;
    // A fresh connection name for each call cannot clash with a connection that the running
    // program has open in this process.
    const QString name = QUuid::createUuid().toString();
    {
        // The inner block destroys the query and the database object before removeDatabase, which
        // Qt requires; otherwise it warns that the connection is still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(dataFolder + QStringLiteral("/configDatabase.db3"));
        // Read-only, so that looking at a missing database does not create an empty one. The
        // timeout waits up to 2 s for a lock that the program holds while writing.
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (database.open()) {
            QSqlQuery query(database);
            query.prepare(QStringLiteral("SELECT _value FROM tbl_informations WHERE _key = ?"));
            query.addBindValue(QLatin1String(InformationKey::RestoreFavorite));
            // A database that does not open or a failing query leaves the value null, the same as
            // a missing row.
            if (query.exec() && query.next())
                value = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

QImage GrabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QString ScreenshotPath(const QString& name)
{
    const QString folder = qEnvironmentVariable("BREVMONT_BINARY_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

QRect ViewOnScreen(SELVANTAV2::LivePanel* panel, int view)
{
    QRect rect;
    // An invalid rectangle means the view has no place yet; ViewPlays takes that as a reason to
    // keep waiting.
    if (!panel->GetVistrel()->GetRect(view, rect))
        return QRect();
    const CVistrelSurface* surface = panel->GetVistrel()->GetSurface();
    return QRect(surface->mapToGlobal(rect.topLeft()), rect.size());
}

// The rectangle is taken in picture pixels. Global coordinates from ViewOnScreen fit a screen grab
// as they are only when the primary screen starts at the origin and has a device pixel ratio of 1.
int RedPixels(const QImage& image, const QRect& rect)
{
    int count = 0;
    // Clipping keeps pixelColor inside the picture. A rectangle outside it, or an empty one, gives
    // a bottom less than the top, so the loops do not run and the count is 0.
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // The limits leave room for colour shifts from video decoding: (230, 20, 15) counts,
            // an orange (230, 120, 0) does not.
            if (colour.red() > 180 && colour.green() < 60 && colour.blue() < 60)
                ++count;
        }
    }
    return count;
}

bool ViewPlays(SELVANTAV2::LivePanel* panel, int view, const QString& name)
{
    // The view's place settles once its window's layout has run.
    QRect rect;
    const bool shows = QTest::qWaitFor(
        [&] {
            rect = ViewOnScreen(panel, view);
            // More than a twentieth of the view must be red: for 480 by 270 pixels that is more
            // than 6480. The place is measured anew on each try, and the last one is used below.
            return rect.isValid() && RedPixels(GrabScreen(), rect) > rect.width() * rect.height() / 20;
        },
        kTimeoutMs);
    // Taken and saved before the result is checked, so a failed wait leaves a picture of what the
    // screen showed.
    const QImage first = GrabScreen();
    first.save(ScreenshotPath(name + QStringLiteral("_playing.png")));
    if (!shows)
        return false;
    const QImage second = ScreenProbe::GrabChanged(first, rect, kTimeoutMs);
    second.save(ScreenshotPath(name + QStringLiteral("_later.png")));
    // Only the view's own rectangle is compared, so changes elsewhere on the screen do not count
    // as playing; one differing pixel inside is enough.
    return first.copy(rect) != second.copy(rect);
}

} // namespace FavoriteTesting
