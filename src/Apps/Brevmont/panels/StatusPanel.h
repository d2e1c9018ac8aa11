#pragma once

#include "DispPanel.h"

#include <QMutex>
#include <QString>

#include <array>
#include <functional>

class MainFrame_callback;
class QDeviceTreeView;
class QGlobalConfig;
class QHBoxLayout;
class QPirelButton;
class QVBoxLayout;
class SvContainer;
namespace UI {
class PixmapWidget;
class PsButton;
class QJvLabel;
}

namespace SELVANTAV2 {

// The Status tab: counters of all, disconnected, connected and recording devices over the
// device status list of every device the user may use, refreshed when the status manager
// asks, with a CSV export and a full-screen button.
class StatusPanel : public DispPanel
{
    Q_OBJECT

public:
    // Asks for the file to save to: (parent, caption, folder, filter) -> name; empty cancels.
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    enum Counter { AllDevices = 0, Disconnected, Connected, Recording, CounterCount };

    StatusPanel(QGlobalConfig* config, QWidget* parent, SvContainer* container, MainFrame_callback* callback,
                int index);
    ~StatusPanel() override;

    void UpdateDeviceTitle(int, QString) override {}
    bool Initialize() override;
    void setFullScreen(bool on) override;
    void currentPage(int) override {}
    int currentPage() override { return 0; }
    void processPreChangeMainPanel() override {}
    void processPostChangeMainPanel() override {}

    void UpdateStatusSummary();
    QDeviceTreeView* StatusTree() const { return m_pStatusTree; }
    QString CounterText(Counter counter) const;
    UI::PsButton* FullScreenButton() const { return m_pFullScreenButton; }
    QPirelButton* CsvButton() const { return m_pCsvButton; }
    QString CsvFolder() const { return m_strCsvFolder; }
    // Replaces the save dialog of the CSV export (tests).
    static void SetFileChooser(FileChooser chooser);

signals:
    void signalChangeLiveClose();

public slots:
    void slotChangeLoginStatus(bool loggedIn);
    void ChangeDeviceInfo(bool);
    void slotClickFullScreen();
    void slotClickCSVExport();

private:
    void initLayout();
    void createStatusInfo();
    void createStatusSummaryWidget();
    UI::PixmapWidget* createStatusSummayDetail();
    void createBottomMenuBar();
    // One counter group: its items left to right, the count label kept.
    QWidget* NewCounterGroup(const QString& caption, int iconId, bool disabledIcon, bool leadingPixel,
                             Counter counter);
    bool WriteCsv(const QString& fileName, const QStringList& lines);
    void ShowWriteFailure(const QString& fileName);

    bool m_bFullScreen = false;
    UI::PsButton* m_pFullScreenButton = nullptr;
    QPirelButton* m_pCsvButton = nullptr;
    QVBoxLayout* m_pPanelLayout = nullptr;
    UI::PixmapWidget* m_pSummaryStrip = nullptr;
    UI::PixmapWidget* m_pBottomBar = nullptr;
    UI::PixmapWidget* m_pStatusArea = nullptr;
    QHBoxLayout* m_pCounterLayout = nullptr;
    QDeviceTreeView* m_pStatusTree = nullptr;
    std::array<UI::QJvLabel*, CounterCount> m_countLabels{};
    int m_nAllCount = 0;
    int m_nConnectedCount = 0;
    int m_nRecordingCount = 0;
    int m_nDisconnectedCount = 0;
    QMutex m_mtRefresh;
    QString m_strCsvFolder;
};

} // namespace SELVANTAV2
