#pragma once

#include <QSqlDatabase>

namespace Database {
namespace nsDetail {

// A handle on a Qt connection that can also close and unregister that connection.
class QCmnDBPrivate : public QSqlDatabase {
public:
    explicit QCmnDBPrivate(const QSqlDatabase& other);

    // Closes the connection, lets go of it and removes it from Qt.
    void Close();
};

} // namespace nsDetail
} // namespace Database
