/*
 * Places plain Qt boxes under the flat style next to the kit's colour controls at fixed positions,
 * and checks where their pictures, labels and fills end up in the grab. Build sets sizes, colours
 * and pictures, and the probes repeat those sizes as plain numbers, so a change of geometry in
 * Build has to be followed in the probes. The canvas is the parent of the controls and deletes
 * them; the page just keeps pointers for Probe. The skin's pictures serve both as input and as the
 * expected result.
 */
#include "CGalleryPage.h"
#include "CKitTestEnvironment.h"
#include "PsButton.h"
#include "QColorCheckBox.h"
#include "QColorComboBox.h"
#include "QColorIpEdit.h"
#include "QColorLineEdit.h"
#include "QFlatStyle.h"

#include <Basis/Common/CSkinEntry.h>

#include <QCheckBox>
#include <QPainter>
#include <QtTest>

namespace {

// The four colours differ from one another, so a probed pixel tells which of them was painted.
const QColor kFill(30, 52, 74);
const QColor kHover(44, 68, 90);
const QColor kDisabled(20, 30, 40);
const QColor kSelected(6, 65, 114);
const QString kRecordPicture = QStringLiteral(":/SelvantaV2/images/ic_status_record.png");

// The flat style on plain combo and check boxes (the label "empty" among them), the
// colour combo box with its add-more picture, the colour check box, a colour line edit
// with its button and an address field.
class PageFlatColour : public CGalleryPage
{
public:
    QString Name() const override { return QStringLiteral("flat_colour"); }

    void Build(QWidget* canvas, SvContainer* container) override
    {
        m_skin = CKitTestEnvironment::Skin();
        m_canvas = canvas;
        // Kept for the probes, which need the colour lying behind the transparent parts of a
        // picture.
        m_background = *m_skin->get_skin_color(1);
        SetCanvasColour(canvas, m_background);
        for (int i = 0; i < 2; ++i) {
            auto* combo = new QComboBox(canvas);
            QFlatStyle::InstallOn(combo);
            ColourFlat(combo);
            combo->addItems({QStringLiteral("Lobby"), QStringLiteral("Gate")});
            combo->setGeometry(20 + i * 140, 20, 100, 28);
            // The first box stays enabled for the arrow and label checks; the second, at x 160, is
            // disabled for the check of its fill.
            combo->setEnabled(i == 0);
            combo->show();
            m_flatCombos[i] = combo;
        }
        // Three label cases: no text, the word "empty", for which Probe expects no label to be
        // drawn, and an ordinary label.
        const QString texts[3] = {QString(), QStringLiteral("empty"), QStringLiteral("Record")};
        for (int i = 0; i < 3; ++i) {
            auto* box = new QCheckBox(texts[i], canvas);
            QFlatStyle* style = QFlatStyle::InstallOn(box);
            const GUI_SKIN::BUTTONIMG* off = m_skin->get_button_image(78);
            const GUI_SKIN::BUTTONIMG* on = m_skin->get_button_image(79);
            // Takes the unchecked pair before the checked pair, each as normal and pressed.
            style->setCheckBoxImage(off->img_normal, off->img_pressed, on->img_normal, on->img_pressed);
            QPalette palette = box->palette();
            palette.setColor(QPalette::WindowText, Qt::white);
            box->setPalette(palette);
            // Just the middle box is unchecked, so Probe looks for the off picture there and the
            // on picture in the other two.
            box->setChecked(i != 1);
            box->setGeometry(20 + i * 130, 80, 100, 30);
            box->setFocusPolicy(Qt::NoFocus);
            box->show();
            m_flatChecks[i] = box;
        }
        m_colourCheck = new UI::QColorCheckBox(canvas, container);
        m_colourCheck->setGeometry(420, 80, 40, 30);
        m_colourCheck->setChecked(true);
        m_colourCheck->show();

        m_colourCombo = new UI::QColorComboBox(canvas, container);
        m_colourCombo->setBackgroundColors(kFill, kHover, kFill, kSelected, kDisabled);
        m_colourCombo->setTextColors(Qt::white, Qt::white, Qt::white, Qt::white, Qt::gray);
        m_colourCombo->addItems({QStringLiteral("Parking"), QStringLiteral("Warehouse")});
        // The figures 199 and 28 in Probe come from this size: the last column is 199 and the
        // height 28.
        m_colourCombo->SetSize(QSize(200, 28));
        m_colourCombo->move(20, 140);
        m_colourCombo->setDrawAddMoreButton(true);
        m_colourCombo->show();

        // A QPixmap needs a running QGuiApplication, so it is loaded here and not at file scope
        // like its path. The edit below is handed its address, and as a member it lives as long as
        // the page.
        m_picture = QPixmap(kRecordPicture);
        m_edit = new QColorLineEdit(canvas);
        m_edit->setGeometry(260, 140, 200, 28);
        m_edit->setBackGroundColor(kFill);
        m_edit->setTextColor(Qt::white);
        m_edit->setText(QStringLiteral("Front door camera with a long name"));
        // The same picture goes in for each of the five arguments, so the probe does not depend on
        // the state the button is in.
        m_edit->setButtonImages(&m_picture, &m_picture, &m_picture, &m_picture, &m_picture);
        m_edit->show();

        m_address = new QColorIpEdit(canvas);
        m_address->setGeometry(500, 140, 200, 28);
        m_address->setBackGroundColor(kFill);
        m_address->setTextColor(Qt::white);
        // One colour in each argument makes the frame check independent of the field's state.
        m_address->setBorderColors(kSelected, kSelected, kSelected, kSelected);
        m_address->setDrawBorder(true, 1);
        m_address->setText(QStringLiteral("192.168.0.10"));
        m_address->show();
    }

    void Probe(const QImage& grab) override
    {
        ProbeFlatCombo(grab);
        ProbeFlatChecks(grab);
        // The add-more picture ends 26 pixels short of the box's last column: at x 157 for
        // a 16-pixel picture, at 159 for the skin's 14-pixel one.
        const QPixmap& more = *m_skin->get_pixmap_image(31)->pixmap;
        // A picture of 14 by 14 gives 199 - 26 - 14 = 159 and (28 - 14) / 2 = 7. With the box at
        // 20, 140 it is looked for at 179, 147 of the grab.
        const QPoint moreAt(199 - 26 - more.width(), (28 - more.height()) / 2);
        GALLERY_EXPECT_PICTURE(grab, m_colourCombo->geometry().topLeft() + moreAt, more, kFill,
                               QStringLiteral("add-more picture"));
        // In the edit of 200 by 28 a button of 16 by 16 at 178, 6 leaves 6 pixels free at the
        // right, above and below.
        QCOMPARE(m_edit->editButton()->geometry(), QRect(178, 6, 16, 16));
        GALLERY_EXPECT_PICTURE(grab, m_edit->geometry().topLeft() + QPoint(178, 6), m_picture, kFill,
                               QStringLiteral("edit button"));
        // The frame is one pixel wide, so it is met in column 0, here at half the height.
        GALLERY_EXPECT_PIXEL(grab, m_address->geometry().topLeft() + QPoint(0, 14), kSelected,
                             QStringLiteral("address frame"));
    }

private:
    static void ColourFlat(QWidget* widget)
    {
        // Starts from a copy of the widget's own palette, so roles not set here keep their
        // colours. The flat style is given its colours through palette roles: Base is the normal
        // fill and Dark the disabled one, as the probes confirm.
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Base, kFill);
        palette.setColor(QPalette::Light, kHover);
        palette.setColor(QPalette::Dark, kDisabled);
        palette.setColor(QPalette::Highlight, kSelected);
        palette.setColor(QPalette::Text, Qt::white);
        palette.setColor(QPalette::ButtonText, Qt::white);
        widget->setPalette(palette);
    }

    // The arrow picture centred in x 76 to 89 of the 100-pixel box, the label from x 11;
    // the disabled box filled with the palette's Dark colour.
    void ProbeFlatCombo(const QImage& grab)
    {
        const QRect box = m_flatCombos[0]->geometry();
        const QPixmap& arrow = *m_skin->get_button_image(42)->img_normal;
        // An arrow of 10 by 6 would lie at x 76 + (14 - 10) / 2 = 78 and y (28 - 6) / 2 = 11.
        const QPoint at = box.topLeft() + QPoint(76 + (14 - arrow.width()) / 2, (28 - arrow.height()) / 2);
        GALLERY_EXPECT_PICTURE(grab, at, arrow, kFill, QStringLiteral("flat arrow"));
        // Columns 75 and 90 lie just outside the arrow's 76 to 89. They must show the plain fill
        // from top to bottom, so a border or dividing line there fails the check.
        for (const int x : {75, 90}) {
            for (int y = 0; y < 28; ++y)
                GALLERY_EXPECT_PIXEL(grab, box.topLeft() + QPoint(x, y), kFill, QStringLiteral("beside the arrow"));
        }
        // Goes through the columns from the left until one holds a pixel that is not the fill.
        // Rows 6 to 21 keep clear of the upper and lower edges. If nothing is found, first stays
        // -1, which fails the range check and appears in its message.
        int first = -1;
        for (int x = 0; x < 40 && first < 0; ++x) {
            for (int y = 6; y < 22; ++y) {
                if (grab.pixel(box.topLeft() + QPoint(x, y)) != kFill.rgb()) {
                    first = x;
                    break;
                }
            }
        }
        // The text starts at x 11; the two extra pixels allow for blank space at the left of the
        // first letter.
        QVERIFY2(first >= 11 && first <= 13, qPrintable(QStringLiteral("label starts at %1").arg(first)));
        GALLERY_EXPECT_PIXEL(grab, m_flatCombos[1]->geometry().topLeft() + QPoint(5, 5), kDisabled,
                             QStringLiteral("disabled flat combo"));
    }

    // No text: the picture in the middle; "empty": at the left with nothing beside it.
    void ProbeFlatChecks(const QImage& grab)
    {
        const QPixmap& on = *m_skin->get_button_image(79)->img_normal;
        const QPixmap& off = *m_skin->get_button_image(78)->img_normal;
        // Taken from the on picture and used for the off picture too, so both need the same
        // height. A height of 16 gives 7.
        const int top = (30 - on.height()) / 2;
        QRect box = m_flatChecks[0]->geometry();
        // Without a label the picture is centred in the width of 100: one 16 pixels wide starts at
        // x 42.
        GALLERY_EXPECT_PICTURE(grab, box.topLeft() + QPoint((100 - on.width()) / 2, top), on, m_background,
                               QStringLiteral("check without text"));
        box = m_flatChecks[1]->geometry();
        GALLERY_EXPECT_PICTURE(grab, box.topLeft() + QPoint(0, top), off, m_background,
                               QStringLiteral("check \"empty\""));
        // Samples each third column at half height, from just beside the picture to the right end,
        // where a drawn label would change the background.
        for (int x = off.width() + 1; x < 100; x += 3)
            GALLERY_EXPECT_PIXEL(grab, box.topLeft() + QPoint(x, 15), m_background, QStringLiteral("no label"));
        box = m_flatChecks[2]->geometry();
        GALLERY_EXPECT_PICTURE(grab, box.topLeft() + QPoint(0, top), on, m_background,
                               QStringLiteral("labelled check"));
        const QRect colour = m_colourCheck->geometry();
        // The colour check box is 40 wide and has no label either, so its picture is centred: 16
        // pixels wide, it starts at x 12.
        GALLERY_EXPECT_PICTURE(grab, colour.topLeft() + QPoint((40 - on.width()) / 2, top), on, m_background,
                               QStringLiteral("colour check box"));
    }

    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    QWidget* m_canvas = nullptr;
    QColor m_background;
    QComboBox* m_flatCombos[2] = {};
    QCheckBox* m_flatChecks[3] = {};
    UI::QColorCheckBox* m_colourCheck = nullptr;
    UI::QColorComboBox* m_colourCombo = nullptr;
    QPixmap m_picture;
    QColorLineEdit* m_edit = nullptr;
    QColorIpEdit* m_address = nullptr;
};

const CGalleryPageRegistration<PageFlatColour> registration;

} // namespace
