/*
 * Follows a thumbnail from an encoded key frame to a clickable picture: the decoder alone, then
 * the manager's callback on a worker thread, then the graphics item. The input frames are made at
 * run time by the ffmpeg program, which must be on the path with its H.264 and H.265 encoders. The
 * finished picture is 125 x 78 pixels of 4 bytes, 39000 bytes in total, and the decoder, the
 * manager and the item have to agree on that size. Colours are compared with a tolerance because
 * the codecs are lossy.
 */
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "JOVPlayBackCtrlManager.h"
#include "ThumbnailDecoder.h"
#include "ThumbnailItem.h"

#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Needed to carry the codec id through the test table, which stores its cells as QVariant.
Q_DECLARE_METATYPE(AVCodecID)

namespace {

const QColor kColour(200, 60, 40);
// Limits the sum of the three channel differences, not each one: (190, 70, 50) against (200, 60,
// 40) gives exactly 30 and still passes.
constexpr int kTolerance = 30;

// One key frame of a plain colour, encoded by the ffmpeg program; empty when it fails.
QByteArray EncodedFrame(const QString& dir, const QString& encoder, const QString& format, const QColor& colour,
                        int width = 160, int height = 120)
{
    // Encoder, colour and width go into the name, so frames that differ in these do not overwrite
    // each other, for example libx264-c83c28-160.bin. The height is not part of it.
    const QString path = QStringLiteral("%1/%2-%3-%4.bin").arg(dir, encoder, colour.name().mid(1)).arg(width);
    // -nostdin keeps ffmpeg from waiting on the terminal, and -y lets rows that encode the same
    // frame again replace the file without a question.
    QStringList arguments{"-hide_banner", "-loglevel", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                          QStringLiteral("color=c=%1:size=%2x%3").arg(colour.name()).arg(width).arg(height),
                          "-frames:v", "1", "-pix_fmt", encoder == "mjpeg" ? "yuvj420p" : "yuv420p", "-c:v", encoder};
    // x265 prints through its own logger, which -loglevel does not silence.
    if (encoder == "libx265")
        arguments << "-x265-params" << "log-level=error";
    arguments << "-f" << format << path;
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", arguments);
    QFile file(path);
    // A program that cannot be started also makes waitForFinished() return false. The file is
    // opened last, after a clean exit, so a partly written frame is not used.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0 || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool Near(QRgb pixel, const QColor& colour)
{
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green())
               + std::abs(qBlue(pixel) - colour.blue())
           <= kTolerance;
}

// The centre of a BGRA picture read as the item reads it.
QRgb CentreOf(const QByteArray& picture, int width, int height)
{
    // QImage uses the bytes without copying them, so the array must outlive it. Rows of 4-byte
    // pixels need no padding, so 125 pixels take exactly 500 bytes.
    const QImage image(reinterpret_cast<const uchar*>(picture.constData()), width, height, QImage::Format_RGB32);
    return image.pixel(width / 2, height / 2);
}

} // namespace

class tst_Thumbnails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodesEveryCodec_data();
    void decodesEveryCodec();
    void refusesWhatItCannotDecode_data();
    void refusesWhatItCannotDecode();
    void managerReopensForAnotherCodecOffTheGuiThread();
    void itemTakesOnlyWholePictures_data();
    void itemTakesOnlyWholePictures();
    void itemGrowsUnderThePointerAndPlaysOnClick();

private:
    QTemporaryDir m_dir;
};

void tst_Thumbnails::initTestCase()
{
    CConnectionWarningGuard::Install();
    QVERIFY(CKitTestEnvironment::Skin());
    QVERIFY(m_dir.isValid());
}

void tst_Thumbnails::decodesEveryCodec_data()
{
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<QString>("format");
    QTest::addColumn<AVCodecID>("codec");
    QTest::newRow("MJPEG") << "mjpeg" << "mjpeg" << AV_CODEC_ID_MJPEG;
    QTest::newRow("MPEG-4 part 2") << "mpeg4" << "m4v" << AV_CODEC_ID_MPEG4;
    QTest::newRow("H.264") << "libx264" << "h264" << AV_CODEC_ID_H264;
    QTest::newRow("H.265") << "libx265" << "hevc" << AV_CODEC_ID_HEVC;
}

// A key frame comes out at 125 x 78 BGRA in its colour, and at its own size with height 0.
void tst_Thumbnails::decodesEveryCodec()
{
    QFETCH(QString, encoder);
    QFETCH(QString, format);
    QFETCH(AVCodecID, codec);
    QByteArray frame = EncodedFrame(m_dir.path(), encoder, format, kColour);
    QVERIFY(!frame.isEmpty());
    ThumbnailDecoder decoder;
    QVERIFY(decoder.open_codec(codec));
    QCOMPARE(decoder.codecId(), codec);
    QByteArray picture(ThumbnailItem::kBytes, '\0');
    // In and out: the room in the buffer going in, the number of bytes written coming back.
    int length = picture.size();
    QVERIFY(decoder.decode(reinterpret_cast<uchar*>(frame.data()), frame.size(), 125, 78,
                           reinterpret_cast<uchar*>(picture.data()), &length));
    QCOMPARE(length, ThumbnailItem::kBytes);
    QVERIFY(Near(CentreOf(picture, 125, 78), kColour));

    QByteArray full(160 * 120 * 4, '\0');
    length = full.size();
    // With height 0 the requested width of 125 is ignored as well: the frame keeps its 160 x 120
    // and needs 76800 bytes.
    QVERIFY(decoder.decode(reinterpret_cast<uchar*>(frame.data()), frame.size(), 125, 0,
                           reinterpret_cast<uchar*>(full.data()), &length));
    QCOMPARE(length, 160 * 120 * 4);
    QVERIFY(Near(CentreOf(full, 160, 120), kColour));
}

void tst_Thumbnails::refusesWhatItCannotDecode_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("input");
    // -1 passes the whole buffer, 0 an empty packet, and 7 selects the garbage bytes in place of
    // the encoded frame.
    QTest::addColumn<int>("inputLength");
    QTest::addColumn<bool>("output");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("capacity");

    QTest::newRow("closed decoder") << false << true << -1 << true << 78 << 39000;
    QTest::newRow("no input") << true << false << -1 << true << 78 << 39000;
    QTest::newRow("empty packet") << true << true << 0 << true << 78 << 39000;
    QTest::newRow("no output") << true << true << -1 << false << 78 << 39000;
    // At its own size the frame needs 76800 bytes, more than the 39000 offered; the decoder has to
    // notice this before writing.
    QTest::newRow("own size beyond the room") << true << true << -1 << true << 0 << 39000;
    QTest::newRow("room one byte short") << true << true << -1 << true << 78 << 38999;
    QTest::newRow("garbage") << true << true << 7 << true << 78 << 39000;
}

// Nothing is written and false comes back; a good frame decodes afterwards.
void tst_Thumbnails::refusesWhatItCannotDecode()
{
    QFETCH(bool, open);
    QFETCH(bool, input);
    QFETCH(int, inputLength);
    QFETCH(bool, output);
    QFETCH(int, height);
    QFETCH(int, capacity);
    QByteArray frame = EncodedFrame(m_dir.path(), "libx264", "h264", kColour);
    QVERIFY(!frame.isEmpty());
    QByteArray garbage(7, '\x5a');
    QByteArray& data = inputLength == 7 ? garbage : frame;
    ThumbnailDecoder decoder;
    if (open)
        QVERIFY(decoder.open_codec(AV_CODEC_ID_H264));
    // Larger than any capacity in the table and filled with a known byte, so a stray write shows
    // up even just past the stated room.
    QByteArray picture(40000, '\x11');
    int length = capacity;
    QVERIFY(!decoder.decode(input ? reinterpret_cast<uchar*>(data.data()) : nullptr,
                            inputLength < 0 ? data.size() : inputLength, 125, height,
                            output ? reinterpret_cast<uchar*>(picture.data()) : nullptr, &length));
    // A refusal must leave the length alone too, otherwise a caller could take it for the size of
    // a picture.
    QCOMPARE(length, capacity);
    QCOMPARE(picture, QByteArray(40000, '\x11'));
    if (!open)
        return;
    // Reset because some rows came in with less room. The same decoder is used again, so this also
    // proves that garbage or an empty packet does not spoil its state.
    length = ThumbnailItem::kBytes;
    QVERIFY(decoder.decode(reinterpret_cast<uchar*>(frame.data()), frame.size(), 125, 78,
                           reinterpret_cast<uchar*>(picture.data()), &length));
}

// Frames of two codecs through the manager's callback on another thread: the decoder is
// reopened for the second, and each picture arrives on the manager's thread in its colour.
void tst_Thumbnails::managerReopensForAnotherCodecOffTheGuiThread()
{
    QByteArray jpeg = EncodedFrame(m_dir.path(), "mjpeg", "mjpeg", kColour);
    // Another colour as well as another codec, so a picture repeated from the first decoder would
    // be noticed.
    QByteArray h264 = EncodedFrame(m_dir.path(), "libx264", "h264", QColor(40, 160, 220));
    QVERIFY(!jpeg.isEmpty() && !h264.isEmpty());
    JOVPlayBackCtrlManager manager(nullptr, nullptr);
    QList<QPair<quint64, QRgb>> arrived;
    QList<bool> onGuiThread;
    // The picture is reduced to its centre pixel inside the handler; the raw pointer is not kept
    // once it returns.
    connect(&manager, &JOVPlayBackCtrlManager::receviceThumbnailData, this,
            [&](quint64 time, uchar* data, int length) {
                onGuiThread << (QThread::currentThread() == thread());
                arrived << qMakePair(time, CentreOf(QByteArray(reinterpret_cast<const char*>(data), length), 125, 78));
            });
    QThread* worker = QThread::create([&] {
        manager.OnYVOThumbnailDataCallback(nullptr, 1000, reinterpret_cast<uchar*>(jpeg.data()), jpeg.size(),
                                           AV_CODEC_ID_MJPEG);
        manager.OnYVOThumbnailDataCallback(nullptr, 2000, reinterpret_cast<uchar*>(h264.data()), h264.size(),
                                           AV_CODEC_ID_H264);
        // Nine bytes are a cut-off frame, which must give no picture for time 3000.
        manager.OnYVOThumbnailDataCallback(nullptr, 3000, reinterpret_cast<uchar*>(h264.data()), 9, AV_CODEC_ID_H264);
    });
    worker->start();
    // The worker uses the local buffers and the manager by reference, so it has to finish before
    // they go, and a running QThread must not be deleted. Waiting also blocks this thread's event
    // loop, so queued pictures are delivered afterwards.
    QVERIFY(worker->wait(30000));
    delete worker;
    QTRY_COMPARE(arrived.size(), 2);
    // Gives a wrongly sent third picture time to arrive before the count is checked again.
    QTest::qWait(100);
    QCOMPARE(arrived.size(), 2);
    QCOMPARE(onGuiThread, QList<bool>({true, true}));
    QCOMPARE(arrived.at(0).first, quint64(1000));
    QVERIFY(Near(arrived.at(0).second, kColour));
    QCOMPARE(arrived.at(1).first, quint64(2000));
    QVERIFY(Near(arrived.at(1).second, QColor(40, 160, 220)));
}

void tst_Thumbnails::itemTakesOnlyWholePictures_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("taken");
    QTest::newRow("38,999 bytes") << 38999 << false;
    QTest::newRow("39,001 bytes") << 39001 << false;
    QTest::newRow("39,000 bytes") << 39000 << true;
}

void tst_Thumbnails::itemTakesOnlyWholePictures()
{
    QFETCH(int, length);
    QFETCH(bool, taken);
    ThumbnailItem item(nullptr);
    // The cache key changes when the pixmap is replaced, so an equal key shows that the refused
    // data left the old picture in place.
    const qint64 before = item.pixmap().cacheKey();
    // One byte more than a full picture, so the longest row still stays inside the buffer.
    QByteArray picture(39001, '\0');
    // Sets offsets 2, 6 and so on up to 38998. The fourth byte of each pixel stays 0, and since
    // opaque red is expected, it must not be read as transparency.
    for (int i = 0; i < 39000; i += 4)
        picture[i + 2] = char(255);   // red in BGRA
    item.setPixmapData(reinterpret_cast<uchar*>(picture.data()), length);
    QCOMPARE(item.pixmap().cacheKey() != before, taken);
    if (taken)
        QCOMPARE(item.pixmap().toImage().pixelColor(60, 40), QColor(255, 0, 0));
}

// The pointer over the item grows it about its centre to 1 + 100 / 330 and raises it; leaving
// shrinks and lowers it. A click plays from the picture's time, and does nothing without one.
void tst_Thumbnails::itemGrowsUnderThePointerAndPlaysOnClick()
{
    JOVPlayBackCtrlManager manager(nullptr, nullptr);
    QGraphicsScene scene(0, 0, 400, 200);
    QGraphicsView view(&scene);
    view.setFixedSize(420, 220);
    // The scene takes ownership in addItem(), so the item is not deleted here. The manager is
    // declared before the scene and therefore outlives the item that points to it.
    auto* item = new ThumbnailItem(&manager);
    scene.addItem(item);
    item->setPos(100, 50);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Taken before the item grows and still valid afterwards, because growth about the centre
    // leaves this point where it was.
    const QPoint centre = view.mapFromScene(item->mapToScene(item->boundingRect().center()));
    // Starts outside the item, so the next move really enters it.
    QTest::mouseMove(view.viewport(), QPoint(5, 5));
    QTest::mouseMove(view.viewport(), centre);
    QTRY_COMPARE(item->zValue(), 1.0);
    // The divisor is a double; an integer 100 / 330 would be 0. The expected scale is about 1.303,
    // and it is polled because it is not reached at once.
    QTRY_COMPARE(item->transform().m11(), 1 + 100 / 330.0);
    QCOMPARE(item->transform().m22(), 1 + 100 / 330.0);
    // Half of 125 x 78 is (62.5, 39), so at position (100, 50) the centre must remain at (162.5,
    // 89).
    QCOMPARE(item->mapToScene(item->boundingRect().center()), QPointF(100 + 62.5, 50 + 39));
    QTest::mouseMove(view.viewport(), QPoint(5, 5));
    QTRY_COMPARE(item->transform().m11(), 1.0);
    QTRY_COMPARE(item->zValue(), 0.0);

    const quint64 before = manager.playTime();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(manager.playTime(), before);
    // Lies inside the manager's initial one-hour span and differs from the initial play time at
    // its end, so the change is visible.
    const quint64 picture = manager.recStartSeconds() + 100;
    item->setPictureTime(picture);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(manager.playTime(), picture);
    // This class has no cleanup(), so the check is made here, while the view and the item still
    // exist.
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

QTEST_MAIN(tst_Thumbnails)
#include "tst_Thumbnails.moc"
