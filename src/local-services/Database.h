#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

// A connection to an SQLite file, for one thread at a time. Its failures are thrown as std::runtime_error.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string>;

    // The file's content is at fault, not the disk or the permissions.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Everything run during its life is undone unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& _database;
    };

    explicit Database(const std::filesystem::path& file);

    // Runs one statement, and gives the first column of its first row when there is one.
    std::optional<std::int64_t> Run(const char* sql, std::initializer_list<Parameter> parameters = {});

    // Reads the whole file, and throws Damaged when it is not sound.
    void CheckIntegrity();

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};
