#pragma once

#include "PixmapWidget.h"

#include <QBasicTimer>
#include <QString>

class QColorLineEdit;
class QFrame;
class QHBoxLayout;
class QVBoxLayout;

namespace UI {

class PsButton;
class QColorComboBox;
class QJvLabel;

// Page "System" of the preferences: date and time formats with a preview that follows
// the clock, the language (used from the next start) and the snapshot and video folders.
class QPreferenceSystem : public PixmapWidget
{
    Q_OBJECT

public:
    explicit QPreferenceSystem(QWidget* parent);

    void init();
    void initComboData();
    void LoadPreferenceData();
    void timeFormatUpdate();
    void createLine();
    void createWidget();
    void createDateTimeWidget();
    void createLanguageWidget();
    void createSnapshotWidget();
    void createVideoWidget();

    QColorComboBox* dateCombo() const { return m_pDateCombo; }
    QColorComboBox* timeCombo() const { return m_pTimeCombo; }
    QColorComboBox* languageCombo() const { return m_pLanguageCombo; }
    QJvLabel* previewLabel() const { return m_pPreview; }
    QColorLineEdit* snapshotEdit() const { return m_pSnapshotEdit; }
    QColorLineEdit* videoEdit() const { return m_pVideoEdit; }
    PsButton* snapshotButton() const { return m_pSnapshotButton; }
    PsButton* videoButton() const { return m_pVideoButton; }

    // Page values, taken by the dialog's OK.
    int m_nDateFormat = 0;
    int m_nTimeFormat = 1;
    int m_nLanguage = 0;
    QString m_strSnapshotPath;
    QString m_strVideoPath;

public slots:
    void slotSelchangeDate(int index);
    void slotSelchangeTime(int index);
    void slotSelchangeLanguage(int index);
    void slotTextchangedSnapshotdir(QString text);
    void slotTextchangedVideodir(QString text);
    void slotClickedSnapshotDir();
    void slotClickedVideoDir();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // "Directory", its edit and its browse button, as one row of the group's column.
    void AddDirectoryRow(QWidget* group, QVBoxLayout* column, QColorLineEdit** edit, PsButton** button);

    QVBoxLayout* m_pPageLayout = nullptr;
    QWidget* m_pDateTimeGroup = nullptr;
    QWidget* m_pLanguageGroup = nullptr;
    QWidget* m_pSnapshotGroup = nullptr;
    QWidget* m_pVideoGroup = nullptr;
    QFrame* m_pLines[3] = {};
    QJvLabel* m_pPreview = nullptr;
    QColorComboBox* m_pDateCombo = nullptr;
    QColorComboBox* m_pTimeCombo = nullptr;
    QColorComboBox* m_pLanguageCombo = nullptr;
    QJvLabel* m_pLanguageNote = nullptr;
    QColorLineEdit* m_pSnapshotEdit = nullptr;
    QColorLineEdit* m_pVideoEdit = nullptr;
    PsButton* m_pSnapshotButton = nullptr;
    PsButton* m_pVideoButton = nullptr;
    QBasicTimer m_previewTimer;
};

} // namespace UI
