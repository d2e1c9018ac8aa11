#pragma once

#include <QProxyStyle>

class QPixmap;

// A flat, picture-based look for combo boxes, check boxes, radio buttons, push-button
// labels and item-view rows: combo arrows and check indicators from pictures, combo
// boxes as plain filled rectangles, item rows with thin lines instead of a panel.
// Everything else comes from a base style of its own, made like the application's.
// The pictures stay the caller's.
class QFlatStyle : public QProxyStyle
{
    Q_OBJECT

public:
    QFlatStyle();

    // A new flat style installed on widget and deleted with it.
    static QFlatStyle* InstallOn(QWidget* widget);

    // Neither setter repaints.
    void setArrowImage(QPixmap* normal, QPixmap* hover, QPixmap* disabled);
    void setCheckBoxImage(QPixmap* unchecked, QPixmap* uncheckedHover, QPixmap* checked, QPixmap* checkedHover);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    enum ArrowSlot { ArrowNormal = 0, ArrowHover = 1, ArrowDisabled = 2 };
    enum CheckSlot { Unchecked = 0, UncheckedHover = 1, Checked = 2, CheckedHover = 3 };

    void DrawArrow(const QStyleOption* option, QPainter* painter) const;
    void DrawCheckIndicator(const QStyleOption* option, QPainter* painter) const;
    static void DrawItemLines(const QStyleOption* option, QPainter* painter);
    void DrawButtonLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawToggle(bool radio, const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawToggleLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawComboLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawViewItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawComboArrow(const QStyleOption* option, QStyle::State state, QPainter* painter,
                        const QWidget* widget) const;
    QRect IndicatorRect(const QStyleOption* option, const QWidget* widget) const;
    QRect ContentsRect(const QStyleOption* option, const QWidget* widget) const;
    QRect FocusRect(const QStyleOption* option, const QWidget* widget) const;
    QRect ComboRect(const QStyleOptionComplex* option, SubControl sub) const;

    QPixmap* m_arrows[3] = {};
    QPixmap* m_checks[4] = {};
};
