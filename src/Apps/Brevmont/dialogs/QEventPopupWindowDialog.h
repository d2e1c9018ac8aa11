#pragma once

#include "QBaseDialog.h"

class QPirelLabel;

namespace UI {

// A small notice that an event was detected, with a "Done" button. Shown for a dwell
// time it hides itself at the first one-second tick after the dwell; any button hides
// it at once. It is hidden, never closed, and cannot be dragged.
class QEventPopupWindowDialog : public QBaseDialog
{
    Q_OBJECT

public:
    explicit QEventPopupWindowDialog(QWidget* parent = nullptr);
    ~QEventPopupWindowDialog() override;

    // Shows the notice for the given seconds.
    void ShowAutoHide(int seconds);
    // Starts the dwell of the given seconds without showing the notice or a timer.
    void setDwellTime(int seconds);

    void makeTitleWidget() override;
    void makeContentWidget() override;
    void makeBottomWidget() override;

    int dwellMs() const { return m_nDwellMs; }
    QPirelLabel* messageLabel() const { return m_pMessageLabel; }

public slots:
    void slotClickedBtnClose();
    void slotClickedBtnOk();
    void slotClickedBtnCancel();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void StopTimer();
    void HideNow();

    QPirelLabel* m_pIconLabel = nullptr;
    QPirelLabel* m_pMessageLabel = nullptr;
    int m_nDwellMs = 0;
    qint64 m_nShownAtMs = 0;
    int m_nTimerId = 0;
};

} // namespace UI
