#pragma once

#include "PixmapWidget.h"

class QFrame;

namespace UI {

class QColorComboBox;

// Page "Device" of the preferences: the device status check interval and the stream the
// live view uses.
class QPreferenceDevice : public PixmapWidget
{
    Q_OBJECT

public:
    explicit QPreferenceDevice(QWidget* parent);

    void init();
    void initComboData();
    void LoadPreferenceData();
    static int GetStatusCheckTimeIndex(int seconds);
    void createLine();
    void createWidget();
    void createStatusWidget();
    void createMultiStreamWidget();
    void createUSBKeyboardWidget();

    QColorComboBox* statusCombo() const { return m_pStatusCombo; }
    QColorComboBox* liveCombo() const { return m_pLiveCombo; }

    // Page values, taken by the dialog's OK.
    int m_nStatusCheckTime = 10;
    int m_nLiveStream = 0;

public slots:
    void slotSelchangeStatusCheck(int index);
    void slotSelchangeLiveStream(int index);

private:
    QWidget* m_pStatusGroup = nullptr;
    QWidget* m_pStreamGroup = nullptr;
    QWidget* m_pKeyboardArea = nullptr;
    QFrame* m_pLine = nullptr;
    QColorComboBox* m_pStatusCombo = nullptr;
    QColorComboBox* m_pLiveCombo = nullptr;
};

} // namespace UI
