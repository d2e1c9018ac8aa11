#include "QTextColorButton.h"

#include "KitPalette.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace UI {

namespace {

// The slots of the five-value arguments normal, hover, pressed, selected, disabled.
constexpr int kArgumentSlots[5] = {0, 2, 1, 4, 3};
// The attributes that put the image right of a left-aligned text.
constexpr quint16 kImageRightLayout = 0x41;

void StoreFive(QColor (&table)[5], const QColor& normal, const QColor& hover, const QColor& pressed,
               const QColor& selected, const QColor& disabled)
{
    const QColor given[5] = {normal, hover, pressed, selected, disabled};
    for (int i = 0; i < 5; ++i)
        table[kArgumentSlots[i]] = given[i];
}

} // namespace

QTextColorButton::QTextColorButton(QWidget* parent, unsigned int attributes, QString name)
    : QPushButton(parent), m_strName(name), m_pPen(new QPen), m_nAttributes(quint16(attributes))
{
    setText(QString());
    setObjectName(name);
    setFlat(true);
    setAutoFillBackground(true);
    KitPalette::SetBrush(this, backgroundRole(), QBrush(Qt::NoBrush));
}

QTextColorButton::~QTextColorButton()
{
    if (m_bOwnsPen)
        delete m_pPen;
}

void QTextColorButton::setBackgroundColors(QColor normal, QColor hover, QColor pressed, QColor selected,
                                           QColor disabled)
{
    StoreFive(m_backgroundColors, normal, hover, pressed, selected, disabled);
}

void QTextColorButton::setTextColors(QColor normal, QColor hover, QColor pressed, QColor selected, QColor disabled)
{
    StoreFive(m_textColors, normal, hover, pressed, selected, disabled);
}

void QTextColorButton::setLineColors(QColor normal, QColor hover, QColor pressed, QColor selected, QColor disabled)
{
    StoreFive(m_lineColors, normal, hover, pressed, selected, disabled);
}

void QTextColorButton::setImages(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected,
                                 QPixmap* disabled)
{
    QPixmap* const given[5] = {normal, hover, pressed, selected, disabled};
    for (int i = 0; i < 5; ++i)
        m_images[kArgumentSlots[i]] = given[i];
    if (m_nAttributes != kImageRightLayout)
        m_nAttributes |= eTCA_Image;
}

void QTextColorButton::SetPen(QPen* pen)
{
    if (m_bOwnsPen && m_pPen != pen)
        delete m_pPen;
    m_pPen = pen;
    m_bOwnsPen = false;
    m_nAttributes |= eTCA_SelectLine;
}

void QTextColorButton::SetLineInfo(int width, QColor colour)
{
    if (!m_pPen) {
        m_pPen = new QPen;
        m_bOwnsPen = true;
    }
    m_pPen->setWidth(width);
    m_pPen->setColor(colour);
    m_nAttributes |= eTCA_Outline;
}

void QTextColorButton::SetTextColor(const QColor& colour)
{
    m_textColor = colour;
    m_buttonPalette.setBrush(QPalette::All, QPalette::ButtonText, QBrush(colour));
    setPalette(m_buttonPalette);
}

QColor QTextColorButton::GetTextColor() const
{
    return m_textColor;
}

void QTextColorButton::SetOpacity(double opacity)
{
    m_dOpacity = opacity;
    update();
}

void QTextColorButton::setDrawOpacity(double opacity)
{
    m_dOpacity = opacity;
    setWindowOpacity(opacity);
    update();
}

void QTextColorButton::ActiveTooltip(QString text, int msec)
{
    m_tooltip.Activate(this, text, msec);
}

void QTextColorButton::InActiveTooltip()
{
    m_tooltip.Deactivate(this);
}

QSize QTextColorButton::GetSize() const
{
    return QSize(m_nWidth, m_nHeight);
}

void QTextColorButton::SetSize(QSize size)
{
    m_nWidth = size.width();
    m_nHeight = size.height();
    setGeometry(0, 0, m_nWidth, m_nHeight);
    setFixedSize(size);
    update();
}

void QTextColorButton::Select()
{
    m_bSelected = true;
    update();
}

void QTextColorButton::DeSelect()
{
    m_bSelected = false;
    update();
}

QTextColorButton::Slot QTextColorButton::EnabledSlot() const
{
    if (isDown())
        return Pressed;
    if (m_bSelected)
        return Selected;
    return m_bHover ? Hover : Normal;
}

void QTextColorButton::DrawItem(QPainter* painter)
{
    if (!painter)
        return;
    m_paintRect = rect();
    painter->setOpacity(m_dOpacity);
    const Slot colourSlot = isEnabled() ? EnabledSlot() : Disabled;
    const QColor& background = m_backgroundColors[colourSlot];
    if (background.isValid())
        painter->fillRect(m_paintRect, background);
    const QColor& textColour = m_textColors[colourSlot];
    if (textColour.isValid())
        painter->setPen(textColour);
    DrawContent(painter, m_images[EnabledSlot()]);
    DrawLines(painter);
}

void QTextColorButton::DrawContent(QPainter* painter, const QPixmap* image)
{
    int x1 = m_paintRect.left();
    const int y1 = m_paintRect.top();
    int x2 = m_paintRect.right();
    const int y2 = m_paintRect.bottom();
    const bool rightLayout = m_nAttributes == kImageRightLayout;
    if (!image || !(rightLayout || (m_nAttributes & eTCA_Image))) {
        painter->drawText(m_paintRect, Qt::AlignCenter, text());
        return;
    }
    const int pw = image->width();
    const int ph = image->height();
    const int imageY = y1 + (y2 + 1 - y1 - ph) / 2;
    const QFontMetrics metrics(font());
    if (rightLayout) {
        const int right = x2;
        const QString shown = text().isEmpty()
            ? QString()
            : metrics.elidedText(text(), Qt::ElideRight,
                                 right - 13 - metrics.horizontalAdvance(QStringLiteral("...")) - pw);
        x1 += 13;
        x2 -= 13;
        painter->drawPixmap(right - 14 - pw, imageY, *image);
        if (!shown.isEmpty())
            painter->drawText(QRect(QPoint(x1, y1), QPoint(x2 - pw, y2)), Qt::AlignLeft | Qt::AlignVCenter, shown);
    } else if (text().isEmpty()) {
        painter->drawPixmap(x1 + (x2 + 1 - x1 - pw) / 2, imageY, *image);
    } else {
        const int d = (x2 - x1 - metrics.horizontalAdvance(text()) - pw - 6) / 2;
        x1 += d;
        x2 -= d;
        painter->drawPixmap(x1, imageY, *image);
        painter->drawText(QRect(QPoint(x1 + pw, y1), QPoint(x2, y2)), Qt::AlignCenter, text());
    }
    m_paintRect.setLeft(x1);
    m_paintRect.setRight(x2);
}

void QTextColorButton::DrawLines(QPainter* painter)
{
    if (!m_pPen)
        return;
    if (m_nAttributes & eTCA_Outline) {
        m_pPen->setColor(m_lineColors[isDown() ? Pressed : Normal]);
        painter->save();
        painter->setPen(*m_pPen);
        painter->drawRect(QRect(0, 0, width() - 1, height() - 1));
        painter->restore();
    } else if ((m_nAttributes & eTCA_SelectLine) && m_bSelected) {
        m_pPen->setColor(m_lineColors[isDown() ? Pressed : Selected]);
        painter->save();
        painter->setPen(*m_pPen);
        painter->drawLine(m_paintRect.left(), m_paintRect.bottom(), m_paintRect.right(), m_paintRect.bottom());
        painter->restore();
    }
}

void QTextColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_dOpacity);
    DrawItem(&painter);
}

void QTextColorButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    if (m_nAttributes & eTCA_Select) {
        m_bSelected = !m_bSelected;
        emit signalSelectChange(m_bSelected);
    }
    if (m_bSelected)
        InActiveTooltip();
    else
        m_tooltip.ShowRemembered(this, 1000);
    QAbstractButton::mousePressEvent(event);
}

void QTextColorButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void QTextColorButton::enterEvent(QEvent* event)
{
    if (!m_bSelected && !isDown())
        m_bHover = true;
    QPushButton::enterEvent(event);
}

void QTextColorButton::leaveEvent(QEvent* event)
{
    m_bHover = false;
    QPushButton::leaveEvent(event);
}

} // namespace UI
