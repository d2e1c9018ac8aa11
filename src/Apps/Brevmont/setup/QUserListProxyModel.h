#pragma once

#include "QCmnSetupListProxyModel.h"

// Sorts and filters the shown user group's users: a row passes when its login ID or name
// holds the typed text.
class QUserListProxyModel : public QCmnSetupListProxyModel
{
    Q_OBJECT

public:
    using QCmnSetupListProxyModel::QCmnSetupListProxyModel;
};
