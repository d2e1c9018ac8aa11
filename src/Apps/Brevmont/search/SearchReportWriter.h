#pragma once

#include "PreferenceData.h"
#include "_EventItem.h"
#include "_TEXTIN_FILTER_ITEM.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class JOVPlayBackCtrlManager;
class QLoaddingDlg;
class QSaveFile;
class QWidget;
namespace GUI_SKIN {
class CSkinEntry;
}

// The CSV reports of the last event or text-input search: the device is asked again in
// pages of 100 for the stored query, and every hit becomes a line of time, device and
// event name or text. The file is written whole or not at all.
class SearchReportWriter : public QObject
{
    Q_OBJECT

public:
    // The chooser of the target file: the chosen path, empty when cancelled.
    using FileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& proposed,
                                              const QString& filter)>;
    enum Kind { EventReport, PosReport };
    enum Outcome { Written, Cancelled, Stopped, Failed };

    // The search a report repeats.
    struct Query
    {
        Kind kind = EventReport;
        int total = 0;
        QDateTime start;
        QDateTime end;
        std::vector<int> types;            // event reports
        std::optional<std::vector<QString>> channels; // event reports: device GUIDs; none: the playback set
        QString keyword;                   // text-input reports
    };

    static constexpr int kReportPage = 100;

    SearchReportWriter(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent);

    // Replaces the save dialog; null restores the platform's.
    static void SetFileChooser(FileChooser chooser);

    // Asks for the file and writes the report; errorText() tells a failure.
    Outcome write(const Query& query);
    QString errorText() const { return m_strError; }

    static QString rowPattern(SYSTEM_DATE_FORMAT date, SYSTEM_TIME_FORMAT time);
    static QString fileNamePattern(SYSTEM_DATE_FORMAT date, SYSTEM_TIME_FORMAT time);
    // The proposed file name: the device name with no path parts, the kind, the range.
    QString fileName(const Query& query) const;
    // The device name as a file name part: no "/", "\", ".." or control characters.
    static QString safeNamePart(QString name);
    // The three filters of a text-input search: keyword, case-sensitive, whole word.
    static std::vector<_TEXTIN_FILTER_ITEM> textInFilters(const QString& keyword);

public slots:
    void slotExitFlagOn() { m_bExit = true; }

private:
    Outcome fail(const QString& text);
    QLoaddingDlg* execLoadDialog(const QString& text);
    // One page of the query's hits; false when the device did not answer.
    bool requestPage(const Query& query, int page, std::vector<_EventItem>& hits);
    bool writeLine(QSaveFile& file, const QStringList& fields);
    Outcome writeRows(const Query& query, QSaveFile& file);

    JOVPlayBackCtrlManager* m_pManager;
    GUI_SKIN::CSkinEntry* m_pSkin;
    QWidget* m_pParent;
    SYSTEM_DATE_FORMAT m_eDateFormat = DATE_FORMAT_YMD;
    SYSTEM_TIME_FORMAT m_eTimeFormat = TIME_FORMAT_24H;
    bool m_bExit = false;
    QString m_strError;
};
