#pragma once

#include "QPirelCommonWidget.h"

// One row of a combo box's drop list, drawing its record by the record's style. It acts
// on release: clicked() comes before the row returns to its resting look.
class QPirelDroplistItem : public QPirelCommonWidget
{
    Q_OBJECT

public:
    // data must not be null.
    QPirelDroplistItem(PaletteData palette, QPirelDroplistItemData* data);

    int usableTextWidth() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawCheckText(QPainter& painter) const;
    void DrawSeparator(QPainter& painter) const;
};
