/*
 * Shows toggle boxes, search boxes and line edits made by the input factory and compares their
 * pictures and frames with the skin. Build creates them in fixed grids, Arrange sets the states by
 * column, and Probe uses the same row and column numbers to choose the expected picture, so the
 * index constants and the kKinds table must agree with the layout. Hover and focus are sent as
 * events, so they do not depend on the real pointer or focus.
 */
#include "CGalleryPage.h"
#include "CKitTestEnvironment.h"
#include "KitTestEvents.h"
#include "PirelInputFactory.h"

#include <Basis/Common/CSkinEntry.h>

#include <QPainter>
#include <QtTest>

namespace {

// Check and radio boxes, labelled and bare, off, on, hovered and disabled; search boxes
// of both styles empty and filled; the line edits of styles 0 to 4, the last focused.
class PageToggles : public CGalleryPage
{
public:
    QString Name() const override { return QStringLiteral("checks_search_edits"); }

    void Build(QWidget* canvas, SvContainer*) override
    {
        m_skin = CKitTestEnvironment::Skin();
        m_canvas = canvas;
        m_background = *m_skin->get_skin_color(1);
        SetCanvasColour(canvas, m_background);
        for (int row = 0; row < kRows; ++row) {
            const Row& kind = kKinds[row];
            for (int state = 0; state < kStates; ++state) {
                const QString text = QLatin1String(kStateNames[state]);
                // The cast gives both arms of the conditional one common pointer type.
                QPirelToggleBox* box = kind.radio
                    ? static_cast<QPirelToggleBox*>(CreatePirelRadioBox(ePirelType(kind.type), text, canvas))
                    : CreatePirelCheckBox(ePirelType(kind.type), text, canvas);
                box->move(20 + state * 150, 20 + row * 44);
                box->show();
                m_boxes[row][state] = box;
            }
        }
        for (int i = 0; i < 4; ++i) {
            // Halving the index gives the styles 0, 0, 1, 1, and its remainder decides whether the
            // box is filled. Index 2 is style 1 empty, index 3 is style 1 with text.
            QPirelSearch* search = CreatePirelSearch(ePirelType(i / 2), QString(), canvas);
            // The last box covers x 860 to 1119, so this row sets the width the canvas needs.
            search->setGeometry(20 + i * 280, 260, 260, 34);
            if (i % 2)
                search->GetPirelLineEdit()->setText(QStringLiteral("Lobby"));
            search->show();
            m_searches[i] = search;
        }
        for (int style = 0; style < 5; ++style) {
            QPirelLineEdit* edit = CreatePirelLineEdit(ePirelType(style), QStringLiteral("Style %1").arg(style), canvas,
                                                       QPirelLineEdit::eLEA_None);
            edit->setGeometry(20 + style * 190, 330, 170, 28);
            if (style % 2)
                edit->setText(QStringLiteral("Front door %1").arg(style));
            // The edits cannot take real focus by mouse or key. The focus event in Arrange then
            // stays the only one, and no other edit takes the focus away.
            edit->setFocusPolicy(Qt::NoFocus);
            edit->show();
            m_edits[style] = edit;
        }
    }

    void Arrange() override
    {
        for (auto& row : m_boxes) {
            row[kOn]->SetSelect(true);
            // The hover goes to the inner button, which draws the picture, while selecting and
            // disabling are done on the whole box.
            KitTestEvents::SendEnter(row[kHovered]->GetButton());
            row[kDisabled]->setEnabled(false);
        }
        KitTestEvents::SendFocus(m_edits[4], QEvent::FocusIn);
    }

    void Probe(const QImage& grab) override
    {
        for (int row = 0; row < kRows; ++row) {
            const Row& kind = kKinds[row];
            const GUI_SKIN::BUTTONIMG* on = m_skin->get_button_image(kind.on);
            const GUI_SKIN::BUTTONIMG* off = m_skin->get_button_image(kind.off);
            // Ordered like the state columns. Only the second column uses the picture set for on;
            // hovered and disabled boxes are off. Row 0 thus expects img_selected of 79 for on and
            // img_disabled of 78 for disabled.
            QPixmap* expected[kStates] = {off->img_normal, on->img_selected, off->img_hover, off->img_disabled};
            for (int state = 0; state < kStates; ++state) {
                const QWidget* button = m_boxes[row][state]->GetButton();
                GALLERY_EXPECT_PICTURE(grab, OnCanvas(button), *expected[state], m_background,
                                       QStringLiteral("row %1 %2").arg(row).arg(QLatin1String(kStateNames[state])));
            }
        }
        const GUI_SKIN::BUTTONIMG* search = m_skin->get_button_image(21);
        for (int i = 0; i < 4; ++i) {
            const QWidget* button = m_searches[i]->GetPirelButton();
            // Over the box's fill: define 11 for style 0, 10 for style 1.
            const QColor fill = *m_skin->get_define_color(i / 2 ? 10 : 11);
            // A filled box shows the normal picture and an empty one the pressed picture, without
            // any press being sent.
            QPixmap* picture = i % 2 ? search->img_normal : search->img_pressed;
            GALLERY_EXPECT_PICTURE(grab, OnCanvas(button), *picture, fill, QStringLiteral("search %1").arg(i));
        }
        // Only the focused framed edit shows its frame.
        const QColor frame = *m_skin->get_define_color(0);
        // Style 4 had the focus event and must show define colour 0 at its left edge. Style 0 had
        // none and shows define colour 11 there.
        for (const int style : {0, 4}) {
            const QRect edit = m_edits[style]->geometry();
            const QColor expected = style == 4 ? frame : *m_skin->get_define_color(11);
            GALLERY_EXPECT_PIXEL(grab, QPoint(edit.left(), edit.center().y()), expected,
                                 QStringLiteral("edit %1 left edge").arg(style));
        }
    }

private:
    // One kind of toggle box: which factory function makes it, the style passed to it, and the ids
    // of its picture sets when on and off.
    struct Row
    {
        bool radio;
        int type;
        quint32 on;
        quint32 off;
    };
    static constexpr int kRows = 4;
    static constexpr int kStates = 4;
    static constexpr int kOn = 1;
    static constexpr int kHovered = 2;
    static constexpr int kDisabled = 3;
    // The two check box types share one pair of pictures, and so do the two radio types, so the
    // type must not change the picture.
    static constexpr Row kKinds[kRows] = {
        {false, 1, 79, 78}, {false, 0, 79, 78}, {true, 1, 110, 109}, {true, 0, 110, 109}};
    static constexpr const char* kStateNames[kStates] = {"Off", "On", "Hovered", "Disabled"};

    // Goes through screen coordinates because the button sits inside its box, where its own
    // position would be relative to the box and not to the canvas.
    QPoint OnCanvas(const QWidget* widget) const { return m_canvas->mapFromGlobal(widget->mapToGlobal(QPoint(0, 0))); }

    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    QWidget* m_canvas = nullptr;
    QColor m_background;
    QPirelToggleBox* m_boxes[kRows][kStates] = {};
    QPirelSearch* m_searches[4] = {};
    QPirelLineEdit* m_edits[5] = {};
};

const CGalleryPageRegistration<PageToggles> registration;

} // namespace
