#pragma once

#include "QJvTreeItemModel.h"

namespace UI {

// The model that every favorite tree of one container shows: favorites are only moved.
class JvFavoriteTreeItemModel : public QJvTreeItemModel
{
    Q_OBJECT

public:
    explicit JvFavoriteTreeItemModel(QObject* parent = nullptr);

    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
};

} // namespace UI
