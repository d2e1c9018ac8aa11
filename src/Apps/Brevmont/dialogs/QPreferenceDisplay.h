#pragma once

#include "PixmapWidget.h"

class QFrame;

namespace UI {

class QColorCheckBox;
class QColorComboBox;
class QJvLabel;

// Page "Display" of the preferences: the on-screen display items over live video and
// how long an event alert stays.
class QPreferenceDisplay : public PixmapWidget
{
    Q_OBJECT

public:
    explicit QPreferenceDisplay(QWidget* parent);

    void init();
    void initComboData();
    void LoadPreferenceData();
    static int GetDwellTimeIndex(int seconds);
    void createLine();
    void createWidget();
    void createOSDWidget();
    void createEventAlertWidget();

    QColorCheckBox* enableBox() const { return m_pEnableBox; }
    QColorCheckBox* recordStatusBox() const { return m_pRecordStatusBox; }
    QColorCheckBox* cameraNameBox() const { return m_pCameraNameBox; }
    QColorCheckBox* dateTimeBox() const { return m_pDateTimeBox; }
    QColorComboBox* dwellCombo() const { return m_pDwellCombo; }
    // The labels of record status, camera name and date and time.
    QList<QJvLabel*> itemLabels() const { return {m_pRecordStatusLabel, m_pCameraNameLabel, m_pDateTimeLabel}; }

    // Page values, taken by the dialog's OK.
    bool m_bOSDEnable = true;
    bool m_bOSDRecordStatus = true;
    bool m_bOSDCameraName = true;
    bool m_bOSDDateTime = true;
    int m_nDwellTime = 3;

public slots:
    void slotClickedOSDEnable(bool on);
    void slotClickedRecordState(bool on);
    void slotClickedCameraName(bool on);
    void slotClickedDatetime(bool on);
    void slotSelchangeEventAlert(int index);

private:
    QWidget* m_pOSDGroup = nullptr;
    QWidget* m_pAlertGroup = nullptr;
    QFrame* m_pLine = nullptr;
    QColorCheckBox* m_pEnableBox = nullptr;
    QColorCheckBox* m_pRecordStatusBox = nullptr;
    QColorCheckBox* m_pCameraNameBox = nullptr;
    QColorCheckBox* m_pDateTimeBox = nullptr;
    QJvLabel* m_pRecordStatusLabel = nullptr;
    QJvLabel* m_pCameraNameLabel = nullptr;
    QJvLabel* m_pDateTimeLabel = nullptr;
    QColorComboBox* m_pDwellCombo = nullptr;
};

} // namespace UI
