// Favorites, their XML text and the user view layouts of the configuration hub.
#include "HubTestSupport.h"
#include "QActiveLogDatabase.h"
#include "QFavoriteManager.h"
#include "SqlFile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Favorites and view layouts are created, deleted and reloaded, and the XML text of favorites is
// converted in both directions. One hub on a temporary data home serves the tests that touch the
// database; what they store stays there for the tests after them, so their order and their
// clean-up matter. init logs the account in again, because one test logs it out. Many checks
// compare the hub's memory with the database row or with a second, freshly loaded hub, so that
// both sides are covered.
TySpFavoriteInfo MakeFavorite(const QString& strName, bool bStartup = false)
{
    TySpFavoriteInfo spFavorite(new tagFavoriteStruct());
    spFavorite->favorite_name = strName;
    spFavorite->default_flag = bStartup;
    spFavorite->favorite_xml = QFavoriteManager().ConvertFavoriteStruct(*spFavorite);
    return spFavorite;
}

// The view number is a request: CreateLayout writes another one into the record if it is taken, as
// with 3 becoming 9 further down.
QSharedPointer<tagLayoutStruct> MakeLayout(const QString& strName, int nViewLayout)
{
    QSharedPointer<tagLayoutStruct> spLayout(new tagLayoutStruct());
    spLayout->strLayoutName = strName;
    spLayout->nViewLayout = nViewLayout;
    spLayout->strLayoutXml = QStringLiteral("<Layout/>");
    return spLayout;
}

// The panels of a favorite as one comparable text.
QString Describe(const tagFavoriteStruct& f)
{
    QStringList parts{f.login_id, f.login_password, f.favorite_name, QString::number(f.default_flag)};
    for (const tagFavoritePanel& p : f.panels) {
        // QRect's right and bottom are left + width - 1 and top + height - 1: a rectangle
        // 10,20,800,600 prints as 10,20,809,619. The last eight digits are the flags from
        // full_screen to event_open in this order, so 00100000 means minimized.
        parts << QStringLiteral("panel %1 %2 %3,%4,%5,%6 %7%8%9%10%11%12%13%14")
                     .arg(p.index)
                     .arg(p.selected_tab)
                     .arg(p.rect.left())
                     .arg(p.rect.top())
                     .arg(p.rect.right())
                     .arg(p.rect.bottom())
                     .arg(p.full_screen)
                     .arg(p.maximized)
                     .arg(p.minimized)
                     .arg(p.side_panel_shown)
                     .arg(p.devices_open)
                     .arg(p.group_open)
                     .arg(p.favorite_open)
                     .arg(p.event_open);
        for (const tagFavoriteTab& t : p.tabs) {
            parts << QStringLiteral("tab %1 %2 %3").arg(t.id).arg(t.view_layout).arg(t.page);
            for (const tagFavoriteVideo& v : t.videos)
                parts << QStringLiteral("video %1 %2 %3 %4").arg(v.channel_slot).arg(v.type).arg(v.device_index).arg(
                    v.device_unique_id);
        }
    }
    return parts.join(QLatin1Char('|'));
}

} // namespace

class HubFavoritesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void favoriteTextRoundTrip();
    void favoriteTextIsReadLeniently_data();
    void favoriteTextIsReadLeniently();
    void newFavoriteBelongsToTheLoggedInUser();
    void favoriteNeedsSomebodyToOwnIt();
    void deletedFavoriteLeavesStartupAndAllowLists();
    void laterStartupFavoriteWinsAtLoad();
    void favoriteIndexTexts();
    void layoutsKeepTheirNumbers();
    void failedLayoutDeleteKeepsTheLayout();

private:
    QString DatabasePath() const { return m_hub->GetWorkDir() + QStringLiteral("/configDatabase.db3"); }
    QString UserAllowText()
    {
        // Reads the stored row past the hub, so it shows what was really saved. The id written
        // here has to be the account that kAccount names.
        SqlFile db(DatabasePath());
        return db.Scalar(QStringLiteral("SELECT allow_favorite FROM tbl_users WHERE id = 'qorvy'")).toString();
    }

    // Declared before the hub so that the hub goes first and its folder afterwards.
    QTemporaryDir m_home;
    QScopedPointer<QGlobalConfig> m_hub;
};

void HubFavoritesTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set before the hub starts, because its data folder depends on it.
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    m_hub.reset(new QGlobalConfig());
    m_hub->init();
}

void HubFavoritesTest::init()
{
    QVERIFY(m_hub->Set_LoginUser(QLatin1String(kAccount), QLatin1String(kAccount), false));
}

void HubFavoritesTest::favoriteTextRoundTrip()
{
    tagFavoriteStruct favorite;
    // This text and the two below hold quotes, angle brackets and an ampersand, which break the
    // XML unless they are escaped.
    favorite.login_id = QStringLiteral("op \"1\"");
    favorite.login_password = QStringLiteral("pa<ss>");
    favorite.favorite_name = QStringLiteral("Night & day");
    favorite.default_flag = true;
    tagFavoritePanel panel;
    panel.index = 2;
    panel.selected_tab = 1;
    panel.rect = QRect(-1920, 0, 1920, 1080);
    panel.maximized = true;
    panel.side_panel_shown = false;
    tagFavoriteTab tab;
    tab.id = 0;
    tab.view_layout = 3;
    tab.page = 2;
    tab.videos.append({5, 0, 17, QStringLiteral("{dev}")});
    panel.tabs.append(tab);
    // The second panel is left at its defaults, to check that an empty rectangle and a missing tab
    // list survive as well.
    favorite.panels = {panel, tagFavoritePanel()};

    const QFavoriteManager manager;
    const QString text = manager.ConvertFavoriteStruct(favorite);
    // The beginning is fixed to the character, including the single carriage return after the
    // declaration.
    QVERIFY(text.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<JVFavorite>\n <Favorite ")));
    // An escaped but otherwise unchanged password would contain this piece. The comparison at the
    // end shows that reading still gives the original back.
    QVERIFY(!text.contains(QLatin1String("pa&lt;ss")));
    // The text holds left, top, width and height, not right and bottom: QRect would report a right
    // edge of -1 here.
    QVERIFY(text.contains(QLatin1String("Rect=\"-1920,0,1920,1080\"")));
    QVERIFY(text.contains(QLatin1String("Rect=\"0,0,0,0\"")));
    QCOMPARE(Describe(manager.ConvertFavoriteXml(text)), Describe(favorite));
}

void HubFavoritesTest::favoriteTextIsReadLeniently_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The record with its defaults is also what unreadable or empty text must give.
    const QString fresh = Describe(tagFavoriteStruct());
    QTest::newRow("not xml") << "<JVFavorite><Favorite" << fresh;
    QTest::newRow("empty") << "" << fresh;
    // The root element may have any name, but "Favorite" is matched with its case. The value "2"
    // for default counts as true and prints as 1.
    QTest::newRow("other root, lower-case favorite ignored")
        << "<Root><favorite name=\"x\"/><Favorite name=\"y\" default=\"2\"/></Root>" << "||y|1";
    // The second element overwrites the name, while the panel of the first stays. Flags are read
    // as numbers: "true" gives 0 and "2" gives 1, hence 00100000.
    QTest::newRow("second favorite wins, keeps panels")
        << "<R><Favorite name=\"a\"><Panel Rect=\"10,20,800,600\" IsMaximized=\"true\" IsMinimized=\"2\"/></Favorite>"
           "<Favorite name=\"b\"/></R>"
        << "||b|0|panel 0 0 10,20,809,619 00100000";
    // A rectangle with three parts is dropped as a whole and leaves the empty QRect, whose right
    // and bottom edges are -1. Missing tab values read as 0.
    QTest::newRow("three-part rect and missing tab values")
        << "<R><Favorite><Panel Rect=\"10,20,800\"><Tab/></Panel><Panel/></Favorite></R>"
        << "|||0|panel 0 0 0,0,-1,-1 00000000|tab 0 0 0|panel 0 0 0,0,-1,-1 00000000";
    // 4294967296 is 2^32 and does not fit, so the slot becomes 0 while the device index 7 is still
    // read. The closing space stands before the empty device id.
    QTest::newRow("slot beyond 32 bits")
        << "<R><Favorite><Panel><Tab><Video ch=\"4294967296\" deviceIndex=\"7\"/></Tab></Panel></Favorite></R>"
        << "|||0|panel 0 0 0,0,-1,-1 00000000|tab 0 0 0|video 0 0 7 ";
}

void HubFavoritesTest::favoriteTextIsReadLeniently()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Describe(QFavoriteManager().ConvertFavoriteXml(text)), expected);
}

void HubFavoritesTest::newFavoriteBelongsToTheLoggedInUser()
{
    TySpFavoriteInfo spFirst = MakeFavorite(QStringLiteral("first"));
    QVERIFY(m_hub->CreateFavorite(spFirst, true));
    TySpFavoriteInfo spSecond = MakeFavorite(QStringLiteral("second"));
    QVERIFY(m_hub->CreateFavorite(spSecond, true));
    // The allow text lists the row numbers in order of creation. The hub's copy of the user and
    // the stored row must both have it.
    const QString strBoth = QStringLiteral("%1,%2").arg(spFirst->favorite_index).arg(spSecond->favorite_index);
    QCOMPARE(m_hub->GetUser(QLatin1String(kAccount))->allow_favorite, strBoth);
    QCOMPARE(UserAllowText(), strBoth);

    const qint64 nFirstRow = spSecond->favorite_index;
    // Creating the same object again gives it a new, higher row number. The user's allow text
    // stays as it was, and the hub still counts two favorites.
    QVERIFY(m_hub->CreateFavorite(spSecond, true));
    QVERIFY(spSecond->favorite_index > nFirstRow);
    QCOMPARE(UserAllowText(), strBoth);
    QCOMPARE(m_hub->GetAllFavorite(false).size(), 2);

    // Log rows are written in the background, so the test waits for them before it reads the log
    // file.
    Database::QActiveLogDatabase::GetInstance()->waitForAllLogWrite(-1);
    SqlFile log(m_hub->GetWorkDir() + QStringLiteral("/activeLogDatabase.db3"));
    // One row for each of the three create calls above. Both this count and the two favorites rely
    // on no earlier test having stored any.
    QCOMPARE(log.Scalar(QStringLiteral("SELECT COUNT(*) FROM tlb_log WHERE log = 21 AND user = 'qorvy'")).toInt(), 3);
}

void HubFavoritesTest::favoriteNeedsSomebodyToOwnIt()
{
    // Empty texts log the user out; init logs the account in again for the next test.
    QVERIFY(m_hub->Set_LoginUser(QString(), QString(), false));
    TySpFavoriteInfo spFavorite = MakeFavorite(QStringLiteral("orphan"));
    // Announced before the call; Qt Test fails the test if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nobody is logged in"));
    QVERIFY(!m_hub->CreateFavorite(spFavorite, true));
    // A refused favorite gets no row number.
    QCOMPARE(spFavorite->favorite_index, 0);
    QVERIFY(m_hub->GetAllFavorite(true).isEmpty());

    // With false as the second argument the favorite is accepted without an owner. After the login
    // it is listed for GetAllFavorite(true), yet it isn't in the user's own allowed favorites.
    QVERIFY(m_hub->CreateFavorite(spFavorite, false));
    QVERIFY(m_hub->Set_LoginUser(QLatin1String(kAccount), QLatin1String(kAccount), false));
    QVERIFY(m_hub->GetAllFavorite(true).contains(spFavorite));
    QVERIFY(!m_hub->GetUser(QLatin1String(kAccount))->allowed_favorites.contains(spFavorite->favorite_guid));
    // Taken out again, as the hub is shared with the tests that follow.
    QVERIFY(m_hub->DeleteFavorite(spFavorite->favorite_guid, false));
}

void HubFavoritesTest::deletedFavoriteLeavesStartupAndAllowLists()
{
    TySpFavoriteInfo spStartup = MakeFavorite(QStringLiteral("start"), true);
    QVERIFY(m_hub->CreateFavorite(spStartup, true));
    QCOMPARE(m_hub->GetStartupFavorite(), spStartup->favorite_guid);
    QVERIFY(UserAllowText().contains(QString::number(spStartup->favorite_index)));

    QVERIFY(m_hub->DeleteFavorite(spStartup->favorite_guid, true));
    QVERIFY(m_hub->GetStartupFavorite().isEmpty());
    QVERIFY(!m_hub->GetUser(QLatin1String(kAccount))->allowed_favorites.contains(spStartup->favorite_guid));
    // Split at the commas, because a plain search for 3 would also hit 13.
    QVERIFY(!UserAllowText().split(',').contains(QString::number(spStartup->favorite_index)));
    // A second delete finds nothing under the GUID and reports failure.
    QVERIFY(!m_hub->DeleteFavorite(spStartup->favorite_guid, true));
}

void HubFavoritesTest::laterStartupFavoriteWinsAtLoad()
{
    TySpFavoriteInfo spEarlier = MakeFavorite(QStringLiteral("earlier"), true);
    // Both favorites carry the startup flag when they are stored, so the new hub has to choose
    // between them at load.
    TySpFavoriteInfo spLater = MakeFavorite(QStringLiteral("later"), true);
    QVERIFY(m_hub->CreateFavorite(spEarlier, true));
    QVERIFY(m_hub->CreateFavorite(spLater, true));

    QGlobalConfig fresh;
    fresh.init();
    const TySpFavoriteInfo spLoaded = fresh.GetFavorite(fresh.GetStartupFavorite());
    QVERIFY(spLoaded);
    // Compared by the stored key, since the new hub gives its records GUIDs of its own.
    QCOMPARE(spLoaded->unique_key, spLater->unique_key);
    QVERIFY(spLoaded->default_flag);
}

void HubFavoritesTest::favoriteIndexTexts()
{
    MemoryHub memory;
    QList<TySpFavoriteInfo> listFavorites;
    // Set by hand and out of order, so that the checks below can tell the order of a list from the
    // order of the numbers.
    for (qint64 nIndex : {4, 1, 5, 7}) {
        TySpFavoriteInfo spFavorite = MakeFavorite(QString::number(nIndex));
        spFavorite->favorite_index = nIndex;
        QVERIFY(memory.hub.CreateFavorite(spFavorite, false));
        listFavorites.append(spFavorite);
    }
    QCOMPARE(QGlobalConfig::FavoriteListToString({}), QString());
    QCOMPARE(QGlobalConfig::FavoriteListToString(listFavorites.mid(0, 2)), QStringLiteral("4,1"));
    // The part that is no number is skipped and the rest is still resolved; positions 2 and 3 of
    // the list are the favorites 5 and 7.
    QCOMPARE(memory.hub.FavoriteListFromString(QStringLiteral("5,word,7")), listFavorites.mid(2, 2));
    QVERIFY(memory.LogIn());
    // Needs the login first. GetAllFavorite returns them by rising number, whereas
    // FavoriteListToString keeps the order it is given, as "4,1" shows above.
    QCOMPARE(QGlobalConfig::FavoriteListToString(memory.hub.GetAllFavorite(false)), QStringLiteral("1,4,5,7"));
}

void HubFavoritesTest::layoutsKeepTheirNumbers()
{
    QSharedPointer<tagLayoutStruct> spTwelve = MakeLayout(QStringLiteral("twelve"), 12);
    QVERIFY(m_hub->CreateLayout(spTwelve));
    // 3 is already in use, so the layout gets 9, the lowest free number. It is not 13, one above
    // the highest number in use.
    QSharedPointer<tagLayoutStruct> spTaken = MakeLayout(QStringLiteral("taken"), 3);
    QVERIFY(m_hub->CreateLayout(spTaken));
    QCOMPARE(spTaken->nViewLayout, 9);
    // Eight layouts were there before, with the numbers 1 to 8; the two new ones make ten.
    QCOMPARE(m_hub->GetAllLayout().size(), 10);

    QGlobalConfig fresh;
    fresh.init();
    QCOMPARE(fresh.GetLayout(static_cast<int>(spTwelve->nLayoutIndex))->nViewLayout, 12);
    QCOMPARE(fresh.GetLayout(static_cast<int>(spTaken->nLayoutIndex))->nViewLayout, 9);
    QList<int> listNumbers;
    for (const QSharedPointer<tagLayoutStruct>& spLayout : fresh.GetAllLayout())
        listNumbers.append(spLayout->nViewLayout);
    // 12 comes before 9: the loaded list keeps the order of creation and is not sorted by view
    // number.
    QCOMPARE(listNumbers, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 12, 9}));

    Database::QActiveLogDatabase::GetInstance()->waitForAllLogWrite(-1);
    SqlFile log(m_hub->GetWorkDir() + QStringLiteral("/activeLogDatabase.db3"));
    // The newest row comes first, and its text names the layout created last.
    QCOMPARE(log.Scalar(QStringLiteral("SELECT etc FROM tlb_log WHERE log = 17 ORDER BY seq DESC")).toString(),
             QStringLiteral("taken"));
    // Both are removed so that they don't take up numbers in the next test.
    QVERIFY(m_hub->DeleteLayout(spTwelve->strGuid));
    QVERIFY(m_hub->DeleteLayout(spTaken->strGuid));
}

void HubFavoritesTest::failedLayoutDeleteKeepsTheLayout()
{
    QSharedPointer<tagLayoutStruct> spLayout = MakeLayout(QStringLiteral("stubborn"), 0);
    QVERIFY(m_hub->CreateLayout(spLayout));
    {
        SqlFile db(DatabasePath());
        // Makes the database refuse to delete this one row. The block ends the helper's life
        // before the hub tries the delete.
        QVERIFY(db.RefuseDeletes(QStringLiteral("tbl_layouts"), QStringLiteral("layout_name"), QStringLiteral("stubborn")));
    }
    QVERIFY(!m_hub->DeleteLayout(spLayout->strGuid));
    // The hub must still hold the very same record: one that left memory before the database
    // agreed would be missing here and come back at the next load.
    QCOMPARE(m_hub->GetLayout(spLayout->strGuid), spLayout);
    QSharedPointer<tagLayoutStruct> spNext = MakeLayout(QStringLiteral("next"), spLayout->nViewLayout);
    QVERIFY(m_hub->CreateLayout(spNext));
    // The number still belongs to the layout that could not be deleted, so the new one asking for
    // it must get another.
    QVERIFY(spNext->nViewLayout != spLayout->nViewLayout);
}

QTEST_GUILESS_MAIN(HubFavoritesTest)

#include "tst_HubFavorites.moc"
