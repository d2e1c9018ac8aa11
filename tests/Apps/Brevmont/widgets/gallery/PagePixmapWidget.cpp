/*
 * Puts seven copies of one widget in a row, drives each into a different state or mix of states,
 * and checks which of the five fill colours it paints. The slot order of kFillIds ties the steps
 * together: Build passes the colours in that order and Probe indexes them by it.
 */
#include "CGalleryPage.h"
#include "KitTestEvents.h"
#include "CKitTestEnvironment.h"
#include "PixmapWidget.h"

#include <Basis/Common/CSkinEntry.h>

#include <QtTest>

using namespace KitTestEvents;

namespace {

// The pixmap widget in each of its states: normal, pressed, hover, disabled,
// selected by focus, selected by force, and focus while pressed.
class PagePixmapWidget : public CGalleryPage
{
public:
    QString Name() const override { return QStringLiteral("pixmap_widget"); }

    void Build(QWidget* canvas, SvContainer*) override
    {
        GUI_SKIN::CSkinEntry* skin = CKitTestEnvironment::Skin();
        m_background = *skin->get_skin_color(1);
        SetCanvasColour(canvas, m_background);
        for (int i = 0; i < CStateLook_Slots; ++i)
            m_fills[i] = *skin->get_define_color(kFillIds[i]);
        m_border = *skin->get_define_color(14);
        for (int i = 0; i < kCases; ++i) {
            auto* widget = new UI::PixmapWidget(canvas, QStringLiteral("case"));
            // A step of 100 for a width of 80 leaves 20 pixels of canvas between the cases. Case 6
            // covers x 620 to 699.
            widget->setGeometry(20 + i * 100, 20, 80, 40);
            widget->setColors(m_fills[0], m_fills[1], m_fills[2], m_fills[3], m_fills[4]);
            widget->setBorderColor(m_border);
            widget->show();
            m_widgets[i] = widget;
        }
    }

    void Arrange() override
    {
        // Widget 0 stays untouched as the normal case. The presses are not released here, so the
        // widgets are still held down when they are grabbed.
        SendLeftPress(m_widgets[1]);
        SendEnter(m_widgets[2]);
        m_widgets[3]->setEnabled(false);
        SendFocus(m_widgets[4], QEvent::FocusIn);
        m_widgets[5]->setForceSelect(true);
        // Asks for the repaint explicitly, so the case does not depend on the setter doing it.
        m_widgets[5]->update();
        // Pressed and focused together must give slot 4, so selection wins over the press.
        SendLeftPress(m_widgets[6]);
        SendFocus(m_widgets[6], QEvent::FocusIn);
    }

    void Probe(const QImage& grab) override
    {
        // Expected slot of each case: normal, pressed, hover, disabled, then selected three times.
        const int expected[kCases] = {0, 1, 2, 3, 4, 4, 4};
        for (int i = 0; i < kCases; ++i) {
            const QRect frame = m_widgets[i]->geometry();
            const QString what = QStringLiteral("case %1").arg(i);
            GALLERY_EXPECT_PIXEL(grab, frame.center(), CKitTestEnvironment::Over(m_fills[expected[i]], m_background),
                                 what);
            // The border takes exactly the outermost row and column.
            GALLERY_EXPECT_PIXEL(grab, QPoint(frame.center().x(), frame.top() + 1), m_fills[expected[i]], what);
            // For case 0, which covers (20, 20) to (99, 59), this is the point (98, 39), one
            // column inside the border.
            GALLERY_EXPECT_PIXEL(grab, QPoint(frame.right() - 1, frame.center().y()), m_fills[expected[i]], what);
            for (const QPoint& edge : {frame.topLeft(), frame.bottomRight(), QPoint(frame.center().x(), frame.top())})
                GALLERY_EXPECT_PIXEL(grab, edge, m_border, what);
        }
    }

private:
    static constexpr int kCases = 7;
    static constexpr int CStateLook_Slots = 5;
    // Define colours for normal, pressed, hover, disabled and selected, in that order. Changing
    // the order breaks both the setColors call and the expected slots in Probe.
    static constexpr quint16 kFillIds[CStateLook_Slots] = {9, 2, 10, 7, 0};

    UI::PixmapWidget* m_widgets[kCases] = {};
    QColor m_fills[CStateLook_Slots];
    QColor m_border;
    QColor m_background;
};

const CGalleryPageRegistration<PagePixmapWidget> registration;

} // namespace
