#pragma once

#include "PreferenceData.h"
#include "QBaseDialog.h"

#include <QMap>

class QHBoxLayout;
class QSignalMapper;
class QStackedWidget;

namespace UI {

class PixmapWidget;
class QJvLabel;
class QPreferenceDevice;
class QPreferenceDisplay;
class QPreferenceEmergencyRecord;
class QPreferenceLog;
class QPreferenceSystem;
class QPreferenceUser;

// The "Preference" dialog: a menu of six pages beside the page stack. OK stores the
// pages' values in Preference.xml and, once stored, makes them the hub's preferences;
// close and Cancel change nothing.
class QPreferenceDialog : public QBaseDialog
{
    Q_OBJECT

public:
    enum Page { PageSystem, PageDevice, PageDisplay, PageUser, PageLog, PageEmergencyRecord, PageCount };

    explicit QPreferenceDialog(QWidget* parent = nullptr);

    void init();
    void makeTitleWidget() override;
    void makeContentWidget() override;
    void makeBottomWidget() override;
    void makeContentLeftWidget();
    void makeStackedWidget();
    // Stores data in Preference.xml through the hub; false when it was not written.
    bool SetPreferenceData(_PREFERENCE_DATA data);

    QStackedWidget* stack() const { return m_pStack; }
    QJvLabel* menuLabel(int page) const { return m_mapLabels.value(page); }
    QPreferenceSystem* systemPage() const;
    QPreferenceDevice* devicePage() const;
    QPreferenceDisplay* displayPage() const;
    QPreferenceUser* userPage() const;
    QPreferenceLog* logPage() const;
    QPreferenceEmergencyRecord* emergencyRecordPage() const;

public slots:
    void slotClickedBtnClose();
    void slotClickedBtnOk();
    void slotClickedBtnCancel();
    void slotMapper(int index);

private:
    // The record with the values of the six pages over the hub's current one.
    _PREFERENCE_DATA CollectPages() const;
    template <class Page> Page* PageAt(int index) const;

    QHBoxLayout* m_pContentHLayout = nullptr;
    PixmapWidget* m_pLeftWidget = nullptr;
    QMap<int, QJvLabel*> m_mapLabels;
    QSignalMapper* m_pMapper = nullptr;
    QStackedWidget* m_pStack = nullptr;
};

} // namespace UI
