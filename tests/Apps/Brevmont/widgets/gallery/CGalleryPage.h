#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class SvContainer;

// One page of the kit gallery. A page builds its widgets on the canvas, brings each
// into its state through the widget's own event paths, and afterwards checks the
// grab of the canvas with probes at places it computes from what it built.
class CGalleryPage
{
public:
    virtual ~CGalleryPage() = default;

    // File name part of the page's screenshot.
    virtual QString Name() const = 0;
    // Builds the page on the shown canvas; the canvas is at least 1200 x 900.
    virtual void Build(QWidget* canvas, SvContainer* container) = 0;
    // Brings the widgets into their states once the canvas is exposed.
    virtual void Arrange() {}
    // Checks the grab of the canvas with QTest's macros.
    virtual void Probe(const QImage& grab) = 0;
    // Closes what the page opened outside the canvas.
    virtual void TearDown() {}

    using Factory = std::function<std::unique_ptr<CGalleryPage>()>;
    static QList<Factory>& Registry();
};

// Registers a page class with the gallery from its own source file.
template <typename Page>
struct CGalleryPageRegistration
{
    CGalleryPageRegistration() { CGalleryPage::Registry().append([] { return std::make_unique<Page>(); }); }
};

// One row of widgets in the states normal, hover, pressed, disabled and selected, each
// through its own event path; the selected one by a click.
void ArrangeStates(QWidget* hover, QWidget* pressed, QWidget* disabled, QWidget* selected);

// The canvas background of a page.
void SetCanvasColour(QWidget* canvas, const QColor& colour);
// Every widget on the canvas repaints: some states show only at the next repaint.
void RepaintAll(QWidget* canvas);

// The colour of the grab at point, for comparisons that print the place.
QString PixelAt(const QImage& grab, const QPoint& point);
QString ColourName(QRgb colour);

// How many pixels of the grab at `at` differ from the picture drawn over the fill.
int DifferingPixels(const QImage& grab, const QPoint& at, const QPixmap& picture, const QColor& fill);

// Fails the calling probe unless the grab shows the picture over the fill at `at`.
#define GALLERY_EXPECT_PICTURE(grab, at, picture, fill, what)                                                  \
    do {                                                                                                       \
        const int galleryDiffering = DifferingPixels(grab, at, picture, fill);                                 \
        QVERIFY2(galleryDiffering == 0, qPrintable(QStringLiteral("%1 at (%2, %3): %4 pixels differ")         \
                                                       .arg(what)                                              \
                                                       .arg((at).x())                                          \
                                                       .arg((at).y())                                          \
                                                       .arg(galleryDiffering)));                               \
    } while (false)

// Fails the calling probe unless the grab shows the colour at point; what names the place.
#define GALLERY_EXPECT_PIXEL(grab, point, colour, what)                                                        \
    QVERIFY2((grab).pixel(point) == QColor(colour).rgb(),                                                      \
             qPrintable(QStringLiteral("%1 at (%2, %3): %4, expected %5")                                      \
                            .arg(what)                                                                         \
                            .arg((point).x())                                                                  \
                            .arg((point).y())                                                                  \
                            .arg(PixelAt(grab, point), ColourName(QColor(colour).rgb()))))
