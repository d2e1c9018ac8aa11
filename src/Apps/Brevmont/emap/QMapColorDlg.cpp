/*
 * Keeps a colour in step between a square, a hue slider and number fields. The square holds the
 * colour itself: typed values are converted and set there, and UpdateWidgets() then writes the
 * fields, the preview and the slider from it. Signals are blocked during such writes, since each
 * control would otherwise answer the change of another. Opacity is not part of the square; color()
 * adds it from m_nGivenAlpha or the Opacity field.
 */
#include "QMapColorDlg.h"

#include "CRangeValidator.h"
#include "KitSkin.h"
#include "PirelInputFactory.h"
#include "QMapColorGradientSlider.h"
#include "QMapColorPreview.h"
#include "QMapColorSquare.h"
#include "QPirelLineEdit.h"
#include "SvSetupContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSide = 258;

// Rounds halves upwards, so 2.5 becomes 3.
int Round(double value)
{
    return int(std::floor(value + 0.5));
}

} // namespace

QMapColorDlg::QMapColorDlg(QWidget* parent) : MapEditDialog(parent)
{
    if (m_pSkin)
        Build();
}

void QMapColorDlg::Build()
{
    if (!BuildFrame(tr("Color Picker"), "QMapColorDlg::Build", m_pSkin->get_coordinate_size(51)))
        return;
    m_pSquare = new QMapColorSquare(this);
    m_pSquare->setFixedSize(kSide, kSide);
    m_pSlider = new QMapColorGradientSlider(this);
    m_pSlider->setOrientation(Qt::Vertical);
    m_pSlider->setFixedSize(20, kSide);
    m_pPreview = new QMapColorPreview(this);
    m_pPreview->setFixedSize(62, 70);
    // Both tables follow the order of Field. Opacity has a limit but no caption here, because its
    // row is laid out separately below.
    const char* const captions[] = {"H :", "S :", "V :", "R :", "G :", "B :"};
    const int tops[] = {360, 100, 100, 255, 255, 255, 100};
    for (int i = 0; i < FieldCount; ++i) {
        m_fields[i] = CreatePirelLineEdit(ePirelType(4), QString(), this, {});
        m_fields[i]->setFixedSize(48, 22);
        m_fields[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_fields[i]->setValidator(new CRangeValidator(0, tops[i], m_fields[i]));
    }
    const auto label = [this](const QString& text, QSize size) {
        QLabel* made = NewLabel(text, size);
        QPalette palette = made->palette();
        palette.setColor(QPalette::WindowText, KitSkin::DefineColour(m_pSkin, 8));
        made->setPalette(palette);
        return made;
    };

    QVBoxLayout* layout = NewOuterLayout();
    auto* content = new QVBoxLayout;
    content->setContentsMargins(20, 16, 20, 0);
    content->setSpacing(0);
    auto* picker = new QHBoxLayout;
    picker->setSpacing(0);
    picker->addWidget(m_pSquare);
    picker->addSpacing(10);
    picker->addWidget(m_pSlider);
    picker->addSpacing(16);
    auto* side = new QVBoxLayout;
    side->setSpacing(0);
    side->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    QLabel* fresh = label(tr("new"), QSize(62, 16));
    fresh->setAlignment(Qt::AlignCenter);
    side->addWidget(fresh);
    side->addWidget(m_pPreview);
    QLabel* current = label(tr("current"), QSize(62, 16));
    current->setAlignment(Qt::AlignCenter);
    side->addWidget(current);
    side->addSpacing(8);
    for (int i = H; i <= B; ++i) {
        if (i == R)
            side->addSpacing(6);
        else if (i != H)
            side->addSpacing(1);
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(label(QLatin1String(captions[i]), QSize()));
        row->addWidget(m_fields[i]);
        side->addLayout(row);
    }
    picker->addLayout(side);
    content->addLayout(picker);
    content->addSpacing(7);
    auto* opacity = new QHBoxLayout;
    opacity->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    opacity->addWidget(label(tr("Opacity :"), QSize()));
    opacity->addSpacing(6);
    opacity->addWidget(m_fields[Opacity]);
    opacity->addStretch();
    content->addLayout(opacity);
    content->addSpacing(7);
    layout->addLayout(content);
    layout->addWidget(NewButtonBar());
    m_separators = {-51};

    connect(this, &QMapColorDlg::checkedChanged, m_pSquare, &QMapColorSquare::setCheckedColor);
    connect(m_pSquare, &QMapColorSquare::colorChanged, this, &QMapColorDlg::UpdateWidgets);
    for (Field field : {H, S, V})
        connect(m_fields[field], &QLineEdit::textChanged, this, &QMapColorDlg::SetHSV);
    for (Field field : {R, G, B})
        connect(m_fields[field], &QLineEdit::textChanged, this, &QMapColorDlg::SetRGB);
    // textEdited comes only from the operator's typing, not from setText(), and Qt sends it before
    // textChanged. UpdateWidgets() therefore already works with the typed percentage.
    connect(m_fields[Opacity], &QLineEdit::textEdited, this, [this] { m_nGivenAlpha = -1; });
    connect(m_fields[Opacity], &QLineEdit::textChanged, this, &QMapColorDlg::UpdateWidgets);
    SetVerticalSlider();
    adjustSize();
    m_bBuilt = true;
}

int QMapColorDlg::Value(Field field) const
{
    // Text that is no number, such as a field just cleared, counts as 0.
    return m_fields[field]->text().toInt();
}

void QMapColorDlg::Write(Field field, int value)
{
    m_fields[field]->setText(QString::number(value));
}

QColor QMapColorDlg::color() const
{
    if (!m_pSquare)
        return QColor();
    QColor result = m_pSquare->color();
    // The given alpha is preferred because whole percentages lose precision: alpha 100 is shown as
    // 39 %, and 39 * 2.55 would come back as 99. min() caps an entry above 100 %.
    result.setAlpha(m_nGivenAlpha >= 0 ? m_nGivenAlpha : std::min(255, Round(Value(Opacity) * 2.55)));
    return result;
}

void QMapColorDlg::UpdateWidgets()
{
    // The dialog blocks its own signals too, so SetVerticalSlider() below does not send
    // checkedChanged to the square. colorChanged has to wait until the blocks are lifted, or
    // nobody would receive it.
    QList<QObject*> blocked{this, m_pSquare, m_pSlider, m_pPreview};
    for (QPirelLineEdit* field : m_fields)
        blocked << field;
    for (QObject* object : blocked)
        object->blockSignals(true);
    const QColor c = color();
    // A hue just below the full circle rounds up to it: 0.999 gives 359.64, then 360, which the
    // remainder turns into 0.
    Write(H, Round(m_pSquare->hue() * 360) % 360);
    Write(S, Round(m_pSquare->saturation() * 100));
    Write(V, Round(m_pSquare->value() * 100));
    Write(R, c.red());
    Write(G, c.green());
    Write(B, c.blue());
    m_pPreview->setColor(c);
    SetVerticalSlider();
    for (QObject* object : blocked)
        object->blockSignals(false);
    emit colorChanged(c);
}

void QMapColorDlg::SetHSV()
{
    if (signalsBlocked())
        return;
    // A hue of 360 is the hue 0.
    const QColor picked = QColor::fromHsv(Value(H) % 360, Round(Value(S) * 2.55), Round(Value(V) * 2.55), 255);
    // Blocked because the square's colorChanged would run UpdateWidgets() before this method has
    // decided whether to call it.
    m_pSquare->blockSignals(true);
    m_pSquare->setColor(picked);
    m_pSquare->blockSignals(false);
    // A change from the slider ends here. UpdateWidgets() would write the slider back, and at 360,
    // which counts as hue 0, it would jump to the other end.
    if (m_bHueSlider) {
        m_bHueSlider = false;
        return;
    }
    UpdateWidgets();
}

void QMapColorDlg::SetRGB()
{
    if (signalsBlocked())
        return;
    QColor typed(Value(R), Value(G), Value(B), 255);
    // A grey has no hue of its own, so the one in the H field is kept. Typing 128 for R, G and B
    // at H 200 gives hue 200, saturation 0 and value 128, and the slider stays where it is.
    if (typed.hsvSaturation() == 0)
        typed = QColor::fromHsv(Value(H) % 360, 0, typed.value(), 255);
    m_pSquare->blockSignals(true);
    m_pSquare->setColor(typed);
    m_pSquare->blockSignals(false);
    UpdateWidgets();
}

// Goes through the H field, whose textChanged runs SetHSV() and so moves the square. The preview
// takes the square's colour as the previous one first, while it is still the old one.
void QMapColorDlg::SetHue(int hue)
{
    m_bHueSlider = true;
    m_pPreview->setPreviousColor(m_pSquare->color());
    Write(H, hue);
}

void QMapColorDlg::SetColor(QColor colour)
{
    if (!m_pSquare)
        return;
    m_pPreview->setPreviousColor(colour);
    m_pSquare->blockSignals(true);
    m_pSquare->setColor(colour);
    m_pSquare->blockSignals(false);
    // Writing the Opacity field below sends no textEdited, so this exact alpha stays in force
    // until the operator types there. The field's signals are blocked so that UpdateWidgets() runs
    // once, at the end.
    m_nGivenAlpha = colour.alpha();
    m_fields[Opacity]->blockSignals(true);
    Write(Opacity, Round(colour.alpha() / 2.55));
    m_fields[Opacity]->blockSignals(false);
    UpdateWidgets();
}

void QMapColorDlg::SetVerticalSlider()
{
    // Seven stops, 60 degrees apart, run from hue 360 down to 0 with red at both ends. The first
    // is given as plain red because fromHsv() accepts hues only up to 359.
    QVector<QColor> colours{QColor(Qt::red)};
    for (int hue : {300, 240, 180, 120, 60, 0})
        colours << QColor::fromHsv(hue, 255, 255);
    m_pSlider->setColors(colours);
    m_pSlider->setMaximum(360);
    m_pSlider->setValue(Value(H));
    // This method runs on every update, and a connection made each time would call SetHue()
    // several times for one move. Connecting after the first setValue() also keeps the starting
    // position from counting as a move.
    if (!m_bSliderConnected) {
        connect(m_pSlider, &QSlider::valueChanged, this, &QMapColorDlg::SetHue);
        m_bSliderConnected = true;
    }
    emit checkedChanged('H');
}

void QMapColorDlg::slotOkButton()
{
    // Set before close(), so that anything reacting to the closing already finds the answer.
    okClicked = true;
    close();
}

void QMapColorDlg::slotCancelButton()
{
    okClicked = false;
    close();
}
