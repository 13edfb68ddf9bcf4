#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class Database;

// The diamond balances and the operations already applied to them, in one SQLite file. Every operation is one
// transaction, may be called on any thread, and throws when the file cannot be used.
class WalletStore {
public:
    static constexpr int MaxBalance = 1'000'000'000;

    enum class Verdict { Done, Repeated, NotEnough, TooMany };

    struct Outcome {
        Verdict Result;
        int Balance;
    };

    // A damaged file is set aside and reported, and a new one takes its place.
    WalletStore(const std::filesystem::path& file, int openingBalance);
    ~WalletStore();

    // Where the file is kept that was found damaged at opening, if one was.
    const std::optional<std::filesystem::path>& DamagedFile() const { return _damagedFile; }

    // An account that is new opens with the opening balance.
    Outcome Get(const std::string& account);
    // Opens an account that is new with the balance handed over. One that exists keeps its own.
    Outcome Sync(const std::string& account, int balance);
    // An operation id is applied at most once for each account.
    Outcome Add(const std::string& account, const std::string& operateId, int count);
    Outcome Cost(const std::string& account, const std::string& operateId, int cost);

private:
    Outcome Apply(const std::string& account, const std::string& kind, const std::string& operateId, int change);
    int OpenAccount(const std::string& account, int openingBalance);

    std::unique_ptr<Database> _database;
    std::optional<std::filesystem::path> _damagedFile;
    int _openingBalance;
    std::mutex _lock;
};
