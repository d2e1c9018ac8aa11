// Shows every skin picture in a real window, page by page, and saves each page as
// PNG under build/screenshots/ for a person to review.

#include "ContactSheet.h"
#include "Manifest.h"

#include <QDir>
#include <QLabel>
#include <QtTest>

class ContactSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void showAndSaveEveryPage();
};

void ContactSheetTest::showAndSaveEveryPage()
{
    // The sets made below hold pointers to manifest rows, so the manifest has to stay alive as
    // long as they are used.
    Manifest manifest;
    QVERIFY2(manifest.load(SELVANTA_MANIFEST, QFileInfo(SELVANTA_MANIFEST).absolutePath()),
             qPrintable(manifest.errors().join('\n')));
    QVector<ContactSheet::Placement> placed;
    const QVector<PictureSet> sets = PictureSets::of(manifest);
    const QVector<QImage> pages = ContactSheet(QSize(1800, 1060)).pages(sets, &placed);
    QVERIFY(!pages.isEmpty());
    // Every picture once, each whole on its page.
    int pictures = 0;
    for (const PictureSet& set : sets)
        pictures += set.members.size();
    QCOMPARE(placed.size(), pictures);
    for (const ContactSheet::Placement& cell : placed) {
        // The page is an index from 0; the message adds 1 to match the number in the page's
        // heading.
        QVERIFY2(QRect(QPoint(0, 0), pages[cell.page].size()).contains(cell.rect),
                 qPrintable(QStringLiteral("%1 on page %2 at %3,%4 %5x%6")
                                .arg(cell.name).arg(cell.page + 1).arg(cell.rect.x()).arg(cell.rect.y())
                                .arg(cell.rect.width()).arg(cell.rect.height())));
    }
    const QString folder = QStringLiteral(BREVMONT_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    for (int i = 0; i < pages.size(); ++i) {
        QLabel window;
        window.setPixmap(QPixmap::fromImage(pages[i]));
        // The fixed size keeps the layout from stretching or cutting the page. The grab must then
        // have the page's exact size, which a display scale other than 1 would change.
        window.setFixedSize(pages[i].size());
        window.setWindowTitle(QStringLiteral("Skin pictures %1/%2").arg(i + 1).arg(pages.size()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shown = window.grab().toImage();
        QCOMPARE(shown.size(), pages[i].size());
        // The number is padded to two digits, so page 3 is saved as skin_assets_page_03.png and
        // the files sort in page order.
        QVERIFY(shown.save(QStringLiteral("%1/skin_assets_page_%2.png").arg(folder).arg(i + 1, 2, 10, QLatin1Char('0'))));
    }
}

QTEST_MAIN(ContactSheetTest)
#include "ContactSheetTest.moc"
