#include "CTestSkinLibrary.h"

#include <QFontDatabase>
#include <QPixmap>
#include <QPixmapCache>
#include <QtTest>

#include <algorithm>
#include <limits>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of the bytes the process holds.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#define SKIN_COUNTS_ALLOCATIONS 1
#endif

namespace {

// The bytes the process holds now, with the caches of pictures and fonts emptied.
qint64 HeldBytes()
{
    QPixmapCache::clear();
    QFontDatabase::removeAllApplicationFonts();
#ifdef SKIN_COUNTS_ALLOCATIONS
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return -1;
#endif
}

} // namespace

class SkinUnloadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unloadReleasesEverything();

private:
    // Loads a skin, puts the caller's own pictures into two records, and unloads
    // it; loadedBytes receives the bytes held while it was loaded.
    bool LoadAndUnload(qint64* loadedBytes);

    CTestSkinLibrary m_library;
};

void SkinUnloadTest::initTestCase()
{
    QVERIFY2(m_library.IsLoaded(), qPrintable(m_library.ErrorString()));
}

bool SkinUnloadTest::LoadAndUnload(qint64* loadedBytes)
{
    GUI_SKIN::CSkinEntry* skin = m_library.Create();
    if (!skin)
        return false;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^load gui : \\d+$")));
    if (!skin->loadGui())
        return false;
    // As the program's branding does: the skin owns what is put there.
    GUI_SKIN::BUTTONIMG* menu = skin->get_button_image(7);
    delete menu->img_normal;
    menu->img_normal = new QPixmap(64, 64);
    GUI_SKIN::PIXIMG* login = skin->get_pixmap_image(19);
    delete login->pixmap;
    login->pixmap = new QPixmap(150, 140);

    if (loadedBytes)
        *loadedBytes = HeldBytes();
    skin->unloadGui();
    return true;
}

// Loading and unloading again and again holds no more than the first time: the
// records, their pictures, texts and colours all go with the skin.
void SkinUnloadTest::unloadReleasesEverything()
{
#ifndef SKIN_COUNTS_ALLOCATIONS
    QVERIFY(LoadAndUnload(nullptr));
    QSKIP("needs the sanitizer build's allocation count");
#else
    // Qt's own caches settle over the first cycles and now and then keep some bytes
    // more; a leak adds its share after every cycle, so one of the last four cycles
    // at least leaves (almost) nothing behind.
    qint64 loaded = 0;
    QList<qint64> held{HeldBytes()};
    for (int cycle = 0; cycle < 8; ++cycle) {
        QVERIFY(LoadAndUnload(&loaded));
        held.append(HeldBytes());
    }
    qInfo() << "held while loaded" << loaded << "and after each cycle" << held;
    // A loaded skin holds megabytes of pictures.
    QVERIFY(loaded - held.last() > 1024 * 1024);
    qint64 leastGrowth = std::numeric_limits<qint64>::max();
    for (int cycle = held.size() - 4; cycle < held.size(); ++cycle)
        leastGrowth = std::min(leastGrowth, held[cycle] - held[cycle - 1]);
    QVERIFY2(leastGrowth < 512, "bytes stay behind after every cycle");
#endif
}

QTEST_MAIN(SkinUnloadTest)
#include "SkinUnloadTest.moc"
