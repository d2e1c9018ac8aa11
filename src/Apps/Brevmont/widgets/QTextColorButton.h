#pragma once

#include "CRememberedTooltip.h"

#include <QColor>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QString>

class QPen;
class QPixmap;

namespace UI {

// The kit's owner-drawn text button: five-state background and text colours, an
// optional state image beside the text, an optional outline or selection underline,
// a selected state and a remembered tooltip.
class QTextColorButton : public QPushButton
{
    Q_OBJECT

public:
    enum eAttribute : unsigned int {
        eTCA_Select = 0x01,
        eTCA_Outline = 0x08,
        eTCA_SelectLine = 0x10,
        eTCA_Image = 0x20,
        eTCA_ImageRight = 0x40,
    };

    QTextColorButton(QWidget* parent = nullptr, unsigned int attributes = 0, QString name = QString());
    ~QTextColorButton() override;

    // The five-value setters take normal, hover, pressed, selected, disabled.
    void setBackgroundColors(QColor normal, QColor hover, QColor pressed, QColor selected, QColor disabled);
    void setTextColors(QColor normal, QColor hover, QColor pressed, QColor selected, QColor disabled);
    void setLineColors(QColor normal, QColor hover, QColor pressed, QColor selected, QColor disabled);
    void setImages(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected, QPixmap* disabled);
    // Draws the selection underline with the caller's pen from now on.
    void SetPen(QPen* pen);
    // Draws an outline with a pen of this width and colour.
    void SetLineInfo(int width, QColor colour);
    void SetTextColor(const QColor& colour);
    QColor GetTextColor() const;
    void SetOpacity(double opacity);
    void setDrawOpacity(double opacity);
    void DrawItem(QPainter* painter);
    void ActiveTooltip(QString text, int msec);
    void InActiveTooltip();
    QSize GetSize() const;
    void SetSize(QSize size);
    void Select();
    void DeSelect();

    bool IsSelected() const { return m_bSelected; }
    unsigned int GetAttributes() const { return m_nAttributes; }

signals:
    void signalSelectChange(bool bSelect);

public slots:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum Slot { Normal = 0, Pressed = 1, Hover = 2, Disabled = 3, Selected = 4, SlotCount = 5 };

    Slot EnabledSlot() const;
    // Lays out image and text in the paint rectangle, narrowing it as the layout says.
    void DrawContent(QPainter* painter, const QPixmap* image);
    void DrawLines(QPainter* painter);

    QString m_strName;
    QColor m_backgroundColors[SlotCount];
    QColor m_textColors[SlotCount];
    QColor m_lineColors[SlotCount];
    QPixmap* m_images[SlotCount] = {};
    QPalette m_buttonPalette;
    QColor m_textColor = Qt::red;
    QPen* m_pPen;
    bool m_bOwnsPen = true;
    quint16 m_nAttributes;
    double m_dOpacity = 1.0;
    QRect m_paintRect;
    CRememberedTooltip m_tooltip;
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bHover = false;
    bool m_bSelected = false;
};

} // namespace UI
