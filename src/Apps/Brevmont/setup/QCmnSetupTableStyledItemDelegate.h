#pragma once

#include "QCommonTblDelegate.h"

class SvContainer;

// The base painter of the setup tables: the row background (normal, marked by
// Qt::UserRole + 6, selected) and the row separator from the skin, and, unless the
// subclass draws the contents itself, the icon and the text.
class QCmnSetupTableStyledItemDelegate : public QCommonTblDelegate
{
    Q_OBJECT

public:
    QCmnSetupTableStyledItemDelegate(QAbstractItemView* view, bool subclassDraws, SvContainer* container);

protected:
    SvContainer* m_pContainer;
};
