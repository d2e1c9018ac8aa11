#pragma once

#include "DeviceInfo.h"
#include "EPrimaryClassification.h"
#include "FavoriteStruct.h"

#include <QImage>
#include <QList>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTest>

#include <functional>

class Brevmont;
class QGlobalConfig;
namespace SELVANTAV2 {
class LivePanel;
class MainPanel;
} // namespace SELVANTAV2
namespace UI {
class QJvToolBoxItem;
}

// The started program as the favorites tests drive it: start-up with the built-in
// account typed into the login dialog, the camera of the test servers, favorite records,
// the stored restore favorite and what the screen shows.
namespace FavoriteTesting {

extern const char kUser[];
extern const char kPassword[];
extern const char kBuiltInId[];
extern const char kBuiltInPassword[];
constexpr int kTimeoutMs = 30000;

// Tests that run the program in child processes of their own executable, one phase each.
// Runs this executable again in the environment; true when it exited normally with 0.
bool RunChild(const QProcessEnvironment& environment);
// With the phase variable set, runs the test function of that name of a new Phases;
// otherwise the functions of a new Test (which a child process never makes).
template <class Phases, class Test> int RunPhaseOrTest(int argc, char** argv, const char* phaseVariable)
{
    const QString phase = qEnvironmentVariable(phaseVariable);
    if (!phase.isEmpty()) {
        Phases phases;
        return QTest::qExec(&phases, {QString::fromLocal8Bit(argv[0]), phase});
    }
    Test test;
    return QTest::qExec(&test, argc, argv);
}
// Shuts down the program that a failed phase left running.
void CloseProgramLeftRunning();

// Starts the program and logs the built-in account in; beforeLogin runs once the login
// dialog is open, before the account is typed in.
Brevmont* StartProgram(const std::function<void()>& beforeLogin = {});

// The camera of the RTSP server and the ONVIF device on the ports, stored in the hub.
TySpDeviceInfo AddCamera(QGlobalConfig* hub, quint16 rtspPort, quint16 onvifPort);

// Drags the main panel's tab out of its tab bar with the mouse, into a popup of its own.
void DragTabOut(SELVANTAV2::MainPanel* panel, int index);
// Clicks the header of a side-panel section, as the mouse does.
void ClickSectionHeader(UI::QJvToolBoxItem* section);

// The live panel of the kind, in whichever main panel holds it; null when none does.
SELVANTAV2::LivePanel* Live(Brevmont* window, EPrimaryClassification kind = PRIMARY_LIVE_1);
// The kinds of the main panel's tabs, in tab order.
QList<int> TabKinds(SELVANTAV2::MainPanel* panel);
// The popups of the window, in list order.
QList<SELVANTAV2::MainPanel*> Popups(Brevmont* window);

// Records of favorites.
tagFavoriteVideo Video(int slot, const TySpDeviceInfo& device);
tagFavoriteTab Tab(int kind, int layout = 4, int page = 0, const QList<tagFavoriteVideo>& videos = {});
tagFavoritePanel Panel(int index, const QRect& rect, const QList<tagFavoriteTab>& tabs);
// A favorite of the built-in account with its text filled in.
tagFavoriteStruct Favorite(const QString& name, const QList<tagFavoritePanel>& panels, bool isDefault = false);

// The folder where a program run by these tests keeps its databases, for the user of the
// rig root.
QString DataFolder(const QString& rigRoot);
// The restore favorite as the configuration database of the folder holds it; null when no row.
QString StoredRestoreFavorite(const QString& dataFolder);

QImage GrabScreen();
QString ScreenshotPath(const QString& name);
// The view's rectangle on the screen.
QRect ViewOnScreen(SELVANTAV2::LivePanel* panel, int view);
// The pixels of the test pattern's pure red bar in a rectangle of a picture.
int RedPixels(const QImage& image, const QRect& rect);
// Whether the view shows the test pattern and its pixels change within a second; the two
// pictures are saved under the name.
bool ViewPlays(SELVANTAV2::LivePanel* panel, int view, const QString& name);

} // namespace FavoriteTesting
