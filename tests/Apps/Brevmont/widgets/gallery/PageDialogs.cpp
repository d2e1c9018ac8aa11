/*
 * Shows message boxes and a wait dialog as separate windows laid out over the canvas, then
 * compares single pixels of the grabbed picture with the skin's colours. Build places the windows
 * and stores the skin pointer, so it has to run before Probe, which turns the windows' screen
 * positions back into grab coordinates. Probe hands each box to the outline and button helpers.
 * TearDown takes the windows away again, because they are held by the page and not as children of
 * the canvas.
 */
#include "CGalleryPage.h"
#include "CKitTestEnvironment.h"
#include "QColorMessageBox.h"
#include "QLoaddingDlg.h"
#include "QTextColorButton.h"

#include <Basis/Common/CSkinEntry.h>

#include <QPointer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Message boxes of the three button roles and the four icons, and the wait dialog,
// shown as the windows they are over the canvas.
class PageDialogs : public CGalleryPage
{
public:
    QString Name() const override { return QStringLiteral("dialogs"); }

    void Build(QWidget* canvas, SvContainer* container) override
    {
        m_skin = CKitTestEnvironment::Skin();
        SetCanvasColour(canvas, *m_skin->get_skin_color(1));
        const struct
        {
            QColorMessageBox::Icon icon;
            QColorMessageBox::ButtonRole role;
            const char* text;
        } boxes[] = {
            {QColorMessageBox::Information, QColorMessageBox::OkCancel, "Save Complete"},
            {QColorMessageBox::Warning, QColorMessageBox::YesNo, "Rename failed."},
            {QColorMessageBox::Critical, QColorMessageBox::DoneOnly, "Failed to create recording file.[cam01]"},
            {QColorMessageBox::Question, QColorMessageBox::OkCancel, "Are you sure you want to exit the program?"},
        };
        // The windows are moved in screen coordinates, so each place is the canvas corner on the
        // screen plus an offset.
        const QPoint origin = canvas->mapToGlobal(QPoint(0, 0));
        QPoint place = origin + QPoint(20, 20);
        int row = 0;
        for (const auto& box : boxes) {
            auto dialog = std::make_unique<QColorMessageBox>(box.icon, QStringLiteral("title"),
                                                             QString::fromLatin1(box.text), box.role, nullptr,
                                                             container);
            // The size has to be settled before the width is read for the wrap test and for the
            // next place.
            dialog->adjustSize();
            // A box that would pass x 1180 of the canvas starts a new row. Rows are 200 pixels
            // apart whatever the box heights, so the second row starts at y 220.
            if (place.x() + dialog->width() > origin.x() + 1180) {
                place = origin + QPoint(20, 20 + ++row * 200);
            }
            dialog->move(place);
            dialog->show();
            // Must stay ahead of the move into m_boxes, which leaves dialog null.
            place.rx() += dialog->width() + 20;
            m_boxes.push_back(std::move(dialog));
        }
        m_wait = new QLoaddingDlg(QStringLiteral("Please wait."), nullptr, container);
        // Two rows of boxes start above y 460; a third one would start at 420 and run into the
        // wait dialog's place.
        m_wait->move(origin + QPoint(20, 460));
        m_wait->show();
    }

    void Probe(const QImage& grab) override
    {
        // Undoes the offset Build gave the first box to get the canvas corner back. It holds as
        // long as that box is not so wide that it wraps at once.
        const QPoint origin = m_boxes.front()->pos() - QPoint(20, 20);
        const QColor background = *m_skin->get_skin_color(16);
        const QColor border = m_skin->get_skin_line_info(2)->color;
        const QColor separator = m_skin->get_skin_line_info(3)->color;
        for (const auto& box : m_boxes) {
            const QRect frame = QRect(box->pos() - origin, box->size());
            const QString what = QStringLiteral("message box at %1").arg(frame.left());
            ProbeOutline(grab, frame, border, what);
            GALLERY_EXPECT_PIXEL(grab, frame.topLeft() + QPoint(5, 5), background, what);
            // The separator lies on row height - 51, whatever the height.
            const int row = frame.top() + frame.height() - 51;
            // For a box at top 20 with height 150 the row is 20 + 150 - 51 = 119. Two points along
            // it show that the line runs across, and the rows above and below show that it is one
            // pixel thick.
            GALLERY_EXPECT_PIXEL(grab, QPoint(frame.left() + 5, row), separator, what + QStringLiteral(" separator"));
            GALLERY_EXPECT_PIXEL(grab, QPoint(frame.center().x(), row), separator, what + QStringLiteral(" separator"));
            GALLERY_EXPECT_PIXEL(grab, QPoint(frame.left() + 5, row - 1), background, what);
            GALLERY_EXPECT_PIXEL(grab, QPoint(frame.left() + 5, row + 1), background, what);
            ProbeButtons(grab, box.get(), origin, what);
        }
        const QRect wait(m_wait->pos() - origin, m_wait->size());
        QCOMPARE(wait.size(), QSize(234, 94));
        ProbeOutline(grab, wait, border, QStringLiteral("wait dialog"));
        GALLERY_EXPECT_PIXEL(grab, wait.topLeft() + QPoint(5, 5), *m_skin->get_skin_color(17),
                             QStringLiteral("wait dialog"));
    }

    void TearDown() override
    {
        m_boxes.clear();
        // The QPointer reads null if the dialog has been deleted by now, so the slot is called
        // just on a live one.
        if (m_wait)
            m_wait->slotClickedButton();
    }

private:
    void ProbeOutline(const QImage& grab, const QRect& frame, const QColor& border, const QString& what)
    {
        // Tests the middle of each edge. QRect's right and bottom are the last pixels inside the
        // frame, so no correction by one is needed.
        const QPoint middle = frame.center();
        for (const QPoint& point : {QPoint(frame.left(), middle.y()), QPoint(frame.right(), middle.y()),
                                    QPoint(middle.x(), frame.top()), QPoint(middle.x(), frame.bottom())})
            GALLERY_EXPECT_PIXEL(grab, point, border, what + QStringLiteral(" outline"));
    }

    // Two buttons sit centred with 8 pixels between them; a single one at the right.
    void ProbeButtons(const QImage& grab, QColorMessageBox* box, const QPoint& origin, const QString& what)
    {
        QList<UI::QTextColorButton*> shown;
        // The search goes through all levels of children and also finds buttons that are hidden or
        // carry no text; those are left out of the count below.
        for (auto* button : box->findChildren<UI::QTextColorButton*>()) {
            if (!button->text().isEmpty() && button->isVisible())
                shown << button;
        }
        // findChildren returns tree order, not screen order, and the gap check needs the left
        // button first.
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        const QColor fill = m_skin->get_text_button_info(0)->bg_colors->color[GUI_SKIN::StateNormal];
        for (auto* button : shown) {
            const QPoint corner = button->mapToGlobal(QPoint(0, 0)) - origin;
            GALLERY_EXPECT_PIXEL(grab, corner + QPoint(2, 2), fill, what + QStringLiteral(" button"));
        }
        const auto left = [box](QWidget* button) { return button->mapTo(box, QPoint(0, 0)).x(); };
        // Gives the last column the button covers, hence the width less one.
        const auto right = [box](QWidget* button) { return button->mapTo(box, QPoint(button->width() - 1, 0)).x(); };
        // Inside the outline and the row's margin of 20.
        if (shown.size() == 1) {
            // In a box 300 wide the last column is 299; less 1 for the outline and 20 for the
            // margin, the button ends at 278.
            QCOMPARE(right(shown[0]), box->width() - 1 - 1 - 20);
        } else {
            // A failed compare returns from this helper, so shown[1] is not read when fewer than
            // two buttons were found.
            QCOMPARE(shown.size(), 2);
            // A left button ending at column 100 and a right one starting at 109 leave columns 101
            // to 108 free: 109 - 100 - 1 = 8.
            QCOMPARE(left(shown[1]) - right(shown[0]) - 1, 8);
            // The free space at the two sides may differ by one pixel when it is an odd number.
            QVERIFY(qAbs(left(shown[0]) - (box->width() - 1 - right(shown[1]))) <= 1);
        }
    }

    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    std::vector<std::unique_ptr<QColorMessageBox>> m_boxes;
    QPointer<QLoaddingDlg> m_wait;
};

const CGalleryPageRegistration<PageDialogs> registration;

} // namespace
