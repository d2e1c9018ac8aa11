#include "QPtzManageTblView.h"

namespace UI {

QPtzManageTblView::QPtzManageTblView(QWidget* parent, GUI_SKIN::CSkinEntry* skin, TBL_TYPE mode)
    : QSearchTblView(parent, skin, false, mode)
{
}

} // namespace UI
