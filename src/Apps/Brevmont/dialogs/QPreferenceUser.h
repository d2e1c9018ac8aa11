#pragma once

#include "PixmapWidget.h"

#include <QString>

class QColorLineEdit;
class QFrame;
class QHBoxLayout;

namespace UI {

class QColorCheckBox;
class QColorComboBox;
class QJvLabel;

// Page "User" of the preferences: automatic login with the logged-in user, automatic lock
// or logout after idle minutes and the automatic restore period.
class QPreferenceUser : public PixmapWidget
{
    Q_OBJECT

public:
    explicit QPreferenceUser(QWidget* parent);

    void init();
    void initComboData();
    void LoadPreferenceData();
    void createLine();
    void createWidget();
    void createAutomaticLogin();
    void createAutomaticLock();
    void createAutomaticRestore();
    static int GetTimeIndex(int minutes);

    QColorCheckBox* autoLoginBox() const { return m_pAutoLoginBox; }
    QColorCheckBox* recoveryBox() const { return m_pRecoveryBox; }
    QColorCheckBox* lockBox() const { return m_pLockBox; }
    QColorCheckBox* restoreBox() const { return m_pRestoreBox; }
    QColorComboBox* lockTypeCombo() const { return m_pLockTypeCombo; }
    QColorComboBox* lockTimeCombo() const { return m_pLockTimeCombo; }
    QColorLineEdit* restoreEdit() const { return m_pRestoreEdit; }

    // Page values, taken by the dialog's OK.
    bool m_bAutoLogin = false;
    QString m_strAutoLoginID;
    QString m_strAutoLoginPW;
    bool m_bLastSessionRecovery = false;
    bool m_bLogoutNoConfirm = false;
    bool m_bAutoLockLogout = false;
    int m_nLockType = 0;
    int m_nLockTime = 10;
    bool m_bAutoRestore = false;
    int m_nRestoreMin = 5;

public slots:
    void slotClickedStartAutoLogin(bool on);
    void slotClickedAbnormalLastRecovery(bool on);
    void slotClickedAutoLogout(bool on);
    void slotClickedAutoLock(bool on);
    void slotClickedAutoRestore(bool on);
    void slotSelchangeLockType(int index);
    void slotSelchangeLockTime(int index);
    void slotRestoreEditingFinished();

private:
    // Box, 8-pixel gap, label: the start of an option row.
    QJvLabel* AddOption(QHBoxLayout* row, QWidget* group, QColorCheckBox* box, const QString& text);

    QWidget* m_pLoginGroup = nullptr;
    QWidget* m_pLockGroup = nullptr;
    QWidget* m_pRestoreGroup = nullptr;
    QFrame* m_pLines[2] = {};
    QColorCheckBox* m_pAutoLoginBox = nullptr;
    QColorCheckBox* m_pRecoveryBox = nullptr;
    QColorCheckBox* m_pLogoutBox = nullptr;
    QJvLabel* m_pLogoutLabel = nullptr;
    QColorCheckBox* m_pLockBox = nullptr;
    QColorComboBox* m_pLockTypeCombo = nullptr;
    QColorComboBox* m_pLockTimeCombo = nullptr;
    QColorCheckBox* m_pRestoreBox = nullptr;
    QColorLineEdit* m_pRestoreEdit = nullptr;
    QJvLabel* m_pMinLabel = nullptr;
};

} // namespace UI
