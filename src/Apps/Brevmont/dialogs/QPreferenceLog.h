#pragma once

#include "PixmapWidget.h"

namespace UI {

class QColorComboBox;

// Page "Log" of the preferences: how many months the activity log keeps and how many rows
// a log search returns.
class QPreferenceLog : public PixmapWidget
{
    Q_OBJECT

public:
    explicit QPreferenceLog(QWidget* parent);

    void init();
    void initComboData();
    void LoadPreferenceData();
    static int GetStoragePeriodIndex(int months);
    static int GetOutputCountIndex(int count);
    void createWidget();
    void createLogWidget();

    QColorComboBox* periodCombo() const { return m_pPeriodCombo; }
    QColorComboBox* countCombo() const { return m_pCountCombo; }

    // Page values, taken by the dialog's OK.
    int m_nStoragePeriod = 3;
    int m_nOutputCount = 100;

public slots:
    void slotSelchangeStoragePeriod(int index);
    void slotSelchangeOutputCount(int index);

private:
    QWidget* m_pLogGroup = nullptr;
    QColorComboBox* m_pPeriodCombo = nullptr;
    QColorComboBox* m_pCountCombo = nullptr;
};

} // namespace UI
