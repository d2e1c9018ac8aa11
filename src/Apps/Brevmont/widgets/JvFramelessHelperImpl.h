#pragma once

#include <QHash>

class JvWidgetData;
class QWidget;

// What a frameless helper shares with the records of its widgets.
struct JvFramelessHelperImpl
{
    // The handled widgets; the records are owned through the table.
    QHash<QWidget*, JvWidgetData*> m_widgetDataHash;
    bool m_bWidgetMovable = true;
    bool m_bWidgetResizable = true;
    bool m_bRubberBandOnResize = false;
    bool m_bRubberBandOnMove = false;
};
