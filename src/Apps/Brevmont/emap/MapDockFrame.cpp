/*
 * Pins a dock to one fixed content size without a title bar.
 */
#include "MapDockFrame.h"

#include <QLayout>

const QSize MapDockFrame::kDisplaySize(272, 174);

MapDockFrame::MapDockFrame(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setMinimumHeight(kDisplaySize.height());
    // Equal minimum and maximum heights override the Expanding policy.
    setMaximumHeight(kDisplaySize.height());
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget hides the title bar; a null one would restore Qt's default.
    setTitleBarWidget(new QWidget(this));
}

void MapDockFrame::SetContent(QWidget* content)
{
    content->setFixedSize(kDisplaySize);
    layout()->setContentsMargins(0, 0, 0, 0);
    setWidget(content);
}
