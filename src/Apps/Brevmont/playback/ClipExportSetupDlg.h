/*
 * Declares a dialog that holds the operator's choices in plain members and mirrors them in its
 * widgets. The caller constructs it with a manager that must not be null, calls initState for a
 * device, and reads the choice after acceptance. Slots take edits from the pickers, toggles and
 * path field, range changes from the manager, and size replies for earlier requests. Times are
 * timeline seconds and become date-times just at the pickers and the size request.
 */
#pragma once

#include "ClipExportChoice.h"
#include "DeviceInfo.h"

#include <QDialog>

class FrameLessTitle;
class JOVPlayBackCtrlManager;
class QBoxLayout;
class QJOVDateTimePickWidget;
class QExportTblView;
class QLabel;
class QLineEdit;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class PsButton;
class QTextColorButton;
}

// The clip export dialog of a playback tab: range, stream, channels, format, password and
// path, with the device's size estimate. It starts nothing: the function bar reads the
// choice after it was accepted.
class ClipExportSetupDlg : public QDialog
{
    Q_OBJECT

public:
    ClipExportSetupDlg(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent);

    void initState(QSharedPointer<DEVICE_INFO> device, quint64 recStart, quint64 recEnd, quint64 exportStart,
                   quint64 exportEnd);
    quint64 getCheckDevice() const;
    QList<TySpDeviceInfo> getCheckedDevices() const;
    ClipExportChoice choice() const;
    void setStartDateTime(quint64 time);
    void setEndDateTime(quint64 time);
    void setRecRange(quint64 start, quint64 end);

    quint64 exportStart() const { return m_nExportStart; }
    quint64 exportEnd() const { return m_nExportEnd; }
    // The last path the dialog built or accepted; it can differ from the field's text, which
    // choice() returns, while an edit is in progress.
    QString filePath() const { return m_strFilePath; }
    QString sizeText() const;
    QExportTblView* channelTable() const { return m_pChannels; }
    QJOVDateTimePickWidget* startPicker() const { return m_pStartPicker; }
    QJOVDateTimePickWidget* endPicker() const { return m_pEndPicker; }
    QLineEdit* pathEdit() const { return m_pPathEdit; }
    QLineEdit* passwordEdit() const { return m_pPasswordEdit; }

public slots:
    void changeStartDateTime(const QDateTime& time);
    void changeEndDateTime(const QDateTime& time);
    void changeExportRange(quint64 start, quint64 end);
    void refreshFileSize();
    // Expects one call per request, in request order, with the address of the session that
    // answered; a size of all bits set means unknown.
    void slotExportSize(quintptr session, quint64 size);
    void clipExportCheck(bool checked);
    void movieExportCheck(bool checked);
    void passwordUseCheck(bool checked);
    void slotMainStreamCheck(bool checked);
    void slotSecondStreamCheck(bool checked);
    void slotFileNameChangeed();
    void showExistingDirectory();
    void moveWindow(const QPoint& point);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildControls();
    QBoxLayout* TitledRow(const char* title);
    UI::PsButton* NewToggle(const QString& name, const char* text, QBoxLayout* row);
    QJOVDateTimePickWidget* NewPicker(const char* title, QBoxLayout* main);
    void Connect();
    void FillChannels();
    void updateFilePath();
    QString PathFor(const QString& folder, const QString& name) const;
    void ShowSize(const QString& value);
    void SetToggle(UI::PsButton* toggle, bool selected, bool enabled);
    void ShowPicker(QJOVDateTimePickWidget* picker, quint64 time);
    void ApplyRange(quint64 start, quint64 end);

    // Used without a null check throughout, so it must outlive the dialog; the skin pointer may be
    // null.
    JOVPlayBackCtrlManager* m_pManager;
    GUI_SKIN::CSkinEntry* m_pSkin;
    QSharedPointer<DEVICE_INFO> m_spDevice;
    quint64 m_nRecStart = 0;
    quint64 m_nRecEnd = 0;
    // Operator edits keep the start at least one second below the end and not before m_nRecStart.
    quint64 m_nExportStart = 0;
    quint64 m_nExportEnd = 0;
    quint64 m_nSizeEstimate = 0;
    // Index of the newest size request, and below it that of the last reply; -1 means none since
    // initState. A reply counts as current when it brings the two level.
    int m_nRequests = -1;
    int m_nReplies = -1;
    // 1 is the high stream, 0 the low one.
    int m_nStream = 1;
    int m_nFormat = ClipExportChoice::FormatVideoFile;
    // Stops the automatic name from overwriting one that the operator typed.
    bool m_bNameEdited = false;
    QString m_strFolder;
    // The bare name, without folder, extension or the _[CH] suffix that PathFor adds for video
    // files.
    QString m_strFileName;
    QString m_strFilePath;

    FrameLessTitle* m_pTitle = nullptr;
    QJOVDateTimePickWidget* m_pStartPicker = nullptr;
    QJOVDateTimePickWidget* m_pEndPicker = nullptr;
    UI::PsButton* m_pHighStream = nullptr;
    UI::PsButton* m_pLowStream = nullptr;
    QLabel* m_pSizeLabel = nullptr;
    UI::PsButton* m_pRefresh = nullptr;
    QExportTblView* m_pChannels = nullptr;
    UI::PsButton* m_pViewer = nullptr;
    UI::PsButton* m_pVideo = nullptr;
    UI::PsButton* m_pPasswordToggle = nullptr;
    QLineEdit* m_pPasswordEdit = nullptr;
    QLineEdit* m_pPathEdit = nullptr;
    UI::PsButton* m_pFolderButton = nullptr;
    UI::QTextColorButton* m_pExport = nullptr;
    UI::QTextColorButton* m_pCancel = nullptr;
};
