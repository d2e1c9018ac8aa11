#pragma once

#include "DispPanel.h"

#include <QDateTime>
#include <QList>

class MainFrame_callback;
class QBoxLayout;
class QCommonTblListModel;
class QGlobalConfig;
class QJOVDateTimePickWidget;
class QSearchTblView;
class SvContainer;
struct _PREFERENCE_DATA;
namespace UI {
class PsButton;
class QColorComboBox;
}

namespace SELVANTAV2 {

// The Log tab: the activity log of one category (System, Device, User) between two moments,
// each widened to the log's start or to now by its toggle, listed in the result table.
class LogPanel : public DispPanel
{
    Q_OBJECT

public:
    LogPanel(QGlobalConfig* config, QWidget* parent, SvContainer* container, MainFrame_callback* callback, int index);
    ~LogPanel() override;

    bool Initialize() override;
    void UpdateDeviceTitle(int, QString) override {}
    void setFullScreen(bool) override {}
    void currentPage(int) override {}
    int currentPage() override { return 0; }
    void processPreChangeMainPanel() override {}
    void processPostChangeMainPanel() override {}
    // Reformats the listed rows' times; nothing is searched again.
    void OnUpDatePreference() override;
    void CreateMenuButtons() {}

    // The text of a log kind in the category's table; the kind's number outside it.
    static QString LogKindText(int category, int kind);
    // A picker's wall-clock value as local time.
    static QDateTime LocalValue(const QDateTime& shown);

    UI::QColorComboBox* CategoryCombo() const { return m_pCategoryCombo; }
    QJOVDateTimePickWidget* StartPicker() const { return m_pStartPicker; }
    QJOVDateTimePickWidget* EndPicker() const { return m_pEndPicker; }
    UI::PsButton* StartAllTimeButton() const { return m_pStartAllButton; }
    UI::PsButton* EndAllTimeButton() const { return m_pEndAllButton; }
    UI::PsButton* SearchButton() const { return m_pSearchButton; }
    QSearchTblView* ResultTable() const { return m_pResultTable; }
    QCommonTblListModel* ResultModel() const { return m_pResultModel; }

signals:
    // Emitted before a login without the log right closes the panel.
    void signalChangeLiveClose();

public slots:
    void slotSearchLog();
    void slotStartTimeCheckChange(bool selected);
    void slotEndTimeCheckChange(bool selected);
    void slotFullScreen();
    void slotLogTypeComboChange(int index);
    void slotChangeLoginStatus(bool loggedIn);

private:
    void createMainWidget(QBoxLayout* layout);
    void createMenubar(QBoxLayout* layout);
    QWidget* NewFilterBox(QWidget* parent);
    UI::PsButton* NewAllTimeButton(QWidget* parent);
    int CurrentCategory() const;
    bool MayRead() const;
    void ShowMessage(const QString& text);
    void ClearRows();

    UI::QColorComboBox* m_pCategoryCombo = nullptr;
    QJOVDateTimePickWidget* m_pStartPicker = nullptr;
    QJOVDateTimePickWidget* m_pEndPicker = nullptr;
    UI::PsButton* m_pStartAllButton = nullptr;
    UI::PsButton* m_pEndAllButton = nullptr;
    UI::PsButton* m_pSearchButton = nullptr;
    QSearchTblView* m_pResultTable = nullptr;
    QCommonTblListModel* m_pResultModel = nullptr;
    _PREFERENCE_DATA* m_pPreference = nullptr;
    // The times of the listed rows, in row order.
    QList<QDateTime> m_rowTimes;
};

} // namespace SELVANTAV2
