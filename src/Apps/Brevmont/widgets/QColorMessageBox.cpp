/*
 * Shows a frameless message dialog whose colours, pens, font and pictures come from the
 * container's skin. The constructor builds everything: items first, then the layout that arranges
 * those which exist. A button click passes through the signal mapper as an id, is relayed by the
 * clicked signal, and ends in a slot that stores the id and closes the box. exec() turns the
 * stored id into its result.
 */
#include "QColorMessageBox.h"

#include "KitPalette.h"
#include "QTextColorButton.h"
#include "SvContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalMapper>
#include <QVBoxLayout>

namespace {

// The button texts, in the order "OK", "Cancel", "Yes", "No", "Done".
const char g_text_messagebox[5][32] = {
    QT_TRANSLATE_NOOP("QColorMessageBox", "OK"),  QT_TRANSLATE_NOOP("QColorMessageBox", "Cancel"),
    QT_TRANSLATE_NOOP("QColorMessageBox", "Yes"), QT_TRANSLATE_NOOP("QColorMessageBox", "No"),
    QT_TRANSLATE_NOOP("QColorMessageBox", "Done"),
};

constexpr quint16 kBackgroundColour = 16;
constexpr quint16 kTextColour = 28;
constexpr quint16 kBorderLine = 2;
constexpr quint16 kSeparatorLine = 3;
constexpr quint32 kButtonStyle = 0;
constexpr quint16 kFont = 19;
constexpr int kMinimumTextWidth = 200;

// The skin's pictures: 38 its question, 39 its warning, 22 its information picture.
quint32 PictureOf(QColorMessageBox::Icon icon)
{
    switch (icon) {
    case QColorMessageBox::Warning:
    case QColorMessageBox::Critical:
        return 39;
    case QColorMessageBox::Question:
        return 38;
    default:
        return 22;
    }
}

// The table slot and button id of button index of a role; false for a role outside 0 to 2.
bool ButtonOf(int role, int index, int* slot, int* id)
{
    if (role < 0 || role > 2)
        return false;
    *slot = role == QColorMessageBox::DoneOnly ? 4 : index + 2 * role;
    *id = index + 2 * role;
    return true;
}

QPen PenOf(const GUI_SKIN::LINEINFO& line)
{
    QPen pen(line.color);
    pen.setWidth(line.width);
    return pen;
}

} // namespace

QColorMessageBox::QColorMessageBox(Icon icon, const QString& title, const QString& text, ButtonRole role,
                                   QWidget* parent, SvContainer* container)
    : QDialog(parent), m_pContainer(container), m_role(role), m_strText(text), m_icon(icon)
{
    // Not drawn: the window system's name of the box.
    setWindowTitle(title);
    m_pSkin = container ? container->GetSkinEntry() : nullptr;
    initialize();
}

QColorMessageBox::~QColorMessageBox()
{
    // A deleted child leaves its parent's list, so the base destructor does not delete it again.
    // The row widgets and the layout are left to that destructor.
    delete m_pSignalMapper;
    delete m_pTextLabel;
    delete m_pIcon;
    delete m_pButtons[0];
    delete m_pButtons[1];
}

void QColorMessageBox::initialize()
{
    // Without a container there is no skin either, and m_pSkin is used untested from here on.
    if (!m_pContainer)
        return;
    m_pSignalMapper = new QSignalMapper(this);
    connect(m_pSignalMapper, &QSignalMapper::mappedInt, this, &QColorMessageBox::clicked);
    connect(this, &QColorMessageBox::clicked, this, &QColorMessageBox::slotClickedMenuButton);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The result is not looked at: BuildLayout runs even when the items stopped early, and
    // therefore tests the icon, label and buttons for null.
    InitDlgItems();
    BuildLayout();
}

bool QColorMessageBox::InitButtons()
{
    // Both buttons are made for every role; InitDlgItems hides the second for DoneOnly.
    for (int i = 0; i < 2; ++i) {
        const GUI_SKIN::TEXT_BUTTON* style = m_pSkin->get_text_button_info(kButtonStyle);
        if (!style)
            return false;
        auto* button = new UI::QTextColorButton(this, 0x04, QString());
        m_pButtons[i] = button;
        if ((style->attr & GUI_SKIN::TEXT_BUTTON::ApplyColors) && style->bg_colors && style->text_colors) {
            const QColor* bg = style->bg_colors->color;
            const QColor* fg = style->text_colors->color;
            using S = GUI_SKIN::ButtonState;
            button->setBackgroundColors(bg[S::StateNormal], bg[S::StateHover], bg[S::StatePressed],
                                        bg[S::StateSelected], bg[S::StateDisabled]);
            button->setTextColors(fg[S::StateNormal], fg[S::StateHover], fg[S::StatePressed], fg[S::StateSelected],
                                  fg[S::StateDisabled]);
        }
        if (const QFont* font = m_pSkin->get_font(kFont))
            button->setFont(*font);
        button->SetSize(style->size);
        // map() has several overloads; the empty argument list picks the one that finds the button
        // through sender().
        connect(button, &QAbstractButton::clicked, m_pSignalMapper, qOverload<>(&QSignalMapper::map));
        int slot = 0;
        int id = 0;
        // A button of an unknown role gets neither text nor mapping, so its click produces no id.
        if (ButtonOf(m_role, i, &slot, &id)) {
            m_pSignalMapper->setMapping(button, id);
            // The context must match the one in QT_TRANSLATE_NOOP at the table, or the lookup
            // falls back to the English text.
            button->setText(QCoreApplication::translate("QColorMessageBox", g_text_messagebox[slot]));
        }
    }
    return true;
}

bool QColorMessageBox::InitDlgItems()
{
    // A missing background colour is passed over, but a missing line, button style or picture ends
    // the setup at that point. What was made before it stays: without a picture the buttons exist,
    // while icon and label are unset.
    if (const QColor* colour = m_pSkin->get_skin_color(kBackgroundColour))
        m_backgroundColor = *colour;
    const GUI_SKIN::LINEINFO* border = m_pSkin->get_skin_line_info(kBorderLine);
    if (!border)
        return false;
    m_borderPen = PenOf(*border);
    const GUI_SKIN::LINEINFO* separator = m_pSkin->get_skin_line_info(kSeparatorLine);
    if (!separator)
        return false;
    m_separatorPen = PenOf(*separator);
    if (!InitButtons())
        return false;

    const GUI_SKIN::PIXIMG* picture = m_pSkin->get_pixmap_image(PictureOf(m_icon));
    if (!picture || !picture->pixmap)
        return false;
    const QFont* font = m_pSkin->get_font(kFont);
    m_pIcon = new UI::QTextColorButton(this, 0x04, QString());
    // The same colour, and below the same image, for each state makes the button a still picture
    // that does not react to the mouse.
    m_pIcon->setBackgroundColors(m_backgroundColor, m_backgroundColor, m_backgroundColor, m_backgroundColor,
                                 m_backgroundColor);
    QPixmap* image = picture->pixmap;
    m_pIcon->setImages(image, image, image, image, image);
    if (font)
        m_pIcon->setFont(*font);
    m_pIcon->setFixedSize(image->size());
    m_pIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_pTextLabel = new QLabel(this);
    if (const QColor* colour = m_pSkin->get_skin_text_color(kTextColour))
        KitPalette::SetColour(m_pTextLabel, QPalette::WindowText, *colour);
    if (font)
        m_pTextLabel->setFont(*font);
    m_pTextLabel->setText(m_strText);
    m_pTextLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTextLabel->setWordWrap(true);
    if (!m_strText.isEmpty()) {
        // The widest line: a text of several lines is as wide as its widest one.
        int measured = 0;
        if (font) {
            const QFontMetrics metrics(*font);
            for (const QString& line : m_strText.split(QLatin1Char('\n')))
                measured = qMax(measured, metrics.horizontalAdvance(line));
        }
        // Lines measuring 150 and 260 give 260 and a minimum label width of 265, so wrapping does
        // not break the wider one. A text 80 wide, or one without a skin font to measure with,
        // gets 200 and thus 205.
        m_nTextWidth = qMax(measured, kMinimumTextWidth);
        m_pTextLabel->setMinimumWidth(m_nTextWidth + 5);
    }
    if (m_role == DoneOnly)
        m_pButtons[1]->hide();
    return true;
}

void QColorMessageBox::BuildLayout()
{
    auto* mainLayout = new QVBoxLayout;
    // The margin equals the outline's width, which keeps the child widgets from covering the
    // outline.
    const int margin = m_borderPen.width();
    mainLayout->setContentsMargins(margin, margin, margin, margin);
    mainLayout->setAlignment(Qt::AlignTop);
    mainLayout->setSpacing(0);
    mainLayout->addSpacing(40);

    auto* messageRow = new QWidget(this);
    messageRow->setContentsMargins(0, 0, 0, 20);
    messageRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* messageLayout = new QHBoxLayout(messageRow);
    messageLayout->setContentsMargins(20, 0, 20, 0);
    messageLayout->setSpacing(8);
    // This stretch and its twin at the end of the row keep icon and text centred together.
    messageLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    if (m_pIcon)
        messageLayout->addWidget(m_pIcon);
    if (m_pTextLabel)
        messageLayout->addWidget(m_pTextLabel);
    messageLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    mainLayout->addWidget(messageRow);

    auto* buttonRow = new QWidget(this);
    buttonRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* buttonLayout = new QHBoxLayout(buttonRow);
    buttonLayout->setContentsMargins(20, 8, 20, 8);
    buttonLayout->setSpacing(0);
    buttonLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));
    if (m_pButtons[0])
        buttonLayout->addWidget(m_pButtons[0]);
    // Two buttons get a stretch on both sides and sit in the middle. DoneOnly has just the leading
    // stretch, which pushes its single button to the right.
    if (m_role != DoneOnly) {
        buttonLayout->addSpacing(8);
        if (m_pButtons[1])
            buttonLayout->addWidget(m_pButtons[1]);
        buttonLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));
    }
    mainLayout->addWidget(buttonRow);

    setLayout(mainLayout);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int QColorMessageBox::exec()
{
    QDialog::exec();
    // Ids 0 and 2, "OK" and "Yes", give 1; other ids give 0. The base result cannot be used: the
    // slot ends the dialog with close(), which counts as rejected whichever button was clicked.
    return clickedButtonId == 0 || clickedButtonId == 2 ? 1 : 0;
}

void QColorMessageBox::slotClickedMenuButton(int id)
{
    clickedButtonId = id;
    close();
}

void QColorMessageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The window has a translucent background, so the whole area is filled here; unfilled parts
    // would let the desktop show through.
    painter.fillRect(QRect(0, 0, width(), height()), m_backgroundColor);
    painter.setPen(m_separatorPen);
    // In a box 200 high the line is at 149, with 50 rows below it. The distance is fixed, not read
    // from the button row, so a change to the button height or the row's margins has to be matched
    // here.
    painter.drawLine(0, height() - 51, width(), height() - 51);
    // The outline on the outermost pixel rows and columns.
    painter.setPen(m_borderPen);
    // Comes last, so the outline covers the ends of the separator.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
