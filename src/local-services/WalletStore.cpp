/*
 * Keeps account balances in SQLite, with a record of every applied operation beside them, so that
 * a repeated request changes nothing. The constructor opens the file, or sets a damaged one aside
 * and begins another. After that Add and Cost meet in Apply, while Get is a Sync with the opening
 * balance. Each path takes the one lock, then a transaction, then makes sure that the account has
 * a row.
 */
#include "local-services/WalletStore.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/Log.h"
#include "local-services/Database.h"

namespace {

namespace fs = std::filesystem;

// The key over account, kind and id is what limits an operation to one record. Both statements do
// nothing on tables that exist, so this can run at every opening.
void CreateTables(Database& database) {
    Database::Transaction transaction(database);
    database.Run("CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, balance INTEGER NOT NULL)");
    database.Run(
        "CREATE TABLE IF NOT EXISTS operations (account TEXT NOT NULL, kind TEXT NOT NULL, id TEXT NOT NULL, "
        "change INTEGER NOT NULL, PRIMARY KEY (account, kind, id))");
    transaction.Commit();
}

// The file gets its name only when it is complete: a start that is cut short leaves nothing that looks damaged.
void Create(const fs::path& file) {
    // The suffix joins the file name itself: "wallet.db" gives "wallet.db.new" in the same
    // directory.
    const auto draft = fs::path(file) += ".new";
    // SQLite would make the file readable to everybody.
    engine::Files::Write(draft, "");
    {
        // The inner block closes the database before the file is renamed.
        Database database(draft);
        CreateTables(database);
    }
    // It would also take an earlier wallet's journal for this one's.
    fs::remove(fs::path(file) += "-journal");
    fs::rename(draft, file);
}

std::unique_ptr<Database> Open(const fs::path& file) {
    if (!fs::exists(file)) Create(file);
    // SQLite would take a file that has lost all its content for a new one.
    if (fs::is_regular_file(file) && fs::is_empty(file)) throw Database::Damaged("it is empty");

    auto database = std::make_unique<Database>(file);
    // The check comes before CreateTables, so that it judges the file as it was found.
    database->CheckIntegrity();
    CreateTables(*database);
    return database;
}

}  // namespace

// The opening balance is forced into the range that Apply keeps: -5 becomes 0, and 2,000,000,000
// becomes 1,000,000,000.
WalletStore::WalletStore(const std::filesystem::path& file, int openingBalance)
    : _openingBalance(std::clamp(openingBalance, 0, MaxBalance)) {
    try {
        _database = Open(file);
    } catch (const Database::Damaged& damage) {
        // The file must be moved away first, or the second Open would find it again. A failure of
        // that second Open leaves the constructor.
        _damagedFile = engine::Files::SetAside(file);
        engine::Log::Error("The wallet is damaged ({}). It is kept as {}, and a new one begins.", damage.what(),
                           _damagedFile->filename().string());
        _database = Open(file);
    }
}

WalletStore::~WalletStore() = default;

WalletStore::Outcome WalletStore::Get(const std::string& account) {
    return Sync(account, _openingBalance);
}

WalletStore::Outcome WalletStore::Sync(const std::string& account, int balance) {
    const std::scoped_lock hold(_lock);
    Database::Transaction transaction(*_database);
    const int current = OpenAccount(account, balance);
    transaction.Commit();
    return {Verdict::Done, current};
}

WalletStore::Outcome WalletStore::Add(const std::string& account, const std::string& operateId, int count) {
    return Apply(account, "add", operateId, count);
}

WalletStore::Outcome WalletStore::Cost(const std::string& account, const std::string& operateId, int cost) {
    return Apply(account, "cost", operateId, -cost);
}

WalletStore::Outcome WalletStore::Apply(const std::string& account, const std::string& kind,
                                        const std::string& operateId, int change) {
    const std::scoped_lock hold(_lock);
    Database::Transaction transaction(*_database);
    const int before = OpenAccount(account, _openingBalance);
    // The kind is part of the match, so one id can serve once as "add" and once as "cost".
    if (_database->Run("SELECT 1 FROM operations WHERE account = ? AND kind = ? AND id = ?",
                       {account, kind, operateId})) {
        return {Verdict::Repeated, before};
    }
    // The sum is widened first, because a balance near the maximum plus a large change exceeds an
    // int. With a balance of 30, a cost of 50 gives -20, and the outcome is NotEnough with 30.
    const std::int64_t after = std::int64_t{before} + change;
    if (after < 0) return {Verdict::NotEnough, before};
    if (after > MaxBalance) return {Verdict::TooMany, before};

    // The record and the new balance are committed together, so neither is stored without the
    // other.
    _database->Run("INSERT INTO operations VALUES (?, ?, ?, ?)", {account, kind, operateId, change});
    _database->Run("UPDATE accounts SET balance = ? WHERE id = ?", {after, account});
    transaction.Commit();
    return {Verdict::Done, static_cast<int>(after)};
}

// The caller must hold the lock and an open transaction, since the lookup and the insertion belong
// together.
int WalletStore::OpenAccount(const std::string& account, int openingBalance) {
    if (const auto balance = _database->Run("SELECT balance FROM accounts WHERE id = ?", {account}))
        return static_cast<int>(*balance);
    _database->Run("INSERT INTO accounts VALUES (?, ?)", {account, openingBalance});
    return openingBalance;
}
