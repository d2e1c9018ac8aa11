// Smart Discovery in the running program over a real SQLite configuration: a level-0
// operator clicks the header button, gives one login, and the devices of the loopback
// network that accept it are registered while the others are offered for another login.
#include "ArdovaTestDevice.h"
#include "Brevmont.h"
#include "CBoxLook.h"
#include "CDiscoverySettings.h"
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "CProgramRig.h"
#include "CSidePanelRig.h"
#include "CTreeDrag.h"
#include "DefaultDeviceLogin.h"
#include "EasyInstallTestDevice.h"
#include "JvDeviceTreeView.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "OnvifTestNetwork.h"
#include "RtspTestServer.h"
#include "ScreenProbe.h"
#include "TabWidget.h"
#include "CVistrel.h"
#include "QActiveLogDatabase.h"
#include "ActiveLogKinds.h"
#include "QEasyInstallEx.h"
#include "QEasyInstallLogin.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QTextColorButton.h"
#include "QJvSidePanel.h"
#include "QJvToolBoxHeader.h"
#include "QJvToolBoxItem.h"
#include "QPirelButton.h"
#include "eTreeDataType.h"

#include <Basis/Common/CSkinEntry.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>
#include <vector>

using Kind = EasyInstallTestDevice::Kind;

namespace {

// Upper bound for waits on a whole run. The QTRY macros return as soon as their condition holds,
// so a long bound costs time only when a test fails.
constexpr int kRunWaitMs = 90000;
constexpr unsigned long long kShortSearchMs = 2000;
// This text is also the key under which the tool box header hands out the button, and the text of
// the row the tree shows while it searches.
const QString kButton = QStringLiteral("Smart Discovery");
const QByteArray kOtherUser = "second";
const QByteArray kOtherPassword = "other-pw";

// The number is written in decimal and padded to two digits, so 3 gives 00:BB:00:00:00:03. It has
// to stay between 0 and 99, because a third digit would not be cut off.
QByteArray Mac(int n)
{
    return QByteArray("00:BB:00:00:00:") + QByteArray::number(n).rightJustified(2, '0');
}

// The login dialog and the retry dialog share one class, so visibility is all that is checked
// here. The result means the retry dialog only once the login dialog has closed. Returns null when
// none is showing.
UI::QEasyInstallLogin* OpenRetryDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<UI::QEasyInstallLogin*>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Returns the first visible label text that match accepts. Without a match the result is an empty
// string, so a comparison with an expected text fails cleanly.
QString LabelText(const QWidget* dialog, const std::function<bool(const QString&)>& match)
{
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->isVisible() && match(label->text()))
            return label->text();
    }
    return QString();
}

// Gives the reason shown for the current entry. Labels must equal one of the three texts exactly;
// any other wording counts as no reason and gives an empty string.
QString FailureText(const QWidget* dialog)
{
    static const QStringList texts{QStringLiteral("Invalid Device Address"), QStringLiteral("Invalid User ID or Password"),
                                   QStringLiteral("Device Connect Failed")};
    return LabelText(dialog, [](const QString& text) { return texts.contains(text); });
}

// Compares the whole text and does not look at visibility. The result is null when no button
// carries the text.
QPirelButton* ButtonWithText(const QWidget* dialog, const QString& text)
{
    for (QPirelButton* button : dialog->findChildren<QPirelButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Prev (first) and Next, the dialog's 34 x 34 buttons.
QPirelButton* StepButton(const QWidget* dialog, bool next)
{
    QPirelButton* found = nullptr;
    for (QPirelButton* button : dialog->findChildren<QPirelButton*>()) {
        // The first button of that size is taken, and a later one replaces it only if it lies on
        // the wanted side. With buttons at x 10 and x 50, next keeps 50 and previous keeps 10,
        // whichever is listed first.
        if (button->size() == QSize(34, 34) && (!found || (button->x() > found->x()) == next))
            found = button;
    }
    return found;
}

QPirelButton* NextButton(const QWidget* dialog)
{
    return StepButton(dialog, true);
}

// The two fields are told apart by echo mode alone: the one that masks its input is the password,
// the other the user ID.
QLineEdit* Field(const QWidget* dialog, bool password)
{
    for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
        if ((field->echoMode() == QLineEdit::Password) == password)
            return field;
    }
    return nullptr;
}

} // namespace

// One program instance serves all tests: initTestCase starts it and cleanupTestCase stops it,
// while init and cleanup reset what a test changed. A usual test adds devices, clicks the button
// and logs in, answers the search in the devices' name, and then checks the tree, the database and
// the log. Replies travel through m_searchPeer to m_replyPort, and the log checks count from
// m_nLogBefore.
class tst_SmartDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void levelOneHasNoButtonAndIsRefused();
    void searchRegistersAndOffersTheRest();
    void buttonStopsTheSearch_data();
    void buttonStopsTheSearch();
    void mainPanelDialogStopsTheSearchFirst();
    void searchThatFindsNothingSaysSo();
    void searchThatCannotLeaveSaysSo();
    void onvifCameraIsRegisteredAndPlaysWhenDragged();

private:
    // Devices and Button ask the side panel afresh on each call, so the tests keep no pointer to
    // either widget.
    UI::JvDeviceTreeView* Devices() const { return m_rig.SidePanel()->getDeviceTreePtr(); }
    QPirelButton* Button() const { return Devices()->getToolBoxHeader()->getPirelBtnWidget(kButton); }
    void AddDevice(Kind kind);
    // Clicks the button, answers the login dialog with the devices' login and lets the
    // search run for a short time, answered by every device.
    void StartSearch(const QString& user = QString::fromLatin1(EasyInstallTestDevice::kUser),
                     const QString& password = QString::fromLatin1(EasyInstallTestDevice::kPassword));
    // Clicks the button and answers the login dialog.
    void ClickAndLogIn(const QString& user, const QString& password);
    // Shortens the running search and answers it from every device.
    void AnswerSearch();
    // The search is over and its message box says text in the warning look; Done closes it.
    void CheckEndReport(const QString& text, const QString& screenshot);
    SELVANTAV2::LivePanel* Live() const;
    // The operator opens the Devices section.
    void OpenDevices();
    // The display texts of the top-level rows in tree order, including the search row while there
    // is one. A recorder's channels are not among them.
    QStringList TopRows() const;
    // The start and stop entries written since the test began.
    QList<int> UserLogKinds() const;

    CProgramRig m_user;
    CSidePanelRig m_rig;
    ArdovaTestDevice m_searchPeer;
    // Started before the program makes its discovery front, which reads where to probe.
    OnvifTestNetwork m_onvif;
    // Chosen anew by init for each test. The search is pointed at it, and AnswerSearch sends the
    // replies there.
    quint16 m_replyPort = 0;
    // Shared by the devices, which receive its address. It is declared before m_devices so that it
    // is destroyed after them.
    EasyInstallTestDevice::InFlight m_inFlight;
    std::vector<std::unique_ptr<EasyInstallTestDevice>> m_devices;
    // How many start and stop entries the log held when the test began; UserLogKinds skips that
    // many.
    int m_nLogBefore = 0;
};

void tst_SmartDiscovery::initTestCase()
{
    m_user.ApplyToThisProcess();
    // Installed before the program starts, so the guard is in place while the program builds its
    // windows. Each cleanup then checks it.
    CConnectionWarningGuard::Install();
    QVERIFY(m_searchPeer.start());
    QVERIFY(m_onvif.start());
    QVERIFY(m_rig.Start());
}

void tst_SmartDiscovery::init()
{
    m_rig.Clear();
    Devices()->slotChangeConfig(0);
    m_replyPort = ArdovaTestDevice::freePort();
    m_searchPeer.pointSearchesHere(m_replyPort);
    // AnswerSearch takes any received datagram as the sign that the search has gone out. One left
    // over from the previous test would make it reply too early.
    m_searchPeer.clearReceived();
    // The offset must be zero while the old entries are counted, because UserLogKinds already
    // skips that many. With six entries logged and an old offset of four, the count would come out
    // as two instead of six.
    m_nLogBefore = 0;
    m_nLogBefore = UserLogKinds().size();
}

void tst_SmartDiscovery::cleanup()
{
    // The search is stopped before its devices are destroyed below, so a test that failed halfway
    // does not leave a search talking to them.
    Devices()->stopEasyInstall();
    if (UI::QEasyInstallLogin* dialog = OpenRetryDialog())
        dialog->reject();
    m_devices.clear();
    m_onvif.clearAnnouncements();
    // The level-one test leaves its own user logged in. The next test expects the built-in
    // operator, who sees the button.
    if (m_rig.Hub()->Get_LoginUser() != QLatin1String(CSidePanelRig::kBuiltInId))
        QVERIFY(m_rig.LogIn());
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

void tst_SmartDiscovery::cleanupTestCase()
{
    m_rig.Stop();
}

// The MAC address follows from the position: the first device added gets Mac(1), the third Mac(3).
// The tests look devices up by these numbers, so the order of the AddDevice calls matters.
void tst_SmartDiscovery::AddDevice(Kind kind)
{
    m_devices.push_back(
        std::make_unique<EasyInstallTestDevice>(kind, Mac(int(m_devices.size()) + 1), &m_inFlight));
    // A failed QVERIFY in a helper leaves only the helper. The test is marked as failed, but its
    // remaining lines still run.
    QVERIFY(m_devices.back()->Start() != 0);
}

QStringList tst_SmartDiscovery::TopRows() const
{
    QStringList rows;
    QAbstractItemModel* model = Devices()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString();
    return rows;
}

// Filters the user log down to the two discovery kinds, then drops those from before the test.
// This relies on the log being listed oldest first. With nothing new the list is empty.
QList<int> tst_SmartDiscovery::UserLogKinds() const
{
    QList<int> kinds;
    for (int kind : m_user.ActivityKinds(Database::QActiveLogDatabase::User)) {
        if (kind == USERLOG_SMART_DISCOVERY_START || kind == USERLOG_SMART_DISCOVERY_STOP)
            kinds << kind;
    }
    return kinds.mid(m_nLogBefore);
}

// The click returns only after the login dialog has closed, so the search is already running when
// AnswerSearch looks for its engine.
void tst_SmartDiscovery::StartSearch(const QString& user, const QString& password)
{
    ClickAndLogIn(user, password);
    AnswerSearch();
}

void tst_SmartDiscovery::AnswerSearch()
{
    QEasyInstallEx* engine = Devices()->findChild<QEasyInstallEx*>();
    QVERIFY(engine);
    engine->setSearchTime(kShortSearchMs);
    // Replies sent before the search has arrived could be missed, so the first datagram is
    // awaited.
    QTRY_VERIFY(!m_searchPeer.received().isEmpty());
    // A single peer sends the replies of all devices. With no devices added nothing is sent, which
    // is how a search that finds nothing is produced.
    for (const auto& device : m_devices)
        m_searchPeer.send(device->SearchReply(), m_replyPort);
}

void tst_SmartDiscovery::ClickAndLogIn(const QString& user, const QString& password)
{
    bool answered = false;
    // The click below blocks in the dialog's own event loop until the dialog closes. The timer
    // must therefore be armed first; it fires inside that loop and fills in the fields.
    QTimer::singleShot(0, [&answered, user, password] {
        auto* dialog = qobject_cast<UI::QEasyInstallLogin*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        Field(dialog, false)->setText(user);
        Field(dialog, true)->setText(password);
        QTest::keyClick(Field(dialog, true), Qt::Key_Return);
        answered = true;
    });
    QTest::mouseClick(Button(), Qt::LeftButton);
    // Still false if the click opened no login dialog, since the timer then found nothing to
    // answer.
    QVERIFY(answered);
}

void tst_SmartDiscovery::CheckEndReport(const QString& text, const QString& screenshot)
{
    QTRY_VERIFY_WITH_TIMEOUT(!Devices()->IsDoingEasyInstall(), kRunWaitMs);
    QColorMessageBox* box = nullptr;
    QTRY_VERIFY((box = Devices()->findChild<QColorMessageBox*>()) && box->isVisible());
    // All labels with text are collected and compared as a list, so an additional message in the
    // box fails the check as well as a wrong one.
    QStringList texts;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    QCOMPARE(texts, QStringList{text});
    // No success: the warning look, not the tick.
    QCOMPARE(CBoxLook::Picture(box), CBoxLook::kWarning);
    // With no device found there is nothing to offer for another login, so the retry dialog must
    // stay away.
    QVERIFY(!OpenRetryDialog());
    QVERIFY(CKitTestEnvironment::SaveScreenshot(box->grab().toImage(), screenshot));
    // The pointer turns null when the box is destroyed, which the wait below uses to tell a
    // deleted box from a merely hidden one. A box left behind could be found by the next test.
    QPointer<QColorMessageBox> alive(box);
    for (auto* button : box->findChildren<UI::QTextColorButton*>()) {
        if (button->isVisibleTo(box))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    QTRY_VERIFY(alive.isNull());
    QTRY_COMPARE(UserLogKinds(), (QList<int>{USERLOG_SMART_DISCOVERY_START, USERLOG_SMART_DISCOVERY_STOP}));
}

void tst_SmartDiscovery::levelOneHasNoButtonAndIsRefused()
{
    QVERIFY(Button()->isVisible());
    QVERIFY(m_rig.AddUser(QStringLiteral("level1"), 1));
    QVERIFY(m_rig.LogIn(QStringLiteral("level1"), QStringLiteral("pw")));
    QVERIFY(!Button()->isVisible());
    bool dialogShown = false;
    // Should a dialog appear, the slot call below would block. The timer notes the dialog and
    // closes it, so the test fails instead of hanging.
    QTimer::singleShot(200, [&dialogShown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogShown = true;
            modal->close();
        }
    });
    // The slot is called directly because a hidden button cannot be clicked. This shows that the
    // action itself checks the level, not only the button's visibility.
    Devices()->slotHeaderButtonClicked(kButton);
    // Longer than the timer's 200 ms, so the timer has fired before its result is read and before
    // the variable it refers to goes out of scope.
    QTest::qWait(400);
    QVERIFY(!dialogShown);
    QVERIFY(!Devices()->IsDoingEasyInstall());
    QVERIFY(UserLogKinds().isEmpty());
}

void tst_SmartDiscovery::searchRegistersAndOffersTheRest()
{
    AddDevice(Kind::Accept);     // 1: registered by the search
    AddDevice(Kind::Accept);     // 2: a recorder of four channels
    m_devices.back()->SetRecorder(4);
    AddDevice(Kind::Accept);     // 3: refuses the search's login, takes another
    m_devices.back()->SetLogin(kOtherUser, kOtherPassword);
    AddDevice(Kind::NotFound);   // 4: 102
    AddDevice(Kind::OtherMac);   // 5: 104

    OpenDevices();
    // The login dialog: pre-filled, an empty password refused, Return acts as OK.
    bool checked = false;
    // A failed check in this lambda leaves only the lambda. The flag then stays false, and the
    // check after the click stops the test.
    QTimer::singleShot(0, [&checked, this] {
        auto* dialog = qobject_cast<UI::QEasyInstallLogin*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(Field(dialog, false)->text(), CDefaultDeviceLogin::GetLoginID());
        QCOMPARE(Field(dialog, true)->text(), CDefaultDeviceLogin::GetPassword());
        Field(dialog, true)->clear();
        // The refusal must leave the dialog open, as the lines below go on using it for the valid
        // login.
        QTest::mouseClick(ButtonWithText(dialog, QStringLiteral("OK")), Qt::LeftButton);
        // The message is picked out by its closing full stop, which separates it from labels that
        // are not sentences.
        QCOMPARE(LabelText(dialog, [](const QString& text) { return !text.isEmpty() && text.endsWith('.'); }),
                 QStringLiteral("Please Insert your ID or Password."));
        QVERIFY(CKitTestEnvironment::SaveScreenshot(dialog->grab().toImage(), QStringLiteral("smart_discovery_login.png")));
        Field(dialog, false)->setText(QString::fromLatin1(EasyInstallTestDevice::kUser));
        Field(dialog, true)->setText(QString::fromLatin1(EasyInstallTestDevice::kPassword));
        QTest::keyClick(Field(dialog, true), Qt::Key_Return);
        checked = true;
    });
    QTest::mouseClick(Button(), Qt::LeftButton);
    QVERIFY(checked);
    QVERIFY(Devices()->IsDoingEasyInstall());
    AnswerSearch();

    // Found rows above the search row, which carries the animation.
    QTRY_COMPARE(TopRows().size(), 6);
    // Five devices and the search row make six, so the search row is last, at index 5.
    QCOMPARE(TopRows().last(), kButton);
    const QModelIndex searchRow = Devices()->model()->index(5, 0);
    QVERIFY(searchRow.data(UI::TREE_ANIMATION_ROLE).value<QObject*>());
    QCOMPARE(searchRow.data(Qt::ToolTipRole).toString(), QStringLiteral("Loading~"));
    QTest::qWait(300);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(m_rig.SidePanel()->grab().toImage(),
                                                QStringLiteral("smart_discovery_search.png")));

    // The retry dialog after the search lists the three failures with their reasons.
    QTRY_VERIFY_WITH_TIMEOUT(OpenRetryDialog(), kRunWaitMs);
    UI::QEasyInstallLogin* retry = OpenRetryDialog();
    QVERIFY(QTest::qWaitForWindowExposed(retry));
    // The dialog opens on its first entry, so that reason is read before the first step. Two steps
    // then give the other two.
    QStringList reasons{FailureText(retry)};
    QVERIFY(CKitTestEnvironment::SaveScreenshot(retry->grab().toImage(), QStringLiteral("smart_discovery_retry.png")));
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(NextButton(retry), Qt::LeftButton);
        reasons << FailureText(retry);
    }
    QCOMPARE(reasons, QStringList() << QStringLiteral("Invalid User ID or Password")
                                    << QStringLiteral("Device Connect Failed")
                                    << QStringLiteral("Invalid Device Address"));
    // Next is disabled on the last entry, which proves that the list holds three failures and no
    // more.
    QVERIFY(!NextButton(retry)->isEnabled());

    // Registered: the camera named after its model with icon 6, the recorder with Cam 01 to 04.
    const QVariantList cameras = m_rig.Column(
        QStringLiteral("SELECT device_name FROM tbl_devices WHERE mac_address = ?"), {QString::fromLatin1(Mac(1))});
    QCOMPARE(cameras, QVariantList{QStringLiteral("EI-CAM")});
    // A parent index of 0 marks a top-level device. The channels carry the recorder's device_index
    // as their parent, which is how the next query finds them.
    const QVariantList recorder = m_rig.Column(
        QStringLiteral("SELECT device_index FROM tbl_devices WHERE device_name = 'EI-NVR' AND parent_device_index = 0"));
    QCOMPARE(recorder.size(), 1);
    QCOMPARE(m_rig.Column(QStringLiteral("SELECT device_name FROM tbl_devices WHERE parent_device_index = ? "
                                         "ORDER BY device_channel"),
                          {recorder.first()}),
             (QVariantList{QStringLiteral("Cam 01"), QStringLiteral("Cam 02"), QStringLiteral("Cam 03"),
                           QStringLiteral("Cam 04")}));
    // The hub is asked in lower case, whereas the table queries use the upper-case spelling that
    // Mac gives.
    const TySpDeviceInfo storedRecorder = m_rig.Hub()->GetDeviceByMacAddress(QString::fromLatin1(Mac(2)).toLower());
    QVERIFY(storedRecorder);
    // This loop would pass on an empty list; the four channels themselves were already established
    // by the query above.
    for (const TySpDeviceInfo& channel : storedRecorder->GetChildDevices()) {
        QCOMPARE(channel->GetParentGuid(), storedRecorder->GetGuid());
        QCOMPARE(channel->GetParentDeviceIndex(), storedRecorder->GetDeviceIndex());
    }
    const QModelIndex cameraRow = Devices()->model()->index(0, 0);
    QCOMPARE(cameraRow.data().toString(), QStringLiteral("EI-CAM"));
    // Equal cache keys mean that both icons share the same data, so no pixels need comparing.
    QCOMPARE(cameraRow.data(Qt::DecorationRole).value<QIcon>().cacheKey(),
             m_rig.Window()->GetSkinEntry()->get_icon_image(6)->icon->cacheKey());

    // Back to the refusing device: the other login registers it and it leaves the list.
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(StepButton(retry, false), Qt::LeftButton);
    // Two steps back undo the two steps forward, so the third device, the one with the other
    // login, is shown again.
    QCOMPARE(FailureText(retry), QStringLiteral("Invalid User ID or Password"));
    Field(retry, false)->setText(QString::fromLatin1(kOtherUser));
    Field(retry, true)->setText(QString::fromLatin1(kOtherPassword));
    QTest::mouseClick(ButtonWithText(retry, QStringLiteral("OK")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.Column(QStringLiteral("SELECT count(*) FROM tbl_devices WHERE mac_address = ?"),
                                           {QString::fromLatin1(Mac(3))}),
                              QVariantList{1}, 30000);
    // OK becoming enabled again marks the end of the attempt. Only then does the dialog show the
    // next entry, whose reason differs.
    QTRY_VERIFY(ButtonWithText(retry, QStringLiteral("OK"))->isEnabled());
    QVERIFY(FailureText(retry) != QLatin1String("Invalid User ID or Password"));

    // Closing the dialog removes the rows that were not registered, and the search row.
    QTest::mouseClick(ButtonWithText(retry, QStringLiteral("Cancel")), Qt::LeftButton);
    QTRY_VERIFY(!Devices()->IsDoingEasyInstall());
    // The last EI-CAM is the third device, registered through the retry. The rows of the fourth
    // and fifth devices are gone.
    QCOMPARE(TopRows(), QStringList() << QStringLiteral("EI-CAM") << QStringLiteral("EI-NVR")
                                      << QStringLiteral("EI-CAM"));
    QTRY_COMPARE(UserLogKinds(), (QList<int>{USERLOG_SMART_DISCOVERY_START, USERLOG_SMART_DISCOVERY_STOP}));
}

void tst_SmartDiscovery::buttonStopsTheSearch_data()
{
    QTest::addColumn<bool>("retryOpen");
    QTest::newRow("while searching") << false;
    QTest::newRow("with the retry dialog open") << true;
}

void tst_SmartDiscovery::buttonStopsTheSearch()
{
    QFETCH(bool, retryOpen);
    // This device appears in the tree but is not registered, so an empty tree after the stop
    // proves that its row was removed.
    AddDevice(Kind::Refuse);
    StartSearch();
    QTRY_COMPARE(TopRows(), QStringList() << QString::fromLatin1("EI-CAM") << kButton);
    if (retryOpen)
        QTRY_VERIFY_WITH_TIMEOUT(OpenRetryDialog(), kRunWaitMs);
    QTest::mouseClick(Button(), Qt::LeftButton);
    // Checked without waiting: the click has to end the search before it returns, and the rows
    // must be gone by then too.
    QVERIFY(!Devices()->IsDoingEasyInstall());
    QCOMPARE(TopRows(), QStringList());
    if (UI::QEasyInstallLogin* dialog = OpenRetryDialog())
        QTest::mouseClick(ButtonWithText(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
    // Gives a second stop entry time to turn up. The exact list below would then fail, so closing
    // the dialog must not log the stop again.
    QTest::qWait(300);
    QTRY_COMPARE(UserLogKinds(), (QList<int>{USERLOG_SMART_DISCOVERY_START, USERLOG_SMART_DISCOVERY_STOP}));
}

void tst_SmartDiscovery::mainPanelDialogStopsTheSearchFirst()
{
    AddDevice(Kind::Refuse);
    StartSearch();
    QTRY_COMPARE(TopRows().size(), 2);
    // Starts as true so that the test also fails if the timer never ran while the dialog was open.
    bool searchingWhileOpen = true;
    // Armed before the slot call, which blocks until the dialog closes. The timer reads the search
    // state while the dialog is open and then closes it.
    QTimer::singleShot(300, [&searchingWhileOpen, this] {
        searchingWhileOpen = Devices()->IsDoingEasyInstall();
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    m_rig.Window()->GetMainPanel(0)->slotAboutDlg();
    QVERIFY(!searchingWhileOpen);
    QCOMPARE(TopRows(), QStringList());
    QTRY_COMPARE(UserLogKinds(), (QList<int>{USERLOG_SMART_DISCOVERY_START, USERLOG_SMART_DISCOVERY_STOP}));
}

// The shipped branding searches with the system's own protocol only; a search that finds
// nothing tells the operator so once it is over.
void tst_SmartDiscovery::searchThatFindsNothingSaysSo()
{
    OpenDevices();
    StartSearch();
    CheckEndReport(QStringLiteral("Smart Discovery found no device."), QStringLiteral("smart_discovery_nothing.png"));
}

// A host whose interfaces cannot send the search ends it at once and says why, as the device
// search does, instead of waiting out the search time for nothing.
void tst_SmartDiscovery::searchThatCannotLeaveSaysSo()
{
    OpenDevices();
    // Every send refused, as a host without a route to the search's address refuses them.
    ScoutraLib::CDiscoverySettings::Values values = ScoutraLib::CDiscoverySettings::Get();
    values.devicePort = 0;
    ScoutraLib::CDiscoverySettings::Set(values);
    // StartSearch would not do here: its AnswerSearch waits for the peer to receive a search, and
    // none can leave.
    ClickAndLogIn(QString::fromLatin1(EasyInstallTestDevice::kUser), QString::fromLatin1(EasyInstallTestDevice::kPassword));
    CheckEndReport(QStringLiteral("No network interface could send the search."),
                   QStringLiteral("smart_discovery_not_sent.png"));
    QCOMPARE(TopRows(), QStringList());
}

// A click on the header toggles the section, so it is made only when the section is closed.
// Otherwise it would hide the tree.
void tst_SmartDiscovery::OpenDevices()
{
    UI::QJvToolBoxItem* section = m_rig.SidePanel()->getDeviceToolBoxItem();
    if (!section->getContentsVisible())
        QTest::mouseClick(section->findChild<UI::QJvToolBoxHeader*>(), Qt::LeftButton);
    QTRY_VERIFY(Devices()->isVisible());
}

// Null when the first live tab is not present or shows another kind of panel.
SELVANTAV2::LivePanel* tst_SmartDiscovery::Live() const
{
    TabWidget* tabs = m_rig.Window()->GetMainPanel(0)->GetTabWidget();
    const int index = tabs->GetTabIndex(PRIMARY_LIVE_1);
    return index >= 0 ? qobject_cast<SELVANTAV2::LivePanel*>(tabs->Display(index)) : nullptr;
}

// The ONVIF search of a branding that asks for it: the camera announced over WS-Discovery is
// registered, connects, turns enabled and plays its RTSP stream once dragged onto a view.
void tst_SmartDiscovery::onvifCameraIsRegisteredAndPlaysWhenDragged()
{
    // Started first because its port goes into both the stream address and the device information.
    // As a local it keeps serving until the test ends.
    RtspTestServer server;
    QVERIFY(server.Start(RtspTestServer::Clip("h264")));
    OnvifFixture::OnvifTestDevice& camera = m_onvif.device();
    OnvifFixture::TestProfile profile;
    profile.token = QStringLiteral("main");
    profile.width = 320;
    profile.height = 240;
    profile.streamUri = QStringLiteral("rtsp://127.0.0.1:%1/stream1").arg(server.Port());
    camera.setProfiles({profile});
    OnvifFixture::TestDeviceInfo info;
    info.model = QStringLiteral("EI-ONVIF");
    info.mac = QStringLiteral("00:CC:00:00:00:01");
    info.rtspPort = server.Port();
    camera.setDeviceInfo(info);
    m_onvif.announce(QStringLiteral("urn:uuid:ei-onvif"), QStringLiteral("ei-onvif"), {camera.deviceUrl()});
    OpenDevices();
    // The branding decides whether the search asks ONVIF cameras too.
    auto* logo = const_cast<_JVLOGO_INFO_T*>(m_rig.Hub()->GetLogoInfo());
    const quint32 branding = logo->BrandingCode;
    // Puts 13 into the top byte and clears the lower 24 bits, giving 0x0D000000.
    logo->BrandingCode = 13u << 24;
    StartSearch(OnvifTestNetwork::kUser, OnvifTestNetwork::kPassword);
    // The logo information belongs to the running program and is shared with the other tests, so
    // the old code is put back as soon as the search has started.
    logo->BrandingCode = branding;

    // Looked up anew on each use, because a model index is not meant to be kept while rows come
    // and go. Without a match the invalid index has no flags, so the waits below simply keep
    // trying.
    const auto cameraRow = [this] {
        QAbstractItemModel* model = Devices()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == QLatin1String("EI-ONVIF"))
                return model->index(row, 0);
        }
        return QModelIndex();
    };
    QTRY_VERIFY_WITH_TIMEOUT(cameraRow().isValid(), kRunWaitMs);
    // The row can appear before the camera is stored, so the database is awaited separately.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig.Column(QStringLiteral("SELECT count(*) FROM tbl_devices WHERE device_name = ?"),
                                           {QStringLiteral("EI-ONVIF")}),
                              QVariantList{1}, kRunWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(cameraRow().flags() & Qt::ItemIsEnabled, kRunWaitMs);
    // The search may end by itself or stop at the retry dialog. Either will do here, and
    // cancelling the dialog brings the second case to its end.
    QTRY_VERIFY_WITH_TIMEOUT(!Devices()->IsDoingEasyInstall() || OpenRetryDialog(), kRunWaitMs);
    if (UI::QEasyInstallLogin* dialog = OpenRetryDialog())
        QTest::mouseClick(ButtonWithText(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
    QTRY_VERIFY(!Devices()->IsDoingEasyInstall());

    const TySpDeviceInfo stored = m_rig.Hub()->GetDeviceByMacAddress(info.mac.toLower());
    QVERIFY(stored);
    // Registered with the stream the camera named.
    _DEVICE_STREAM_INFO stream;
    QVERIFY(stored->GetStreamInfoCount() > 0);
    stored->GetStreamInfo(0, stream);
    QCOMPARE(stream.strName, profile.streamUri);
    // Registered for RTSP over HTTP on the device's web port, which the fixture does not
    // tunnel: the operator's choice of RTSP over TCP.
    stored->SetProtocolType(2);

    // Dragged by the mouse onto the first view of the live tab.
    SELVANTAV2::LivePanel* live = Live();
    QVERIFY(live);
    QRect target;
    QVERIFY(live->GetVistrel()->GetRect(0, target));
    CVistrelSurface* surface = live->GetVistrel()->GetSurface();
    QVERIFY(CTreeDrag::ToWindow(Devices(), cameraRow(), surface, target.center()));
    QTRY_COMPARE_WITH_TIMEOUT(live->GetDeviceID(0), stored->GetGuid(), kRunWaitMs);
    // The view's rectangle is relative to the surface, while the grab covers the screen, so it is
    // converted to screen coordinates.
    const QRect view(surface->mapToGlobal(target.topLeft()), target.size());
    // Playing is recognised by red covering more than a twentieth of the view. A view of 400 x 300
    // needs more than 6000 red pixels, so a few coloured marks are not enough.
    QTRY_VERIFY_WITH_TIMEOUT(ScreenProbe::RedPixels(ScreenProbe::GrabScreen(), view) > view.width() * view.height() / 20,
                             kRunWaitMs);
    QVERIFY(ScreenProbe::GrabScreen().save(ScreenProbe::ScreenshotPath(QStringLiteral("smart_discovery_onvif_playing.png"))));
}

QTEST_MAIN(tst_SmartDiscovery)
#include "tst_SmartDiscovery.moc"
