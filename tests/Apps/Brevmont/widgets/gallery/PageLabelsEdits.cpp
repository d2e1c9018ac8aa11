/*
 * Checks the background fill and the bottom line of skinned labels and line edits, one control per
 * state. Build gives the controls their colours from two shared arrays, Arrange brings them into
 * their states with sent events, and Probe looks up the expected colour by index in the same
 * arrays. The index means something different for labels and for edits, so the two tables in Probe
 * follow the order of the setters' arguments. Nothing resets the states between Arrange and Probe.
 */
#include "CGalleryPage.h"
#include "KitTestEvents.h"
#include "CKitTestEnvironment.h"
#include "QPirelLabel.h"
#include "QPirelLineEdit.h"

#include <Basis/Common/CSkinEntry.h>

#include <QtTest>

using namespace KitTestEvents;

namespace {

// Skinned labels in the states normal, hover, pressed, selected, disabled and pressed
// while selected; skinned line edits with text, empty, hover, focus and disabled. Each
// has its state fill and a bottom line one pixel inside the bottom edge.
class PageLabelsEdits : public CGalleryPage
{
public:
    QString Name() const override { return QStringLiteral("labels_edits"); }

    void Build(QWidget* canvas, SvContainer*) override
    {
        m_skin = CKitTestEnvironment::Skin();
        SetCanvasColour(canvas, *m_skin->get_skin_color(1));
        for (int i = 0; i < 5; ++i) {
            // One index serves both kinds of control: 2 is pressed for a label but empty for a
            // line edit, and 3 is selected for a label but focus for an edit.
            m_fills[i] = *m_skin->get_define_color(kFillIds[i]);
            m_lines[i] = *m_skin->get_define_color(kLineIds[i]);
        }
        for (int i = 0; i < kLabels; ++i) {
            auto* label = new QPirelLabel(QStringLiteral("Camera %1").arg(i + 1), canvas,
                                          QPirelLabel::eLA_NormalSelect | QPirelLabel::eLA_DrawBGColor
                                              | QPirelLabel::eLA_DrawBorder_Bottom);
            label->setAutoFillBackground(true);
            label->SetBackgroundColors(m_fills[0], m_fills[1], m_fills[2], m_fills[3], m_fills[4]);
            label->SetBorderColors(m_lines[0], m_lines[1], m_lines[2], m_lines[3], m_lines[4]);
            label->SetTextColor(*m_skin->get_skin_text_color(1));
            label->SetFont(m_skin->get_font(19));
            label->setIndent(8);
            label->setGeometry(20 + i * 130, 20, 110, 30);
            label->show();
            m_labels[i] = label;
        }
        for (int i = 0; i < kEdits; ++i) {
            auto* edit = new QPirelLineEdit(canvas, QPirelLineEdit::eLEA_DrawBGColor | QPirelLineEdit::eLEA_DrawBorder_Bottom);
            // Setters take normal, over, empty, focus, disable.
            edit->SetBackgroundColors(m_fills[0], m_fills[1], m_fills[2], m_fills[3], m_fills[4]);
            edit->SetBorderColors(m_lines[0], m_lines[1], m_lines[2], m_lines[3], m_lines[4]);
            edit->SetTextColor(*m_skin->get_skin_text_color(1));
            edit->SetFont(m_skin->get_font(19));
            edit->SetTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
            // Just the second edit has no text, which is the state it stands for.
            edit->setText(i == 1 ? QString() : QStringLiteral("Front door"));
            // Keeps Tab and clicks from giving an edit the focus, so that the one meant to show it
            // gets it in Arrange.
            edit->setFocusPolicy(Qt::NoFocus);
            edit->setGeometry(20 + i * 130, 80, 110, 26);
            edit->show();
            m_edits[i] = edit;
        }
    }

    void Arrange() override
    {
        // Label 0 gets no event and stays normal. Label 2 is pressed without a release, so it is
        // still held down when the grab is taken.
        SendEnter(m_labels[1]);
        SendLeftPress(m_labels[2]);
        SendLeftClick(m_labels[3]);
        m_labels[4]->setEnabled(false);
        // The order matters: the click selects the label first, and the press that follows is not
        // released, which leaves it selected and pressed at once.
        SendLeftClick(m_labels[5]);
        SendLeftPress(m_labels[5]);

        SendEnter(m_edits[2]);
        // The focus look comes from an event sent to this edit.
        SendFocus(m_edits[3], QEvent::FocusIn);
        m_edits[4]->setEnabled(false);
    }

    void Probe(const QImage& grab) override
    {
        // Label look by case: normal, over, press, select, disable; pressed beats selected.
        const int labelLooks[kLabels] = {0, 1, 2, 3, 4, 2};
        for (int i = 0; i < kLabels; ++i)
            ProbeFillAndBottomLine(grab, m_labels[i]->geometry(), labelLooks[i], QStringLiteral("label %1").arg(i));
        // Line edit look by case: normal, empty, over, focus, disable, in setter order.
        const int editLooks[kEdits] = {0, 2, 1, 3, 4};
        // Edit 1 is empty and looks up index 2, edit 2 is hovered and looks up index 1, because
        // the setters take over before empty.
        for (int i = 0; i < kEdits; ++i)
            ProbeFillAndBottomLine(grab, m_edits[i]->geometry(), editLooks[i], QStringLiteral("line edit %1").arg(i));
    }

private:
    static constexpr int kLabels = 6;
    static constexpr int kEdits = 5;
    // Positions match those in kLineIds: look 3 takes its fill from id 0 and its line from id 13.
    static constexpr quint16 kFillIds[5] = {9, 10, 2, 0, 7};
    static constexpr quint16 kLineIds[5] = {7, 8, 14, 13, 12};

    void ProbeFillAndBottomLine(const QImage& grab, const QRect& frame, int look, const QString& what)
    {
        // The fill is read near the upper right corner, away from the text at the left.
        GALLERY_EXPECT_PIXEL(grab, QPoint(frame.right() - 2, frame.top() + 2), m_fills[look], what);
        // With border width 1 the bottom line lies on row height - 2 from x 0 to width - 2.
        const int row = frame.bottom() - 1;
        // A label at 20, 20 of 110 by 30 ends at column 129 and row 49. Its line is expected on
        // row 48 from column 20 to 128, with the fill again at column 129 and on row 49.
        GALLERY_EXPECT_PIXEL(grab, QPoint(frame.left(), row), m_lines[look], what + QStringLiteral(" line"));
        GALLERY_EXPECT_PIXEL(grab, QPoint(frame.right() - 1, row), m_lines[look], what + QStringLiteral(" line"));
        GALLERY_EXPECT_PIXEL(grab, QPoint(frame.right(), row), m_fills[look], what + QStringLiteral(" line end"));
        GALLERY_EXPECT_PIXEL(grab, QPoint(frame.left(), frame.bottom()), m_fills[look],
                             what + QStringLiteral(" below the line"));
    }

    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    QColor m_fills[5];
    QColor m_lines[5];
    QPirelLabel* m_labels[kLabels] = {};
    QPirelLineEdit* m_edits[kEdits] = {};
};

const CGalleryPageRegistration<PageLabelsEdits> registration;

} // namespace
