/*
 * Puts three search pages in a stack inside a fixed-size dialog and switches between them. The
 * constructor builds title, content and bottom in turn; the content step creates the stack and
 * fills it. Each page reports a wanted table type through changeWidget, and changeSearchType maps
 * that type to a stack index.
 */
#include "EventSearchPopupDlg.h"

#include "BookMarkSearchWidget.h"
#include "EventSearchWidget.h"
#include "PosEventSearchWidget.h"
#include "QPirelButton.h"
#include "TBL_TYPE.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>

namespace {

constexpr int kWidth = 686;
constexpr int kHeight = 544;

} // namespace

EventSearchPopupDlg::EventSearchPopupDlg(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent)
    : UI::QBaseDialog(parent)
    , m_pManager(manager)
    , m_pPopupSkin(skin)
{
    init();
}

void EventSearchPopupDlg::init()
{
    setFixedSize(kWidth, kHeight);
    makeTitleWidget();
    makeContentWidget();
    makeBottomWidget();
}

void EventSearchPopupDlg::makeTitleWidget()
{
    // The guards here and in makeContentWidget let a repeated call return without building the
    // parts or connecting the button twice.
    if (m_pTitleLabel && m_pCloseButton)
        return;
    MakeTitleParts(tr("EventSearch"));
    if (m_pCloseButton)
        connect(m_pCloseButton, &QAbstractButton::clicked, this, &QWidget::close);
}

void EventSearchPopupDlg::makeContentWidget()
{
    if (m_pStack)
        return;
    // QWidget::setLayout does not replace a layout that is already installed, so the existing one
    // has to go first.
    delete m_pContentLayout;
    m_pContentLayout = nullptr;
    auto* layout = new QHBoxLayout;
    m_pStack = new QStackedWidget(m_pContentWidget);
    // Needs m_pStack to be set already, since the pages are inserted into it.
    addStackWidgets();
    layout->addWidget(m_pStack);
    layout->setContentsMargins(20, 16, 16, 8);
    layout->setSpacing(0);
    m_pContentWidget->setLayout(layout);
}

void EventSearchPopupDlg::makeBottomWidget()
{
    // Removes the bottom part. The pointers are cleared as well, so another call deletes only
    // null, which does nothing.
    delete m_pLine;
    m_pLine = nullptr;
    delete m_pBottomWidget;
    m_pBottomWidget = nullptr;
    m_pBottomLayout = nullptr;
    m_pBottomSpacer = nullptr;
}

// T must derive from SearchPageWidget and take the manager and a parent. Inserting the page into
// the stack makes the stack its parent.
template <typename T>
QWidget* EventSearchPopupDlg::createStackWidgetItem()
{
    auto* page = new T(m_pManager, this);
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(page, qOverload<int>(&SearchPageWidget::changeWidget), this, &EventSearchPopupDlg::changeSearchType);
    return page;
}

void EventSearchPopupDlg::addStackWidgets()
{
    // These positions are the indexes used in changeSearchType; change both together.
    m_pStack->insertWidget(0, createStackWidgetItem<EventSearchWidget>());
    m_pStack->insertWidget(1, createStackWidgetItem<PosEventSearchWidget>());
    m_pStack->insertWidget(2, createStackWidgetItem<BookMarkSearchWidget>());
    m_pStack->setCurrentIndex(0);
    m_pStack->setContentsMargins(0, 0, 0, 0);
    m_pStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void EventSearchPopupDlg::changeSearchType(int type)
{
    switch (type) {
    case TBL_TYPE_EVENT: m_pStack->setCurrentIndex(0); break;
    case TBL_TYPE_POS: m_pStack->setCurrentIndex(1); break;
    case TBL_TYPE_BOOKMARK: m_pStack->setCurrentIndex(2); break;
    // An unknown type leaves the current page in front.
    default: break;
    }
}
