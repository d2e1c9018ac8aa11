#pragma once

#include <QProxyStyle>

class QStyleOptionMenuItem;

// What the two skinned menu styles share: menu items drawn by the style itself (dark
// rows, white text, one-line separators, an opacity for every item), fixed 28-pixel rows
// and 8-pixel separators, and no menu margins or panel frame.
class QJvStyleProxyMenuBase : public QProxyStyle
{
    Q_OBJECT

public:
    struct Look
    {
        // The check mark shows only under the selection.
        bool checkOnlyWhenSelected;
        // Sub-menu items show the arrow pixmaps when both are set.
        bool pixmapArrows;
    };

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

    void drawJvStyleControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const;
    void SetOpacity(double opacity) { m_dOpacity = opacity; }
    // The sub-menu arrows of an item that is not selected and of the selected one; they
    // stay the skin's.
    void SetPixArrow(QPixmap* normal, QPixmap* selected);

protected:
    QJvStyleProxyMenuBase(QStyle* base, Look look);
    QJvStyleProxyMenuBase(const QString& key, Look look);

private:
    void DrawCheckColumn(const QStyleOptionMenuItem* item, QPainter* painter, const QWidget* widget) const;
    void DrawText(const QStyleOptionMenuItem* item, QPainter* painter, const QWidget* widget) const;
    void DrawSubMenuArrow(const QStyleOptionMenuItem* item, QPainter* painter, const QWidget* widget) const;

    Look m_look;
    double m_dOpacity = 1.0;
    QPixmap* m_pArrowNormal = nullptr;
    QPixmap* m_pArrowSelected = nullptr;
};
