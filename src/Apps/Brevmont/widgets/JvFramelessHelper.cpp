#include "JvFramelessHelper.h"

#include "JvFramelessHelperImpl.h"
#include "JvWidgetData.h"

#include <QEvent>
#include <QWidget>

JvFramelessHelper::JvFramelessHelper(QObject* parent) : QObject(parent), d(new JvFramelessHelperImpl)
{
}

JvFramelessHelper::~JvFramelessHelper()
{
    const QHash<QWidget*, JvWidgetData*> records = d->m_widgetDataHash;
    d->m_widgetDataHash.clear();
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        it.key()->removeEventFilter(this);
        delete it.value();
    }
    delete d;
}

void JvFramelessHelper::activateOn(QWidget* widget)
{
    if (!widget || d->m_widgetDataHash.contains(widget))
        return;
    d->m_widgetDataHash.insert(widget, new JvWidgetData(d, widget));
    widget->installEventFilter(this);
    // A destroyed widget's record goes without touching the widget.
    connect(widget, &QObject::destroyed, this, [this, widget] {
        JvWidgetData* record = d->m_widgetDataHash.take(widget);
        if (record) {
            record->forgetWidget();
            delete record;
        }
    });
}

void JvFramelessHelper::removeFrom(QWidget* widget)
{
    JvWidgetData* record = d->m_widgetDataHash.take(widget);
    if (!record)
        return;
    widget->removeEventFilter(this);
    disconnect(widget, &QObject::destroyed, this, nullptr);
    delete record;
}

void JvFramelessHelper::setWidgetMovable(bool movable)
{
    d->m_bWidgetMovable = movable;
}

bool JvFramelessHelper::isWidgetMovable() const
{
    return d->m_bWidgetMovable;
}

void JvFramelessHelper::setWidgetResizable(bool resizable)
{
    d->m_bWidgetResizable = resizable;
}

bool JvFramelessHelper::isWidgetResizable() const
{
    return d->m_bWidgetResizable;
}

void JvFramelessHelper::useRubberBandOnMove(bool use)
{
    d->m_bRubberBandOnMove = use;
    updateRubberBands();
}

bool JvFramelessHelper::isUsingRubberBandOnMove() const
{
    return d->m_bRubberBandOnMove;
}

void JvFramelessHelper::useRubberBandOnResize(bool use)
{
    d->m_bRubberBandOnResize = use;
    updateRubberBands();
}

bool JvFramelessHelper::isUsingRubberBandOnResisze() const
{
    return d->m_bRubberBandOnResize;
}

void JvFramelessHelper::setBorderWidth(int width)
{
    if (width >= 0)
        JvCursorPosCalculator::mBorderWidth = width;
}

int JvFramelessHelper::borderWidth() const
{
    return JvCursorPosCalculator::mBorderWidth;
}

bool JvFramelessHelper::isCurrentRubberBandStatus() const
{
    return m_bRubberBandStatus;
}

void JvFramelessHelper::updateRubberBands()
{
    for (JvWidgetData* record : qAsConst(d->m_widgetDataHash))
        record->updateRubberBandStatus();
}

bool JvFramelessHelper::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::HoverMove:
        break;
    default:
        return false;
    }
    JvWidgetData* record = d->m_widgetDataHash.value(qobject_cast<QWidget*>(watched));
    if (record) {
        record->handleWidgetEvent(event);
        m_bRubberBandStatus = record->getRubberBandStatus();
    }
    return false;
}
