// The add-favorite dialog on the real main window with one popup main panel, logged in
// as the built-in account: what a new favorite stores (SQL), the start-up default, the
// empty name, rename, modify, the refusal while logged out and a refused insert.
#include "Brevmont.h"
#include "CBoxLook.h"
#include "CConnectionWarningGuard.h"
#include "CDialogTestHub.h"
#include "DialogScreenshot.h"
#include "CProgramRig.h"
#include "DialogButtons.h"
#include "DispPanel.h"
#include "MainPanel.h"
#include "ModalDriver.h"
#include "QAddFavoriteDialog.h"
#include "QColorMessageBox.h"
#include "QFavoriteManager.h"
#include "QGlobalConfig.h"
#include "QPirelButton.h"
#include "QPirelCheckBox.h"
#include "QProgramLogin.h"
#include "SqlFile.h"

#include <QAbstractButton>
#include <QCursor>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace {

// Works the dialog on a live Brevmont window and compares the outcome in the database row, in the
// hub's in-memory favorites and in the dialog's signal. initTestCase logs in, adds a popup panel
// and stores "Day" as the default; the first test creates "Night" and keeps its guid in
// m_nightGuid. The tests depend on their order: the rename test turns "Night" into "Night shift",
// and the modify and refused-insert tests look the row up under that name. Run executes a dialog
// modally while ModalDriver works it from inside the nested event loop; the modify test calls
// processModify directly instead.
const QString kAccount = QStringLiteral("qorvy");

// A point on no window: the bottom-right corner of the screen.
QPoint OutsideEveryWindow()
{
    // QRect::bottomRight() is already the last pixel inside the rectangle, so a 1920x1080 screen
    // at the origin gives (1917, 1077), which is still on the screen.
    return QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2);
}

// The attributes of the favorite element and of each panel element of a favorite text.
struct StoredText
{
    // Attribute name to value; empty when the parsed text has no Favorite element.
    QMap<QString, QString> favorite;
    // One map per Panel element in document order.
    QList<QMap<QString, QString>> panels;
};

// Copies the DOM attributes into a map for lookup by name. A null element has no attributes and
// gives an empty map.
QMap<QString, QString> Attributes(const QDomElement& element)
{
    QMap<QString, QString> values;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i)
        values.insert(attributes.item(i).nodeName(), attributes.item(i).nodeValue());
    return values;
}

// Reads the first Favorite child of the root and its direct Panel children. An empty text, which
// is what StoredXml returns when it finds no single row, gives an empty StoredText, so the
// caller's comparisons fail on missing values.
StoredText Parse(const QString& xml)
{
    StoredText text;
    QDomDocument document;
    document.setContent(xml);
    const QDomElement favorite = document.documentElement().firstChildElement(QStringLiteral("Favorite"));
    text.favorite = Attributes(favorite);
    for (QDomElement panel = favorite.firstChildElement(QStringLiteral("Panel")); !panel.isNull();
         panel = panel.nextSiblingElement(QStringLiteral("Panel")))
        text.panels.append(Attributes(panel));
    return text;
}

// Formats an expected rectangle with QFavoriteManager's own converter, so the comparisons do not
// hard-code the text form of the Rect attribute.
QString RectText(const QRect& rect)
{
    return QFavoriteManager::ConvertRect(rect);
}

} // namespace

// Qt Test calls the slots in declaration order, and one window, login and database serve them all.
// A test run on its own would miss what the earlier ones leave behind, such as m_nightGuid.
class tst_AddFavoriteDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void newFavoriteStoresTheArrangementAsTheOnlyDefault();
    void emptyNameIsRefused();
    void renameChangesOnlyTheName();
    void modifyRecapturesAndKeepsTheFavorite();
    void loggedOutIsRefused();
    void refusedInsertChangesNothing();

private:
    // The tests read this database through their own SqlFile, which shows what was really written
    // and not just what the hub holds in memory.
    QString DatabasePath() const { return m_rig.WorkFolder() + QStringLiteral("/configDatabase.db3"); }
    // Empty when no row or more than one row has the name, so a duplicate shows as a failure and
    // not as an arbitrary match.
    QString StoredXml(const QString& name) const;
    // Counts the favorites of all users; the refusal tests compare it before and after.
    int Rows() const;
    // Runs the dialog as the favorite tree does; the action works the shown dialog.
    int Run(UI::QAddFavoriteDialog& dialog, const std::function<void(UI::QAddFavoriteDialog*)>& action);
    // Dismisses the next skinned message, keeping its text.
    void AnswerMessage(QString* text);

    CProgramRig m_rig;
    // Not owned here: the instance is released through Brevmont::DeleteInstance in
    // cleanupTestCase.
    Brevmont* m_window = nullptr;
    // The second main panel; the tests move it to tell one arrangement from another.
    SELVANTAV2::MainPanel* m_popup = nullptr;
    // Kept after the insert so that the first test can see its default flag being cleared.
    TySpFavoriteInfo m_day;
    // Taken from the created signal in the first test. Unlike the name, it still finds the
    // favorite after the rename.
    QString m_nightGuid;
};

// Brings the program to the logged-in state that the tests start from. A failed check in here
// makes Qt Test skip the test functions.
void tst_AddFavoriteDialog::initTestCase()
{
    // Comes before the first use of Brevmont, so that the program starts in the rig's
    // surroundings.
    m_rig.ApplyToThisProcess();
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    CConnectionWarningGuard::Install();
    Brevmont::SetStartPause(0);
    m_window = Brevmont::GetInstance();
    // Polls for the login dialog. The timer is running before Start(), so it can fill in the
    // dialog from inside a modal loop, where the code after the call is not reached.
    QTimer login;
    connect(&login, &QTimer::timeout, [] {
        // The cast gives null both when no modal is active and when another kind of dialog is; the
        // next tick tries again.
        auto* dialog = qobject_cast<UI::QProgramLogin*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        fields.at(0)->setText(kAccount);
        fields.at(1)->setText(kAccount);
        // Return in the second field submits the login. If the dialog is still up at the next
        // tick, it is filled in and submitted once more.
        QTest::keyClick(fields.at(1), Qt::Key_Return);
    });
    login.start(20);
    m_window->Start();
    m_window->show();
    // The wait runs the event loop, so the timer above goes on working until the hub reports the
    // login.
    QTRY_VERIFY_WITH_TIMEOUT(QGlobalConfig::GetInstance()->IsLogined(), 20000);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    // One popup main panel beside the embedded one.
    auto* panel = new SELVANTAV2::DispPanel();
    // The first test expects this value back as the SelectTabId of the second stored panel.
    panel->setClassification(PRIMARY_LIVE_3);
    panel->setTitle(QStringLiteral("Live 3"));
    // The panel has to open as a popup, so the cursor is first put where no window lies. The wait
    // is needed because the window system may apply the move later.
    QCursor::setPos(OutsideEveryWindow());
    QTRY_COMPARE(QCursor::pos(), OutsideEveryWindow());
    // The panel travels as an integer argument; going through intptr_t keeps the whole pointer
    // value.
    m_window->COMMAND(0, 0, static_cast<long long>(reinterpret_cast<std::intptr_t>(panel)));
    m_popup = panel->GetMainPanel();
    QVERIFY(m_popup && m_popup->IsPopup());
    m_popup->move(700, 500);
    QCOMPARE(m_window->GetMainPanel().size(), 2);

    // An earlier start-up default of the same user.
    m_day = TySpFavoriteInfo::create();
    m_day->favorite_name = QStringLiteral("Day");
    m_day->default_flag = true;
    m_day->login_id = kAccount;
    // Converted last, because the text is made from the fields set above: a name or default flag
    // set after this line would be missing from it.
    m_day->favorite_xml = QGlobalConfig::GetInstance()->GetFavoriteMgr()->ConvertFavoriteStruct(*m_day);
    QVERIFY(QGlobalConfig::GetInstance()->CreateFavorite(m_day, true));
}

// The window is closed in the program's own way before the instance is deleted. m_window must not
// be used after that.
void tst_AddFavoriteDialog::cleanupTestCase()
{
    m_window->closeWindowEx();
    Brevmont::DeleteInstance();
}

// Runs after each test function, so a connection warning is reported against the test that caused
// it.
void tst_AddFavoriteDialog::cleanup()
{
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

QString tst_AddFavoriteDialog::StoredXml(const QString& name) const
{
    SqlFile db(DatabasePath());
    const QStringList rows = db.Column(
        QStringLiteral("SELECT favorite_xml FROM tbl_favorites WHERE favorite_name = '%1'").arg(name));
    return rows.size() == 1 ? rows.first() : QString();
}

int tst_AddFavoriteDialog::Rows() const
{
    SqlFile db(DatabasePath());
    return db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_favorites")).toInt();
}

// Blocks in exec() until the action, or something it sets off, closes the dialog. The tests expect
// 1 for a stored favorite and 0 after Cancel.
int tst_AddFavoriteDialog::Run(UI::QAddFavoriteDialog& dialog,
                               const std::function<void(UI::QAddFavoriteDialog*)>& action)
{
    // Changing the flags of a visible widget hides it, so this is done before exec() shows the
    // dialog.
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    // The callers keep the dialog on the stack; with this attribute set Qt would delete it on
    // close.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // Registered first, because exec() returns only when the dialog has closed.
    ModalDriver::WhenModal<UI::QAddFavoriteDialog>(action);
    return dialog.exec();
}

// Arms the driver and returns at once. Call it before the click that raises the message; the
// string is filled in later and must still exist then.
void tst_AddFavoriteDialog::AnswerMessage(QString* text)
{
    ModalDriver::WhenModal<QColorMessageBox>(
        [text](QColorMessageBox* box) { *text = DialogButtons::AnswerMessage(box); });
}

// Leaves "Night" in the hub as the start-up default for the tests that follow.
void tst_AddFavoriteDialog::newFavoriteStoresTheArrangementAsTheOnlyDefault()
{
    UI::QAddFavoriteDialog dialog(nullptr);
    QSignalSpy created(&dialog, &UI::QAddFavoriteDialog::signalCreateFavorite);
    QRect mainRect;
    QRect popupRect;
    const int result = Run(dialog, [&](UI::QAddFavoriteDialog* shown) {
        shown->findChild<QLineEdit*>()->setText(QStringLiteral("Night"));
        auto* box = shown->findChild<QPirelCheckBox*>();
        // Clicks the inner button instead of calling SetSelect, so the box's reaction to a mouse
        // press is covered too. One click is enough because the box starts unticked.
        QTest::mouseClick(box->GetButton(), Qt::LeftButton);
        QVERIFY(box->IsSelected());
        QVERIFY(DialogScreenshot::Save(shown, QStringLiteral("live_add_favorite.png")));
        // Read just before OK, so the expected rectangles are the ones in force when the dialog
        // captures the arrangement.
        mainRect = m_window->geometry();
        popupRect = m_popup->geometry();
        DialogButtons::Click(shown, QStringLiteral("OK"));
    });
    QCOMPARE(result, 1);
    QCOMPARE(created.count(), 1);
    // The signal's first argument is the guid of the new favorite.
    m_nightGuid = created.at(0).at(0).toString();
    TySpFavoriteInfo night = QGlobalConfig::GetInstance()->GetFavorite(m_nightGuid);
    QVERIFY(night);

    const StoredText stored = Parse(StoredXml(QStringLiteral("Night")));
    QCOMPARE(stored.favorite.value(QStringLiteral("loginID")), kAccount);
    // The attribute must be present and empty. The next check alone would not tell that, since
    // value() of a missing name compares equal to an empty string too.
    QVERIFY(stored.favorite.contains(QStringLiteral("loginPW")));
    QCOMPARE(stored.favorite.value(QStringLiteral("loginPW")), QString());
    QCOMPARE(stored.favorite.value(QStringLiteral("name")), QStringLiteral("Night"));
    QCOMPARE(stored.favorite.value(QStringLiteral("default")), QStringLiteral("1"));
    QCOMPARE(stored.panels.size(), 2);
    QCOMPARE(stored.panels.at(0).value(QStringLiteral("index")), QStringLiteral("0"));
    // The embedded panel is stored with the rectangle of the main window, the popup with its own.
    QCOMPARE(stored.panels.at(0).value(QStringLiteral("Rect")), RectText(mainRect));
    QCOMPARE(stored.panels.at(1).value(QStringLiteral("index")), QStringLiteral("1"));
    QCOMPARE(stored.panels.at(1).value(QStringLiteral("Rect")), RectText(popupRect));
    QCOMPARE(stored.panels.at(1).value(QStringLiteral("SelectTabId")), QString::number(PRIMARY_LIVE_3));

    // The user's only start-up default, in the database and in the hub.
    SqlFile db(DatabasePath());
    QStringList defaults;
    // Reads the flag out of each stored text. "Day" was stored as a default in initTestCase, so if
    // its row had not been rewritten, the list would hold two names.
    for (const QString& xml : db.Column(QStringLiteral("SELECT favorite_xml FROM tbl_favorites"))) {
        const StoredText text = Parse(xml);
        if (text.favorite.value(QStringLiteral("default")) == QLatin1String("1"))
            defaults << text.favorite.value(QStringLiteral("name"));
    }
    QCOMPARE(defaults, QStringList(QStringLiteral("Night")));
    // The hub works on the object that was handed to CreateFavorite, so the change is visible
    // through m_day.
    QVERIFY(!m_day->default_flag);
    QCOMPARE(QGlobalConfig::GetInstance()->GetStartupFavorite(), m_nightGuid);
}

// The refusal opens a message over the dialog, so the work is nested: the outer action presses OK,
// the inner one answers the message, and a timer then looks at the dialog and cancels it.
void tst_AddFavoriteDialog::emptyNameIsRefused()
{
    const int rows = Rows();
    UI::QAddFavoriteDialog dialog(nullptr);
    QSignalSpy created(&dialog, &UI::QAddFavoriteDialog::signalCreateFavorite);
    QString message;
    int look = 0;
    bool keptOpen = false;
    const int result = Run(dialog, [&](UI::QAddFavoriteDialog* shown) {
        auto* box = shown->findChild<QPirelCheckBox*>();
        // Ticked so that keptOpen also shows that the refusal leaves the box as the user set it.
        box->SetSelect(true);
        ModalDriver::WhenModal<QColorMessageBox>([&](QColorMessageBox* refusal) {
            look = CBoxLook::Picture(refusal);
            // Title and text are joined with a bar, so one comparison covers both.
            message = refusal->windowTitle() + QLatin1Char('|') + DialogButtons::AnswerMessage(refusal);
            // Deferred so that the dialog is not examined from inside the message's own handler.
            // shown and box are captured by value because they belong to the outer action, which
            // may have returned by then; the referenced variables belong to the test and outlive
            // exec().
            QTimer::singleShot(0, [&, shown, box] {
                keptOpen = shown->isVisible() && box->IsSelected();
                DialogButtons::Click(shown, QStringLiteral("Cancel"));
            });
        });
        DialogButtons::Click(shown, QStringLiteral("OK"));
    });
    QCOMPARE(result, 0);
    QCOMPARE(message, QStringLiteral("insert favorite name|insert favorite name"));
    QCOMPARE(look, CBoxLook::kWarning);
    QVERIFY(keptOpen);
    QCOMPARE(created.count(), 0);
    QCOMPARE(Rows(), rows);
}

// The second argument of setModifyFavorite, true here, selects renaming. The stored XML must stay
// the same to the last character, so after the rename the column says "Night shift" while the name
// attribute inside the XML still says "Night".
void tst_AddFavoriteDialog::renameChangesOnlyTheName()
{
    TySpFavoriteInfo night = QGlobalConfig::GetInstance()->GetFavorite(m_nightGuid);
    QVERIFY(night);
    const QString xml = StoredXml(QStringLiteral("Night"));
    UI::QAddFavoriteDialog dialog(nullptr);
    dialog.setTitleText(QStringLiteral("Rename Favorite"));
    dialog.setModifyFavorite(night, true);
    QString shownName;
    bool boxHidden = false;
    const int result = Run(dialog, [&](UI::QAddFavoriteDialog* shown) {
        auto* field = shown->findChild<QLineEdit*>();
        shownName = field->text();
        // Read while the dialog is shown, because isVisible() is false for any child of a hidden
        // window.
        boxHidden = !shown->findChild<QPirelCheckBox*>()->isVisible();
        field->setText(QStringLiteral("Night shift"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    QCOMPARE(result, 1);
    QCOMPARE(shownName, QStringLiteral("Night"));
    QVERIFY(boxHidden);
    QCOMPARE(StoredXml(QStringLiteral("Night shift")), xml);
    // No row is left under the old name, so the rename changed the row and did not add a second
    // one.
    QVERIFY(StoredXml(QStringLiteral("Night")).isEmpty());
    // The hidden box must not be taken for an unticked one and clear the flag.
    QVERIFY(night->default_flag);
    QCOMPARE(night->login_id, kAccount);
    QCOMPARE(QGlobalConfig::GetInstance()->GetStartupFavorite(), m_nightGuid);
}

// The dialog is not shown here. The favorite must keep its identity, name and default flag, and
// only take over the new arrangement.
void tst_AddFavoriteDialog::modifyRecapturesAndKeepsTheFavorite()
{
    TySpFavoriteInfo night = QGlobalConfig::GetInstance()->GetFavorite(m_nightGuid);
    QVERIFY(night);
    // Copied as values, because night refers to the object that the modification changes in place.
    const QString key = night->unique_key;
    const qint64 index = night->favorite_index;
    // Moves the popup away from the (700, 500) of initTestCase, so that an old rectangle cannot
    // pass for a new one.
    m_popup->move(520, 380);
    QTRY_COMPARE(m_popup->pos(), QPoint(520, 380));
    UI::QAddFavoriteDialog dialog(nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.setTitleText(QStringLiteral("Modify Favorite"));
    dialog.setModifyFavorite(night, false);
    QVERIFY(dialog.processModify());

    // Compares pointers: the hub must still hold the same object and not a replacement.
    QCOMPARE(QGlobalConfig::GetInstance()->GetFavorite(m_nightGuid), night);
    QCOMPARE(night->unique_key, key);
    QCOMPARE(night->favorite_index, index);
    QVERIFY(night->default_flag);
    QCOMPARE(night->favorite_name, QStringLiteral("Night shift"));
    const StoredText stored = Parse(StoredXml(QStringLiteral("Night shift")));
    QCOMPARE(stored.panels.size(), 2);
    QCOMPARE(stored.panels.at(1).value(QStringLiteral("Rect")), RectText(m_popup->geometry()));
    QCOMPARE(stored.favorite.value(QStringLiteral("default")), QStringLiteral("1"));
    // The in-memory panels have to follow the move as well as the stored text.
    QCOMPARE(night->panels.at(1).rect, m_popup->geometry());
}

// The name is valid, so the missing login is what the dialog has to refuse.
void tst_AddFavoriteDialog::loggedOutIsRefused()
{
    const int rows = Rows();
    CDialogTestHub::LogOut();
    UI::QAddFavoriteDialog dialog(nullptr);
    QSignalSpy created(&dialog, &UI::QAddFavoriteDialog::signalCreateFavorite);
    QString message;
    bool keptOpen = false;
    const int result = Run(dialog, [&](UI::QAddFavoriteDialog* shown) {
        shown->findChild<QLineEdit*>()->setText(QStringLiteral("Ghost"));
        AnswerMessage(&message);
        DialogButtons::Click(shown, QStringLiteral("OK"));
        // Relies on the click coming back after the message has been answered, so this sees the
        // dialog after the refusal.
        keptOpen = shown->isVisible();
        DialogButtons::Click(shown, QStringLiteral("Cancel"));
    });
    // Comes before the checks, because a failed QCOMPARE leaves the test at once and the next test
    // would start logged out.
    QVERIFY(CDialogTestHub::LogIn());
    QCOMPARE(result, 0);
    QVERIFY(keptOpen);
    QVERIFY(!message.isEmpty());
    QCOMPARE(created.count(), 0);
    QCOMPARE(Rows(), rows);
}

// The database itself turns down the name, so the dialog gets past its own checks and fails at the
// insert. The earlier default must survive that.
void tst_AddFavoriteDialog::refusedInsertChangesNothing()
{
    {
        // The inner scope ends this SqlFile before the dialog tries its insert.
        SqlFile db(DatabasePath());
        QVERIFY(db.RefuseInserts(QStringLiteral("tbl_favorites"), QStringLiteral("favorite_name"),
                                 QStringLiteral("Refused")));
    }
    const int rows = Rows();
    const QString nightXml = StoredXml(QStringLiteral("Night shift"));
    UI::QAddFavoriteDialog dialog(nullptr);
    QSignalSpy created(&dialog, &UI::QAddFavoriteDialog::signalCreateFavorite);
    QString message;
    bool keptOpen = false;
    const int result = Run(dialog, [&](UI::QAddFavoriteDialog* shown) {
        shown->findChild<QLineEdit*>()->setText(QStringLiteral("Refused"));
        // Asks for the default as well: if the old default were cleared before the insert failed,
        // the last checks would show it.
        shown->findChild<QPirelCheckBox*>()->SetSelect(true);
        AnswerMessage(&message);
        DialogButtons::Click(shown, QStringLiteral("OK"));
        keptOpen = shown->isVisible();
        DialogButtons::Click(shown, QStringLiteral("Cancel"));
    });
    QCOMPARE(result, 0);
    QVERIFY(keptOpen);
    QVERIFY(!message.isEmpty());
    QCOMPARE(created.count(), 0);
    QCOMPARE(Rows(), rows);
    QCOMPARE(StoredXml(QStringLiteral("Night shift")), nightXml);
    QVERIFY(QGlobalConfig::GetInstance()->GetFavorite(m_nightGuid)->default_flag);
    QCOMPARE(QGlobalConfig::GetInstance()->GetStartupFavorite(), m_nightGuid);
}

QTEST_MAIN(tst_AddFavoriteDialog)
#include "tst_AddFavoriteDialog.moc"
