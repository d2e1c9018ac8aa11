#pragma once

#include <QImage>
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

// States through the widgets' own event paths: the mouse enters, a left button goes
// down and stays down, focus arrives.
void SendEnter(QWidget* widget);
void SendLeftPress(QWidget* widget, const QPoint& point = QPoint(2, 2));
void SendFocusIn(QWidget* widget);

// The colour of the grab at point, for comparisons that print the place.
QString PixelAt(const QImage& grab, const QPoint& point);
QString ColourName(QRgb colour);
