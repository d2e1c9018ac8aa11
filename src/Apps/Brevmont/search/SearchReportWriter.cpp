#include "SearchReportWriter.h"

#include "CPBManage.h"
#include "CsvField.h"
#include "JOVPlayBackCtrlManager.h"
#include "QGlobalConfig.h"
#include "QLoaddingDlg.h"
#include "QSearchTblView.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

SearchReportWriter::FileChooser& Chooser()
{
    static SearchReportWriter::FileChooser chooser;
    return chooser;
}

QString ChooseFile(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)
{
    if (Chooser())
        return Chooser()(parent, caption, proposed, filter);
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

} // namespace

SearchReportWriter::SearchReportWriter(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent)
    : QObject(parent)
    , m_pManager(manager)
    , m_pSkin(skin)
    , m_pParent(parent)
{
    if (QGlobalConfig* config = manager ? manager->globalConfig() : nullptr) {
        const _PREFERENCE_DATA preference = config->GetPreferenceData();
        m_eDateFormat = preference.date_format;
        m_eTimeFormat = preference.time_format;
    }
}

void SearchReportWriter::SetFileChooser(FileChooser chooser)
{
    Chooser() = std::move(chooser);
}

QString SearchReportWriter::rowPattern(SYSTEM_DATE_FORMAT date, SYSTEM_TIME_FORMAT time)
{
    return QSearchTblView::DatePattern(date)
           + (time == TIME_FORMAT_12H ? QStringLiteral("APhh:mm:ss") : QStringLiteral("hh:mm:ss"));
}

QString SearchReportWriter::fileNamePattern(SYSTEM_DATE_FORMAT date, SYSTEM_TIME_FORMAT time)
{
    return QSearchTblView::DatePattern(date).remove(QLatin1Char('-')).trimmed()
           + (time == TIME_FORMAT_12H ? QStringLiteral("APhhmmss") : QStringLiteral("hhmmss"));
}

QString SearchReportWriter::safeNamePart(QString name)
{
    name.remove(QLatin1String(".."));
    QString safe;
    for (const QChar c : name) {
        if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c.category() != QChar::Other_Control)
            safe += c;
    }
    return safe;
}

QString SearchReportWriter::fileName(const Query& query) const
{
    const TySpDeviceInfo device = m_pManager ? m_pManager->getDeviceInfo() : TySpDeviceInfo();
    const QString pattern = fileNamePattern(m_eDateFormat, m_eTimeFormat);
    const QLocale locale;
    return safeNamePart(device ? device->GetDeviceName(true) : QString())
           + (query.kind == EventReport ? tr("Event_") : tr("PosEvent_")) + QLatin1Char('_')
           + locale.toString(query.start, pattern) + QLatin1Char('~') + locale.toString(query.end, pattern)
           + QStringLiteral(".csv");
}

std::vector<_TEXTIN_FILTER_ITEM> SearchReportWriter::textInFilters(const QString& keyword)
{
    std::vector<_TEXTIN_FILTER_ITEM> filters(3);
    filters[0].strKeyword = keyword;
    filters[1].bCaseSensitive = true;
    filters[2].bWholeWord = true;
    return filters;
}

SearchReportWriter::Outcome SearchReportWriter::fail(const QString& text)
{
    m_strError = text;
    qDebug().noquote() << "[SearchReportWriter::write] ERROR -" << text;
    return Failed;
}

QLoaddingDlg* SearchReportWriter::execLoadDialog(const QString& text)
{
    auto* dialog = new QLoaddingDlg(text, m_pParent, m_pSkin);
    dialog->setModal(true);
    dialog->show();
    connect(dialog, &QLoaddingDlg::signalExitLoading, this, &SearchReportWriter::slotExitFlagOn);
    m_bExit = false;
    return dialog;
}

bool SearchReportWriter::requestPage(const Query& query, int page, std::vector<_EventItem>& hits)
{
    CPBManage* manager = m_pManager->getPBManagePtr();
    if (!manager)
        return false;
    hits.clear();
    if (query.kind == PosReport) {
        std::vector<_TEXTIN_FILTER_ITEM> filters = textInFilters(query.keyword);
        return manager->GetReqTextInSearch(page, query.start, query.end, &filters, &hits, kReportPage);
    }
    std::vector<int> types = query.types;
    std::optional<std::vector<QString>> channels = query.channels;
    const int first = page * kReportPage;
    if (!manager->GetReqEventSearch(channels ? &*channels : nullptr, query.start, query.end, first,
                                    first + kReportPage - 1, types, 0))
        return false;
    manager->GetEventList(hits);
    return true;
}

bool SearchReportWriter::writeLine(QSaveFile& file, const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << CsvField(field);
    const QByteArray bytes = (quoted.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8();
    return file.write(bytes) == bytes.size();
}

SearchReportWriter::Outcome SearchReportWriter::writeRows(const Query& query, QSaveFile& file)
{
    const QString third = query.kind == EventReport ? tr("Event") : tr("Description");
    if (!writeLine(file, {tr("Time"), tr("Device"), third}))
        return fail(tr("The report file could not be written: %1").arg(file.errorString()));
    const QString pattern = rowPattern(m_eDateFormat, m_eTimeFormat);
    const QLocale locale;
    const int pages = (query.total + kReportPage - 1) / kReportPage;
    std::vector<_EventItem> hits;
    for (int page = 0; page < pages; ++page) {
        QCoreApplication::processEvents();
        if (m_bExit)
            return Stopped;
        if (!requestPage(query, page, hits))
            return fail(tr("The device could not be searched."));
        for (const _EventItem& hit : hits) {
            const QString text = query.kind == EventReport
                                     ? CPBManage::MatchingFrameTypeToString(hit.nEventType, hit.strText1.toInt(),
                                                                            hit.strText2)
                                     : hit.strRecordText;
            if (!writeLine(file, {locale.toString(hit.dtTime, pattern), hit.strDeviceName, text}))
                return fail(tr("The report file could not be written: %1").arg(file.errorString()));
        }
    }
    return Written;
}

SearchReportWriter::Outcome SearchReportWriter::write(const Query& query)
{
    m_strError.clear();
    if (!m_pManager || !m_pManager->getYVOManagePtr() || !m_pManager->getPBManagePtr())
        return fail(tr("No device is being played back."));
    const QString proposed =
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QDir::separator() + fileName(query);
    const QString path = ChooseFile(m_pParent, tr("CSV Export"), proposed, QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty())
        return Cancelled;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return fail(tr("The report file could not be written: %1").arg(file.errorString()));
    QPointer<QLoaddingDlg> loading = execLoadDialog(tr("Please wait."));
    const Outcome outcome = query.total > 0 ? writeRows(query, file) : Written;
    if (loading)
        loading->slotClickedButton();
    if (outcome != Written) {
        file.cancelWriting();
        return outcome;
    }
    if (!file.commit())
        return fail(tr("The report file could not be written: %1").arg(file.errorString()));
    qDebug("[SearchReportWriter::write] complete");
    return Written;
}
