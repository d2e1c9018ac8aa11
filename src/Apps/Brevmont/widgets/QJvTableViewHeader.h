#pragma once

#include <QColor>
#include <QHeaderView>

namespace UI {

// The owner-drawn column header of the skinned tables: a background colour or picture,
// each section's text inset by the indentation, and optional separation lines between
// sections. The base style's section painting is not used.
class QJvTableViewHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit QJvTableViewHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Both take effect through sizeHint() at the next layout; -1 width keeps the header's own.
    void setFixedHeight(int height) { m_nFixedHeight = height; }
    void setFixedWidth(int width) { m_nFixedWidth = width; }

    void setTextColor(const QColor& colour);
    void setBackgroundPixmap(QPixmap* image);
    void setBackGroundColor(const QColor& colour) { m_clrBackground = colour; }
    void setDrawSeparationLine(bool draw, QColor colour, int width);
    int getIndentation() const { return m_nIndentation; }
    void setIndentation(int indentation) { m_nIndentation = indentation; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect SectionRect(int section) const;
    void PaintSectionText(QPainter* painter, int section, const QRect& rect) const;
    void PaintSeparationLine(QPainter* painter, const QRect& rect) const;

    int m_nFixedHeight = 24;
    int m_nFixedWidth = -1;
    QPixmap* m_pBackground = nullptr;
    QColor m_clrBackground;
    bool m_bDrawSeparationLine = false;
    QColor m_clrSeparationLine;
    int m_nSeparationLineWidth = 1;
    int m_nIndentation = 0;
};

} // namespace UI
