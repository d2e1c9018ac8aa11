#pragma once

#include "QSearchTblView.h"
#include "TBL_TYPE.h"

namespace UI {

// A PTZ preset, tour or tour-step list: the search table in that mode, without check boxes.
class QPtzManageTblView : public QSearchTblView
{
    Q_OBJECT

public:
    QPtzManageTblView(QWidget* parent, GUI_SKIN::CSkinEntry* skin, TBL_TYPE mode);
};

} // namespace UI
