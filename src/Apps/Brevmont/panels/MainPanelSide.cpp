// The side panel of a main panel: hidden and shown by the Flip button, docked in the
// splitter or floating over the display with automatic show and hide, and the window
// events that keep the floating panel in place.
#include "MainPanel.h"

#include "ConnectChecked.h"
#include "QJvSidePanel.h"

#include <Basis/Common/CSkinEntry.h>

#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <numeric>

namespace SELVANTAV2 {

namespace {

constexpr int kOverlayHideMs = 3000;
// The strip at the panel's left edge that brings the hidden floating side panel back.
constexpr int kShowStripWidth = 10;
// Later than the event that asks for it.
constexpr int kAutoShowHideDelayMs = 1;

} // namespace

bool MainPanel::IsSideFloating() const
{
    return m_pSidePanel && m_pSidePanel->getOverrayState();
}

void MainPanel::slotToggleSideVisible()
{
    if (!m_pSideWidget || !m_pSplitter)
        return;
    if (m_savedSplitterSizes.isEmpty())
        m_savedSplitterSizes = m_pSplitter->sizes();
    const int total = std::accumulate(m_savedSplitterSizes.cbegin(), m_savedSplitterSizes.cend(), 0);
    // Collapsed with the splitter handle: the side panel gets its width back.
    if (!m_pSideWidget->isHidden() && m_savedSplitterSizes.value(m_pSplitter->indexOf(m_pSideWidget)) == 0) {
        const int width = m_pSkin->get_coordinate_size(10);
        m_pSplitter->setSizes({width, total - width});
        m_savedSplitterSizes = m_pSplitter->sizes();
        return;
    }
    m_bSideShown = m_pSideWidget->isHidden();
    m_pSideWidget->setVisible(m_bSideShown);
    if (IsSideFloating()) {
        m_pSidePanel->toggleLockButtonImg();
        slotToggleSideOverlay();
    }
}

bool MainPanel::slotToggleSideOverlay()
{
    if (!m_pSidePanel || !m_pSideWidget)
        return false;
    if (!m_pOverlayTimer) {
        m_pOverlayTimer = new QTimer(this);
        m_pOverlayTimer->setInterval(kOverlayHideMs);
        m_pOverlayTimer->setSingleShot(true);
        ConnectChecked(m_pOverlayTimer, SIGNAL(timeout()), m_pSidePanel, SLOT(slotAutoHide()));
    }
    const bool floating = IsSideFloating();
    if (floating)
        DockSidePanel();
    else
        FloatSidePanel();
    m_pSidePanel->raise();
    m_pSidePanel->show();
    m_pSidePanel->repaint();
    m_pSidePanel->setOverrayState(!floating);
    return !floating;
}

void MainPanel::DockSidePanel()
{
    m_pOverlayTimer->stop();
    m_pSideWidget->show();
    // A child again: the window type goes with the new parent.
    m_pSidePanel->setParent(m_pSideWidget);
    m_pSideLayout->addWidget(m_pSidePanel);
    m_pSidePanel->setMinimumWidth(m_pSkin->get_coordinate_size(10));
    m_pSidePanel->setAutoHideState(false);
}

void MainPanel::FloatSidePanel()
{
    m_pSideWidget->hide();
    m_pSideLayout->removeWidget(m_pSidePanel);
    // A window of its own above the panel.
    m_pSidePanel->setParent(m_pMainWidget, m_pSidePanel->windowFlags() | Qt::Dialog);
    m_pSidePanel->move(m_pMainWidget->mapToGlobal(QPoint(0, 0)));
    m_pOverlayTimer->start();
}

void MainPanel::slotParentMove()
{
    if (!m_pSidePanel || !m_pSidePanel->isWindow() || !m_pMainWidget)
        return;
    m_pSidePanel->setGeometry(QRect(m_pMainWidget->mapToGlobal(QPoint(0, 0)),
                                    QSize(m_pSidePanel->width(), m_pDisplayWidget->height())));
    m_pSidePanel->updateGeometry();
    m_pSidePanel->UpdateGeometry();
}

void MainPanel::slotSplitterMoved(int, int)
{
    m_savedSplitterSizes = m_pSplitter->sizes();
}

void MainPanel::AutoShowHide(const QPoint& cursor)
{
    slotParentMove();
    if (m_pSidePanel->getAutoHideState()) {
        if (QRect(0, 0, kShowStripWidth, height()).contains(cursor))
            QTimer::singleShot(kAutoShowHideDelayMs, m_pSidePanel, &UI::QJvSidePanel::slotAutoShow);
    } else if (!QRect(QPoint(0, 0), m_pSidePanel->size()).contains(cursor) && !m_pOverlayTimer->isActive()) {
        QTimer::singleShot(kAutoShowHideDelayMs, m_pSidePanel, &UI::QJvSidePanel::slotAutoHide);
    }
}

bool MainPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseMove && IsSideFloating())
            AutoShowHide(static_cast<QMouseEvent*>(event)->pos());
        else if (type == QEvent::HoverMove && IsSideFloating())
            AutoShowHide(static_cast<QHoverEvent*>(event)->pos());
    }
    return UI::PixmapWidget::eventFilter(watched, event);
}

void MainPanel::resizeEvent(QResizeEvent* event)
{
    UI::PixmapWidget::resizeEvent(event);
    slotParentMove();
}

} // namespace SELVANTAV2
