/*
 * Gives the registration dialogs their common frame in steps that a derived dialog runs itself.
 * The constructor sets the window flags, LoadFrame stores the background colour and the two pens,
 * MakeTitleBar adds the bar whose drags arrive at moveWindow, and paintEvent draws from the stored
 * values. LoadFrame reads the skin without testing it, so it needs a context that has one.
 */
#include "QRegistrationFrameDlg.h"

#include "RegistrationSkin.h"
#include "SvSetupContainer.h"
#include "Titlebar.h"

#include <QPainter>

namespace {

constexpr quint16 kBackgroundColour = 16;
constexpr int kStripHeight = 50;

} // namespace

QRegistrationFrameDlg::QRegistrationFrameDlg(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_pContext(SvSetupContainer::Get()), m_pSkin(m_pContext->skinEntry)
{
    if (!m_pSkin)
        return;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

bool QRegistrationFrameDlg::LoadFrame(const char* where)
{
    if (const QColor* colour = m_pSkin->get_skin_color(kBackgroundColour))
        m_background = *colour;
    return RegistrationSkin::FramePens(m_pSkin, where, &m_borderPen, &m_separatorPen);
}

void QRegistrationFrameDlg::MakeTitleBar(const QString& title)
{
    m_pTitleBar = RegistrationSkin::MakeTitleBar(this, m_pContext, title);
    connect(m_pTitleBar, &UI::Titlebar::movePosition, this, &QRegistrationFrameDlg::moveWindow);
}

void QRegistrationFrameDlg::moveWindow(QPoint offset)
{
    move(pos() + offset);
}

void QRegistrationFrameDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    RegistrationSkin::PaintFrame(painter, rect(), m_background, m_separatorPen, m_borderPen, kStripHeight);
}
