#include "ProgramMain.h"

#include "Brevmont.h"
#include "CHeapReturn.h"
#include "CLibWrapBase.h"
#include "CShutdownSignals.h"
#include "EventSearchPopupDlg.h"
#include "JOVPlayBackFuncWidget.h"
#include "QActiveLogDatabase.h"
#include "QColorMessageBox.h"
#include "QSelvantaApplication.h"
#include "ResourceLimit.h"
#include "ScreenGeometry.h"
#include "SvContainer.h"
#include "Utility.h"

#include <Basis/Common/LibraryNames.h>

#include <QMessageBox>
#include <QSessionManager>
#include <QStyleFactory>

#include <sys/resource.h>

namespace {

constexpr unsigned long long kOpenFiles = 2048;
constexpr unsigned long long kStackBytes = 0x1000000;

// The skin alone, for a box shown before the main window exists; it runs no command.
class CSkinOnlyContainer : public SvContainer
{
public:
    short COMMAND(unsigned int, unsigned int, long long) override { return 0; }
};

void RefuseSecondInstance()
{
    const QString title = QObject::tr("warning");
    const QString text = QObject::tr("Application already running");
    // The skin is loaded for the box alone; nothing else of the program has started.
    CSkinOnlyContainer container;
    container.SetSkinEntry(GetSkinLibrary());
    if (!container.GetSkinEntry()) {
        QMessageBox::warning(nullptr, title, text, QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    QColorMessageBox box(QColorMessageBox::Warning, title, text, QColorMessageBox::DoneOnly, nullptr, &container);
    box.exec();
}

// Without its skin the program has no window it could show: say which library is missing.
void RefuseMissingSkin()
{
    const QString text = QStringLiteral("The skin library %1 could not be loaded, so the program cannot start.")
                             .arg(CLibWrapBase::LibraryFilePath(QLatin1String(LibraryNames::Skin)));
    qCritical("[BrevmontMain] ERROR - %s", qUtf8Printable(text));
    QMessageBox::critical(nullptr, QStringLiteral("brevmont"), text, QMessageBox::Ok, QMessageBox::NoButton);
}

} // namespace

int BrevmontMain(int argc, char** argv, const std::function<void(Brevmont*)>& beforeLoop)
{
    // Before the first thread: the decode pool, the cameras' threads and the others share a few heaps.
    CHeapReturn::FixThresholds();
    qSetMessagePattern(QStringLiteral("%{threadid} : %{message}"));
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    SetResourceLimit(RLIMIT_NOFILE, kOpenFiles);
    SetResourceLimit(RLIMIT_STACK, kStackBytes);

    QSelvantaApplication application(argc, argv);
    if (!application.AcquireInstance()) {
        RefuseSecondInstance();
        return 1;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    GetSkinLibrary();

    // The playback bar's search button opens the recording search.
    JOVPlayBackFuncWidget::SetSearchDialogFactory(
        [](JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin) -> QDialog* {
            return new EventSearchPopupDlg(manager, skin, nullptr);
        });
    Brevmont* window = Brevmont::GetInstance();
    // Termination by the system and the end of the desktop session shut down without asking;
    // one that comes during the start-up runs when the start-up is done.
    CShutdownSignals shutdownSignals;
    QObject::connect(&shutdownSignals, &CShutdownSignals::signalShutdownRequested, window,
                     &Brevmont::closeWindowEx, Qt::QueuedConnection);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, window,
                     [window](QSessionManager&) { window->closeWindowEx(); });
    window->Start();
    if (!window->GetSkinEntry()) {
        RefuseMissingSkin();
        return 1;
    }
    const QRect area = PrimaryAvailableGeometry();
    PlaceInsideArea(window, area, QRect(CentredOnArea(area, window->geometry()), window->size()));
    window->show();
    Database::QActiveLogDatabase::GetInstance()->addSystemLog(SYSLOG_SYSTEM_START, QString());

    if (beforeLoop)
        beforeLoop(window);
    return QApplication::exec();
}
