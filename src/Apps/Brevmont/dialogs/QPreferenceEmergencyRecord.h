#pragma once

#include "PixmapWidget.h"

#include <QString>

class QColorLineEdit;
class QFrame;

namespace UI {

class PsButton;
class QColorComboBox;

// Page "Emergency Record" of the preferences: the folder of emergency recordings, the
// recorded stream and the length of one recording.
class QPreferenceEmergencyRecord : public PixmapWidget
{
    Q_OBJECT

public:
    explicit QPreferenceEmergencyRecord(QWidget* parent);

    void init();
    void initComboData();
    void LoadPreferenceData();
    static int GetRecordStreamIndex(int stream);
    static int GetRecordPeriodIndex(int minutes);
    void createLine();
    void createWidget();
    void createRecordPathWidget();
    void createStreamWidget();
    void createRecordPeriodWidget();

    QColorLineEdit* pathEdit() const { return m_pPathEdit; }
    PsButton* browseButton() const { return m_pBrowseButton; }
    QColorComboBox* streamCombo() const { return m_pStreamCombo; }
    QColorComboBox* periodCombo() const { return m_pPeriodCombo; }

    // Page values, taken by the dialog's OK.
    QString m_strRecordPath;
    int m_nRecordStream = 2;
    int m_nRecordPeriod = 5;

public slots:
    void slotTextchangedRecordPathDir(QString text);
    void slotClickedRecordPathDir();
    void slotSelchangeStream(int index);
    void slotSelchangeRecordPeriod(int index);

private:
    QWidget* m_pPathGroup = nullptr;
    QWidget* m_pStreamGroup = nullptr;
    QWidget* m_pPeriodGroup = nullptr;
    QFrame* m_pLines[2] = {};
    QColorLineEdit* m_pPathEdit = nullptr;
    PsButton* m_pBrowseButton = nullptr;
    QColorComboBox* m_pStreamCombo = nullptr;
    QColorComboBox* m_pPeriodCombo = nullptr;
};

} // namespace UI
