/*
 * Puts two title bars and a popup title on the gallery page and checks their fill, their height
 * and where their buttons sit, then does the same for the title bar of the gallery window itself.
 * The two bars are children of the window and the popup title is a child of the canvas, so
 * positions are brought to canvas coordinates through the screen before the grab is read. The
 * window's own title lies outside the canvas and gets a grab of its own. TearDown has to remove
 * the two bars by hand.
 */
#include "CGalleryPage.h"
#include "CKitTestEnvironment.h"
#include "FrameLessTitle.h"
#include "QPirelButton.h"
#include "Titlebar.h"

#include <Basis/Common/CSkinEntry.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>

namespace {

// The title bars of a dialog (label and close) and of the setup window (label, maximise
// and close) and the popup title, on a canvas of another colour; and the gallery's own
// title bar with system menu, title, flip and the window buttons.
class PageTitleBars : public CGalleryPage
{
public:
    QString Name() const override { return QStringLiteral("title_bars"); }

    void Build(QWidget* canvas, SvContainer* container) override
    {
        m_skin = CKitTestEnvironment::Skin();
        m_canvas = canvas;
        SetCanvasColour(canvas, *m_skin->get_skin_color(17));
        // The bars belong to the gallery window, whose slots their buttons reach.
        QWidget* window = canvas->window();
        // The bars are placed in window coordinates, so the canvas corner is translated once and
        // added to their positions. Without it they would lie at the window's corner.
        const QPoint origin = canvas->mapTo(window, QPoint(0, 0));
        // With the flags 0x24 Probe expects no maximise button. With 0x40 it expects one, but no
        // minimise button.
        m_dialogBar = new UI::Titlebar(window, container, 0x24);
        m_dialogBar->setTitleName(QStringLiteral("Device"));
        m_dialogBar->setGeometry(QRect(origin + QPoint(20, 20), QSize(500, m_dialogBar->height())));
        m_setupBar = new UI::Titlebar(window, container, 0x40);
        m_setupBar->setTitleName(QStringLiteral("Setup"));
        m_setupBar->setGeometry(QRect(origin + QPoint(20, 90), QSize(500, m_setupBar->height())));
        m_popupTitle = new FrameLessTitle(m_skin, canvas);
        m_popupTitle->setTitleText(QStringLiteral("Export"));
        // A child of the canvas, so these are plain canvas coordinates without the origin.
        m_popupTitle->setGeometry(20, 160, 400, 43);
        for (QWidget* widget : {static_cast<QWidget*>(m_dialogBar), static_cast<QWidget*>(m_setupBar),
                                static_cast<QWidget*>(m_popupTitle)})
            widget->show();
    }

    void Probe(const QImage& grab) override
    {
        const QColor active = *m_skin->get_define_color(11);
        for (UI::Titlebar* bar : {m_dialogBar, m_setupBar}) {
            const QRect frame(OnCanvas(bar, QPoint(0, 0)), bar->size());
            // The caption names the bar in failure messages.
            const QString what = bar->TitleLabel()->text();
            QCOMPARE(frame.height(), m_skin->get_coordinate_size(2));
            GALLERY_EXPECT_PIXEL(grab, QPoint(frame.center().x(), frame.top() + 3), active, what);
            ProbeCloseButton(grab, bar->CloseButton(), what);
        }
        QVERIFY(!m_dialogBar->MaximiseButton());
        // QRect::right() is the last column inside, so adding 1 demands that the close button
        // follows directly, with no gap and no overlap.
        QCOMPARE(m_setupBar->MaximiseButton()->geometry().right() + 1, m_setupBar->CloseButton()->x());
        QVERIFY(!m_setupBar->MinimiseButton());
        // This colour is written out instead of being read from the skin, so it does not follow a
        // change of skin.
        GALLERY_EXPECT_PIXEL(grab, m_popupTitle->pos() + QPoint(5, 5), QColor(5, 16, 25), QStringLiteral("popup"));
        ProbeCloseButton(grab, m_popupTitle->CloseButton(), QStringLiteral("popup"));
        ProbeGalleryTitle();
    }

    void TearDown() override
    {
        // Both bars hang under the gallery window and would outlive the canvas, staying visible
        // over the next page. The popup title goes with the canvas.
        delete m_dialogBar;
        delete m_setupBar;
    }

private:
    // A point of a widget on the canvas, whichever window branch the widget is on.
    QPoint OnCanvas(QWidget* widget, const QPoint& point) const
    {
        return m_canvas->mapFromGlobal(widget->mapToGlobal(point));
    }

    // The close button sits at the right end and shows the close picture.
    void ProbeCloseButton(const QImage& grab, QPirelButton* button, const QString& what)
    {
        QWidget* bar = button->parentWidget();
        // The popup title keeps one free pixel at its right end. In a bar of 500 the button's last
        // column is 499, in the popup of 400 it is 398.
        QCOMPARE(button->geometry().right(), bar->width() - 1 - (qobject_cast<FrameLessTitle*>(bar) ? 1 : 0));
        const QPixmap* picture = m_skin->get_button_image(2)->img_normal;
        const QPoint middle(picture->width() / 2, picture->height() / 2);
        // The picture is centred in the button, and its middle pixel is compared without blending,
        // so that pixel has to be opaque.
        const QPoint at = OnCanvas(button, QPoint((button->width() - picture->width()) / 2,
                                                  (button->height() - picture->height()) / 2));
        GALLERY_EXPECT_PIXEL(grab, at + middle, picture->toImage().pixelColor(middle), what + QStringLiteral(" close"));
    }

    void ProbeGalleryTitle()
    {
        // The bars made in Build are below the same window, so this relies on findChild meeting
        // the gallery's own bar first.
        auto* bar = m_canvas->window()->findChild<UI::Titlebar*>();
        QVERIFY(bar);
        const QPoint origin = bar->mapToGlobal(QPoint(0, 0));
        // Reads the screen itself, so the bar must be on the primary screen with nothing covering
        // it.
        const QImage grab = QGuiApplication::primaryScreen()
                                ->grabWindow(0, origin.x(), origin.y(), bar->width(), bar->height())
                                .toImage();
        // The fill depends on whether the window is active at this moment, which a test run cannot
        // fix in advance.
        const QColor fill = bar->isActiveWindow() ? *m_skin->get_define_color(11) : *m_skin->get_skin_color(2);
        GALLERY_EXPECT_PIXEL(grab, QPoint(bar->width() / 2, 3), fill, QStringLiteral("gallery title"));
        QStringList order;
        // Lists the items in their expected order from left to right. All six must exist, and
        // comparing x() works only because it is relative to a shared parent.
        for (QWidget* item : {static_cast<QWidget*>(bar->FlipButton()), static_cast<QWidget*>(bar->SysMenuButton()),
                              static_cast<QWidget*>(bar->TitleLabel()), static_cast<QWidget*>(bar->MinimiseButton()),
                              static_cast<QWidget*>(bar->MaximiseButton()), static_cast<QWidget*>(bar->CloseButton())})
            order << QString::number(item->x());
        // Each x must be strictly larger than the one before. On failure the message shows the
        // whole row of positions.
        for (int i = 1; i < order.size(); ++i)
            QVERIFY2(order[i - 1].toInt() < order[i].toInt(), qPrintable(order.join(QLatin1Char(' '))));
        QVERIFY(!bar->RestoreButton()->isVisible());
        QCOMPARE(bar->CloseButton()->geometry().right(), bar->width() - 1);
    }

    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    QWidget* m_canvas = nullptr;
    UI::Titlebar* m_dialogBar = nullptr;
    UI::Titlebar* m_setupBar = nullptr;
    FrameLessTitle* m_popupTitle = nullptr;
};

const CGalleryPageRegistration<PageTitleBars> registration;

} // namespace
