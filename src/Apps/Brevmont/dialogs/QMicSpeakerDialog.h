#pragma once

#include "QBaseDialog.h"

#include <QFont>
#include <QImage>

namespace UI {

// The narrow microphone or speaker volume popup: a painted vertical slider with the
// value on top and a mute button below. It changes no volume itself: every knob move
// reports the value and every mute click the toggle, by the signals of its kind. It
// hides when another window takes the focus; its opener deletes it.
class QMicSpeakerDialog : public QBaseDialog
{
    Q_OBJECT

public:
    // kind 0 is the microphone, any other the speaker.
    QMicSpeakerDialog(QWidget* parent, int kind, int minimum, int maximum, int value, bool muted);

    void init();
    // Knob top for a value: the maximum at 26, the minimum at 146.
    int GetPos(int value) const;
    // Value for a knob top, the reverse of GetPos.
    int GetValue(int y) const;
    void SetValue(int value) { m_nValue = value; }
    // Takes the range only when minimum is below maximum; the knob stays.
    bool SetMinMax(int minimum, int maximum);

    void makeTitleWidget() override;
    void makeContentWidget() override;
    void makeBottomWidget() override;

signals:
    void signalChangeMicValue(int value);
    void signalChangeSpeakerValue(int value);
    void signalMicClickedMute();
    void signalSpeakerClickedMute();

public slots:
    void slotClickedMute();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum KnobState { kKnobNormal = 0, kKnobHover = 2, kKnobPressed = 4 };

    bool IsMicrophone() const { return m_nKind == 0; }
    bool OnKnob(const QPoint& point) const;
    // The unmuted or the muted picture set of the popup's kind.
    quint32 PictureSet(bool muted) const;
    void ShowMuteState();
    const QImage& KnobImage() const;

    int m_nKind;
    int m_nMin = 1;
    int m_nMax = 100;
    int m_nValue;
    bool m_bMute;
    int m_nKnobY = 0;
    int m_nKnobState = kKnobNormal;
    bool m_bDragging = false;
    int m_nGrabOffset = 0;
    QImage m_knobNormal;
    QImage m_knobHover;
    QImage m_knobPressed;
    QFont m_valueFont;
    QPirelButton* m_pMuteButton = nullptr;
};

} // namespace UI
