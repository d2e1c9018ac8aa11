/*
 * Loads the same skin pictures into buttons in three ways, puts each row through five states and
 * checks that the expected picture shows. Build first writes the pictures into a temporary folder,
 * since the strip and file rows load from disk. Arrange then sets the states, and Probe compares
 * one pixel at the centre of each picture, blended over the background. Pictures and columns are
 * numbered in different orders, and a table in Probe joins the two. A fourth row tests the
 * overlay's place in each corner.
 */
#include "CGalleryPage.h"
#include "CKitTestEnvironment.h"
#include "PsButton.h"

#include <Basis/Common/CSkinEntry.h>

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The image button loaded from a strip, from named files and from pixmaps, each in the
// states normal, hover, pressed, disabled and selected; then one overlay per corner.
class PageImageButtons : public CGalleryPage
{
public:
    QString Name() const override { return QStringLiteral("image_buttons"); }

    void Build(QWidget* canvas, SvContainer*) override
    {
        GUI_SKIN::CSkinEntry* skin = CKitTestEnvironment::Skin();
        m_background = *skin->get_skin_color(1);
        SetCanvasColour(canvas, m_background);
        const GUI_SKIN::BUTTONIMG* close = skin->get_button_image(2);
        // The order is normal, pressed, hover, disabled, selected, whereas the columns run normal,
        // hover, pressed, disabled, selected. WriteStrip, WriteFiles and Probe rely on these
        // indices.
        m_pictures = {close->img_normal, close->img_pressed, close->img_hover, close->img_disabled,
                      skin->get_button_image(6)->img_pressed};
        m_overlayColour = *skin->get_define_color(12);
        // The corner rectangles in Probe are 10 by 8 as well and have to change together with this
        // size.
        m_overlay = QPixmap(10, 8);
        m_overlay.fill(m_overlayColour);
        // Both writers read m_pictures, so they come after it is filled and before the first load.
        const QString strip = WriteStrip();
        const QStringList files = WriteFiles();
        for (int column = 0; column < kColumns; ++column) {
            UI::PsButton* fromStrip = Place(new UI::PsButton(canvas, UI::PsButton::ePSA_Select, QStringLiteral("strip")),
                                            0, column);
            QVERIFY(fromStrip->LoadImageEx(strip, 5));
            UI::PsButton* fromFiles = Place(new UI::PsButton(canvas, UI::PsButton::ePSA_Select, QStringLiteral("files")),
                                            1, column);
            // The arguments run normal, hover, pressed, selected, disabled, so files 2 and 1
            // change places. No file is given for selected.
            QVERIFY(fromFiles->LoadImageEx(files[0], files[2], files[1], QString(), files[3], 5));
            UI::PsButton* fromPixmaps = Place(
                new UI::PsButton(canvas, UI::PsButton::ePSA_Select, QStringLiteral("pixmaps")), 2, column);
            QVERIFY(fromPixmaps->LoadImageEx(m_pictures[0], m_pictures[2], m_pictures[1], m_pictures[4],
                                             m_pictures[3], 5));
            m_buttons[0][column] = fromStrip;
            m_buttons[1][column] = fromFiles;
            m_buttons[2][column] = fromPixmaps;
        }
        for (int corner = 0; corner < 4; ++corner) {
            UI::PsButton* button =
                Place(new UI::PsButton(canvas, UI::PsButton::ePSA_OverlayImage, QStringLiteral("overlay")), 3, corner);
            QVERIFY(button->LoadImageEx(m_pictures[0], m_pictures[2], m_pictures[1], nullptr, m_pictures[3], 5));
            QVERIFY(button->LoadOverlayImageEx(&m_overlay, &m_overlay, &m_overlay, nullptr, &m_overlay, 5));
            // The corner number is used as the alignment value. Probe expects 0 at the top left, 1
            // at the bottom left, 2 at the top right and 3 at the bottom right.
            button->SetOverlayAlign(UI::PsButton::_OverlayAlign(corner));
            m_corners[corner] = button;
        }
        // Place just noted the positions; they are applied here, once the images of all buttons
        // are loaded.
        for (auto& row : m_buttons)
            for (UI::PsButton* button : row)
                button->move(m_places[button]);
        for (UI::PsButton* button : m_corners)
            button->move(m_places[button]);
    }

    void Arrange() override
    {
        for (auto& row : m_buttons) {
            // Column 0 is not passed on and so stays normal, as do the overlay buttons.
            ArrangeStates(row[kHover], row[kPressed], row[kDisabled], row[kSelected]);
        }
    }

    void Probe(const QImage& grab) override
    {
        // Strip and file loads make the button plain: its selected column shows normal.
        const int shown[3][kColumns] = {{0, 2, 1, 3, 0}, {0, 2, 1, 3, 0}, {0, 2, 1, 3, 4}};
        const char* rows[3] = {"strip", "files", "pixmaps"};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const QRect frame = m_buttons[row][column]->geometry();
                // The table holds indices into m_pictures: the hover column 1 looks up picture 2
                // and the pressed column 2 picture 1.
                const QPixmap* picture = m_pictures[shown[row][column]];
                const QPoint inside(picture->width() / 2, picture->height() / 2);
                // The picture may be translucent at this point, so the expected colour is its
                // pixel laid over the canvas colour. The picture is taken to start at the button's
                // top left corner, unscaled.
                GALLERY_EXPECT_PIXEL(grab, frame.topLeft() + inside,
                                     CKitTestEnvironment::Over(picture->toImage().pixelColor(inside), m_background),
                                     QStringLiteral("%1 column %2").arg(QLatin1String(rows[row])).arg(column));
            }
        }
        // The overlay rectangles end one pixel inside the right and bottom edges.
        const QRect expected[4] = {QRect(QPoint(0, 0), QPoint(9, 7)), QRect(QPoint(0, 33), QPoint(9, 40)),
                                   QRect(QPoint(33, 0), QPoint(42, 7)), QRect(QPoint(33, 33), QPoint(42, 40))};
        for (int corner = 0; corner < 4; ++corner) {
            const QPoint origin = m_corners[corner]->pos();
            // The figures fit a button of 44 by 42. Its last column is 43, so a right-hand overlay
            // covers 33 to 42; its last row is 41, so a lower one covers 33 to 40.
            const QRect overlay = expected[corner].translated(origin);
            const QString what = QStringLiteral("overlay %1").arg(corner);
            for (const QPoint& point : {overlay.topLeft(), overlay.topRight(), overlay.bottomLeft(), overlay.bottomRight()})
                GALLERY_EXPECT_PIXEL(grab, point, m_overlayColour, what);
            // The pixels just right of and just below the overlay must differ from it, which
            // catches an overlay drawn too large.
            QVERIFY2(grab.pixel(overlay.topRight() + QPoint(1, 0)) != m_overlayColour.rgb(), qPrintable(what));
            QVERIFY2(grab.pixel(overlay.bottomLeft() + QPoint(0, 1)) != m_overlayColour.rgb(), qPrintable(what));
        }
    }

private:
    static constexpr int kColumns = 5;
    static constexpr int kHover = 1;
    static constexpr int kPressed = 2;
    static constexpr int kDisabled = 3;
    static constexpr int kSelected = 4;

    // Notes the position without moving the button and returns the same pointer, so a button can
    // be created and placed in one expression. Row 3, column 2 gives 160, 200.
    UI::PsButton* Place(UI::PsButton* button, int row, int column)
    {
        button->setFocusPolicy(Qt::NoFocus);
        button->show();
        m_places[button] = QPoint(20 + column * 70, 20 + row * 60);
        return button;
    }

    // The strip in state order normal, pressed, hover, disabled, selected.
    QString WriteStrip()
    {
        // The normal picture sets the frame size for all five, so the others need the same size to
        // fill their part of the strip exactly.
        const QSize frame = m_pictures[0]->size();
        QImage strip(frame.width() * kColumns, frame.height(), QImage::Format_ARGB32);
        // A new QImage has undefined content; clearing it to transparent keeps the see-through
        // parts of the pictures in the saved file.
        strip.fill(Qt::transparent);
        QPainter painter(&strip);
        for (int i = 0; i < kColumns; ++i)
            painter.drawPixmap(i * frame.width(), 0, *m_pictures[i]);
        const QString file = m_folder.filePath(QStringLiteral("strip.png"));
        strip.save(file);
        return file;
    }

    // The files of normal, pressed, hover and disabled.
    QStringList WriteFiles()
    {
        QStringList files;
        // Stops before the selected picture, so files[i] belongs to m_pictures[i] for 0 to 3.
        for (int i = 0; i < 4; ++i) {
            files << m_folder.filePath(QStringLiteral("state%1.png").arg(i));
            m_pictures[i]->save(files.last());
        }
        return files;
    }

    // The folder and its files are removed when the page is destroyed.
    QTemporaryDir m_folder;
    QColor m_background;
    QColor m_overlayColour;
    QPixmap m_overlay;
    // Points to pixmaps that belong to the skin, so the page does not delete them.
    std::array<QPixmap*, kColumns> m_pictures{};
    UI::PsButton* m_buttons[3][kColumns] = {};
    UI::PsButton* m_corners[4] = {};
    QHash<UI::PsButton*, QPoint> m_places;
};

const CGalleryPageRegistration<PageImageButtons> registration;

} // namespace
