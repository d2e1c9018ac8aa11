#pragma once

#include <QObject>

struct JvFramelessHelperImpl;
class QWidget;

// Gives frameless windows back what the window manager no longer does: resizing by
// any edge or corner with the matching cursor and, when asked, moving by a drag
// anywhere. It works as an event filter on the widgets it is activated on and never
// swallows their events; the moving and resizing is its own (move, setGeometry).
class JvFramelessHelper : public QObject
{
public:
    explicit JvFramelessHelper(QObject* parent = nullptr);
    ~JvFramelessHelper() override;

    void activateOn(QWidget* widget);
    void removeFrom(QWidget* widget);
    void setWidgetMovable(bool movable);
    bool isWidgetMovable() const;
    void setWidgetResizable(bool resizable);
    bool isWidgetResizable() const;
    void useRubberBandOnMove(bool use);
    bool isUsingRubberBandOnMove() const;
    void useRubberBandOnResize(bool use);
    bool isUsingRubberBandOnResisze() const;
    // The grab zone width of every window; a negative width is ignored.
    void setBorderWidth(int width);
    int borderWidth() const;
    // True while a rubber band is shown for a handled widget.
    bool isCurrentRubberBandStatus() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateRubberBands();

    JvFramelessHelperImpl* d;
    bool m_bRubberBandStatus = false;
};
