#pragma once

#include "QJvTreeItemModel.h"

namespace UI {

// The model of the map trees: the side-panel trees of one container share one.
class JvMapTreeItemModel : public QJvTreeItemModel
{
    Q_OBJECT

public:
    explicit JvMapTreeItemModel(QObject* parent = nullptr);
};

} // namespace UI
