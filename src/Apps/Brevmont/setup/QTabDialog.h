#pragma once

#include "ESetupClassification.h"
#include "QMenuDialog.h"
#include "QMenuWidget.h"

#include <QByteArray>
#include <QColor>
#include <QDialog>
#include <QPen>
#include <QString>

#include <functional>

class QBoxLayout;
class QGlobalConfig;
struct SvSetupContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

// A setup page host: a menu bar and up to five pages, one per menu item, of which one
// is shown at a time.
class QTabDialog : public QDialog, public QMenuWidget::Callback
{
    Q_OBJECT

public:
    static constexpr int kPageSlots = 5;
    // Makes the page of a class in place of the class itself; tests put their own pages
    // into the hosts this way.
    using PageMaker = std::function<QMenuDialog*(QWidget* parent)>;

    QTabDialog(QWidget* parent, Qt::WindowFlags flags);
    ~QTabDialog() override;

    // Adds one page of class Page under a menu item titled caption.
    template <class Page> void InitMenu(ESetupClassification classification, void* data, QString caption)
    {
        AddPage(Page::staticMetaObject.className(), [](QWidget* parent) { return new Page(parent, {}); },
                classification, data, caption);
    }
    // Applies the skin to the menu bar.
    void setMenuUi();
    void SetBackgroundColor(const QColor& colour) { m_backgroundColor = colour; }
    void SetLineInfo(int width, QColor colour);
    QMenuWidget* GetMenu() const { return m_pMenu; }
    // The page of the menu item at index; null when none.
    QMenuDialog* GetPage(int index) const;

    virtual void UpdateData(bool flag);
    void OnMenuWigetSelChanged(QMenuWidget* menu, int index) override;
    // As OnMenuWigetSelChanged, telling the page shown UpdateData(true) first.
    void OnMenuSelChanged(int index);

    // Replaces (or, with null, restores) the pages made for a page class name.
    static void SetPageMaker(const QByteArray& className, PageMaker maker);

public slots:
    virtual void slotChangeGroup(QString sGroupGuid);
    virtual void slotChangePermissionLevel(int nPermissionLevel);

protected:
    // Fills the host and draws the line along its bottom edge.
    void PaintHost();

    QWidget* m_pages[kPageSlots] = {};
    QMenuWidget* m_pMenu = nullptr;
    QColor m_backgroundColor;
    QPen m_linePen;
    QBoxLayout* m_pLayout = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    SvSetupContainer* m_pSetupContainer = nullptr;

private:
    void AddPage(const char* className, const PageMaker& make, ESetupClassification classification, void* data,
                 const QString& caption);
    void CreateMenu();
    void SwitchPage(int index, bool update);
};
