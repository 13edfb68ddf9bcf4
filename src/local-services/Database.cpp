/*
 * Wraps an SQLite connection so that failures become exceptions and resources are released on
 * every path. Statements go through `Run`, which prepares, binds, steps once and passes result
 * codes to `Check`. A Transaction opens with its constructor and is rolled back by its destructor
 * unless `Commit` succeeded before.
 */
#include "local-services/Database.h"

#include <sqlite3.h>

Database::Transaction::Transaction(Database& database) : _database(database) {
    // IMMEDIATE takes the write lock at once, so a competing writer is met here and not halfway
    // through the work.
    _database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = _database._connection.get();
    const bool stillOpen = sqlite3_get_autocommit(connection) == 0;
    // Calls SQLite directly because `Run` can throw, which a destructor must not do. The test
    // skips the rollback after a commit, or when SQLite has already rolled back by itself.
    if (stillOpen) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    _database.Run("COMMIT");
}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // gets it closed, and lets `Check` read its message.
    _connection.reset(connection);
    Check(code);
}

std::optional<std::int64_t> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters) {
        ++index;
        if (const auto* text = std::get_if<std::string>(&parameter)) {
            // SQLITE_STATIC makes SQLite use the text in place. That holds because the parameters
            // outlive the statement, which is finalized when this method returns.
            Check(sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
        } else {
            Check(sqlite3_bind_int64(statement, index, std::get<std::int64_t>(parameter)));
        }
    }

    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) return sqlite3_column_int64(statement, 0);
    Check(code);
    return std::nullopt;
}

void Database::CheckIntegrity() {
    // A sound file yields the single row "ok", which the filter removes, so any value at all means
    // damage.
    if (Run("SELECT 1 FROM pragma_integrity_check WHERE integrity_check <> 'ok'"))
        throw Damaged("it fails the integrity check");
}

void Database::Check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_DONE) return;
    const char* message = sqlite3_errmsg(_connection.get());
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) throw Damaged(message);
    throw std::runtime_error(message);
}
