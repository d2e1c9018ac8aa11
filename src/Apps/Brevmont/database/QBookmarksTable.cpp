#include "QBookmarksTable.h"

#include "DatabaseStatements.h"
#include "QWriteTransaction.h"

#include <QDebug>
#include <QUuid>

#include <limits>

namespace Database {

namespace {

// A time as the 64-bit integer the column holds; later times than it can hold are clamped.
qlonglong StoredTime(unsigned long long seconds)
{
    constexpr auto kLatest = static_cast<unsigned long long>(std::numeric_limits<qlonglong>::max());
    return static_cast<qlonglong>(qMin(seconds, kLatest));
}

// The LIKE pattern that finds text anywhere in a name, the text taken literally.
QString ContainsPattern(const QString& text)
{
    const QChar escape = QLatin1Char(Sql::kLikeEscape);
    QString pattern = QStringLiteral("%");
    for (const QChar c : text) {
        if (c == escape || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += escape;
        pattern += c;
    }
    return pattern + QLatin1Char('%');
}

} // namespace

QBookmarksTable::QBookmarksTable(const QLedgrinClient& client)
    : m_client(client)
{
}

bool QBookmarksTable::Insert(tagBookmarkStruct& bookmark) const
{
    QWriteTransaction transaction(m_client);
    transaction.OnRollback([&bookmark, key = bookmark.unique_key, index = bookmark.bookmark_index] {
        bookmark.unique_key = key;
        bookmark.bookmark_index = index;
    });
    bookmark.unique_key = QUuid::createUuid().toString();
    qlonglong rowId = 0;
    const bool inserted = transaction.Run(
        QLatin1String(Sql::kInsertBookmarks),
        [&](QSqlQuery& query) {
            query.bindValue(QStringLiteral(":bookmark_name"), bookmark.bookmark_name);
            query.bindValue(QStringLiteral(":device_index"), bookmark.device_index);
            query.bindValue(QStringLiteral(":parent_device_index"), bookmark.parent_device_index);
            query.bindValue(QStringLiteral(":device_channel"), bookmark.device_channel);
            query.bindValue(QStringLiteral(":datetime"), StoredTime(bookmark.datetime));
            query.bindValue(QStringLiteral(":detail"), bookmark.detail);
            query.bindValue(QStringLiteral(":unique_key"), bookmark.unique_key);
        },
        &rowId);
    if (!inserted || !transaction.Commit())
        return false;
    bookmark.bookmark_index = static_cast<int>(rowId);
    return true;
}

namespace {

tagBookmarkStruct ReadBookmark(const QLedgrinClient& client, const QSqlQuery& query)
{
    auto value = [&](const char* column) { return client.Value(query, QLatin1String(column)); };
    tagBookmarkStruct bookmark;
    bookmark.bookmark_index = value("bookmark_index").toInt();
    bookmark.bookmark_name = value("bookmark_name").toString();
    bookmark.device_channel = value("device_channel").toInt();
    bookmark.device_index = value("device_index").toInt();
    bookmark.parent_device_index = value("parent_device_index").toInt();
    bookmark.datetime = static_cast<quint64>(qMax<qlonglong>(0, value("datetime").toLongLong()));
    bookmark.detail = value("detail").toString();
    bookmark.unique_key = value("unique_key").toString();
    return bookmark;
}

bool ReadBookmarks(const QLedgrinClient& client, const char* sql, const QLedgrinClient::Binder& bind,
    QList<tagBookmarkStruct>& bookmarks)
{
    return client.ReadAll(
        QLatin1String(sql), bookmarks, [&client](const QSqlQuery& query) { return ReadBookmark(client, query); },
        bind);
}

} // namespace

bool QBookmarksTable::Select(QList<tagBookmarkStruct>& bookmarks) const
{
    return ReadBookmarks(m_client, Sql::kSelectBookmarks, {}, bookmarks);
}

bool QBookmarksTable::SelectByDevice(QList<tagBookmarkStruct>& bookmarks, int deviceIndex) const
{
    return ReadBookmarks(m_client, Sql::kSelectBookmarksByDevice,
        [deviceIndex](QSqlQuery& query) { query.bindValue(QStringLiteral(":device_index"), deviceIndex); }, bookmarks);
}

bool QBookmarksTable::SelectByTimeAndName(QList<tagBookmarkStruct>& bookmarks, int deviceIndex,
    unsigned long long start, unsigned long long end, const QString& name) const
{
    qDebug().noquote() << "[QBookmarksTable::SelectByTimeAndName]" << Sql::kSelectBookmarksByTimeAndName;
    return ReadBookmarks(
        m_client, Sql::kSelectBookmarksByTimeAndName,
        [&](QSqlQuery& query) {
            query.bindValue(QStringLiteral(":device_index"), deviceIndex);
            query.bindValue(QStringLiteral(":start_time"), StoredTime(start));
            query.bindValue(QStringLiteral(":end_time"), StoredTime(end));
            query.bindValue(QStringLiteral(":bookmark_name"), ContainsPattern(name));
        },
        bookmarks);
}

bool QBookmarksTable::Delete(int bookmarkIndex) const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteBookmarks),
        [bookmarkIndex](QSqlQuery& query) { query.bindValue(QStringLiteral(":bookmark_index"), bookmarkIndex); });
}

} // namespace Database
