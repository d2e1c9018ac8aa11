/*
 * Hosts the gallery pages in a frameless window with a title bar above a replaceable canvas of
 * fixed size. Dragging the title bar reaches moveWindow through a signal, and the grabs read the
 * screen instead of rendering the widgets, so the window has to be visible and uncovered.
 */
#include "CKitGalleryWindow.h"

#include "JvFramelessHelper.h"
#include "Titlebar.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

CKitGalleryWindow::CKitGalleryWindow(SvContainer* container)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      m_pHelper(new JvFramelessHelper),
      m_pLayout(new QVBoxLayout(this)),
      m_pTitleBar(new UI::Titlebar(this, container, UI::Titlebar::eTF_SysMenu | UI::Titlebar::eTF_Title
                                                       | UI::Titlebar::eTF_Flip))
{
    setObjectName(QStringLiteral("KitGallery"));
    m_pHelper->activateOn(this);
    // The title bar's movePosition signal does the moving instead of the helper.
    m_pHelper->setWidgetMovable(false);
    m_pTitleBar->setTitleName(QStringLiteral("Widget kit"));
    connect(m_pTitleBar, &UI::Titlebar::movePosition, this, &CKitGalleryWindow::moveWindow);
    m_pLayout->setContentsMargins(1, 1, 1, 1);
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(m_pTitleBar);
    NewCanvas();
    move(0, 0);
}

CKitGalleryWindow::~CKitGalleryWindow()
{
    // The helper is created without a parent, so nothing else here deletes it.
    delete m_pHelper;
}

QWidget* CKitGalleryWindow::NewCanvas()
{
    // Deleting the old canvas also deletes the widgets built on it, so pointers to them end here.
    // The first call deletes null, which does nothing.
    delete m_pCanvas;
    m_pCanvas = new QWidget(this);
    m_pCanvas->setObjectName(QStringLiteral("canvas"));
    m_pCanvas->setFixedSize(kCanvasWidth, kCanvasHeight);
    m_pCanvas->setAutoFillBackground(true);
    m_pLayout->addWidget(m_pCanvas);
    // A child added to a window already on show stays hidden until it is shown.
    m_pCanvas->show();
    return m_pCanvas;
}

QImage CKitGalleryWindow::GrabCanvas() const
{
    const QPoint origin = m_pCanvas->mapToGlobal(QPoint(0, 0));
    // Window 0 stands for the whole screen, which is why the canvas origin is mapped to global
    // coordinates.
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin.x(), origin.y(), m_pCanvas->width(), m_pCanvas->height())
        .toImage();
}

QImage CKitGalleryWindow::GrabWindow() const
{
    const QRect frame = frameGeometry();
    return QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
}

void CKitGalleryWindow::closeWindow()
{
    close();
}

void CKitGalleryWindow::setWindowMode(int mode)
{
    if (mode == 2)
        showMaximized();
    else if (mode == 1)
        showMinimized();
    else
        showNormal();
    // Only mode 2 gives the button 2; minimised and normal both give it 0.
    m_pTitleBar->setWindowButton(mode == 2 ? 2 : 0);
}

void CKitGalleryWindow::moveWindow(QPoint displacement)
{
    move(pos() + displacement);
}
