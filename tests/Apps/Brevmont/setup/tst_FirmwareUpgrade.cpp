// The firmware upgrade of the Devices page in the started program, logged in as the built-in
// account, over its real SQLite configuration: recorders of one model registered in the setup
// copy against recorder simulators on 127.0.0.1, the file picked through the setup file
// chooser, the question box, the "F/W Upgrade" dialog with its progress table, and what
// arrives at the simulators.
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "CLoggedInProgram.h"
#include "CProgramRig.h"
#include "CRecorderSimulator.h"
#include "CSetupFileChooser.h"
#include "DialogScreenshot.h"
#include "ExportTaskInfo.h"
#include "LoopbackHttpServer.h"
#include "MainPanel.h"
#include "QColorMessageBox.h"
#include "QDeviceRegisterGroupDlg.h"
#include "CFirmwareCopy.h"
#include "QFwUpgradeDlg.h"
#include "PsButton.h"
#include "QLoaddingDlg.h"
#include "QSetupDeviceTreeListModel.h"
#include "QSetupDeviceTreeView.h"
#include "QSetupTab.h"
#include "QTextColorButton.h"
#include "QUpgradeListModel.h"
#include "QUpgradeProgressItem.h"
#include "QUpgradeTblView.h"
#include "SetupBoxes.h"
#include "SetupMenus.h"
#include "SvSetupContainer.h"
#include "SvSetupDlg.h"
#include "WhenShown.h"
#include "Titlebar.h"
#include "QDeviceDlg.h"
#include "QPirelButton.h"
#include "Brevmont.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include <sys/stat.h>

namespace {

// Longest wait for a condition. The waits end as soon as their condition holds, so a passing run
// rarely spends this time. It also bounds how slow a simulated recorder may be, see
// runningUploadsKeepTheDialog().
constexpr int kTimeoutMs = 20000;
constexpr int kGenericRecorder = 7;   // the shipped catalogue's recorder, on libZarrow3
constexpr int kGenericCamera = 6;     // the shipped catalogue's camera, on libZarrow4
// CountOnLine() looks for exactly these two colours, so a change of shade in the painted progress
// cell makes the counts in progressCellPixels() fall to 0.
const QColor kTrough(6, 15, 22);
const QColor kFill(24, 113, 188);

// The same size and seed give the same bytes on each run, and another seed gives other bytes of
// the same length. The buffer is filled in 4-byte words, so size should be a multiple of 4: a size
// of 10 fills 8 bytes and leaves the last 2 zero.
QByteArray RandomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(seed);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

// Opening with WriteOnly truncates, so an existing file is replaced under its own path. An empty
// array writes 0 of 0 bytes and returns true, which leaves an empty file; the empty and sparse
// images are made this way.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What sha256sum prints for the file.
QString Sha256Sum(const QString& path)
{
    // An outside tool computes the sum, so the value in the question box is not compared with the
    // program's own hashing. The tool prints the sum, blanks and the name, and the part before the
    // first blank is kept. A tool that is absent or too slow gives an empty string, which the
    // caller's check for 64 characters catches.
    QProcess process;
    process.start(QStringLiteral("sha256sum"), {path});
    if (!process.waitForFinished(10000))
        return QString();
    return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

// Column 2 of the model hands out a pointer to the row's progress item. It is null when the cell
// holds none, so a caller that is not sure of its row checks it first, as Shown() does.
QUpgradeProgressItem* ProgressAt(QUpgradeTblView* table, int row)
{
    return static_cast<QUpgradeProgressItem*>(table->Model()->index(row, 2).data().value<QProgressItem*>());
}

// The row's result as shown: "<percent>", "Completed" or "Failed".
QString Shown(QUpgradeTblView* table, int row)
{
    const QProgressItem* item = ProgressAt(table, row);
    if (!item)
        return QStringLiteral("no row");
    // A percent of 100 only says that the row is over, since a failed upload stands at 100 too.
    // The status then decides: StateCompleted reads "Completed", and every other state reads
    // "Failed".
    if (item->percent() < 100)
        return QString::number(item->percent());
    return item->status() == ExportTaskInfo::StateCompleted ? QStringLiteral("Completed") : QStringLiteral("Failed");
}

// Finds the row by the name in column 0, since a test that binds several devices should not depend
// on their order. The match is exact, the first one wins, and -1 means no such row.
int RowOf(QUpgradeTblView* table, const QString& name)
{
    for (int row = 0; row < table->Model()->rowCount(); ++row) {
        if (table->Model()->index(row, 0).data().toString() == name)
            return row;
    }
    return -1;
}

// The private copies of the file named name that the program keeps in the temporary folder,
// the test's own folder left out.
int PrivateCopies(const QString& name, const QString& ownFolder)
{
    // Only folders named after the application and a dash are searched. QTemporaryDir names its
    // folders by that pattern by default, so the test's own folder can match and holds the picked
    // file itself; without ownFolder the original would be counted as a copy.
    int copies = 0;
    const QDir temp = QDir::temp();
    for (const QString& folder : temp.entryList({QCoreApplication::applicationName() + "-*"}, QDir::Dirs)) {
        const QString path = temp.filePath(folder);
        // The condition adds 1 or 0. Image() gives each file a random name, so a folder left by
        // another run does not count.
        copies += path != ownFolder && QFileInfo::exists(path + QLatin1Char('/') + name);
    }
    return copies;
}

// Pixels of the colour on line y of the image.
int CountOnLine(const QImage& image, int y, const QColor& colour)
{
    // Compares the whole width of the image and the exact colour, so blended edge pixels are not
    // counted.
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, y) == colour;
    return count;
}

// Grabs each message box as it shows, before anyone answers it.
class CBoxGrabber : public QObject
{
public:
    // The filter sits on the application and therefore sees the events of all its widgets. It goes
    // away with this object, so a grabber records for just as long as its scope lasts.
    CBoxGrabber() { qApp->installEventFilter(this); }
    QList<QImage> grabs;
    QList<QRect> places;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QColorMessageBox*>(watched)) {
                grabs << box->grab().toImage();
                places << box->geometry();
            }
        }
        // The event is only observed. Returning true would swallow the Show event before the box
        // could handle it.
        return false;
    }
};

} // namespace

// The program is started once for all tests, while the setup window, the Devices page and the
// simulators are made anew around each test and each data row. A test registers its devices, sets
// m_file, selects rows with Pick() and then runs the whole upgrade through Upgrade(), whose
// callback acts while the dialog is open. Checks that must end the test stand after Upgrade(),
// since a failed check in a callback only leaves the callback.
class tst_FirmwareUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void twoRecordersReceiveTheShownBytes();
    void nothingReachesTheRecorder_data();
    void nothingReachesTheRecorder();
    void largeFileIsCopiedBehindAProgressBoxThatCancels();
    void modelsThatDifferWarn_data();
    void modelsThatDifferWarn();
    void failuresShowFailed_data();
    void failuresShowFailed();
    void runningUploadsKeepTheDialog();
    void progressCellPixels_data();
    void progressCellPixels();
    void columnWidthsShareTheTable();

private:
    SELVANTAV2::MainPanel* Panel() const { return m_program.Window()->GetMainPanel(0); }
    void Open();
    void Close();
    CRecorderSimulator* Simulator(const CRecorderScenario::Firmware& firmware);
    TySpDeviceInfo Register(const QString& name, const QString& model, JV_DEVICE_TYPE type, quint16 port);
    QModelIndex DeviceRow(const TySpDeviceInfo& device) const;
    void Pick(const QList<TySpDeviceInfo>& devices);
    // Chooses "F/W Upgrade" on the picked rows, answering boxes with answer and running
    // inDialog once the upgrade dialog shows; the box texts seen.
    QStringList Upgrade(const QString& answer, const std::function<void(QFwUpgradeDlg*)>& inDialog = {});
    QString Image(const QByteArray& bytes);

    // Declared before m_program, which is started on it, so that it is destroyed after it.
    CProgramRig m_rig;
    CLoggedInProgram m_program;
    // Turns null when the setup window is deleted, which lets cleanup() tell whether there is
    // still a window to close. m_page is a plain pointer into that window, so Open() sets it and
    // Close() clears it.
    QPointer<SvSetupDlg> m_window;
    QDeviceRegisterGroupDlg* m_page = nullptr;
    QTemporaryDir m_dir;
    // Owns the simulators until cleanup(). The vector moves only the owning pointers when it
    // grows, so the raw pointers returned by Simulator() stay valid for the whole test.
    std::vector<std::unique_ptr<CRecorderSimulator>> m_simulators;
    // How often the file chooser was asked in the current test. It shows whether a refusal came
    // before or after the choice of a file.
    int m_chosen = 0;
    QString m_file;
};

void tst_FirmwareUpgrade::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_program.Start(m_rig));
    // Answers the chooser without a window, with the m_file of the moment. A request whose filter
    // lacks "*.img" gets an empty path. The callback holds this, so cleanupTestCase() takes it out
    // before the test object goes.
    CSetupFileChooser::Set([this](CSetupFileChooser::Mode, QWidget*, const QString&, const QString&,
                                  const QString& filter) {
        ++m_chosen;
        return filter.contains(QLatin1String("*.img")) ? m_file : QString();
    });
}

void tst_FirmwareUpgrade::cleanupTestCase()
{
    CSetupFileChooser::Set(nullptr);
    m_program.Stop();
}

void tst_FirmwareUpgrade::init()
{
    m_chosen = 0;
    Open();
}

void tst_FirmwareUpgrade::cleanup()
{
    // QtTest runs this after a failed test too, when the setup window may still be open. The
    // window closes before the simulators it may talk to are destroyed, and the warnings are
    // checked last so that those raised while closing count.
    if (m_window)
        Close();
    m_simulators.clear();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_FirmwareUpgrade::Open()
{
    // A failed check here returns only from Open(), but as init() has then failed, QtTest skips
    // the test function, which may therefore rely on m_window and m_page.
    Panel()->slotSetupDlg();
    m_window = Panel()->GetSetupDlg();
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    m_page = qobject_cast<QDeviceRegisterGroupDlg*>(m_window->DeviceHost()->GetPage(0));
    QVERIFY(m_page);
}

void tst_FirmwareUpgrade::Close()
{
    // Any box that comes up while the window closes is answered No. The wait for the setup
    // configuration to be gone keeps the next Open() from meeting the one that is ending.
    CBoxAnswerer answerer(QStringLiteral("No"));
    QTest::mouseClick(m_window->CloseButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!Panel()->GetSetupConfig(), kTimeoutMs);
    m_page = nullptr;
}

CRecorderSimulator* tst_FirmwareUpgrade::Simulator(const CRecorderScenario::Firmware& firmware)
{
    CRecorderScenario scenario;
    // The same user and password that Register() gives its devices; the two places have to change
    // together.
    scenario.user = "admin";
    scenario.password = "secret";
    scenario.firmware = firmware;
    m_simulators.push_back(std::make_unique<CRecorderSimulator>(scenario));
    // A simulator that does not start gives null, which callers check before asking for its ports.
    // The object itself stays in m_simulators either way.
    return m_simulators.back()->Start() ? m_simulators.back().get() : nullptr;
}

// Registers the device in the page's setup copy, as the search dialog hands one over.
TySpDeviceInfo tst_FirmwareUpgrade::Register(const QString& name, const QString& model, JV_DEVICE_TYPE type,
                                             quint16 port)
{
    // The returned handle is also the key by which DeviceRow() finds the row later, so a test
    // keeps it for Pick().
    TySpDeviceInfo device(new DEVICE_INFO);
    device->SetDeviceType(type);
    device->SetModelName(model);
    device->SetDeviceName(name);
    device->SetAddress(QStringLiteral("127.0.0.1"));
    device->SetStreamPort(port);
    device->SetSetupPort(port);
    // Stream and setup traffic share the one port passed in, while the web port is one that nobody
    // listens on. A connection can thus only succeed at the simulator's command port.
    device->SetWebServerPort(LoopbackHttpServer::UnusedPort());
    device->SetLoginID(QStringLiteral("admin"));
    device->SetLoginPassword(QStringLiteral("secret"));
    // Everything that is not an NVR gets the camera's model, which includes the DVR of the failure
    // tests; that device is refused for its type.
    device->SetYVOModelID(IsNVRDevice(type) ? kGenericRecorder : kGenericCamera);
    m_page->slotDeviceMenualRegister(device, 0);
    return device;
}

QModelIndex tst_FirmwareUpgrade::DeviceRow(const TySpDeviceInfo& device) const
{
    QSetupDeviceTreeView* tree = m_page->DeviceTree();
    QStandardItem* cell = tree->GetSelectModel()->findItem(device);
    if (!cell)
        return {};
    // The item found may lie in another column, so the index goes to column 0 of its row first.
    // The view shows a proxy model, and the source index would be meaningless to it without the
    // mapping. An unknown device gives an invalid index.
    const QModelIndex first = cell->index().sibling(cell->index().row(), 0);
    return static_cast<QAbstractProxyModel*>(tree->model())->mapFromSource(first);
}

void tst_FirmwareUpgrade::Pick(const QList<TySpDeviceInfo>& devices)
{
    QSetupDeviceTreeView* tree = m_page->DeviceTree();
    // A click with Ctrl toggles a row. Without clearing first, a row still selected from an
    // earlier Pick() would be switched off, as with Slow and Quick in
    // runningUploadsKeepTheDialog().
    tree->clearSelection();
    for (const TySpDeviceInfo& device : devices) {
        const QModelIndex row = DeviceRow(device);
        QVERIFY2(row.isValid(), qPrintable(device->GetDeviceName()));
        // A row outside the viewport cannot be hit by a click, so it is brought into view before
        // its rectangle is taken.
        tree->scrollTo(row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, tree->visualRect(row).center());
    }
}

QStringList tst_FirmwareUpgrade::Upgrade(const QString& answer, const std::function<void(QFwUpgradeDlg*)>& inDialog)
{
    // Lives until this method returns, so it answers each box on the way, whether a refusal or the
    // question, and its list is the result.
    CBoxAnswerer answerer(answer);
    bool dialogShown = false;
    // The dialog comes up inside the action's trigger further down, so the code to run in it has
    // to be waiting before the menu opens.
    const QPointer<QTimer> lookUp = WhenShown<QFwUpgradeDlg>([&](QFwUpgradeDlg* dialog) {
        dialogShown = true;
        if (inDialog)
            inDialog(dialog);
        // A callback may have closed the dialog itself, for instance by the title bar. Otherwise
        // it is closed here, so that the trigger can come to its end.
        if (dialog->isVisible())
            QTest::mouseClick(dialog->CloseButton(), Qt::LeftButton);
    });
    QSetupDeviceTreeView* tree = m_page->DeviceTree();
    const QModelIndex row = tree->selectionModel()->selectedRows().value(0);
    bool triggered = false;
    // The menu is opened at the first selected row. The handler takes the first enabled action
    // with the wanted text and closes the menu in either case, since an open menu would hold up
    // the test.
    SetupMenus::OnMenu(tree->viewport(), tree->visualRect(row).center(), [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->text() == QLatin1String("F/W Upgrade") && action->isEnabled()) {
                triggered = true;
                // The trigger runs on through the chooser, the boxes and the dialog, so the menu
                // is closed before it and does not stay open as a popup above them.
                menu->close();
                action->trigger();
                return;
            }
        }
        menu->close();
    });
    QTest::qWait(50);
    if (!triggered)
        qWarning("the menu offered no F/W Upgrade");
    // When no dialog appeared, the timer is still looking for one and its callback refers to local
    // variables of this method, so it must not outlive the call. If it is already gone the pointer
    // is null and the delete does nothing.
    delete lookUp.data();
    return answerer.Seen();
}

QString tst_FirmwareUpgrade::Image(const QByteArray& bytes)
{
    // Sets m_file, which the chooser hands to the program. The random name keeps PrivateCopies()
    // from counting any other file, and an empty result means that the file could not be written.
    m_file = m_dir.filePath(QStringLiteral("firmware_%1.img").arg(QRandomGenerator::global()->generate()));
    return WriteFile(m_file, bytes) ? m_file : QString();
}

// Two recorders of one model: the box shows what sha256sum prints, the rows grow through
// half-way to "Completed", and both recorders receive the file as it was at Yes.
void tst_FirmwareUpgrade::twoRecordersReceiveTheShownBytes()
{
    CRecorderScenario::Firmware firmware;
    firmware.nameResult = 100;   // 512 KiB chunks
    // The file of 1 MiB makes two chunks of 512 KiB, and the delay before each acknowledgement
    // leaves time to see the rows at half-way and to replace the file meanwhile.
    firmware.ackDelayMs = 300;
    CRecorderSimulator* first = Simulator(firmware);
    CRecorderSimulator* second = Simulator(firmware);
    QVERIFY(first && second);
    const TySpDeviceInfo a = Register(QStringLiteral("North"), QStringLiteral("GN-1600"), JV_DEVICE_TYPE_ARDOVA_NVR,
                                      first->GetPorts().command);
    const TySpDeviceInfo b = Register(QStringLiteral("South"), QStringLiteral("GN-1600"), JV_DEVICE_TYPE_ARDOVA_NVR,
                                      second->GetPorts().command);
    const QByteArray bytes = RandomBytes(1 << 20, 63);
    const QString path = Image(bytes);
    QVERIFY(!path.isEmpty());
    const QString sum = Sha256Sum(path);
    QCOMPARE(sum.size(), 64);
    Pick({a, b});

    QMap<QString, QList<int>> seen;
    CBoxGrabber grabber;
    bool replacedWhileRunning = false;
    int copiesWhileRunning = -1;
    const QStringList boxes = Upgrade(QStringLiteral("Yes"), [&](QFwUpgradeDlg* dialog) {
        QUpgradeTblView* table = dialog->Table();
        // Context of the connection below. The table outlives this callback, but the connection
        // ends with scope, so nothing is recorded into the local map later.
        QObject scope;
        connect(table->Model(), &QAbstractItemModel::dataChanged, &scope, [&, table](const QModelIndex& index) {
            seen[table->Model()->index(index.row(), 0).data().toString()] << ProgressAt(table, index.row())->percent();
        });
        // True only if the uploads were running and the replacement was written completely. The
        // new content has the same length but another seed, so the later comparison with bytes
        // fails if an upload reads the picked file instead of the copy.
        replacedWhileRunning = dialog->IsRunning() && WriteFile(path, RandomBytes(1 << 20, 64));
        copiesWhileRunning = PrivateCopies(QFileInfo(path).fileName(), m_dir.path());
        QTest::qWaitFor([table] { return Shown(table, 0) == QLatin1String("Completed")
                                      && Shown(table, 1) == QLatin1String("Completed"); },
                        kTimeoutMs);
    });
    QCOMPARE(boxes.size(), 1);
    const QString question = boxes.first();
    for (const QString& part : {QStringLiteral("GN-1600"), QStringLiteral("2 device"), QFileInfo(path).fileName(),
                                QStringLiteral("1048576"), sum})
        QVERIFY2(question.contains(part), qPrintable(question));
    QCOMPARE(grabber.grabs.size(), 1);
    // The question centres on the setup window, its lines no wider than they are.
    const QRect setup = m_page->window()->geometry();
    const QRect place = grabber.places.first();
    // Halving odd widths and heights rounds, so the two centres may differ by up to 2 pixels in
    // total.
    QVERIFY2((place.center() - setup.center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box %1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())));
    QVERIFY(place.width() < setup.width() / 2);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(grabber.grabs.first(), QStringLiteral("setup_firmware_question.png")));
    QVERIFY(replacedWhileRunning);
    // One copy for both uploads, gone once they ended.
    QCOMPARE(copiesWhileRunning, 1);
    // The copy may be removed a little after the rows show "Completed", hence a retried check and
    // not a single look.
    QTRY_COMPARE(PrivateCopies(QFileInfo(path).fileName(), m_dir.path()), 0);
    QFwUpgradeDlg* dialog = m_page->FirmwareDialog();
    QVERIFY(dialog);
    QCOMPARE(RowOf(dialog->Table(), QStringLiteral("North")), 0);
    QCOMPARE(RowOf(dialog->Table(), QStringLiteral("South")), 1);
    for (int row = 0; row < 2; ++row)
        QCOMPARE(Shown(dialog->Table(), row), QStringLiteral("Completed"));
    for (const QString& name : {QStringLiteral("North"), QStringLiteral("South")}) {
        const QList<int> percents = seen.value(name);
        // Equal neighbours are allowed, falling values are not. An empty list would pass this
        // check but fails the next one, which needs a value from 50 to 99: with two chunks, the
        // first one acknowledged is 50 %.
        QVERIFY2(std::is_sorted(percents.begin(), percents.end()), qPrintable(name));
        QVERIFY2(std::any_of(percents.begin(), percents.end(), [](int p) { return p >= 50 && p < 100; }),
                 qPrintable(name));
    }
    for (CRecorderSimulator* simulator : {first, second}) {
        // Exactly one setup connection for each recorder, with the plain file name and without the
        // folder.
        const QVector<CRecorderRecord> setup = simulator->Logins(127);
        QCOMPARE(setup.size(), 1);
        QCOMPARE(setup.first().firmwareName, QFileInfo(path).fileName().toUtf8());
        QVERIFY(setup.first().firmwareFile == bytes);
        QVERIFY(setup.first().firmwareComplete);
    }
}

void tst_FirmwareUpgrade::nothingReachesTheRecorder_data()
{
    // "box" is a part of the single box expected. In the rows where the file is refused, "Yes"
    // merely answers the box that says so, and the upgrade must not go on after it.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("box");
    QTest::newRow("answered No") << "1 MiB" << "No" << "SHA-256";
    QTest::newRow("empty file") << "empty" << "Yes" << "is empty";
    QTest::newRow("missing file") << "missing" << "Yes" << "cannot be read";
    QTest::newRow("a folder") << "folder" << "Yes" << "is not a regular file";
    QTest::newRow("a named pipe") << "pipe" << "Yes" << "is not a regular file";
    QTest::newRow("larger than an upload takes") << "4 GiB" << "Yes" << "is larger than 4294967295 bytes";
}

// Before any byte is sent: No, or a file that is empty or cannot be read, and the recorder
// sees no setup connection.
void tst_FirmwareUpgrade::nothingReachesTheRecorder()
{
    QFETCH(QString, kind);
    QFETCH(QString, answer);
    QFETCH(QString, box);
    CRecorderSimulator* simulator = Simulator(CRecorderScenario::Firmware());
    QVERIFY(simulator);
    const TySpDeviceInfo recorder = Register(QStringLiteral("East"), QStringLiteral("GN-1600"),
                                             JV_DEVICE_TYPE_ARDOVA_NVR, simulator->GetPorts().command);
    // Prepares what the chooser returns; the last branch, for "folder", picks the test's own
    // folder. Opening a named pipe that has no writer blocks a reader, so the program has to
    // refuse it before such an open. The "4 GiB" file is one byte over the largest size:
    // 4294967295 + 1 = 4294967296.
    if (kind == QLatin1String("1 MiB"))
        QVERIFY(!Image(RandomBytes(1 << 20, 7)).isEmpty());
    else if (kind == QLatin1String("empty"))
        QVERIFY(!Image(QByteArray()).isEmpty());
    else if (kind == QLatin1String("missing"))
        m_file = m_dir.filePath(QStringLiteral("missing.img"));
    else if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(m_file = m_dir.filePath(QStringLiteral("pipe.img"))).constData(), 0600), 0);
    else if (kind == QLatin1String("4 GiB"))
        QVERIFY(QFile(Image(QByteArray())).resize(CFirmwareCopy::kMaxBytes + 1));  // sparse: no disk taken
    else
        m_file = m_dir.path();
    Pick({recorder});
    bool shown = false;
    const QStringList boxes = Upgrade(answer, [&](QFwUpgradeDlg*) { shown = true; });
    QCOMPARE(m_chosen, 1);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(box), qPrintable(boxes.first()));
    QVERIFY(!shown);
    // Gives a connection started by mistake time to arrive before the simulator is asked.
    QTest::qWait(300);
    QVERIFY(simulator->Logins(127).isEmpty());
    // The page has a dialog at this point, but no row was put into it. Where the models differ,
    // the page does not even have the dialog.
    QCOMPARE(m_page->FirmwareDialog()->Table()->Model()->rowCount(), 0);
}

// A large file is copied and hashed while the window stays live: the box shows how far it
// got and its close button cancels; then nothing is asked, sent or kept.
void tst_FirmwareUpgrade::largeFileIsCopiedBehindAProgressBoxThatCancels()
{
    CRecorderSimulator* simulator = Simulator(CRecorderScenario::Firmware());
    QVERIFY(simulator);
    const TySpDeviceInfo recorder = Register(QStringLiteral("West"), QStringLiteral("GN-1600"),
                                             JV_DEVICE_TYPE_ARDOVA_NVR, simulator->GetPorts().command);
    // The size makes the copying last long enough for the timer below to catch three animation
    // frames and two texts before it cancels.
    QVERIFY(QFile(Image(QByteArray())).resize(2LL * 1024 * 1024 * 1024));  // sparse: no disk taken until copied
    Pick({recorder});
    QSet<int> frames;
    QStringList texts;
    bool cancelled = false;
    QTimer watch;
    // The timer ticks only while the program handles events. If copying blocked the window, too
    // few frames would be collected and the check on them would fail.
    connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* wait = qobject_cast<QLoaddingDlg*>(window);
            if (!wait || !wait->isVisible())
                continue;
            frames << wait->GetFrameIndex();
            if (!texts.contains(wait->MessageLabel()->text()))
                texts << wait->MessageLabel()->text();
            // Waits for proof that both the animation and the percentage move, then cancels once;
            // the flag prevents a second click while the box is closing.
            if (!cancelled && frames.size() >= 3 && texts.size() >= 2) {
                cancelled = true;
                QVERIFY(CKitTestEnvironment::SaveScreenshot(wait->grab().toImage(), "setup_firmware_reading.png"));
                QTest::mouseClick(wait->CloseButton(), Qt::LeftButton);
            }
        }
    });
    watch.start(20);
    const QStringList boxes = Upgrade(QStringLiteral("Yes"), nullptr);
    // The progress box is not among the boxes the answerer reports, so an empty list means that
    // the SHA-256 question was never asked.
    QCOMPARE(boxes, QStringList());
    QVERIFY2(frames.size() >= 3, qPrintable(QString::number(frames.size())));
    QVERIFY2(!texts.filter(QRegularExpression(QStringLiteral("^Reading firmware \\d+%$"))).isEmpty(),
             qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(PrivateCopies(QFileInfo(m_file).fileName(), m_dir.path()), 0);
    QVERIFY(simulator->Logins(127).isEmpty());
    QCOMPARE(m_page->FirmwareDialog()->Table()->Model()->rowCount(), 0);
}

void tst_FirmwareUpgrade::modelsThatDifferWarn_data()
{
    QTest::addColumn<QString>("other");
    // The second row shows that model names are compared with case: "gn-1600" does not pass for
    // "GN-1600".
    QTest::newRow("another model") << "GN-0800";
    QTest::newRow("only the case differs") << "gn-1600";
}

void tst_FirmwareUpgrade::modelsThatDifferWarn()
{
    QFETCH(QString, other);
    const TySpDeviceInfo a = Register(QStringLiteral("West"), QStringLiteral("GN-1600"), JV_DEVICE_TYPE_ARDOVA_NVR,
                                      LoopbackHttpServer::UnusedPort());
    const TySpDeviceInfo b = Register(QStringLiteral("Wharf"), other, JV_DEVICE_TYPE_ARDOVA_NVR,
                                      LoopbackHttpServer::UnusedPort());
    QVERIFY(!Image(RandomBytes(4096, 1)).isEmpty());
    Pick({a, b});
    QCOMPARE(Upgrade(QStringLiteral("Yes")), QStringList{"You can not update it at once some kind of model"});
    // The models are compared before the chooser opens, so no file was asked for.
    QCOMPARE(m_chosen, 0);
    QVERIFY(!m_page->FirmwareDialog());
}

void tst_FirmwareUpgrade::failuresShowFailed_data()
{
    QTest::addColumn<QString>("device");
    // The column type must be the exact type of the values and of the QFETCH, hence the 2u and 1u
    // below.
    QTest::addColumn<uint32_t>("nameResult");
    QTest::addColumn<int>("sizeDelta");
    QTest::addColumn<QString>("logged");
    QTest::newRow("reason 2 from the recorder") << "recorder" << 2u << 0 << "reason 2";
    // The simulator acknowledges one byte less than it should, which the program has to notice
    // although the file name was accepted.
    QTest::newRow("size acknowledged short") << "recorder" << 1u << -1 << "reason 3";
    QTest::newRow("closed port") << "closed" << 1u << 0 << "setup connection to port";
    QTest::newRow("camera on libZarrow4") << "camera" << 1u << 0 << "setup connection to port";
    QTest::newRow("DVR") << "dvr" << 1u << 0 << "device type 7 has no firmware upgrade";
}

// Each failure shows "Failed" and is logged with the device and its reason.
void tst_FirmwareUpgrade::failuresShowFailed()
{
    QFETCH(QString, device);
    QFETCH(uint32_t, nameResult);
    QFETCH(int, sizeDelta);
    QFETCH(QString, logged);
    CRecorderScenario::Firmware firmware;
    firmware.nameResult = nameResult;
    firmware.sizeDelta = sizeDelta;
    CRecorderSimulator* simulator = Simulator(firmware);
    QVERIFY(simulator);
    // Only the "recorder" rows reach the simulator. The others get a port without a listener.
    const quint16 port = device == QLatin1String("recorder") ? simulator->GetPorts().command
                                                             : LoopbackHttpServer::UnusedPort();
    const JV_DEVICE_TYPE type = device == QLatin1String("camera") ? JV_DEVICE_TYPE_ARDOVA_CAMERA
        : device == QLatin1String("dvr")                          ? JV_DEVICE_TYPE_DVR
                                                                  : JV_DEVICE_TYPE_ARDOVA_NVR;
    const TySpDeviceInfo target = Register(QStringLiteral("Dock"), QStringLiteral("GN-1600"), type, port);
    QVERIFY(!Image(RandomBytes(8192, 2)).isEmpty());
    Pick({target});
    // Besides keeping the line out of the output, this is a check: QtTest fails the test if the
    // expected message never comes. It has to be set before the upgrade runs.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("ERROR - Dock \\(127\\.0\\.0\\.1\\): the upgrade failed: .*%1")
                                                .arg(QRegularExpression::escape(logged))));
    QString shown;
    Upgrade(QStringLiteral("Yes"), [&](QFwUpgradeDlg* dialog) {
        QTest::qWaitFor([&] { return Shown(dialog->Table(), 0) == QLatin1String("Failed"); }, kTimeoutMs);
        // Kept as text so that the comparison can stand outside the callback; after a timeout it
        // holds the last percentage, which then appears in the failure message.
        shown = Shown(dialog->Table(), 0);
    });
    QCOMPARE(shown, QStringLiteral("Failed"));
    // The recorder rows must have failed during a real setup connection and not before one. The
    // other rows make no claim about the simulator.
    QVERIFY(!simulator->Logins(127).isEmpty() || device != QLatin1String("recorder"));
}

// While an upload runs the title bar's close keeps the dialog and a second start of the
// device is refused; a finished device bound again starts over in its row, connected once;
// with nothing running the title bar cancels and the page lets the dialog go.
void tst_FirmwareUpgrade::runningUploadsKeepTheDialog()
{
    CRecorderScenario::Firmware quickly;
    quickly.ackDelayMs = 2;   // 2 KiB chunks: a second or two for the file
    CRecorderSimulator* fast = Simulator(quickly);
    CRecorderScenario::Firmware slowly;
    // 1 MiB in chunks of 2 KiB is 512 chunks, about 77 s at 150 ms each. The 20 % awaited below is
    // 103 chunks, about 15.5 s, which fits into kTimeoutMs; a delay of 200 ms would need about
    // 20.6 s and time out.
    slowly.ackDelayMs = 150;   // 2 KiB chunks: a minute for the file
    CRecorderSimulator* slow = Simulator(slowly);
    QVERIFY(fast && slow);
    const TySpDeviceInfo done = Register(QStringLiteral("Quick"), QStringLiteral("GN-1600"),
                                         JV_DEVICE_TYPE_ARDOVA_NVR, fast->GetPorts().command);
    const TySpDeviceInfo running = Register(QStringLiteral("Slow"), QStringLiteral("GN-1600"),
                                            JV_DEVICE_TYPE_ARDOVA_NVR, slow->GetPorts().command);
    const TySpDeviceInfo dvr = Register(QStringLiteral("Old"), QStringLiteral("GN-1600"), JV_DEVICE_TYPE_DVR, 0);
    QVERIFY(!Image(RandomBytes(1 << 20, 3)).isEmpty());
    Pick({done, running, dvr});
    // Expected twice because the DVR is part of two runs, the first and the last, and each
    // expectation is used up by one message.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Old .*device type 7")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Old .*device type 7")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Slow .*reason 4")));
    bool kept = false;
    Upgrade(QStringLiteral("Yes"), [&](QFwUpgradeDlg* dialog) {
        QUpgradeTblView* table = dialog->Table();
        const int quick = RowOf(table, QStringLiteral("Quick"));
        const int slowRow = RowOf(table, QStringLiteral("Slow"));
        // Waits for the state the rest of the test builds on: Quick is over while Slow is well
        // under way and has most of its file still to send.
        QTest::qWaitFor([&] {
            return Shown(table, quick) == QLatin1String("Completed") && ProgressAt(table, slowRow)->percent() >= 20;
        }, kTimeoutMs);
        QCOMPARE(Shown(table, RowOf(table, QStringLiteral("Old"))), QStringLiteral("Failed"));
        QVERIFY(DialogScreenshot::Save(dialog, QStringLiteral("setup_firmware_upgrade.png")));
        // The title bar's close while Slow uploads: the dialog closes and stays.
        QTest::mouseClick(dialog->TitleBar()->CloseButton(), Qt::LeftButton);
        // Closing must only hide the dialog, without setting the cancel flag. As it is hidden now,
        // Upgrade() does not click its close button as well.
        kept = QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 2000) && !dialog->m_bCanceled;
    });
    QVERIFY(kept);
    QFwUpgradeDlg* dialog = m_page->FirmwareDialog();
    QVERIFY(dialog);

    // Slow again while it uploads, Quick again after it finished.
    Pick({running, done});
    QList<int> quickPercents;
    int rowsAfter = -1;
    int updatesOfOneReport = -1;
    Upgrade(QStringLiteral("Yes"), [&](QFwUpgradeDlg* shown) {
        QUpgradeTblView* table = shown->Table();
        const int quick = RowOf(table, QStringLiteral("Quick"));
        // The value at the moment the dialog shows. Quick ended the first run at 100, so a value
        // under 100 proves that its row was reset.
        quickPercents << ProgressAt(table, quick)->percent();
        QObject scope;
        connect(table->Model(), &QAbstractItemModel::dataChanged, &scope, [&, table, quick](const QModelIndex& index) {
            if (index.row() == quick)
                quickPercents << ProgressAt(table, quick)->percent();
        });
        QTest::qWaitFor([&] { return Shown(table, quick) == QLatin1String("Completed"); }, kTimeoutMs);
        rowsAfter = table->Model()->rowCount();
        const int before = quickPercents.size();
        // Sends one more report by hand. Had the second binding connected the device again, this
        // one signal would update the row twice; the wait leaves time for a queued delivery.
        emit done->signalFWUpdateStatus(done->GetGuid(), YVO_FWUPGRADE_NO_FAILURE);
        QTest::qWait(100);
        updatesOfOneReport = quickPercents.size() - before;
    });
    QCOMPARE(m_page->FirmwareDialog(), dialog);
    // Quick, Slow and Old: binding a device again uses its row and adds none.
    QCOMPARE(rowsAfter, 3);
    QCOMPARE(updatesOfOneReport, 1);
    QVERIFY(quickPercents.size() > 2);
    QCOMPARE(quickPercents.last(), 100);
    QVERIFY2(quickPercents.first() < 100, "the row started over");
    // Quick was uploaded twice, while the refused second start of Slow opened no new connection.
    QCOMPARE(fast->Logins(127).size(), 2);
    QCOMPARE(slow->Logins(127).size(), 1);

    // Once Slow is over, the title bar's close cancels and the page lets the dialog go.
    slow->CloseConnections(true);
    // The title bar's close cancels only when nothing runs, so Slow must be over first. The DVR
    // picked next fails at once and leaves nothing running.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->IsRunning(), kTimeoutMs);
    Pick({dvr});
    const QStringList boxes = Upgrade(QStringLiteral("Yes"), [&](QFwUpgradeDlg* shown) {
        QTest::mouseClick(shown->TitleBar()->CloseButton(), Qt::LeftButton);
        QTest::qWaitFor([shown] { return !shown->isVisible(); }, 5000);
    });
    // This box tells a cancelled dialog from a merely hidden one, and afterwards the page no
    // longer holds the dialog.
    QVERIFY2(boxes.contains(QStringLiteral("User canceled the connection")), qPrintable(boxes.join('|')));
    QVERIFY(!m_page->FirmwareDialog());
}

void tst_FirmwareUpgrade::progressCellPixels_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("trough");
    // The inside is 200 pixels wide, so 37 % fills 200 * 37 / 100 = 74. The trough colour also
    // covers one edge pixel on each side, which leaves 202 - 74 = 128.
    QTest::newRow("37 %") << 37 << false << 74 << 202 - 74;
    QTest::newRow("0 %") << 0 << false << 0 << 202;
    QTest::newRow("-5 is an empty trough") << -5 << false << 0 << 202;
    // From 100 upwards the result takes the place of the bar, so neither colour is found and
    // "completed" decides what is shown.
    QTest::newRow("150 shows the result") << 150 << true << 0 << 0;
    QTest::newRow("failed") << 100 << false << 0 << 0;
}

// The progress cell through the table's painter: a 262-pixel cell has a trough whose inside
// is 200 pixels wide.
void tst_FirmwareUpgrade::progressCellPixels()
{
    QFETCH(int, percent);
    QFETCH(bool, completed);
    QFETCH(int, filled);
    QFETCH(int, trough);
    QUpgradeTblView table(nullptr, SvSetupContainer::Get()->mainContainer);
    TySpDeviceInfo device(new DEVICE_INFO);
    device->SetDeviceName(QStringLiteral("Cell"));
    device->SetGuid(QStringLiteral("{cell}"));
    // The row is inserted first and then updated, the way a running upload reaches the painter.
    _UPGRADE_INFO_T record = _UPGRADE_INFO_T::Of(device, QString());
    table.insertUpgradeItem(-1, record);
    record.progress = percent;
    record.is_completed = completed;
    table.updateUpgradeItem(record);

    QImage image(262, 34, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.initFrom(&table);
    option.rect = image.rect();
    QPainter painter(&image);
    table.itemDelegate()->paint(&painter, option, table.Model()->index(0, 2));
    // Painting has to be finished before the image is read.
    painter.end();
    QCOMPARE(CountOnLine(image, 17, kFill), filled);
    QCOMPARE(CountOnLine(image, 17, kTrough), trough);
    // The trough lies 11 pixels in from top and bottom.
    QCOMPARE(CountOnLine(image, 10, kTrough), 0);
    if (percent < 100)
        QCOMPARE(CountOnLine(image, 11, kTrough), 202);
    // Values below 0 are held at 0, so -5 reads "0".
    QCOMPARE(Shown(&table, 0), percent >= 100 ? QString::fromLatin1(completed ? "Completed" : "Failed")
                                              : QString::number(qBound(0, percent, 100)));
    if (percent >= 100) {
        // The result's icon and text are drawn.
        int drawn = 0;
        // Counts the pixels that differ from the first one of their line. A line of plain
        // background adds 0, whatever its colour.
        for (int y = 0; y < image.height(); ++y)
            drawn += image.width() - CountOnLine(image, y, image.pixelColor(0, y));
        QVERIFY(drawn > 50);
    }
}

void tst_FirmwareUpgrade::columnWidthsShareTheTable()
{
    QUpgradeTblView table(nullptr, SvSetupContainer::Get()->mainContainer);
    table.resize(600, 300);
    // The table is shown first so that it has its real size when the widths are computed.
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.autoResize();
    // The columns take 27, 28 and 45 percent of 600 pixels: 162 + 168 + 270 = 600, so no gap or
    // scrolling remains.
    QCOMPARE(table.columnWidth(0), 162);
    QCOMPARE(table.columnWidth(1), 168);
    QCOMPARE(table.columnWidth(2), 270);
}

QTEST_MAIN(tst_FirmwareUpgrade)
#include "tst_FirmwareUpgrade.moc"
