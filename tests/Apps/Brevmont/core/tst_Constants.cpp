#include <Basis/Common/DatabaseNames.h>
#include <Basis/Common/DragKey.h>
#include <Basis/Common/EventActionKeys.h>
#include <Basis/Common/InformationKeys.h>
#include <Basis/Common/InterfaceStyle.h>
#include <Basis/Common/MapPalette.h>
#include <Basis/Common/ReferenceDates.h>

#include <QtTest>

class tst_Constants : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void palette_data();
    void palette();
    void interfaceColoursAndPens_data();
    void interfaceColoursAndPens();
    void font();
    void referenceDates();
};

void tst_Constants::texts_data()
{
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("expected");
    const struct
    {
        const char* constant;
        const char* expected;
    } rows[] = {
        {EventActionKey::Valine, "VALINE"},
        {EventActionKey::Trigger, "TRIGGER"},
        {EventActionKey::PtzPreset, "PTZ_PRESET"},
        {EventActionKey::SoundType, "SOUND_TYPE"},
        {EventActionKey::SoundPath, "SOUND_PATH"},
        {EventActionKey::DwellTime, "DWELL_TIME"},
        {EventActionKey::Monitor, "MONITOR"},
        {EventActionKey::Window, "WINDOW"},
        {DatabaseName::ConfigDatabase, "configDatabase"},
        {DatabaseName::ConfigDatabaseFile, "configDatabase.db3"},
        {DatabaseName::ConfigDatabaseBackupFile, "configDatabase.db3.backup"},
        {DatabaseName::ConfigDatabaseType, "SQLITE"},
        {DatabaseName::ConfigSchemaVersion, "5"},
        {DatabaseName::ActiveLogDatabase, "activeLogDatabase"},
        {DatabaseName::ActiveLogDatabaseFile, "activeLogDatabase.db3"},
        {DatabaseName::ActiveLogTable, "tlb_log"},
        {DatabaseName::EventDatabase, "EventDatabase"},
        {DatabaseName::EventDatabaseFile, "EventDatabase.db3"},
        {DatabaseName::EventLogTable, "tbl_eventlog"},
        {DatabaseOptionKey::DriverName, "driverName"},
        {DatabaseOptionKey::HostName, "hostName"},
        {DatabaseOptionKey::HostPort, "hostPort"},
        {DatabaseOptionKey::DbName, "dbName"},
        {DatabaseOptionKey::AccountName, "accountName"},
        {DatabaseOptionKey::AccountPass, "accountPass"},
        {DatabaseDriver::Sqlite, "QSQLITE"},
        {DatabaseDriver::MySql, "QMYSQL"},
        {DatabaseDriver::Oci, "QOCI"},
        {DatabaseDriver::Odbc, "QODBC"},
        {DatabaseDriver::MsSql, "QMSSQL"},
        {InformationKey::EventSpotLive1, "EVENT_SPOT_LIVE1"},
        {InformationKey::EventSpotLive2, "EVENT_SPOT_LIVE2"},
        {InformationKey::EventSpotLive3, "EVENT_SPOT_LIVE3"},
        {InformationKey::EventSpotLive4, "EVENT_SPOT_LIVE4"},
        {InformationKey::RestoreFavorite, "RESTORE_FAVORITE"},
        {DRAG_KEY_TREE_ITEM, "QJvTreeItemModel/data"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.expected) << QString::fromLatin1(row.constant) << QString::fromLatin1(row.expected);
}

void tst_Constants::texts()
{
    QFETCH(QString, constant);
    QFETCH(QString, expected);
    QCOMPARE(constant, expected);
}

void tst_Constants::palette_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("color");
    QTest::newRow("0") << 0 << "Red" << QColor(184, 0, 8);
    QTest::newRow("1") << 1 << "Green" << QColor(8, 184, 0);
    QTest::newRow("2") << 2 << "Blue" << QColor(0, 72, 184);
    QTest::newRow("3") << 3 << "Magenta" << QColor(248, 0, 184);
    QTest::newRow("4") << 4 << "Yellow" << QColor(248, 184, 0);
    QTest::newRow("5") << 5 << "Cyan" << QColor(0, 184, 248);
    QTest::newRow("6") << 6 << "Gray" << QColor(184, 184, 184);
    QTest::newRow("7") << 7 << "Black" << QColor(8, 8, 8);
    QTest::newRow("8") << 8 << "White" << QColor(250, 250, 250);
    QTest::newRow("9") << 9 << "Custom" << QColor(255, 255, 255);
}

void tst_Constants::palette()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QColor, color);
    QCOMPARE(int(MapPalette::Count), 10);
    const auto eposition = static_cast<MapPalette::Position>(position);
    QCOMPARE(QString::fromLatin1(MapPalette::Names[position]), name);
    QCOMPARE(MapPalette::Color(eposition), color);
    QCOMPARE(MapPalette::Color(eposition).alpha(), 255);
}

void tst_Constants::interfaceColoursAndPens_data()
{
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<QColor>("color");
    QTest::newRow("A") << InterfaceStyle::PenA() << QColor(91, 120, 143);
    QTest::newRow("B") << InterfaceStyle::PenB() << QColor(17, 33, 48);
    QTest::newRow("C") << InterfaceStyle::PenC() << QColor(42, 70, 92);
}

void tst_Constants::interfaceColoursAndPens()
{
    QFETCH(QPen, pen);
    QFETCH(QColor, color);
    QCOMPARE(pen.color(), color);
    QCOMPARE(pen.brush().style(), Qt::SolidPattern);
    QCOMPARE(pen.widthF(), 1.0);
    QCOMPARE(pen.style(), Qt::SolidLine);
    QCOMPARE(pen.capStyle(), Qt::FlatCap);
    QCOMPARE(pen.joinStyle(), Qt::BevelJoin);
    QCOMPARE(QColor(InterfaceStyle::ColorD), QColor(6, 15, 22));
}

void tst_Constants::font()
{
    const QFont font = InterfaceStyle::Font();
    QCOMPARE(font.family(), QStringLiteral("NanumGothic"));
    QCOMPARE(font.pointSize(), 11);
    QCOMPARE(font.weight(), 50);
    QVERIFY(!font.italic());
}

void tst_Constants::referenceDates()
{
    QCOMPARE(ReferenceDate::NoTime(), QDateTime(QDate(2014, 1, 1), QTime(0, 0), Qt::LocalTime));
    QCOMPARE(ReferenceDate::NoTime().timeSpec(), Qt::LocalTime);
    QCOMPARE(ReferenceDate::SearchStreamStart().toString(Qt::ISODate), QStringLiteral("2015-12-09T00:00:00"));
}

QTEST_MAIN(tst_Constants)
#include "tst_Constants.moc"
