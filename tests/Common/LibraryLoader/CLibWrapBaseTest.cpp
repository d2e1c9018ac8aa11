/*
 * Checks how CLibWrapBase finds, loads and forgets shared libraries, and how it hands out their
 * functions by number. The tests load libLoaderProbe.so from the folder of the test program, so
 * that library must lie there, and they tell its functions apart by what they return. Each test
 * works on a CLibWrapBase object of its own.
 */
#include "CLibWrapBase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtTest>

namespace {

using ProbeFunc = int (*)();

// Gives -1 for a null pointer, a value neither probe returns, so a failed lookup shows as a failed
// comparison and not as a crash.
int Call(QFunctionPointer function)
{
    return function ? reinterpret_cast<ProbeFunc>(function)() : -1;
}

} // namespace

class CLibWrapBaseTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsByBaseNameFromProgramFolder();
    void refusesNamesThatAreNotBare_data();
    void refusesNamesThatAreNotBare();
    void keepsFirstLibraryOnSecondLoad();
    void cachesFunctionsByNumber();
    void unloadForgetsFunctions();
    void failedLoadCanBeRetried();
};

void CLibWrapBaseTest::loadsByBaseNameFromProgramFolder()
{
    const QString path = CLibWrapBase::LibraryFilePath(QStringLiteral("LoaderProbe"));
    QCOMPARE(path, QCoreApplication::applicationDirPath() + QStringLiteral("/libLoaderProbe.so"));
    QVERIFY(QFileInfo(path).isAbsolute());

    CLibWrapBase library;
    // On this platform the second name counts; the outer two hold "ignored" to show that they have
    // no part in it.
    QVERIFY(library.LoadBy(QStringLiteral("ignored"), QStringLiteral("LoaderProbe"), QStringLiteral("ignored")));
    QCOMPARE(Call(library.GetProc(0, "ProbeA")), 1);
    QCOMPARE(Call(library.GetProc(1, "ProbeB")), 2);
}

void CLibWrapBaseTest::refusesNamesThatAreNotBare_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("fileName");

    const QString dir = QCoreApplication::applicationDirPath();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("relative path") << QStringLiteral("../bin/LoaderProbe") << QStringLiteral("./libLoaderProbe.so");
    // The probe's real path: the refusal must come from the form of the name, as the file is
    // there.
    QTest::newRow("absolute path") << dir + QStringLiteral("/LoaderProbe") << dir + QStringLiteral("/libLoaderProbe.so");
    QTest::newRow("dot and space") << QStringLiteral("Loader.Probe") << QStringLiteral("libLoader Probe.so");
    QTest::newRow("non-ASCII letter") << QStringLiteral("LoaderPröbe") << QStringLiteral("libLoaderPröbe.so");
    QTest::newRow("wrong form") << QStringLiteral("LoaderProbe\n") << QStringLiteral("LoaderProbe");
    QTest::newRow("versioned suffix") << QStringLiteral("LoaderProbe.so") << QStringLiteral("libLoaderProbe.so.1");
}

void CLibWrapBaseTest::refusesNamesThatAreNotBare()
{
    QFETCH(QString, baseName);
    QFETCH(QString, fileName);

    QVERIFY(CLibWrapBase::LibraryFilePath(baseName).isEmpty());
    CLibWrapBase library;
    QVERIFY(!library.LoadBy(QString(), baseName, QString()));
    QVERIFY(!library.Load(fileName));
    QVERIFY(!library.GetProc(0, "ProbeA"));
}

void CLibWrapBaseTest::keepsFirstLibraryOnSecondLoad()
{
    CLibWrapBase library;
    QVERIFY(library.Load(QStringLiteral("libLoaderProbe.so")));
    // Reports success although the new name has no library behind it: the one already held stays
    // in use.
    QVERIFY(library.LoadBy(QString(), QStringLiteral("NoSuchLibrary"), QString()));
    QCOMPARE(Call(library.GetProc(0, "ProbeA")), 1);
}

void CLibWrapBaseTest::cachesFunctionsByNumber()
{
    CLibWrapBase library;
    QVERIFY(library.LoadBy(QString(), QStringLiteral("LoaderProbe"), QString()));

    QCOMPARE(Call(library.GetProc(5, "ProbeA")), 1);
    // The number is the key: 5 already stands for ProbeA, so the name ProbeB has no effect and the
    // result is still 1.
    QCOMPARE(Call(library.GetProc(5, "ProbeB")), 1);

    // A missing name is kept as null: the same number does not look again.
    QVERIFY(!library.GetProc(7, "NoSuchFunction"));
    QVERIFY(!library.GetProc(7, "ProbeB"));
    QVERIFY(!library.GetProc(8, nullptr));
}

void CLibWrapBaseTest::unloadForgetsFunctions()
{
    CLibWrapBase library;
    QVERIFY(library.LoadBy(QString(), QStringLiteral("LoaderProbe"), QString()));
    QCOMPARE(Call(library.GetProc(5, "ProbeA")), 1);

    library.Unload();
    // This null must not be remembered under 5, or the lookup after the reload below would fail.
    QVERIFY(!library.GetProc(5, "ProbeA"));

    QVERIFY(library.LoadBy(QString(), QStringLiteral("LoaderProbe"), QString()));
    QCOMPARE(Call(library.GetProc(5, "ProbeB")), 2);
}

void CLibWrapBaseTest::failedLoadCanBeRetried()
{
    CLibWrapBase library;
    QVERIFY(!library.LoadBy(QString(), QStringLiteral("NoSuchLibrary"), QString()));
    // Nothing is loaded yet, so 0 gives null here but must find ProbeA after the second load.
    QVERIFY(!library.GetProc(0, "ProbeA"));
    QVERIFY(library.LoadBy(QString(), QStringLiteral("LoaderProbe"), QString()));
    QCOMPARE(Call(library.GetProc(0, "ProbeA")), 1);
}

// This main makes a QCoreApplication, which applicationDirPath() needs.
QTEST_GUILESS_MAIN(CLibWrapBaseTest)
#include "CLibWrapBaseTest.moc"
