#pragma once

#include "QEventSettingDialog.h"

#include <QString>

class QMediaPlayer;
class QPirelButton;
class QPirelLineEdit;

namespace UI {

class QColorComboBox;

// "Sound": the built-in sound or a user's file, picked or typed, with a preview. The path
// is the built-in sound's resource URL, a file's path or empty. A typed path that names no
// sound the program can play is refused at OK, with the reason.
class QEventSoundDialog : public QEventSettingDialog
{
    Q_OBJECT

public:
    explicit QEventSoundDialog(QWidget* parent);

    void makeContentWidget() override;
    // Stores the path and shows its file name; the list stays as it is.
    void SetSoundFilePath(QString path);
    QString GetSoundFilePath() const { return m_strPath; }

    QColorComboBox* SoundCombo() const { return m_pCombo; }
    QPirelLineEdit* FileEdit() const { return m_pEdit; }
    QPirelButton* FolderButton() const { return m_pFolderButton; }
    QPirelButton* PlayButton() const { return m_pPlayButton; }
    // Null until the first play.
    QMediaPlayer* Player() const { return m_pPlayer; }

public slots:
    void slotClickedBtnFolder();
    void slotClickedBtnSound();
    void slotComboBoxIndexChanged(int index);
    void slotPathTyped(const QString& path);

protected:
    bool CanAccept() override;

private:
    QColorComboBox* m_pCombo = nullptr;
    QPirelLineEdit* m_pEdit = nullptr;
    QPirelButton* m_pFolderButton = nullptr;
    QPirelButton* m_pPlayButton = nullptr;
    QMediaPlayer* m_pPlayer = nullptr;
    QString m_strPath;
    // The path is what the operator typed, not yet looked at.
    bool m_bTyped = false;
};

} // namespace UI
