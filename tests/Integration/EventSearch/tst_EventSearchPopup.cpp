#include "CRecorderCatalogue.h"
#include "CVistrel.h"
#include "BookMarkSearchWidget.h"
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "CPBManage.h"
#include "CPlaybackRig.h"
#include "CRecorderSimulator.h"
#include "CRecorderWire.h"
#include "EventSearchPopupDlg.h"
#include "EventSearchWidget.h"
#include "EventTypeSelectorWidget.h"
#include "JOVPlayBackCtrlManager.h"
#include "KitRealPointer.h"
#include "PosEventSearchWidget.h"
#include "PageNumWidget.h"
#include "QColorComboBox.h"
#include "QCommonTblListModel.h"
#include "QTextColorButton.h"
#include "QEventTypeTblView.h"
#include "QJOVDateTimePickWidget.h"
#include "QLoaddingDlg.h"
#include "QPirelButton.h"
#include "QPirelCombobox.h"
#include "QPirelDroplist.h"
#include "QPirelDroplistItem.h"
#include "QPirelDropdown.h"
#include "QPirelLineEdit.h"
#include "QPirelPageNavi.h"
#include "QPirelSearch.h"
#include "QSearchTblView.h"
#include "PsButton.h"
#include "ResultProbes.h"
#include "ResultTblRoles.h"
#include "SearchDlg.h"
#include "SearchLineEdit.h"
#include "SearchReportWriter.h"
#include "TimeLineGraphicsScene.h"
#include "TimeLineGraphicsView.h"
#include "VAEventSearchWidget.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QMutex>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 20000;
constexpr int kChannels = 4;
constexpr uint32_t kSearchClass = 127;
constexpr int kEventCode = 68;
constexpr int kPosCode = 73;
constexpr int kVACode = 101;
constexpr uint32_t kAllBits = 0xFFFFFFFF;
const int kSeekCodes[] = {14, 83, 84, 69, 85, 86};
constexpr int kRecorderIndex = CPlaybackRig::kRecorderIndex;
constexpr uint32_t kMotion = 3;    // the recorder's event numbers
constexpr uint32_t kAlarm = 4;
const QDate kDay(2017, 10, 28);
const QStringList kCameraNames{"Lobby", "Gate, \"north\"", "Yard", "Dock"};

QDateTime At(const QTime& time)
{
    return QDateTime(kDay, time, Qt::UTC);
}

quint64 Seconds(const QTime& time)
{
    return quint64(At(time).toSecsSinceEpoch());
}

// The store's hits of one kind, ordered by time as the recorder serves them.
struct StoredHit {
    int channel;
    QDateTime time;
    QString text;
};

// Parses CSV text with quoted fields as a spreadsheet reads it.
QList<QStringList> ReadCsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row << field;
            field.clear();
        } else if (c == '\n') {
            rows << (row << field);
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return rows;
}

// The playback manager's traces of its search calls, the other messages passed on.
QMutex g_callLock;
QStringList g_calls;
QtMessageHandler g_nextHandler = nullptr;

void RecordCalls(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("[CPBManage::GetReq"))) {
        QMutexLocker locker(&g_callLock);
        g_calls << message;
    }
    if (g_nextHandler)
        g_nextHandler(type, context, message);
}

// The positions or pages asked by the calls of one search function, as "first-last".
QStringList Calls(const QString& function)
{
    QMutexLocker locker(&g_callLock);
    QStringList asked;
    const QRegularExpression positions(QStringLiteral("positions (\\d+) to (\\d+)"));
    for (const QString& call : g_calls.filter(QStringLiteral("[CPBManage::%1]").arg(function))) {
        const QRegularExpressionMatch match = positions.match(call);
        asked << (match.hasMatch() ? match.captured(1) + '-' + match.captured(2) : call.section(" - ", 1));
    }
    return asked;
}

} // namespace

// The event search popup over a playback control manager that plays the recorder simulator,
// whose stores hold events, video-analytics events and text-input records; bookmarks live in
// a real configuration database.
class tst_EventSearchPopup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void popupFrameAndKindLists();
    void eventSearchCountsThenPages();
    void eventTypesAndChannelsNarrowTheSearch();
    void jumpToAHit_data();
    void jumpToAHit();
    void posSearchPagesTheLastKeyword();
    void bookmarkSearchFromTheDatabase();
    void reportsByteForByte_data();
    void reportsByteForByte();
    void reportAsksInPagesOfHundred();
    void reportFieldsAndFileNameAreSafe();
    void reportCancelFailureAndStop();
    void vaPageCountsAndPages();
    void eventTypeSelectorCodes();
    void singleTableFormKeepsEachContext();
    void noSessionOrLostRecorderIsTold();
    void aSearchWithoutHitsSaysSo_data();
    void aSearchWithoutHitsSaysSo();
    void jumpShowsNoVideoWhereNothingIsRecorded();

private:
    QVector<QByteArray> Packets(int code) const;
    // First and last positions of the page requests of an event or VA search.
    QStringList PageRequests(int code) const;
    int CountRequests(int code) const;
    int SeekRequests() const;
    void SetRange(SearchPageWidget* page, const QTime& from, const QTime& to);
    void SetFormats(SYSTEM_DATE_FORMAT date, SYSTEM_TIME_FORMAT time);
    // Clicks a kind list's face and the row of the kind.
    void ChooseKind(SearchPageWidget* page, int index);
    void ClickNext(SearchPageWidget* page);
    static QList<EventSearchData> EventRows(const SearchPageWidget* page);
    static QStringList PosTexts(const SearchPageWidget* page);
    static QStringList BookmarkNames(const SearchPageWidget* page);
    QList<StoredHit> StoredEvents(uint32_t number, const QTime& from, const QTime& to) const;
    EventSearchPopupDlg* ShowPopup();
    // Runs the page's export into dir and answers the report's text; empty when no file.
    QString Export(SearchPageWidget* page, const QString& target);

    QTemporaryDir m_clipDir;
    QTemporaryDir m_outDir;
    CRecorderScenario m_scenario;
    CPlaybackRig m_rig;
    std::unique_ptr<EventSearchPopupDlg> m_popup;
    QString m_proposed;
};

void tst_EventSearchPopup::initTestCase()
{
    CConnectionWarningGuard::Install();
    QVERIFY(CKitTestEnvironment::Skin());
    QVERIFY(KitRealPointer::Available());
    g_nextHandler = qInstallMessageHandler(RecordCalls);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_clipDir.isValid());
    QVERIFY(m_outDir.isValid());
    QFile file(qEnvironmentVariable("BREVMONT_SOURCE_DIR") + "/tests/Integration/EventSearch/search-scenario.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    QVERIFY2(m_scenario.FromJson(QJsonDocument::fromJson(file.readAll()).object(), m_clipDir.path(), error),
             qPrintable(error));
    // The last hour of the recording: 20 motion events and 5 alarms.
    for (int i = 0; i < 20; ++i)
        m_scenario.events.append({i % kChannels, kMotion, At(QTime(11, 0)).addSecs(150 * i)});
    for (int i = 0; i < 5; ++i)
        m_scenario.events.append({i % kChannels, kAlarm, At(QTime(11, 2, 10)).addSecs(600 * i)});
    // Earlier: 250 alarms, one every 30 s from 01:00.
    for (int i = 0; i < 250; ++i)
        m_scenario.events.append({0, kAlarm, At(QTime(1, 0)).addSecs(30 * i)});
    // Text input: 20 records with the whole word "abc", others that only look like it, and
    // two with the characters a report must keep.
    for (int i = 0; i < 20; ++i)
        m_scenario.pos.append({i % 2, QStringLiteral("sale abc %1").arg(i).toUtf8(), At(QTime(11, 0)).addSecs(120 * i)});
    m_scenario.pos.append({0, "sale ABC upper", At(QTime(11, 1))});
    m_scenario.pos.append({0, "sale abcd longer", At(QTime(11, 3))});
    m_scenario.pos.append({1, "abc total 1,50 \"cash\"\nthank you", At(QTime(5, 0))});
    m_scenario.pos.append({0, "=cmd abc", At(QTime(5, 1))});
    // Video analytics: 12 motion analyses and 3 line crossings (the recorder's numbers 0 and 2).
    for (int i = 0; i < 12; ++i)
        m_scenario.vaEvents.append({i % kChannels, 0, At(QTime(11, 10)).addSecs(60 * i)});
    for (int i = 0; i < 3; ++i)
        m_scenario.vaEvents.append({0, 2, At(QTime(11, 40)).addSecs(60 * i)});
    SearchReportWriter::SetFileChooser([this](QWidget*, const QString&, const QString& proposed, const QString&) {
        m_proposed = proposed;
        return m_outDir.filePath("report.csv");
    });
}

void tst_EventSearchPopup::init()
{
    QVERIFY(m_rig.Start(m_scenario, kCameraNames));
    SetFormats(DATE_FORMAT_YMD, TIME_FORMAT_24H);
    QCOMPARE(m_rig.manager->recEndSeconds(), Seconds(QTime(12, 0)));
    QMutexLocker locker(&g_callLock);
    g_calls.clear();
}

void tst_EventSearchPopup::cleanup()
{
    m_popup.reset();
    m_rig.Stop();
    QFile::remove(m_outDir.filePath("report.csv"));
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

QVector<QByteArray> tst_EventSearchPopup::Packets(int code) const
{
    return m_rig.simulator->Logins(kSearchClass).value(0).Packets(CRecorderWire::Control, code);
}

QStringList tst_EventSearchPopup::PageRequests(int code) const
{
    QStringList pages;
    for (const QByteArray& packet : Packets(code)) {
        if (CRecorderWire::Get32(packet, 40) != kAllBits)
            pages << QStringLiteral("%1-%2").arg(CRecorderWire::Get32(packet, 36)).arg(CRecorderWire::Get32(packet, 40));
    }
    return pages;
}

int tst_EventSearchPopup::CountRequests(int code) const
{
    int count = 0;
    for (const QByteArray& packet : Packets(code))
        count += CRecorderWire::Get32(packet, 40) == kAllBits ? 1 : 0;
    return count;
}

int tst_EventSearchPopup::SeekRequests() const
{
    int count = 0;
    for (const int code : kSeekCodes)
        count += Packets(code).size();
    return count;
}

void tst_EventSearchPopup::SetRange(SearchPageWidget* page, const QTime& from, const QTime& to)
{
    page->startPicker()->setDateTime(At(from));
    page->endPicker()->setDateTime(At(to));
}

void tst_EventSearchPopup::SetFormats(SYSTEM_DATE_FORMAT date, SYSTEM_TIME_FORMAT time)
{
    _PREFERENCE_DATA preference = m_rig.setup->config->GetPreferenceData();
    preference.date_format = date;
    preference.time_format = time;
    m_rig.setup->config->AdoptPreferenceData(preference);
}

void tst_EventSearchPopup::ChooseKind(SearchPageWidget* page, int index)
{
    QVERIFY(KitRealPointer::ChooseInCombo(page->kindList(), index));
    QVERIFY(KitRealPointer::ActivateAfterPopup(m_popup.get()));
}

void tst_EventSearchPopup::ClickNext(SearchPageWidget* page)
{
    QTest::mouseClick(page->pageNavi()->GetNextButton(), Qt::LeftButton);
}

QList<EventSearchData> tst_EventSearchPopup::EventRows(const SearchPageWidget* page)
{
    QList<EventSearchData> rows;
    const QCommonTblListModel* model = page->resultModel();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data(ROLE_ROW_RECORD).value<EventSearchData>();
    return rows;
}

QStringList tst_EventSearchPopup::PosTexts(const SearchPageWidget* page)
{
    QStringList texts;
    for (int row = 0; row < page->resultModel()->rowCount(); ++row)
        texts << page->resultModel()->index(row, 2).data().toString();
    return texts;
}

QStringList tst_EventSearchPopup::BookmarkNames(const SearchPageWidget* page)
{
    QStringList names;
    for (int row = 0; row < page->resultModel()->rowCount(); ++row)
        names << page->resultModel()->index(row, 1).data().toString();
    return names;
}

QList<StoredHit> tst_EventSearchPopup::StoredEvents(uint32_t number, const QTime& from, const QTime& to) const
{
    QList<StoredHit> hits;
    for (const CRecorderScenario::LogEntry& entry : m_scenario.events) {
        if ((number == 0 || entry.number == number) && entry.time >= At(from) && entry.time <= At(to))
            hits << StoredHit{entry.channel, entry.time, entry.number == kMotion ? "Motion" : "Alarm"};
    }
    std::stable_sort(hits.begin(), hits.end(), [](const StoredHit& a, const StoredHit& b) { return a.time < b.time; });
    return hits;
}

EventSearchPopupDlg* tst_EventSearchPopup::ShowPopup()
{
    m_popup = std::make_unique<EventSearchPopupDlg>(m_rig.manager.get(), CKitTestEnvironment::Skin(), nullptr);
    if (!KitRealPointer::ShowActive(m_popup.get()))
        return nullptr;
    return m_popup.get();
}

QString tst_EventSearchPopup::Export(SearchPageWidget* page, const QString& target)
{
    QFile::remove(target);
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The popup is 686 x 544 with a title and close button and no bottom row; each page's kind
// list brings the chosen page to the front and shows its own kind again; kind 11 changes nothing.
void tst_EventSearchPopup::popupFrameAndKindLists()
{
    EventSearchPopupDlg* popup = ShowPopup();
    QVERIFY(popup);
    QCOMPARE(popup->size(), QSize(686, 544));
    QStackedWidget* stack = popup->pageStack();
    QCOMPARE(stack->count(), 3);
    QCOMPARE(stack->currentIndex(), 0);
    // No bottom row: the pages reach down to the content's margin.
    QCOMPARE(stack->mapTo(popup, QPoint(0, stack->height())).y(), 544 - 8);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(popup->grab().toImage(), "event-search-popup.png"));

    auto* events = qobject_cast<SearchPageWidget*>(stack->widget(0));
    auto* pos = qobject_cast<SearchPageWidget*>(stack->widget(1));
    auto* bookmarks = qobject_cast<SearchPageWidget*>(stack->widget(2));
    QVERIFY(bookmarks->exportButton()->isHidden());
    QVERIFY(!events->exportButton()->isHidden());
    ChooseKind(events, 1);
    QCOMPARE(stack->currentWidget(), bookmarks);
    QCOMPARE(events->kindList()->currentIndex(), 0);
    ChooseKind(bookmarks, 2);
    QCOMPARE(stack->currentWidget(), pos);
    QCOMPARE(bookmarks->kindList()->currentIndex(), 1);
    ChooseKind(pos, 0);
    QCOMPARE(stack->currentWidget(), events);
    QCOMPARE(pos->kindList()->currentIndex(), 2);
    popup->changeSearchType(11);
    QCOMPARE(stack->currentWidget(), events);

    QTest::mouseClick(popup->closeButton(), Qt::LeftButton);
    QVERIFY(!popup->isVisible());
}

// The default search (every type and channel, the last hour) counts once, then asks the
// recorder for positions 0-8 only; the next page asks for 9-17, three pages hold the 25
// hits and next from the last page wraps to the first. The rows are the store's.
void tst_EventSearchPopup::eventSearchCountsThenPages()
{
    QVERIFY(ShowPopup());
    auto* page = qobject_cast<EventSearchWidget*>(m_popup->pageStack()->widget(0));
    QTest::mouseClick(page->searchButton(), Qt::LeftButton);
    QCOMPARE(page->hitCount(), 25);
    QCOMPARE(Calls("GetReqEventCnt").size(), 1);
    QCOMPARE(Calls("GetReqEventSearch"), QStringList{"0-8"});
    QCOMPARE(CountRequests(kEventCode), 1);
    QCOMPARE(page->pageNavi()->totalField()->text().trimmed(), QStringLiteral("3"));
    QCOMPARE(page->checkedEventTypes(), (std::vector<int>{0, 1, 2, 3, 4}));
    QCOMPARE(int(page->checkedChannels().size()), kChannels);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(m_popup->grab().toImage(), "event-search-page.png"));

    const QList<StoredHit> stored = StoredEvents(0, QTime(11, 0), QTime(12, 0));
    QCOMPARE(stored.size(), 25);
    QList<EventSearchData> shown = EventRows(page);
    for (int page2 : {1, 2, 0}) {
        ClickNext(page);
        QCOMPARE(page->pageNavi()->CurrentPage(), page2);
        if (page2)
            shown += EventRows(page);
    }
    QCOMPARE(Calls("GetReqEventSearch"), (QStringList{"0-8", "9-17", "18-26", "0-8"}));
    QCOMPARE(Calls("GetReqEventCnt").size(), 1);
    QCOMPARE(CountRequests(kEventCode), 1);
    QCOMPARE(shown.size(), 25);
    for (int i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown.at(i).dtTime, stored.at(i).time);
        QCOMPARE(shown.at(i).strText, stored.at(i).text);
        QCOMPARE(shown.at(i).strDeviceName, kCameraNames.at(stored.at(i).channel));
    }
    // The time cell follows the preferences.
    QCOMPARE(page->resultModel()->index(0, 0).data().toString().simplified(), QStringLiteral("2017-10-28 11:00:00"));
}

// "Motion" alone finds the 20 motion events, each named "Motion"; a channel subset asks for
// those channels only and finds their events only.
void tst_EventSearchPopup::eventTypesAndChannelsNarrowTheSearch()
{
    QVERIFY(ShowPopup());
    auto* page = qobject_cast<EventSearchWidget*>(m_popup->pageStack()->widget(0));
    QPirelCombobox* types = page->eventTypeList();
    // Unchecking "All Event" unchecks every type; then "Motion" alone.
    KitRealPointer::Click(types->face(), types->face()->rect().center());
    QVERIFY(QTest::qWaitFor([&] { return types->dropList()->isVisible(); }, 2000));
    QVERIFY(QTest::qWaitForWindowExposed(types->dropList()));
    for (int row : {0, 3}) {
        QPirelDroplistItem* item = types->dropList()->items().at(row);
        KitRealPointer::Click(item, item->rect().center());
    }
    KitRealPointer::Click(page->searchButton(), page->searchButton()->rect().center());
    QTRY_VERIFY(!types->dropList()->isVisible());
    QVERIFY(KitRealPointer::ActivateAfterPopup(m_popup.get()));
    QTest::mouseClick(page->searchButton(), Qt::LeftButton);
    QCOMPARE(page->checkedEventTypes(), std::vector<int>{1});
    QCOMPARE(page->hitCount(), 20);
    QList<EventSearchData> rows = EventRows(page);
    ClickNext(page);
    rows += EventRows(page);
    ClickNext(page);
    rows += EventRows(page);
    QCOMPARE(rows.size(), 20);
    for (const EventSearchData& row : rows)
        QCOMPARE(row.strText, QStringLiteral("Motion"));

    // Channels 0 and 2 only ("All Ch" off, then the two).
    QPirelCombobox* channels = page->channelList();
    KitRealPointer::Click(channels->face(), channels->face()->rect().center());
    QVERIFY(QTest::qWaitFor([&] { return channels->dropList()->isVisible(); }, 2000));
    QVERIFY(QTest::qWaitForWindowExposed(channels->dropList()));
    for (int row : {0, 2, 4}) {
        QPirelDroplistItem* item = channels->dropList()->items().at(row);
        KitRealPointer::Click(item, item->rect().center());
    }
    KitRealPointer::Click(page->searchButton(), page->searchButton()->rect().center());
    QTRY_VERIFY(!channels->dropList()->isVisible());
    QVERIFY(KitRealPointer::ActivateAfterPopup(m_popup.get()));
    QTest::mouseClick(page->searchButton(), Qt::LeftButton);
    QCOMPARE(page->checkedChannels(),
             (std::vector<QString>{m_rig.setup->cameras.at(0)->GetGuid(), m_rig.setup->cameras.at(2)->GetGuid()}));
    QCOMPARE(CRecorderWire::Get32(Packets(kEventCode).last(), 20), 0x5u);
    QCOMPARE(page->hitCount(), 10);
    for (const EventSearchData& row : EventRows(page))
        QVERIFY(row.nChannel == 0 || row.nChannel == 2);
}

void tst_EventSearchPopup::jumpToAHit_data()
{
    QTest::addColumn<bool>("outside");
    QTest::addColumn<bool>("playButton");
    QTest::newRow("double-click outside the window") << true << false;
    QTest::newRow("double-click inside the window") << false << false;
    QTest::newRow("play button outside the window") << true << true;
}

// A hit outside the timeline's window re-centres the real timeline on it and the recorder
// is asked to play from it; inside the window only the play time moves.
void tst_EventSearchPopup::jumpToAHit()
{
    QFETCH(bool, outside);
    QFETCH(bool, playButton);
    TimeLineGraphicsView timeline(m_rig.manager.get(), CKitTestEnvironment::Skin(), nullptr);
    timeline.resize(1001, 83);
    timeline.show();
    QVERIFY(QTest::qWaitForWindowExposed(&timeline));
    // The window: 10:00 to 11:00 when the hit lies outside, 11:00 to 12:00 when inside.
    const quint64 windowStart = outside ? Seconds(QTime(10, 0)) : Seconds(QTime(11, 0));
    m_rig.manager->setViewTime(windowStart, windowStart + 3600);
    QVERIFY(ShowPopup());
    auto* page = qobject_cast<EventSearchWidget*>(m_popup->pageStack()->widget(0));
    SetRange(page, QTime(11, 0), QTime(12, 0));
    QTest::mouseClick(page->searchButton(), Qt::LeftButton);
    const int row = 4;
    const EventSearchData hit = EventRows(page).at(row);
    const quint64 t = quint64(hit.dtTime.toSecsSinceEpoch());
    const int seeks = SeekRequests();
    QSearchTblView* table = page->resultTable();
    if (playButton) {
        const QRect button = ResultProbes::PlayButtonRect(table, row, *CKitTestEnvironment::Skin()->get_font(19));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, button.center());
    } else {
        const QRect cell = table->visualRect(page->resultModel()->index(row, 2));
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QCOMPARE(m_rig.manager->playTime(), t);
    if (outside) {
        QCOMPARE(m_rig.manager->viewStartTime(), t - 1800);
        QCOMPARE(m_rig.manager->viewEndTime(), t + 1800);
    } else {
        QCOMPARE(m_rig.manager->viewStartTime(), windowStart);
    }
    QTRY_VERIFY_WITH_TIMEOUT(SeekRequests() > seeks, kWaitMs);
    QCoreApplication::processEvents();
    const QImage grab = timeline.viewport()->grab().toImage();
    QVERIFY(CKitTestEnvironment::SaveScreenshot(
        grab, QString("event-search-jump-%1-%2.png").arg(QTest::currentDataTag()).replace(' ', '-')
                  .arg(qEnvironmentVariable("TZ", "UTC").replace('/', '_'))));
    // The play marker stands where the hit is on the ruler.
    const double x = m_rig.manager->timeToPos(timeline.timelineScene()->sceneRect(), t);
    QCOMPARE(timeline.timelineScene()->posToTime(x), t);
    if (outside)
        QVERIFY(std::abs(x - 500) < 2);
}

// The keyword reaches the recorder with case-sensitive and whole-word set; 20 hits give 9,
// 9 and 2 rows; a keyword typed but not searched leaves the pages to the old one.
void tst_EventSearchPopup::posSearchPagesTheLastKeyword()
{
    QVERIFY(ShowPopup());
    auto* page = qobject_cast<PosEventSearchWidget*>(m_popup->pageStack()->widget(1));
    SetRange(page, QTime(11, 0), QTime(12, 0));
    QPirelLineEdit* field = page->searchBox()->GetPirelLineEdit();
    QTest::keyClicks(field, "abc");
    QTest::mouseClick(page->searchBox()->GetPirelButton(), Qt::LeftButton);
    QVERIFY(!Packets(kPosCode).isEmpty());
    const QByteArray request = Packets(kPosCode).last().mid(CRecorderWire::kHeader);
    QCOMPARE(request.left(4), QByteArray("abc\0", 4));
    QCOMPARE(CRecorderWire::Get32(request, 256), 1u);
    QCOMPARE(CRecorderWire::Get32(request, 260), 1u);
    QCOMPARE(page->hitCount(), 20);
    QStringList texts = PosTexts(page);
    QCOMPARE(texts.size(), 9);
    field->clear();
    QTest::keyClicks(field, "zzz");
    ClickNext(page);
    QCOMPARE(PosTexts(page).size(), 9);
    texts += PosTexts(page);
    ClickNext(page);
    QCOMPARE(PosTexts(page).size(), 2);
    texts += PosTexts(page);
    QStringList expected;
    for (int i = 0; i < 20; ++i)
        expected << QStringLiteral("sale abc %1").arg(i);
    QCOMPARE(texts, expected);
    QCOMPARE(Calls("GetReqTextInSearch"), (QStringList{"page 0 of 9", "page 1 of 9", "page 2 of 9"}));
    QCOMPARE(page->keyword(), QStringLiteral("abc"));
}

// Bookmarks of the played recorder in the SQLite configuration: 19 names holding "50%"
// from the first to the last second of the range give 9, 9 and 1 rows; "50x", "5050" and a
// bookmark a second early are left out.
void tst_EventSearchPopup::bookmarkSearchFromTheDatabase()
{
    auto insert = [this](const QString& name, quint64 time) {
        tagBookmarkStruct bookmark;
        bookmark.device_index = kRecorderIndex;
        bookmark.device_channel = -1;
        bookmark.bookmark_name = name;
        bookmark.datetime = time;
        return m_rig.database->Database().insertTblBookmarks(&bookmark);
    };
    for (int i = 0; i < 19; ++i)
        QVERIFY(insert(QStringLiteral("door 50% %1").arg(i, 2, 10, QLatin1Char('0')), Seconds(QTime(11, 0)) + 200 * i));
    QVERIFY(insert("door 50x", Seconds(QTime(11, 30))));
    QVERIFY(insert("door 5050", Seconds(QTime(11, 31))));
    QVERIFY(insert("door 50% early", Seconds(QTime(10, 59, 59))));
    QVERIFY(ShowPopup());
    auto* page = qobject_cast<BookMarkSearchWidget*>(m_popup->pageStack()->widget(2));
    SetRange(page, QTime(11, 0), QTime(12, 0));
    QTest::keyClicks(page->searchBox()->GetPirelLineEdit(), "50%");
    QTest::mouseClick(page->searchBox()->GetPirelButton(), Qt::LeftButton);
    QCOMPARE(page->hitCount(), 19);
    QStringList names = BookmarkNames(page);
    QCOMPARE(names.size(), 9);
    ClickNext(page);
    QCOMPARE(BookmarkNames(page).size(), 9);
    names += BookmarkNames(page);
    ClickNext(page);
    QCOMPARE(BookmarkNames(page), QStringList{"door 50% 18"});
    names += BookmarkNames(page);
    for (int i = 0; i < 19; ++i)
        QCOMPARE(names.at(i), QStringLiteral("door 50% %1").arg(i, 2, 10, QLatin1Char('0')));
    QCOMPARE(page->resultModel()->index(0, 0).data(ROLE_ROW_RECORD).value<BookmarkSearchData>().dtTime,
             At(QTime(12, 0)));
}

void tst_EventSearchPopup::reportsByteForByte_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("date");
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("rowPattern");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("events, year first, 24 h") << 3 << 0 << 1 << "yyyy-MM-dd hh:mm:ss"
                                              << "recorderEvent__20171028110000~20171028120000.csv";
    QTest::newRow("events, day first, 12 h") << 3 << 1 << 0 << "dd-MM-yyyy APhh:mm:ss"
                                             << "recorderEvent__28102017AM110000~28102017PM120000.csv";
    QTest::newRow("events, month first, 24 h") << 3 << 2 << 1 << "MM-dd-yyyy hh:mm:ss"
                                               << "recorderEvent__10282017110000~10282017120000.csv";
    QTest::newRow("text input, year first, 24 h") << 4 << 0 << 1 << "yyyy-MM-dd hh:mm:ss"
                                                  << "recorderPosEvent__20171028110000~20171028120000.csv";
}

// The reports of the last search, read again from the device: header, one line per hit in
// the device's order with the preferences' date format, and the proposed file name.
void tst_EventSearchPopup::reportsByteForByte()
{
    QFETCH(int, kind);
    QFETCH(int, date);
    QFETCH(int, time);
    QFETCH(QString, rowPattern);
    QFETCH(QString, fileName);
    SetFormats(SYSTEM_DATE_FORMAT(date), SYSTEM_TIME_FORMAT(time));
    QVERIFY(ShowPopup());
    auto* page = qobject_cast<SearchPageWidget*>(m_popup->pageStack()->widget(kind == 3 ? 0 : 1));
    SetRange(page, QTime(11, 0), QTime(12, 0));
    QString expected;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    if (kind == 3) {
        QTest::mouseClick(qobject_cast<EventSearchWidget*>(page)->searchButton(), Qt::LeftButton);
        expected = "Time,Device,Event\n";
        for (const StoredHit& hit : StoredEvents(0, QTime(11, 0), QTime(12, 0))) {
            const QString device = kCameraNames.at(hit.channel);
            expected += english.toString(hit.time, rowPattern) + ','
                        + (device.contains(',') ? "\"" + QString(device).replace("\"", "\"\"") + "\"" : device) + ','
                        + hit.text + '\n';
        }
    } else {
        auto* pos = qobject_cast<PosEventSearchWidget*>(page);
        QTest::keyClicks(pos->searchBox()->GetPirelLineEdit(), "abc");
        QTest::mouseClick(pos->searchBox()->GetPirelButton(), Qt::LeftButton);
        expected = "Time,Device,Description\n";
        for (int i = 0; i < 20; ++i)
            expected += english.toString(At(QTime(11, 0)).addSecs(120 * i), rowPattern) + ',' + kCameraNames.at(i % 2 == 0 ? 0 : 1)
                        + QStringLiteral(",sale abc %1\n").arg(i);
        expected.replace(",Gate, \"north\",", ",\"Gate, \"\"north\"\"\",");
    }
    const int before = PageRequests(kind == 3 ? kEventCode : kPosCode).size() + Packets(kPosCode).size();
    const QString report = Export(page, m_outDir.filePath("report.csv"));
    QCOMPARE(report, expected);
    QVERIFY(PageRequests(kind == 3 ? kEventCode : kPosCode).size() + Packets(kPosCode).size() > before);
    QCOMPARE(QFileInfo(m_proposed).fileName(), fileName);
    QCOMPARE(page->messageLabel()->text(), QStringLiteral("The report was written."));
}

// 250 hits: the report asks the recorder in three pages of 100, the last for 200 to 299,
// never for every hit at once.
void tst_EventSearchPopup::reportAsksInPagesOfHundred()
{
    QVERIFY(ShowPopup());
    auto* page = qobject_cast<EventSearchWidget*>(m_popup->pageStack()->widget(0));
    SetRange(page, QTime(0, 30), QTime(5, 0));
    QTest::mouseClick(page->searchButton(), Qt::LeftButton);
    QCOMPARE(page->hitCount(), 250);
    const int before = PageRequests(kEventCode).size();
    const QString report = Export(page, m_outDir.filePath("report.csv"));
    QCOMPARE(PageRequests(kEventCode).mid(before), (QStringList{"0-99", "100-199", "200-299"}));
    QCOMPARE(report.count('\n'), 251);
    QVERIFY(report.endsWith("2017-10-28 03:04:30,Lobby,Alarm\n"));
}

// A text with a comma, quote and line break and a device name with a comma and quotes read
// back whole through a CSV reader; a formula gets its apostrophe; the device name "a/../b"
// stays inside the chosen folder.
void tst_EventSearchPopup::reportFieldsAndFileNameAreSafe()
{
    m_rig.setup->recorder->SetDeviceName("a/../b\x01");
    QVERIFY(ShowPopup());
    auto* page = qobject_cast<PosEventSearchWidget*>(m_popup->pageStack()->widget(1));
    SetRange(page, QTime(4, 59), QTime(5, 2));
    QTest::keyClicks(page->searchBox()->GetPirelLineEdit(), "abc");
    QTest::mouseClick(page->searchBox()->GetPirelButton(), Qt::LeftButton);
    QCOMPARE(page->hitCount(), 2);
    const QList<QStringList> rows = ReadCsv(Export(page, m_outDir.filePath("report.csv")));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(1), (QStringList{"2017-10-28 05:00:00", "Gate, \"north\"", "abc total 1,50 \"cash\"\nthank you"}));
    QCOMPARE(rows.at(2), (QStringList{"2017-10-28 05:01:00", "Lobby", "'=cmd abc"}));
    const QString proposed = QFileInfo(m_proposed).fileName();
    QCOMPARE(proposed, QStringLiteral("abPosEvent__20171028045900~20171028050200.csv"));
    QCOMPARE(QFileInfo(m_proposed).absolutePath(),
             QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).absolutePath());
}

// A cancelled save dialog requests nothing; an unwritable target is reported and nothing is
// left; a stop from the loading dialog leaves no file; without a session the report says so.
void tst_EventSearchPopup::reportCancelFailureAndStop()
{
    QVERIFY(ShowPopup());
    auto* page = qobject_cast<EventSearchWidget*>(m_popup->pageStack()->widget(0));
    SetRange(page, QTime(0, 30), QTime(5, 0));
    QTest::mouseClick(page->searchButton(), Qt::LeftButton);
    const QString target = m_outDir.filePath("report.csv");
    QString chosen;
    SearchReportWriter::SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return chosen; });
    auto restore = qScopeGuard([this] {
        SearchReportWriter::SetFileChooser([this](QWidget*, const QString&, const QString& proposed, const QString&) {
            m_proposed = proposed;
            return m_outDir.filePath("report.csv");
        });
    });

    int requests = PageRequests(kEventCode).size();
    QVERIFY(Export(page, target).isNull());
    QCOMPARE(PageRequests(kEventCode).size(), requests);
    QVERIFY(page->messageLabel()->text().isEmpty());

    QFile blocker(m_outDir.filePath("plain-file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    chosen = m_outDir.filePath("plain-file/report.csv");
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    QVERIFY(page->messageLabel()->text().startsWith("The report file could not be written"));
    QCOMPARE(PageRequests(kEventCode).size(), requests);

    chosen = target;
    QTimer::singleShot(0, this, [page] {
        if (auto* loading = page->findChild<QLoaddingDlg*>())
            QTest::mouseClick(loading->CloseButton(), Qt::LeftButton);
    });
    QVERIFY(Export(page, target).isNull());
    QCOMPARE(page->messageLabel()->text(), QStringLiteral("The report was stopped and not written."));
    QVERIFY(PageRequests(kEventCode).size() - requests < 3);

    m_rig.manager->disconnectDevice();
    QVERIFY(Export(page, target).isNull());
    QCOMPARE(page->messageLabel()->text(), QStringLiteral("No device is being played back."));
}

// Built directly: the video-analytics page counts and pages the recorder's VA store by type,
// a previous on page 0 of one page does nothing, and the kind list reports its choice.
void tst_EventSearchPopup::vaPageCountsAndPages()
{
    QWidget window;
    VAEventSearchWidget page(m_rig.manager.get(), &window);
    window.resize(700, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SetRange(&page, QTime(11, 0), QTime(12, 0));
    QTest::mouseClick(page.searchButton(), Qt::LeftButton);
    QCOMPARE(page.hitCount(), 15);
    QCOMPARE(CountRequests(kVACode), 1);
    QCOMPARE(Calls("GetReqVAEventSearch"), QStringList{"0-8"});
    QList<EventSearchData> rows = EventRows(&page);
    QCOMPARE(rows.size(), 9);
    QCOMPARE(rows.first().strText, QStringLiteral("Motion"));
    QCOMPARE(rows.first().nTblType, 11);
    ClickNext(&page);
    rows += EventRows(&page);
    QCOMPARE(rows.size(), 15);
    QCOMPARE(rows.last().strText, QStringLiteral("Line Detect"));
    QVERIFY(CKitTestEnvironment::SaveScreenshot(window.grab().toImage(), "event-search-va-page.png"));

    SetRange(&page, QTime(0, 0), QTime(0, 10));
    QTest::mouseClick(page.searchButton(), Qt::LeftButton);
    QCOMPARE(page.hitCount(), 0);
    const int pages = Calls("GetReqVAEventSearch").size();
    QTest::mouseClick(page.pageNavi()->GetPrevButton(), Qt::LeftButton);
    QCOMPARE(Calls("GetReqVAEventSearch").size(), pages);
    QCOMPARE(page.resultModel()->rowCount(), 0);
}

// The selector lists one row per event code under "All Event", all checked, and tells a
// change of the checks as text.
void tst_EventSearchPopup::eventTypeSelectorCodes()
{
    EventTypeSelectorWidget selector(CKitTestEnvironment::Skin(), nullptr);
    QVERIFY(selector.windowFlags() & Qt::Popup);
    QCOMPARE(selector.table()->getRowCount(), 14);
    std::vector<int> codes{7};
    selector.getCheckEvents(codes);
    QCOMPARE(codes, (std::vector<int>{7, 64, 256, 32, 128, 512, 1024, 2048, 0x10000, 0x20000, 0x40000, 0x80000,
                                      0x100000, 0x800000}));
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QSignalSpy texts(&selector, &EventTypeSelectorWidget::signalEventSelectChange);
    const QRect allRow = selector.table()->visualRect(selector.table()->model()->index(0, 0));
    QTest::mouseClick(selector.table()->viewport(), Qt::LeftButton, {}, allRow.center());
    QCOMPARE(texts.count(), 1);
    codes.clear();
    selector.getCheckEvents(codes);
    QVERIFY(codes.empty());
}

// Built directly over the playing recorder: each type keeps its model, page, range and
// toggles across a switch; previous on page 0 asks nothing; the selector's Alarm, Motion and
// Video Loss go out as the engine's codes; the export writes the event context's report.
void tst_EventSearchPopup::singleTableFormKeepsEachContext()
{
    SearchDlg form(m_rig.manager.get(), CKitTestEnvironment::Skin(), nullptr);
    QVERIFY(KitRealPointer::ShowActive(&form));
    QCOMPARE(form.size(), QSize(1073, 502));
    QTest::mouseClick(form.searchButton(), Qt::LeftButton);
    QCOMPARE(form.checkedEventTypes(), (std::vector<int>{0, 1, 2}));
    stUIContextData* events = form.context(TBL_TYPE_EVENT);
    QCOMPARE(events->nTotal, 25);
    QCOMPARE(Calls("GetReqEventSearch"), QStringList{"0-8"});
    QTest::mouseClick(form.nextButton(), Qt::LeftButton);
    QCOMPARE(Calls("GetReqEventSearch"), (QStringList{"0-8", "9-17"}));
    QCOMPARE(events->nCurrentPage, 1);
    QTest::mouseClick(form.startToggle(), Qt::LeftButton);
    QVERIFY(!form.startPicker()->isEnabled());
    QCOMPARE(form.startPicker()->dateTime(), At(QTime(0, 0)));
    QVERIFY(CKitTestEnvironment::SaveScreenshot(form.grab().toImage(), "event-search-single-table-form.png"));

    // Text input: its own empty model, page 0 where previous asks nothing, its own range.
    form.typeSelector()->setFocus();
    QTest::keyClick(form.typeSelector(), Qt::Key_Down);
    QTest::keyClick(form.typeSelector(), Qt::Key_Down);
    QCOMPARE(form.currentType(), int(TBL_TYPE_POS));
    stUIContextData* pos = form.context(TBL_TYPE_POS);
    QCOMPARE(form.resultTable()->model(), pos->pModel);
    QCOMPARE(form.resultTable()->model()->rowCount(), 0);
    QVERIFY(form.startPicker()->isEnabled());
    QVERIFY(!form.startToggle()->IsSelected());
    QTest::mouseClick(form.prevButton(), Qt::LeftButton);
    QVERIFY(Calls("GetReqTextInSearch").isEmpty());
    form.startPicker()->setDateTime(At(QTime(10, 30)));
    QTest::keyClicks(form.keywordField(), "abc");
    QTest::mouseClick(form.searchButton(), Qt::LeftButton);
    QCOMPARE(pos->nTotal, 20);
    QCOMPARE(pos->dtStart, At(QTime(10, 30)));

    // Back to events: the page, model, rows, range and toggle as they were.
    QTest::keyClick(form.typeSelector(), Qt::Key_Up);
    QTest::keyClick(form.typeSelector(), Qt::Key_Up);
    QCOMPARE(form.currentType(), int(TBL_TYPE_EVENT));
    QCOMPARE(form.resultTable()->model(), events->pModel);
    QCOMPARE(form.resultTable()->model()->rowCount(), 9);
    QCOMPARE(form.pageNumber()->currentPage(), 1);
    QVERIFY(form.startToggle()->IsSelected());
    QVERIFY(!form.startPicker()->isEnabled());
    QCOMPARE(form.startPicker()->dateTime(), At(QTime(0, 0)));
    QCOMPARE(form.endPicker()->dateTime(), At(QTime(12, 0)));
    const int requests = Calls("GetReqEventSearch").size();
    QTest::mouseClick(form.nextButton(), Qt::LeftButton);
    QTest::mouseClick(form.nextButton(), Qt::LeftButton);
    QCOMPARE(Calls("GetReqEventSearch").size(), requests + 1);

    // The export repeats the event context's last search (11:00 to 12:00) in pages of 100.
    QTest::mouseClick(form.exportButton(), Qt::LeftButton);
    QFile report(m_outDir.filePath("report.csv"));
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(report.readAll().count('\n'), 26);
}

// Without a session, or with the recorder gone in the middle, a search tells so and returns;
// with no device played the bookmark page searches nothing and says so.
void tst_EventSearchPopup::noSessionOrLostRecorderIsTold()
{
    QVERIFY(ShowPopup());
    auto* events = qobject_cast<EventSearchWidget*>(m_popup->pageStack()->widget(0));
    auto* pos = qobject_cast<PosEventSearchWidget*>(m_popup->pageStack()->widget(1));
    QTest::mouseClick(events->searchButton(), Qt::LeftButton);
    QCOMPARE(events->hitCount(), 25);
    m_rig.simulator->Stop();
    ClickNext(events);
    QCOMPARE(events->resultModel()->rowCount(), 0);
    QCOMPARE(events->messageLabel()->text(), QStringLiteral("The device could not be searched."));
    QTest::mouseClick(events->searchButton(), Qt::LeftButton);
    QCOMPARE(events->messageLabel()->text(), QStringLiteral("The device could not be searched."));

    m_rig.manager->disconnectDevice();
    QTest::mouseClick(pos->searchBox()->GetPirelButton(), Qt::LeftButton);
    QCOMPARE(pos->hitCount(), 0);
    QCOMPARE(pos->messageLabel()->text(), QStringLiteral("The device could not be searched."));
    QCOMPARE(pos->pageNavi()->totalField()->text().trimmed(), QStringLiteral("1"));
    auto* bookmarks = qobject_cast<BookMarkSearchWidget*>(m_popup->pageStack()->widget(2));
    QTest::mouseClick(bookmarks->searchBox()->GetPirelButton(), Qt::LeftButton);
    QCOMPARE(bookmarks->hitCount(), 0);
    QCOMPARE(bookmarks->messageLabel()->text(), QStringLiteral("No device is being played back."));
}

void tst_EventSearchPopup::aSearchWithoutHitsSaysSo_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("events") << 0;
    QTest::newRow("text input") << 1;
    QTest::newRow("bookmarks") << 2;
}

// A search that finds nothing says so beside the empty table.
void tst_EventSearchPopup::aSearchWithoutHitsSaysSo()
{
    QFETCH(int, kind);
    QVERIFY(ShowPopup());
    m_popup->pageStack()->setCurrentIndex(kind);
    auto* page = qobject_cast<SearchPageWidget*>(m_popup->pageStack()->widget(kind));
    // Nothing happened, nothing was sold and nothing marked between 06:00 and 06:10.
    SetRange(page, QTime(6, 0), QTime(6, 10));
    if (auto* events = qobject_cast<EventSearchWidget*>(page))
        QTest::mouseClick(events->searchButton(), Qt::LeftButton);
    else if (auto* pos = qobject_cast<PosEventSearchWidget*>(page))
        QTest::mouseClick(pos->searchBox()->GetPirelButton(), Qt::LeftButton);
    else
        QTest::mouseClick(qobject_cast<BookMarkSearchWidget*>(page)->searchBox()->GetPirelButton(), Qt::LeftButton);
    QCOMPARE(page->hitCount(), 0);
    QCOMPARE(page->resultModel()->rowCount(), 0);
    QCOMPARE(page->messageLabel()->text(), QStringLiteral("Nothing was found."));
    QVERIFY(page->messageLabel()->isVisible());
}

// After a jump to a hit the view of a channel that recorded nothing at that time shows the
// no-video picture, not a picture of another time; the others show the hit's time.
void tst_EventSearchPopup::jumpShowsNoVideoWhereNothingIsRecorded()
{
    // Channel 3 records until 10:30 only.
    CRecorderScenario scenario = m_scenario;
    CRecorderCatalogue catalogue;
    for (CRecorderCatalogue::Recording recording : m_scenario.catalogue.Recordings()) {
        if (recording.channel == 3)
            recording.end = At(QTime(10, 30));
        catalogue.Add(recording);
    }
    scenario.catalogue = catalogue;
    m_rig.Stop();
    QVERIFY(m_rig.Start(scenario, kCameraNames));
    CVistrel* views = m_rig.panel->GetVistrel();
    auto hasPicture = [views](int view) {
        QImage picture;
        QString name;
        return views->GetImage(view, picture, name) && !picture.isNull();
    };
    // Every view shows 10:20, when all four record.
    m_rig.manager->setCurrPlayTime(Seconds(QTime(10, 20)));
    for (int view = 0; view < kChannels; ++view)
        QTRY_VERIFY_WITH_TIMEOUT(hasPicture(view), kWaitMs);

    QVERIFY(ShowPopup());
    auto* page = qobject_cast<EventSearchWidget*>(m_popup->pageStack()->widget(0));
    SetRange(page, QTime(11, 0), QTime(12, 0));
    QTest::mouseClick(page->searchButton(), Qt::LeftButton);
    QSearchTblView* table = page->resultTable();
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(page->resultModel()->index(0, 2)).center());
    QCOMPARE(m_rig.manager->playTime(), Seconds(QTime(11, 0)));
    QTRY_VERIFY_WITH_TIMEOUT(!hasPicture(3), kWaitMs);
    for (int view = 0; view < 3; ++view)
        QVERIFY(hasPicture(view));
    QTest::qWait(500);
    QVERIFY(!hasPicture(3));
}

QTEST_MAIN(tst_EventSearchPopup)
#include "tst_EventSearchPopup.moc"
