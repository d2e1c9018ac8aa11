/*
 * Reads the screen and the kernel's connection table and turns them into numbers a test can
 * compare. A typical path grabs a picture, waits with GrabChanged until a rectangle differs from
 * it, and then judges the result by counting red pixels or measuring the mean difference.
 */
#include "ScreenProbe.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QtTest>

namespace ScreenProbe {

QString ScreenshotPath(const QString& name)
{
    const QString folder = qEnvironmentVariable("BREVMONT_BINARY_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

QImage GrabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QImage GrabChanged(const QImage& before, const QRect& rect, int limitMs)
{
    const QImage shown = before.copy(rect);
    // The condition is tried before any waiting, so this holds a grab even with a limit of 0.
    QImage later;
    // The caller compares the grab it gets.
    static_cast<void>(QTest::qWaitFor([&] { return (later = GrabScreen()).copy(rect) != shown; }, limitMs));
    return later;
}

int ConnectionsTo(quint16 port)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    // -1 tells an unreadable table from a count of zero. The table lists IPv4 connections only.
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    const QList<QByteArray> lines = table.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The columns are slot, local address, remote address and state, where 01 means
        // established. The heading line drops out here as well.
        if (fields.size() < 4 || fields.at(3) != "01")
            continue;
        // The port follows the colon in hexadecimal: 0100007F:1F90 is port 8080. Matching only the
        // remote address counts a local connection once, although both of its ends are listed.
        if (fields.at(2).split(':').value(1).toUInt(nullptr, 16) == port)
            ++count;
    }
    return count;
}

int RedPixels(const QImage& image, const QRect& rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() > 180 && colour.green() < 60 && colour.blue() < 60)
                ++count;
        }
    }
    return count;
}

int MeanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            sum += qAbs(p.red() - q.red()) + qAbs(p.green() - q.green()) + qAbs(p.blue() - q.blue());
        }
    }
    // Three channels per pixel: one pixel that differs by 30 in red alone gives 30 / 3 = 10.
    return int(sum / (3LL * a.width() * a.height()));
}

} // namespace ScreenProbe
