/*
 * Revolves around one path, m_strPath, written by the list, the file chooser, the line edit and
 * SetSoundFilePath. Each writer also sets m_bTyped, which tells CanAccept whether the path came
 * from the keyboard and has to be examined before OK ends the dialog. The play button reads the
 * same path, so the preview uses what GetSoundFilePath returns.
 */
#include "QEventSoundDialog.h"

#include "CSetupFileChooser.h"
#include "CWaveFileInfo.h"
#include "PirelInputFactory.h"
#include "QColorComboBox.h"
#include "SvSetupContainer.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFileInfo>
#include <QHBoxLayout>
#include <QMediaPlayer>
#include <QUrl>
#include <QVBoxLayout>

namespace UI {

namespace {

constexpr quint32 kComboDescription = 4;
constexpr quint16 kSoundFont = 19;
constexpr quint32 kFolderImage = 93;
constexpr quint32 kPlayImage = 94;
constexpr int kVolume = 50;

// A resource of the skin ("qrc:" or ":/"), else a file of the disk.
QUrl SoundUrl(const QString& path)
{
    // QUrl needs the scheme: ":/a.wav" becomes "qrc:/a.wav", "qrc:/a.wav" stays as it is, and
    // "C:/a.wav" becomes a local file URL.
    if (path.startsWith(QLatin1String("qrc:")) || path.startsWith(QLatin1String(":/")))
        return path.startsWith(QLatin1Char(':')) ? QUrl(QLatin1String("qrc") + path) : QUrl(path);
    return QUrl::fromLocalFile(path);
}

QPirelButton* ImageButton(quint32 image, QWidget* parent)
{
    return CreatePirelButton(ePirelType(8), QSize(28, 28), QString(), image, eImgType(2), parent,
                             QPirelButton::eBA_None);
}

} // namespace

QEventSoundDialog::QEventSoundDialog(QWidget* parent)
    : QEventSettingDialog(parent, QT_TRANSLATE_NOOP("QEventSettingDialog", "Sound"),
                          QT_TRANSLATE_NOOP("QEventSettingDialog", "OK"))
{
    // Has to come first, since the widgets connected below are made in makeContentWidget.
    Build();
    if (m_pFolderButton)
        connect(m_pFolderButton, &QAbstractButton::clicked, this, &QEventSoundDialog::slotClickedBtnFolder);
    if (m_pPlayButton)
        connect(m_pPlayButton, &QAbstractButton::clicked, this, &QEventSoundDialog::slotClickedBtnSound);
    // textEdited reports typing but not setText. With textChanged, the bare file name shown by
    // SetSoundFilePath would come back and overwrite the full path.
    if (m_pEdit)
        connect(m_pEdit, &QLineEdit::textEdited, this, &QEventSoundDialog::slotPathTyped);
    // Connected before the list is filled: the first item added to an empty combo box becomes
    // current and signals it, which stores the built-in path.
    connect(m_pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QEventSoundDialog::slotComboBoxIndexChanged);
    GUI_SKIN::CSkinEntry* skin = SvSetupContainer::Get()->skinEntry;
    m_pCombo->addItem(QIcon(), QStringLiteral("SELVANTA %1").arg(1), skin ? skin->get_wav_path(0) : QString());
    // This entry carries no data, so choosing it empties the path until a file is picked or typed.
    m_pCombo->addItem(QIcon(), tr("USER MODE"));
    m_pCombo->setCurrentIndex(0);
}

void QEventSoundDialog::makeContentWidget()
{
    GUI_SKIN::CSkinEntry* skin = SvSetupContainer::Get()->skinEntry;
    const QFont* font = skin ? skin->get_font(kSoundFont) : nullptr;
    m_pCombo = new QColorComboBox(this, SvSetupContainer::Get()->mainContainer);
    m_pCombo->setFixedSize(276, 28);
    m_pCombo->setDrawLine(false);
    m_pCombo->setAutoFillBackground(true);
    if (font)
        m_pCombo->setFont(*font);
    if (const GUI_SKIN::TEXT_BUTTON* description = skin ? skin->get_text_button_info(kComboDescription) : nullptr)
        m_pCombo->ApplyDescription(*description);

    m_pEdit = CreatePirelLineEdit(ePirelType(4), QString(), this, QPirelLineEdit::eLEA_None);
    if (m_pEdit)
        m_pEdit->setFixedSize(208, 28);
    m_pFolderButton = ImageButton(kFolderImage, this);
    m_pPlayButton = ImageButton(kPlayImage, this);

    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // The casts give the list one element type; a widget that could not be made is left out of the
    // row.
    for (QWidget* widget : {static_cast<QWidget*>(m_pEdit), static_cast<QWidget*>(m_pFolderButton),
                            static_cast<QWidget*>(m_pPlayButton)}) {
        if (widget)
            row->addWidget(widget);
    }
    QVBoxLayout* column = ContentColumn();
    column->addWidget(m_pCombo);
    column->addSpacing(6);
    column->addLayout(row);
}

// For "/a/b.wav" the edit shows "b.wav" while the full path is kept. The path counts as not typed,
// so OK takes it without looking at the file.
void QEventSoundDialog::SetSoundFilePath(QString path)
{
    m_strPath = path;
    m_bTyped = false;
    if (m_pEdit)
        m_pEdit->setText(QFileInfo(path).fileName());
}

void QEventSoundDialog::slotComboBoxIndexChanged(int index)
{
    SetSoundFilePath(m_pCombo->itemData(index).toString());
}

void QEventSoundDialog::slotClickedBtnFolder()
{
    const QString path = CSetupFileChooser::Choose(CSetupFileChooser::OpenFile, nullptr, tr("Select Sound file"),
                                                   QString(), tr("wav files (*.wav);;All files (*.*)"));
    // An empty result leaves the former path and text in place. A chosen file is shown with its
    // full path, unlike in SetSoundFilePath.
    if (path.isEmpty())
        return;
    m_strPath = path;
    m_bTyped = false;
    if (m_pEdit)
        m_pEdit->setText(path);
}

void QEventSoundDialog::slotPathTyped(const QString& path)
{
    m_strPath = path;
    m_bTyped = true;
}

bool QEventSoundDialog::CanAccept()
{
    // An empty path is accepted, and so is one that was not typed.
    if (!m_bTyped || m_strPath.isEmpty())
        return true;
    // Fault gives the reason as text; an empty text means there is nothing to object to.
    const QString fault = CWaveFileInfo::Fault(m_strPath);
    if (fault.isEmpty())
        return true;
    ShowNotice(QColorMessageBox::Warning, QString(), tr("The sound file %1 cannot be played: %2").arg(m_strPath, fault));
    return false;
}

void QEventSoundDialog::slotClickedBtnSound()
{
    if (!m_pPlayer)
        m_pPlayer = new QMediaPlayer(this);
    // Stopping before the path is tested lets a press with an empty path silence a preview that is
    // still running.
    m_pPlayer->stop();
    if (m_strPath.isEmpty())
        return;
    m_pPlayer->setMedia(SoundUrl(m_strPath));
    m_pPlayer->setVolume(kVolume);
    m_pPlayer->play();
}

} // namespace UI
