#pragma once

#include <QObject>

// Converts favorites between their records and their XML form.
class QFavoriteManager : public QObject
{
    Q_OBJECT

public:
    QFavoriteManager() = default;
};
