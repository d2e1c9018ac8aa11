/*
 * Builds one half of the backup page and runs its action when the button is clicked. The kind
 * given to the constructor picks the caption, picture, texts and, in slotClickedMenuButton, the
 * export or the import. An export brings the configuration database up to date and then copies it
 * to the chosen file. An import only stages the chosen file beside the live database, sets the
 * flag that CheckUpdate reports and offers a restart. Both end quietly when the file chooser is
 * cancelled and show a warning when the copy fails.
 */
#include "QBackupWidgetDlg.h"

#include "CPrivateFiles.h"

#include "CConfigBackupFiles.h"
#include "CSetupFileChooser.h"
#include "KitSkin.h"
#include "PixmapWidget.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QTextColorButton.h"
#include "SetupSkinIds.h"
#include "SvContainer.h"
#include "SvSetupContainer.h"

#include <Basis/Common/CSkinEntry.h>
#include <Basis/Common/DatabaseNames.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

const QColor kWarningColour(255, 97, 66);

QString InFolder(const QString& folder, const QString& name)
{
    return QStringLiteral("%1/%2").arg(folder, name);
}

// The widget centred between two expanding spacers.
void AddCentred(QVBoxLayout* column, QWidget* widget)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    column->addLayout(row);
}

} // namespace

QBackupWidgetDlg::QBackupWidgetDlg(QWidget* parent, Qt::WindowFlags flags, unsigned char kind)
    : QDialog(parent, flags)
    , m_nKind(kind)
    , m_pSetupContainer(SvSetupContainer::Get())
{
    m_pSkin = m_pSetupContainer->skinEntry;
    // Without a skin the half stays empty, with neither button nor texts.
    if (!m_pSkin)
        return;
    // Replaces the flags passed in and with them the dialog window type, so the half is embedded
    // in its parent instead of opening as a window.
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAttribute(Qt::WA_DeleteOnClose, true);
    // The button comes first because BuildButton also looks up the picture that BuildLayout
    // places.
    BuildButton();
    BuildLayout();
}

void QBackupWidgetDlg::BuildButton()
{
    const GUI_SKIN::TEXT_BUTTON* style = m_pSkin->get_text_button_info(SetupSkinIds::kBackupButton);
    // No style means no button and no picture either; BuildLayout checks for both and still adds
    // the texts.
    if (!style)
        return;
    m_pButton = new UI::QTextColorButton(this, 4, QString());
    KitSkin::DressTextButton(m_pButton, style);
    if (const QFont* font = m_pSkin->get_font(SetupSkinIds::kButtonFont))
        m_pButton->setFont(*font);
    m_pButton->SetSize(style->size);
    // Takes the place of the general button font set above, which remains when the skin lacks this
    // one.
    if (const QFont* font = m_pSkin->get_font(SetupSkinIds::kBackupButtonFont))
        m_pButton->setFont(*font);
    m_pButton->setText(m_nKind == Export ? tr("Export") : tr("Import"));
    const GUI_SKIN::PIXIMG* picture = m_pSkin->get_pixmap_image(m_nKind == Export ? SetupSkinIds::kExportPicture
                                                                                   : SetupSkinIds::kImportPicture);
    m_pPixmap = picture ? picture->pixmap : nullptr;
    connect(m_pButton, &QAbstractButton::clicked, this, &QBackupWidgetDlg::slotClickedMenuButton);
}

void QBackupWidgetDlg::BuildLayout()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignCenter);
    column->addStretch();
    if (m_pPixmap) {
        m_pPixmapWidget = new UI::PixmapWidget(this, QString());
        m_pPixmapWidget->setPixmap(m_pPixmap, 0);
        if (const QColor* colour = m_pSkin->get_skin_color(SetupSkinIds::kPageColour))
            m_pPixmapWidget->setColors(*colour);
        m_pPixmapWidget->setFixedSize(m_pPixmap->size());
        AddCentred(column, m_pPixmapWidget);
    }
    column->addSpacing(10);
    if (m_pButton)
        AddCentred(column, m_pButton);
    column->addSpacing(42);
    // Adds one centred line of text; the font is left at the label's default when the skin has
    // none.
    auto addLine = [this, column](const QString& text, const QColor& colour) {
        auto* label = new QLabel(text, this);
        if (const QFont* font = m_pSkin->get_font(SetupSkinIds::kBackupTextFont))
            label->setFont(*font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
        AddCentred(column, label);
    };
    auto textColour = [this](quint16 id) {
        const QColor* colour = m_pSkin->get_skin_text_color(id);
        // A colour missing from the skin becomes an invalid QColor.
        return colour ? *colour : QColor();
    };
    if (m_nKind == Export) {
        addLine(QStringLiteral("Device, User, Backup all settings associated with the event."),
                textColour(SetupSkinIds::kExportText));
    } else {
        addLine(QStringLiteral("Device, User, Backup all the settings associated with the event."),
                textColour(SetupSkinIds::kImportText));
        column->addSpacing(8);
        // Only the import half warns, in a fixed colour that does not depend on the skin.
        addLine(QStringLiteral("All previous settings registered will be deleted."), kWarningColour);
    }
    column->addStretch();
}

// Empty so that Escape, which QDialog turns into reject, does not hide this half of the page.
void QBackupWidgetDlg::reject() {}

// Nothing on this half is read from or written to the configuration object, so loading and saving
// both just report 0.
int QBackupWidgetDlg::LoadToDlgItems(QGlobalConfig*)
{
    return 0;
}

int QBackupWidgetDlg::SaveToDlgItems(QGlobalConfig*)
{
    return 0;
}

QString QBackupWidgetDlg::WorkDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString QBackupWidgetDlg::DatabasePath()
{
    return InFolder(WorkDirectory(), QLatin1String(DatabaseName::ConfigDatabaseFile));
}

QString QBackupWidgetDlg::StagedImportPath()
{
    // Another file name in the same folder, so staging leaves the live database untouched.
    return InFolder(WorkDirectory(), QLatin1String(DatabaseName::ConfigDatabaseBackupFile));
}

QString QBackupWidgetDlg::StartFolder() const
{
    const QGlobalConfig* config = m_pSetupContainer->setupConfig;
    // Without a configuration the name is empty and the path is the documents folder with a
    // trailing slash.
    const QString appName = config ? config->GetLogoInfo()->AppName : QString();
    return InFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), appName);
}

QString QBackupWidgetDlg::Filter() const
{
    return tr("Backup file(*.db3)");
}

void QBackupWidgetDlg::slotClickedMenuButton()
{
    // Both folders are made before the chooser opens: an import is staged in the first, and the
    // chooser starts in the second.
    CPrivateFiles::MakeFolder(WorkDirectory());
    QDir().mkpath(StartFolder());
    if (m_nKind == Export)
        RunExport();
    else
        RunImport();
}

void QBackupWidgetDlg::ShowBox(int icon, const QString& text)
{
    QColorMessageBox box(static_cast<QColorMessageBox::Icon>(icon), QString(), text, QColorMessageBox::DoneOnly, this,
                         m_pSetupContainer->mainContainer);
    // The box lives on the stack, so closing it must not delete it.
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    box.exec();
}

void QBackupWidgetDlg::RunExport()
{
    const QString target = CSetupFileChooser::Choose(CSetupFileChooser::SaveFile, this,
                                                     tr("Export Setup Infomation"), StartFolder(), Filter());
    if (target.isEmpty())
        return;
    // This has to come before the copy, so that the exported file is taken after the update.
    if (QGlobalConfig* config = m_pSetupContainer->setupConfig)
        config->UpdateConfigDatabase();
    QString reason;
    // Success shows no message; the reason for a failure goes to the log, while the user sees only
    // a general text.
    if (CConfigBackupFiles::Export(target, &reason))
        return;
    qWarning().noquote() << "[QBackupWidgetDlg::RunExport] Failed DB File Copy -" << reason;
    ShowBox(QColorMessageBox::Warning, QStringLiteral("Export failure."));
}

void QBackupWidgetDlg::RunImport()
{
    const QString source = CSetupFileChooser::Choose(CSetupFileChooser::OpenFile, nullptr,
                                                     tr("Import Setup Infomation"), StartFolder(), Filter());
    if (source.isEmpty())
        return;
    QString reason;
    // On failure the pending flag is left alone, so an import staged earlier still counts.
    if (!CConfigBackupFiles::Stage(source, StagedImportPath(), &reason)) {
        qWarning().noquote() << "[QBackupWidgetDlg::RunImport] Failed DB File Copy -" << reason;
        ShowBox(QColorMessageBox::Warning, QStringLiteral("Import failure.\n%1").arg(reason));
        return;
    }
    // Set before the box opens, because exec runs an event loop in which CheckUpdate may already
    // be asked. Nothing here clears it again.
    m_bPendingImport = true;
    // Built here and not through ShowBox, because the clicked button is needed afterwards.
    QColorMessageBox box(QColorMessageBox::Information, QString(), QStringLiteral("Please restart a program."),
                         QColorMessageBox::DoneOnly, this, m_pSetupContainer->mainContainer);
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    box.exec();
    SvContainer* container = m_pSetupContainer->mainContainer;
    // Any other way out of the box skips the restart, but the import stays staged and the flag
    // stays set.
    if (box.clickedButtonId == 4 && container)
        container->COMMAND(SvContainer::kMainFrame, SvContainer::kRestartProgram, 0);
}
