// The Backup tab of the setup window on the real skin over the hub's real configuration
// database: its two halves, the export (a copy made by SQLite while another connection
// writes, replacing a file, an unwritable folder, owner-only mode) and the import of good
// and bad files, staged for the next start as a database of the program's own schema or
// refused with the reason.
#include "CConfigBackupFiles.h"
#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "CKitTestEnvironment.h"
#include "CSetupFileChooser.h"
#include "PixmapWidget.h"
#include "QBackupDlg.h"
#include "QBackupWidgetDlg.h"
#include "QGlobalConfig.h"
#include "QSetupTab.h"
#include "QTextColorButton.h"
#include "SetupBoxes.h"
#include "SqlFile.h"
#include "SvSetupDlg.h"

#include <Basis/Common/CSkinEntry.h>

#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <sys/stat.h>

namespace {

// Drives the setup window with real mouse clicks and checks what lands on disk, in the message
// boxes and in the commands given to the container. A test of either half opens the Backup tab
// first, then plants an answer for the file dialog, starts a box answerer and clicks that half's
// button. Hub, configuration, container and temporary folder live for the whole run, while
// OpenBackupTab builds a window and cleanup drops it. init clears the recorded calls and the
// staged import, which would otherwise carry over from one data row to the next.
const QColor kWarning(255, 97, 66);

// The container of the test: the real skin, and the commands it was given.
class CCommandRecorder : public CTestContainer
{
public:
    // Notes type and kind, drops the third argument and carries nothing out, so a restart request
    // leaves the test process running.
    short COMMAND(unsigned int type, unsigned int kind, long long) override
    {
        commands.append(qMakePair(type, kind));
        return 1;
    }
    QList<QPair<unsigned int, unsigned int>> commands;
};

// What the file dialogs were asked; answers the given file.
struct ChooserCall
{
    CSetupFileChooser::Mode mode = CSetupFileChooser::SaveFile;
    QWidget* parent = nullptr;
    QString caption;
    QString filter;
    int calls = 0;
};

// The answer stays in force after this function returns, so call has to outlive it. The tests pass
// the member m_chooser, and cleanupTestCase takes the answer away again.
void AnswerFiles(const QString& file, ChooserCall* call)
{
    CSetupFileChooser::Set([file, call](CSetupFileChooser::Mode mode, QWidget* parent, const QString& caption,
                                        const QString&, const QString& filter) {
        *call = ChooserCall{mode, parent, caption, filter, call->calls + 1};
        return file;
    });
}

// Writes pairs of rows, each pair in one transaction, until told to stop.
class CPairWriter
{
public:
    // Writing starts as soon as the object exists. The lambda takes its own copy of the path,
    // because the thread may still read it after the constructor's argument is gone.
    explicit CPairWriter(const QString& path)
        : m_thread([this, path] { Run(path); })
    {
    }
    // Joins even when a failed check leaves the test early; destroying a thread that is still
    // joinable would end the whole process.
    ~CPairWriter() { Stop(); }
    // Can be called twice, as the test and then the destructor do: after the first join the thread
    // is no longer joinable. On return no further pair can be written.
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int Pairs() const { return m_pairs; }

private:
    // Runs wholly in the writer's thread, connection included, since Qt allows a database
    // connection to be used only from the thread that created it.
    void Run(const QString& path)
    {
        const QString name = QStringLiteral("pair-writer");
        {
            // The inner block ends the lives of the query and the database handle before
            // removeDatabase, which needs a connection that nothing uses any more.
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            database.setDatabaseName(path);
            // The export may hold a lock when a pair is due. With this option the writer waits up
            // to five seconds for it instead of failing at once.
            database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            if (database.open()) {
                QSqlQuery query(database);
                // The number goes up after a failed pair too, so no key is tried twice; the keys
                // may have gaps, but each committed number has both an a row and a b row.
                for (int n = 0; !m_stop; ++n) {
                    const bool written = database.transaction()
                        && query.exec(QStringLiteral("INSERT INTO tbl_informations VALUES ('pair-a-%1', 'x')").arg(n))
                        && query.exec(QStringLiteral("INSERT INTO tbl_informations VALUES ('pair-b-%1', 'x')").arg(n))
                        && database.commit();
                    // The count covers committed pairs only. A failure at any of the four steps
                    // rolls the transaction back, so a lone a row never stays in the database.
                    if (!written)
                        database.rollback();
                    else
                        ++m_pairs;
                    // A busy program, not one that never lets a reader in.
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
        }
        QSqlDatabase::removeDatabase(name);
    }

    std::atomic<bool> m_stop{false};
    std::atomic<int> m_pairs{0};
    // Declared after the flag and the counter on purpose: members are initialized in this order,
    // and the thread reads both as soon as it starts.
    std::thread m_thread;
};

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file that is missing or can't be opened gives an empty array, the same as an empty file. The
// import test relies on this to show that nothing was staged.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every row of every table of the database, each named by its table.
QStringList AllRows(const QString& path)
{
    SqlFile file(path);
    QStringList rows;
    for (const QString& table : file.Tables()) {
        // The fixed order by rowid lets two calls be compared as plain lists, before and after an
        // import.
        for (const QString& row : file.Rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)))
            rows << table + QLatin1Char(':') + row;
    }
    return rows;
}

} // namespace

class tst_SetupBackup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void bothHalvesAsTheSkinSays();
    void exportWhileAnotherConnectionWrites();
    void exportTargets_data();
    void exportTargets();
    void importInputs_data();
    void importInputs();

private:
    QBackupDlg* OpenBackupTab();
    void ClickExport();
    void ClickImport();
    // A good backup of the hub's configuration, made in the test's folder.
    QString GoodBackup(const QString& name);

    CDialogTestHub m_hub;
    CCommandRecorder m_container;
    std::unique_ptr<QGlobalConfig> m_config;
    // Declared after the configuration and the container it is given pointers to, so it is
    // destroyed before them.
    std::unique_ptr<SvSetupDlg> m_window;
    QTemporaryDir m_files;
    ChooserCall m_chooser;
};

void tst_SetupBackup::initTestCase()
{
    // The hub has to run before the configuration object is made and loaded; cleanupTestCase takes
    // things down in the opposite order, window first and hub last.
    QVERIFY(m_hub.Start());
    QVERIFY(m_files.isValid());
    m_container.SetSkinEntry(CKitTestEnvironment::Skin());
    m_config.reset(new QGlobalConfig());
    m_config->initLoadData();
}

void tst_SetupBackup::cleanupTestCase()
{
    m_window.reset();
    CSetupFileChooser::Set({});
    m_config.reset();
    m_hub.Stop();
}

void tst_SetupBackup::init()
{
    m_chooser = ChooserCall();
    m_container.commands.clear();
    m_config->SetChangeConfig(0);
    // With a file left here, a later good import would be refused as a second one. Only the row
    // that tests this case puts one back.
    QFile::remove(QBackupWidgetDlg::StagedImportPath());
}

void tst_SetupBackup::cleanup()
{
    // The window goes first, so that connection warnings raised while it closes are counted
    // against the test that opened it.
    m_window.reset();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// Returns null when the window does not become active or the click does not change the tab, so
// callers check the result before they touch either half.
QBackupDlg* tst_SetupBackup::OpenBackupTab()
{
    m_window.reset(new SvSetupDlg(nullptr, {}, &m_container, m_config.get()));
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return nullptr;
    QTabBar* bar = m_window->TabWidget()->tabBar();
    // The tab's number serves as its position in the bar as well: the click goes to the middle of
    // that tab, and the next line compares the same number with the current index.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(SvSetupDlg::BackupTab).center());
    return m_window->TabWidget()->currentIndex() == SvSetupDlg::BackupTab ? m_window->BackupHost() : nullptr;
}

void tst_SetupBackup::ClickExport()
{
    QTest::mouseClick(m_window->BackupHost()->ExportWidget()->Button(), Qt::LeftButton);
}

void tst_SetupBackup::ClickImport()
{
    QTest::mouseClick(m_window->BackupHost()->ImportWidget()->Button(), Qt::LeftButton);
}

// Goes straight to the export code without window or dialogs. A failed export gives an empty path
// and its reason is dropped; importInputs notices this when it checks that the source exists.
QString tst_SetupBackup::GoodBackup(const QString& name)
{
    const QString path = m_files.filePath(name);
    QFile::remove(path);
    QString reason;
    return CConfigBackupFiles::Export(path, &reason) ? path : QString();
}

void tst_SetupBackup::bothHalvesAsTheSkinSays()
{
    QBackupDlg* host = OpenBackupTab();
    QVERIFY(host);
    QTest::qWait(50);
    const QImage grab = m_window->grab().toImage();
    QVERIFY(CKitTestEnvironment::SaveScreenshot(grab, QStringLiteral("setup_backup.png")));

    // Pictures, halves and captions are parallel lists: entry 0 describes the export half and
    // entry 1 the import half.
    const quint32 pictures[] = {2, 3};
    QBackupWidgetDlg* halves[] = {host->ExportWidget(), host->ImportWidget()};
    const QStringList captions{"Export", "Import"};
    for (int i = 0; i < 2; ++i) {
        auto* picture = halves[i]->findChild<UI::PixmapWidget*>();
        QVERIFY(picture && picture->isVisible());
        QCOMPARE(picture->size(), CKitTestEnvironment::Skin()->get_pixmap_image(pictures[i])->pixmap->size());
        QCOMPARE(halves[i]->Button()->text(), captions.at(i));
        QVERIFY(halves[i]->Button()->isVisible());
    }
    QVERIFY(host->ExportWidget()->geometry().right() < host->ImportWidget()->geometry().left());

    // The warning line only on the import half, in its colour on the screen.
    QLabel* warning = nullptr;
    for (QLabel* label : host->findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("All previous settings registered will be deleted."))
            warning = label;
    }
    QVERIFY(warning && warning->isVisible());
    QCOMPARE(warning->parent(), host->ImportWidget());
    // Hidden children are counted as well, so a second copy of the warning that is merely
    // invisible on the export half would fail here.
    QCOMPARE(host->ExportWidget()->findChildren<QLabel*>().size(), 1);
    const QImage line = warning->grab().toImage();
    bool drawn = false;
    // One pixel of exactly this colour is enough, and the search stops there. Smoothed letter
    // edges blend with the background, so asking for more would depend on the font.
    for (int y = 0; y < line.height() && !drawn; ++y) {
        for (int x = 0; x < line.width() && !drawn; ++x)
            drawn = QColor(line.pixel(x, y)) == kWarning;
    }
    QVERIFY(drawn);
}

void tst_SetupBackup::exportWhileAnotherConnectionWrites()
{
    QVERIFY(OpenBackupTab());
    const QString target = m_files.filePath(QStringLiteral("busy.db3"));
    // Has to watch before the click, because a spy only counts signals sent after it was made.
    QSignalSpy merged(m_config.get(), &QGlobalConfig::signalUpdateConfigDatabase);
    AnswerFiles(target, &m_chooser);
    CBoxAnswerer answerer;
    {
        CPairWriter writer(m_hub.DatabasePath());
        // Waits for committed pairs before exporting, so the copy must contain some of them and
        // the count below can't pass at zero.
        QTRY_VERIFY(writer.Pairs() > 20);
        ClickExport();
        writer.Stop();
        QVERIFY(writer.Pairs() > 20);
    }
    QCOMPARE(answerer.Seen(), QStringList());
    QCOMPARE(m_chooser.calls, 1);
    QCOMPARE(m_chooser.mode, CSetupFileChooser::SaveFile);
    // The export dialog belongs to the export half, whereas the import dialog is opened without a
    // parent, as importInputs checks.
    QCOMPARE(m_chooser.parent, static_cast<QWidget*>(m_window->BackupHost()->ExportWidget()));
    QCOMPARE(m_chooser.caption, QStringLiteral("Export Setup Infomation"));
    QCOMPARE(m_chooser.filter, QStringLiteral("Backup file(*.db3)"));
    QCOMPARE(merged.count(), 1);

    SqlFile copy(target);
    QCOMPARE(copy.Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // Only %1 is replaced by arg(); the percent sign at the end stays as the SQL wildcard, giving
    // for example 'pair-a-%'.
    const QString count = QStringLiteral("SELECT COUNT(*) FROM tbl_informations WHERE _key LIKE 'pair-%1-%'");
    const int first = copy.Scalar(count.arg(QLatin1Char('a'))).toInt();
    const int second = copy.Scalar(count.arg(QLatin1Char('b'))).toInt();
    QVERIFY(first > 0);
    // Equal counts show that the copy was taken between transactions. If 22 pairs were committed
    // by then, both counts are 22; a copy cut through the next pair would show 23 and 22.
    QCOMPARE(first, second);
    QCOMPARE(copy.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_users")).toInt(), 1);
}

void tst_SetupBackup::exportTargets_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("new file") << "new" << QStringList();
    QTest::newRow("existing file replaced") << "existing" << QStringList();
    QTest::newRow("folder cannot be written") << "unwritable" << QStringList{"Export failure."};
}

void tst_SetupBackup::exportTargets()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, boxes);
    QVERIFY(OpenBackupTab());
    // Each row has a path named after its kind, so files of another row can't show up in the
    // folder listing at the end.
    QDir folder(m_files.filePath(kind));
    const QString target = folder.filePath(QStringLiteral("setup.db3"));
    // The folder is a file: no one, root included, can write into it.
    if (kind == QLatin1String("unwritable"))
        QVERIFY(WriteFile(folder.path(), "a file, not a folder"));
    else
        QVERIFY(folder.mkpath(QStringLiteral(".")));
    QFile::remove(target);
    // The old content is plain text, so the integrity check further down passes only if the export
    // really took its place.
    if (kind == QLatin1String("existing"))
        QVERIFY(WriteFile(target, "an older export"));
    AnswerFiles(target, &m_chooser);
    CBoxAnswerer answerer;
    ClickExport();
    QTest::qWait(20);
    QCOMPARE(answerer.Seen(), boxes);
    if (kind == QLatin1String("unwritable")) {
        QVERIFY(!QFile::exists(target));
        // The failed export must also leave the obstacle as it was, not replace it with a folder
        // or a database.
        QCOMPARE(ReadFile(folder.path()), QByteArray("a file, not a folder"));
        return;
    }
    // The mask keeps the owner, user, group and other bits. On Unix, Qt reports the rights of the
    // running user beside those of the owner, so mode 0600 reads as owner and user together, with
    // nothing for group or other.
    QCOMPARE(QFile::permissions(target) & 0x7777,
             QFileDevice::Permissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                      | QFileDevice::WriteUser));
    SqlFile copy(target);
    QCOMPARE(copy.Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QCOMPARE(copy.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_users")).toInt(), 1);
    // Hidden files are listed too, so a temporary file or journal left beside the export would
    // fail the test.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"setup.db3"});
}

void tst_SetupBackup::importInputs_data()
{
    QTest::addColumn<QString>("kind");
    // What the refusal names; empty: the file is staged.
    QTest::addColumn<QString>("reason");
    // Each reason is a part of the full text and is looked for both in the log and in the message
    // box, so a change of wording in the import code has to be followed here.
    QTest::newRow("a backup of this program") << "good" << "";
    QTest::newRow("a backup of an older schema") << "old" << "";
    QTest::newRow("a renamed text file") << "text" << "not an SQLite database";
    QTest::newRow("a truncated copy") << "truncated" << "not a whole number of database pages";
    QTest::newRow("bytes past its end") << "appended" << "where its header counts";
    QTest::newRow("another program's database") << "foreign" << "table \"notes\" is not one of the configuration's";
    QTest::newRow("a newer schema") << "newer" << "schema version \"9\" is not one this program reads";
    QTest::newRow("no schema version row") << "unversioned" << "tbl_system_infos holds no schema version";
    QTest::newRow("a trigger") << "trigger" << "trigger \"raise\" is not one the program makes";
    QTest::newRow("a view") << "view" << "view \"everyone\" is not one the program makes";
    QTest::newRow("an index of its own") << "index" << "index \"by_name\" is not one the program makes";
    QTest::newRow("a column of its own") << "column" << "table tbl_devices has a column \"shell\"";
    QTest::newRow("a table made again with other columns") << "recreated" << "table tbl_users lacks the column";
    QTest::newRow("a table of blobs") << "blobs" << "table \"blobs\" is not one of the configuration's";
    QTest::newRow("a value of 17 MiB") << "huge value" << "tbl_informations._value is longer than 16777216";
    QTest::newRow("a user name of 5,000 characters") << "long name" << "tbl_users.user_name is longer than 4096";
    QTest::newRow("WAL mode") << "wal" << "WAL mode";
    QTest::newRow("larger than the bound") << "large" << "larger than 536870912 bytes";
    QTest::newRow("a named pipe") << "pipe" << "no readable regular file";
    QTest::newRow("a second import while one is staged") << "second" << "an import is staged already";
}

// A file is staged only as a database of the program's own schema with the file's rows; any
// other is refused with its reason, and the running configuration stays as it was.
void tst_SetupBackup::importInputs()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString source = m_files.filePath(kind + QStringLiteral(".db3"));
    // A leftover from an earlier run of the same kind would make mkfifo fail, or CREATE TABLE in
    // the foreign database.
    QFile::remove(source);
    // Changes made to a good backup of the running configuration.
    const QMap<QString, QString> edits = {
        {"old", "ALTER TABLE tbl_devices DROP COLUMN support_fisheye; ALTER TABLE tbl_devices DROP COLUMN "
                "fisheye_lens_model; ALTER TABLE tbl_devices DROP COLUMN fisheye_lens_model_code; "
                "UPDATE tbl_system_infos SET schema_ver = '4'"},
        {"newer", "UPDATE tbl_system_infos SET schema_ver = '9'"},
        {"unversioned", "DELETE FROM tbl_system_infos"},
        {"view", "CREATE VIEW everyone AS SELECT * FROM tbl_users"},
        {"index", "CREATE INDEX by_name ON tbl_users ( user_name )"},
        {"column", "ALTER TABLE tbl_devices ADD COLUMN shell VARCHAR"},
        {"recreated", "DROP TABLE tbl_users; CREATE TABLE tbl_users ( user_index INTEGER PRIMARY KEY, id VARCHAR )"},
        {"blobs", "CREATE TABLE blobs ( b BLOB ); INSERT INTO blobs VALUES ( zeroblob( 1048576 ) )"},
        {"huge value", "INSERT INTO tbl_informations VALUES ( 'big', zeroblob( 17825792 ) )"},
        {"long name", "UPDATE tbl_users SET user_name = hex( zeroblob( 2500 ) )"},
        {"wal", "PRAGMA journal_mode = WAL"},
    };
    // Stays empty except for the second import, where it holds what the staged file must still
    // contain after the refusal.
    QByteArray earlier;
    if (kind == QLatin1String("text")) {
        QVERIFY(WriteFile(source, QByteArray("these are notes, not a backup\n").repeated(200)));
    } else if (kind == QLatin1String("foreign")) {
        SqlFile file(source);
        QVERIFY(file.Exec(QStringLiteral("CREATE TABLE notes ( title VARCHAR ); INSERT INTO notes VALUES ( 'x' )")));
    } else if (kind == QLatin1String("pipe")) {
        // Opening a pipe for reading normally blocks until someone writes, and nobody does here,
        // so an import that simply opened the file would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
    } else {
        source = GoodBackup(kind + QStringLiteral(".db3"));
        // Read before any edit, because the truncated and the appended files are made from the
        // untouched backup.
        const QByteArray bytes = ReadFile(source);
        SqlFile file(source);
        if (edits.contains(kind))
            QVERIFY(file.Exec(edits.value(kind)));
        // The trigger's body has a semicolon of its own, so it is passed as one statement and not
        // through Exec, which gets lists of statements parted by semicolons.
        if (kind == QLatin1String("trigger"))
            QVERIFY(file.ExecOne(QStringLiteral("CREATE TRIGGER raise AFTER INSERT ON tbl_devices BEGIN UPDATE "
                                                "tbl_users SET authority = 4095, permission_level = 0; END")));
        // The expected reason needs a cut inside a page: 25 pages of 4096 bytes, for example,
        // halve to 51200 bytes, which is 12.5 pages.
        if (kind == QLatin1String("truncated"))
            QVERIFY(WriteFile(source, bytes.left(bytes.size() / 2)));
        // With pages of 4096 bytes or smaller the length is still a whole number of pages, so only
        // the page count in the header gives the extra bytes away.
        if (kind == QLatin1String("appended"))
            QVERIFY(WriteFile(source, bytes + QByteArray(4096, '\0')));
        if (kind == QLatin1String("large"))
            QVERIFY(QFile(source).resize(600LL * 1024 * 1024));  // sparse: no disk taken
        if (kind == QLatin1String("second")) {
            earlier = "a staged import";
            QVERIFY(WriteFile(QBackupWidgetDlg::StagedImportPath(), earlier));
        }
    }
    QVERIFY(QFileInfo::exists(source));
    const QStringList running = AllRows(QBackupWidgetDlg::DatabasePath());
    // An empty list would make the comparison after the import pass without proving anything.
    QVERIFY(!running.isEmpty());

    QVERIFY(OpenBackupTab());
    AnswerFiles(source, &m_chooser);
    CBoxAnswerer answerer(QStringLiteral("Yes"));
    // Has to be set before the click. The test also fails if the warning never comes, and the
    // reason is escaped because names such as tbl_informations._value hold characters with a
    // meaning in patterns.
    if (!reason.isEmpty())
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Failed DB File Copy - .*") + QRegularExpression::escape(reason)));
    ClickImport();
    QTest::qWait(20);
    QCOMPARE(m_chooser.mode, CSetupFileChooser::OpenFile);
    QVERIFY(!m_chooser.parent);
    QCOMPARE(m_chooser.caption, QStringLiteral("Import Setup Infomation"));
    QCOMPARE(AllRows(QBackupWidgetDlg::DatabasePath()), running);

    const QString stagedPath = QBackupWidgetDlg::StagedImportPath();
    if (!reason.isEmpty()) {
        QCOMPARE(answerer.Seen().size(), 1);
        QVERIFY(answerer.Seen().first().startsWith(QStringLiteral("Import failure.\n")));
        QVERIFY2(answerer.Seen().first().contains(reason), qPrintable(answerer.Seen().first()));
        QVERIFY(m_container.commands.isEmpty());
        QVERIFY(!m_window->BackupHost()->CheckUpdate());
        // For most refusals both sides are empty, so nothing was staged; for the second import the
        // earlier file must have kept its bytes.
        QCOMPARE(ReadFile(stagedPath), earlier);
        QCOMPARE(QDir(QBackupWidgetDlg::WorkDirectory()).entryList({"*.backup.*"}, QDir::Files), QStringList());
        return;
    }
    QCOMPARE(answerer.Seen(), QStringList{"Please restart a program."});
    // The mask covers group and other, and no bit of either may be set on the staged file.
    QCOMPARE(QFile::permissions(stagedPath) & 0x0077, QFileDevice::Permissions());
    SqlFile staged(stagedPath);
    SqlFile chosen(source);
    QCOMPARE(staged.Tables(), SqlFile(QBackupWidgetDlg::DatabasePath()).Tables());
    for (const QString& table : chosen.Tables()) {
        // Columns are taken by name from the chosen file. The older backup lacks three columns of
        // tbl_devices, so the comparison covers what it had and leaves out what staging added.
        const QString rows = QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(chosen.Columns(table).join(','), table);
        QCOMPARE(staged.Rows(rows), chosen.Rows(rows));
    }
    // For the older backup this shows that the three dropped columns are back: the staged file has
    // the running schema, not the schema of its source.
    QCOMPARE(staged.Columns(QStringLiteral("tbl_devices")), SqlFile(QBackupWidgetDlg::DatabasePath()).Columns("tbl_devices"));
    const QPair<unsigned int, unsigned int> restart(SvContainer::kMainFrame, SvContainer::kRestartProgram);
    QCOMPARE(m_container.commands, (QList<QPair<unsigned int, unsigned int>>{restart}));
    // With an import staged the window collects nothing and asks nothing.
    QVERIFY(m_window->BackupHost()->CheckUpdate());
    // Save and then Close are clicked, yet the window may report its closing only once, and the
    // number of boxes must still be the one from the import.
    QSignalSpy closed(m_window.get(), &SvSetupDlg::signalClose);
    QTest::mouseClick(m_window->SaveButton(), Qt::LeftButton);
    QTest::mouseClick(m_window->CloseButton(), Qt::LeftButton);
    QTest::qWait(20);
    QCOMPARE(answerer.Seen().size(), 1);
    QCOMPARE(closed.count(), 1);
}

QTEST_MAIN(tst_SetupBackup)
#include "tst_SetupBackup.moc"
