#include "QUsersTable.h"

#include "DatabaseStatements.h"
#include "QWriteTransaction.h"
#include "SeedEncryption.h"

#include <QDebug>
#include <QUuid>

namespace Database {

namespace {

// The stored form of a user's password; empty when it cannot be encrypted.
QString StoredPassword(const _JV_USER_INFO& user)
{
    const QString stored = EncryptStrBySEED(user.password);
    if (stored.isEmpty())
        qWarning("[QUsersTable::StoredPassword] ERROR - the password of user %d cannot be encrypted", user.user_index);
    return stored;
}

// Binds the columns that insert and update share.
void BindUser(QSqlQuery& query, const _JV_USER_INFO& user, const QString& storedPassword)
{
    query.bindValue(QStringLiteral(":id"), user.id);
    query.bindValue(QStringLiteral(":password"), storedPassword);
    query.bindValue(QStringLiteral(":user_name"), user.user_name);
    query.bindValue(QStringLiteral(":user_group_index"), user.user_group_index);
    query.bindValue(QStringLiteral(":permission_level"), user.permission_level);
    query.bindValue(QStringLiteral(":allow_device"), user.allow_device);
    query.bindValue(QStringLiteral(":allow_favorite"), user.allow_favorite);
    query.bindValue(QStringLiteral(":allow_device_group"), user.allow_device_group);
}

} // namespace

QUsersTable::QUsersTable(const QLedgrinClient& client)
    : m_client(client)
{
}

bool QUsersTable::Insert(const QList<TySpUserInfo>& users) const
{
    return QWriteTransaction::WriteEach(m_client, users,
        [this](QWriteTransaction& transaction, const TySpUserInfo& user) { return InsertOne(transaction, user); });
}

bool QUsersTable::InsertOne(QWriteTransaction& transaction, const TySpUserInfo& user) const
{
    const QString storedPassword = StoredPassword(*user);
    if (storedPassword.isEmpty())
        return false;
    transaction.OnRollback([user, key = user->unique_key, index = user->user_index] {
        user->unique_key = key;
        user->user_index = index;
    });
    user->unique_key = QUuid::createUuid().toString();
    qlonglong rowId = 0;
    const bool inserted = transaction.Run(
        QLatin1String(Sql::kInsertUsers),
        [&](QSqlQuery& query) {
            BindUser(query, *user, storedPassword);
            query.bindValue(QStringLiteral(":authority"), static_cast<uint>(user->authority));
            query.bindValue(QStringLiteral(":unique_key"), user->unique_key);
        },
        &rowId);
    if (inserted)
        user->user_index = static_cast<int>(rowId);
    return inserted;
}

bool QUsersTable::Update(const TySpUserInfo& user) const
{
    const QString storedPassword = user ? StoredPassword(*user) : QString();
    if (storedPassword.isEmpty())
        return false;
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kUpdateUsers), [&](QSqlQuery& query) {
        BindUser(query, *user, storedPassword);
        query.bindValue(QStringLiteral(":authority"), static_cast<qulonglong>(user->authority));
        query.bindValue(QStringLiteral(":user_index"), user->user_index);
    });
}

bool QUsersTable::Delete(int userIndex) const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteUsers),
        [userIndex](QSqlQuery& query) { query.bindValue(QStringLiteral(":user_index"), userIndex); });
}

bool QUsersTable::DeleteAll() const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteAllUsers), {});
}

bool QUsersTable::Select(QList<TySpUserInfo>& users) const
{
    return m_client.ReadAll(QLatin1String(Sql::kSelectUsers), users, [this](const QSqlQuery& query) {
        auto value = [&](const char* column) { return m_client.Value(query, QLatin1String(column)); };
        const TySpUserInfo user = TySpUserInfo::create();
        user->user_index = value("user_index").toInt();
        user->id = value("id").toString();
        bool decrypted = false;
        user->password = DecryptStrBySEED(value("password").toString(), &decrypted);
        if (!decrypted)
            qWarning(
                "[QUsersTable::Select] ERROR - the stored password of user %d cannot be decrypted", user->user_index);
        user->user_name = value("user_name").toString();
        user->user_group_index = value("user_group_index").toInt();
        user->permission_level = value("permission_level").toInt();
        user->authority = value("authority").toUInt();
        user->allow_device = value("allow_device").toString();
        user->allow_favorite = value("allow_favorite").toString();
        user->allow_device_group = value("allow_device_group").toString();
        user->unique_key = value("unique_key").toString();
        return user;
    });
}

} // namespace Database
