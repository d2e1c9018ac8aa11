#pragma once

#include <QDockWidget>

// The common frame of the quick-view and mini-map docks: no title, no features, a fixed
// 272 x 174 content; the frame itself paints nothing and reacts to nothing.
class MapDockFrame : public QDockWidget
{
    Q_OBJECT

public:
    static const QSize kDisplaySize;

    MapDockFrame(const QString& title, QWidget* parent, Qt::WindowFlags flags);

protected:
    // Places the content at the display size in the dock's own layout.
    void SetContent(QWidget* content);
    bool event(QEvent*) override { return false; }
};
