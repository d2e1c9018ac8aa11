#pragma once

#include <QTextBrowser>
#include <QTextTableCell>

// A text browser whose table cells are clicked like buttons: presses and double
// clicks on a table cell become cell signals; nothing is selected or followed.
class SelectableTextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit SelectableTextBrowser(QWidget* parent = nullptr);

    // Whether a text table lies under the point of the viewport.
    bool containCell(QPoint point) const;
    // The table cell under the point; an invalid cell without one.
    QTextTableCell findCell(QPoint point) const;

signals:
    void clickedCell(int row, int column);
    void doubleClickedCell(int row, int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
