/*
 * Takes the skin from the container for the base painter and keeps the container for subclasses.
 */
#include "QCmnSetupTableStyledItemDelegate.h"

#include "SetupSkin.h"

QCmnSetupTableStyledItemDelegate::QCmnSetupTableStyledItemDelegate(QAbstractItemView* view, bool subclassDraws,
                                                                   SvContainer* container)
    : QCommonTblDelegate(view, subclassDraws, SetupSkin::Of(container))
    , m_pContainer(container)
{
}
