#pragma once

#include "QBaseDialog.h"

#include <QDateTime>

class QJOVDateTimePickWidget;
class QPirelLabel;

namespace UI {

// The modal "Move Time" dialog: edits one date and time for a channel's time bar. Apply
// accepts with the shown wall-clock date and time, in the kind of time (UTC or local) the dialog was
// opened with; Cancel and the close button leave the opening value.
class QTimeJumpDialog : public QBaseDialog
{
    Q_OBJECT

public:
    QTimeJumpDialog(QWidget* parent, QDateTime dateTime);
    ~QTimeJumpDialog() override;

    void Initialize();
    void Release();
    QJOVDateTimePickWidget* GetPicker() const { return m_pPicker; }

    void makeTitleWidget() override;
    void makeContentWidget() override;
    void makeBottomWidget() override;

    QDateTime m_dateTime;

public slots:
    void slotClickedBtnClose();
    void slotClickedBtnOk();
    void slotClickedBtnCancel();
    void slotChangeDateTime(const QDateTime& dateTime);

private:
    QPirelLabel* m_pDayTimeLabel = nullptr;
    QJOVDateTimePickWidget* m_pPicker = nullptr;
};

} // namespace UI
