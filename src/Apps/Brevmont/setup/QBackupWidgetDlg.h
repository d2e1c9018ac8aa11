#pragma once

#include <QDialog>

class QGlobalConfig;
class QPixmap;
struct SvSetupContainer;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class PixmapWidget;
class QTextColorButton;
} // namespace UI

// One half of the Backup tab: the export of the configuration database (kind 0) or the
// import of a backup staged for the next start (kind 1), with its picture, button and text.
class QBackupWidgetDlg : public QDialog
{
    Q_OBJECT

public:
    enum Kind : unsigned char { Export = 0, Import = 1 };

    QBackupWidgetDlg(QWidget* parent, Qt::WindowFlags flags, unsigned char kind);

    // True once an import is staged: the setup window then collects nothing.
    bool CheckUpdate() const { return m_bPendingImport; }
    UI::QTextColorButton* Button() const { return m_pButton; }
    void reject() override;
    int LoadToDlgItems(QGlobalConfig* config);
    int SaveToDlgItems(QGlobalConfig* config);

    // The work directory and the files of the configuration database in it.
    static QString WorkDirectory();
    static QString DatabasePath();
    static QString StagedImportPath();

public slots:
    void slotClickedMenuButton();

private:
    void BuildButton();
    void BuildLayout();
    QString StartFolder() const;
    QString Filter() const;
    void RunExport();
    void RunImport();
    void ShowBox(int icon, const QString& text);

    QPixmap* m_pPixmap = nullptr;
    UI::PixmapWidget* m_pPixmapWidget = nullptr;
    UI::QTextColorButton* m_pButton = nullptr;
    unsigned char m_nKind;
    GUI_SKIN::CSkinEntry* m_pSkin;
    SvSetupContainer* m_pSetupContainer;
    bool m_bPendingImport = false;
};
