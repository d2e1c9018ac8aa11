#pragma once

#include "ColorWidget.h"
#include "DeviceInfo.h"
#include "ExportTaskInfo.h"

#include <QDateTime>

#include <functional>
#include <memory>

class CExportExecuter;
class ClipExportSetupDlg;
class ExportStatusDlg;
class JOVPlayBackCtrlManager;
class JOVSearchCalendar;
class QBoxLayout;
struct _EXPORTTASK;
class QDialog;
class QUrl;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class PsButton;
class QJvLabel;
}

// The strip at the top left of the playback control area: the play date-time (a click
// opens the recording calendar) and the event search, export, thumbnail and bookmark
// buttons. It owns the tab's export flow: the clip export dialog, the task it hands to the
// export executer, and the status list kept in step with the executer's messages.
class JOVPlayBackFuncWidget : public ColorWidget
{
    Q_OBJECT

public:
    // Makes the event search popup of a tab; the popup is run modally and then deleted.
    using SearchDialogFactory = std::function<QDialog*(JOVPlayBackCtrlManager*, GUI_SKIN::CSkinEntry*)>;
    using UrlOpener = std::function<bool(const QUrl&)>;
    using Clock = std::function<QDateTime()>;

    JOVPlayBackFuncWidget(JOVPlayBackCtrlManager* manager, QWidget* parent, QColor background);
    ~JOVPlayBackFuncWidget() override;

    static void SetSearchDialogFactory(SearchDialogFactory factory);
    // The clock of the progress throttle, shared by every bar.
    static void SetProgressClock(Clock clock);
    void setUrlOpener(UrlOpener opener) { m_urlOpener = std::move(opener); }

    static void ExecuterMessageHandler(unsigned message, quint64 taskId, quint64 context);

    QString dateTimeText() const;
    JOVSearchCalendar* calendar() const { return m_pCalendar.get(); }
    ClipExportSetupDlg* exportDialog() const { return m_pExportDialog; }
    ExportStatusDlg* statusDialog() const { return m_pStatusDialog; }
    UI::PsButton* button(int index) const { return m_pButtons[index]; }
    UI::QJvLabel* dateTimeLabel() const { return m_pDateTimeLabel; }

    enum Button : int { SearchButton = 0, ExportButton = 1, ThumbnailButton = 2, BookmarkButton = 3, ButtonCount };

signals:
    void addBookMark();
    void prepareExport(quint64 start, quint64 end);
    void prepareEndExport();
    void exportFinish(quint64 taskId);
    void signalShowThumbanil(bool show);

public slots:
    void showCalandar();
    void changePlayTime(const quint64& time);
    void Export();
    void exportSetupFinish(int result);
    void onExportFinish(quint64 taskId);
    void showExportStatus();
    void showSearchDlg();
    void exportStatusUserChange(EXPORT_TASK_INFO info);
    void clearFinishTask();
    void slotShowThumbanil(bool show);
    void slotPreferenceChange();
    void updateExportRight();

private:
    void BuildButtons(QBoxLayout* row);
    void updateDateTimeFormat();
    TySpDeviceInfo PlayedDevice() const;
    void Retry(quint64 taskId);
    // What the recording-information rows show of each channel's recording over the task's
    // range; the task is left as it is when the played device's rows do not cover it.
    void FillRecorded(_EXPORTTASK& task) const;
    // Under the status lock: the message's change of the status map and list.
    void ApplyMessage(unsigned message, quint64 taskId, const _EXPORTTASK& task, int progress);
    bool TakeProgress();
    // Applies a row change on this bar's thread, after the changes posted before it.
    void PostRow(void (ExportStatusDlg::*change)(ExportTaskInfo), const ExportTaskInfo& info);

    JOVPlayBackCtrlManager* m_pManager;
    GUI_SKIN::CSkinEntry* m_pSkin;
    std::unique_ptr<JOVSearchCalendar> m_pCalendar;
    UI::QJvLabel* m_pDateTimeLabel = nullptr;
    UI::PsButton* m_pButtons[ButtonCount] = {};
    ClipExportSetupDlg* m_pExportDialog = nullptr;
    CExportExecuter* m_pExecuter;
    ExportStatusDlg* m_pStatusDialog = nullptr;
    QString m_strDateFormat;
    QString m_strTimeFormat;
    UrlOpener m_urlOpener;
};
